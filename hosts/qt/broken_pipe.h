// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A diagnostic line that nobody reads any more, through a pipe whose reader
// has gone, must not end the game: the write fails and the game goes on.
void IgnoreBrokenPipes();
