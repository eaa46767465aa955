// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// UTF-8 texts of the game as the UTF-16 that the W functions take.
std::wstring Wide(std::string_view text);
// The same, with each line break as CR LF, the system's own for a box's text.
std::wstring WideLines(std::string_view text);
