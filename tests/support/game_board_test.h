// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include "support/fake_platform.h"

// A fresh 12 x 19 board, built and drawn on a fake host, for every test.
class GameBoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    FakeHost host;
};
