// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts that every host shows as they stand: the caption, the help box and the
// end-of-game questions. Hosts lay them out; none writes its own copy.

#include <string>
#include <string_view>

inline constexpr std::string_view Caption = "Tarnib1.12";
inline constexpr std::string_view ProjectHomepage = "https://tarnib.github.io/";

inline constexpr std::string_view GameOverTitle = "游戏结束";
inline constexpr std::string_view GameOverPrompt = "您是否继续玩游戏？";
inline constexpr std::string_view ScoreLimitTitle = "令人惊叹的得分！";
inline constexpr std::string_view ScoreLimitPrompt = "您是否重新开始玩游戏？";

// The keys and the credits, one line break between lines and none at the end.
std::string HelpText();
