// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hosts/qt/sound/server_socket_watch.h"
#include "hosts/qt/sound/sound_server.h"

struct ca_context;

// The sound server through libcanberra, loaded at the first Open() so that
// starting the program never waits for it. The bell goes to the server's
// sample cache once per connection, and each beep after that only asks the
// server to play it: decoding and sending the sound at every landing would
// cost the game more than all its drawing.
class CanberraSound : public SoundServer {
public:
    CanberraSound();
    ~CanberraSound() override;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;

    bool MayAnswer() const override;
    bool Open() override;
    bool Play() override;

private:
    // A libcanberra error code.
    int OpenWith(const char* driver, const char* device);
    void Close();

    ServerSocketWatch watch_;
    ca_context* context_ = nullptr;
    bool throughAlsa_ = false;
    bool alsaFailed_ = false;
};
