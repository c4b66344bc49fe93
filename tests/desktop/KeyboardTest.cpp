// Playing the main window from the keyboard: the game's keys, the table's own focus, the menu
// keys, and the keys coming back to the window when a menu, a box or a window closes.
#include "Modal.h"

#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gplayer.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

/// One key as the window gets it: a key code, or a typed character.
struct Key
{
    // press() looks at the character first and uses the key code when the character is 0, so a Key
    // should carry one or the other.
    Qt::Key key = Qt::Key_unknown;
    char character = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Key code(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {key, 0, modifiers};
}

// For keys such as '#' and '%', whose place and modifiers differ between keyboards: the test names
// the character and leaves the key code to Qt Test.
Key typed(char character)
{
    return {Qt::Key_unknown, character, Qt::NoModifier};
}

// Turns the focus into a short text, so that whole walks can be compared as string lists and a
// failure shows where the focus went. No focus reads "none", and a kind no test expects reads
// "other".
QString nameOf(const std::optional<Element> &element)
{
    if (!element)
        return QStringLiteral("none");
    switch (element->kind) {
    case ElementKind::Die:
        return QStringLiteral("Die %1").arg(element->index);
    case ElementKind::Flap:
        return QStringLiteral("Flap %1").arg(element->index);
    case ElementKind::Tally:
        return QStringLiteral("#");
    case ElementKind::Conceed:
        return QStringLiteral("%");
    default:
        return QStringLiteral("other");
    }
}

} // namespace

// Each test gets a board that is shown, active and rigged to roll 8, then drives it with press()
// and reads the outcome from the game state, the table's focus or the boxes that came up. Keys go
// through the window system, so a test that opens another window must wait for the board to be
// active again before it goes on.
class KeyboardTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Board> m_board;
    TableView *table() { return m_board->table(); }
    // The live state and not a copy: tests read results from it and also plant values in it before
    // a key.
    core::State &state() { return m_board->state(); }

    /// A key through the window system, so it reaches whatever has the keys.
    void press(const Key &key)
    {
        // The handle exists once the window has been shown, which init() sees to before any test
        // presses a key. It is always the board's window, so keys meant for another window must be
        // sent there directly.
        QWindow *window = m_board->windowHandle();
        if (key.character != 0)
            QTest::keyClick(window, key.character, key.modifiers);
        else
            QTest::keyClick(window, key.key, key.modifiers);
    }

    /// The nine flaps: '.' down, 'u' up, 'L' locked.
    QString flaps()
    {
        QString result;
        // Locked is asked before up, so a flap that is both reads 'L'. With flaps 3 and 5 locked
        // the result is "..L.L....".
        for (int n = 1; n <= 9; ++n)
            result += state().Flap[n].isLocked() ? 'L' : state().Flap[n].isUp() ? 'u' : '.';
        return result;
    }

    // Presses Tab, or Shift+Tab when going back, and notes the focus after each step. The starting
    // element is not in the list, and the focus stays where the last step left it. Qt reports
    // Shift+Tab as Key_Backtab, hence the different key code.
    QStringList focusWalk(int steps, bool forward)
    {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            press(code(forward ? Qt::Key_Tab : Qt::Key_Backtab,
                       forward ? Qt::NoModifier : Qt::ShiftModifier));
            names << nameOf(table()->focusElement());
        }
        return names;
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init()
    {
        m_board = std::make_unique<Board>();
        // With no pause between frames a roll is over by the time press() returns, so the tests
        // can check its result on the next line.
        m_board->host().setTumblePause(0);
        // Every die shows 4: each roll is 8.
        m_board->host().setRandomSource([] { return 0.5; });
        m_board->show();
        m_board->activateWindow();
        // Keys sent before the window is active might not reach the widget that should get them,
        // so the test waits here.
        QVERIFY(QTest::qWaitForWindowActive(m_board.get()));
    }
    void cleanup() { m_board.reset(); }

    // Each row plays on a new board: roll first if asked, press the keys, then compare flaps,
    // numbers, dice and boxes. The rows share one test function, so the first one that fails ends
    // the run, and its name goes into the message.
    void keysActAsClicksOnTheirElements()
    {
        // What to press and what must hold afterwards. The flaps are in the notation of flaps(),
        // isRolled asks for a roll before the keys, isRollable says whether the dice take a press
        // at the end, and boxes lists the texts of the message boxes in order.
        struct Row
        {
            const char *name;
            bool isRolled;
            std::vector<Key> keys;
            const char *flaps;
            const char *tally;
            const char *conceed;
            bool isRollable;
            QStringList boxes;
        };
        // The roll is 8 throughout. Flaps 5 and 3 add up to it, so # locks them and the tally
        // returns to 0; 8 of the 45 that all nine flaps add up to is 17.8 percent, hence the "18".
        // Flap 3 alone, or no flap, is a wrong sum and brings the Oops box.
        const std::vector<Row> rows{
            {"Space rolls", false, {code(Qt::Key_Space)}, ".........", "0", "0", false, {}},
            {"Return rolls", false, {code(Qt::Key_Return)}, ".........", "0", "0", false, {}},
            {"digit 4 flips flap 4 up", true, {code(Qt::Key_4)}, "...u.....", "4", "0", false, {}},
            {"digit 4 twice flips it down again",
             true,
             {code(Qt::Key_4), code(Qt::Key_4)},
             ".........",
             "0",
             "0",
             false,
             {}},
            {"a keypad digit flips too",
             true,
             {code(Qt::Key_6, Qt::KeypadModifier)},
             ".....u...",
             "6",
             "0",
             false,
             {}},
            {"a digit before the roll does nothing",
             false,
             {code(Qt::Key_4)},
             ".........",
             "0",
             "0",
             true,
             {}},
            {"digit 0 does nothing", true, {code(Qt::Key_0)}, ".........", "0", "0", false, {}},
            {"Ctrl with a digit does nothing",
             true,
             {code(Qt::Key_4, Qt::ControlModifier)},
             ".........",
             "0",
             "0",
             false,
             {}},
            {"# with a wrong sum says Oops?",
             true,
             {code(Qt::Key_3), typed('#')},
             "..u......",
             "3",
             "0",
             false,
             {"     Oops?"}},
            {"keypad Enter commits as # does",
             true,
             {code(Qt::Key_Enter, Qt::KeypadModifier)},
             ".........",
             "0",
             "0",
             false,
             {"     Oops?"}},
            {"flaps of the roll, then #, lock them",
             true,
             {code(Qt::Key_5), code(Qt::Key_3), typed('#')},
             "..L.L....",
             "0",
             "18",
             true,
             {}},
            {"% concedes",
             true,
             {typed('%')},
             ".........",
             "0",
             "0",
             true,
             {", concedes with 0%."}},
            {"# before the roll does nothing",
             false,
             {typed('#')},
             ".........",
             "0",
             "0",
             true,
             {}},
            {"% before the roll does nothing",
             false,
             {typed('%')},
             ".........",
             "0",
             "0",
             true,
             {}},
            {"Space after the roll rolls no more",
             true,
             {code(Qt::Key_Space)},
             ".........",
             "0",
             "0",
             false,
             {}},
        };
        for (const Row &row : rows) {
            // Replaces the board from init() or from the previous row. The new one has its own
            // host, so the pause and the random source must be set again.
            m_board = std::make_unique<Board>();
            m_board->host().setTumblePause(0);
            m_board->host().setRandomSource([] { return 0.5; });
            m_board->show();
            m_board->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_board.get()));
            if (row.isRolled)
                press(code(Qt::Key_Space));
            // Read after the preparing roll and before the row's keys, so that a change seen later
            // can come only from those keys.
            const QString mous = QString::fromStdString(state().Mous[0].caption);
            // In place before the first key, since a key may open a box that needs an answer.
            BoxAnswerer boxes(m_board.get());
            for (const Key &key : row.keys)
                press(key);
            QStringList seen;
            for (const SeenBox &box : boxes.seen)
                seen << box.text;
            const QByteArray name(row.name);
            QVERIFY2(seen == row.boxes, name + ": " + seen.join('|').toUtf8());
            QVERIFY2(flaps() == QLatin1String(row.flaps), name + ": " + flaps().toUtf8());
            QVERIFY2(state().Tally.caption == row.tally, name);
            QVERIFY2(state().Conceed.caption == row.conceed, name);
            QVERIFY2(state().Die[1].enabled == row.isRollable, name);
            // Only a roll writes the drop point.
            const bool hasRolled = QString::fromStdString(state().Mous[0].caption) != mous;
            // A row's keys rolled if no roll was made beforehand and the dice are spent at the
            // end. "Space rolls" fits that; "a digit before the roll does nothing" leaves the dice
            // ready, so there the drop point must be unchanged.
            const bool isRoll = !row.isRolled && !row.isRollable;
            QVERIFY2(hasRolled == isRoll, name);
        }
    }

    void aKeyRollIsAPressReleasedInTheTableZone()
    {
        m_board->menuItem(QStringLiteral("GameDieOn"))->trigger();
        int frames = 0;
        m_board->host().setFrameObserver([&frames] { ++frames; });
        // A tumble may leave a die beyond the zone; the next roll still drops inside it.
        state().Die[1].left = 4500;
        // Die 1 is put at 4500, 2000, outside the 500 to 4300 by 1200 to 1900 checked below, so a
        // roll that dropped it where it lies would fail.
        state().Die[1].top = 2000;
        press(code(Qt::Key_Space));
        // The tumble must really have been played, not just its result set.
        QVERIFY(frames > 0);
        QVERIFY(state().Flap[1].enabled);
        const double x = std::stod(state().Mous[0].caption);
        const double y = std::stod(state().Mous[1].caption);
        QVERIFY2(x >= 500 && x <= 4300 && y >= 1200 && y <= 1900,
                 qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }

    void tabMovesTheFocusThroughTheAvailableElementsInReadingOrder()
    {
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("none"));
        // Before a roll the two dice are the whole round, so the third Tab wraps to die 1 and one
        // step back from there wraps to die 2.
        QCOMPARE(focusWalk(3, true), QStringList({"Die 1", "Die 2", "Die 1"}));
        QCOMPARE(focusWalk(1, false), QStringList({"Die 2"}));

        // Space acts on the focused die, which keeps the focus to tell the roll; the rolled
        // dice stay in the round.
        press(code(Qt::Key_Space));
        QVERIFY(state().Flap[1].enabled);
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("Die 2"));
        // After the roll the round has 13 stops: two dice, nine flaps, % and #. Twelve steps from
        // die 2 pass the flaps and both numbers and end on die 1, one short of a full round.
        QCOMPARE(focusWalk(12, true),
                 QStringList({"Flap 1", "Flap 2", "Flap 3", "Flap 4", "Flap 5", "Flap 6", "Flap 7",
                              "Flap 8", "Flap 9", "%", "#", "Die 1"}));
        QCOMPARE(focusWalk(2, false), QStringList({"#", "%"}));
    }

    void spaceAndReturnActOnTheFocusedElement()
    {
        // With no focus Return rolls the dice, and it must not create a focus as a side effect.
        press(code(Qt::Key_Return));
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("none"));
        // From no focus, two steps cover the dice and eight more reach flap 8, the flap that
        // matches the roll by itself.
        focusWalk(10, true);
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("Flap 8"));
        press(code(Qt::Key_Space));
        QCOMPARE(flaps(), QStringLiteral(".......u."));
        press(code(Qt::Key_Return));
        QCOMPARE(flaps(), QStringLiteral("........."));
        // Return has just put flap 8 down again, so it is flipped up once more before the commit.
        // Three Tabs then pass flap 9 and % to reach #.
        press(code(Qt::Key_Space));
        focusWalk(3, true);
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("#"));
        press(code(Qt::Key_Space));
        QCOMPARE(flaps(), QStringLiteral(".......L."));
        // Only the dice take a press now.
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("Die 1"));

        // A concession from the focus hands it to the dice: "%" still takes presses, but the
        // next Space rolls.
        press(code(Qt::Key_Space));
        // Back from die 1: first #, then %.
        focusWalk(2, false);
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("%"));
        {
            BoxAnswerer boxes(m_board.get());
            press(code(Qt::Key_Return));
            QCOMPARE(boxes.seen.size(), std::size_t(1));
        }
        // Checks that % could have kept the focus, so that its move to die 1 is a choice and not
        // the result of % being disabled.
        QVERIFY(state().Conceed.enabled);
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("Die 1"));
        press(code(Qt::Key_Space));
        QVERIFY(state().Flap[1].enabled);
    }

    void keysThatNameAnElementTakeTheFocusToIt()
    {
        press(code(Qt::Key_Space));
        // Puts 5 in place of the rolled 8, so that flap 5 alone makes a sum that # can commit.
        state().DiceTotal = core::Cell::fromNumber(5);
        // The rows are steps of one game and must stay in this order: each starts from the flaps
        // and focus the one before left. The second '4' puts flap 4 down again, which leaves flap
        // 5 alone to match the total when # commits.
        const struct
        {
            const char *name;
            Key key;
            const char *focus;
            const char *flaps;
        } rows[] = {
            {"a digit flips its flap and focuses it", typed('4'), "Flap 4", "...u....."},
            {"Tab moves on from there", code(Qt::Key_Tab), "Flap 5", "...u....."},
            {"another digit moves the focus back", typed('4'), "Flap 4", "........."},
            {"= goes to the dice, which tell the roll", typed('='), "Die 1", "........."},
            {"= on a die stays", typed('='), "Die 1", "........."},
            {"# goes to the number it commits", typed('5'), "Flap 5", "....u...."},
            {"# commits, then the dice take the focus", typed('#'), "Die 1", "....L...."},
        };
        for (const auto &row : rows) {
            press(row.key);
            QVERIFY2(nameOf(table()->focusElement()) == QLatin1String(row.focus), row.name);
            QVERIFY2(flaps() == QLatin1String(row.flaps), row.name);
        }
        // A digit for a flap that takes no press leaves the focus.
        press(typed('3'));
        // The commit has ended the turn, so flap 3 takes no press, and its digit must not pull the
        // focus off the dice.
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("Die 1"));
    }

    void focusIsDrawnForTheKeyboardAlone()
    {
        const QImage mouseOnly = table()->grab().toImage();
        press(code(Qt::Key_Tab));
        const QImage focused = table()->grab().toImage();
        // Two pixels round die 1, clear of its border.
        QCOMPARE(nameOf(table()->focusElement()), QStringLiteral("Die 1"));
        // The outer edge of the expected ring. A changed pixel must lie on this rectangle's
        // one-pixel border, so the pixels next to the die have to stay as they were.
        const QRect ring = table()->dieRect(1).adjusted(-2, -2, 2, 2);
        int changed = 0;
        for (int y = 0; y < mouseOnly.height(); ++y) {
            for (int x = 0; x < mouseOnly.width(); ++x) {
                if (mouseOnly.pixel(x, y) == focused.pixel(x, y))
                    continue;
                ++changed;
                const bool onRing =
                    ring.contains(x, y) && !ring.adjusted(1, 1, -1, -1).contains(x, y);
                QVERIFY2(onRing, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }
        // Without this the loop would also pass if no focus were drawn at all.
        QVERIFY(changed > 0);
        // A press of the mouse on the cloth hides it again.
        QTest::mouseClick(table(), Qt::LeftButton, {}, QPoint(250, 110));
        QCOMPARE(table()->grab().toImage(), mouseOnly);
    }

    void railNumbersTakeClicksRoundTheirText()
    {
        struct Row
        {
            const char *name;
            ElementKind kind;
            QPoint offset;
            bool isHit;
        };
        // Offsets are from the centre of the drawn number. A click 7 px away must hit and one 10
        // px away must miss, so the target's edge lies between the two.
        const std::vector<Row> rows{
            {"7 px right of the # number", ElementKind::Tally, {7, 0}, true},
            {"7 px above the # number", ElementKind::Tally, {0, -7}, true},
            {"10 px right of the # number", ElementKind::Tally, {10, 0}, false},
            {"7 px left of the % number", ElementKind::Conceed, {-7, 0}, true},
            {"7 px below the % number", ElementKind::Conceed, {0, 7}, true},
            {"10 px left of the % number", ElementKind::Conceed, {-10, 0}, false},
            {"10 px above the % number", ElementKind::Conceed, {0, -10}, false},
        };
        // The numbers take no press before a roll, so without this each click would miss.
        press(code(Qt::Key_Space));
        for (const Row &row : rows) {
            // Asked for again in each row, as an earlier click may have changed the number and
            // with it the size of its text.
            const QRect drawn =
                row.kind == ElementKind::Tally ? table()->tallyRect() : table()->conceedRect();
            // The digit drawn is far smaller than a finger's target.
            QVERIFY(drawn.width() < TableView::MinTarget);
            // After a concession both numbers still take clicks: each click shows one box.
            BoxAnswerer boxes(m_board.get());
            QTest::mouseClick(table(), Qt::LeftButton, {}, drawn.center() + row.offset);
            // The box is the sign of a hit: one for a click that reached the number, none for a
            // click beside it.
            QVERIFY2(boxes.seen.size() == (row.isHit ? 1U : 0U), row.name);
        }
    }

    void menuItemsShowTheirShortcuts()
    {
        // An empty QKeySequence stands for an item that must show no shortcut.
        const std::vector<std::pair<const char *, QKeySequence>> items{
            {"GameNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"GameSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"GameLoad", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"GameEnd", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"Hrules", QKeySequence(Qt::Key_F1)},
            {"Hmplay", QKeySequence()},
            {"Habout", QKeySequence()},
        };
        for (const auto &[name, shortcut] : items)
            QCOMPARE(m_board->menuItem(QString::fromLatin1(name))->shortcut(), shortcut);
    }

    void shortcutsRunTheirItems()
    {
        {
            BoxAnswerer boxes(m_board.get());
            press(code(Qt::Key_F1));
            QCOMPARE(boxes.seen.size(), std::size_t(1));
            QVERIFY(boxes.seen[0].text.contains(QStringLiteral("Ravolo")));
        }
        Gplayer *players = m_board->players();
        // Ready before Ctrl+N is pressed, so that the players' window is closed again once it has
        // opened. That the action ran is the proof that the shortcut opened the window.
        WindowAction cancel(players, m_board.get(), [players] { players->close(); });
        press(code(Qt::Key_N, Qt::ControlModifier));
        QVERIFY(cancel.ran);
        QVERIFY(!cancel.timedOut);
    }

    void shortcutsWaitWhileTheWindowIsDisabled()
    {
        BoxAnswerer boxes(m_board.get());
        m_board->setEnabled(false);
        press(code(Qt::Key_F1));
        press(code(Qt::Key_Space));
        QCOMPARE(boxes.seen.size(), std::size_t(0));
        // A roll disables the dice, so dice that are still enabled show that Space did nothing.
        QVERIFY(state().Die[1].enabled);
    }

    void f10OpensTheMenusAndClosingThemGivesTheKeysBack()
    {
        QMenu *files = m_board->menuBar()->actions().at(0)->menu();
        press(code(Qt::Key_F10));
        // Popups and focus changes arrive through the event loop, so these checks poll for a while
        // instead of looking once.
        QTRY_COMPARE(QApplication::activePopupWidget(), files);
        press(code(Qt::Key_Escape));
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_COMPARE(QApplication::focusWidget(), m_board.get());
        // Space rolls: it neither opens the menu again nor, after it, Return runs an item.
        BoxAnswerer boxes(m_board.get());
        press(code(Qt::Key_Space));
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QVERIFY(state().Flap[1].enabled);
        press(code(Qt::Key_Return));
        QCOMPARE(boxes.seen.size(), std::size_t(0));
    }

    void closedBoxesAndWindowsGiveTheKeysBack()
    {
        {
            BoxAnswerer boxes(m_board.get());
            press(code(Qt::Key_F1));
            QCOMPARE(boxes.seen.size(), std::size_t(1));
        }
        // The active window changes only when the window system reports it, so this waits before
        // the next window is opened.
        QTRY_COMPARE(QApplication::activeWindow(), m_board.get());

        m_board->menuItem(QStringLiteral("GameScoreOn"))->trigger();
        Scores *scores = m_board->scores();
        scores->activateWindow();
        // Not qWaitForWindowActive: a window transient for the active one counts as active
        // before its own activation has come.
        QTRY_COMPARE(QApplication::activeWindow(), scores);
        // Sent to the score window's own handle, since press() would give the key to the board.
        QTest::keyClick(scores->windowHandle(), Qt::Key_Escape);
        QVERIFY(!scores->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), m_board.get());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
