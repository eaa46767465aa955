// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A connection to the desktop's sound server that plays one event sound.
// Its calls may block for as long as the server makes them wait, so only the
// bell's own thread makes them.
class SoundServer {
public:
    virtual ~SoundServer() = default;
    // Whether Open could find a server now; cheap, unlike Open itself.
    virtual bool MayAnswer() const = 0;
    // Connects anew, dropping any earlier connection; false where no server
    // took the connection.
    virtual bool Open() = 0;
    // Plays the "bell" event on the open connection; false where it failed,
    // after which only a server that MayAnswer is opened anew.
    virtual bool Play() = 0;
};
