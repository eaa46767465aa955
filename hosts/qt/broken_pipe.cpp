// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/broken_pipe.h"

#include <csignal>

// With SIGPIPE ignored, such a write returns EPIPE instead of killing the process.
void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }
