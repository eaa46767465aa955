// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Only this host can start without a window system: a Windows program always
// has its desktop and a page its browser, but a desktop program may be
// started from a console, over ssh or with a stale DISPLAY. Constructing the
// application connects to the window system, and the toolkit aborts when it
// cannot. While one of these lives, that failure instead prints
// one line saying why no display could be opened, and the program exits with
// status 1; or, where the command line holds an option that neither the
// toolkit nor its platform took, it says so and exits with status 2, as it
// does with a display. Messages of a start that succeeds are passed on at
// Finish().
class DisplayErrorReport {
public:
    // The toolkit takes its options out of argc and argv as it starts.
    DisplayErrorReport(int& argc, char* argv[]);
    ~DisplayErrorReport();
    DisplayErrorReport(const DisplayErrorReport&) = delete;
    DisplayErrorReport& operator=(const DisplayErrorReport&) = delete;

    void Finish();
};
