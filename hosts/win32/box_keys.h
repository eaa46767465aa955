// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "ui/boxes.h"

// While it lives, the arrows and Escape pressed in this thread's message
// boxes do what BoxAnswer says for the box given, and nothing else: the
// system's own handling would walk the focus from button to button, so that
// a player still holding an arrow when the box opens would end the program
// by the next Return, and it takes Escape for Cancel.
class BoxKeys {
public:
    explicit BoxKeys(const Box& box);
    ~BoxKeys();
    BoxKeys(const BoxKeys&) = delete;
    BoxKeys& operator=(const BoxKeys&) = delete;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);

    const Box& box_;
    BoxKeys* outer_;
    HHOOK hook_;
};
