// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/cell_panel.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "playfield/state.h"
#include "ui/qt/key_codes.h"

namespace {

constexpr std::int32_t PanelBackColor = 0xFF0000;

QRgb ToRgb(std::int32_t color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

CellPanel::CellPanel(QWidget* parent, const QString& name, const QRect& geometry, Keys keys)
    : QFrame(parent), keys_(keys) {
    setObjectName(name);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Every pixel comes from the frame or the image, so nothing beneath
    // needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    const qreal ratio = devicePixelRatioF();
    image_ = QImage(contentsRect().size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(ToRgb(PanelBackColor));
}

std::int32_t CellPanel::InteriorWidth() const { return contentsRect().width(); }

std::int32_t CellPanel::InteriorHeight() const { return contentsRect().height(); }

std::int32_t CellPanel::BackColor() const { return PanelBackColor; }

void CellPanel::DrawOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                            std::int32_t color) {
    // Four one-pixel strips rather than a pen, which would blur at fractional
    // device pixel ratios.
    const QRgb rgb = ToRgb(color);
    FillInterior(QRect(QPoint(x1, y1), QPoint(x2 - 1, y1)), rgb);
    FillInterior(QRect(QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)), rgb);
    FillInterior(QRect(QPoint(x1, y1), QPoint(x1, y2 - 1)), rgb);
    FillInterior(QRect(QPoint(x2 - 1, y1), QPoint(x2 - 1, y2 - 1)), rgb);
    ScheduleRepaint(QRect(x1, y1, x2 - x1, y2 - y1));
}

void CellPanel::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::int32_t color) {
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    FillInterior(area, ToRgb(color));
    ScheduleRepaint(area);
}

// A cell is drawn as a frame and then its inside, and a piece is often taken
// out and put back on the same cells: most rectangles are already due for a
// repaint, and asking again costs more than the drawing itself.
void CellPanel::ScheduleRepaint(const QRect& area) {
    if (pending_.contains(area)) return;
    pending_ += area;
    update(area.translated(contentsRect().topLeft()));
}

void CellPanel::paintEvent(QPaintEvent* event) {
    pending_ = QRegion();
    MatchDevicePixelRatio();
    QPainter painter(this);
    const QRect interior = contentsRect();
    // Cell updates lie inside the interior; only an expose reaches the frame.
    if (!interior.contains(event->rect())) drawFrame(&painter);
    const QRect exposed = event->rect() & interior;
    if (exposed.isEmpty()) return;
    const QRect source = exposed.translated(-interior.topLeft());
    painter.drawImage(exposed, image_, DeviceRect(source));
}

void CellPanel::keyPressEvent(QKeyEvent* event) {
    if (keys_ == Keys::Latch) LastKey = VirtualKeyCode(event->key(), event->modifiers());
    QFrame::keyPressEvent(event);
}

void CellPanel::FillInterior(const QRect& area, QRgb rgb) {
    // QRect would turn a reversed rectangle round instead of leaving it empty.
    if (area.isEmpty()) return;
    MatchDevicePixelRatio();
    const QRect device = DeviceRect(area) & image_.rect();
    if (device.isEmpty()) return;
    // One detach check for the whole rectangle rather than one per line.
    QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int y = device.top(); y <= device.bottom(); ++y) {
        QRgb* const line = pixels + y * stride;
        std::fill(line + device.left(), line + device.right() + 1, rgb);
    }
}

// The window may move to a screen of another pixel ratio; the drawing then
// moves into an image of the new resolution.
void CellPanel::MatchDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(image_.devicePixelRatio(), ratio)) return;
    QImage resized(contentsRect().size() * ratio, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    QPainter painter(&resized);
    painter.drawImage(QRect(QPoint(0, 0), contentsRect().size()), image_);
    painter.end();
    image_ = resized;
}

// Edges rounded one by one, so neighbouring cells meet without gap or overlap
// at any ratio.
QRect CellPanel::DeviceRect(const QRect& area) const {
    const qreal ratio = image_.devicePixelRatio();
    const auto scale = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    return QRect(
        QPoint(scale(area.left()), scale(area.top())),
        QPoint(scale(area.left() + area.width()) - 1, scale(area.top() + area.height()) - 1));
}
