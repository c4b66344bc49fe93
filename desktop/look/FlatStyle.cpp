// The flat look of the secondary windows' controls: faces in their exact colours and a
// one-pixel border, never a gradient or a sunken frame.
#include "desktop/look/FlatStyle.h"

#include "desktop/look/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {

// The border of every flat control: the system's window-frame colour.
const QColor Border = Qt::black;

} // namespace

// Without a base style given, QProxyStyle passes whatever is not overridden here to the default
// native style.
FlatStyle::FlatStyle() : QProxyStyle(nullptr) {}

// Handles the faces and frames of buttons, line edits and framed widgets; other primitives go to
// the base style unchanged.
void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                              QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonCommand: {
        // Only enabled and disabled are told apart, so a control looks the same whether or not its
        // window is active.
        const QPalette::ColorGroup group =
            (option->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->fillRect(option->rect, option->palette.color(group, QPalette::Button));
        drawOutline(*painter, option->rect, Border);
        // Pressed: a second line inside the first.
        if (option->state & (State_Sunken | State_On))
            drawOutline(*painter, option->rect.adjusted(1, 1, -1, -1), Border);
        // Three pixels in, the focus mark clears both the border and the second line of a pressed
        // button, with one pixel of face between.
        if (option->state & State_HasFocus)
            drawFocusRect(*painter, option->rect.adjusted(3, 3, -3, -3),
                          option->palette.color(group, QPalette::ButtonText));
        return;
    }
    // Draws nothing, so a default button looks like the others. pixelMetric() matches this by
    // reserving no room for the indicator.
    case PE_FrameDefaultButton:
        return;
    case PE_FrameFocusRect:
        // A button's face carries its own focus mark.
        if (qobject_cast<const QAbstractButton *>(widget) == nullptr)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    case PE_PanelLineEdit: {
        // The cast gives null for another kind of option, and then just the face is filled. A line
        // edit with its frame turned off arrives with a line width of 0 and gets no border either.
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        const QPalette::ColorGroup group =
            (option->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->fillRect(option->rect, option->palette.color(group, QPalette::Base));
        if (frame && frame->lineWidth > 0)
            drawOutline(*painter, option->rect, Border);
        return;
    }
    case PE_FrameLineEdit:
    case PE_Frame:
        drawOutline(*painter, option->rect, Border);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// Draws a combo box's face, border and drop-down button. Its current text is not drawn here:
// QComboBox asks the style for that separately, after this call.
void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control != CC_ComboBox || combo == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QPalette::ColorGroup group =
        (option->state & State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // The order matters: the face covers the whole rectangle, so the border and the button have to
    // be painted after it.
    painter->fillRect(option->rect, option->palette.color(group, QPalette::Base));
    drawOutline(*painter, option->rect, Border);

    // The drop-down button: a flat face with its arrow, parted from the text by a line.
    const QRect arrow = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    if (combo->subControls & SC_ComboBoxArrow) {
        // Leaves the outer border visible at the top, right and bottom. An arrow area with rows 0
        // to 23 gets a face from row 1 to row 22.
        const QRect face = arrow.adjusted(0, 1, -1, -1);
        painter->fillRect(face, option->palette.color(group, QPalette::Button));
        painter->fillRect(QRect(face.left(), face.top(), 1, face.height()), Border);
        // A small triangle pointing down, in the button's text colour.
        const QPointF centre = QRectF(face).center() + QPointF(0.5, 0);
        // The triangle is 7 pixels wide and 4 high, from 1.75 above the centre to 2.25 below it.
        // The centre is moved half a pixel right because the dividing line takes the face's first
        // column.
        const qreal half = 3.5;
        const QPointF corners[3] = {centre + QPointF(-half, -half / 2),
                                    centre + QPointF(half, -half / 2),
                                    centre + QPointF(0, half / 2 + 0.5)};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.color(group, QPalette::ButtonText));
        painter->drawPolygon(corners, 3);
        painter->restore();
    }
    // An editable combo box shows its focus in its line edit, so it gets no mark here.
    if (!combo->editable && (option->state & State_HasFocus)) {
        const QRect field = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
        drawFocusRect(*painter, field.adjusted(0, 1, 0, -1),
                      option->palette.color(group, QPalette::Text));
    }
}

// The frame widths match the one-pixel outline drawn above. A larger value would leave a gap
// between border and contents, a smaller one would let the contents cover the border.
int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    switch (metric) {
    case PM_DefaultFrameWidth:
    case PM_ComboBoxFrameWidth:
        return 1;
    case PM_ButtonDefaultIndicator:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

// Needs a running application object, which becomes the owner of the one shared style. A style set
// on a widget does not reach its children, so each control needs its own call.
void makeFlat(QWidget *widget)
{
    // setStyle() does not take ownership. The QPointer turns null when the application deletes the
    // style, so a later call makes a new one instead of using a dead pointer.
    static QPointer<FlatStyle> style;
    if (!style) {
        style = new FlatStyle;
        // Goes with the application, after every window.
        style->setParent(qApp);
    }
    widget->setStyle(style);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
        // StyledPanel has the frame drawn by the style, which brings it to the PE_Frame case
        // above.
        area->setFrameShape(QFrame::StyledPanel);
        area->setFrameShadow(QFrame::Plain);
    }
}
