// The main window's menu bar: the desktop's own, its bottom line drawn whole at every scale.
#include "desktop/look/MenuBar.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <cmath>

void MenuBar::paintEvent(QPaintEvent *event)
{
    QMenuBar::paintEvent(event);
    // The style draws the bar's bottom line under each item and under the rest of the bar,
    // each inside its own clip; at scales such as 125 % and 150 % the clips leave a column of
    // device pixels between them that nobody paints. An item drawn alone, in a picture as
    // high as the bar, shows which rows of device pixels the line takes and in what colour:
    // they are drawn once more across the whole bar, with no clip.
    const qreal ratio = devicePixelRatioF();
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_Selected | QStyle::State_Sunken | QStyle::State_HasFocus);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.rect = QRect(0, 0, 8, height());
    QImage probe((QSizeF(option.rect.size()) * ratio).toSize(), QImage::Format_RGB32);
    probe.setDevicePixelRatio(ratio);
    const QRgb face = palette().color(QPalette::Window).rgb();
    probe.fill(face);
    {
        QPainter painter(&probe);
        style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
    }
    const int column = probe.width() / 2;
    QPainter painter(this);
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const int deviceWidth = static_cast<int>(std::ceil(width() * ratio));
    // The line's rows: in the bar's lower quarter, the lowest run of rows in another colour.
    bool isInLine = false;
    for (int y = probe.height() - 1; y > probe.height() * 3 / 4; --y) {
        const QRgb line = probe.pixel(column, y);
        if (line == face) {
            if (isInLine)
                break;
            continue;
        }
        isInLine = true;
        painter.fillRect(QRect(0, y, deviceWidth, 1), QColor(line));
    }
}
