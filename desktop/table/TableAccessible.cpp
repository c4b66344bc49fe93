// The painted table for assistive technology: its flaps, dice and rail numbers as buttons.
#include "desktop/table/TableAccessible.h"

#include "desktop/table/TableView.h"
#include "desktop/table/TableWords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

/// Children in reading order, the order of the keyboard focus: the dice, the flaps, then the
/// rail from left to right.
Element elementOf(int index)
{
    return TableView::focusOrder().at(static_cast<std::size_t>(index));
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
    ElementAccessible(TableView *table, Element element) : m_table(table), m_element(element) {}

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
        const core::State &state = m_table->state();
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
        const QRect place = m_table->elementRect(m_element);
        return QRect(m_table->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State result;
        if (!m_table) {
            result.invalid = true;
            return result;
        }
        const core::State &state = m_table->state();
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
        const Element focus = m_table->readerFocus();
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
            m_table->click(m_element);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TableView> m_table;
    Element m_element;
};

/// Runs its callback before each repaint: menu commands change the state without a signal of
/// the table, but every change is repainted.
class RepaintWatcher : public QObject
{
public:
    explicit RepaintWatcher(std::function<void()> callback) : m_callback(std::move(callback)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_callback();
        return false;
    }

private:
    std::function<void()> m_callback;
};

QAccessibleInterface *tableFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TableView"))
        if (auto *table = qobject_cast<TableView *>(object))
            return new TableAccessible(table);
    return nullptr;
}

} // namespace

void installTableAccessible()
{
    static const bool isInstalled = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    Q_UNUSED(isInstalled);
}

TableAccessible::TableAccessible(TableView *table)
    : QAccessibleWidget(table, QAccessible::Pane),
      m_repaints(std::make_unique<RepaintWatcher>([this] { announceChanges(); }))
{
    // What a screen reader may already know: the table as it stands.
    for (int i = 0; i < ElementCount; ++i)
        m_shown[static_cast<std::size_t>(i)] = shown(i);
    m_stateChanged =
        QObject::connect(table, &TableView::stateChanged, table, [this] { announceChanges(); });
    m_focusMoved =
        QObject::connect(table, &TableView::focusMoved, table, [this] { announceFocus(); });
    m_repeatAsked =
        QObject::connect(table, &TableView::repeatAsked, table, [this] { repeatFocus(); });
    table->installEventFilter(m_repaints.get());
}

TableAccessible::~TableAccessible()
{
    QObject::disconnect(m_stateChanged);
    QObject::disconnect(m_focusMoved);
    QObject::disconnect(m_repeatAsked);
    for (QAccessible::Id id : m_childIds)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

TableView *TableAccessible::table() const
{
    return static_cast<TableView *>(widget());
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
            new ElementAccessible(table(), elementOf(index)));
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
    const Element focus = table()->readerFocus();
    const auto &order = TableView::focusOrder();
    for (int i = 0; i < ElementCount; ++i) {
        const Element &element = order[static_cast<std::size_t>(i)];
        if (element.kind == focus.kind && element.index == focus.index)
            return i;
    }
    return 0;
}

void TableAccessible::announceChanges()
{
    // Without a listener the last announced state stays, to be caught up with once one comes.
    if (!QAccessible::isActive())
        return;
    // A screen reader speaks of the focused element alone, and only as it gets the focus:
    // news on it is told as the focus on it anew. When the focus is about to move to another
    // element, the move tells the news instead.
    const int focus = readerFocusIndex();
    const QString description = child(focus)->text(QAccessible::Description);
    const bool isNews = focus == m_toldFocus && !description.isEmpty() &&
                        description != m_shown[static_cast<std::size_t>(focus)].description;
    // The new object comes first, so that the events below are about it.
    if (isNews)
        renewChild(focus);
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
    if (isNews)
        announceFocus();
}

void TableAccessible::announceFocus()
{
    if (!QAccessible::isActive())
        return;
    const int focus = readerFocusIndex();
    // The element is heard whole as it gets the focus; its changes of state are still sent.
    m_shown[static_cast<std::size_t>(focus)].description = shown(focus).description;
    m_toldFocus = focus;
    QAccessibleEvent event(child(focus), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TableAccessible::repeatFocus()
{
    if (!QAccessible::isActive())
        return;
    const int focus = readerFocusIndex();
    if (focus == m_toldFocus)
        renewChild(focus);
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
