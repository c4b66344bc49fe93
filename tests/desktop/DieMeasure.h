// Measuring a die as a display shows it: its border on each side, its pips and the gaps
// between them, in device pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

/// A die as the screen shows it, measured in device pixels: the ink's widths from each side
/// inwards, and the patches of ink inside.
struct MeasuredDie
{
    QRect place;             // the die's device pixels
    int borders[4] = {};     // top, bottom, left, right: whole rows or columns of ink
    std::vector<QRect> pips; // relative to the place
};

inline MeasuredDie measureDie(const QImage &image, const QRect &logical, qreal ratio, QRgb ink)
{
    MeasuredDie die;
    // The ink's bounding box near where the die lies.
    const QRect search = QRect((QPointF(logical.topLeft()) * ratio).toPoint() - QPoint(3, 3),
                               (QSizeF(logical.size()) * ratio).toSize() + QSize(6, 6)) &
                         image.rect();
    for (int y = search.top(); y <= search.bottom(); ++y)
        for (int x = search.left(); x <= search.right(); ++x)
            if (image.pixel(x, y) == ink)
                die.place |= QRect(x, y, 1, 1);
    const QRect &p = die.place;
    const auto isInk = [&](int x, int y) { return image.pixel(p.left() + x, p.top() + y) == ink; };
    const auto wholeRow = [&](int y) {
        for (int x = 0; x < p.width(); ++x)
            if (!isInk(x, y))
                return false;
        return true;
    };
    const auto wholeColumn = [&](int x) {
        for (int y = 0; y < p.height(); ++y)
            if (!isInk(x, y))
                return false;
        return true;
    };
    while (die.borders[0] < p.height() && wholeRow(die.borders[0]))
        ++die.borders[0];
    while (die.borders[1] < p.height() && wholeRow(p.height() - 1 - die.borders[1]))
        ++die.borders[1];
    while (die.borders[2] < p.width() && wholeColumn(die.borders[2]))
        ++die.borders[2];
    while (die.borders[3] < p.width() && wholeColumn(p.width() - 1 - die.borders[3]))
        ++die.borders[3];
    // Patches of ink inside the border, four-connected.
    const QRect inside(QPoint(die.borders[2], die.borders[0]),
                       QPoint(p.width() - 1 - die.borders[3], p.height() - 1 - die.borders[1]));
    std::vector<std::vector<bool>> seen(p.height(), std::vector<bool>(p.width()));
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (seen[y][x] || !isInk(x, y))
                continue;
            QRect pip;
            std::vector<QPoint> todo{{x, y}};
            seen[y][x] = true;
            while (!todo.empty()) {
                const QPoint q = todo.back();
                todo.pop_back();
                pip |= QRect(q, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint r = q + step;
                    if (inside.contains(r) && !seen[r.y()][r.x()] && isInk(r.x(), r.y())) {
                        seen[r.y()][r.x()] = true;
                        todo.push_back(r);
                    }
                }
            }
            die.pips.push_back(pip);
        }
    }
    return die;
}

/// The gaps along one axis between the inside's edges and the pips' spans upon it. Where
/// pips stand in two of the three places (2, 4, 6), one gap holds the empty place: none.
inline std::vector<int> gapsAlong(const std::vector<std::pair<int, int>> &spans, int first,
                                  int last)
{
    std::set<std::pair<int, int>> sorted(spans.begin(), spans.end());
    std::vector<int> gaps;
    if (sorted.size() == 2)
        return gaps;
    int at = first;
    for (const auto &[start, end] : sorted) {
        gaps.push_back(start - at);
        at = end + 1;
    }
    gaps.push_back(last + 1 - at);
    return gaps;
}

inline QString joined(const std::vector<int> &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

/// What is uneven about the die whose logical place is `logical` in `image`, drawn at
/// `ratio`: a size other than 18 x ratio, a border not round(ratio) wide on each side, and
/// for a resting face (`face` pips, in black) pips of unlike or oblong sizes and gaps between
/// them and the border that differ by more than a device pixel. Turning dice are grey.
inline QStringList unevenDie(const QImage &image, const QRect &logical, double ratio, bool resting,
                             int face)
{
    QStringList wrong;
    const QRgb ink = resting ? qRgb(0, 0, 0) : qRgb(128, 128, 128);
    const MeasuredDie seen = measureDie(image, logical, ratio, ink);
    const int side = static_cast<int>(std::lround(18 * ratio));
    if (seen.place.size() != QSize(side, side))
        wrong << QStringLiteral("%1 x %2 pixels, not %3")
                     .arg(seen.place.width())
                     .arg(seen.place.height())
                     .arg(side);
    const int border = std::max(1, static_cast<int>(std::lround(ratio)));
    if (std::any_of(std::begin(seen.borders), std::end(seen.borders),
                    [&](int b) { return b != border; }))
        wrong << QStringLiteral("borders %1, %2, %3, %4")
                     .arg(seen.borders[0])
                     .arg(seen.borders[1])
                     .arg(seen.borders[2])
                     .arg(seen.borders[3]);
    if (!resting)
        return wrong;
    if (static_cast<int>(seen.pips.size()) != face)
        return wrong << QStringLiteral("%1 pips").arg(seen.pips.size());
    std::vector<std::pair<int, int>> columns;
    std::vector<std::pair<int, int>> rows;
    for (const QRect &pip : seen.pips) {
        if (pip.size() != seen.pips.front().size() || pip.width() != pip.height())
            wrong << QStringLiteral("pips %1 x %2 and %3 x %4")
                         .arg(pip.width())
                         .arg(pip.height())
                         .arg(seen.pips.front().width())
                         .arg(seen.pips.front().height());
        columns.emplace_back(pip.left(), pip.right());
        rows.emplace_back(pip.top(), pip.bottom());
    }
    std::vector<int> gaps = gapsAlong(columns, border, side - 1 - border);
    const std::vector<int> down = gapsAlong(rows, border, side - 1 - border);
    gaps.insert(gaps.end(), down.begin(), down.end());
    if (gaps.empty())
        return wrong;
    const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
    if (*most - *least > 1 || *least < 1)
        wrong << QStringLiteral("gaps %1").arg(joined(gaps));
    return wrong;
}
