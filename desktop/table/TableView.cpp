// The painted table: the presses, drags, releases, clicks and keyboard focus that it turns into
// the game's commands.
#include "desktop/table/TableView.h"

#include "desktop/look/Pictures.h"
#include "desktop/look/Twips.h"
#include "desktop/table/TableAccessible.h"
#include "desktop/table/TablePainter.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

bool isSame(const Element &a, const Element &b)
{
    return TableGeometry::isSame(a, b);
}

/// The table's accessible interface, made when Qt's accessibility first asks for it; it hears
/// of the table's commands and focus through the view's signals.
QAccessibleInterface *tableFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("TableView"))
        return nullptr;
    auto *table = qobject_cast<TableView *>(object);
    if (table == nullptr)
        return nullptr;
    auto *accessible =
        new TableAccessible(table, table->geometry(),
                            {[table] { return table->readerFocus(); },
                             [table](const Element &element) { table->click(element); }});
    accessible->keepConnections(
        {QObject::connect(table, &TableView::stateChanged, table,
                          [accessible] { accessible->announceChanges(); }),
         QObject::connect(table, &TableView::focusMoved, table,
                          [accessible] { accessible->announceFocus(); }),
         QObject::connect(table, &TableView::repeatAsked, table,
                          [accessible] { accessible->repeatFocus(); }),
         QObject::connect(table, &TableView::focusFollowed, table,
                          [accessible] { accessible->followFocus(); }),
         QObject::connect(table, &TableView::keysBack, table,
                          [accessible](bool isAfterMenu) { accessible->tellBack(isAfterMenu); }),
         QObject::connect(table, &TableView::refused, table, [accessible](const Element &element) {
             accessible->tellRefusal(element);
         })});
    return accessible;
}

/// Lets Qt's accessibility ask for a TableAccessible for each TableView. Any number of calls.
void installTableAccessible()
{
    static const bool isInstalled = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    Q_UNUSED(isInstalled);
}

} // namespace

TableView::TableView(core::State &state, core::Game &game, QWidget *parent)
    : QWidget(parent), m_state(state), m_game(game), m_geometry(state)
{
    setFont(m_geometry.windowFont());
    setFixedSize(m_geometry.bounds().size());
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    installTableAccessible();
    connect(this, &TableView::stateChanged, this, &TableView::followTurn);
    connect(this, &TableView::stateChanged, this, &TableView::keepFocusAvailable);
}

bool TableView::isAvailable(const Element &element) const
{
    return isEnabled() && m_geometry.isAvailable(element);
}

bool TableView::isFocusable(const Element &element) const
{
    return isEnabled() && m_geometry.isFocusable(element);
}

Element TableView::readerFocus() const
{
    return m_focus.value_or(TableGeometry::focusOrder().front());
}

void TableView::moveFocus(bool forward)
{
    const auto next = TableGeometry::nextInFocusOrder(
        m_focus, forward, [this](const Element &e) { return isFocusable(e); });
    if (next)
        setFocusElement(*next);
}

void TableView::activate()
{
    if (!isEnabled())
        return;
    const Element target =
        m_focus && isAvailable(*m_focus) ? *m_focus : TableGeometry::focusOrder().front();
    if (!isAvailable(target)) {
        emit refused(target);
        return;
    }
    click(target);
}

void TableView::pressKey(const Element &element)
{
    if (!isEnabled())
        return;
    if (!isAvailable(element)) {
        emit refused(element);
        return;
    }
    // The focus moves without a word: the move is told after the click, with its outcome.
    const bool isMove = !m_focus || !isSame(*m_focus, element);
    m_focus = element;
    click(element);
    if (isMove && m_focus && isSame(*m_focus, element)) {
        update();
        emit focusFollowed();
    }
}

void TableView::repeatState()
{
    if (!isEnabled())
        return;
    if (readerFocus().kind != ElementKind::Die &&
        isFocusable(TableGeometry::focusOrder().front())) {
        setFocusElement(TableGeometry::focusOrder().front());
        return;
    }
    emit repeatAsked();
}

void TableView::restartFocus()
{
    const Element &dice = TableGeometry::focusOrder().front();
    if (m_focus && !isSame(*m_focus, dice) && isFocusable(dice))
        setFocusElement(dice, false);
}

void TableView::followTurn()
{
    const int p = m_state.current();
    std::pair<std::string, std::string> turn{m_state.currentName(),
                                             m_state.Players(p, core::Row::Rnd).shown()};
    if (turn == m_turn)
        return;
    m_turn = std::move(turn);
    restartFocus();
}

void TableView::keepFocusAvailable()
{
    // While a die is being dragged the dice are hidden only for the moment.
    if (!m_focus || !isEnabled() || m_state.isDragging || isFocusable(*m_focus))
        return;
    const std::vector<Element> &order = TableGeometry::focusOrder();
    const auto it = std::find_if(order.begin(), order.end(),
                                 [this](const Element &e) { return isFocusable(e); });
    if (it != order.end())
        setFocusElement(*it, false);
}

void TableView::setFocusElement(std::optional<Element> element, bool isMove)
{
    const bool isSameFocus =
        element.has_value() == m_focus.has_value() && (!element || isSame(*element, *m_focus));
    if (isSameFocus)
        return;
    m_focus = element;
    update();
    if (isMove)
        emit focusMoved();
    else
        emit focusFollowed();
}

void TableView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        keepFocusAvailable();
        update();
    }
    QWidget::changeEvent(event);
}

bool TableView::isOverSurface(QPoint pos) const
{
    return rect().contains(pos) && !m_geometry.elementAt(pos).has_value();
}

void TableView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TablePainter(m_geometry, m_focus && isFocusable(*m_focus) ? m_focus : std::nullopt)
        .paint(painter);
}

void TableView::mousePressEvent(QMouseEvent *event)
{
    // The focus is drawn only for a player who uses the keyboard.
    setFocusElement(std::nullopt);
    pressAt(event->position().toPoint());
}

void TableView::pressAt(QPoint pos)
{
    m_pressedLabel.reset();
    if (m_state.isDragging)
        return;
    const auto element = m_geometry.targetAt(pos);
    if (!element)
        return;
    if (element->kind == ElementKind::Die) {
        m_game.diePress();
        m_pressPos = pos;
        m_hasMoved = false;
        if (m_state.isDragging)
            setCursor(dragCursor());
        commandDone();
        return;
    }
    m_pressedLabel = element;
}

void TableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_state.isDragging)
        return;
    const QPoint pos = event->position().toPoint();
    if (pos != m_pressPos)
        m_hasMoved = true;
    // Over a label, or outside the window, no report reaches the game.
    if (!isOverSurface(pos))
        return;
    m_game.dragOver(pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
    if (!m_state.isDragging)
        endDrag();
    commandDone();
}

void TableView::mouseReleaseEvent(QMouseEvent *event)
{
    releaseAt(event->position().toPoint());
}

void TableView::releaseAt(QPoint pos)
{
    if (m_state.isDragging) {
        endDrag();
        if (!m_hasMoved && pos == m_pressPos) {
            // A click rolls wherever on the die it was, even on a part that lies below the
            // table zone or over the rail.
            m_game.drop(pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
        } else if (isOverSurface(pos)) {
            // The release point is reported like any other before the drop, so a drop
            // never lands outside the table zone.
            m_game.dragOver(pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
            m_game.drop(pixelsToTwips(pos.x()), pixelsToTwips(pos.y()));
        } else {
            m_game.dragAbandoned();
        }
        commandDone();
        return;
    }
    const auto pressed = m_pressedLabel;
    m_pressedLabel.reset();
    if (!pressed)
        return;
    const auto released = m_geometry.targetAt(pos);
    if (!released || !isSame(*released, *pressed))
        return;
    runLabel(*pressed);
}

void TableView::runLabel(const Element &label)
{
    if (!m_geometry.isAvailable(label))
        return;
    switch (label.kind) {
    case ElementKind::Flap:
        m_game.Flap(label.index);
        break;
    case ElementKind::Tally:
        m_game.Tally();
        break;
    case ElementKind::Conceed:
        m_game.Conceed();
        // The round is over: the focus goes to the dice of the next one, so that Space rolls
        // rather than concedes once more.
        if (m_focus)
            setFocusElement(TableGeometry::focusOrder().front(), false);
        break;
    default:
        return;
    }
    commandDone();
}

void TableView::click(const Element &element)
{
    if (!isEnabled())
        return;
    if (element.kind != ElementKind::Die) {
        runLabel(element);
        return;
    }
    const core::DieState &die = m_state.Die[element.index];
    if (!die.visible || !die.enabled)
        return;
    // A press in the middle of the die and a release at once, as the mouse gives them; the
    // release is kept inside the table zone, where a tumble may have left the die outside.
    const QPoint centre = dieRect(element.index).center();
    pressAt(centre);
    releaseAt(QPoint(std::clamp(centre.x(), twipsToPixels(500) + 1, twipsToPixels(4300) - 1),
                     std::clamp(centre.y(), twipsToPixels(1200) + 1, twipsToPixels(1900) - 1)));
}

void TableView::endDrag()
{
    unsetCursor();
}

void TableView::commandDone()
{
    update();
    emit stateChanged();
}
