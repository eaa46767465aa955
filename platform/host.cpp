// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/host.h"

#include <cassert>

namespace {
// Points at the platform given to SetHost, which must outlive every use.
Platform* current = nullptr;
}

Platform& Host() {
    assert(current != nullptr);
    return *current;
}

void SetHost(Platform& platform) { current = &platform; }
