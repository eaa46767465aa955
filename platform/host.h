// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

// The one platform the game runs on, chosen by main() or by a test.
Platform& Host();
void SetHost(Platform& platform);
