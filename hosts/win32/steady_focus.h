// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// While it lives, this thread's message boxes keep their answer on Return:
// arrow keys do not walk the focus from button to button, since a player
// still holding an arrow key when the box opens must not end the program by
// the next Return; and Escape never reaches the box, which would take it
// for Cancel.
class SteadyBoxKeys {
public:
    SteadyBoxKeys();
    ~SteadyBoxKeys();
    SteadyBoxKeys(const SteadyBoxKeys&) = delete;
    SteadyBoxKeys& operator=(const SteadyBoxKeys&) = delete;

private:
    HHOOK hook_;
};
