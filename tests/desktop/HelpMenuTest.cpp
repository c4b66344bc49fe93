// The Help menu's items: each shows its text in one box and leaves the game as it was.
#include "Modal.h"

#include "core/HelpTexts.h"
#include "desktop/Board.h"
#include "desktop/QtHost.h"
#include "desktop/TableView.h"
#include "desktop/Twips.h"

#include <QAction>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(core::HelpTopic)

namespace {

QString text(const core::Cell &cell)
{
    return QString::fromStdString(cell.text());
}

// Everything a help box must leave alone, one readable line per value.
QStringList snapshot(const core::State &state)
{
    QStringList lines;
    for (int p = 1; p <= core::MaxPlayers; ++p) {
        QStringList row;
        for (int r = 1; r <= core::PlayerRows; ++r)
            row << text(state.Players(p, r));
        lines << QStringLiteral("player %1: %2").arg(p).arg(row.join(QLatin1Char('|')));
    }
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
    for (const core::Label *label : {&state.Tally, &state.Conceed, &state.DieTotal, &state.Mous[0],
                                     &state.Mous[1], &state.AllStat})
        lines << QStringLiteral("caption %1 enabled %2")
                     .arg(QString::fromStdString(label->caption))
                     .arg(label->enabled);
    lines << QStringLiteral("options %1 %2 cheat %3")
                 .arg(state.GameScoreOn)
                 .arg(state.GameDieOn)
                 .arg(state.CheatMode);
    return lines;
}

} // namespace

class HelpMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void itemShowsItsTextAndChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<core::HelpTopic>("topic");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("Rules") << "Hrules" << core::HelpTopic::Rules
                               << "Try to match rolls of the dice"
                               << "(your average).";
        QTest::newRow("Match Play")
            << "Hmplay" << core::HelpTopic::MatchPlay << "To play against an opponent"
            << "breathtaking PC vs PC competition!";
        QTest::newRow("Saving and Loading")
            << "Hsnload" << core::HelpTopic::SavingAndLoading << "To save the current game"
            << "resets the board and all scores.";
        QTest::newRow("The score board")
            << "Hsboard" << core::HelpTopic::ScoreBoard << "To view the scores"
            << "select Score Board from the Options menu.";
        QTest::newRow("Dice") << "Hdice" << core::HelpTopic::Dice << "Selecting Tumble"
                              << "roll in random directions.";
        QTest::newRow("Sounds") << "Haudio" << core::HelpTopic::Sounds << "Ravolo has the ability"
                                << "your own custom WAV files. \n\n";
        QTest::newRow("About") << "Habout" << core::HelpTopic::About << "   Ravolo Pro v1.2002.\n"
                               << QString();
    }
    void itemShowsItsTextAndChangesNothing()
    {
        QFETCH(QString, item);
        QFETCH(core::HelpTopic, topic);
        QFETCH(QString, start);
        QFETCH(QString, end);

        Board board;
        board.host().setTumblePause(0);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // A game in progress: two players, a roll and a flap up.
        core::State &state = board.state();
        state.Players(1, core::Row::Name) = core::Cell::fromText("Rookie");
        state.Players(1, core::Row::Rnd) = core::Cell::fromNumber(2);
        state.Players(2, core::Row::Name) = core::Cell::fromText("*Dibo");
        state.maxP = core::Cell::fromNumber(2);
        QTest::mouseClick(board.table(), Qt::LeftButton, {}, board.table()->dieRect(1).center());
        QVERIFY(state.DiceTotal.value() >= 2);
        QTest::mouseClick(board.table(), Qt::LeftButton, {}, board.table()->flapRect(1).center());
        QVERIFY(state.Flap[1].isUp());
        const QStringList before = snapshot(state);

        BoxAnswerer boxes(&board);
        board.menuItem(item)->trigger();

        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo Pro"));
        QString expected = fromGameText(core::helpText(topic));
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(boxes.seen[0].text, expected);
        // The row's own topic, with the paragraph breaks as empty lines.
        QVERIFY2(expected.startsWith(start), qPrintable(expected.left(60)));
        QVERIFY2(expected.endsWith(end), qPrintable(expected.right(60)));
        QCOMPARE(snapshot(state), before);
        QVERIFY(board.isEnabled());
    }
};

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
