// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/lazy_icon_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {

// Asks the style for the real icon the first time it is drawn.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap icon)
        : style_(style), icon_(icon) {}

    // The copy starts without the real icon, even if this one has it, and asks the style again
    // when it is first used.
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, icon_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Real().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }

private:
    const QIcon& Real() {
        // A style that has been destroyed leaves the icon null, which draws nothing. Once fetched,
        // the icon is kept and the style is not asked again.
        if (real_.isNull() && style_) real_ = style_->standardIcon(icon_);
        return real_;
    }

    // Does not own the style; it turns null when the style goes, since an icon may outlive it.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap icon_;
    QIcon real_;
};

}  // namespace

LazyIconStyle::LazyIconStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

QIcon LazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // The engine must ask the base style: asking this one would yield another deferred icon,
        // and drawing it would recurse without end. The option and widget are left out because
        // they may be gone by the first paint. QIcon takes ownership of the engine.
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
