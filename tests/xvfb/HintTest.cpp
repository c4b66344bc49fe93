// The coach's hint in a real X server: by the key H and by Options > Hint, before and after a
// roll, never during a computer turn; run once in English and once in German.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/system/Translations.h"
#include "desktop/windows/QtHost.h"

#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <memory>

namespace {

/// Answers every box OK. Under a box that finds the main window disabled it first presses H
/// at the main window and chooses Hint, as an impatient player might during a computer turn.
class HintUnderBoxes
{
public:
    explicit HintUnderBoxes(Board &board) : m_board(board)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }

    QStringList seen;
    int tries = 0;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        const QString text = box->text();
        if (!m_board.isEnabled()) {
            QTest::keyClick(m_board.windowHandle(), Qt::Key_H);
            m_board.menuItem(QStringLiteral("Hint"))->trigger();
            ++tries;
        }
        seen << text;
        box->button(QMessageBox::Ok)->click();
    }

    Board &m_board;
    QTimer m_timer;
};

} // namespace

class HintTest : public QObject
{
    Q_OBJECT

    bool m_isGerman = qEnvironmentVariable("RAVOLO_TEST_LANGUAGE") == QLatin1String("de");
    std::unique_ptr<Board> m_board;

    QString inLanguage(const char *english, const char *german) const
    {
        return QString::fromUtf8(m_isGerman ? german : english);
    }

    /// The outlook of a full board before a roll, as the box words it.
    QString fullBoardOutlook() const
    {
        return inLanguage("Before the roll, from the flaps still down: expected final score "
                          "11.16, chance of a Ravolo 7.1%.",
                          "Vor dem Wurf, mit den Klappen, die noch unten sind: erwartete "
                          "Punktzahl am Ende 11.16, Chance auf ein Ravolo 7.1 %.");
    }

    /// H at the main window, which has the keys first, as after a click on it: with no window
    /// manager nothing hands them back when a box opened from a menu closes.
    void pressH()
    {
        m_board->activateWindow();
        if (!QTest::qWaitForWindowActive(m_board.get()))
            qWarning("the main window did not get the keys");
        QTest::keyClick(m_board->windowHandle(), Qt::Key_H);
    }

    /// The one box that `action` opened, answered OK: its title, text and buttons.
    SeenBox onlyBox(const std::function<void()> &action)
    {
        BoxAnswerer boxes(m_board.get());
        action();
        if (boxes.seen.size() != 1) {
            qWarning("%d boxes", static_cast<int>(boxes.seen.size()));
            return {};
        }
        return boxes.seen.front();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        QCOMPARE(installTranslation(QLocale::system(), QStringLiteral(RAVOLO_TRANSLATIONS_DIR)),
                 m_isGerman);
        installFontSubstitutions();
        m_board = std::make_unique<Board>();
        m_board->host().setTumblePause(0);
        // Every die shows 4: each roll is 8.
        m_board->host().setRandomSource([] { return 0.5; });
        m_board->show();
        m_board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_board.get()));
    }
    void cleanupTestCase() { m_board.reset(); }

    void hintEndsTheOptionsMenuAfterASeparator()
    {
        const QList<QAction *> items =
            m_board->menuBar()->findChild<QMenu *>(QStringLiteral("Opts"))->actions();
        QVERIFY(items.size() >= 2);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(items.back(), m_board->menuItem(QStringLiteral("Hint")));
        QCOMPARE(items.back()->text(), inLanguage("Hint", "Tipp"));
        QCOMPARE(items.back()->shortcut(), QKeySequence(Qt::Key_H));
    }

    void keyBeforeARollGivesTheOutlook()
    {
        const SeenBox box = onlyBox([this] { pressH(); });
        QCOMPARE(box.title, QStringLiteral("Ravolo Pro"));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.text, fullBoardOutlook());
        QVERIFY(m_board->isActiveWindow());
    }

    void menuAndKeyAfterARollNameTheBestFlaps()
    {
        QCOMPARE(rollByHand(*m_board), 8);
        // A flap flipped up but not committed still counts as down.
        QTest::keyClick(m_board->windowHandle(), Qt::Key_5);
        QVERIFY(m_board->state().Flap[5].isUp());
        const QString expected = inLanguage(
            "Best for the roll of 8: flip 8.\n\nExpected final score of each choice, best "
            "first:\n8: 9.24\n7+1: 14.77\n5+3: 15.18\n6+2: 16.16\n5+2+1: 21.81\n4+3+1: "
            "21.83\n\nChance of a Ravolo from here: 8.4%.",
            "Am besten zum Wurf 8: 8 hochklappen.\n\nErwartete Punktzahl am Ende für jede "
            "Wahl, die beste zuerst:\n8: 9.24\n7+1: 14.77\n5+3: 15.18\n6+2: 16.16\n5+2+1: "
            "21.81\n4+3+1: 21.83\n\nChance auf ein Ravolo von hier aus: 8.4 %.");

        // Options > Hint, by the pointer on the menu bar and on the item.
        QMenuBar *bar = m_board->menuBar();
        auto *options = bar->findChild<QMenu *>(QStringLiteral("Opts"));
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(options->menuAction()).center());
        QVERIFY(QTest::qWaitForWindowExposed(options));
        QAction *hint = m_board->menuItem(QStringLiteral("Hint"));
        const SeenBox byMenu = onlyBox([&] {
            QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(hint).center());
        });
        QCOMPARE(byMenu.text, expected);
        QCOMPARE(byMenu.title, QStringLiteral("Ravolo Pro"));
        QTRY_VERIFY(!options->isVisible());

        const SeenBox byKey = onlyBox([this] { pressH(); });
        QCOMPARE(byKey.text, expected);
        QVERIFY2(m_board->state().Flap[5].isUp() && !m_board->state().Flap[5].isLocked(),
                 "the hint flips nothing");
    }

    void keyDuringAComputerTurnDoesNothing()
    {
        {
            // An H typed into the players window is part of a name.
            BoxAnswerer boxes(m_board.get());
            newGameByHand(*m_board, {QStringLiteral("Hans"), QStringLiteral("*Dibo")});
            QVERIFY(boxes.seen.empty());
        }
        QCOMPARE(m_board->state().Players(1, core::Row::Name).text(), std::string("Hans"));

        QCOMPARE(rollByHand(*m_board), 8);
        {
            // Hans concedes; *Dibo rolls 8 each time: 8, 7+1, 6+2, 5+3, then nothing fits.
            HintUnderBoxes boxes(*m_board);
            TableView *table = m_board->table();
            QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
            QCOMPARE(
                boxes.seen,
                QStringList(
                    {inLanguage("Hans, concedes with 0%.", "Hans beendet die Runde mit 0 %."),
                     inLanguage("I can't find a match!", "Ich finde keine passende Kombination!"),
                     inLanguage("*Dibo, concedes with 72%.",
                                "*Dibo beendet die Runde mit 72 %.")}));
            QCOMPARE(boxes.tries, 2);
        }
        QVERIFY(m_board->isEnabled());
        // Back with the player, the key gives the hint again.
        QCOMPARE(onlyBox([this] { pressH(); }).text, fullBoardOutlook());
    }
};

QTEST_MAIN(HintTest)
#include "HintTest.moc"
