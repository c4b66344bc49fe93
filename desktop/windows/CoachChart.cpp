// The coach's bar chart, drawn in the palette's colours at any scale.
#include "desktop/windows/CoachChart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

// Draws the chance of each final score as a bar, with a scale under the bars and a marker at the
// expected score. setFinals() stores the values and asks for a repaint; paintEvent() reads them
// and works out every position afresh from the widget's size and font. sizeHint() uses the same
// bar width and number of bars, so the room it asks for fits what is drawn.
constexpr int Scores = core::HighestFinal + 1;
/// The scores the scale names under the bars.
constexpr int Marked[] = {0, 10, 20, 30, 40};

} // namespace

CoachChart::CoachChart(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CoachChart::setFinals(const core::Finals &finals, std::int64_t expected, const QString &words)
{
    m_finals = finals;
    m_expected = expected;
    setAccessibleName(words);
    update();
}

int CoachChart::barWidth() const
{
    // A third of the font's height, but at least 4 pixels: a height of 18 gives bars of 6, a
    // height of 9 gives 4 rather than 3. paintEvent() leaves the last pixel of each bar empty as a
    // gap.
    return std::max(4, fontMetrics().height() / 3);
}

QSize CoachChart::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int sides = metrics.horizontalAdvance(QStringLiteral("45"));
    return {Scores * barWidth() + 2 * sides, 6 * metrics.height()};
}

void CoachChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int bar = barWidth();
    const int left = (width() - Scores * bar) / 2;
    const int top = metrics.height() / 2;
    const int base = height() - metrics.height() - metrics.height() / 3;
    const int tallest = base - top;
    // The bars are scaled to the largest chance, which alone reaches the full height: beside a
    // largest chance of 300, one of 150 is half as tall.
    const std::int64_t most =
        std::max<std::int64_t>(1, *std::max_element(m_finals.begin(), m_finals.end()));

    const QColor ink = palette().color(QPalette::WindowText);
    const QColor fill = palette().color(QPalette::Highlight);
    for (int s = 0; s < Scores; ++s) {
        const std::int64_t chance = m_finals[static_cast<std::size_t>(s)];
        if (chance == 0)
            continue;
        // A chance too small to see still gets a device pixel's height.
        const int h = std::max(1, static_cast<int>(tallest * static_cast<double>(chance) / most));
        painter.fillRect(QRect(left + s * bar, base - h, bar - 1, h), fill);
    }
    painter.setPen(ink);
    painter.drawLine(left, base, left + Scores * bar - 1, base);
    for (int s : Marked) {
        const QString label = QString::number(s);
        const int x = left + s * bar + bar / 2;
        painter.drawLine(x, base, x, base + metrics.height() / 6);
        painter.drawText(QRect(x - metrics.horizontalAdvance(label), base + metrics.height() / 6,
                               2 * metrics.horizontalAdvance(label), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }

    // The expected score: a line across the bars, with a triangle over it.
    const double expected = static_cast<double>(m_expected) / core::Scale;
    // The fraction is kept, and half a bar is added to point at a bar's middle: with bars of 6, an
    // expected score of 10.5 stands 63 + 3 = 66 pixels right of `left`.
    const int x = left + static_cast<int>(expected * bar + bar / 2.0);
    QPen pen(palette().color(QPalette::Link));
    pen.setWidth(std::max(1, bar / 3));
    painter.setPen(pen);
    painter.drawLine(x, top, x, base);
    QPainterPath mark;
    mark.moveTo(x - bar, 0);
    mark.lineTo(x + bar, 0);
    mark.lineTo(x, top);
    mark.closeSubpath();
    painter.fillPath(mark, palette().color(QPalette::Link));

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
