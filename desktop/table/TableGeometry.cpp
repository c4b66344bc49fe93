// The table's places: where each element lies, what lies at a point, and the focus order.
#include "desktop/table/TableGeometry.h"

#include "desktop/look/Pictures.h"
#include "desktop/look/Twips.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Rectangles and hit tests are worked out afresh from the live state on each call; only the two
// fonts are kept, so a result holds no longer than the state stays as it is. elementRect is the
// base: elementAt tests it against the layout, and targetRect widens it for dice and rail numbers,
// which targetAt tries before it falls back on elementAt. The focus order is a fixed list, which
// nextInFocusOrder walks with a test given by the caller. Elements in that list carry zeros for
// their place, so only kind and index identify them.
bool isLabel(ElementKind kind)
{
    return kind == ElementKind::Numb || kind == ElementKind::Flap || kind == ElementKind::Rail ||
           kind == ElementKind::Tally || kind == ElementKind::Conceed;
}

// A rectangle grown to at least `size` square about its own centre.
QRect atLeast(const QRect &rect, int size)
{
    // A side already long enough grows by 0. An odd growth puts the spare pixel on the right or
    // bottom: a width of 7 with size 16 gives dw = 9, so the left edge moves out by 4 and the
    // right by 5.
    const int dw = std::max(0, size - rect.width());
    const int dh = std::max(0, size - rect.height());
    return rect.adjusted(-dw / 2, -dh / 2, dw - dw / 2, dh - dh / 2);
}

} // namespace

// The state is held by reference, so it must outlive this object, and changes to it show in the
// next call.
TableGeometry::TableGeometry(const core::State &state)
    : m_state(state), m_windowFont(QStringLiteral("MS Sans Serif")),
      m_numberFont(QStringLiteral("Times New Roman"))
{
    m_windowFont.setPointSizeF(8.25);
    m_windowFont.setBold(true);
    m_numberFont.setPointSize(18);
    m_numberFont.setBold(true);
}

QRect TableGeometry::bounds() const
{
    return QRect(QPoint(0, 0), twipsSize(ClientWidth, ClientHeight));
}

const std::vector<Element> &TableGeometry::focusOrder()
{
    // Built once, on the first call, and shared by all tables; it holds nothing that depends on a
    // state.
    static const std::vector<Element> order = [] {
        std::vector<Element> elements{{ElementKind::Die, 1, 0, 0, 0, 0},
                                      {ElementKind::Die, 2, 0, 0, 0, 0}};
        for (int n = 1; n <= 9; ++n)
            elements.push_back({ElementKind::Flap, n, 0, 0, 0, 0});
        elements.push_back({ElementKind::Conceed, 0, 0, 0, 0, 0});
        elements.push_back({ElementKind::Tally, 0, 0, 0, 0, 0});
        return elements;
    }();
    return order;
}

int TableGeometry::focusIndex(const Element &element)
{
    const std::vector<Element> &order = focusOrder();
    const auto it = std::find_if(order.begin(), order.end(),
                                 [&element](const Element &e) { return isSame(e, element); });
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

std::optional<Element>
TableGeometry::nextInFocusOrder(const std::optional<Element> &from, bool forward,
                                const std::function<bool(const Element &)> &accepts)
{
    const std::vector<Element> &order = focusOrder();
    const int count = static_cast<int>(order.size());
    // These starts lie just outside the list, so the first step lands on index 0 going forward or
    // on the last index going back.
    int at = forward ? -1 : count;
    if (from) {
        const int index = focusIndex(*from);
        at = index < 0 ? count : index;
    }
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count: from 0 one
        // step back gives -1, then 12 of 13. The last step comes back to the starting element, so
        // it is tried after all the others.
        const int i = ((at + (forward ? step : -step)) % count + count) % count;
        const Element &candidate = order[static_cast<std::size_t>(i)];
        if (accepts(candidate))
            return candidate;
    }
    return std::nullopt;
}

QRect TableGeometry::flapRect(int n) const
{
    // Flaps are numbered from 1 and stand 480 twips apart, so flap 3 starts at 360 + 960 = 1320.
    // Only the top comes from the state.
    return twipsRect(360.0 + 480.0 * (n - 1), m_state.Flap[n].top, 372, 492);
}

QRect TableGeometry::dieRect(int d) const
{
    const QPixmap &picture = diePicture(m_state.Die[d].picture);
    const QPoint topLeft = twipsPoint(m_state.Die[d].left, m_state.Die[d].top);
    // The size follows the picture now shown; 18 by 18 pixels stands in when there is none, so the
    // die still has an area to hit.
    return QRect(topLeft, picture.isNull() ? QSize(18, 18) : picture.size());
}

QRect TableGeometry::railNumberRect(double left, const std::string &caption) const
{
    // The label's width follows its text; its left edge stays.
    const QFontMetrics metrics(m_windowFont);
    // Only the top left corner of this rectangle is used, so its zero width does no harm.
    const QRect place = twipsRect(left, 2040, 0, 252);
    return QRect(place.left(), place.top(),
                 metrics.horizontalAdvance(QString::fromStdString(caption)), metrics.height());
}

QRect TableGeometry::tallyRect() const
{
    return railNumberRect(4344, m_state.Tally.caption);
}

QRect TableGeometry::conceedRect() const
{
    return railNumberRect(480, m_state.Conceed.caption);
}

QRect TableGeometry::elementRect(const Element &element) const
{
    switch (element.kind) {
    case ElementKind::Flap:
        return flapRect(element.index);
    case ElementKind::Die:
        return dieRect(element.index);
    case ElementKind::Tally:
        return tallyRect();
    case ElementKind::Conceed:
        return conceedRect();
    default:
        // The remaining kinds have fixed places in twips, so the element must come from the layout
        // with its fields filled in.
        return twipsRect(element.left, element.top, element.width, element.height);
    }
}

std::optional<Element> TableGeometry::elementAt(QPoint pos) const
{
    const auto &elements = tableLayout();
    // The painter draws the layout from first to last, so searching backwards finds the topmost
    // element first.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Element &element = *it;
        if (element.kind == ElementKind::Die) {
            const core::DieState &die = m_state.Die[element.index];
            // A die that is hidden or disabled lets the point through to whatever lies beneath it.
            if (!die.visible || !die.enabled)
                continue;
        } else if (!isLabel(element.kind)) {
            // Blocks and lines never take a point; over them alone the result is empty, as on bare
            // cloth.
            continue;
        }
        if (elementRect(element).contains(pos))
            return element;
    }
    return std::nullopt;
}

QRect TableGeometry::targetRect(const Element &element) const
{
    const QRect drawn = elementRect(element);
    switch (element.kind) {
    case ElementKind::Die:
    case ElementKind::Tally:
    case ElementKind::Conceed:
        // Clipping comes after the growth, so a target at the edge never reaches beyond the table.
        return atLeast(drawn, MinTarget).intersected(bounds());
    default:
        return drawn;
    }
}

std::optional<Element> TableGeometry::targetAt(QPoint pos) const
{
    // The dice lie over everything and the rail numbers over the rail, so their larger
    // targets are tested first: each point belongs to one target alone.
    for (int d = 2; d >= 1; --d) {
        // Die 2 is tested before die 1, so it wins where their targets overlap.
        const core::DieState &die = m_state.Die[d];
        const Element element{ElementKind::Die, d, 0, 0, 0, 0};
        if (die.visible && die.enabled && targetRect(element).contains(pos))
            return element;
    }
    // Whether the number is enabled is not asked here: a disabled one still takes the point.
    for (ElementKind kind : {ElementKind::Tally, ElementKind::Conceed}) {
        const Element element{kind, 0, 0, 0, 0, 0};
        if (targetRect(element).contains(pos))
            return element;
    }
    return elementAt(pos);
}

bool TableGeometry::isAvailable(const Element &element) const
{
    if (element.kind == ElementKind::Die) {
        const core::DieState &die = m_state.Die[element.index];
        return die.visible && die.enabled;
    }
    // The kind must be tested too, because isLabelEnabled answers true for kinds it doesn't know,
    // blocks and lines among them.
    return isLabel(element.kind) && isLabelEnabled(element);
}

bool TableGeometry::isFocusable(const Element &element) const
{
    if (element.kind != ElementKind::Die)
        return isAvailable(element);
    // Only visibility counts here, so a die that has become disabled can keep the focus.
    return m_state.Die[element.index].visible;
}

bool TableGeometry::isLabelEnabled(const Element &element) const
{
    switch (element.kind) {
    case ElementKind::Flap:
        return m_state.Flap[element.index].enabled;
    case ElementKind::Tally:
        return m_state.Tally.enabled;
    case ElementKind::Conceed:
        return m_state.Conceed.enabled;
    default:
        return true;
    }
}
