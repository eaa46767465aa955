// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt ends the program when the X server goes away, with a line of its own.
// While one of these lives, that line bears the program's prefix instead,
// as every other one-line error does; all other messages pass on.
class LostServerMessage {
public:
    LostServerMessage();
    ~LostServerMessage();
    LostServerMessage(const LostServerMessage&) = delete;
    LostServerMessage& operator=(const LostServerMessage&) = delete;
};
