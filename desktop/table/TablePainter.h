// Draws the table: the cloth, the state's elements back to front and the focus ring.
#pragma once

#include "desktop/look/Layout.h"

class QColor;
class QPainter;
class QRect;
class QString;
class TableView;

class TablePainter
{
public:
    explicit TablePainter(const TableView &table) : m_table(table) {}

    void paint(QPainter &painter) const;

private:
    void paintElement(QPainter &painter, const Element &element) const;
    void paintRail(QPainter &painter, const QRect &place) const;
    void paintLabelText(QPainter &painter, const QRect &rect, const QString &text,
                        const QColor &colour, int flags, bool isEnabled) const;
    void paintFocus(QPainter &painter) const;

    const TableView &m_table;
};
