// The painted table for assistive technology: its flaps, dice and rail numbers as buttons.
#include "desktop/table/TableAccessible.h"

#include "desktop/system/Announcer.h"
#include "desktop/table/TableGeometry.h"
#include "desktop/table/TableWords.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

/// Children in reading order, the order of the keyboard focus: the dice, the flaps, then the
/// rail from left to right.
Element elementOf(int index)
{
    return TableGeometry::focusOrder().at(static_cast<std::size_t>(index));
}

bool hasValue(const Element &element)
{
    return element.kind == ElementKind::Die || element.kind == ElementKind::Tally ||
           element.kind == ElementKind::Conceed;
}

/// One flap, die or rail number. It has no object of its own: the table holds its state.
/// A die tells its face, the number beside "#" the running sum and the one beside "%" the
/// percentage, as a value and in its description.
class ElementAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface
{
public:
    ElementAccessible(QWidget *table, const TableGeometry &geometry, TableActions actions,
                      Element element)
        : m_table(table), m_geometry(geometry), m_actions(std::move(actions)), m_element(element)
    {
    }

    bool isValid() const override { return !m_table.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_table ? m_table->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_table.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_table)
            return {};
        const core::State &state = m_geometry.state();
        switch (t) {
        case QAccessible::Name:
            return TableWords::name(m_element);
        case QAccessible::Value:
            switch (m_element.kind) {
            case ElementKind::Die: {
                // A tumbling die shows no face.
                const core::DiePicture picture = state.Die[m_element.index].picture;
                return picture.bank == core::DieBank::S ? QString::number(picture.index)
                                                        : QString();
            }
            case ElementKind::Tally:
                return QString::fromStdString(state.Tally.caption);
            case ElementKind::Conceed:
                return QString::fromStdString(state.Conceed.caption);
            default:
                return {};
            }
        case QAccessible::Description:
            return TableWords::description(state, m_element);
        case QAccessible::Help:
            return TableWords::help(m_element);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!m_table)
            return {};
        const QRect place = m_geometry.elementRect(m_element);
        return QRect(m_table->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        if (!m_table) {
            result.invalid = true;
            return result;
        }
        const core::State &state = m_geometry.state();
        bool isEnabled = m_table->isEnabled();
        switch (m_element.kind) {
        case ElementKind::Flap:
            result.checkable = true;
            result.checked = state.Flap[m_element.index].isUp();
            isEnabled = isEnabled && state.Flap[m_element.index].enabled;
            break;
        case ElementKind::Die:
            result.invisible = !state.Die[m_element.index].visible;
            isEnabled = isEnabled && state.Die[m_element.index].enabled;
            break;
        case ElementKind::Tally:
            isEnabled = isEnabled && state.Tally.enabled;
            break;
        default:
            isEnabled = isEnabled && state.Conceed.enabled;
            break;
        }
        result.disabled = !isEnabled;
        result.invisible = result.invisible || !m_table->isVisible();
        result.focusable = true;
        const Element focus = m_actions.readerFocus();
        result.focused = focus.kind == m_element.kind && focus.index == m_element.index &&
                         m_table->window()->isActiveWindow();
        return result;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::ValueInterface && hasValue(m_element))
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    QVariant currentValue() const override
    {
        const QString value = text(QAccessible::Value);
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        return isNumber ? QVariant(number) : QVariant();
    }
    // The value follows the game alone.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override
    {
        switch (m_element.kind) {
        case ElementKind::Die:
            return 6;
        case ElementKind::Tally:
            return 45;
        default:
            return 100;
        }
    }
    QVariant minimumValue() const override { return m_element.kind == ElementKind::Die ? 1 : 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_table && !state().disabled)
            m_actions.click(m_element);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    /// The geometry lives as long as the widget.
    QPointer<QWidget> m_table;
    const TableGeometry &m_geometry;
    TableActions m_actions;
    Element m_element;
};

/// Runs its callback on each event of one type: before each repaint (menu commands change the
/// state without a signal of the table, but every change is repainted), or as the window
/// hands the keys to another.
class EventWatcher : public QObject
{
public:
    EventWatcher(QEvent::Type type, std::function<void()> callback)
        : m_type(type), m_callback(std::move(callback))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_callback();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_callback;
};

/// Which turn the table is in: the player, and the rounds that player has played.
QString turnOf(const core::State &state)
{
    return QString::fromStdString(state.currentName() + '\n' +
                                  state.Players(state.current(), core::Row::Rnd).shown());
}

} // namespace

TableAccessible::TableAccessible(QWidget *table, const TableGeometry &geometry,
                                 TableActions actions)
    : QAccessibleWidget(table, QAccessible::Pane), m_geometry(geometry),
      m_actions(std::move(actions)),
      m_repaints(std::make_unique<EventWatcher>(QEvent::Paint, [this] { announceChanges(); })),
      m_leaves(
          std::make_unique<EventWatcher>(QEvent::WindowDeactivate, [this] { m_isAway = true; })),
      m_comings(std::make_unique<EventWatcher>(QEvent::WindowActivate, [this] { tellBackSoon(); })),
      m_enablings(std::make_unique<EventWatcher>(QEvent::EnabledChange, [this] { tellBackSoon(); }))
{
    // What a screen reader may already know: the table as it stands.
    for (int i = 0; i < ElementCount; ++i)
        m_shown[static_cast<std::size_t>(i)] = shown(i);
    m_announcer = new Announcer(table);
    table->installEventFilter(m_repaints.get());
    table->window()->installEventFilter(m_leaves.get());
    table->window()->installEventFilter(m_comings.get());
    table->installEventFilter(m_enablings.get());
}

TableAccessible::~TableAccessible()
{
    for (const QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
    for (QAccessible::Id id : m_childIds)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

void TableAccessible::keepConnections(std::vector<QMetaObject::Connection> connections)
{
    m_connections.insert(m_connections.end(), connections.begin(), connections.end());
}

QString TableAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QCoreApplication::translate("TableAccessible", "Table");
    return QAccessibleWidget::text(t);
}

int TableAccessible::childCount() const
{
    return ElementCount;
}

QAccessibleInterface *TableAccessible::child(int index) const
{
    if (index < 0 || index >= ElementCount)
        return nullptr;
    QAccessible::Id &id = m_childIds[static_cast<std::size_t>(index)];
    // Created once and kept, so a screen reader sees the same element each time it asks.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(
            new ElementAccessible(widget(), m_geometry, m_actions, elementOf(index)));
    return QAccessible::accessibleInterface(id);
}

int TableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < ElementCount; ++i) {
        const QAccessible::Id id = m_childIds[static_cast<std::size_t>(i)];
        if (id != 0 && QAccessible::accessibleInterface(id) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface *TableAccessible::childAt(int x, int y) const
{
    // The dice lie over everything, the rail numbers over the rail.
    static constexpr std::array<int, ElementCount> topmostFirst = {1, 0, 12, 11, 10, 9, 8,
                                                                   7, 6, 5,  4,  3,  2};
    for (int index : topmostFirst) {
        QAccessibleInterface *element = child(index);
        if (!element->state().invisible && element->rect().contains(x, y))
            return element;
    }
    return nullptr;
}

TableAccessible::Shown TableAccessible::shown(int index) const
{
    QAccessibleInterface *element = child(index);
    return {element->state(), element->text(QAccessible::Value),
            element->text(QAccessible::Description), element->rect()};
}

int TableAccessible::readerFocusIndex() const
{
    const int index = TableGeometry::focusIndex(m_actions.readerFocus());
    return index < 0 ? 0 : index;
}

void TableAccessible::announceChanges()
{
    // Without a listener the last announced state stays, to be caught up with once one comes.
    if (!QAccessible::isActive())
        return;
    // News on the focused element is announced. When the focus is about to move to another
    // element, the move tells the news instead.
    const int focus = readerFocusIndex();
    const QString description = child(focus)->text(QAccessible::Description);
    const bool isNews = focus == m_toldFocus && !description.isEmpty() &&
                        description != m_shown[static_cast<std::size_t>(focus)].description;
    for (int i = 0; i < ElementCount; ++i) {
        const Shown now = shown(i);
        Shown &before = m_shown[static_cast<std::size_t>(i)];
        QAccessibleInterface *element = child(i);
        // One event for each state: the bridge passes on only one state of an event.
        if (now.state.disabled != before.state.disabled) {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(element, changed);
            QAccessible::updateAccessibility(&event);
        }
        if (now.state.checked != before.state.checked) {
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(element, changed);
            QAccessible::updateAccessibility(&event);
        }
        if (now.state.invisible != before.state.invisible) {
            QAccessibleEvent event(element, now.state.invisible ? QAccessible::ObjectHide
                                                                : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
        if (now.value != before.value) {
            QAccessibleValueInterface *value = element->valueInterface();
            QAccessibleValueChangeEvent event(element, value ? value->currentValue() : QVariant());
            QAccessible::updateAccessibility(&event);
        }
        // Not for the element a screen reader has as focused: the bridge sends the object,
        // not the text, and Orca fails on it speaking the change. Its focus tells it instead.
        if (now.description != before.description && i != m_toldFocus) {
            QAccessibleEvent event(element, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (now.rect != before.rect) {
            QAccessibleEvent event(element, QAccessible::LocationChanged);
            QAccessible::updateAccessibility(&event);
        }
        before = now;
    }
    // Away in another window, the player hears the table again on coming back.
    if (isNews && !m_isAway)
        m_announcer->announce(newsOf(focus));
}

void TableAccessible::announceFocus()
{
    if (!QAccessible::isActive())
        return;
    const int focus = readerFocusIndex();
    // A screen reader says nothing of a focus on the element it has as focused already.
    if (focus == m_readerFocus)
        renewChild(focus);
    // The element is heard whole as it gets the focus; its changes of state are still sent.
    m_shown[static_cast<std::size_t>(focus)].description = shown(focus).description;
    m_toldFocus = focus;
    m_readerFocus = focus;
    m_toldTurn = turnOf(m_geometry.state());
    QAccessibleEvent event(child(focus), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

QString TableAccessible::newsOf(int index)
{
    const QString turn = turnOf(m_geometry.state());
    const bool withTurn = turn != m_toldTurn;
    m_toldTurn = turn;
    return TableWords::news(m_geometry.state(), elementOf(index), withTurn);
}

void TableAccessible::followFocus()
{
    if (!QAccessible::isActive())
        return;
    const int focus = readerFocusIndex();
    m_shown[static_cast<std::size_t>(focus)].description = shown(focus).description;
    m_toldFocus = focus;
    if (!m_isAway)
        m_announcer->announce(newsOf(focus));
}

void TableAccessible::tellBackSoon()
{
    // Once the window has handled its activation or the table its new state.
    QTimer::singleShot(0, widget(), [this] { tellBack(); });
}

void TableAccessible::tellBack(bool isAfterMenu)
{
    m_isAway = m_isAway || isAfterMenu;
    // A computer's turn keeps the table disabled between its boxes: the player hears the
    // table when it takes the keys again.
    if (!QAccessible::isActive() || !widget()->isEnabled() ||
        !widget()->window()->isActiveWindow() || QApplication::activeModalWidget() != nullptr)
        return;
    // At the start the table is heard whole.
    if (m_toldFocus < 0) {
        m_isAway = false;
        announceFocus();
        return;
    }
    if (!m_isAway)
        return;
    m_isAway = false;
    // A screen reader has heard the window get the focus: the element is told in its news,
    // with its name unless it is the die that a roll starts from.
    const int focus = readerFocusIndex();
    m_shown[static_cast<std::size_t>(focus)].description = shown(focus).description;
    m_toldFocus = focus;
    m_readerFocus = -1;
    const QString news = newsOf(focus);
    const QString name = child(focus)->text(QAccessible::Name);
    m_announcer->announce(
        focus == 0 || news.isEmpty()
            ? news
            : QCoreApplication::translate("TableAccessible", "%1, %2").arg(name, news));
}

void TableAccessible::tellRefusal(const Element &element)
{
    if (QAccessible::isActive())
        m_announcer->announce(TableWords::refusal(m_geometry.state(), element));
}

void TableAccessible::repeatFocus()
{
    if (!QAccessible::isActive())
        return;
    announceFocus();
}

void TableAccessible::renewChild(int index)
{
    // A screen reader speaks an element whole only when the focus comes to it from another
    // object, and a change of its name or description reaches it without the new text: the
    // element gets a new object, to take the focus from the old one.
    QAccessible::Id &id = m_childIds[static_cast<std::size_t>(index)];
    if (id != 0)
        QAccessible::deleteAccessibleInterface(std::exchange(id, 0));
}
