// The painted table: where its elements lie (TablePainter draws them), and the presses, drags,
// releases, clicks and keyboard focus that it turns into the game's commands.
#include "desktop/table/TableView.h"

#include "desktop/look/Pictures.h"
#include "desktop/look/Twips.h"
#include "desktop/table/TableAccessible.h"
#include "desktop/table/TablePainter.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

bool isLabel(ElementKind kind)
{
    return kind == ElementKind::Numb || kind == ElementKind::Flap || kind == ElementKind::Rail ||
           kind == ElementKind::Tally || kind == ElementKind::Conceed;
}

// A rectangle grown to at least `size` square about its own centre.
QRect atLeast(const QRect &rect, int size)
{
    const int dw = std::max(0, size - rect.width());
    const int dh = std::max(0, size - rect.height());
    return rect.adjusted(-dw / 2, -dh / 2, dw - dw / 2, dh - dh / 2);
}

bool isSame(const Element &a, const Element &b)
{
    return a.kind == b.kind && a.index == b.index;
}

} // namespace

TableView::TableView(core::State &state, core::Game &game, QWidget *parent)
    : QWidget(parent), m_state(state), m_game(game), m_windowFont(QStringLiteral("MS Sans Serif")),
      m_numberFont(QStringLiteral("Times New Roman"))
{
    m_windowFont.setPointSizeF(8.25);
    m_windowFont.setBold(true);
    m_numberFont.setPointSize(18);
    m_numberFont.setBold(true);
    setFont(m_windowFont);
    setFixedSize(twipsSize(ClientWidth, ClientHeight));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    installTableAccessible();
    connect(this, &TableView::stateChanged, this, &TableView::keepFocusAvailable);
}

const std::vector<Element> &TableView::focusOrder()
{
    static const std::vector<Element> order = [] {
        std::vector<Element> elements{{ElementKind::Die, 1, 0, 0, 0, 0},
                                      {ElementKind::Die, 2, 0, 0, 0, 0}};
        for (int n = 1; n <= 9; ++n)
            elements.push_back({ElementKind::Flap, n, 0, 0, 0, 0});
        elements.push_back({ElementKind::Conceed, 0, 0, 0, 0, 0});
        elements.push_back({ElementKind::Tally, 0, 0, 0, 0, 0});
        return elements;
    }();
    return order;
}

QRect TableView::flapRect(int n) const
{
    return twipsRect(360.0 + 480.0 * (n - 1), m_state.Flap[n].top, 372, 492);
}

QRect TableView::dieRect(int d) const
{
    const QPixmap &picture = diePicture(m_state.Die[d].picture);
    const QPoint topLeft = twipsPoint(m_state.Die[d].left, m_state.Die[d].top);
    return QRect(topLeft, picture.isNull() ? QSize(18, 18) : picture.size());
}

QRect TableView::railNumberRect(double left, const std::string &caption) const
{
    // The label's width follows its text; its left edge stays.
    const QFontMetrics metrics(m_windowFont);
    const QRect place = twipsRect(left, 2040, 0, 252);
    return QRect(place.left(), place.top(),
                 metrics.horizontalAdvance(QString::fromStdString(caption)), metrics.height());
}

QRect TableView::tallyRect() const
{
    return railNumberRect(4344, m_state.Tally.caption);
}

QRect TableView::conceedRect() const
{
    return railNumberRect(480, m_state.Conceed.caption);
}

QRect TableView::elementRect(const Element &element) const
{
    switch (element.kind) {
    case ElementKind::Flap:
        return flapRect(element.index);
    case ElementKind::Die:
        return dieRect(element.index);
    case ElementKind::Tally:
        return tallyRect();
    case ElementKind::Conceed:
        return conceedRect();
    default:
        return twipsRect(element.left, element.top, element.width, element.height);
    }
}

std::optional<Element> TableView::elementAt(QPoint pos) const
{
    const auto &elements = tableLayout();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const Element &element = *it;
        if (element.kind == ElementKind::Die) {
            const core::DieState &die = m_state.Die[element.index];
            if (!die.visible || !die.enabled)
                continue;
        } else if (!isLabel(element.kind)) {
            continue;
        }
        if (elementRect(element).contains(pos))
            return element;
    }
    return std::nullopt;
}

QRect TableView::targetRect(const Element &element) const
{
    const QRect drawn = elementRect(element);
    switch (element.kind) {
    case ElementKind::Die:
    case ElementKind::Tally:
    case ElementKind::Conceed:
        return atLeast(drawn, MinTarget).intersected(rect());
    default:
        return drawn;
    }
}

std::optional<Element> TableView::targetAt(QPoint pos) const
{
    // The dice lie over everything and the rail numbers over the rail, so their larger
    // targets are tested first: each point belongs to one target alone.
    for (int d = 2; d >= 1; --d) {
        const core::DieState &die = m_state.Die[d];
        const Element element{ElementKind::Die, d, 0, 0, 0, 0};
        if (die.visible && die.enabled && targetRect(element).contains(pos))
            return element;
    }
    for (ElementKind kind : {ElementKind::Tally, ElementKind::Conceed}) {
        const Element element{kind, 0, 0, 0, 0, 0};
        if (targetRect(element).contains(pos))
            return element;
    }
    return elementAt(pos);
}

bool TableView::isAvailable(const Element &element) const
{
    if (!isEnabled())
        return false;
    if (element.kind == ElementKind::Die) {
        const core::DieState &die = m_state.Die[element.index];
        return die.visible && die.enabled;
    }
    return isLabel(element.kind) && isLabelEnabled(element);
}

bool TableView::isFocusable(const Element &element) const
{
    if (element.kind != ElementKind::Die)
        return isAvailable(element);
    return isEnabled() && m_state.Die[element.index].visible;
}

Element TableView::readerFocus() const
{
    return m_focus.value_or(focusOrder().front());
}

void TableView::moveFocus(bool forward)
{
    const std::vector<Element> &order = focusOrder();
    const int count = static_cast<int>(order.size());
    int at = forward ? -1 : count;
    if (m_focus) {
        const auto it = std::find_if(order.begin(), order.end(),
                                     [this](const Element &e) { return isSame(e, *m_focus); });
        at = static_cast<int>(it - order.begin());
    }
    for (int step = 1; step <= count; ++step) {
        const int i = ((at + (forward ? step : -step)) % count + count) % count;
        const Element &candidate = order[static_cast<std::size_t>(i)];
        if (isFocusable(candidate)) {
            setFocusElement(candidate);
            return;
        }
    }
}

void TableView::activate()
{
    if (!isEnabled())
        return;
    if (m_focus && isAvailable(*m_focus))
        click(*m_focus);
    else
        click(focusOrder().front());
}

void TableView::pressKey(const Element &element)
{
    if (!isAvailable(element))
        return;
    // The focus moves without a word: the move is told after the click, with its outcome.
    const bool isMove = !m_focus || !isSame(*m_focus, element);
    m_focus = element;
    click(element);
    if (isMove && m_focus && isSame(*m_focus, element)) {
        update();
        emit focusMoved();
    }
}

void TableView::repeatState()
{
    if (!isEnabled())
        return;
    if (readerFocus().kind != ElementKind::Die && isFocusable(focusOrder().front())) {
        setFocusElement(focusOrder().front());
        return;
    }
    emit repeatAsked();
}

void TableView::keepFocusAvailable()
{
    // While a die is being dragged the dice are hidden only for the moment.
    if (!m_focus || !isEnabled() || m_state.isDragging || isFocusable(*m_focus))
        return;
    const std::vector<Element> &order = focusOrder();
    const auto it = std::find_if(order.begin(), order.end(),
                                 [this](const Element &e) { return isFocusable(e); });
    if (it != order.end())
        setFocusElement(*it);
}

void TableView::setFocusElement(std::optional<Element> element)
{
    const bool isSameFocus =
        element.has_value() == m_focus.has_value() && (!element || isSame(*element, *m_focus));
    if (isSameFocus)
        return;
    m_focus = element;
    update();
    emit focusMoved();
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
    return rect().contains(pos) && !elementAt(pos).has_value();
}

bool TableView::isLabelEnabled(const Element &element) const
{
    switch (element.kind) {
    case ElementKind::Flap:
        return m_state.Flap[element.index].enabled;
    case ElementKind::Tally:
        return m_state.Tally.enabled;
    case ElementKind::Conceed:
        return m_state.Conceed.enabled;
    default:
        return true;
    }
}

void TableView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    TablePainter(*this).paint(painter);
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
    const auto element = targetAt(pos);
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
    const auto released = targetAt(pos);
    if (!released || !isSame(*released, *pressed))
        return;
    runLabel(*pressed);
}

void TableView::runLabel(const Element &label)
{
    if (!isLabelEnabled(label))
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
            setFocusElement(focusOrder().front());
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
