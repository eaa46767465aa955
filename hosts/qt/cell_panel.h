// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QImage>
#include <QRegion>

#include "platform/platform.h"

// A sunken blue panel the game draws its cells on. The drawing lives in an
// image of the interior that outlasts every repaint; a paint only copies it.
// The game draws in device pixels, so that at any scale every cell is the
// same size and every frame one pixel wide.
class CellPanel : public QFrame, public Panel {
public:
    // Only the playfield latches keys of its own; the window latches the rest.
    enum class Keys { Pass, Latch };

    CellPanel(QWidget* parent, const QString& name, const QRect& geometry, Keys keys);

    // Whole device pixels of the interior, a part pixel at the far edge left out.
    std::int32_t InteriorWidth() const override;
    std::int32_t InteriorHeight() const override;
    std::int32_t BackColor() const override;
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t color) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillInterior(const QRect& area, QRgb rgb);
    void MatchDevicePixelRatio();
    QImage BlankImage(qreal ratio) const;
    QImage FrameImage(const QSize& size) const;

    void ScheduleRepaint(const QRect& area);
    QRect LogicalCover(const QRect& area) const;

    Keys keys_;
    // Device pixels of the interior at ratio_; the image itself carries ratio 1
    // so that a paint copies it pixel for pixel.
    QImage image_;
    qreal ratio_;
    // Device rectangles of the image drawn since the last paint.
    QRegion pending_;
};
