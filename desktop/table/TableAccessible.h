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

class Announcer;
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
/// every command of the table it reports what changed, and where the keyboard focus moves.
/// A screen reader speaks whole elements only as the focus comes to them: a move by Tab is
/// told so; the news of a command, a move that goes along with a key and the focus found
/// again after a box are announced, in their few new words.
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
    /// The focus moved along with a key: the element's news tells it.
    void followFocus();
    /// The window may have the keys again: where the focus is and what it holds, short.
    void tellBack(bool isAfterMenu = false);
    /// Why a key did nothing to the element.
    void tellRefusal(const Element &element);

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
    void tellBackSoon();
    /// What is new on the element; the player's name only when another turn began since the
    /// player last heard it.
    QString newsOf(int index);
    /// Gives the child a new object in place of the one it had.
    void renewChild(int index);

    mutable std::array<QAccessible::Id, ElementCount> m_childIds{};
    std::array<Shown, ElementCount> m_shown;
    const TableGeometry &m_geometry;
    TableActions m_actions;
    std::vector<QMetaObject::Connection> m_connections;
    /// The child the player was last told has the focus; -1 before any.
    int m_toldFocus = -1;
    /// The child a screen reader last heard get the focus: -1 when none of the table's, as
    /// after a box, when the reader hears the window get it.
    int m_readerFocus = -1;
    /// The turn whose player was last told: the player and the rounds played.
    QString m_toldTurn;
    Announcer *m_announcer = nullptr;
    std::unique_ptr<QObject> m_repaints;
    std::unique_ptr<QObject> m_leaves;
    std::unique_ptr<QObject> m_comings;
    std::unique_ptr<QObject> m_enablings;
    /// The keys went to another window and have not come back yet.
    bool m_isAway = false;
};
