// Long sessions in a real X server: every message box goes with all it made, so nothing
// grows from box to box or from round to round.
#include "ComputerRounds.h"

#include "desktop/windows/QtHost.h"

#include <QtTest>

class LongGameTest : public QObject
{
    Q_OBJECT

private:
    /// At most the focus window's own connection stays: one per window.
    static bool hasNoLeftoverReceivers(const Leftovers &seen)
    {
        return seen.focusReceivers <= seen.windows;
    }

private slots:
    void boxesOneAfterAnotherLeaveNothingBehind()
    {
        // As in a chain of computer turns: each box opens right after the last one closed.
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        BoxAnswerer boxes(&board);
        QtHost &host = board.host();
        Leftovers atFrom;
        for (int shown = 1; shown <= 200; ++shown) {
            host.messageBox({core::MessageId::Oops}, core::Buttons::Ok, core::AppTitle);
            if (shown == 10)
                atFrom = Leftovers::now();
        }
        const Leftovers atEnd = Leftovers::now();
        QCOMPARE(boxes.seen.size(), std::size_t(200));
        QVERIFY2(hasNoLeftoverReceivers(atEnd),
                 qPrintable(QStringLiteral("%1 receivers of focusObjectChanged in %2 windows")
                                .arg(atEnd.focusReceivers)
                                .arg(atEnd.windows)));
        QCOMPARE(atEnd.widgets, atFrom.widgets);
        QCOMPARE(atEnd.windows, atFrom.windows);
        QCOMPARE(atEnd.objects, atFrom.objects);
    }

    void computerRoundsLeaveNothingBehind()
    {
        Board board;
        board.host().setTumblePause(0);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        constexpr int From = 20;
        constexpr int Rounds = 220;
        Leftovers atFrom;
        Leftovers atEnd;
        QVERIFY2(playComputerRounds(board, Rounds,
                                    [&](int round) {
                                        if (round == From)
                                            atFrom = Leftovers::now();
                                        if (round == Rounds - 1)
                                            atEnd = Leftovers::now();
                                    }),
                 "the chain of computer turns ended with the human player's new game");
        QVERIFY2(hasNoLeftoverReceivers(atEnd),
                 qPrintable(QStringLiteral("%1 receivers of focusObjectChanged in %2 windows")
                                .arg(atEnd.focusReceivers)
                                .arg(atEnd.windows)));
        QCOMPARE(atEnd.widgets, atFrom.widgets);
        QCOMPARE(atEnd.windows, atFrom.windows);
        QCOMPARE(atEnd.objects, atFrom.objects);
        QCOMPARE(board.state().Players(1, core::Row::Name).text(), std::string("Ann"));
    }
};

QTEST_MAIN(LongGameTest)
#include "LongGameTest.moc"
