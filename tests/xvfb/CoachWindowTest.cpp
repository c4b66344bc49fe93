// The coach's window under a window manager: Options > Coach shows it beside the table, clear
// of the table's frame, leaving the keys with the table; it follows a roll and the flips,
// grades a commit, reviews a round at its concession, takes the keys at H and gives them
// back at Escape, and its close box unticks the item. Run in English at four scales and in
// German, whose numbers take a decimal comma.
#include "ByHand.h"

#include "core/CoachAdvice.h"
#include "desktop/look/Twips.h"
#include "desktop/system/Translations.h"
#include "desktop/windows/CoachChart.h"
#include "desktop/windows/CoachWindow.h"
#include "desktop/windows/QtHost.h"

#include <QCursor>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>

// The window manager's frame around a top-level window, in logical pixels, as the X server
// holds it; none before the window manager has framed it. Qt's own frame geometry can lag
// behind when the frame comes after Qt first measured the window.
static std::optional<QRect> frameOnScreen(const QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    auto current = static_cast<xcb_window_t>(window.winId());
    bool framed = false;
    // Climbs from the client window towards the root. A window manager reparents a window into its
    // own, so the last ancestor below the root is the frame. If the first parent is already the
    // root, nothing has framed the window and `framed` stays false.
    for (;;) {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, current), nullptr);
        if (tree == nullptr)
            return std::nullopt;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        // The caller owns an xcb reply and must free it; `parent` and `root` are copied out first
        // because the reply is gone after this.
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            break;
        current = parent;
        framed = true;
    }
    if (!framed)
        return std::nullopt;
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, current), nullptr);
    if (geometry == nullptr)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    // X reports width and height without the border, while x and y mark the border's outer corner,
    // so both sides of the border are added to get the outer size. The position is relative to the
    // parent, here the root, and so counts as a screen position.
    const int border = 2 * geometry->border_width;
    const QRectF native(geometry->x, geometry->y, geometry->width + border,
                        geometry->height + border);
    std::free(geometry);
    // Native pixels become logical ones, rounded outwards so that no part of the frame is lost: at
    // ratio 2, x 11 and width 101 give 5.5 to 56, which becomes x 5 and width 51.
    return QRectF(native.topLeft() / ratio, native.size() / ratio).toAlignedRect();
}

// Qt Test runs the slots in the order of their declaration, and they share one board that is never
// reset between them. Each test of play starts from the flaps, locks and window state the one
// before left, so moving, removing or running a slot alone changes what the later ones see.
class CoachWindowTest : public QObject
{
    Q_OBJECT

    bool m_isGerman = qEnvironmentVariable("RAVOLO_TEST_LANGUAGE") == QLatin1String("de");
    // Made in initTestCase, after the translation and the fonts are in place.
    std::unique_ptr<Board> m_board;
    /// The faces the dice show next, in order.
    std::deque<int> m_faces;

    QString inLanguage(const char *english, const char *german) const
    {
        return QString::fromUtf8(m_isGerman ? german : english);
    }
    CoachWindow *coach() const { return m_board->coach(); }
    QAction *coachItem() const { return m_board->menuItem(QStringLiteral("Coach")); }

    /// The line of the window that holds `text`, or an empty string.
    QString lineWith(const QString &text) const
    {
        // The first match wins and case counts, so `text` must be distinctive enough to pick out
        // one line. An empty result makes the callers' comparisons fail.
        for (const QString &line : coach()->spokenLines()) {
            if (line.contains(text))
                return line;
        }
        return {};
    }

    void rollFaces(int die1, int die2)
    {
        // Assigning, not appending, drops faces an earlier roll may have left, so the next two
        // draws are these.
        m_faces = {die1, die2};
        rollByHand(*m_board);
        QCOMPARE(m_board->state().DiceTotal.value(), die1 + die2);
    }
    // Sent to the window, not to a widget, so that Qt itself finds the shortcut or the widget with
    // the focus. The board must have been shown, since it has no window handle before that.
    void pressKey(Qt::Key key) { QTest::keyClick(m_board->windowHandle(), key); }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        // The system locale and RAVOLO_TEST_LANGUAGE must agree: a translation has to load exactly
        // when German is expected. A mismatch fails here, and Qt Test then skips the other tests.
        QCOMPARE(installTranslation(QLocale::system(), QStringLiteral(RAVOLO_TRANSLATIONS_DIR)),
                 m_isGerman);
        installFontSubstitutions();
        m_board = std::make_unique<Board>();
        m_board->host().setTumblePause(0);
        m_board->host().setRandomSource([this] {
            const int face = m_faces.empty() ? 4 : m_faces.front();
            if (!m_faces.empty())
                m_faces.pop_front();
            // The middle of the face's sixth of the range 0 to 1, so rounding cannot tip it into a
            // neighbour: face 4 gives 3.5 / 6, about 0.583, between 0.5 and 0.667. A draw with no
            // face queued counts as a 4.
            return (face - 0.5) / 6;
        });
        m_board->show();
        m_board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_board.get()));
        // The chart follows the choice under the pointer: it rests on the table.
        QCursor::setPos(m_board->frameGeometry().center());
    }
    // Destroys the widgets while the application object still exists, which Qt requires.
    void cleanupTestCase() { m_board.reset(); }

    void coachEndsTheOptionsMenuUnticked()
    {
        const QList<QAction *> items =
            m_board->menuBar()->findChild<QMenu *>(QStringLiteral("Opts"))->actions();
        // Guards the index of the last item but one below.
        QVERIFY(items.size() >= 2);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(items.back(), coachItem());
        QCOMPARE(coachItem()->text(), inLanguage("Coach", "Trainer"));
        QCOMPARE(coachItem()->shortcut(), QKeySequence(Qt::Key_H));
        QVERIFY(coachItem()->isCheckable());
        QVERIFY(!coachItem()->isChecked());
        QVERIFY(!coach()->isVisible());
    }

    void optionsCoachShowsItBesideTheTable()
    {
        QMenuBar *bar = m_board->menuBar();
        auto *options = bar->findChild<QMenu *>(QStringLiteral("Opts"));
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(options->menuAction()).center());
        // The popup must be on the screen before the second click, which is aimed at the item's
        // place inside it.
        QVERIFY(QTest::qWaitForWindowExposed(options));
        QTest::mouseClick(options, Qt::LeftButton, {},
                          options->actionGeometry(coachItem()).center());
        QVERIFY(QTest::qWaitForWindowExposed(coach()));
        QVERIFY(coachItem()->isChecked());
        // The window manager frames it; then it stands clear of the table's frame, on the
        // right, and on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(frameOnScreen(*coach()).has_value(), 20000);
        // Both frames for a failure message; a frame that is not there yet reads as 0,0 0x0.
        const auto describe = [this] {
            const QRect coachFrame = frameOnScreen(*coach()).value_or(QRect());
            const QRect tableFrame = frameOnScreen(*m_board).value_or(QRect());
            return QStringLiteral("coach %1,%2 %3x%4, table %5,%6 %7x%8")
                .arg(coachFrame.x())
                .arg(coachFrame.y())
                .arg(coachFrame.width())
                .arg(coachFrame.height())
                .arg(tableFrame.x())
                .arg(tableFrame.y())
                .arg(tableFrame.width())
                .arg(tableFrame.height());
        };
        // Tried again because the window may still be moved after it is framed. The table's frame
        // is tested for a value before it is dereferenced; the coach's was awaited above.
        QTRY_VERIFY2(frameOnScreen(*m_board).has_value() &&
                         !frameOnScreen(*coach())->intersects(*frameOnScreen(*m_board)),
                     qPrintable(describe()));
        // `right()` is the last column inside the frame, so frames that touch pass: a table from x
        // 0, 100 wide, has right 99, and a coach at 100 is clear of it.
        QVERIFY2(frameOnScreen(*coach())->left() > frameOnScreen(*m_board)->right(),
                 qPrintable(describe()));
        QVERIFY2(coach()->screen()->availableGeometry().contains(*frameOnScreen(*coach())),
                 qPrintable(describe()));
        // Showing the coach must leave the table active, but activation passes through the window
        // manager and may settle late.
        QTRY_VERIFY(m_board->isActiveWindow());
        QCOMPARE(lineWith(inLanguage("Before the roll", "Vor dem Wurf")),
                 inLanguage("Advice: Before the roll, from the flaps still down: expected final "
                            "score 11.16, chance of a Ravolo 7.1%.",
                            "Rat: Vor dem Wurf, mit den Klappen, die noch unten sind: erwartete "
                            "Punktzahl am Ende 11,16, Chance auf ein Ravolo 7,1\u00a0%."));
        const core::Finals &full = core::Coach::tables().finals(core::AllFlaps);
        // The chart must hold the same distribution as the core's table for a full board; its
        // chance of score 0 is the 7.1% that the advice gives for a Ravolo.
        QCOMPARE(coach()->chart()->finals(), full);
        QVERIFY(coach()->chart()->accessibleName().contains(
            inLanguage("score 0: 7.1%", "0 Punkte: 7,1\u00a0%")));
    }

    void followsARollAndTheFlips()
    {
        rollFaces(4, 6);
        QCOMPARE(lineWith(inLanguage("Best", "Am besten")),
                 inLanguage("Advice: Best for the roll of 10: flip 9, 1.",
                            "Rat: Am besten zum Wurf 10: 9, 1 hochklappen."));
        // Every way to match a 10, best first, 9+1 the best.
        QVERIFY(lineWith(inLanguage("9+1: expected final score", "9+1: erwartete"))
                    .contains(inLanguage(", best", ", die beste")));
        const core::CoachAdvice advice = core::adviceFor(m_board->state());
        // Choices are ordered best first, so index 0 is the one the chart shows while none is
        // picked.
        QCOMPARE(coach()->chart()->finals(), advice.finals(0));
        int rows = 0;
        // No single flap makes 10, so each choice's row has a "+" in it. The advice line "flip 9,
        // 1" has neither the "+" nor the phrase and is not counted.
        for (const QString &line : coach()->spokenLines())
            rows += line.contains(inLanguage("expected final score", "erwartete Punktzahl")) &&
                    line.contains(QLatin1Char('+'));
        QCOMPARE(rows, static_cast<int>(advice.choices.size()));

        // With the keys in the coach, the chart follows the choice with the focus.
        pressKey(Qt::Key_H);
        QTRY_VERIFY(coach()->isActiveWindow());
        QString second;
        // Joins the second choice's flaps as the rows write them, in the form "9+1".
        for (int flap : core::combinationOf(advice.choices[1].flaps))
            second += (second.isEmpty() ? QString() : QStringLiteral("+")) + QString::number(flap);
        // Tabs on until the focus is on that row, at most four times, so a row that cannot be
        // reached fails the check below instead of looping for ever.
        for (int tab = 0; tab < 4 && !coach()->focusWidget()->accessibleName().contains(
                                         QStringLiteral(" %1: ").arg(second));
             ++tab)
            QTest::keyClick(coach()->windowHandle(), Qt::Key_Tab);
        QVERIFY(
            coach()->focusWidget()->accessibleName().contains(QStringLiteral(" %1: ").arg(second)));
        QCOMPARE(coach()->chartChoice(), 1);
        QCOMPARE(coach()->chart()->finals(), advice.finals(1));
        QTest::keyClick(coach()->windowHandle(), Qt::Key_Escape);
        // The flap keys that follow belong to the table, so it must be active again first.
        QTRY_VERIFY(m_board->isActiveWindow());

        // 7 and 9 make 16, too much for the roll of 10. The 9 belongs to the best choice and may
        // stay up, so the advice must ask for the 7 to go down and the 1 to go up.
        pressKey(Qt::Key_7);
        pressKey(Qt::Key_9);
        QVERIFY(m_board->state().Flap[7].isUp() && m_board->state().Flap[9].isUp());
        QCOMPARE(lineWith(inLanguage("Best", "Am besten")),
                 inLanguage("Advice: Best for the roll of 10: 9+1. Put 7 down, then flip 1.",
                            "Rat: Am besten zum Wurf 10: 9+1. Erst 7 wieder herunterklappen, "
                            "dann 1 hochklappen."));
    }

    // Begins with 7 and 9 up from the test before: their keys, pressed again, put them down, and
    // then 8 and 2 go up to match the 10.
    void aCommitGetsItsGrade()
    {
        // 8+2 in place of 9+1.
        for (Qt::Key key : {Qt::Key_7, Qt::Key_9, Qt::Key_8, Qt::Key_2})
            pressKey(key);
        const core::Coach &tables = core::Coach::tables();
        // The XOR takes the committed flaps out of the full set, which works because they are all
        // in it. Low scores are good, so the outlook after 8+2 less the outlook after 9+1 is what
        // the choice costs, and it is positive.
        const std::int64_t error = tables.outlook(core::AllFlaps ^ core::flapSetOf({8, 2})).score -
                                   tables.outlook(core::AllFlaps ^ core::flapSetOf({9, 1})).score;
        QString shown = QString::fromStdString(core::fixedText(error, 1, 2));
        // The core writes a decimal point, while the German window shows a comma.
        if (m_isGerman)
            shown.replace(QLatin1Char('.'), QLatin1Char(','));
        commitByHand(*m_board);
        QVERIFY(m_board->state().Flap[8].isLocked());
        // A commit does not pass the turn, so the current name is still that of the player being
        // graded.
        QCOMPARE(coach()->findChild<QWidget *>(QStringLiteral("grade"))->accessibleName(),
                 inLanguage("Last decision: %1 committed 8+2 for the roll of 10: error %2; the "
                            "best was 9+1.",
                            "Letzte Entscheidung: %1 hat zum Wurf 10 8+2 best\u00e4tigt: "
                            "Fehler %2; am besten war 9+1.")
                     .arg(QString::fromStdString(m_board->state().currentName()), shown));
        // Makes sure that 8+2 really is the worse choice; with no error the grade above would
        // prove little.
        QVERIFY(error > 0);
    }

    void theKeysGoInAtHAndBackAtEscape()
    {
        pressKey(Qt::Key_H);
        QTRY_VERIFY(coach()->isActiveWindow());
        QWidget *first = coach()->focusWidget();
        QVERIFY(first != nullptr);
        QCOMPARE(first->accessibleName(), coach()->spokenLines().front());
        QTest::keyClick(coach()->windowHandle(), Qt::Key_Tab);
        QVERIFY(coach()->focusWidget() != first);
        // Up undoes the Tab, so the focus returns to the first line.
        QTest::keyClick(coach()->windowHandle(), Qt::Key_Up);
        QCOMPARE(coach()->focusWidget(), first);
        QTest::keyClick(coach()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(m_board->isActiveWindow(), 30000);
        // Escape hands back the keys without closing the window.
        QVERIFY(coach()->isVisible());
    }

    // The flaps 1 to 9 add up to 45; with 8 and 2 locked, 35 remain, which is the score the review
    // must show. The name is read before the concession, which ends that player's turn.
    void aConcessionReviewsTheRound()
    {
        // 8 and 2 locked: a roll of 3 takes the 3, and the player gives up instead.
        const QString name = QString::fromStdString(m_board->state().currentName());
        rollFaces(1, 2);
        const QString text = concedeByHand(*m_board);
        // An empty text means that no message box opened, so the concession did not take place.
        QVERIFY(!text.isEmpty());
        const QStringList lines = coach()->spokenLines();
        QVERIFY2(
            lines.join(QLatin1Char('\n'))
                .contains(
                    inLanguage(
                        "Last round: %1 ended the round with 35 against 11.16 expected at its "
                        "first roll.",
                        "Letzte Runde: %1 hat die Runde mit 35 beendet, erwartet waren beim ersten "
                        "Wurf 11,16.")
                        .arg(name)),
            qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(
            !lineWith(inLanguage("Skill: the errors cost", "Können: Die Fehler haben")).isEmpty());
        QVERIFY(!lineWith(
                     inLanguage("This run: %1: rounds 1", "Seit dem Start: %1: Runden 1").arg(name))
                     .isEmpty());
        // Back at the full board for the next round.
        QVERIFY(!lineWith(inLanguage("Before the roll", "Vor dem Wurf")).isEmpty());
    }

    void itsCloseBoxHidesItAndUnticksTheItem()
    {
        // Closing hides the window but does not destroy it: the same coach is shown again below.
        coach()->close();
        QTRY_VERIFY(!coach()->isVisible());
        QVERIFY(!coachItem()->isChecked());
        QTRY_VERIFY(m_board->isActiveWindow());
        // On a hidden coach, H shows it and leaves the keys with the table; on a visible one, as
        // in the tests above, it moves the keys into it.
        pressKey(Qt::Key_H);
        QTRY_VERIFY(coach()->isVisible());
        QVERIFY(coachItem()->isChecked());
        QTRY_VERIFY(!coach()->frameGeometry().intersects(m_board->frameGeometry()));
        QTRY_VERIFY(m_board->isActiveWindow());
    }
};

// Supplies main() with the application object. The class is declared in a .cpp file, so its moc
// output has to be included after it.
QTEST_MAIN(CoachWindowTest)
#include "CoachWindowTest.moc"
