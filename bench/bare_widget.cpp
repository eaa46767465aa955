// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt 6 widget program does to show what the game shows at rest:
// one piece of four cells falling a row each 0.4 s down a blue panel of the
// playfield's size, only the cells that change repainted, Qt's defaults
// throughout. The benchmark sets the game's processor use against it.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>

namespace {

constexpr int Columns = 12;
constexpr int Rows = 19;
constexpr int CellWidth = 24;
constexpr int CellHeight = 21;
// An S piece, as (column, row) from its top-left corner.
constexpr std::array<QPoint, 4> Piece{{{1, 0}, {2, 0}, {0, 1}, {1, 1}}};

class Well : public QWidget {
public:
    explicit Well(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(248, 0, Columns * CellWidth + 2, Rows * CellHeight + 1);
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        timer_.start(400);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::blue);
        for (const QPoint& cell : Piece) {
            const QRect area = CellRect(cell + QPoint(4, row_));
            if (!event->rect().intersects(area)) continue;
            painter.fillRect(area, Qt::black);
            painter.fillRect(area.adjusted(1, 1, -1, -1), Qt::green);
        }
    }

private:
    static QRect CellRect(QPoint cell) {
        return QRect(1 + cell.x() * CellWidth, cell.y() * CellHeight, CellWidth, CellHeight);
    }
    void UpdatePiece() {
        for (const QPoint& cell : Piece) update(CellRect(cell + QPoint(4, row_)));
    }
    void Step() {
        UpdatePiece();
        row_ = (row_ + 1) % (Rows - 1);
        UpdatePiece();
    }

    QTimer timer_;
    int row_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(632, 431);
    new Well(&window);
    window.show();
    return application.exec();
}
