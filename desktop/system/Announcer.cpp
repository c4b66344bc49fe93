// Tells a screen reader news that belongs to no focused element, without moving the focus.
#include "desktop/system/Announcer.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

/// The words of one announcement: an object of its own, with no widget behind it.
class NoticeAccessible : public QAccessibleInterface
{
public:
    NoticeAccessible(Announcer *announcer, QString text)
        : m_announcer(announcer), m_text(std::move(text))
    {
    }

    bool isValid() const override { return !m_announcer.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_announcer ? m_announcer->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_announcer.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_text : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<Announcer> m_announcer;
    QString m_text;
};

/// The never shown status bar, parent of the current notice.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar)
    {
    }

    int childCount() const override { return notice() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? notice() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child != nullptr && child == notice() ? 0 : -1;
    }

private:
    QAccessibleInterface *notice() const
    {
        return static_cast<Announcer *>(widget())->noticeInterface();
    }
};

/// Tells the list's current line once the list has taken the focus.
class LineOnFocus : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto *list = qobject_cast<QAbstractItemView *>(watched))
                QTimer::singleShot(0, list, [list] { tellCurrentLine(list); });
        return false;
    }
};

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        if (auto *announcer = qobject_cast<Announcer *>(object))
            return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    static const bool isInstalled = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    Q_UNUSED(isInstalled);
    setObjectName(QStringLiteral("announcer"));
    hide();
}

Announcer::~Announcer()
{
    for (QAccessible::Id id : m_notices)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *Announcer::noticeInterface() const
{
    return m_notices.empty() ? nullptr : QAccessible::accessibleInterface(m_notices.back());
}

void Announcer::announce(const QString &text)
{
    m_text = text;
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    // A screen reader reads a notice some time after it is told of it: the last few stay,
    // so that one told right after another is not gone before it is read.
    if (m_notices.size() == KeptNotices) {
        QAccessible::deleteAccessibleInterface(m_notices.front());
        m_notices.erase(m_notices.begin());
    }
    m_notices.push_back(QAccessible::registerAccessibleInterface(new NoticeAccessible(this, text)));
    QAccessibleEvent shown(QAccessible::accessibleInterface(m_notices.back()),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void tellCurrentLineOnFocus(QAbstractItemView *list)
{
    list->installEventFilter(new LineOnFocus(list));
}

void tellCurrentLine(QAbstractItemView *list)
{
    if (!QAccessible::isActive() || !list->hasFocus())
        return;
    QModelIndex current = list->currentIndex();
    // A list gets a current line as it takes the focus by the keys; a click may leave none.
    if (!current.isValid() && list->model()->rowCount() > 0) {
        current = list->model()->index(0, 0);
        list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    if (!current.isValid())
        return;
    QAccessibleEvent event(list, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}
