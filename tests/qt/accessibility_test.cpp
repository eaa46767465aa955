// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: a Chinese name and description for each part
// of the window, and a fresh name for the score label at every new score.
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "hosts/qt/qt_platform.h"
#include "ui/texts.h"

namespace {

// The handler gets a pointer to an event it does not own, so the two values the tests compare are
// copied out of it.
struct Seen {
    QObject* object;
    QAccessible::Event type;
};
// Global because an update handler is a plain function pointer and can carry no state of its own.
std::vector<Seen> seen;

void Record(QAccessibleEvent* event) { seen.push_back({event->object(), event->type()}); }

QPlatformAccessibility& PlatformAccessibility() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// The game's window, or the child of that name.
QWidget* Part(const char* name) {
    // Other top-level widgets may exist beside the game's window, so it is picked by object name.
    // The result is null when the window or the child is absent.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "frmTarnib") continue;
        return window->objectName() == name
                   ? window
                   : window->findChild<QWidget*>(QString::fromLatin1(name));
    }
    return nullptr;
}

QAccessible::Role Role(const char* part) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Part(part));
    // NoRole matches no row of the table below, so a part without an interface fails its
    // comparison instead of crashing the test.
    return accessible != nullptr ? accessible->role() : QAccessible::NoRole;
}

QString Text(const char* part, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Part(part));
    return accessible != nullptr ? accessible->text(text) : QStringLiteral("(not accessible)");
}

class AccessibilityTest : public ::testing::Test {
protected:
    // Offscreen no assistive client ever connects; without one Qt sends no
    // accessibility events at all.
    void SetUp() override {
        PlatformAccessibility().setActive(true);
        // Installing returns the handler that was there before, which TearDown puts back.
        previous_ = QAccessible::installUpdateHandler(&Record);
        platform.ShowMainWindow();
        // Showing the window may raise events of its own; each test starts without them.
        seen.clear();
    }
    void TearDown() override {
        // The platform member outlives TearDown, so events sent while it is destroyed no longer
        // reach Record.
        QAccessible::installUpdateHandler(previous_);
        PlatformAccessibility().setActive(false);
    }
    QtPlatform platform;

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(AccessibilityTest, EveryPartHasItsRoleAndAChineseNameAndDescription) {
    // The table's last row expects the score text itself as the label's name, so a known score is
    // set first.
    platform.SetScoreText("得分: 0");
    const struct {
        const char* part;
        QAccessible::Role role;
        const char* name;
        const char* description;
    } cases[] = {
        // The caption literal is null-terminated.
        {"frmTarnib", QAccessible::Window, Caption.data(), "方块游戏窗口"},
        {"picPlay", QAccessible::Graphic, "游戏区", "方块在此落下并堆积"},
        {"picNext", QAccessible::Graphic, "下一个方块", "预览随后落下的方块"},
        {"lblFenShu", QAccessible::StaticText, "得分: 0", "当前得分"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Role(c.part), c.role) << c.part;
        // toStdString yields UTF-8 and compares by content, so the literals must be UTF-8 too.
        EXPECT_EQ(Text(c.part, QAccessible::Name).toStdString(), c.name) << c.part;
        EXPECT_EQ(Text(c.part, QAccessible::Description).toStdString(), c.description) << c.part;
    }
}

TEST_F(AccessibilityTest, EachNewScoreRenamesTheLabel) {
    QWidget* label = Part("lblFenShu");
    ASSERT_NE(label, nullptr);
    for (const char* score : {"得分: 0", "得分: 10", "得分: 250"}) {
        // Without this, the NameChanged recorded for "得分: 0" would let the round for "得分: 10" pass
        // with no event of its own.
        seen.clear();
        platform.SetScoreText(score);
        // Other events may arrive as well, so one match is enough. No event loop runs in between,
        // so the event must be sent before SetScoreText returns.
        const bool renamed = std::any_of(seen.begin(), seen.end(), [&](const Seen& event) {
            return event.object == label && event.type == QAccessible::NameChanged;
        });
        EXPECT_TRUE(renamed) << score;
        EXPECT_EQ(Text("lblFenShu", QAccessible::Name).toStdString(), score);
    }
}

}  // namespace
