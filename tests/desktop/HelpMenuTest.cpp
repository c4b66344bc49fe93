// The Help menu's items: each shows its text in one box and leaves the game as it was.
#include "Modal.h"

#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/QtHost.h"

#include <QAction>
#include <QtTest>

#include <memory>

namespace {

// Triggers Help menu items on a real Board and checks the wording of the message box that appears.
// snapshot() turns the game state into lines of text, and the first test compares those taken
// before and after the box to show that nothing moved. A BoxAnswerer is created before each
// trigger, and its seen list is read afterwards for the title and text. The folder named in the
// Sounds box follows HOME and XDG_DATA_HOME, so initTestCase() fixes both, and the second test
// swaps them and puts them back.
QString text(const core::Cell &cell)
{
    return QString::fromStdString(cell.text());
}

// Everything a help box must leave alone, one readable line per value.
QStringList snapshot(const core::State &state)
{
    // QCOMPARE on two lists gives the first index that differs, and the order here tells what it
    // is. With M for MaxPlayers, the players take 0 to M-1, the Pass line is M, flap n is M+n, die
    // d is M+9+d, the captions are M+12 to M+17 and the options line is M+18.
    QStringList lines;
    for (int p = 1; p <= core::MaxPlayers; ++p) {
        QStringList row;
        for (int r = 1; r <= core::PlayerRows; ++r)
            row << text(state.Players(p, r));
        // The number goes in first and the free text last, so a name that contains "%1" is not
        // taken for a placeholder.
        lines << QStringLiteral("player %1: %2").arg(p).arg(row.join(QLatin1Char('|')));
    }
    // One arg() call with five strings fills all the places in a single pass, so a cell text with
    // a percent sign in it cannot disturb the others.
    lines << QStringLiteral("Pass %1 maxP %2 Up %3 Score %4 dice %5")
                 .arg(text(state.Pass), text(state.maxP), text(state.Up), text(state.Score),
                      text(state.DiceTotal));
    for (int n = 1; n <= 9; ++n) {
        const core::FlapState &flap = state.Flap[n];
        lines << QStringLiteral("flap %1: %2 %3 %4")
                     .arg(n)
                     .arg(flap.top)
                     .arg(QString::fromStdString(flap.tag))
                     .arg(flap.enabled);
    }
    for (int d = 1; d <= 2; ++d) {
        const core::DieState &die = state.Die[d];
        lines << QStringLiteral("die %1: %2,%3 face %4 visible %5 enabled %6")
                     .arg(d)
                     .arg(die.left)
                     .arg(die.top)
                     .arg(die.picture.index)
                     .arg(die.visible)
                     .arg(die.enabled);
    }
    // Pointers let the loop read the labels in place instead of copying them into the list. The
    // lines carry no label name, so this order is the only clue to which caption changed.
    for (const core::Label *label : {&state.Tally, &state.Conceed, &state.DieTotal, &state.Mous[0],
                                     &state.Mous[1], &state.AllStat})
        lines << QStringLiteral("caption %1 enabled %2")
                     .arg(QString::fromStdString(label->caption))
                     .arg(label->enabled);
    // Settings are compared too, so a help item that switched one on or off would fail.
    lines << QStringLiteral("options %1 %2 cheat %3")
                 .arg(state.GameScoreOn)
                 .arg(state.GameDieOn)
                 .arg(state.CheatMode);
    return lines;
}

} // namespace

// QtTest calls initTestCase() once at the start, then runs each test once for every row added by
// the function of the same name ending in _data.
class HelpMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        // As the game names itself, with the user's data folder in its usual place.
        QCoreApplication::setApplicationName(QStringLiteral("ravolo"));
        // Fixed values keep the expected text independent of the account that runs the tests: the
        // Sounds row below counts on the data folder lying inside home and being shown as
        // ~/.local/share.
        qputenv("HOME", "/home/player");
        qputenv("XDG_DATA_HOME", "/home/player/.local/share");
    }

    // What each box shows, written out paragraph by paragraph: a slip in a word, a comma or
    // a blank, or a break more or less, fails its row.
    void itemShowsItsTextAndChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("paragraphs");
        // What stands between two paragraphs: a blank line in most boxes, a single line break in
        // About.
        QTest::addColumn<QString>("separator");
        // True for Sounds, whose text has one more separator after its last paragraph.
        QTest::addColumn<bool>("endsWithSeparator");
        const QString paragraphBreak = QStringLiteral("\n\n");
        // Neighbouring literals without a comma between them are joined into one paragraph, and a
        // comma starts the next. A comma lost or added while editing these lists therefore changes
        // the number of paragraphs expected.
        QTest::newRow("Rules")
            << "Hrules"
            << QStringList{"Try to match rolls of the dice by flipping up the numbered flaps.",
                           "For example if you roll a 5, you could flip up flaps 4&1, or 3&2, or "
                           "just 5.",
                           "Keep rolling and flipping until all the flaps are up. That's a Ravolo!",
                           "If no match is possible then click Concede (%). The total of the "
                           "remaining "
                           "flaps is your score. Lowest score, or most Ravolos wins!",
                           "Click on or drag&drop the dice to Roll.",
                           "Click on the Flap to flip up or down",
                           "When finished, click the number next to the pound (#) sign, (your "
                           "score).",
                           "To Concede click the number next to the percent (%) sign, (your "
                           "average)."}
            << paragraphBreak << false;
        QTest::newRow("Match Play")
            << "Hmplay"
            << QStringList{"To play against an opponent, select Match Play from the Files menu.",
                           "Enter the names for up to 4 players, or Click the check box to play "
                           "against "
                           "the computer,",
                           "Tip! Any player name beginning with an asterisk (*) is treated as a "
                           "computer "
                           "player, allowing for breathtaking PC vs PC competition!"}
            << paragraphBreak << false;
        QTest::newRow("Saving and Loading")
            << "Hsnload"
            << QStringList{"To save the current game select Save Game from the Files menu. The "
                           "default extension for saved game files is *.SAV",
                           "To continue a previous game, select Load Game from the Files menu.",
                           "New game resets the board and all scores."}
            << paragraphBreak << false;
        // With a single paragraph the separator does not occur in the text, and split() returns
        // the whole text as one element.
        QTest::newRow("The score board")
            << "Hsboard"
            << QStringList{"To view the scores, select Score Board from the Options menu."}
            << paragraphBreak << false;
        QTest::newRow("Dice") << "Hdice"
                              << QStringList{"Selecting Tumble from the Options menu allows the "
                                             "dice to roll in random directions."}
                              << paragraphBreak << false;
        // The blanks at the end of the second and third paragraphs are part of the expected text,
        // so keep them when rewrapping these lines.
        QTest::newRow("Sounds")
            << "Haudio"
            << QStringList{"Ravolo has the ability to play a sound effects.",
                           "By default, Ravolo will search ~/.local/share/ravolo/media/ and "
                           "play the included (RAVOLOx.WAV) files. ",
                           "You can substitute these by simply overwiting RAVOLOx.WAV with your "
                           "own custom WAV files. "}
            << paragraphBreak << true;
        // The leading blanks, three, five and six of them, are compared as well.
        QTest::newRow("About") << "Habout"
                               << QStringList{"   Ravolo Pro v1.2002.", "     Brought to you by",
                                              "      the Ravolo team"}
                               << QStringLiteral("\n") << false;
        QTest::newRow("Keys")
            << "Hkeys"
            << QStringList{"Space or Return rolls the dice, or presses what the focus ring is on.",
                           "The digits 1 to 9 flip their flaps. \"#\" (or Enter) commits the "
                           "flaps that are up; \"%\" concedes.",
                           "\"=\" tells the dice, the flaps and the percentage again. H shows the "
                           "coach beside the table; H again moves the keys into it, and Escape "
                           "gives them back.",
                           "Tab and Shift+Tab move the focus ring over the dice, the flaps, the "
                           "number beside \"%\" and the number beside \"#\".",
                           "F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a "
                           "new game, Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the "
                           "program and F1 shows the rules. Escape closes a window as Cancel.",
                           "Orca keeps the keypad for itself: with Orca, commit with \"#\" and "
                           "concede with \"%\"."}
            << paragraphBreak << false;
    }
    void itemShowsItsTextAndChangesNothing()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, paragraphs);
        QFETCH(QString, separator);
        QFETCH(bool, endsWithSeparator);

        Board board;
        // The dice total is read straight after the click below, so the tumbling must not take
        // time.
        board.host().setTumblePause(0);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // A game in progress: two players, a roll and a flap up.
        core::State &state = board.state();
        // state is a reference, so these writes change the board's own game, the one that the help
        // item could disturb.
        state.Players(1, core::Row::Name) = core::Cell::fromText("Rookie");
        state.Players(1, core::Row::Rnd) = core::Cell::fromNumber(2);
        state.Players(2, core::Row::Name) = core::Cell::fromText("*Dibo");
        state.maxP = core::Cell::fromNumber(2);
        QTest::mouseClick(board.table(), Qt::LeftButton, {}, board.table()->dieRect(1).center());
        // Two dice total at least 2, so a smaller value means that the click did not roll. This
        // check and the one on flap 1 make sure the snapshot shows a game in progress; on an
        // untouched board, an item that reset the game could go unnoticed.
        QVERIFY(state.DiceTotal.value() >= 2);
        QTest::mouseClick(board.table(), Qt::LeftButton, {}, board.table()->flapRect(1).center());
        QVERIFY(state.Flap[1].isUp());
        const QStringList before = snapshot(state);

        // Has to exist before the trigger: trigger() runs the item's slot directly, and the seen
        // list is read as soon as it returns.
        BoxAnswerer boxes(&board);
        board.menuItem(item)->trigger();

        // Also guards the index below, since a failed comparison leaves the function at once.
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo Pro"));
        // Line by line first, so a failure names the paragraph; then the breaks, exactly.
        const QString shown = boxes.seen[0].text;
        // A text that ends with the separator gives an empty last element: "a", break, "b", break
        // splits into "a", "b" and "". The branch below checks that element and removes it, so
        // that the lists can be compared.
        QStringList shownParagraphs = shown.split(separator);
        if (endsWithSeparator) {
            QVERIFY2(shown.endsWith(separator), qPrintable(shown.right(20)));
            QCOMPARE(shownParagraphs.takeLast(), QString());
        }
        QCOMPARE(shownParagraphs, paragraphs);
        // For Sounds, three paragraphs give two separators from join() and a third added at the
        // end.
        QCOMPARE(shown, paragraphs.join(separator) + (endsWithSeparator ? separator : QString()));
        QCOMPARE(snapshot(state), before);
        // Once the box has gone, the board must accept input again.
        QVERIFY(board.isEnabled());
    }

    // The Sounds box names the folder where the player's own cues are looked up.
    void soundsBoxNamesThePlayersFolder_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("shown");
        QTest::newRow("inside home, shortened to ~")
            << QByteArray("/home/player") << QByteArray("/home/player/data")
            << "~/data/ravolo/media/";
        // Cutting "/home/player/" off the front and putting "~" there would give "~.local/share";
        // the slash after the tilde has to remain.
        QTest::newRow("home with a closing slash")
            << QByteArray("/home/player/") << QByteArray("/home/player/.local/share")
            << "~/.local/share/ravolo/media/";
        QTest::newRow("outside home, in full")
            << QByteArray("/home/player") << QByteArray("/srv/games") << "/srv/games/ravolo/media/";
        // A bare comparison of the first characters would accept this folder and show
        // "~2/share/ravolo/media/". Home has to match up to a whole folder name.
        QTest::newRow("a sibling that begins like home is not in it")
            << QByteArray("/home/player") << QByteArray("/home/player2/share")
            << "/home/player2/share/ravolo/media/";
        // Every absolute path lies below the root, yet the folder is expected in full and not as
        // "~/share".
        QTest::newRow("home is the root")
            << QByteArray("/") << QByteArray("/share") << "/share/ravolo/media/";
    }
    void soundsBoxNamesThePlayersFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, shown);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        // Both variables are set before the Board is built, so it sees the row's values from its
        // construction until the box is shown.
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", dataHome);
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        BoxAnswerer boxes(&board);
        board.menuItem(QStringLiteral("Haudio"))->trigger();
        // Restored ahead of the comparisons below, because a failing one returns at once and would
        // leave this row's values to the rows after it.
        qputenv("HOME", oldHome);
        qputenv("XDG_DATA_HOME", oldDataHome);
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        // Index 1 is the second paragraph, the one with the folder. value() returns an empty
        // string when there are fewer paragraphs, so a short text fails the comparison instead of
        // reading past the end of the list.
        const QString paragraph = boxes.seen[0].text.split(QStringLiteral("\n\n")).value(1);
        QCOMPARE(paragraph, QStringLiteral("By default, Ravolo will search %1 and play the "
                                           "included (RAVOLOx.WAV) files. ")
                                .arg(shown));
    }
};

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
