// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hosts/qt/sound_server.h"

struct ca_context;

// The sound server through libcanberra, loaded at the first Open() so that
// starting the program never waits for it.
class CanberraSound : public SoundServer {
public:
    CanberraSound() = default;
    ~CanberraSound() override;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;

    bool Open() override;
    bool Play() override;

private:
    void Close();

    ca_context* context_ = nullptr;
};
