// The table through Qt's accessibility interfaces: names, values and states of its elements
// through a turn, presses as a screen reader gives them, and the change events it sends.
#include "Modal.h"

#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/QtHost.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

namespace {

/// Change events about the table's elements, each with what changed to: "Flap 7 checked",
/// "Commit value 7".
QStringList *recorded = nullptr;

// Runs for every accessibility event while it is installed. The table's elements have no QObject
// behind them, so an interface with an object belongs to a real widget and is skipped, as is
// everything while no test is recording.
void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *element = event->accessibleInterface();
    if (recorded == nullptr || element == nullptr || element->object() != nullptr)
        return;
    const QString name = element->text(QAccessible::Name) + QLatin1Char(' ');
    switch (event->type()) {
    // The event tells only which states changed, not to what, so the new value is read from the
    // element itself. One event can carry several changes and then adds a line for each, such as
    // "Flap 1 available".
    case QAccessible::StateChanged: {
        const QAccessible::State changed =
            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        const QAccessible::State now = element->state();
        if (changed.disabled)
            *recorded << name + (now.disabled ? "unavailable" : "available");
        if (changed.checked)
            *recorded << name + (now.checked ? "checked" : "unchecked");
        if (changed.invisible)
            *recorded << name + (now.invisible ? "hidden" : "shown");
        break;
    }
    case QAccessible::ValueChanged:
        *recorded << name + "value " +
                         static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
        break;
    // The description follows the name without a word between them, as in "Flap 7 up, sum 7 of
    // 10".
    case QAccessible::DescriptionChanged:
        *recorded << name + element->text(QAccessible::Description);
        break;
    default:
        break;
    }
}

/// One element as a line: its name, " = value", its description in brackets and its states.
QString describe(QAccessibleInterface *element)
{
    // Value and description are left out when empty, so a flap that has no value reads "Flap 7
    // (up, sum 10 of 10) checked", while a die reads "Die 1 = 3 (Space rolls the dice.)".
    QString line = element->text(QAccessible::Name);
    const QString value = element->text(QAccessible::Value);
    if (!value.isEmpty())
        line += QStringLiteral(" = ") + value;
    const QString description = element->text(QAccessible::Description);
    if (!description.isEmpty())
        line += QStringLiteral(" (") + description + QLatin1Char(')');
    const QAccessible::State state = element->state();
    if (state.checked)
        line += QStringLiteral(" checked");
    if (state.disabled)
        line += QStringLiteral(" unavailable");
    if (state.invisible)
        line += QStringLiteral(" invisible");
    return line;
}

/// The nine flaps: '.' down, 'u' up, 'L' locked, each with `sum` after its position (the sum
/// against the roll, while rolled); the rest of each line as given.
QStringList flapLines(const char *flaps, const QString &rest, const QString &sum = {})
{
    // `flaps` needs nine characters, flap n being the one at n - 1. Up and locked flaps are both
    // checked, so the description alone tells them apart: "..u...L.." gives "Flap 3 (up) checked"
    // and "Flap 7 (locked) checked".
    QStringList lines;
    for (int n = 1; n <= 9; ++n) {
        const char flap = flaps[n - 1];
        const QString position = flap == 'L'   ? QStringLiteral(" (locked") + sum + ") checked"
                                 : flap == 'u' ? QStringLiteral(" (up") + sum + ") checked"
                                               : QStringLiteral(" (down") + sum + ")";
        lines << QStringLiteral("Flap %1").arg(n) + position + rest;
    }
    return lines;
}

} // namespace

// Each test gets a new board, acts on it through press() and compares tree(), the whole table as
// lines of text, with what it expects. The state is reached directly to read the random roll or to
// replace it with a known total.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Board> m_board;
    QStringList m_events;
    // Kept so that cleanup() can put it back; the handler is global to the process.
    QAccessible::UpdateHandler m_previousHandler = nullptr;

    core::State &state() { return m_board->state(); }
    QAccessibleInterface *tableItem()
    {
        return QAccessible::queryAccessibleInterface(m_board->table());
    }

    // Looks the element up afresh by its exact name, and gives nullptr when there is none.
    QAccessibleInterface *element(const QString &name)
    {
        QAccessibleInterface *table = tableItem();
        for (int i = 0; i < table->childCount(); ++i)
            if (table->child(i)->text(QAccessible::Name) == name)
                return table->child(i);
        return nullptr;
    }

    QStringList tree()
    {
        QStringList lines;
        QAccessibleInterface *table = tableItem();
        for (int i = 0; i < table->childCount(); ++i)
            lines << describe(table->child(i));
        return lines;
    }

    // A failed check in here marks the test as failed but returns only from this method, so the
    // calling test runs on. Pressing must be the one action offered, and that holds for
    // unavailable elements too, since the tests press those as well.
    void press(const QString &name)
    {
        QAccessibleInterface *item = element(name);
        QVERIFY2(item != nullptr, qPrintable(name));
        QVERIFY(item->actionInterface() != nullptr);
        QCOMPARE(item->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    /// A die showing the face it rolled, and telling the roll with `more` after it.
    QString die(int d, const QString &more = {})
    {
        // The faces and the total are separate cells. Once a test has replaced the total, dice
        // showing 3 and 4 are expected to read "3 and 4, total 10.", and both dice name the same
        // total.
        const core::Cell &rolled = d == 1 ? state().Die1Value : state().Die2Value;
        return QStringLiteral("Die %1 = %2 (%3 and %4, total %5.%6) unavailable")
            .arg(d)
            .arg(rolled.value())
            .arg(state().Die1Value.value())
            .arg(state().Die2Value.value())
            .arg(state().DiceTotal.value())
            .arg(more);
    }
    // The ending flapLines() puts after each flap's position while the dice are rolled, such as ",
    // sum 7 of 10". It reads the state when called, so call it after the presses it should
    // reflect.
    QString sum()
    {
        return QStringLiteral(", sum %1 of %2")
            .arg(state().Up.value())
            .arg(state().DiceTotal.value());
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init()
    {
        m_board = std::make_unique<Board>();
        // The tests read the total straight after pressing a die, so the tumble must not hold them
        // up.
        m_board->host().setTumblePause(0);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
        // Set after the window is shown, so that recording starts with the board already up.
        recorded = &m_events;
        m_previousHandler = QAccessible::installUpdateHandler(recordEvent);
    }
    void cleanup()
    {
        // The handler goes back and recording stops before the board is destroyed, so events sent
        // while it is taken down reach neither this list nor this handler.
        QAccessible::installUpdateHandler(m_previousHandler);
        recorded = nullptr;
        m_events.clear();
        m_board.reset();
    }

    void tableShowsItsElementsAtStart()
    {
        QAccessibleInterface *table = tableItem();
        QVERIFY(table != nullptr);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Table"));
        // The order of the children is part of the check: the two dice, flaps 1 to 9, Concede,
        // Commit. Before a roll only the dice can be pressed.
        QCOMPARE(
            tree(),
            QStringList({"Die 1 = 3 (Space rolls the dice.)", "Die 2 = 4 (Space rolls the dice.)"})
                << flapLines(".........", QStringLiteral(" unavailable"))
                << "Concede = 0 (0%) unavailable"
                << "Commit = 0 (0) unavailable");
    }

    void elementsAreButtonsWhereTheyAreDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("drawn");
        // QtTest calls a data function before init(), so there is no board yet. This one serves
        // only to ask for the rectangles, and init() builds another for each row.
        m_board = std::make_unique<Board>();
        const TableView *view = m_board->table();
        QTest::newRow("a flap") << QStringLiteral("Flap 4") << view->flapRect(4);
        QTest::newRow("die 1") << QStringLiteral("Die 1") << view->dieRect(1);
        QTest::newRow("die 2, over die 1") << QStringLiteral("Die 2") << view->dieRect(2);
        QTest::newRow("the number beside #") << QStringLiteral("Commit") << view->tallyRect();
        QTest::newRow("the number beside %") << QStringLiteral("Concede") << view->conceedRect();
        m_board.reset();
    }
    void elementsAreButtonsWhereTheyAreDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QRect, drawn);
        QAccessibleInterface *item = element(name);
        QVERIFY(item != nullptr);
        QCOMPARE(item->role(), QAccessible::Button);
        QCOMPARE(item->parent(), tableItem());
        // The index found for an element must lead back to that same element.
        QCOMPARE(tableItem()->child(tableItem()->indexOfChild(item)), item);
        // The view gives its rectangles in its own coordinates, while accessibility interfaces
        // report positions on the screen.
        const QRect global(m_board->table()->mapToGlobal(drawn.topLeft()), drawn.size());
        QCOMPARE(item->rect(), global);
        // Die 2's top left corner lies over die 1: there die 2 is hit.
        QCOMPARE(tableItem()->childAt(global.left(), global.top()), item);
    }

    void aTurnIsFollowedThroughTheTree()
    {
        press(QStringLiteral("Die 1"));
        // The least two dice can show; a total below that would mean that the press did not roll.
        QVERIFY(state().DiceTotal.value() >= 2);
        const QString total = QString::number(state().DiceTotal.value());
        // The roll turns availability round: the dice become unavailable, and the flaps, Concede
        // and Commit can be pressed.
        QCOMPARE(tree(), QStringList({die(1), die(2)})
                             << flapLines(".........", QString(), sum()) << "Concede = 0 (0%)"
                             << "Commit = 0 (sum 0 of " + total + ")");

        // A known roll, so the flips below match it.
        state().DiceTotal = core::Cell::fromNumber(10);
        press(QStringLiteral("Flap 7"));
        press(QStringLiteral("Flap 3"));
        // Flap 7 was pressed first, yet the dice name the flaps in ascending order. Commit's value
        // is now the sum of the flaps that are up, 7 + 3 = 10.
        QCOMPARE(tree(), QStringList({die(1, " Up 3 and 7, sum 10 of 10."),
                                      die(2, " Up 3 and 7, sum 10 of 10.")})
                             << flapLines("..u...u..", QString(), sum()) << "Concede = 0 (0%)"
                             << "Commit = 10 (sum 10 of 10)");

        // The sum matches the roll, so the flaps that are up become locked and the turn goes back
        // to waiting for a roll. They stay checked, while Commit falls back to 0.
        press(QStringLiteral("Commit"));
        const QString percent = QString::fromStdString(state().Conceed.caption);
        QCOMPARE(percent, QStringLiteral("23"));
        // The dice tell what is locked and that they roll again.
        QCOMPARE(tree(), QStringList({"Die 1 = " + QString::number(state().Die1Value.value()) +
                                          " (Locked 3 and 7, 23%. Roll again.)",
                                      "Die 2 = " + QString::number(state().Die2Value.value()) +
                                          " (Locked 3 and 7, 23%. Roll again.)"})
                             << flapLines("..L...L..", QStringLiteral(" unavailable"))
                             << "Concede = 23 (23%) unavailable"
                             << "Commit = 0 (0) unavailable");
    }

    void changesAreAnnounced()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("the offscreen platform has no accessibility bridge to announce to");
        // Up once the bridge has found the desktop's accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);

        press(QStringLiteral("Die 1"));
        // Only the presence of each change is checked, so further events and their order are free.
        for (const char *change : {"Flap 1 available", "Flap 9 available", "Die 1 unavailable",
                                   "Die 2 unavailable", "Concede available", "Commit available"})
            QVERIFY2(m_events.contains(QLatin1String(change)), change);

        state().DiceTotal = core::Cell::fromNumber(10);
        // Emptied before each step, so that the changes looked for must come from the presses that
        // follow.
        m_events.clear();
        press(QStringLiteral("Flap 7"));
        press(QStringLiteral("Flap 3"));
        for (const char *change :
             {"Flap 7 checked", "Flap 7 up, sum 7 of 10", "Commit value 7", "Commit sum 7 of 10",
              "Flap 3 checked", "Flap 3 up, sum 10 of 10", "Commit value 10"})
            QVERIFY2(m_events.contains(QLatin1String(change)), change);

        m_events.clear();
        press(QStringLiteral("Commit"));
        for (const char *change :
             {"Flap 3 locked", "Flap 7 locked", "Flap 1 unavailable", "Die 1 available",
              "Concede value 23", "Concede unavailable", "Commit value 0", "Commit unavailable"})
            QVERIFY2(m_events.contains(QLatin1String(change)), change);
        // Going from up to locked leaves the flap checked. Only its description changes, and a
        // listener must not be told that it was released.
        QVERIFY(!m_events.contains(QStringLiteral("Flap 7 unchecked")));
    }

    void aLockedFlapStaysLockedWhenPressed()
    {
        press(QStringLiteral("Die 1"));
        // Makes flap 9 alone match the roll, so that it can be committed by itself.
        state().DiceTotal = core::Cell::fromNumber(9);
        press(QStringLiteral("Flap 9"));
        press(QStringLiteral("Commit"));
        // A new roll makes the flaps playable again; without it the press below would prove
        // little, as all flaps are unavailable between rolls.
        press(QStringLiteral("Die 2"));
        const QStringList before = tree();
        // Two dice come first, so flap n is at index n + 1. Its own 9 no longer counts towards the
        // sum, which starts at 0, and the total is left open because this roll is random.
        QVERIFY2(before.at(10).startsWith(QStringLiteral("Flap 9 (locked, sum 0 of ")),
                 qPrintable(before.at(10)));
        press(QStringLiteral("Flap 9"));
        QCOMPARE(tree(), before);
    }

    void unavailableElementsIgnoreAPress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isRolled");
        QTest::addColumn<bool>("isBoardDisabled");
        QTest::newRow("a flap before the roll") << QStringLiteral("Flap 3") << false << false;
        QTest::newRow("commit before the roll") << QStringLiteral("Commit") << false << false;
        QTest::newRow("concede before the roll") << QStringLiteral("Concede") << false << false;
        QTest::newRow("a die after the roll") << QStringLiteral("Die 1") << true << false;
        QTest::newRow("a die while the window is disabled")
            << QStringLiteral("Die 2") << false << true;
        // Rolled first, so that the disabled window is the only thing that makes the flap
        // unavailable.
        QTest::newRow("a flap while the window is disabled")
            << QStringLiteral("Flap 3") << true << true;
    }
    void unavailableElementsIgnoreAPress()
    {
        QFETCH(QString, name);
        QFETCH(bool, isRolled);
        QFETCH(bool, isBoardDisabled);
        // The roll has to come before the window is disabled, because a disabled board ignores the
        // press on the die.
        if (isRolled)
            press(QStringLiteral("Die 1"));
        m_board->setEnabled(!isBoardDisabled);
        // Makes sure that the row really sets up an unavailable element, as otherwise the checks
        // after the press would test something else.
        QVERIFY(element(name)->state().disabled);
        const QStringList before = tree();
        const double total = state().DiceTotal.value();
        const QString mous = QString::fromStdString(state().Mous[0].caption);
        {
            // A press that ran Conceed or Tally would show a box.
            BoxAnswerer boxes(m_board.get());
            press(name);
            QCOMPARE(boxes.seen.size(), std::size_t(0));
        }
        QCOMPARE(tree(), before);
        QCOMPARE(state().DiceTotal.value(), total);
        QCOMPARE(QString::fromStdString(state().Mous[0].caption), mous);
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// declared in a source file, so its moc output has to be included below it.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
