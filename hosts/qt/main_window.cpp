// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "hosts/qt/cell_panel.h"
#include "hosts/qt/chinese_buttons.h"
#include "hosts/qt/key_codes.h"
#include "hosts/qt/menu_bar_highlight.h"
#include "hosts/qt/window_icon.h"
#include "ui/texts.h"

namespace {

constexpr QSize ClientSize(632, 431);

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where 宋体 is missing, a Song-style face comes closest, then any CJK face,
// so the score never falls back glyph by glyph to a mix of fonts.
QFont ScoreFont() {
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setPointSizeF(15.75);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

MainWindow::MainWindow(std::function<void()> onClose) : onClose_(std::move(onClose)) {
    setObjectName(QStringLiteral("frmTarnib"));
    setWindowTitle(Text(Caption));
    setWindowIcon(WindowIcon());

    auto* client = new QWidget(this);
    setCentralWidget(client);
    next_ = new CellPanel(client, QStringLiteral("picNext"), QRect(61, 21, 109, 101),
                          CellPanel::Keys::Pass);
    next_->setFocusPolicy(Qt::TabFocus);
    // The top border lies above the client area, cut off on purpose.
    play_ = new CellPanel(client, QStringLiteral("picPlay"), QRect(246, -2, 294, 404),
                          CellPanel::Keys::Latch);
    play_->setFocusPolicy(Qt::StrongFocus);
    score_ = new QLabel(client);
    score_->setObjectName(QStringLiteral("lblFenShu"));
    score_->setGeometry(59, 169, 175, 33);
    // A plain label writes its text from its top-left corner.
    score_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    score_->setFont(ScoreFont());
    score_->setFocusPolicy(Qt::NoFocus);
    DescribeForScreenReaders();
    BuildMenus();

    // The design size is the client area's; the menu bar comes on top.
    resize(ClientSize.width(), ClientSize.height() + menuBar()->heightForWidth(ClientSize.width()));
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

void MainWindow::ShowHelp() {
    QMessageBox box(QMessageBox::Question, windowTitle(), QString::fromStdString(HelpText()),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    LabelButtonsInChinese(box);
    box.exec();
}

// Sees each key before the widget it is meant for, and leaves it to that
// widget. Keys the menu bar takes in its keyboard mode are the menus' own.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && watched != menuBar()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        LatchKey(key->key(), key->modifiers());
    }
    return false;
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
    setAccessibleDescription(Text(WindowDescription));
    play_->setAccessibleName(Text(PlayPanelName));
    play_->setAccessibleDescription(Text(PlayPanelDescription));
    next_->setAccessibleName(Text(NextPanelName));
    next_->setAccessibleDescription(Text(NextPanelDescription));
    score_->setAccessibleDescription(Text(ScoreLabelDescription));
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(Text(FileMenuCaption));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* exit = file->addAction(Text(ExitItemCaption));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* help = menuBar()->addMenu(Text(HelpMenuCaption));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* topic = help->addAction(Text(TopicItemCaption));
    topic->setShortcut(QKeySequence(Qt::Key_F1));
    topic->setObjectName(QStringLiteral("mnuTopic"));
    connect(topic, &QAction::triggered, this, &MainWindow::ShowHelp);
    HighlightChosenMenuInKeyboardMode(*menuBar());
}
