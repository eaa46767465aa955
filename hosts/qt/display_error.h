// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Constructing the application connects to the window system, and the toolkit
// aborts when it cannot. While one of these lives, that failure instead prints
// one line saying why no display could be opened, and the program exits with
// status 1. Messages of a start that succeeds are passed on at Finish().
class DisplayErrorReport {
public:
    DisplayErrorReport(int argc, char* argv[]);
    ~DisplayErrorReport();
    DisplayErrorReport(const DisplayErrorReport&) = delete;
    DisplayErrorReport& operator=(const DisplayErrorReport&) = delete;

    void Finish();
};
