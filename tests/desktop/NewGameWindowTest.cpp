// New game through the players window, the score board, and turns passing between players.
#include "Modal.h"

#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gplayer.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Text and number cells are made by separate calls, so a test fixes the kind of a cell along with
// its value.
core::Cell text(const char *value)
{
    return core::Cell::fromText(value);
}

core::Cell number(double value)
{
    return core::Cell::fromNumber(value);
}

} // namespace

// Drives a real Board through clicks and keys, then reads the outcome from its state and from the
// score list. Each test gets a Board of its own from init(), so nothing typed or scored in one
// test reaches the next.
class NewGameWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init();
    void cleanup() { m_board.reset(); }

    void okStartsTheGameOfTheBoxes_data();
    void okStartsTheGameOfTheBoxes();
    void cancelAndCloseBoxChangeNothing_data();
    void cancelAndCloseBoxChangeNothing();
    void windowKeepsItsStateBetweenUses();
    void chalkBoardShowsThenHidesAndRebuildsBothTimes();
    void scoreBoardClosedByThePlayerTakesTheCheck_data();
    void scoreBoardClosedByThePlayerTakesTheCheck();
    void concessionWhileHiddenRefillsTheList();
    void twoPlayersTakeTurns();
    void cancelOnAConcessionStartsANewGame();

private:
    core::State &state() { return m_board->state(); }
    TableView *table() { return m_board->table(); }
    Gplayer *players() { return m_board->players(); }
    QStringList scoreLines() { return m_board->scores()->lines(); }
    // Looks a child of the players window up by type and object name. A missing control ends the
    // whole run through qFatal(), so callers may use the result without a null check.
    template <typename T> T *control(const QString &name)
    {
        T *found = players()->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit *box(int i) { return control<QLineEdit>(QStringLiteral("Pname%1").arg(i)); }
    QCheckBox *vsPc() { return control<QCheckBox>(QStringLiteral("Check1")); }
    void click(const char *button) { control<QPushButton>(QString::fromLatin1(button))->click(); }

    /// Replaces a box's text by typing; a letter that no key gives comes from the input method.
    void type(QLineEdit *edit, const QString &text)
    {
        // Selecting the whole text and deleting it empties the box first. With an empty `text` the
        // loop below does nothing and the box stays empty, which the rows with "" rely on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(edit, QString(c));
                continue;
            }
            // sendEvent() delivers the commit before it returns, so letters from the input method
            // and from keys keep their order, as in "Öz".
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(edit, &commit);
        }
    }
    /// Files > New game, with `action` run in the players window while it waits.
    bool newGame(const std::function<void()> &action);
    /// A game in progress: four players with figures, flap 2 locked, player 3 to play.
    void setGameInProgress();
    void roll();
    void concede();

    // Made anew by init() and destroyed by cleanup(); the accessors above point into it and are
    // valid only in between.
    std::unique_ptr<Board> m_board;
};

void NewGameWindowTest::init()
{
    m_board = std::make_unique<Board>();
    // roll() reads the dice straight after its click, so the tumble is given a pause of zero.
    m_board->host().setTumblePause(0);
    m_board->show();
    // A failed check in init() makes Qt Test skip the test function, so no test clicks on a window
    // that never came up.
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
}

bool NewGameWindowTest::newGame(const std::function<void()> &action)
{
    // The watcher has to exist before the trigger: the window is opened and answered inside
    // trigger(), and the results in `act` are read right after it returns.
    WindowAction act(players(), m_board.get(), action);
    m_board->menuItem(QStringLiteral("GameNew"))->trigger();
    // True only when the action ran, the wait ended in time, the title was right and the main
    // window was disabled meanwhile, that is, the window was modal.
    return act.ran && !act.timedOut && act.title == QStringLiteral("Select players") &&
           !act.wasBoardEnabled;
}

void NewGameWindowTest::setGameInProgress()
{
    // The figures agree with each other: player 3 has 3 rounds and a total of 60, which gives the
    // average of 20.
    core::Players &table = state().Players;
    const char *names[] = {"Ann", "Bea", "*Cy", "Dee"};
    for (int p = 1; p <= 4; ++p) {
        table(p, core::Row::Name) = text(names[p - 1]);
        table(p, core::Row::Rnd) = number(p);
        table(p, core::Row::Tot) = number(20 * p);
        table(p, core::Row::Avg) = number(20);
        table(p, core::Row::Nogs) = number(0);
    }
    // These values all differ from those of a new game, so a reset shows, and so does a change
    // that Cancel should have prevented.
    state().maxP = number(4);
    state().Pass = number(3);
    state().Flap[2].top = core::FlapUp;
    state().Flap[2].tag = core::Locked;
    state().Score = number(2);
    state().Conceed.caption = "5";
    // The table was written directly, so the game is asked to bring its score list up to date
    // before a test notes the lines.
    m_board->game().GameScore();
}

void NewGameWindowTest::roll()
{
    // Two dice give at least 2, so a lower total means the click did not roll. A failed QVERIFY
    // here leaves only this helper; the calling test goes on, though marked as failed.
    QTest::mouseClick(table(), Qt::LeftButton, {}, table()->dieRect(1).center());
    QVERIFY(state().DiceTotal.value() >= 2);
    QVERIFY(state().Conceed.enabled);
}

void NewGameWindowTest::concede()
{
    // Conceding brings up a message box, so callers keep a BoxAnswerer or the click would wait for
    // an answer.
    QTest::mouseClick(table(), Qt::LeftButton, {}, table()->conceedRect().center());
}

void NewGameWindowTest::okStartsTheGameOfTheBoxes_data()
{
    // `boxes` is what goes into the four boxes, `tick` whether "vs PC" is clicked, and `names` the
    // players expected afterwards, in order.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QStringList>("names");

    // Box 4 is typed into only while "vs PC" enables it.
    QTest::newRow("boxes as they start")
        << QStringList{"Rookie", "", "", "Dibo"} << false << QStringList{"Rookie", "Dibo"};
    // The star in front of a name marks the computer player.
    QTest::newRow("vs PC marks the last name")
        << QStringList{"Rookie", "", "", "Dibo"} << true << QStringList{"Rookie", "*Dibo"};
    // Spaces around a name are kept. "B" is too short and leaves no gap: Cy from box 3 becomes
    // player 2.
    QTest::newRow("names as typed, one letter skipped")
        << QStringList{" Ann ", "B", "Cy", "Dibo"} << false << QStringList{" Ann ", "Cy", "Dibo"};
    // The star goes to the last name taken, not to a fixed box: with box 4 empty, Hal becomes
    // "*Hal".
    QTest::newRow("vs PC with box 4 emptied marks box 3")
        << QStringList{"Al", "", "Hal", ""} << true << QStringList{"Al", "*Hal"};
    QTest::newRow("four players") << QStringList{"Ann", "Bea", "Cy", "Dee"} << true
                                  << QStringList{"Ann", "Bea", "Cy", "*Dee"};
    // Characters, not bytes, are counted.
    QTest::newRow("one letter of several bytes skipped")
        << QStringList{"é", "Ö", "中", "Dibo"} << false << QStringList{"Dibo"};
    QTest::newRow("two letters of several bytes taken")
        << QStringList{"Öz", "中文", "", "Dibo"} << false << QStringList{"Öz", "中文", "Dibo"};
}

void NewGameWindowTest::okStartsTheGameOfTheBoxes()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, tick);
    QFETCH(QStringList, names);
    // Starting from four players with figures shows whether anything of the old game survives in
    // the new one.
    setGameInProgress();

    QString boxFour;
    QVERIFY(newGame([&] {
        // The tick comes before the typing because it enables box 4; the loop passes over a
        // disabled box.
        if (tick)
            vsPc()->click();
        for (int i = 1; i <= 4; ++i) {
            if (box(i)->isEnabled())
                type(box(i), boxes[i - 1]);
        }
        // Without the tick box 4 is never typed into and must still hold its first text, so the
        // rows without it give "Dibo" there.
        boxFour = box(4)->text();
        click("Command1");
    }));
    QCOMPARE(boxFour, boxes[3]);

    // A fresh table with only the names filled in. Comparing whole tables also catches figures or
    // extra players left from the old game.
    core::Players expected;
    QStringList lines;
    for (int p = 1; p <= names.size(); ++p) {
        expected(p, core::Row::Name) = core::Cell::fromText(toGameText(names[p - 1]));
        // A line is the name, a tab, and four figures each followed by " - ". Empty figures leave
        // just the separators, hence " -  -  -  - ".
        lines << names[p - 1] + QStringLiteral("\t -  -  -  - ");
    }
    QVERIFY(state().Players == expected);
    QCOMPARE(state().maxP.value(), double(names.size()));
    QCOMPARE(scoreLines(), lines);
    // The board is reset; the turn stays with the player whose turn it was.
    QCOMPARE(state().Flap[2].top, core::FlapDown);
    QCOMPARE(state().Flap[2].tag, std::string("0"));
    QCOMPARE(state().Score.value(), 0.0);
    QCOMPARE(state().Conceed.caption, std::string("0"));
    QCOMPARE(state().Pass.value(), 3.0);
    QVERIFY(!players()->isVisible());
    QVERIFY(m_board->isEnabled());
}

void NewGameWindowTest::cancelAndCloseBoxChangeNothing_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void NewGameWindowTest::cancelAndCloseBoxChangeNothing()
{
    QFETCH(bool, byCloseBox);
    setGameInProgress();
    // A copy, since state() returns a reference into the running game and would show any change on
    // both sides of the comparison.
    const core::Players before = state().Players;
    const QStringList linesBefore = scoreLines();

    QVERIFY(newGame([&] {
        // A changed name and a changed tick give the window something to discard; if they leaked
        // into the game, Zed would appear in the table.
        type(box(1), QStringLiteral("Zed"));
        vsPc()->click();
        if (byCloseBox)
            players()->close();
        else
            click("Command3");
    }));

    QVERIFY(state().Players == before);
    QCOMPARE(state().maxP.value(), 4.0);
    QCOMPARE(scoreLines(), linesBefore);
    QVERIFY(state().Flap[2].isLocked());
    QCOMPARE(state().Score.value(), 2.0);
    QCOMPARE(state().Conceed.caption, std::string("5"));
    QVERIFY(!players()->isVisible());
    QVERIFY(m_board->isEnabled());
}

void NewGameWindowTest::windowKeepsItsStateBetweenUses()
{
    QVERIFY(newGame([&] {
        click("Command2"); // Clear
        type(box(2), QStringLiteral("Ann"));
        // Box 4 takes typing only after this click has enabled it.
        vsPc()->click();
        type(box(4), QStringLiteral("Hal"));
        click("Command1");
    }));
    QCOMPARE(scoreLines(), QStringList({"Ann\t -  -  -  - ", "*Hal\t -  -  -  - "}));

    // Cancel leaves the game alone but not the window empty: "Zed" stays in box 3 and is found at
    // the third opening.
    QVERIFY(newGame([&] {
        type(box(3), QStringLiteral("Zed"));
        click("Command3");
    }));

    QStringList found;
    bool ticked = false;
    bool boxFourEnabled = false;
    // The findings are carried out of the action and compared later. A failed QCOMPARE in here
    // would return from the action only, before the click that closes the window.
    QVERIFY(newGame([&] {
        for (int i = 1; i <= 4; ++i)
            found << box(i)->text();
        ticked = vsPc()->isChecked();
        boxFourEnabled = box(4)->isEnabled();
        click("Command1");
    }));
    QCOMPARE(found, QStringList({"", "Ann", "Zed", "Hal"}));
    QVERIFY(ticked);
    QVERIFY(boxFourEnabled);
    // The text typed before the cancelled use counts once OK is clicked, so Zed joins as player 2
    // and the star stays with Hal.
    QCOMPARE(scoreLines(),
             QStringList({"Ann\t -  -  -  - ", "Zed\t -  -  -  - ", "*Hal\t -  -  -  - "}));
}

void NewGameWindowTest::chalkBoardShowsThenHidesAndRebuildsBothTimes()
{
    QAction *item = m_board->menuItem(QStringLiteral("GameScoreOn"));
    // Writing to the state does not touch the list; it stays empty until the menu item builds it.
    state().Players(1, core::Row::Name) = text("Ann");
    state().maxP = number(1);
    QVERIFY(scoreLines().isEmpty());

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(m_board->scores()->isVisible());
    QCOMPARE(scoreLines(), QStringList({"Ann\t -  -  -  - "}));
    // Modeless: the main window stays usable.
    QVERIFY(m_board->isEnabled());

    // Changed while the board is shown, so the lines can only be right below if hiding rebuilds
    // the list as well. The figures fit together: 50 over 2 rounds is 25.
    state().Players(1, core::Row::Rnd) = number(2);
    state().Players(1, core::Row::Tot) = number(50);
    state().Players(1, core::Row::Avg) = number(25);
    state().Players(1, core::Row::Nogs) = number(1);
    state().Players(2, core::Row::Name) = text("*Bo");
    state().maxP = number(2);
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!m_board->scores()->isVisible());
    QCOMPARE(scoreLines(), QStringList({"Ann\t2 - 50 - 25 - 1 - ", "*Bo\t -  -  -  - "}));
}

void NewGameWindowTest::scoreBoardClosedByThePlayerTakesTheCheck_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("close box") << false;
    QTest::newRow("Escape") << true;
}

// The board closed by the player used to leave the item checked, so that choosing it next
// only unchecked it and nothing opened.
void NewGameWindowTest::scoreBoardClosedByThePlayerTakesTheCheck()
{
    QFETCH(bool, byEscape);
    QAction *item = m_board->menuItem(QStringLiteral("GameScoreOn"));
    item->trigger();
    QVERIFY(m_board->scores()->isVisible());

    if (byEscape)
        QTest::keyClick(m_board->scores(), Qt::Key_Escape);
    else
        QVERIFY(m_board->scores()->close());
    QVERIFY(!m_board->scores()->isVisible());
    // The check on the item and the flag in the state both have to follow the window, however it
    // was closed.
    QVERIFY(!item->isChecked());
    QVERIFY(!state().GameScoreOn);

    state().Players(1, core::Row::Name) = text("Ann");
    state().maxP = number(1);
    // A single trigger has to open the board again and fill it with the player added while it was
    // closed.
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(m_board->scores()->isVisible());
    QCOMPARE(scoreLines(), QStringList({"Ann\t -  -  -  - "}));
}

void NewGameWindowTest::concessionWhileHiddenRefillsTheList()
{
    // With the boxes as they start, the game is between Rookie and Dibo.
    QVERIFY(newGame([&] { click("Command1"); }));
    QVERIFY(!m_board->scores()->isVisible());

    roll();
    {
        BoxAnswerer boxes(m_board.get());
        concede();
        QCOMPARE(boxes.seen.size(), std::size_t(1));
    }
    // No flap was raised, so the round counts 1 + 2 + ... + 9 = 45, which after one round is both
    // total and average.
    const QStringList lines{"Rookie\t1 - 45 - 45 - 0 - ", "Dibo\t -  -  -  - "};
    QCOMPARE(scoreLines(), lines);

    m_board->menuItem(QStringLiteral("GameScoreOn"))->trigger();
    QVERIFY(m_board->scores()->isVisible());
    QCOMPARE(scoreLines(), lines);
}

void NewGameWindowTest::twoPlayersTakeTurns()
{
    QVERIFY(newGame([&] { click("Command1"); }));
    QCOMPARE(state().Pass.value(), 1.0);

    // Rookie commits one roll with one or two flaps, rolls again and concedes.
    roll();
    const int total = static_cast<int>(state().DiceTotal.value());
    // Picks flaps that add up to the roll: a total of 7 takes flap 7, and 11 takes flaps 9 and 2.
    // The largest total, 12, takes 9 and 3, so the two never coincide.
    const std::vector<int> flaps = total <= 9 ? std::vector<int>{total} : std::vector{9, total - 9};
    for (int n : flaps)
        QTest::mouseClick(table(), Qt::LeftButton, {}, table()->flapRect(n).center());
    QCOMPARE(state().Tally.caption, std::to_string(total));
    // A click on the tally commits the raised flaps, which locks them.
    QTest::mouseClick(table(), Qt::LeftButton, {}, table()->tallyRect().center());
    QVERIFY(state().Flap[flaps[0]].isLocked());
    roll();

    // One answerer serves both concessions, so `seen` grows: Rookie's box is at 0 and Dibo's at 1.
    BoxAnswerer boxes(m_board.get());
    concede();
    QCOMPARE(boxes.seen.size(), std::size_t(1));
    // The percentage depends on the dice, so only the start of the text is fixed.
    QVERIFY2(boxes.seen[0].text.startsWith(QStringLiteral("Rookie, concedes with ")),
             qPrintable(boxes.seen[0].text));
    QCOMPARE(state().Pass.value(), 2.0);
    QCOMPARE(state().Flap[flaps[0]].top, core::FlapDown);

    roll();
    concede();
    QCOMPARE(boxes.seen.size(), std::size_t(2));
    QCOMPARE(boxes.seen[1].text, QStringLiteral("Dibo, concedes with 0%."));
    QCOMPARE(state().Pass.value(), 1.0);

    // The points left standing are 45 less the committed roll: a roll of 11 leaves 34, shown as
    // total and as average after one round.
    const QString left = QString::number(45 - total);
    QCOMPARE(scoreLines(), QStringList({QStringLiteral("Rookie\t1 - %1 - %1 - 0 - ").arg(left),
                                        QStringLiteral("Dibo\t1 - 45 - 45 - 0 - ")}));
    QVERIFY(m_board->isEnabled());
}

void NewGameWindowTest::cancelOnAConcessionStartsANewGame()
{
    QVERIFY(newGame([&] { click("Command1"); }));
    roll();

    // Cancel answers the first box, which leads to a new game; the second concession below is
    // recorded as usual.
    BoxAnswerer boxes(m_board.get(), {QMessageBox::Cancel});
    // Set up before the concession, because the players window opens while that click is still
    // being handled.
    WindowAction act(players(), m_board.get(), [&] {
        type(box(1), QStringLiteral("Ann"));
        type(box(2), QStringLiteral("Bea"));
        click("Command1");
    });
    concede();
    QVERIFY(act.ran && !act.timedOut);
    QVERIFY(!act.wasBoardEnabled);
    QCOMPARE(boxes.seen.size(), std::size_t(1));

    // Rookie's round is gone with the old table; the turn passes on in the new one.
    QCOMPARE(scoreLines(),
             QStringList({"Ann\t -  -  -  - ", "Bea\t -  -  -  - ", "Dibo\t -  -  -  - "}));
    // Player 1 conceded, so player 2 is next, though that is now Bea.
    QCOMPARE(state().Pass.value(), 2.0);
    QVERIFY(m_board->isEnabled());

    roll();
    concede();
    QCOMPARE(boxes.seen.size(), std::size_t(2));
    QCOMPARE(boxes.seen[1].text, QStringLiteral("Bea, concedes with 0%."));
    QCOMPARE(state().Pass.value(), 3.0);
    QCOMPARE(scoreLines()[1], QStringLiteral("Bea\t1 - 45 - 45 - 0 - "));
}

QTEST_MAIN(NewGameWindowTest)
#include "NewGameWindowTest.moc"
