// The painted table for assistive technology: its flaps, dice and rail numbers as buttons.
#pragma once

#include "desktop/look/Layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

class Announcer;
class TableView;

/// Lets Qt's accessibility ask for a TableAccessible for each TableView. Any number of calls.
void installTableAccessible();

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
    explicit TableAccessible(TableView *table);
    ~TableAccessible() override;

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

    TableView *table() const;
    Shown shown(int index) const;
    /// The child that a screen reader is to take as focused.
    int readerFocusIndex() const;
    void announceChanges();
    void announceFocus();
    /// The focus moved along with a key: the element's news tells it.
    void followFocus();
    /// The window has the keys again: where the focus is and what it holds, short.
    void tellBack();
    void tellBackSoon();
    void tellRefusal(const Element &element);
    /// What is new on the element; the player's name only when another turn began since the
    /// player last heard it.
    QString newsOf(int index);
    /// Has the focused element heard again.
    void repeatFocus();
    /// Gives the child a new object in place of the one it had.
    void renewChild(int index);

    mutable std::array<QAccessible::Id, ElementCount> m_childIds{};
    std::array<Shown, ElementCount> m_shown;
    QMetaObject::Connection m_stateChanged;
    QMetaObject::Connection m_focusMoved;
    QMetaObject::Connection m_repeatAsked;
    QMetaObject::Connection m_focusFollowed;
    QMetaObject::Connection m_keysBack;
    QMetaObject::Connection m_refused;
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
