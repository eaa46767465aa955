// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include "hosts/qt/box_dialog.h"
#include "hosts/qt/cell_panel.h"
#include "hosts/qt/key_translation.h"
#include "hosts/qt/menu_bar_highlight.h"
#include "hosts/qt/panel_accessibility.h"
#include "hosts/qt/window_icon.h"
#include "ui/boxes.h"
#include "ui/texts.h"
#include "ui/window.h"

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect Geometry(const Control& control) {
    const DesignRect& frame = control.frame;
    return QRect(frame.left, frame.top, frame.width, frame.height);
}

// Qt finds its faces by the glyphs they have, so the description's character
// set needs no counterpart: its fallbacks are Chinese faces.
QFont Font(const FontDescription& description) {
    QStringList families{Text(description.face)};
    for (const std::string_view face : description.fallbackFaces) families.append(Text(face));
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(description.points);
    font.setWeight(description.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(description.italic);
    return font;
}

QKeySequence Keys(const Shortcut& shortcut) {
    const int key = QtKey(shortcut.virtualKey);
    return QKeySequence(shortcut.ctrl ? QKeyCombination(Qt::CTRL, Qt::Key(key))
                                      : QKeyCombination(Qt::Key(key)));
}

}  // namespace

MainWindow::MainWindow(std::function<void()> onClose) : onClose_(std::move(onClose)) {
    setObjectName(Text(WindowName));
    setWindowTitle(Text(Caption));
    setWindowIcon(WindowIcon());

    auto* client = new QWidget(this);
    setCentralWidget(client);
    next_ = new CellPanel(client, Text(NextPanelControl.name), Geometry(NextPanelControl));
    next_->setFocusPolicy(Qt::TabFocus);
    play_ = new CellPanel(client, Text(PlayPanelControl.name), Geometry(PlayPanelControl));
    play_->setFocusPolicy(Qt::StrongFocus);
    score_ = new QLabel(client);
    score_->setObjectName(Text(ScoreLabelControl.name));
    score_->setGeometry(Geometry(ScoreLabelControl));
    // A plain label writes its text from its top-left corner.
    score_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    score_->setFont(Font(ScoreFont));
    score_->setFocusPolicy(Qt::NoFocus);
    DescribeForScreenReaders();
    BuildMenus();

    // The design size is the client area's; the menu bar comes on top.
    resize(ClientWidth, ClientHeight + menuBar()->heightForWidth(ClientWidth));
    play_->setFocus();
    qApp->installEventFilter(this);
    followFocus_ = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { FollowFocus(now); });
}

// The focus moves while the widgets go, when this is no longer a MainWindow.
MainWindow::~MainWindow() { disconnect(followFocus_); }

// The window manager places a new window only once it maps it; a position
// asked for before then would pin the left edge too.
void MainWindow::ShowAtTopOfScreen() {
    show();
    // Windows on Wayland cannot place themselves.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.start(2000);
    while (!windowHandle()->isExposed() && giveUp.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    move(x(), 0);
}

void MainWindow::ShowHelp() { BoxDialog(HelpBox(), this).Ask(); }

// Sees each key before the widget it is meant for, and leaves it to that
// widget. Keys the menu bar takes in its keyboard mode are the menus' own.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (TakeFromHiddenMenu(watched, *key)) return true;
    // The window itself sees each key once, before it goes from widget to
    // parent; the toggle waits until the key has gone its way, since the
    // menu bar drops an Alt that another key follows.
    if (watched == windowHandle() && key->key() == Qt::Key_F10 &&
        key->modifiers() == Qt::NoModifier) {
        QMetaObject::invokeMethod(
            this, [this] { ToggleMenuBarKeyboardMode(); }, Qt::QueuedConnection);
    }
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
        watched != menuBar()) {
        LatchKey(key->key(), key->modifiers());
    }
    return false;
}

// Keys reach the toolkit in batches: the second of two quick Escapes may be
// bound for the menu that the first one closed, which would swallow it and
// leave the menu bar in its keyboard mode with the game held. The menu bar
// takes such a key instead, as it would have a moment later.
bool MainWindow::TakeFromHiddenMenu(QObject* watched, const QKeyEvent& key) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || menu->isVisible() || menu->parentWidget() != menuBar() ||
        !menuBar()->hasFocus()) {
        return false;
    }
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                   static_cast<ushort>(key.count()));
    QCoreApplication::sendEvent(menuBar(), &copy);
    return true;
}

// F10 enters and leaves the menu bar's keyboard mode as Alt alone does, as on
// Windows; the menu bar knows only Alt, as a press it is offered ahead of the
// shortcuts, then the press and its release, all at the focused widget.
void MainWindow::ToggleMenuBarKeyboardMode() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != this) return;
    for (const QEvent::Type type :
         {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent alt(type, Qt::Key_Alt,
                      type == QEvent::KeyRelease ? Qt::NoModifier : Qt::AltModifier);
        // Unanswered, as the toolkit sends its own, so that it goes up to the window.
        alt.ignore();
        QCoreApplication::sendEvent(focused, &alt);
    }
}

// A Wayland compositor never tells a window that it was minimised, and the
// toolkit drops the state it asked for; the window only stops being exposed
// once the compositor no longer shows it. The menu bar keeps the focus after
// its keyboard mode ended by a box, a shortcut or the window losing the
// focus, but it drops its chosen menu then.
WindowHolds MainWindow::Holds() const {
    return {.menuOpen = QApplication::activePopupWidget() != nullptr,
            .menuBarKeyboardMode = menuBar()->hasFocus() && menuBar()->activeAction() != nullptr,
            .minimised = isMinimized(),
            .hidden = isVisible() && !windowHandle()->isExposed()};
}

// Where the keyboard mode has ended, the focus goes back to the panel that had
// it, so the keys reach the game again.
void MainWindow::FollowFocus(QWidget* now) {
    if (now == nullptr || now->window() != this) return;
    if (now != menuBar()) {
        lastFocus_ = now;
        return;
    }
    if (menuBar()->activeAction() == nullptr) (lastFocus_ ? lastFocus_ : play_)->setFocus();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    onClose_();
    event->accept();
}

// The window's name is its title and the label's name its text, so Qt
// announces every new score; an explicit name on the label would silence that.
void MainWindow::DescribeForScreenReaders() {
    DescribePanelsAsGraphics();
    setAccessibleDescription(Text(WindowDescription));
    play_->setAccessibleName(Text(PlayPanelName));
    play_->setAccessibleDescription(Text(PlayPanelDescription));
    next_->setAccessibleName(Text(NextPanelName));
    next_->setAccessibleDescription(Text(NextPanelDescription));
    score_->setAccessibleDescription(Text(ScoreLabelDescription));
}

void MainWindow::BuildMenus() {
    for (const Menu& description : MenuBar) {
        QMenu* menu = menuBar()->addMenu(Text(description.caption));
        menu->setObjectName(Text(description.name));
        for (const MenuItem& item : description.items) {
            QAction* action = menu->addAction(Text(item.caption));
            action->setObjectName(Text(item.name));
            action->setShortcut(Keys(item.shortcut));
            switch (item.command) {
                case MenuCommand::Exit:
                    connect(action, &QAction::triggered, this, &QWidget::close);
                    break;
                case MenuCommand::Topic:
                    connect(action, &QAction::triggered, this, &MainWindow::ShowHelp);
                    break;
            }
        }
    }
    HighlightChosenMenuInKeyboardMode(*menuBar());
}
