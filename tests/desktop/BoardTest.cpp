// The main window under the offscreen platform: layout, menus, mouse, keys, disabled state.
#include "Modal.h"

#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// Drives a real Board with synthetic mouse, key and menu input and reads the outcome from its
// core::State, its widgets or the message boxes it opens. init() gives each test and each data row
// a new, shown window and cleanup() destroys it, so no turn, flap or menu mark carries over.
// Clicks land at pixels worked out from the table's own rectangles or from twips, at 15 twips to
// the pixel. Flaps take clicks only after a roll, so tests that flip one call roll() first.
class BoardTest : public QObject
{
    Q_OBJECT

private:
    // Null between tests, so table() and state() may be called only while a board exists: from
    // init() to cleanup(), or in a data function that makes its own.
    std::unique_ptr<Board> m_board;
    TableView *table() { return m_board->table(); }
    core::State &state() { return m_board->state(); }
    QPoint twips(double x, double y) { return QPoint(twipsToPixels(x), twipsToPixels(y)); }
    QPoint flapCentre(int n) { return table()->flapRect(n).center(); }
    QPoint dieCentre(int d) { return table()->dieRect(d).center(); }

    // Clicks die 1 at its centre, pixel 160, 88 at home, which lies above die 2's top row of 96
    // although the two dice overlap. A failed check in here returns from roll() only: the calling
    // test is marked as failed but runs on.
    void roll()
    {
        QTest::mouseClick(table(), Qt::LeftButton, {}, dieCentre(1));
        QVERIFY(state().DiceTotal.value() >= 2);
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init()
    {
        m_board = std::make_unique<Board>();
        // With no pause a roll ends within the click that starts it, so a test can read the total
        // on its next line.
        m_board->host().setTumblePause(0);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanup() { m_board.reset(); }

    void windowHasItsSizeAndFrame()
    {
        QCOMPARE(m_board->windowTitle(), QStringLiteral("Ravolo Pro"));
        QCOMPARE(table()->size(), QSize(329, 152));
        QCOMPARE(table()->mapTo(m_board.get(), QPoint(0, 0)).y(), m_board->menuBar()->height());
        QVERIFY(!m_board->windowIcon().isNull());
        QVERIFY(!(m_board->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m_board->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(m_board->minimumSize(), m_board->maximumSize());
        // The table takes no keyboard focus, so keys stay with the window, where the caret tests
        // send them.
        QCOMPARE(table()->focusPolicy(), Qt::NoFocus);
    }

    void elementsStandAtTheirPlaces_data()
    {
        QTest::addColumn<QRect>("actual");
        QTest::addColumn<QRect>("expected");
        // Qt Test calls a data function before init(), while m_board is still null, so this one
        // needs a board of its own.
        m_board = std::make_unique<Board>();
        TableView *view = m_board->table();
        QTest::newRow("flap 1 hangs below its plate") << view->flapRect(1) << QRect(24, 40, 25, 33);
        QTest::newRow("flap 9") << view->flapRect(9) << QRect(280, 40, 25, 33);
        QTest::newRow("die 1 at home") << view->dieRect(1) << QRect(152, 80, 18, 18);
        QTest::newRow("die 2 at home") << view->dieRect(2) << QRect(160, 96, 18, 18);
        // Only the corner of a rail number is pinned: the rectangle is cut to 1 x 1 so that its
        // width and height may vary.
        QTest::newRow("number beside %")
            << QRect(view->conceedRect().topLeft(), QSize(1, 1)) << QRect(32, 136, 1, 1);
        QTest::newRow("number beside #")
            << QRect(view->tallyRect().topLeft(), QSize(1, 1)) << QRect(290, 136, 1, 1);
        m_board.reset();
    }
    void elementsStandAtTheirPlaces()
    {
        QFETCH(QRect, actual);
        QFETCH(QRect, expected);
        QCOMPARE(actual, expected);
    }

    void paintsTheTableInItsColours()
    {
        // twips() gives logical pixels, which match the pixels of this image only at a device
        // pixel ratio of 1.
        const QImage image = table()->grab().toImage();
        const auto colourAt = [&](double x, double y) {
            return QColor(image.pixel(twips(x, y))).rgb();
        };
        QCOMPARE(colourAt(3000, 1700), bgrColor(0x00008000).rgb()); // the cloth
        QCOMPARE(colourAt(4630, 300), bgrColor(0x00000040).rgb());  // the top band
        QCOMPARE(colourAt(560, 1000), bgrColor(0x00000040).rgb());  // a flap hanging down
        QCOMPARE(colourAt(400, 180), bgrColor(0x00004000).rgb());   // a number plate
        QCOMPARE(colourAt(300, 1500), bgrColor(0x00004000).rgb());  // the left shadow
    }

    void menusCarryTheirCaptions()
    {
        const QList<QAction *> menus = m_board->menuBar()->actions();
        QStringList captions;
        for (QAction *menu : menus) {
            // The colon marks a menu's own caption, so one flat list shows both the order of the
            // items and the menu each belongs to.
            captions << menu->text() + ":";
            for (QAction *item : menu->menu()->actions())
                captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        const QStringList files{"Files:", "New game", "Save game", "Load game", "-", "Exit"};
        const QStringList options{"Options:", "Chalk board", "Tumble dice", "-", "Coach"};
        const QStringList help{"Help:", "Rules", "Match Play", "Saving and Loading"};
        const QStringList topics{"The score board", "Dice", "Sounds", "-", "About", "Keys"};
        QCOMPARE(captions, files + options + help + topics);
        for (const char *name : {"GameScoreOn", "GameDieOn"}) {
            QAction *item = m_board->menuItem(QString::fromLatin1(name));
            QVERIFY(item->isCheckable());
            QVERIFY(!item->isChecked());
            QVERIFY(item->shortcut().isEmpty());
        }
    }

    void tumbleDiceTogglesItsMark()
    {
        QAction *item = m_board->menuItem(QStringLiteral("GameDieOn"));
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(state().GameDieOn);
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!state().GameDieOn);
    }

    void clickOnADieRolls()
    {
        roll();
        QVERIFY(state().Flap[1].enabled);
        QVERIFY(state().Tally.enabled);
        // Disabled dice are what keeps a second click from rolling again.
        QVERIFY(!state().Die[1].enabled);
    }

    void clickAnywhereOnADieRolls_data()
    {
        // Where die d rests, and the point of it clicked, in pixels from its top-left corner.
        QTest::addColumn<int>("d");
        QTest::addColumn<QPointF>("place");
        QTest::addColumn<QPoint>("offset");
        // The die's corner at 3000, 1800 twips is pixel 200, 120. The click, 9 and 15 pixels
        // further on, is at pixel 209, 135, which is 3135, 2025 in twips.
        QTest::newRow("die 1, lower part below the table zone")
            << 1 << QPointF(3000, 1800) << QPoint(9, 15);
        QTest::newRow("die 1, middle of a die resting low")
            << 1 << QPointF(3000, 1800) << QPoint(9, 9);
        QTest::newRow("die 1, bottom edge over the rail")
            << 1 << QPointF(3000, 1800) << QPoint(9, 17);
        QTest::newRow("die 2, lower part below the table zone")
            << 2 << QPointF(1000, 1800) << QPoint(3, 16);
        QTest::newRow("die 1, right part beyond the table zone")
            << 1 << QPointF(4300, 1500) << QPoint(16, 9);
    }
    // A plain click rolls wherever on the die it falls, even outside the table zone. It is a move
    // or a drag's release out there that brings the dice home instead.
    void clickAnywhereOnADieRolls()
    {
        QFETCH(int, d);
        QFETCH(QPointF, place);
        QFETCH(QPoint, offset);
        // The place goes straight into the state, in twips, before dieRect() is asked, so that the
        // rectangle below is the new one.
        state().Die[d].left = place.x();
        state().Die[d].top = place.y();
        const QPoint at = table()->dieRect(d).topLeft() + offset;
        // These two check the data row itself: the point must be on the die, whose pixels run from
        // 0 to 17 each way, and outside the zone, or the click would prove nothing beyond what
        // roll() does.
        QVERIFY(table()->dieRect(d).contains(at));
        QVERIFY(!core::isInTableZone(pixelsToTwips(at.x()), pixelsToTwips(at.y())));
        QTest::mouseClick(table(), Qt::LeftButton, {}, at);
        QVERIFY(!state().isDragging);
        QVERIFY(state().DiceTotal.value() >= 2);
        QVERIFY(state().Flap[1].enabled);
        QVERIFY(!state().Die[1].enabled && !state().Die[2].enabled);
        // The tumble is off: the dice show the roll where they lay, not at home.
        QVERIFY(state().Die[1].visible && state().Die[2].visible);
        QCOMPARE(state().Die[d].left, place.x());
        QCOMPARE(state().Die[d].top, place.y());
    }

    void pressMoveAndReleaseRolls()
    {
        QTest::mousePress(table(), Qt::LeftButton, {}, dieCentre(1));
        QVERIFY(state().isDragging);
        QVERIFY(!state().Die[1].visible);
        QCOMPARE(table()->cursor().shape(), Qt::BitmapCursor);
        // Built by hand to look like a move during a drag: no button changes, but the left one is
        // held. sendEvent() delivers it at once, so the state can be read straight after.
        QMouseEvent move(QEvent::MouseMove, twips(3000, 1500),
                         table()->mapToGlobal(twips(3000, 1500)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(table(), &move);
        QVERIFY(state().isDragging);
        QTest::mouseRelease(table(), Qt::LeftButton, {}, twips(3000, 1500));
        QVERIFY(!state().isDragging);
        // The captions give the pointer's place in twips. Pixel 200, 100 turns back into exactly
        // 3000, 1500 because both are multiples of 15.
        QCOMPARE(state().Mous[0].caption, std::string("3000"));
        QCOMPARE(state().Mous[1].caption, std::string("1500"));
        QVERIFY(state().DiceTotal.value() >= 2);
        QVERIFY(state().Die[1].visible);
        QVERIFY(table()->cursor().shape() != Qt::BitmapCursor);
    }

    // Each row moves to and releases at the same point, so the checks hold whichever of the two
    // events ends the drag.
    void leavingTheZoneOrReleasingOverALabelBringsTheDiceHome_data()
    {
        QTest::addColumn<QPoint>("moveTo");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::newRow("a move left of the zone") << twips(450, 1500) << twips(450, 1500);
        QTest::newRow("a move below the zone") << twips(2000, 1980) << twips(2000, 1980);
        // This is pixel 37, 70, inside flap 1 as it hangs: columns 24 to 48, rows 40 to 72.
        QTest::newRow("a release over a flap") << twips(560, 1050) << twips(560, 1050);
        QTest::newRow("a release over the rail") << twips(2000, 2100) << twips(2000, 2100);
        // In pixels, not twips: column 400 lies beyond the table's width of 329.
        QTest::newRow("a release outside the window") << QPoint(400, 50) << QPoint(400, 50);
    }
    void leavingTheZoneOrReleasingOverALabelBringsTheDiceHome()
    {
        QFETCH(QPoint, moveTo);
        QFETCH(QPoint, releaseAt);
        // Moved off its home of 2280, so that the check at the end shows the die was put back and
        // had not simply stayed there.
        state().Die[1].left = 3000;
        QTest::mousePress(table(), Qt::LeftButton, {}, dieCentre(1));
        QVERIFY(state().isDragging);
        QMouseEvent move(QEvent::MouseMove, moveTo, table()->mapToGlobal(moveTo), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table(), &move);
        QTest::mouseRelease(table(), Qt::LeftButton, {}, releaseAt);
        QVERIFY(!state().isDragging);
        QVERIFY(state().Die[1].visible && state().Die[2].visible);
        QVERIFY(state().Die[1].enabled && state().Die[2].enabled);
        QCOMPARE(state().Die[1].left, 2280.0);
        QVERIFY(state().DiceTotal.isEmpty());
    }

    void clickOnAFlapFlipsIt()
    {
        roll();
        // The total is not looked at, so flap 4 must flip whatever the dice show.
        QTest::mouseClick(table(), Qt::LeftButton, {}, flapCentre(4));
        QCOMPARE(state().Flap[4].top, core::FlapUp);
        QCOMPARE(state().Tally.caption, std::string("4"));
        // Up, the flap lies over its plate and is clicked there.
        QTest::mouseClick(table(), Qt::LeftButton, {}, flapCentre(4));
        QCOMPARE(state().Flap[4].top, core::FlapDown);
    }

    void clicksOnTheRailNumbersCommitAndConcede()
    {
        roll();
        {
            // Must exist before the click, since the box opens and is answered while the click is
            // being handled. A new one in each block starts the count of boxes from zero.
            BoxAnswerer boxes(m_board.get());
            QTest::mouseClick(table(), Qt::LeftButton, {}, table()->tallyRect().center());
            QCOMPARE(boxes.seen.size(), std::size_t(1));
            QCOMPARE(boxes.seen[0].text, QStringLiteral("     Oops?"));
            QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo Pro"));
        }
        {
            BoxAnswerer boxes(m_board.get());
            QTest::mouseClick(table(), Qt::LeftButton, {}, table()->conceedRect().center());
            QCOMPARE(boxes.seen.size(), std::size_t(1));
            // The text starts with the comma because nothing stands before it on a new board.
            QCOMPARE(boxes.seen[0].text, QStringLiteral(", concedes with 0%."));
        }
        // 45 is 1 + 2 + ... + 9, the numbers of all the flaps, none of which was flipped.
        QCOMPARE(state().Players(1, core::Row::Tot).text(), std::string("45"));
    }

    void aDisabledWindowTakesNoClick()
    {
        roll();
        m_board->setEnabled(false);
        QTest::mouseClick(table(), Qt::LeftButton, {}, flapCentre(4));
        QCOMPARE(state().Flap[4].top, core::FlapDown);
        // The same click on the enabled window shows that the spot was right and that only the
        // disabling stopped it.
        m_board->setEnabled(true);
        QTest::mouseClick(table(), Qt::LeftButton, {}, flapCentre(4));
        QCOMPARE(state().Flap[4].top, core::FlapUp);
    }

    void disabledFlapsAndDiceIgnoreClicks()
    {
        // This half must come before roll(), which enables the flaps and disables the dice.
        QTest::mouseClick(table(), Qt::LeftButton, {}, flapCentre(2));
        QCOMPARE(state().Flap[2].top, core::FlapDown);
        roll();
        const double total = state().DiceTotal.value();
        QTest::mouseClick(table(), Qt::LeftButton, {}, dieCentre(1));
        QCOMPARE(state().DiceTotal.value(), total);
        QVERIFY(!state().isDragging);
    }

    void caretTogglesCheatModeAndOtherKeysDoNothing()
    {
        BoxAnswerer boxes(m_board.get());
        QTest::keyClicks(m_board.get(), QStringLiteral("az!"));
        QCOMPARE(boxes.seen.size(), std::size_t(0));
        QTest::keyClick(m_board.get(), '^');
        // The second caret switches the mode back, so the two boxes report 1 and then 0 and the
        // state ends where it began.
        QTest::keyClick(m_board.get(), '^');
        QCOMPARE(boxes.seen.size(), std::size_t(2));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Cheat mode=1"));
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo"));
        QCOMPARE(boxes.seen[1].text, QStringLiteral("Cheat mode=0"));
        QCOMPARE(state().CheatMode, 0);
    }

    void aDisabledWindowIgnoresTheCaret()
    {
        // Here to count: a box that opened in spite of the disabled window would show up in seen.
        BoxAnswerer boxes(m_board.get());
        m_board->setEnabled(false);
        QTest::keyClick(m_board.get(), '^');
        QCOMPARE(state().CheatMode, 0);
        QCOMPARE(boxes.seen.size(), std::size_t(0));
    }

    void closingHidesTheScoreBoard()
    {
        // The score board has to be showing first, or finding it hidden after close() would prove
        // nothing.
        m_board->menuItem(QStringLiteral("GameScoreOn"))->trigger();
        QVERIFY(m_board->scores()->isVisible());
        m_board->close();
        QVERIFY(!m_board->scores()->isVisible());
        QVERIFY(!m_board->isVisible());
    }
};

QTEST_MAIN(BoardTest)
#include "BoardTest.moc"
