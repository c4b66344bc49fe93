// The dice tumble in a real X server: what the screen shows during the frames and after the roll.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/QtHost.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

const QRgb Grey = qRgb(128, 128, 128);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

/// The pixel at `offset` from the top-left corner of `die` as the screen showed it.
QRgb pixelOf(const QImage &screen, const QRect &die, QPoint offset)
{
    const QRgb pixel = screen.pixel(die.topLeft() + offset);
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

/// The four corners of an 18 x 18 die picture, as offsets.
const QPoint Corners[] = {{0, 0}, {17, 0}, {0, 17}, {17, 17}};

/// Where the dice are drawn now, in screen pixels.
QRect dieOnScreen(Board &board, int d)
{
    const QRect rect = board.table()->dieRect(d);
    return QRect(board.table()->mapToGlobal(rect.topLeft()), rect.size());
}

/// What one tumble frame looked like: the screen and the dice's places and pictures.
struct Frame
{
    QImage screen;
    QRect die1;
    QRect die2;
    int picture2 = 0;
};

/// The column of the edge between the two faces in view in DieR(n).
int edgeColumn(int n)
{
    static const int columns[] = {0, 11, 10, 8, 7, 5, 3};
    return columns[n];
}

} // namespace

class TumbleWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        installFontSubstitutions();
    }

    void rollShowsTurningThenRestingDice_data()
    {
        QTest::addColumn<bool>("tumble");
        QTest::addColumn<int>("frames");
        QTest::newRow("tumble dice checked: two tumbles of four frames") << true << 8;
        QTest::newRow("tumble dice unchecked") << false << 0;
    }
    void rollShowsTurningThenRestingDice()
    {
        QFETCH(bool, tumble);
        QFETCH(int, frames);
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        if (tumble)
            board.menuItem(QStringLiteral("GameDieOn"))->trigger();
        QCOMPARE(board.state().GameDieOn, tumble);

        std::vector<Frame> seen;
        board.host().setFrameObserver([&] {
            const core::DieState &die2 = board.state().Die[2];
            QCOMPARE(die2.picture.bank, core::DieBank::R);
            seen.push_back(
                {screenShot(), dieOnScreen(board, 1), dieOnScreen(board, 2), die2.picture.index});
        });
        QElapsedTimer clock;
        clock.start();
        rollByHand(board);
        const qint64 elapsed = clock.elapsed();
        board.host().setFrameObserver({});

        QCOMPARE(int(seen.size()), frames);
        // Each frame stays on screen for its pause.
        QVERIFY2(elapsed >= 50 * frames, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Frame &frame = seen[i];
            const QString where = QStringLiteral("frame %1").arg(i + 1);
            QCOMPARE(frame.picture2, int(i % 4) + 1);
            // Die 2 lies in front: its grey border and the edge of its picture show whole.
            for (QPoint corner : Corners)
                QVERIFY2(pixelOf(frame.screen, frame.die2, corner) == Grey, qPrintable(where));
            const int edge = edgeColumn(frame.picture2);
            QVERIFY2(pixelOf(frame.screen, frame.die2, {edge, 1}) == Grey, qPrintable(where));
            QVERIFY2(pixelOf(frame.screen, frame.die2, {edge - 1, 1}) == White, qPrintable(where));
            for (QPoint corner : Corners) {
                if (!frame.die2.contains(frame.die1.topLeft() + corner))
                    QVERIFY2(pixelOf(frame.screen, frame.die1, corner) == Grey, qPrintable(where));
            }
        }

        // After the roll both dice show their resting faces where they lie.
        board.repaint();
        const QImage after = screenShot();
        const QRect die1 = dieOnScreen(board, 1);
        const QRect die2 = dieOnScreen(board, 2);
        for (QPoint corner : Corners) {
            QCOMPARE(pixelOf(after, die2, corner), Black);
            if (!die2.contains(die1.topLeft() + corner))
                QCOMPARE(pixelOf(after, die1, corner), Black);
        }
        // Only the odd faces have the middle pip.
        const int value = static_cast<int>(board.state().Die2Value.value());
        QCOMPARE(pixelOf(after, die2, {9, 9}), value % 2 == 1 ? Black : White);
    }

    void diceDrawnBackToOnePlaceRestSideBySide()
    {
        Board board;
        board.host().setTumblePause(0);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        board.menuItem(QStringLiteral("GameDieOn"))->trigger();
        // Both tumbles: a move right takes both dice past the right edge, back to 500, and
        // die 2's Top past the bottom, back to 1200, then three moves left; then the dice 1, 2.
        std::vector<double> draws;
        for (int tumble = 0; tumble < 2; ++tumble) {
            for (int direction : {2, 1, 1, 1})
                draws.push_back((direction - 0.5) / 3);
        }
        draws.push_back(0.5 / 6);
        draws.push_back(1.5 / 6);
        std::size_t next = 0;
        board.host().setRandomSource([&] { return next < draws.size() ? draws[next++] : 0.0; });

        TableView *table = board.table();
        const QPoint drop(twipsToPixels(4200), twipsToPixels(1200));
        QTest::mousePress(table, Qt::LeftButton, {}, table->dieRect(1).center());
        QMouseEvent move(QEvent::MouseMove, drop, table->mapToGlobal(drop), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table, &move);
        QTest::mouseRelease(table, Qt::LeftButton, {}, drop);
        QCOMPARE(next, draws.size());
        QCOMPARE(board.state().Die[1].left, 500.0);
        QCOMPARE(board.state().Die[1].top, 1200.0);

        board.repaint();
        const QImage after = screenShot();
        const QRect die1 = dieOnScreen(board, 1);
        const QRect die2 = dieOnScreen(board, 2);
        QVERIFY(!die1.intersects(die2));
        // Both faces are read whole: the 1 has its middle pip, the 2 has none.
        for (QPoint corner : Corners) {
            QCOMPARE(pixelOf(after, die1, corner), Black);
            QCOMPARE(pixelOf(after, die2, corner), Black);
        }
        QCOMPARE(pixelOf(after, die1, {9, 9}), Black);
        QCOMPARE(pixelOf(after, die2, {9, 9}), White);
    }
};

QTEST_MAIN(TumbleWindowTest)
#include "TumbleWindowTest.moc"
