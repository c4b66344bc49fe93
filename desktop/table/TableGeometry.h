// The table's places: where each element lies, what lies at a point, and the order in which
// the keyboard focus visits the elements. Plain geometry, read from the state; no widget.
#pragma once

#include "core/State.h"
#include "desktop/look/Layout.h"

#include <QFont>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TableGeometry
{
public:
    explicit TableGeometry(const core::State &state);

    const core::State &state() const { return m_state; }
    /// The fonts of the table's labels and of its row of numbers.
    const QFont &windowFont() const { return m_windowFont; }
    const QFont &numberFont() const { return m_numberFont; }
    /// The whole table in pixels, from (0, 0).
    QRect bounds() const;

    /// Where an element is drawn now, in pixels of the table.
    QRect elementRect(const Element &element) const;
    QRect flapRect(int n) const;
    QRect dieRect(int d) const;
    QRect tallyRect() const;
    QRect conceedRect() const;

    /// The topmost element that takes the mouse at `pos`: a label where it is drawn, a die
    /// only while visible and enabled. Nothing means the table's own surface.
    std::optional<Element> elementAt(QPoint pos) const;
    /// Where a press on an element counts: a die and a rail number at least
    /// `MinTarget` square around what is drawn, every other label where it is drawn.
    QRect targetRect(const Element &element) const;
    /// The element whose target holds `pos`; dice first, then the rail numbers, then the
    /// labels from the front to the back.
    std::optional<Element> targetAt(QPoint pos) const;

    /// Whether the element takes a click, the window's own state left aside: a label while
    /// enabled, a die while visible and enabled.
    bool isAvailable(const Element &element) const;
    /// Whether the focus may rest on the element, the window's own state left aside: an
    /// available label, or a die in view, which tells the roll after it has rolled.
    bool isFocusable(const Element &element) const;

    /// Elements in reading order, as the keyboard focus visits them: the dice, flaps 1 to 9,
    /// the number beside "%", the number beside "#".
    static const std::vector<Element> &focusOrder();
    /// The element's place in `focusOrder()`; -1 for one the focus never visits.
    static int focusIndex(const Element &element);
    /// The first element after (or before) `from` in the focus order, wrapping round, that
    /// `accepts` takes; from nothing, the search starts at the first (or the last). Nothing
    /// when no element is taken.
    static std::optional<Element>
    nextInFocusOrder(const std::optional<Element> &from, bool forward,
                     const std::function<bool(const Element &)> &accepts);

    /// Whether the two are the same element.
    static bool isSame(const Element &a, const Element &b)
    {
        return a.kind == b.kind && a.index == b.index;
    }

    /// Press targets are at least this many pixels wide and high.
    static constexpr int MinTarget = 16;

private:
    QRect railNumberRect(double left, const std::string &caption) const;
    bool isLabelEnabled(const Element &element) const;

    const core::State &m_state;
    QFont m_windowFont;
    QFont m_numberFont;
};
