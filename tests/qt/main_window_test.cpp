// SPDX-License-Identifier: GPL-3.0-or-later
// The window's face: caption, menus, the place and look of every child, and
// what closing it does.
#include "hosts/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "hosts/qt/cell_panel.h"
#include "modal_box.h"
#include "ui/texts.h"

namespace {

// Builds a fresh MainWindow for each test and waits until it is exposed, then looks at it through
// object names and the window's own accessors. The close action handed to the window only adds to
// a counter, so a test can close the window and go on to see how often the action ran. Tests that
// use shortcuts first make the window active. Those that bring up a message box register its
// handler beforehand, because the box blocks the call that opens it until it is answered.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Searches the whole tree below the window, so finding a child says nothing about its parent;
    // the geometry test checks that separately.
    QWidget& Child(const char* name) {
        auto* child = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (child == nullptr) ADD_FAILURE() << "no child " << name;
        return *child;
    }

    // Declared before the window, whose close action writes to it: members are built in order and
    // destroyed in reverse, so the counter exists for the window's whole life.
    int closes = 0;
    MainWindow window{[this] { ++closes; }};
};

TEST_F(MainWindowTest, HasItsCaptionNameAndIcon) {
    EXPECT_EQ(window.objectName(), "frmTarnib");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(Caption.data(), Caption.size()));
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    // Both sizes must be present in the icon itself; further sizes do no harm.
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST_F(MainWindowTest, ChildrenSitAtFixedPlacesInTheClientArea) {
    EXPECT_EQ(window.centralWidget()->size(), QSize(632, 431));
    // Outer rectangles, frame included, relative to the central widget and so below the menu bar.
    // The playfield starts at -2, which puts its two-pixel top border just outside the client
    // area.
    const struct {
        const char* name;
        QRect geometry;
    } cases[] = {
        {"picNext", QRect(61, 21, 109, 101)},
        {"picPlay", QRect(246, -2, 294, 404)},
        {"lblFenShu", QRect(59, 169, 175, 33)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Child(c.name).parentWidget(), window.centralWidget()) << c.name;
        EXPECT_EQ(Child(c.name).geometry(), c.geometry) << c.name;
    }
    // A layout would move or stretch the children here. The events are processed first so that any
    // such change has happened before the second look.
    window.resize(900, 700);
    QCoreApplication::processEvents();
    for (const auto& c : cases) EXPECT_EQ(Child(c.name).geometry(), c.geometry) << c.name;
}

TEST_F(MainWindowTest, PanelsAreSunkenAndBlueWithTheirInteriorSize) {
    const struct {
        CellPanel& panel;
        QSize interior;
    } cases[] = {{window.PlayPanel(), QSize(290, 400)}, {window.NextPanel(), QSize(105, 97)}};
    // The interior is the outer size less two pixels of frame on each side: 294 by 404 leaves 290
    // by 400, and 109 by 101 leaves 105 by 97. The panel's own figures must agree with QFrame's
    // contents rectangle.
    for (const auto& c : cases) {
        EXPECT_EQ(c.panel.frameStyle(), QFrame::WinPanel | QFrame::Sunken);
        EXPECT_EQ(QSize(c.panel.InteriorWidth(), c.panel.InteriorHeight()), c.interior);
        EXPECT_EQ(c.panel.contentsRect().size(), c.interior);
        // Blue, as the red part sits in the lowest byte of these colours.
        EXPECT_EQ(c.panel.BackColor(), 0xFF0000);
    }
    EXPECT_EQ(&Child("picPlay"), &window.PlayPanel());
    EXPECT_EQ(&Child("picNext"), &window.NextPanel());
}

TEST_F(MainWindowTest, ScoreLabelIsEmptyInALargeCjkFont) {
    QLabel& label = window.ScoreLabel();
    EXPECT_EQ(&Child("lblFenShu"), &label);
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
    const QFont font = label.font();
    // The QFont holds what was asked for, even where that family is not installed; what is really
    // used is checked through QFontInfo below.
    EXPECT_EQ(font.families().value(0), "宋体");
    // 15.75 points are 21 pixels at 96 dpi, and the number is exact in binary.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 15.75);
    EXPECT_EQ(font.weight(), QFont::Normal);
    // Whatever family stands in, it must have the glyphs of the score text.
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'得')) << QFontInfo(font).family().toStdString();
    // It must be a Chinese face itself, not a Latin one borrowing the glyphs,
    // of the same size and weight.
    const QFontInfo used(font);
    EXPECT_TRUE(
        QFontDatabase::writingSystems(used.family()).contains(QFontDatabase::SimplifiedChinese))
        << used.family().toStdString();
    EXPECT_DOUBLE_EQ(used.pointSizeF(), 15.75);
    EXPECT_EQ(used.weight(), QFont::Normal);
}

TEST_F(MainWindowTest, FocusStartsOnThePlayfieldAndTabReachesThePreview) {
    // A window remembers its focus widget even while inactive, so no activation is needed here.
    EXPECT_EQ(window.focusWidget(), &window.PlayPanel());
    EXPECT_EQ(window.PlayPanel().focusPolicy(), Qt::StrongFocus);
    // Tests one bit only: Qt::StrongFocus would pass as well as Qt::TabFocus.
    EXPECT_TRUE(window.NextPanel().focusPolicy() & Qt::TabFocus);
}

TEST_F(MainWindowTest, MenusHaveTheirNamesTextsAndDesktopShortcuts) {
    const struct {
        const char* menu;
        const char* title;
        const char* item;
        const char* text;
        const char* shortcut;
    } cases[] = {
        {"mnuFile", "文件(&F)", "mnuExit", "退出", "Ctrl+Q"},
        {"mnuHelp", "帮助(&H)", "mnuTopic", "操作提示", "F1"},
    };
    QList<QAction*> barActions = window.menuBar()->actions();
    // Fatal, because the loop indexes this list by the row number; the rows must therefore stand
    // in menu bar order.
    ASSERT_EQ(barActions.size(), 2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto* menu = window.findChild<QMenu*>(QString::fromLatin1(c.menu));
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(barActions[i], menu->menuAction()) << c.menu;
        EXPECT_EQ(menu->title().toStdString(), c.title);
        ASSERT_EQ(menu->actions().size(), 1) << c.menu;
        QAction* item = menu->actions().front();
        EXPECT_EQ(item->objectName().toStdString(), c.item);
        EXPECT_EQ(item->text().toStdString(), c.text);
        // toString gives the portable form by default, so the expected text does not depend on the
        // system's language.
        EXPECT_EQ(item->shortcut().toString().toStdString(), c.shortcut) << c.item;
    }
}

TEST_F(MainWindowTest, ShortcutKeysChooseTheirItems) {
    // Qt runs a window's shortcuts only while that window is active.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool helped = false;
    // Must come before the key press, which does not return until the help box has closed.
    OnNextMessageBox([&](QMessageBox& box) {
        helped = true;
        box.accept();
    });
    QTest::keyClick(&window.PlayPanel(), Qt::Key_F1);
    EXPECT_TRUE(helped);
    EXPECT_EQ(closes, 0);
    // The help box took the activation, so the window has to get it back before the next shortcut
    // can work.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window.PlayPanel(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(closes, 1);
}

// As Alt alone does, with the first title chosen and no menu open.
TEST_F(MainWindowTest, F10EntersAndLeavesTheMenuBarsKeyboardMode) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QMenuBar& bar = *window.menuBar();
    // Sent to the native window handle, not to a widget, so that Qt itself picks the receiver as
    // it does for a real key press.
    QTest::keyClick(window.windowHandle(), Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar.hasFocus());
    ASSERT_NE(bar.activeAction(), nullptr);
    EXPECT_EQ(bar.activeAction()->menu()->objectName(), "mnuFile");
    // The title is only highlighted; an open menu would show up as the active popup.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(window.windowHandle(), Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.activeAction(), nullptr);
    EXPECT_TRUE(window.PlayPanel().hasFocus());
}

TEST_F(MainWindowTest, ExitItemClosesTheWindow) {
    window.findChild<QAction*>("mnuExit")->trigger();
    EXPECT_EQ(closes, 1);
    // The window is hidden by the time trigger returns, with no event processing in between.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, ClosingTheWindowAnyWayRunsTheCloseAction) {
    window.close();
    EXPECT_EQ(closes, 1);
}

TEST_F(MainWindowTest, HelpItemShowsTheHelpBox) {
    bool seen = false;
    OnNextMessageBox([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.windowTitle(), window.windowTitle());
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.text(), QString::fromStdString(HelpText()));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        EXPECT_TRUE(box.isModal());
        box.accept();
    });
    // Returns only after the handler has accepted the box, so the flag can be read straight away.
    window.findChild<QAction*>("mnuTopic")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(closes, 0);
}

}  // namespace
