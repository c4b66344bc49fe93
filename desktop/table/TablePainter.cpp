// Draws the table: the cloth, the state's elements back to front and the focus ring.
#include "desktop/table/TablePainter.h"

#include "desktop/look/Pictures.h"
#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

const QColor Cloth = bgrColor(0x00008000);
const QColor DarkRed = bgrColor(0x00000040);
const QColor DarkGreen = bgrColor(0x00004000);
const QColor Olive = bgrColor(0x00008080);
const QColor Yellow = bgrColor(0x0000FFFF);
const QColor DarkYellow = bgrColor(0x0000C0C0);
const QColor PaleYellow = bgrColor(0x00E0FFFF);
const QColor WindowText = Qt::black;

} // namespace

void TablePainter::paint(QPainter &painter) const
{
    painter.fillRect(m_table.rect(), Cloth);
    // The ring round a die lies under the dice, so that it never hides a pip of the other.
    const auto focus = m_table.focusElement();
    const bool isDieFocused = focus && focus->kind == ElementKind::Die;
    for (const Element &element : tableLayout()) {
        if (isDieFocused && element.kind == ElementKind::Die && element.index == 1)
            paintFocus(painter);
        paintElement(painter, element);
    }
    if (!isDieFocused)
        paintFocus(painter);
}

void TablePainter::paintFocus(QPainter &painter) const
{
    const auto focus = m_table.focusElement();
    if (!focus || !m_table.isFocusable(*focus))
        return;
    // Inside a flap's border, two pixels round a die, on the edge of a rail number's target.
    QRect place = m_table.targetRect(*focus);
    if (focus->kind == ElementKind::Flap)
        place = place.adjusted(2, 2, -2, -2);
    else if (focus->kind == ElementKind::Die)
        place = place.adjusted(-2, -2, 2, 2).intersected(m_table.rect());
    drawFocusRect(painter, place, Qt::white);
}

void TablePainter::paintLabelText(QPainter &painter, const QRect &rect, const QString &text,
                                  const QColor &colour, int flags, bool isEnabled) const
{
    if (isEnabled) {
        painter.setPen(colour);
        painter.drawText(rect, flags, text);
        return;
    }
    // A disabled label's text is engraved: white, with grey over it one pixel up and left.
    painter.setPen(Qt::white);
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(rect, flags, text);
}

void TablePainter::paintRail(QPainter &painter, const QRect &place) const
{
    // The two ends stand at the label's edges, so "%" and "#" keep their places beside the
    // numbers whatever the font's width; the hyphens are spread evenly between them.
    const QString text = QString::fromLatin1(railText());
    const QString head = text.left(3);
    const QString tail = text.right(3);
    const qsizetype hyphens = text.size() - head.size() - tail.size();
    painter.setFont(m_table.windowFont());
    painter.setPen(DarkYellow);
    painter.setClipRect(place);
    const QFontMetricsF metrics(m_table.windowFont(), painter.device());
    // Each piece starts on a whole device pixel, so that every hyphen is drawn alike where a
    // display scales by 125 % or 150 %.
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toLogical = toDevice.inverted();
    const auto onPixel = [&](qreal x, qreal y) {
        const QPointF device = toDevice.map(QPointF(x, y));
        return toLogical.map(QPointF(std::round(device.x()), std::round(device.y())));
    };
    const qreal baseline = place.top() + metrics.ascent();
    const qreal start = place.left() + metrics.horizontalAdvance(head);
    const qreal end = place.left() + place.width() - metrics.horizontalAdvance(tail);
    painter.drawText(onPixel(place.left(), baseline), head);
    painter.drawText(onPixel(end, baseline), tail);
    const qreal pitch = (end - start) / static_cast<qreal>(hyphens);
    const QString hyphen(QLatin1Char('-'));
    for (qsizetype i = 0; i < hyphens; ++i)
        painter.drawText(onPixel(start + pitch * static_cast<qreal>(i), baseline), hyphen);
    painter.setClipping(false);
}

void TablePainter::paintElement(QPainter &painter, const Element &element) const
{
    const QRect place = m_table.elementRect(element);
    switch (element.kind) {
    case ElementKind::Block: {
        const bool isFrame = element.index <= 3;
        painter.fillRect(place, isFrame ? DarkRed : DarkGreen);
        if (isFrame)
            drawOutline(painter, place, WindowText);
        break;
    }
    case ElementKind::Line:
        painter.fillRect(QRect(place.left(), place.top(), place.width(), 1), Olive);
        break;
    case ElementKind::Numb:
        painter.fillRect(place, DarkGreen);
        drawOutline(painter, place, WindowText);
        painter.setFont(m_table.numberFont());
        painter.setPen(Yellow);
        painter.drawText(place.adjusted(1, 1, -1, -1), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(element.index));
        painter.setFont(m_table.windowFont());
        break;
    case ElementKind::Flap:
        painter.fillRect(place, DarkRed);
        drawOutline(painter, place, WindowText);
        break;
    case ElementKind::Rail:
        paintRail(painter, place);
        break;
    case ElementKind::Tally:
    case ElementKind::Conceed: {
        const core::Label &label =
            element.kind == ElementKind::Tally ? m_table.state().Tally : m_table.state().Conceed;
        painter.setFont(m_table.windowFont());
        paintLabelText(painter, place, QString::fromStdString(label.caption), PaleYellow,
                       Qt::AlignRight | Qt::AlignTop, label.enabled);
        break;
    }
    case ElementKind::Die: {
        const core::DieState &die = m_table.state().Die[element.index];
        if (die.visible)
            drawDieFace(painter, place.topLeft(), die.picture);
        break;
    }
    }
}
