// The painted table for assistive technology: its flaps, dice and rail numbers as buttons.
#pragma once

#include "desktop/look/Layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TableGeometry;

/// What the accessible layer asks of the table's view besides its widget and its places.
struct TableActions
{
    /// The element a screen reader is told has the focus.
    std::function<Element()> readerFocus;
    /// Acts as a click in the middle of the element does.
    std::function<void(const Element &)> click;
};

/// The table as a pane of thirteen buttons in reading order: "Die 1" and "Die 2", the flaps
/// "Flap 1" to "Flap 9", "Concede" (the number beside "%") and "Commit" (the number beside
/// "#"). Each tells its state, its number or face, and presses as a click on it would. After
/// every command of the table it reports what changed, and where the keyboard focus moves;
/// a screen reader speaks only about the focused element, so what is to be heard is told in
/// the focused element's description or by a move of the focus.
class TableAccessible : public QAccessibleWidget
{
public:
    /// For the widget `table`, whose places `geometry` gives as long as the widget lives.
    TableAccessible(QWidget *table, const TableGeometry &geometry, TableActions actions);
    ~TableAccessible() override;

    /// Connections that call the announcements below; they end with this object.
    void keepConnections(std::vector<QMetaObject::Connection> connections);
    /// Tells what a command changed on the table.
    void announceChanges();
    /// Tells where the keyboard focus went.
    void announceFocus();
    /// Has the focused element heard again.
    void repeatFocus();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    /// The element drawn topmost at the global point (x, y), if any.
    QAccessibleInterface *childAt(int x, int y) const override;

    static constexpr int ElementCount = 13;

private:
    /// What a screen reader was last told about one element.
    struct Shown
    {
        QAccessible::State state;
        QString value;
        QString description;
        QRect rect;
    };

    Shown shown(int index) const;
    /// The child that a screen reader is to take as focused.
    int readerFocusIndex() const;
    /// Gives the child a new object in place of the one it had.
    void renewChild(int index);

    mutable std::array<QAccessible::Id, ElementCount> m_childIds{};
    std::array<Shown, ElementCount> m_shown;
    const TableGeometry &m_geometry;
    TableActions m_actions;
    std::vector<QMetaObject::Connection> m_connections;
    /// The child whose focus a screen reader was last told of; -1 before any.
    int m_toldFocus = -1;
    std::unique_ptr<QObject> m_repaints;
};
