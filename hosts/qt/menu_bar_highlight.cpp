// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/menu_bar_highlight.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Draws a menu bar's selected title as pressed while the bar has the keyboard focus, and passes
// everything else to the base style unchanged. It is set on the one bar, not on the application.
class ChosenMenuStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
            (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                // The caller's option is const, so the extra state goes into a copy.
                QStyleOptionMenuItem chosen(*item);
                chosen.state |= State_Sunken;
                QProxyStyle::drawControl(element, &chosen, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void HighlightChosenMenuInKeyboardMode(QMenuBar& bar) {
    auto* style = new ChosenMenuStyle;
    // QWidget::setStyle takes no ownership; the parent deletes the style along with the bar.
    style->setParent(&bar);
    bar.setStyle(style);
}
