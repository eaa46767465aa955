// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts that every host shows as they stand: the caption, the menus, the box
// buttons, the help box, the end-of-game questions and the names screen
// readers announce. Hosts lay them out; none writes its own copy. An '&' marks
// the access key that follows it, as both desktop toolkits write it.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view Caption = "Tarnib1.12";
inline constexpr std::string_view ProjectHomepage = "https://tarnib.github.io/";

inline constexpr std::string_view FileMenuCaption = "文件(&F)";
inline constexpr std::string_view ExitItemCaption = "退出";
inline constexpr std::string_view HelpMenuCaption = "帮助(&H)";
inline constexpr std::string_view TopicItemCaption = "操作提示";

// The score label: the prefix, then the number.
inline constexpr std::string_view ScorePrefix = "得分:";

inline constexpr std::string_view OkButtonCaption = "确定";
inline constexpr std::string_view YesButtonCaption = "是(&Y)";
inline constexpr std::string_view NoButtonCaption = "否(&N)";

inline constexpr std::string_view WindowDescription = "方块游戏窗口";
inline constexpr std::string_view PlayPanelName = "游戏区";
inline constexpr std::string_view PlayPanelDescription = "方块在此落下并堆积";
inline constexpr std::string_view NextPanelName = "下一个方块";
inline constexpr std::string_view NextPanelDescription = "预览随后落下的方块";
inline constexpr std::string_view ScoreLabelDescription = "当前得分";

inline constexpr std::string_view GameOverTitle = "游戏结束";
inline constexpr std::string_view GameOverPrompt = "您是否继续玩游戏？";
inline constexpr std::string_view ScoreLimitTitle = "令人惊叹的得分！";
inline constexpr std::string_view ScoreLimitPrompt = "您是否重新开始玩游戏？";

// The touch pad's arrows, by the names screen readers announce; only the page
// shows the pad, on a touch screen.
inline constexpr std::string_view LeftButtonName = "左移";
inline constexpr std::string_view TurnButtonName = "旋转";
inline constexpr std::string_view RightButtonName = "右移";
inline constexpr std::string_view DownButtonName = "下移";

// The keys and the credits, one line break between lines and none at the end.
std::string HelpText();

// What the score label shows for a score.
std::string ScoreText(std::int32_t score);
