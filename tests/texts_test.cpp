// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts.h"

#include <gtest/gtest.h>

TEST(TextsTest, HelpIsTheSevenLinesWithoutATrailingBreak) {
    EXPECT_EQ(HelpText(),
              "键盘控制方法：\n"
              "1.左右光标键控制方块左右移动；\n"
              "2.上光标键控制方块顺时针旋转90度；\n"
              "3.下光标键控制方块加速向下移动。\n"
              "\n"
              "Tarnib 开发组，2026年12月\n"
              "联系：https://tarnib.github.io/");
}
