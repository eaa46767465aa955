// SPDX-License-Identifier: GPL-3.0-or-later
// The platform over a real QApplication: its clock and waits, its chance, its
// question box, and the window it owns.
#include "hosts/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "hosts/qt/cell_panel.h"
#include "modal_box.h"
#include "ui/boxes.h"
#include "ui/window.h"

namespace {

// Runs QtPlatform against a real QApplication, with a new platform for each test. Its window is
// found among the top-level widgets by object name, and the result is null when there is none.
// Times are seconds on the platform's own clock. Timers that set a flag serve as events, which
// shows whether a call handled events or merely let time pass. Answers to the question box are
// registered before the box is shown, since showing it blocks. The last two tests end the program
// and so run in child processes.
QWidget* GameWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "frmTarnib") return widget;
    }
    return nullptr;
}

class QtPlatformTest : public ::testing::Test {
protected:
    // Events left from earlier tests or the start would wake the waits early.
    void SetUp() override { QCoreApplication::processEvents(); }

    QtPlatform platform;
};

TEST_F(QtPlatformTest, NowIsTheMonotonicClockInSeconds) {
    // Reads the same clock just before the platform does. A platform counting from another
    // starting point would miss the one-second limit below, and the second reading at the end
    // shows that time does not run backwards.
    const double before =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const double now = platform.Now();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 1.0);
    EXPECT_LE(now, platform.Now());
}

TEST_F(QtPlatformTest, RandomRepeatsForASeedAndStaysBelowOne) {
    // Reseeds, then draws 1000 values, so each call shows the sequence from its start.
    const auto draw = [this](float seed) {
        platform.Reseed(seed);
        std::vector<double> values;
        for (int i = 0; i < 1000; ++i) values.push_back(platform.Random());
        return values;
    };
    const std::vector<double> first = draw(12345.67f);
    // The generator has already moved on by 1000 draws; the same seed must take it back to the
    // beginning.
    EXPECT_EQ(draw(12345.67f), first);
    // Floats of this size lie about 0.001 apart, so the two seeds are different numbers, some ten
    // steps from each other. Rounding the seed to a whole number would make them equal.
    EXPECT_NE(draw(12345.68f), first);
    for (const double value : first) {
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

TEST_F(QtPlatformTest, ShowMainWindowShowsTheWindowWithThePlayfieldFocused) {
    platform.ShowMainWindow();
    QWidget* window = GameWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    // The frame geometry includes the title bar, so it is the window's outer edge that touches the
    // top of the screen.
    EXPECT_EQ(window->frameGeometry().top(), 0);
    // The cast throws if the panel is not a CellPanel, which also fails the test; the comparison
    // is by address.
    EXPECT_EQ(window->focusWidget(), &dynamic_cast<CellPanel&>(platform.PlayPanel()));
    EXPECT_EQ(platform.PlayPanel().InteriorWidth(), 290);
    EXPECT_EQ(platform.NextPanel().InteriorWidth(), 105);
}

TEST_F(QtPlatformTest, ScoreTextGoesToTheLabel) {
    // The window has not been shown here: the label must exist and take its text before that.
    platform.SetScoreText("得分: 600");
    ASSERT_NE(GameWindow(), nullptr);
    EXPECT_EQ(GameWindow()->findChild<QLabel*>("lblFenShu")->text(), QStringLiteral("得分: 600"));
}

TEST_F(QtPlatformTest, SleepUntilHandlesNoEventsAndProcessEventsHandlesThem) {
    bool ran = false;
    // Due at once, so a sleep that handled events would run it well within its 20 ms.
    QTimer::singleShot(0, qApp, [&] { ran = true; });
    const double deadline = platform.Now() + 0.02;
    platform.SleepUntil(deadline);
    EXPECT_GE(platform.Now(), deadline);
    EXPECT_FALSE(ran);
    platform.ProcessEvents();
    EXPECT_TRUE(ran);
}

TEST_F(QtPlatformTest, WaitForEventsEndsWhenAnEventComes) {
    bool ran = false;
    QTimer::singleShot(10, qApp, [&] { ran = true; });
    // The deadline is far beyond the 10 ms timer, so only an event can end the loop in time. It
    // loops because some other event may end a wait first.
    const double deadline = platform.Now() + 30.0;
    while (!ran && platform.Now() < deadline) platform.WaitForEvents(deadline);
    EXPECT_TRUE(ran);
    EXPECT_LT(platform.Now(), deadline);
}

// A wait that woke at once, or never, would show here as many passes or a
// hang.
TEST_F(QtPlatformTest, WaitForEventsWithoutEventsWakesAtTheDeadline) {
    // The second round starts right after a wait that ran out, so anything left over from that
    // wait would show.
    for (int round = 0; round < 2; ++round) {
        const double deadline = platform.Now() + 0.05;
        int passes = 0;
        while (platform.Now() < deadline) {
            platform.WaitForEvents(deadline);
            ++passes;
        }
        // A few passes are allowed for stray events or a slightly early wake; a busy loop would
        // make far more in 50 ms.
        EXPECT_LE(passes, 3) << "round " << round;
    }
}

TEST_F(QtPlatformTest, WaitForEventsPastItsDeadlineStillHandlesPendingEvents) {
    bool ran = false;
    QTimer::singleShot(0, qApp, [&] { ran = true; });
    // With a deadline one second in the past there is nothing to wait for, yet the call must still
    // make one pass over the events.
    platform.WaitForEvents(platform.Now() - 1.0);
    EXPECT_TRUE(ran);
}

// The window reports what holds the game, and that it ends: an open menu,
// the menu bar holding the keyboard, a minimised window.
TEST_F(QtPlatformTest, MenusKeyboardModeAndMinimisingAreReportedAsHolds) {
    platform.ShowMainWindow();
    auto& window = *static_cast<QMainWindow*>(GameWindow());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenuBar& bar = *window.menuBar();
    auto* menu = window.findChild<QMenu*>("mnuFile");
    const struct {
        const char* what;
        std::function<void()> hold;
        std::function<void()> release;
        // Points to the member of WindowHolds that this hold must set, so one loop can check a
        // different flag for each row.
        bool WindowHolds::*flag;
    } cases[] = {
        {"an open menu", [&] { menu->popup(window.mapToGlobal(QPoint(0, 0))); },
         [&] { menu->close(); }, &WindowHolds::menuOpen},
        {"keyboard mode", [&] { QTest::keyClick(window.focusWidget(), Qt::Key_Alt); },
         [&] { QTest::keyClick(&bar, Qt::Key_Escape); }, &WindowHolds::menuBarKeyboardMode},
        {"minimised", [&] { window.showMinimized(); }, [&] { window.showNormal(); },
         &WindowHolds::minimised},
    };
    for (const auto& c : cases) {
        c.hold();
        platform.ProcessEvents();
        EXPECT_TRUE(platform.Holds().*c.flag) << c.what;
        c.release();
        platform.ProcessEvents();
        // Looks at the holds as a whole, not just this row's flag, so the next row starts with the
        // game free.
        EXPECT_FALSE(HoldsGame(platform.Holds())) << c.what;
    }
}

// Only the buttons answer: Escape and a close request leave the box open,
// so every case but the last ends with a key that answers.
TEST_F(QtPlatformTest, QuestionIsAnsweredOnlyByItsButtons) {
    // The box may have no focus widget yet; a key then goes to the default button.
    const auto focused = [](QMessageBox& box) -> QWidget* {
        return box.focusWidget() != nullptr ? box.focusWidget() : box.defaultButton();
    };
    // Finds the receiver anew for each key, so a Return after Tab lands on the button that Tab
    // moved to.
    const auto press = [&](QMessageBox& box, Qt::Key key) { QTest::keyClick(focused(box), key); };
    const struct {
        const char* how;
        std::function<void(QMessageBox&)> answer;
        BoxButton expected;
    } cases[] = {
        {"Return", [&](QMessageBox& box) { press(box, Qt::Key_Return); }, BoxButton::Yes},
        {"n", [&](QMessageBox& box) { press(box, Qt::Key_N); }, BoxButton::No},
        {"Tab, then Return",
         [&](QMessageBox& box) {
             // Moves from Yes, the default, to No.
             press(box, Qt::Key_Tab);
             press(box, Qt::Key_Return);
         },
         BoxButton::No},
        // An arrow still held for the game would otherwise walk to No.
        {"arrows, then Return",
         [&](QMessageBox& box) {
             press(box, Qt::Key_Right);
             press(box, Qt::Key_Return);
         },
         BoxButton::Yes},
        {"Escape, then Return",
         [&](QMessageBox& box) {
             press(box, Qt::Key_Escape);
             // Escape must not count as No. The Return that follows then gives Yes, which shows
             // that the box was still waiting.
             EXPECT_TRUE(box.isVisible());
             press(box, Qt::Key_Return);
         },
         BoxButton::Yes},
        {"close request, then n",
         [&](QMessageBox& box) {
             // close returns false when the widget refuses the close event.
             EXPECT_FALSE(box.close());
             EXPECT_TRUE(box.isVisible());
             press(box, Qt::Key_N);
         },
         BoxButton::No},
        {"click No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, BoxButton::No},
    };
    for (const auto& c : cases) {
        // Registered anew for each row, before ShowBox blocks. The captured row stays valid
        // because the box is answered within the same pass of the loop.
        OnNextMessageBox([&](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("游戏结束"));
            EXPECT_EQ(box.text(), QStringLiteral("您是否继续玩游戏？"));
            EXPECT_EQ(box.icon(), QMessageBox::Question);
            EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
            EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
            EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()),
                      box.button(QMessageBox::Yes));
            EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
            // Comes last because it ends the box that the checks above inspect.
            c.answer(box);
        });
        EXPECT_EQ(platform.ShowBox(GameOverBox()), c.expected) << c.how;
    }
}

class QtPlatformExitTest : public QtPlatformTest {
protected:
    // The threadsafe style starts the test program again for the child instead of only forking, so
    // the child has a QApplication of its own and not a copy of a running one. This replaces the
    // base set-up, so no events are processed first.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(QtPlatformExitTest, EndProgramFlushesAndExitsWithZero) {
    // With stderr fully buffered, the text stays in memory until something flushes it. The parent
    // finds it only if EndProgram does so on its way out.
    EXPECT_EXIT(
        {
            std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
            std::fputs("still buffered", stderr);
            platform.EndProgram();
        },
        ::testing::ExitedWithCode(0), "still buffered");
}

TEST_F(QtPlatformExitTest, ClosingTheWindowEndsTheProgram) {
    // If close returned, the child would go on to exit with 1 and fail the check for 0.
    EXPECT_EXIT(
        {
            platform.ShowMainWindow();
            GameWindow()->close();
            std::fputs("survived the close", stderr);
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
