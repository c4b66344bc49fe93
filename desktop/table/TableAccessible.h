// The painted table for assistive technology: its flaps, dice and rail numbers as buttons.
#pragma once

#include "desktop/look/Layout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

class TableView;

/// Lets Qt's accessibility ask for a TableAccessible for each TableView. Any number of calls.
void installTableAccessible();

/// The table as a pane of thirteen buttons in reading order: "Die 1" and "Die 2", the flaps
/// "Flap 1" to "Flap 9", "Concede" (the number beside "%") and "Commit" (the number beside
/// "#"). Each tells its state, its number or face, and presses as a click on it would. After
/// every command of the table it reports what changed, and where the keyboard focus moves;
/// a screen reader speaks only about the focused element, so what is to be heard is told in
/// the focused element's description or by a move of the focus.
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
    /// Has the focused element heard again.
    void repeatFocus();
    /// Gives the child a new object in place of the one it had.
    void renewChild(int index);

    mutable std::array<QAccessible::Id, ElementCount> m_childIds{};
    std::array<Shown, ElementCount> m_shown;
    QMetaObject::Connection m_stateChanged;
    QMetaObject::Connection m_focusMoved;
    QMetaObject::Connection m_repeatAsked;
    /// The child whose focus a screen reader was last told of; -1 before any.
    int m_toldFocus = -1;
    std::unique_ptr<QObject> m_repaints;
};
