// SPDX-License-Identifier: GPL-3.0-or-later
// Real key events: every key-down in the window reaches the game's latch and
// still goes on to the widgets.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "hosts/qt/cell_panel.h"
#include "hosts/qt/main_window.h"
#include "modal_box.h"
#include "playfield/state.h"
#include "ui/window.h"

namespace {

// Keeps the keys of the presses that arrive at an object.
class KeyPressRecorder : public QObject {
public:
    explicit KeyPressRecorder(QObject& target) { target.installEventFilter(this); }
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) keys.append(static_cast<QKeyEvent*>(event)->key());
        // False lets the key travel on; the recorder only watches.
        return false;
    }
};

class KeyCaptureTest : public ::testing::Test {
protected:
    // The latch is a global that outlives each test, so it is cleared before and after. The window
    // must be active before keys are sent, because some tests depend on where the focus is.
    void SetUp() override {
        LastKey = 0;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { LastKey = 0; }

    MainWindow window{[] {}};
};

TEST_F(KeyCaptureTest, KeysToEitherPanelReachTheLatchAndGoOnToTheWindow) {
    const struct {
        QWidget& target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The value expected in LastKey, which is not Qt's own key number: Left, Up, Right and
        // Down give 37 to 40.
        std::int16_t code;
    } cases[] = {
        {window.PlayPanel(), Qt::Key_Left, Qt::NoModifier, 37},
        {window.PlayPanel(), Qt::Key_Down, Qt::KeypadModifier, 40},
        {window.PlayPanel(), Qt::Key_Space, Qt::NoModifier, 32},
        {window.PlayPanel(), Qt::Key_Alt, Qt::AltModifier, 18},
        {window.NextPanel(), Qt::Key_Up, Qt::NoModifier, 38},
        {window.NextPanel(), Qt::Key_Q, Qt::ShiftModifier, 81},
        {window, Qt::Key_Right, Qt::NoModifier, 39},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a code left by the previous one cannot satisfy the check.
        LastKey = 0;
        // Lives for one case only; its destruction removes the filter, so the list holds just this
        // case's presses.
        KeyPressRecorder atWindow(window);
        QTest::keyPress(&c.target, c.key, c.modifiers);
        // With Shift and Q the modifier's press comes first, and Q's 81 must be what remains.
        // Below, an empty list yields 0 from value(-1), so a press that never arrived fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(LastKey, c.code) << c.target.objectName().toStdString() << " key " << c.key;
        // QTest presses a modifier key first, so the key itself comes last.
        EXPECT_EQ(atWindow.keys.value(atWindow.keys.size() - 1), c.key)
            << c.target.objectName().toStdString() << " key " << c.key;
        QTest::keyRelease(&c.target, c.key, c.modifiers);
    }
}

// The menu shortcuts choose their items and are the window's, not the game's;
// Alt with another key is the game's like any key.
TEST_F(KeyCaptureTest, F1OpensTheHelpBoxAndNeverReachesTheLatchWhileAltLeftDoes) {
    bool helped = false;
    OnNextMessageBox([&](QMessageBox& box) {
        helped = true;
        box.accept();
    });
    QTest::keyClick(&window.PlayPanel(), Qt::Key_F1);
    EXPECT_TRUE(helped);
    EXPECT_EQ(LastKey, 0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window.PlayPanel(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(LastKey, 37);
}

TEST_F(KeyCaptureTest, AutoRepeatsAreKeyDownsToo) {
    // The last argument marks the press as an auto-repeat. sendEvent delivers it before returning,
    // so the latch can be read at once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window.PlayPanel(), &repeat);
    EXPECT_EQ(LastKey, 39);
}

TEST_F(KeyCaptureTest, KeyReleasesLeaveTheLatchAlone) {
    QTest::keyRelease(&window.PlayPanel(), Qt::Key_Left);
    EXPECT_EQ(LastKey, 0);
}

TEST_F(KeyCaptureTest, TabIsLatchedAndStillMovesTheFocus) {
    // The focus starts on the playfield; without that, the move to the preview would prove
    // nothing.
    ASSERT_EQ(QApplication::focusWidget(), &window.PlayPanel());
    QTest::keyClick(&window.PlayPanel(), Qt::Key_Tab);
    EXPECT_EQ(LastKey, 9);
    EXPECT_EQ(QApplication::focusWidget(), &window.NextPanel());
}

// Alt alone hands the keyboard to the menu bar: its keys walk the menus and
// are not the game's, and the chosen menu's title shows it.
TEST_F(KeyCaptureTest, AltAloneGivesTheMenuBarKeysThatNeverReachTheLatch) {
    QMenuBar& bar = *window.menuBar();
    QAction* file = window.findChild<QMenu*>("mnuFile")->menuAction();
    QAction* help = window.findChild<QMenu*>("mnuHelp")->menuAction();
    // Taken before Alt, as the picture to compare the highlighted title with.
    const QImage plain = bar.grab(bar.actionGeometry(file)).toImage();
    QTest::keyClick(&window.PlayPanel(), Qt::Key_Alt);
    ASSERT_TRUE(bar.hasFocus()) << "the menu bar took no keyboard";
    // While the menu bar has the keyboard the window reports a hold on the game; it must be gone
    // once the bar lets go.
    EXPECT_TRUE(HoldsGame(window.Holds()));
    EXPECT_EQ(bar.activeAction(), file);
    EXPECT_NE(bar.grab(bar.actionGeometry(file)).toImage(), plain) << "no highlight";
    // Alt's own press goes to the playfield and may be latched, so the latch is cleared before the
    // menu keys.
    LastKey = 0;
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.activeAction(), help);
    // Back from Help to File, so that Down opens the File menu.
    QTest::keyClick(&bar, Qt::Key_Left);
    QTest::keyClick(&bar, Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), window.findChild<QMenu*>("mnuFile"));
    // The first Escape goes to the open menu and the second to the bar, which then gives up the
    // keyboard.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(&bar, Qt::Key_Escape);
    EXPECT_EQ(LastKey, 0);
    EXPECT_FALSE(bar.hasFocus());
    EXPECT_FALSE(HoldsGame(window.Holds()));
    // Sent to whichever widget has the focus, so it also shows that the focus came back to one
    // whose keys are latched.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(LastKey, 37) << "keys are the game's again";
}

TEST_F(KeyCaptureTest, KeysOfOtherWindowsAreNotTheGamesKeys) {
    // A label without a parent is a window of its own, so its keys do not pass through the game's
    // window.
    QLabel other;
    other.show();
    QTest::keyClick(&other, Qt::Key_Left);
    EXPECT_EQ(LastKey, 0);
}

}  // namespace
