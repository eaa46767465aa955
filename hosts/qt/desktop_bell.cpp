// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/desktop_bell.h"

#include <canberra.h>

DesktopBell::DesktopBell() {
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    // Only the sound server: its absence is then a quiet failure, where
    // a fallback to the sound card would print errors and fight the server.
    if (ca_context_set_driver(context_, "pulse") != CA_SUCCESS ||
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tarnib",
                                CA_PROP_APPLICATION_ID, "io.github.tarnib.Tarnib",
                                nullptr) != CA_SUCCESS ||
        ca_context_open(context_) != CA_SUCCESS) {
        ca_context_destroy(context_);
        context_ = nullptr;
    }
}

DesktopBell::~DesktopBell() {
    if (context_ != nullptr) ca_context_destroy(context_);
}

bool DesktopBell::Ring() {
    if (context_ == nullptr) return false;
    return ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           "Piece landed", nullptr) == CA_SUCCESS;
}
