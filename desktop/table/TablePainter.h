// Draws the table: the cloth, the state's elements back to front and the focus ring.
#pragma once

#include "desktop/look/Layout.h"

#include <optional>

class QColor;
class QPainter;
class QRect;
class QString;
class TableGeometry;

class TablePainter
{
public:
    /// `focus` is where the focus ring goes; nothing draws none.
    TablePainter(const TableGeometry &geometry, std::optional<Element> focus)
        : m_geometry(geometry), m_focus(focus)
    {
    }

    void paint(QPainter &painter) const;

private:
    void paintElement(QPainter &painter, const Element &element) const;
    void paintRail(QPainter &painter, const QRect &place) const;
    void paintLabelText(QPainter &painter, const QRect &rect, const QString &text,
                        const QColor &colour, int flags, bool isEnabled) const;
    void paintFocus(QPainter &painter) const;

    const TableGeometry &m_geometry;
    std::optional<Element> m_focus;
};
