/*
 * Joins seven lines, the fifth one empty, with line feeds, which leaves no break after the last.
 */
#include "ui/qt/help_text.h"

#include <QStringList>

QString HelpText() {
    return QStringList{
        QStringLiteral("键盘控制方法："),
        QStringLiteral("1.左右光标键控制方块左右移动；"),
        QStringLiteral("2.上光标键控制方块顺时针旋转90度；"),
        QStringLiteral("3.下光标键控制方块加速向下移动。"),
        QString(),
        QStringLiteral("Tarnib 开发组，2026年12月"),
        QStringLiteral("联系：见项目主页"),
    }
        .join(QLatin1Char('\n'));
}
