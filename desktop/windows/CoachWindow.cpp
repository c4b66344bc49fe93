// The coach's window: sections of lines under their headings, rebuilt as the game goes on.
#include "desktop/windows/CoachWindow.h"

#include "desktop/system/Windowing.h"
#include "desktop/windows/CoachChart.h"
#include "desktop/windows/CoachLines.h"
#include "desktop/windows/CoachWords.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

/// Characters a line holds before it wraps, in one column and in each of two.
constexpr int OneColumnCharacters = 62;
constexpr int TwoColumnCharacters = 50;
/// Lines the window holds at most in one column: the longest advice, nine choices, the
/// chart, the grade, the review and four players' totals.
constexpr int MostLines = 38;

} // namespace

namespace {

QLabel *heading(QWidget *parent, QVBoxLayout *layout)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // The room above a heading grows with the bold font, so that it parts the sections at any text
    // size.
    label->setContentsMargins(2, label->fontMetrics().height() / 3, 2, 3);
    layout->addWidget(label);
    return label;
}

CoachLine *line(QWidget *parent, QVBoxLayout *layout)
{
    auto *text = new CoachLine(parent);
    layout->addWidget(text);
    return text;
}

/// A box for the rows of a table, one under the other.
QWidget *rowBox(QWidget *parent, QVBoxLayout *layout, QVBoxLayout *&rows)
{
    auto *box = new QWidget(parent);
    rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    layout->addWidget(box);
    return box;
}

} // namespace

// Makes each section's headings and lines once, without text; rebuild() later fills, shows or
// hides them. Only the table rows are made on demand, by choiceRow() and totalsRow(). The widgets
// belong to their Qt parents, so the plain pointers kept here are never deleted by hand.
CoachWindow::CoachWindow(const core::State &state, const core::Grades &grades, QWidget *parent)
    : QWidget(parent), m_state(state), m_grades(grades)
{
    setObjectName(QStringLiteral("Coach"));
    setWindowTitle(QCoreApplication::translate("Coach", "Coach"));
    // These flags would turn a child into a window of its own, so with a parent they are left out
    // and the coach stays embedded.
    if (parent == nullptr) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        // Shown, it leaves the keys with the table.
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    auto *columns = new QHBoxLayout(this);
    // Holds the window at the size its contents ask for: it grows and shrinks as lines come and
    // go, and cannot be resized by hand.
    columns->setSizeConstraint(QLayout::SetFixedSize);
    m_layout = new QVBoxLayout;
    m_layout->setSpacing(1);
    m_right = new QVBoxLayout;
    m_right->setSpacing(1);
    columns->addLayout(m_layout);
    columns->addLayout(m_right);
    columns->setAlignment(m_layout, Qt::AlignTop);
    columns->setAlignment(m_right, Qt::AlignTop);

    m_adviceHeading = heading(this, m_layout);
    m_adviceLines = {line(this, m_layout), line(this, m_layout)};

    m_choicesHeading = heading(this, m_layout);
    QVBoxLayout *choiceRows = nullptr;
    m_choices = rowBox(this, m_layout, choiceRows);
    // The -1 is never used as a choice, since a header gets no callbacks.
    m_choicesHeader = new CoachRow(m_choices, true, -1);
    choiceRows->addWidget(m_choicesHeader);

    m_chartHeading = heading(this, m_layout);
    m_chart = new CoachChart(this);
    m_chart->setObjectName(QStringLiteral("chart"));
    m_layout->addWidget(m_chart, 0, Qt::AlignHCenter);
    m_chartCaption = line(this, m_layout);

    m_gradeHeading = heading(this, m_layout);
    m_gradeLine = line(this, m_layout);
    m_gradeLine->setObjectName(QStringLiteral("grade"));

    m_reviewHeading = heading(this, m_layout);
    m_reviewLines = {line(this, m_layout), line(this, m_layout), line(this, m_layout)};

    m_totalsHeading = heading(this, m_layout);
    QVBoxLayout *totalsRows = nullptr;
    m_totals = rowBox(this, m_layout, totalsRows);
    m_totalsHeader = new CoachRow(m_totals, true, -1);
    totalsRows->addWidget(m_totalsHeader);
    // The order here is the order down the window, as arrange() appends the widgets one by one.
    m_rightWidgets = {m_gradeHeading, m_gradeLine, m_reviewHeading};
    for (CoachLine *text : m_reviewLines)
        m_rightWidgets.push_back(text);
    m_rightWidgets.insert(m_rightWidgets.end(), {m_totalsHeading, m_totals});
    // Must come last: it sets the widths of the widgets made above and needs m_rightWidgets
    // complete.
    arrange(false);
}

void CoachWindow::arrange(bool twoColumns)
{
    m_isTwoColumns = twoColumns;
    for (QWidget *widget : m_rightWidgets) {
        // Removing from a layout that does not hold the widget does nothing, so both are tried
        // rather than tracking where it was.
        m_layout->removeWidget(widget);
        m_right->removeWidget(widget);
        (twoColumns ? m_right : m_layout)->addWidget(widget);
    }
    const int width =
        fontMetrics().averageCharWidth() * (twoColumns ? TwoColumnCharacters : OneColumnCharacters);
    // This reaches the headings, the lines and the two row boxes, but not the rows, which are
    // children of the boxes and get their width below. The chart keeps the width its bars need.
    for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        widget->setFixedWidth(widget == m_chart ? m_chart->sizeHint().width() : width);
    for (CoachRow *row : m_choiceRows)
        row->setFixedWidth(width);
    for (CoachRow *row : m_totalsRows)
        row->setFixedWidth(width);
    m_choicesHeader->setFixedWidth(width);
    m_totalsHeader->setFixedWidth(width);
    // signature() knows nothing of the columns. It never returns an empty key, so clearing this
    // one makes the next refresh() of a visible window rebuild.
    m_shown.clear();
}

CoachWindow::~CoachWindow() = default;

// Makes the rows up to `index` that do not exist yet: with two rows, index 3 adds rows 2 and 3.
// Rows are never removed; rebuild() hides those it does not need.
CoachRow *CoachWindow::choiceRow(std::size_t index)
{
    while (m_choiceRows.size() <= index) {
        // The size before push_back() is the row's own position, so the number its callbacks
        // receive is also the index of its choice in m_advice.
        auto *row = new CoachRow(m_choices, false, static_cast<int>(m_choiceRows.size()));
        // A row made after arrange() has missed its widths, so it takes the one arrange() fixed
        // for the box.
        row->setFixedWidth(m_choices->width());
        row->onEnter = [this](int i) {
            m_hoveredChoice = i;
            showChart();
        };
        row->onLeave = [this] {
            m_hoveredChoice = -1;
            showChart();
        };
        // The index is not needed: showChart() looks for the focused row itself, and a row under
        // the pointer goes before it.
        row->onFocus = [this](int) { showChart(); };
        // The cast relies on rowBox() having given the box a QVBoxLayout.
        static_cast<QVBoxLayout *>(m_choices->layout())->addWidget(row);
        m_choiceRows.push_back(row);
    }
    return m_choiceRows[index];
}

// Works as choiceRow() does, but without callbacks, because the chart does not depend on the
// totals.
CoachRow *CoachWindow::totalsRow(std::size_t index)
{
    while (m_totalsRows.size() <= index) {
        auto *row = new CoachRow(m_totals, false, static_cast<int>(m_totalsRows.size()));
        row->setFixedWidth(m_totals->width());
        static_cast<QVBoxLayout *>(m_totals->layout())->addWidget(row);
        m_totalsRows.push_back(row);
    }
    return m_totalsRows[index];
}

// Flaps 1 to 7 up, 8 locked and 9 neither, with a roll of 8, the player Ann, 12 graded and 3
// reviewed, give "uuuuuuuL.r8|Ann|12|3". Locked is tested before up. Whatever else the window
// comes to show must change this key too, or refresh() will miss it.
QString CoachWindow::signature() const
{
    QString key;
    for (int n = 1; n <= 9; ++n) {
        const core::FlapState &flap = m_state.Flap[static_cast<std::size_t>(n)];
        key += QChar(flap.isLocked() ? u'L' : flap.isUp() ? u'u' : u'.');
    }
    key +=
        core::isRolled(m_state) ? QStringLiteral("r%1").arg(m_state.DiceTotal.value()) : QString();
    key += QLatin1Char('|') + QString::fromStdString(m_state.currentName());
    key += QStringLiteral("|%1|%2").arg(m_grades.gradedCount()).arg(m_grades.reviewedCount());
    return key;
}

void CoachWindow::refresh()
{
    // m_shown stays as it was while the window is hidden; showEvent() clears it and calls here
    // again.
    if (!isVisible())
        return;
    const QString key = signature();
    if (key == m_shown)
        return;
    m_shown = key;
    rebuild();
}

// Takes the widest cell of each column over the header and the visible rows, then gives them all
// the same column starts.
void CoachWindow::alignColumns(CoachRow *header, const std::vector<CoachRow *> &rows)
{
    QList<int> widest = header->cellWidths();
    for (const CoachRow *row : rows) {
        // Surplus rows still hold the cells of an earlier rebuild and must not widen the columns.
        // The caller therefore sets the rows' visibility before calling this.
        if (row->isHidden())
            continue;
        const QList<int> widths = row->cellWidths();
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (i < widest.size())
                widest[i] = std::max(widest[i], widths[i]);
            else
                widest << widths[i];
        }
    }
    // Two pixels more than the text's advance: at scales between whole ones a glyph's ink
    // reaches past it.
    QList<int> starts{2};
    // Each start is the one before plus the width, 2 pixels and the gap: widths 30 and 20 with a
    // gap of 8 give 2, 42 and 72. The last entry is the end of the last column, which setColumns()
    // needs to size its cell.
    for (int width : widest)
        starts << starts.back() + width + 2 + header->gap();
    header->setColumns(starts);
    for (CoachRow *row : rows)
        row->setColumns(starts);
}

void CoachWindow::rebuild()
{
    using Moment = core::CoachAdvice::Moment;
    // Kept in the member because showChart() reads it again whenever the pointer or the focus
    // moves, without a rebuild.
    m_advice = core::adviceFor(m_state);
    const std::string player = m_state.currentName();

    m_adviceHeading->setText(CoachWords::adviceHeading(player));
    const QStringList advice = CoachWords::advice(m_advice);
    for (std::size_t i = 0; i < m_adviceLines.size(); ++i) {
        // Only as many lines as the constructor made can show; those without text are hidden,
        // which also takes them out of the Tab order and of spokenLines().
        const bool isShown = static_cast<qsizetype>(i) < advice.size();
        if (isShown)
            m_adviceLines[i]->setLine(m_adviceHeading->text(), advice[static_cast<qsizetype>(i)]);
        m_adviceLines[i]->setVisible(isShown);
    }

    const bool hasChoices = m_advice.moment == Moment::Rolled;
    m_choicesHeading->setVisible(hasChoices);
    m_choices->setVisible(hasChoices);
    if (hasChoices) {
        m_choicesHeading->setText(CoachWords::choicesHeading());
        const QList<bool> right{false, true, true, false};
        m_choicesHeader->setCells(CoachWords::choiceColumns(), QString(), right);
        for (std::size_t i = 0; i < m_advice.choices.size(); ++i)
            choiceRow(i)->setCells(CoachWords::choiceCells(m_advice, i),
                                   CoachWords::choicesHeading() + QLatin1Char(' ') +
                                       CoachWords::choiceLine(m_advice, i),
                                   right);
        for (std::size_t i = 0; i < m_choiceRows.size(); ++i)
            m_choiceRows[i]->setVisible(i < m_advice.choices.size());
        alignColumns(m_choicesHeader, m_choiceRows);
    }
    // The row under the pointer may have gone with the old list: a hovered 5 among four new
    // choices falls back to none. This must precede showChart().
    if (m_hoveredChoice >= static_cast<int>(m_advice.choices.size()))
        m_hoveredChoice = -1;

    m_chartHeading->setText(CoachWords::chartHeading());
    showChart();

    m_gradeHeading->setText(CoachWords::gradeHeading());
    m_gradeLine->setLine(m_gradeHeading->text(), CoachWords::grade(m_grades.lastGrade()));

    m_reviewHeading->setText(CoachWords::reviewHeading());
    const QStringList review = CoachWords::review(m_grades.lastReview());
    for (std::size_t i = 0; i < m_reviewLines.size(); ++i) {
        const bool isShown = static_cast<qsizetype>(i) < review.size();
        if (isShown)
            m_reviewLines[i]->setLine(m_reviewHeading->text(), review[static_cast<qsizetype>(i)]);
        m_reviewLines[i]->setVisible(isShown);
    }

    m_totalsHeading->setText(CoachWords::totalsHeading());
    const auto &totals = m_grades.totals();
    m_totalsHeading->setVisible(!totals.empty());
    m_totals->setVisible(!totals.empty());
    if (!totals.empty()) {
        const QList<bool> right{false, true, true, true, true};
        m_totalsHeader->setCells(CoachWords::totalsColumns(), QString(), right);
        for (std::size_t i = 0; i < totals.size(); ++i)
            totalsRow(i)->setCells(CoachWords::totalsCells(totals[i]),
                                   m_totalsHeading->text() + QStringLiteral(": ") +
                                       CoachWords::totalsLine(totals[i]),
                                   right);
        for (std::size_t i = 0; i < m_totalsRows.size(); ++i)
            m_totalsRows[i]->setVisible(i < totals.size());
        alignColumns(m_totalsHeader, m_totalsRows);
    }

    // The Tab order follows the lines down the window, rows made later among them.
    QWidget *previous = nullptr;
    // Each call puts a widget right after the one before, so the calls must follow the reading
    // order. Hidden widgets are chained too, and Tab passes over them. spokenLines() walks the
    // same chain.
    const auto chain = [&previous](QWidget *next) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (CoachLine *text : m_adviceLines)
        chain(text);
    for (CoachRow *row : m_choiceRows)
        chain(row);
    chain(m_chart);
    chain(m_chartCaption);
    chain(m_gradeLine);
    for (CoachLine *text : m_reviewLines)
        chain(text);
    for (CoachRow *row : m_totalsRows)
        chain(row);
    // Laid out at once, so that the window stands as it reads, and kept on the screen as it
    // grows.
    layout()->activate();
    // A change in the number of columns leads from here through arrange() and refresh() back into
    // rebuild(), so nothing after this call should rely on the state before it.
    if (m_table != nullptr)
        placeBeside(*m_table);
}

void CoachWindow::showChart()
{
    int choice = 0;
    if (m_advice.moment == core::CoachAdvice::Moment::Rolled) {
        if (m_hoveredChoice >= 0) {
            choice = m_hoveredChoice;
        } else {
            // Both sizes bound the loop: hidden rows may outnumber the choices, and new choices
            // may outnumber the rows until rebuild() has made them.
            for (std::size_t i = 0; i < m_advice.choices.size() && i < m_choiceRows.size(); ++i) {
                if (m_choiceRows[i]->hasFocus())
                    choice = static_cast<int>(i);
            }
        }
    }
    // A row shown or hidden under the pointer tells so before the rows are all up to date.
    if (choice >= static_cast<int>(m_advice.choices.size()))
        choice = 0;
    m_chartChoice = choice;
    const auto index = static_cast<std::size_t>(choice);
    const core::Finals finals = m_advice.finals(index);
    const QString caption = CoachWords::chartCaption(m_advice, index);
    m_chart->setFinals(finals, m_advice.expected(index),
                       CoachWords::chartHeading() + QStringLiteral(": ") + caption +
                           QLatin1Char(' ') + CoachWords::chartWords(finals));
    m_chartCaption->setLine(CoachWords::chartHeading(), caption);
}

QStringList CoachWindow::spokenLines() const
{
    // The whole chain of the window round, which holds the table too where the coach is
    // docked in the main window.
    QStringList lines;
    // The focus chain is a ring, so the walk ends when it comes back to this widget.
    for (QWidget *widget = nextInFocusChain(); widget != nullptr && widget != this;
         widget = widget->nextInFocusChain()) {
        // isVisibleTo() asks whether a line would show if the window did, so the lines can be read
        // while the window is hidden.
        if (isAncestorOf(widget) && widget->isVisibleTo(this) &&
            widget->focusPolicy() != Qt::NoFocus)
            lines << widget->accessibleName();
    }
    return lines;
}

void CoachWindow::placeBeside(const QWidget &table)
{
    // The first call for a table starts watching it, so that eventFilter() can follow its moves.
    // The pointer is kept, so the table must live as long as this window uses it.
    if (m_table != &table) {
        m_table = &table;
        const_cast<QWidget &>(table).installEventFilter(this);
    }
    const QRect beside = table.frameGeometry();
    const QScreen *screen = table.screen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    // Before the window manager has framed this window, it frames it as it framed the table.
    const QMargins frame = isVisible() && frameGeometry() != geometry()
                               ? QMargins(geometry().left() - frameGeometry().left(),
                                          geometry().top() - frameGeometry().top(),
                                          frameGeometry().right() - geometry().right(),
                                          frameGeometry().bottom() - geometry().bottom())
                               : QMargins(table.geometry().left() - beside.left(),
                                          table.geometry().top() - beside.top(),
                                          beside.right() - table.geometry().right(),
                                          beside.bottom() - table.geometry().bottom());
    // One column where the screen is high enough for the most the window may hold; else two,
    // where they fit beside the table.
    const int lineHeight = fontMetrics().height() + 4;
    const int gap = fontMetrics().averageCharWidth();
    // Two columns of 50 characters and four characters to spare: at 7 pixels a character, 700 + 28
    // = 728, plus the frame's sides.
    const int twoWide = 2 * TwoColumnCharacters * gap + 4 * gap + frame.left() + frame.right();
    // With a font height of 16 a line takes 20 pixels, so 38 lines need 760 plus the frame; a
    // screen 720 high then calls for two columns if either side of the table has the width.
    const bool twoColumns = !room.isNull() &&
                            MostLines * lineHeight + frame.top() + frame.bottom() > room.height() &&
                            (room.right() - beside.right() - gap >= twoWide ||
                             beside.left() - gap - room.left() >= twoWide);
    // arrange() clears the key, so refresh() rebuilds a visible window and calls this method
    // again. That inner call finds m_isTwoColumns already as wanted and goes no deeper.
    if (twoColumns != m_isTwoColumns) {
        arrange(twoColumns);
        refresh();
    }
    layout()->activate();
    // Uses the larger of the wanted and the present size, with the frame, since the position below
    // is that of the frame.
    const QSize outer = sizeHint().expandedTo(size()).grownBy(frame);
    // QRect::right() is the last pixel inside, hence the 1: a frame at 100, 500 wide, ends at 599,
    // and a gap of 7 puts this window at 607. It moves to the left only when it does not fit here
    // and does fit there.
    QPoint at(beside.right() + 1 + gap, beside.top());
    if (!room.isNull() && at.x() + outer.width() > room.right() + 1 &&
        beside.left() - gap - outer.width() >= room.left())
        at.setX(beside.left() - gap - outer.width());
    // Keeps the bottom on the screen first, then the top, so a window taller than the screen loses
    // its lower end. On a screen from 0 to 999, a height of 600 turns a top of 500 into 400.
    if (!room.isNull())
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
    // A window's position is that of its frame; nothing moves when it already stands there.
    if (frameGeometry().topLeft() != at)
        move(at);
}

void CoachWindow::takeKeys()
{
    activateWindow();
    raise();
    // A rebuild may have hidden the line that last had the focus, so being remembered is not
    // enough.
    if (focusWidget() == nullptr || !focusWidget()->isVisible())
        m_adviceLines.front()->setFocus(Qt::TabFocusReason);
}

void CoachWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Makes refresh() rebuild at every showing, even when the key is the same as before the window
    // was hidden.
    m_shown.clear();
    refresh();
    if (m_table != nullptr) {
        placeBeside(*m_table);
        // Once framed, its frame may differ from the table's.
        QTimer::singleShot(100, this, [this] {
            // The window may have been hidden again in the meantime. Given `this` as its context,
            // the timer does not fire once the window is destroyed.
            if (m_table != nullptr && isVisible())
                placeBeside(*m_table);
        });
    }
}

bool CoachWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the base class lets the event through, so the table still handles its own
    // move.
    if (watched == m_table && event->type() == QEvent::Move && isVisible())
        placeBeside(*m_table);
    return QWidget::eventFilter(watched, event);
}

void CoachWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Sent while the close is still being handled, so a slot called directly finds the window not
    // yet hidden.
    emit closed();
}

void CoachWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys the lines leave unhandled come up to here. Arrows on the number pad carry
    // KeypadModifier and count as plain; with Shift, Ctrl or Alt the keys go on to the base class.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // The window stays open; only the signal goes out, and its receiver moves the focus.
            emit keysBack();
            return;
        case Qt::Key_Down:
            focusNextPrevChild(true);
            return;
        case Qt::Key_Up:
            focusNextPrevChild(false);
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}
