// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/cell_panel.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "hosts/qt/key_codes.h"
#include "ui/window.h"

namespace {

QRgb ToRgb(std::int32_t color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

bool IsWhole(qreal ratio) { return ratio == std::floor(ratio); }

// The device pixels a logical rectangle covers, painted at a ratio from a
// device origin: each edge rounds to the nearest pixel edge, as the
// toolkit's own fills round.
QRect DeviceCover(const QRect& logical, QPointF origin, qreal ratio) {
    const auto edge = [origin, ratio](QPoint point) {
        return QPoint(qRound(origin.x() + point.x() * ratio),
                      qRound(origin.y() + point.y() * ratio));
    };
    return QRect(edge(logical.topLeft()),
                 edge(logical.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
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
    ratio_ = devicePixelRatioF();
    image_ = BlankImage(ratio_);
}

std::int32_t CellPanel::InteriorWidth() const {
    return static_cast<std::int32_t>(contentsRect().width() * devicePixelRatioF());
}

std::int32_t CellPanel::InteriorHeight() const {
    return static_cast<std::int32_t>(contentsRect().height() * devicePixelRatioF());
}

std::int32_t CellPanel::BackColor() const { return PanelBackColor; }

void CellPanel::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::int32_t color) {
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    FillInterior(area, ToRgb(color));
    ScheduleRepaint(area);
}

// A cell is drawn as a frame and then its inside, and a piece is often taken
// out and put back on the same cells: most rectangles are already due for a
// repaint, and asking again costs more than the drawing itself. Only what is
// not yet due is asked for.
void CellPanel::ScheduleRepaint(const QRect& area) {
    const QRegion missing = QRegion(area & image_.rect()) - pending_;
    if (missing.isEmpty()) return;
    pending_ += missing;
    for (const QRect& part : missing) update(LogicalCover(part));
}

// The logical rectangle that covers every device pixel of an image
// rectangle. Qt rounds a logical repaint to device pixels edge by edge, and
// at a fractional ratio the panel itself may start between two device
// pixels, so there the cover reaches two logical pixels further each way.
QRect CellPanel::LogicalCover(const QRect& area) const {
    const int slack = IsWhole(ratio_) ? 0 : 2;
    const auto down = [this](int v) { return static_cast<int>(std::floor(v / ratio_)); };
    const auto up = [this](int v) { return static_cast<int>(std::ceil(v / ratio_)); };
    const QRect logical(
        QPoint(down(area.left()) - slack, down(area.top()) - slack),
        QPoint(up(area.right() + 1) - 1 + slack, up(area.bottom() + 1) - 1 + slack));
    return logical.translated(contentsRect().topLeft()) & rect();
}

void CellPanel::paintEvent(QPaintEvent* event) {
    pending_ = QRegion();
    MatchDevicePixelRatio();
    QPainter painter(this);
    // From here on a unit is one device pixel, and the origin the panel's
    // first whole device pixel. At a fractional ratio the panel may start
    // between two device pixels, and a line drawn in logical units would then
    // round to either side of its place or off the panel.
    painter.scale(1 / ratio_, 1 / ratio_);
    const QPointF start = painter.deviceTransform().map(QPointF());
    const QPoint first = DeviceCover(rect(), start, ratio_).topLeft();
    painter.translate(QPointF(first) - start);
    const QRect panel = DeviceCover(rect(), start, ratio_).translated(-first);
    const QRect interior(DeviceCover(contentsRect(), start, ratio_).topLeft() - first,
                         image_.size());
    const QRect exposed = DeviceCover(event->rect(), start, ratio_).translated(-first);
    // Most paints are cell updates, which the image covers alone.
    if (!interior.contains(exposed)) {
        painter.save();
        painter.setClipRegion(QRegion(panel) - interior);
        painter.drawImage(0, 0, FrameImage(panel.size()));
        painter.restore();
    }
    // In device pixels the image is copied pixel for pixel, never resampled:
    // a resampled copy of a part could land a pixel off from another.
    painter.drawImage(interior.topLeft(), image_);
}

void CellPanel::keyPressEvent(QKeyEvent* event) {
    if (keys_ == Keys::Latch) LatchKey(event->key(), event->modifiers());
    QFrame::keyPressEvent(event);
}

void CellPanel::FillInterior(const QRect& area, QRgb rgb) {
    // QRect would turn a reversed rectangle round instead of leaving it empty.
    if (area.isEmpty()) return;
    MatchDevicePixelRatio();
    const QRect device = area & image_.rect();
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
// moves into an image of the new resolution until the host has every cell
// drawn anew at the new size.
void CellPanel::MatchDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio_, ratio)) return;
    QImage resized = BlankImage(ratio);
    QPainter painter(&resized);
    painter.drawImage(resized.rect(), image_);
    painter.end();
    image_ = resized;
    ratio_ = ratio;
    pending_ = QRegion();
}

// The frame as the style draws it at scale 1, one device pixel per line from
// the outer edge, with the background inside. Above scale 1 a band between
// the lines and the interior then shows the background, as the interior's far
// edge does; drawn at the window's ratio, the style would leave that band
// unpainted and at some ratios round its lines off the panel.
QImage CellPanel::FrameImage(const QSize& size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToRgb(PanelBackColor));
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    frame.rect = image.rect();
    QPainter painter(&image);
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    return image;
}

QImage CellPanel::BlankImage(qreal ratio) const {
    const QSize logical = contentsRect().size();
    QImage image(static_cast<int>(logical.width() * ratio),
                 static_cast<int>(logical.height() * ratio), QImage::Format_RGB32);
    image.fill(ToRgb(PanelBackColor));
    return image;
}
