// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts.h"

std::string HelpText() {
    // Toolkits show a bare line feed as a break and a carriage return as a
    // stray glyph, so the lines are joined by "\n" alone.
    return std::string(
               "键盘控制方法：\n"
               "1.左右光标键控制方块左右移动；\n"
               "2.上光标键控制方块顺时针旋转90度；\n"
               "3.下光标键控制方块加速向下移动。\n"
               "\n"
               "Tarnib 开发组，2026年12月\n"
               "联系：") +
           std::string(ProjectHomepage);
}

std::string ScoreText(std::int32_t score) {
    // A non-negative number is written with one leading blank.
    return std::string(ScorePrefix) + (score >= 0 ? " " : "") + std::to_string(score);
}
