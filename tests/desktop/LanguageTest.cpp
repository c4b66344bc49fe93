// The game in the player's language: run once under a German locale and once under C, it
// finds every caption and message either in German or exactly as the English source.
#include "Modal.h"

#include "desktop/Board.h"
#include "desktop/Gfile.h"
#include "desktop/Gplayer.h"
#include "desktop/QtHost.h"
#include "desktop/Scores.h"
#include "desktop/Sound.h"
#include "desktop/TableView.h"
#include "desktop/Translations.h"
#include "desktop/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstring>

class LanguageTest : public QObject
{
    Q_OBJECT

    /// The language the test's environment asks for: "de", or English.
    bool m_isGerman = qEnvironmentVariable("RAVOLO_TEST_LANGUAGE") == QLatin1String("de");

    /// The row's text in the language under test.
    void addRow(const char *name, const QString &english, const QString &german)
    {
        QTest::newRow(name) << QString::fromLatin1(name) << (m_isGerman ? german : english);
    }

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        // As the game starts: the translation chosen from the locale of the environment.
        QCOMPARE(installTranslation(QLocale::system(), QStringLiteral(RAVOLO_TRANSLATIONS_DIR)),
                 m_isGerman);
    }

    void menuCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        addRow("Game", "Files", "Datei");
        addRow("GameNew", "New game", "Neues Spiel");
        addRow("GameSave", "Save game", "Spiel speichern");
        addRow("GameLoad", "Load game", "Spiel laden");
        addRow("GameEnd", "Exit", "Beenden");
        addRow("Opts", "Options", "Optionen");
        addRow("GameScoreOn", "Chalk board", "Kreidetafel");
        addRow("GameDieOn", "Tumble dice", "Würfel kullern lassen");
        addRow("Helper", "Help", "Hilfe");
        addRow("Hrules", "Rules", "Spielregeln");
        addRow("Hmplay", "Match Play", "Wettkampf");
        addRow("Hsnload", "Saving and Loading", "Speichern und Laden");
        addRow("Hsboard", "The score board", "Die Punktetafel");
        addRow("Hdice", "Dice", "Würfel");
        addRow("Haudio", "Sounds", "Klänge");
        addRow("Habout", "About", "Über Ravolo Pro");
    }
    void menuCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        Board board;
        if (auto *menu = board.menuBar()->findChild<QMenu *>(name))
            QCOMPARE(menu->title(), caption);
        else
            QCOMPARE(board.menuItem(name)->text(), caption);
    }

    void helpBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        addRow("Hsboard", "To view the scores, select Score Board from the Options menu.",
               "Um die Punktestände zu sehen, wähle im Menü „Optionen“ den Eintrag "
               "„Kreidetafel“.");
        addRow("Hdice",
               "Selecting Tumble from the Options menu allows the dice to roll in random "
               "directions.",
               "Mit „Würfel kullern lassen“ im Menü „Optionen“ rollen die Würfel in zufällige "
               "Richtungen.");
        addRow("Hsnload",
               "To save the current game select Save Game from the Files menu. The default "
               "extension for saved game files is *.SAV\n\n"
               "To continue a previous game, select Load Game from the Files menu.\n\n"
               "New game resets the board and all scores.",
               "Um das laufende Spiel zu speichern, wähle im Menü „Datei“ den Eintrag „Spiel "
               "speichern“. Gespeicherte Spiele tragen standardmäßig die Endung *.SAV\n\n"
               "Um ein früheres Spiel fortzusetzen, wähle im Menü „Datei“ den Eintrag „Spiel "
               "laden“.\n\n"
               "„Neues Spiel“ setzt den Tisch und alle Punktestände zurück.");
        // The player's cue folder fills the translation too.
        const QString folder = shownUserMediaFolder();
        addRow("Haudio",
               QStringLiteral("Ravolo has the ability to play a sound effects.\n\n"
                              "By default, Ravolo will search %1 and play the included "
                              "(RAVOLOx.WAV) files. \n\n"
                              "You can substitute these by simply overwiting RAVOLOx.WAV with "
                              "your own custom WAV files. \n\n")
                   .arg(folder),
               QStringLiteral("Ravolo kann Klangeffekte abspielen.\n\n"
                              "Standardmäßig sucht Ravolo in %1 und spielt die mitgelieferten "
                              "Dateien (RAVOLOx.WAV) ab.\n\n"
                              "Du kannst sie ersetzen, indem du RAVOLOx.WAV einfach mit deinen "
                              "eigenen WAV-Dateien überschreibst.\n\n")
                   .arg(folder));
    }
    void helpBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        BoxAnswerer boxes(&board);
        board.menuItem(name)->trigger();
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo Pro"));
        QCOMPARE(boxes.seen[0].text, text);
        QCOMPARE(boxes.seen[0].buttons, QStringList{QStringLiteral("OK")});
    }

    // A name holding a placeholder of its own stays as typed.
    void concessionMessage()
    {
        Board board;
        board.host().setTumblePause(0);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        core::State &state = board.state();
        state.Players(1, core::Row::Name) = core::Cell::fromText("Rookie %2");
        state.maxP = core::Cell::fromNumber(1);
        TableView *table = board.table();
        QTest::mouseClick(table, Qt::LeftButton, {}, table->dieRect(1).center());
        QVERIFY(state.Conceed.enabled);

        BoxAnswerer boxes(&board);
        QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].text, m_isGerman ? QStringLiteral("Rookie %2 gibt mit 0 % auf.")
                                                : QStringLiteral("Rookie %2, concedes with 0%."));
        QStringList buttons = boxes.seen[0].buttons;
        buttons.sort();
        const QStringList expected =
            m_isGerman ? QStringList{"Abbrechen", "OK"} : QStringList{"Cancel", "OK"};
        QCOMPARE(buttons, expected);
    }

    void cheatMessage()
    {
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        BoxAnswerer boxes(&board);
        QTest::keyClick(&board, '^');
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].text,
                 m_isGerman ? QStringLiteral("Schummelmodus=1") : QStringLiteral("Cheat mode=1"));
    }

    void windowCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        addRow("players window", "Select players", "Spieler wählen");
        addRow("Label1_0", "Player 1", "Spieler 1");
        addRow("Check1", "vs PC", "gg. PC");
        addRow("Command2", "Clear", "Leeren");
        addRow("Command3", "Cancel", "Abbrechen");
        addRow("score board", "Score board", "Punktetafel");
        addRow("Label1", "    Player     Rounds    Score    Average    Ravolos",
               "    Spieler    Runden    Punkte    Schnitt    Ravolos");
        addRow("file window", "Files", "Dateien");
    }
    void windowCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        Board board;
        Gplayer *players = board.players();
        const auto shown = [&]() -> QString {
            if (name == QLatin1String("players window"))
                return players->windowTitle();
            if (name == QLatin1String("score board"))
                return board.scores()->windowTitle();
            if (name == QLatin1String("file window"))
                return board.files()->windowTitle();
            if (auto *label = board.scores()->findChild<QLabel *>(name))
                return label->text();
            if (auto *label = players->findChild<QLabel *>(name))
                return label->text();
            if (auto *button = players->findChild<QAbstractButton *>(name))
                return button->text();
            return QStringLiteral("(no such control)");
        };
        QCOMPARE(shown(), caption);
    }

    // Qt sets the C library's locale from the environment; a German one writes "61,5" where a
    // locale-bound number format is used. The file and the readout must not follow it.
    void savedGameAndReadoutAreTheSame()
    {
        if (m_isGerman)
            QVERIFY2(std::strncmp(std::setlocale(LC_NUMERIC, nullptr), "de_DE", 5) == 0,
                     "the C library has no German locale: run scripts/setup");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Board board;
        board.host().setTumblePause(0);
        board.host().setRandomSource([] { return 0.5; });
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // As a load leaves them: texts, one of them a fraction.
        core::State &state = board.state();
        state.Players(1, core::Row::Name) = core::Cell::fromText("Rookie");
        state.Players(1, core::Row::Rnd) = core::Cell::fromText("1");
        state.Players(1, core::Row::Tot) = core::Cell::fromText("16.5");
        state.Players(1, core::Row::Avg) = core::Cell::fromText("16");
        state.Players(1, core::Row::Nogs) = core::Cell::fromText("0");
        state.maxP = core::Cell::fromNumber(1);
        TableView *table = board.table();
        QTest::mouseClick(table, Qt::LeftButton, {}, table->dieRect(1).center());
        {
            BoxAnswerer boxes(&board);
            QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
            QCOMPARE(boxes.seen.size(), std::size_t(1));
        }
        board.game().AllStat();
        QCOMPARE(QString::fromStdString(state.AllStat.caption),
                 QStringLiteral("--Pass=1--maxP=1--Name=Rookie--Die=8--Up=0--Score= 0--Rnd=2"
                                "--Tot=61.5--Avg=30--Nogs=0"));

        const QString path = dir.filePath(QStringLiteral("game.sav"));
        Gfile *files = board.files();
        WindowAction save(files, &board, [files, path] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path);
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        board.menuItem(QStringLiteral("GameSave"))->trigger();
        QVERIFY(save.ran);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Rookie\r\n\r\n\r\n\r\n2\r\n61.5\r\n30\r\n0\r\n"));
    }

    void fileWindowTitle()
    {
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        Gfile *files = board.files();
        WindowAction cancel(files, &board, [files] {
            files->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        board.menuItem(QStringLiteral("GameSave"))->trigger();
        QVERIFY(cancel.ran);
        QCOMPARE(cancel.title, m_isGerman ? QStringLiteral("Unter welchem Namen speichern?")
                                          : QStringLiteral("Save game as?"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
