// Two players by hand in a real X server: the players window, two turns and the score board.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QListWidget>
#include <QtTest>

#include <memory>

namespace {

/// How many pixels of `image` have exactly the colour `rgb`, as a share of all.
double shareOf(const QImage &image, QRgb rgb)
{
    qint64 matching = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reads four bytes per pixel, so the image must be in a 32-bit format. Building the colour
        // anew from red, green and blue leaves the alpha out of the comparison.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            matching += qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == rgb ? 1 : 0;
    }
    // An empty image gives 0 / 0, which is not a number and fails each comparison made with it
    // below.
    return static_cast<double>(matching) / (static_cast<double>(image.width()) * image.height());
}

} // namespace

// One game told in three tests that build on each other in the order they are declared: the names
// are entered, both players take a turn, and the score board shows the result. The board and the
// expected scores carry over from one to the next, so a test can't be run alone or moved.
class TwoPlayersTest : public QObject
{
    Q_OBJECT

private:
    /// One player's turn: a roll, the flaps that match it, the commit, a second roll and the
    /// concession.
    void playTurn(const QString &name)
    {
        core::State &state = m_board->state();
        const int total = rollByHand(*m_board);
        QVERIFY2(total >= 2 && total <= 12, "a click on a die rolls");
        for (int flap : flapsFor(total))
            flipByHand(*m_board, flap);
        QCOMPARE(state.Up.value(), double(total));
        commitByHand(*m_board);
        QCOMPARE(state.Score.value(), double(total));
        // The first flap stands for the whole set: once committed, it must be locked.
        QVERIFY(state.Flap[flapsFor(total).front()].isLocked());
        // The number beside "%" takes clicks again after the next roll.
        QVERIFY(!state.Conceed.enabled);
        // Nothing is flipped after this roll, so its total does not enter the score.
        rollByHand(*m_board);
        QVERIFY(state.Conceed.enabled);
        const QString message = concedeByHand(*m_board);
        // The name at the start shows that the turn belonged to the expected player.
        QVERIFY2(message.startsWith(name + QStringLiteral(", concedes with ")),
                 qPrintable(message));
        // The score expected for the turn: after a first roll of 7 it is 45 - 7 = 38. A failed
        // check above returns before this line, so the list then stays short.
        m_scores.push_back(45 - total);
    }

    std::unique_ptr<Board> m_board;
    // Filled by playTurn() in the order of play, so player p's score is at p - 1.
    std::vector<int> m_scores;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        installFontSubstitutions();
        m_board = std::make_unique<Board>();
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanupTestCase() { m_board.reset(); }

    void newGameTakesTwoNamesFromThePlayersWindow()
    {
        QRect geometry;
        QImage shot;
        // Place and picture are taken while the window is still open; by the time the call returns
        // it is hidden again.
        newGameByHand(*m_board, {QStringLiteral("Ann"), QStringLiteral("Bob")},
                      [&](Gplayer &window) {
                          geometry = window.frameGeometry();
                          shot = shotOf(window);
                      });
        QVERIFY(shot.save(QStringLiteral("players.png")));
        // No window manager: the client area is the whole window, where the game put it.
        QCOMPARE(geometry, QRect(196, 160, 425, 242));
        // Half is enough, since the text and the controls cover part of the grey.
        QVERIFY2(shareOf(shot, qRgb(0xC0, 0xC0, 0xC0)) > 0.5,
                 "the screen shows the players window's grey there");
        QVERIFY(!m_board->players()->isVisible());
        QVERIFY(m_board->isEnabled());
        QCOMPARE(m_board->state().maxP.value(), 2.0);
        QCOMPARE(m_board->state().Players(1, core::Row::Name).text(), std::string("Ann"));
        QCOMPARE(m_board->state().Players(2, core::Row::Name).text(), std::string("Bob"));
    }

    void eachPlayerRollsFlipsCommitsAndConcedes()
    {
        core::State &state = m_board->state();
        QCOMPARE(state.Pass.value(), 1.0);
        playTurn(QStringLiteral("Ann"));
        QCOMPARE(state.Pass.value(), 2.0);
        playTurn(QStringLiteral("Bob"));
        // After the second player the turn goes back to the first.
        QCOMPARE(state.Pass.value(), 1.0);
        for (int p = 1; p <= 2; ++p) {
            QCOMPARE(state.Players(p, core::Row::Rnd).value(), 1.0);
            QCOMPARE(state.Players(p, core::Row::Tot).value(), double(m_scores[p - 1]));
        }
    }

    void chalkBoardShowsBothLines()
    {
        // Guards the indexing below in case a turn broke off early.
        QCOMPARE(m_scores.size(), std::size_t(2));
        m_board->menuItem(QStringLiteral("GameScoreOn"))->trigger();
        Scores &scores = *m_board->scores();
        QVERIFY(QTest::qWaitForWindowExposed(&scores));
        const QImage shot = shotOf(scores);
        QVERIFY(shot.save(QStringLiteral("scoreboard.png")));
        QCOMPARE(scores.frameGeometry(), QRect(19, 111, 293, 145));
        QVERIFY2(shareOf(shot, qRgb(0, 0, 0)) > 0.5,
                 "the screen shows the score board's black there");
        const QString tab = QStringLiteral("\t");
        // With a score of 38, Ann's line reads her name, a tab and "1 - 38 - 38 - 0 - "; arg()
        // fills both places marked %1.
        QCOMPARE(scores.lines(),
                 QStringList({QStringLiteral("Ann") + tab +
                                  QStringLiteral("1 - %1 - %1 - 0 - ").arg(m_scores[0]),
                              QStringLiteral("Bob") + tab +
                                  QStringLiteral("1 - %1 - %1 - 0 - ").arg(m_scores[1])}));
        // Each line is drawn in its own band of the list, and nothing below them.
        auto *list = scores.findChild<QListWidget *>(QStringLiteral("List1"));
        QVERIFY(list != nullptr);
        // Item rectangles are relative to the list's viewport, while the picture shows the whole
        // window, so they are moved over first and then cut to the list's own area.
        const auto bandOf = [&](const QRect &rect) {
            const QRect onWindow(list->viewport()->mapTo(&scores, rect.topLeft()), rect.size());
            return shot.copy(onWindow & list->geometry());
        };
        for (int row = 0; row < 2; ++row) {
            const QImage band = bandOf(list->visualItemRect(list->item(row)));
            // More than one pixel in a hundred must differ from black for the line to count as
            // drawn.
            QVERIFY2(!band.isNull() && shareOf(band, qRgb(0, 0, 0)) < 0.99,
                     qPrintable(QStringLiteral("line %1 is drawn").arg(row + 1)));
        }
        // bottom() is the last pixel row inside the item, so the free area starts one further
        // down: with a bottom of 39 in a viewport 100 high, it covers rows 40 to 99.
        const QRect second = list->visualItemRect(list->item(1));
        const QImage below = bandOf(QRect(second.left(), second.bottom() + 1, second.width(),
                                          list->viewport()->height() - second.bottom() - 1));
        // Here a single pixel of another colour fails the test, which rules out a visible third
        // line.
        QCOMPARE(shareOf(below, qRgb(0, 0, 0)), 1.0);
    }
};

QTEST_MAIN(TwoPlayersTest)
#include "TwoPlayersTest.moc"
