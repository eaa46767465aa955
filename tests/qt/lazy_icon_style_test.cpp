// SPDX-License-Identifier: GPL-3.0-or-later
// The deferred overflow icons look exactly like the style's own once drawn.
#include "hosts/qt/lazy_icon_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <memory>

namespace {

// Compares LazyIconStyle with a plain style made from the same key, the name of the application's
// current style. Icons are rendered at 16 by 16 and compared as images, because separate QIcon
// objects cannot be compared by content.
QImage Drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

TEST(LazyIconStyleTest, OverflowIconsDrawAsTheBaseStyleDrawsThem) {
    const QString key = QApplication::style()->name();
    const LazyIconStyle lazy(key);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(key));
    for (const auto icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage expected = Drawn(base->standardIcon(icon));
        // Two null images compare equal, so without this check the comparison below could pass
        // with nothing drawn.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(Drawn(lazy.standardIcon(icon)), expected) << icon;
    }
}

// An icon outside the two overflow buttons must also match the base.
TEST(LazyIconStyleTest, OtherIconsComeFromTheBaseStyleAtOnce) {
    const QString key = QApplication::style()->name();
    const LazyIconStyle lazy(key);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(key));
    EXPECT_EQ(Drawn(lazy.standardIcon(QStyle::SP_MessageBoxQuestion)),
              Drawn(base->standardIcon(QStyle::SP_MessageBoxQuestion)));
}

}  // namespace
