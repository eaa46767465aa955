// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "platform/platform.h"

class CellPanel;
class QLabel;

// The game's window: the preview and playfield panels, the score label and
// the menus. It latches every key pressed in it for the game loop.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // onClose runs when the window is closed in any way.
    explicit MainWindow(std::function<void()> onClose);
    ~MainWindow() override;

    CellPanel& PlayPanel() const { return *play_; }
    CellPanel& NextPanel() const { return *next_; }
    QLabel& ScoreLabel() const { return *score_; }

    // Shows the window where the window manager puts it, then moves its top
    // edge to the top of the screen.
    void ShowAtTopOfScreen();
    void ShowHelp();
    // Minimised or shown nowhere, or its menu bar in keyboard mode: nobody
    // can play then.
    WindowHolds Holds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void DescribeForScreenReaders();
    void BuildMenus();
    void FollowFocus(QWidget* now);

    std::function<void()> onClose_;
    CellPanel* play_;
    CellPanel* next_;
    QLabel* score_;
    QPointer<QWidget> lastFocus_;
    QMetaObject::Connection followFocus_;
};
