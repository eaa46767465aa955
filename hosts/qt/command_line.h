// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the command line asks for. Only --help and --version are read before
// the toolkit starts, so both answer without a display.
enum class CommandLineRequest { Play, Help, Version };

CommandLineRequest ReadCommandLine(int argc, char* argv[]);

std::string UsageText();
std::string VersionText();

// Says that option is unknown, on standard error, and gives the exit code 2.
int ReportUnknownOption(const char* option);

// Writes --help's or --version's answer to standard output and gives the
// exit code: 0, or 1 with one line on standard error where the write failed.
int PrintAnswer(const std::string& text);
