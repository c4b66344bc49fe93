// Tells a screen reader news that belongs to no focused element, without moving the focus.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <vector>

/// A status bar that is never shown, inside a window, holding one notice at a time. A screen
/// reader speaks a notice of a status bar as it appears, its words alone: no role, no window,
/// no focused element said again. Each announcement is a new object, so that a reader which
/// keeps names speaks the same words twice when they come twice.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);
    ~Announcer() override;

    /// Has `text` spoken now; nothing without a listener or for an empty text.
    void announce(const QString &text);
    /// The words of the last announcement.
    QString notice() const { return m_text; }
    /// The last notice's object, null before the first announcement.
    QAccessibleInterface *noticeInterface() const;

private:
    static constexpr std::size_t KeptNotices = 8;

    QString m_text;
    /// The notices still readable, the last one told last.
    std::vector<QAccessible::Id> m_notices;
};

class QAbstractItemView;

/// Has a screen reader hear the list's current line each time the list takes the focus: on
/// its own, a list that takes the focus says only how many lines it has.
void tellCurrentLineOnFocus(QAbstractItemView *list);
/// Has a screen reader hear the list's current line now, as if the focus came to it.
void tellCurrentLine(QAbstractItemView *list);
