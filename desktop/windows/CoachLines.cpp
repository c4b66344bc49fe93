// The coach window's lines: the focus frame they share.
#include "desktop/windows/CoachLines.h"

#include <QStyle>
#include <QStyleOptionFocusRect>

void paintCoachFocus(QWidget &widget, QPainter &painter)
{
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}
