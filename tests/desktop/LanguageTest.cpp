// The game in the player's language: run once for each catalogue under its locale and once
// under C, it finds every caption and message as the catalogue words it, or exactly as the
// English source.
#include "Catalogue.h"
#include "Modal.h"

#include "core/HelpTexts.h"
#include "desktop/look/Twips.h"
#include "desktop/system/Sound.h"
#include "desktop/system/Translations.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/Gplayer.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

// Compares the wording on the game's menus, windows and message boxes with a catalogue read from
// its .ts file. The environment picks the language, and initTestCase reads the catalogue and
// installs the translation before the tests build their boards. A test asks shown for the expected
// wording, fills in placeholders itself and compares the result with what a real Board displays.
// Functions ending in _data supply the rows that Qt Test feeds to the function of the same name.
// Two tests look at numbers instead: the saved file with the readout, and the counts spoken for
// the score board.
class LanguageTest : public QObject
{
    Q_OBJECT

    /// The language the test's environment asks for: a catalogue's language, or "en".
    QString m_language = qEnvironmentVariable("RAVOLO_TEST_LANGUAGE", QStringLiteral("en"));
    // Initialised from m_language, so it has to stay declared after it: members are initialised in
    // the order of their declaration.
    bool m_isEnglish = m_language == QLatin1String("en");
    // Filled by initTestCase when a catalogue is under test; in English it stays empty and shown
    // returns before reading it.
    QList<CatalogueEntry> m_catalogue;

    /// The source in the language under test: the catalogue's live translation of it, or the
    /// source itself in English; a null string when the catalogue has none.
    QString shown(const char *context, const QString &source, const QString &comment = {}) const
    {
        // English ignores the comment, so a source with two comments is expected to read the same
        // in both cases.
        if (m_isEnglish)
            return source;
        // Context, source and comment must all match, because one source can have several entries
        // that differ in the comment alone. The first live match wins.
        for (const CatalogueEntry &entry : m_catalogue)
            if (!entry.isVanished && entry.context == QLatin1String(context) &&
                entry.source == source && entry.comment == comment)
                return entry.translation;
        // A null string differs from an empty one under isNull, which lets a test report a missing
        // entry before it compares captions.
        return {};
    }

    // The standard buttons of the message boxes, in Qt's own words for the language.
    struct QtButtons
    {
        const char *language;
        const char *ok;
        const char *cancel;
    };
    // Captions are stored as UTF-8 bytes and decoded in button, which the Russian and Japanese
    // rows depend on. A new catalogue needs a row here before the tests that compare button
    // captions can pass.
    static constexpr QtButtons Buttons[] = {
        {"en", "OK", "Cancel"},        {"de", "OK", "Abbrechen"}, {"fr", "OK", "Annuler"},
        {"es", "Aceptar", "Cancelar"}, {"it", "OK", "Annulla"},   {"pt_BR", "OK", "Cancelar"},
        {"nl", "OK", "Annuleren"},     {"pl", "OK", "Anuluj"},    {"ru", "OK", "Отмена"},
        {"ja", "OK", "キャンセル"},
    };
    // The pointer to member picks the column, so one search serves both captions: under "de",
    // &QtButtons::ok gives "OK" and &QtButtons::cancel gives "Abbrechen".
    QString button(const char *QtButtons::*which) const
    {
        for (const QtButtons &buttons : Buttons)
            if (m_language == QLatin1String(buttons.language))
                return QString::fromUtf8(buttons.*which);
        // A language without a row yields a text that no button carries, so the comparison fails
        // and its output names the language.
        return QStringLiteral("(Qt's buttons for %1 are not known to the test)").arg(m_language);
    }
    QString okCaption() const { return button(&QtButtons::ok); }
    QString cancelCaption() const { return button(&QtButtons::cancel); }

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        if (!m_isEnglish) {
            // The language completes the file name, so "pt_BR" reads ravolo_pt_BR.ts in the folder
            // the build passes as RAVOLO_TS_DIR.
            m_catalogue =
                readCatalogue(QStringLiteral(RAVOLO_TS_DIR "/ravolo_%1.ts").arg(m_language));
            // A failure in initTestCase makes Qt Test skip the test functions, so an unread
            // catalogue is reported once here and not as a failure of each row.
            QVERIFY2(!m_catalogue.isEmpty(), "no catalogue for the language under test");
        }
        // As the game starts: the translation chosen from the locale of the environment.
        QCOMPARE(installTranslation(QLocale::system(), QStringLiteral(RAVOLO_TRANSLATIONS_DIR)),
                 !m_isEnglish);
    }

    void menuCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        // Pairs of the object name that finds the menu or item and the English source that shown
        // looks up.
        const char *const items[][2] = {
            {"Game", "Files"},
            {"GameNew", "New game"},
            {"GameSave", "Save game"},
            {"GameLoad", "Load game"},
            {"GameEnd", "Exit"},
            {"Opts", "Options"},
            {"GameScoreOn", "Chalk board"},
            {"GameDieOn", "Tumble dice"},
            {"Coach", "Coach"},
            {"Helper", "Help"},
            {"Hrules", "Rules"},
            {"Hmplay", "Match Play"},
            {"Hsnload", "Saving and Loading"},
            {"Hsboard", "The score board"},
            {"Hdice", "Dice"},
            {"Haudio", "Sounds"},
            {"Habout", "About"},
        };
        for (const auto &item : items)
            QTest::newRow(item[0]) << QString::fromLatin1(item[0]) << QString::fromLatin1(item[1]);
    }
    // Menus and their items are different Qt classes, so the name is first sought as a QMenu below
    // the menu bar and compared by title; if there is none it is taken as an item and compared by
    // text. The board need not be shown for this.
    void menuCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        const QString caption = shown("Board", source);
        QVERIFY(!caption.isNull());
        Board board;
        if (auto *menu = board.menuBar()->findChild<QMenu *>(name))
            QCOMPARE(menu->title(), caption);
        else
            QCOMPARE(board.menuItem(name)->text(), caption);
    }

    void helpBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<core::HelpTopic>("topic");
        using core::HelpTopic;
        QTest::newRow("Hrules") << QStringLiteral("Hrules") << HelpTopic::Rules;
        QTest::newRow("Hmplay") << QStringLiteral("Hmplay") << HelpTopic::MatchPlay;
        QTest::newRow("Hsnload") << QStringLiteral("Hsnload") << HelpTopic::SavingAndLoading;
        QTest::newRow("Hsboard") << QStringLiteral("Hsboard") << HelpTopic::ScoreBoard;
        QTest::newRow("Hdice") << QStringLiteral("Hdice") << HelpTopic::Dice;
        QTest::newRow("Haudio") << QStringLiteral("Haudio") << HelpTopic::Sounds;
        QTest::newRow("Habout") << QStringLiteral("Habout") << HelpTopic::About;
        // Hkeys has no row in menuCaptions_data, so this is where the test reaches it.
        QTest::newRow("Hkeys") << QStringLiteral("Hkeys") << HelpTopic::Keys;
    }
    void helpBoxes()
    {
        QFETCH(QString, name);
        QFETCH(core::HelpTopic, topic);
        // The lookup needs the source exactly as the catalogue holds it, so the folder is filled
        // in and the carriage returns are replaced afterwards. Changing the text first would find
        // no entry.
        QString text = shown("Help", fromGameText(core::helpText(topic)));
        QVERIFY(!text.isNull());
        // The player's cue folder fills the Sounds text in every language.
        if (topic == core::HelpTopic::Sounds)
            text = text.arg(shownUserMediaFolder());
        // The box breaks its lines where the text has carriage returns.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // Has to exist before the trigger: the command waits inside the box's own event loop, and
        // the answerer's timer presses OK from there. Without it trigger would not return.
        BoxAnswerer boxes(&board);
        board.menuItem(name)->trigger();
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo Pro"));
        QCOMPARE(boxes.seen[0].text, text);
        // Comparing the whole list also proves that the box has no button besides OK.
        QCOMPARE(boxes.seen[0].buttons, QStringList{okCaption()});
    }

    // A name holding a placeholder of its own stays as typed; before any new game the player
    // has no name, and a translation words that case on its own.
    void concessionMessage_data()
    {
        QTest::addColumn<QString>("name");
        // This name catches a message built by filling placeholders one after another, where the
        // %2 inside the name would be taken for the percentage.
        QTest::newRow("a name with a placeholder") << QStringLiteral("Rookie %2");
        QTest::newRow("no name yet") << QString();
    }
    void concessionMessage()
    {
        QFETCH(QString, name);
        const QString source = QStringLiteral("%1, concedes with %2%.");
        // The catalogue tells the case without a name apart by the comment "%1 is empty"; with a
        // name the comment is empty.
        QString text = shown("Game", source, name.isEmpty() ? QStringLiteral("%1 is empty") : "");
        QVERIFY(!text.isNull());
        // The number goes in before the name, so a %2 inside the name survives: "%1, concedes with
        // %2%." becomes "%1, concedes with 0%." and then "Rookie %2, concedes with 0%."
        text.replace(QLatin1String("%2"), QLatin1String("0")).replace(QLatin1String("%1"), name);

        Board board;
        board.host().setTumblePause(0);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        core::State &state = board.state();
        // The name is written straight into the state, which spares the test the players window
        // and any rule that window has about names.
        state.Players(1, core::Row::Name) = core::Cell::fromText(name.toStdString());
        state.maxP = core::Cell::fromNumber(1);
        TableView *table = board.table();
        // Conceding has to be enabled first, and the click on a die brings that about; the check
        // below stops the test here if it did not.
        QTest::mouseClick(table, Qt::LeftButton, {}, table->dieRect(1).center());
        QVERIFY(state.Conceed.enabled);

        BoxAnswerer boxes(&board);
        QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].text, text);
        // Both lists are sorted because the order of dialog buttons differs between platforms; the
        // test cares which buttons there are, not where.
        QStringList buttons = boxes.seen[0].buttons;
        buttons.sort();
        QStringList expected{cancelCaption(), okCaption()};
        expected.sort();
        QCOMPARE(buttons, expected);
    }

    // Pressing ^ on a fresh board turns cheat mode on, so the placeholder is expected to read 1.
    void cheatMessage()
    {
        const QString text = shown("Game", QStringLiteral("Cheat mode=%1"));
        QVERIFY(!text.isNull());
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        BoxAnswerer boxes(&board);
        QTest::keyClick(&board, '^');
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QCOMPARE(boxes.seen[0].text,
                 QString(text).replace(QLatin1String("%1"), QLatin1String("1")));
    }

    void windowCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // Rows hold a name, the catalogue context and the source. Three names, "players window",
        // "score board" and "file window", stand for window titles and are resolved in
        // windowCaptions; the others are object names of controls.
        const char *const controls[][3] = {
            {"players window", "Gplayer", "Select players"},
            {"Label1_0", "Gplayer", "Player %1"},
            {"Check1", "Gplayer", "vs PC"},
            {"Command1", "Gplayer", "OK"},
            {"Command2", "Gplayer", "Clear"},
            {"Command3", "Gplayer", "Cancel"},
            {"score board", "Scores", "Score board"},
            {"Label1", "Scores", "    Player     Rounds    Score    Average    Ravolos"},
            {"file window", "Gfile", "Files"},
        };
        for (const auto &control : controls)
            QTest::newRow(control[0])
                << QString::fromLatin1(control[0]) << QString::fromLatin1(control[1])
                << QString::fromLatin1(control[2]);
    }
    void windowCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QString caption = shown(qPrintable(context), source);
        QVERIFY(!caption.isNull());
        caption.replace(QLatin1String("%1"), QLatin1String("1")); // the first player's label
        Board board;
        Gplayer *players = board.players();
        // Finds the caption for a row's name. Titles come first, then labels of the score board,
        // then labels and buttons of the players window. Searching for QAbstractButton covers the
        // check box Check1 as well as the push buttons.
        const auto seen = [&]() -> QString {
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
            // A renamed or removed control ends here, and the comparison fails with this text
            // instead of following a null pointer.
            return QStringLiteral("(no such control)");
        };
        QCOMPARE(seen(), caption);
    }

    // Qt sets the C library's locale from the environment; each locale of a catalogue writes
    // "61,5" where a locale-bound number format is used. The file and the readout must not
    // follow it.
    void savedGameAndReadoutAreTheSame()
    {
        if (!m_isEnglish) {
            // Cuts the encoding off, so "de_DE.UTF-8" becomes "de_DE". Passing nullptr to
            // setlocale below asks for the current locale without changing it. If the system
            // lacked the locale, the C library would still write points and the test would prove
            // nothing.
            const QString locale = qEnvironmentVariable("LANG").section(QLatin1Char('.'), 0, 0);
            QVERIFY2(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)).startsWith(locale),
                     "the C library has no locale for LANG: run scripts/setup");
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Board board;
        board.host().setTumblePause(0);
        // A constant source makes the roll repeatable; the caption expected below has it as Die=8.
        board.host().setRandomSource([] { return 0.5; });
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // As a load leaves them: texts, one of them a fraction.
        core::State &state = board.state();
        state.Players(1, core::Row::Name) = core::Cell::fromText("Rookie");
        state.Players(1, core::Row::Rnd) = core::Cell::fromText("1");
        // The fraction has to survive being read from text, added to and written again: conceding
        // adds 45, so 16.5 becomes 61.5. Over two rounds that is 30.75, and the average is
        // expected as 30.
        state.Players(1, core::Row::Tot) = core::Cell::fromText("16.5");
        state.Players(1, core::Row::Avg) = core::Cell::fromText("16");
        state.Players(1, core::Row::Nogs) = core::Cell::fromText("0");
        state.maxP = core::Cell::fromNumber(1);
        TableView *table = board.table();
        QTest::mouseClick(table, Qt::LeftButton, {}, table->dieRect(1).center());
        {
            // The inner block ends the answerer's life once the concession has been answered, so
            // its timer no longer polls while the file window is in use.
            BoxAnswerer boxes(&board);
            QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
            QCOMPARE(boxes.seen.size(), std::size_t(1));
        }
        // Refreshes the caption compared next, so it has to follow the concession.
        board.game().AllStat();
        QCOMPARE(QString::fromStdString(state.AllStat.caption),
                 QStringLiteral("--Pass=1--maxP=1--Name=Rookie--Die=8--Up=0--Score= 0--Rnd=2"
                                "--Tot=61.5--Avg=30--Nogs=0"));

        const QString path = dir.filePath(QStringLiteral("game.sav"));
        Gfile *files = board.files();
        // Set up before the trigger, which does not return while the file window waits. The path
        // and pointer are captured by value because the action runs later, from a timer.
        WindowAction save(files, &board, [files, path] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path);
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        board.menuItem(QStringLiteral("GameSave"))->trigger();
        QVERIFY(save.ran);
        QFile file(path);
        // Opened without QIODevice::Text, so the carriage returns reach the comparison on every
        // platform.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The name, three empty lines, then the same numbers as Rnd, Tot, Avg and Nogs in the
        // caption above.
        QCOMPARE(file.readAll(), QByteArray("Rookie\r\n\r\n\r\n\r\n2\r\n61.5\r\n30\r\n0\r\n"));
    }

    // A screen reader hears each count of the score board with its noun in the form that
    // number takes: Polish and Russian have three, and 22 takes the form of 2, not of 5.
    void scoreBoardSaysCountsInTheirPluralForms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("rounds");
        const struct
        {
            const char *language;
            const char *forms[4]; // 1, 2, 5 and 22 rounds
        } languages[] = {
            {"en", {"Rounds 1", "Rounds 2", "Rounds 5", "Rounds 22"}},
            {"de", {"1 Runde", "2 Runden", "5 Runden", "22 Runden"}},
            {"fr", {"1 manche", "2 manches", "5 manches", "22 manches"}},
            {"es", {"1 ronda", "2 rondas", "5 rondas", "22 rondas"}},
            {"it", {"1 mano", "2 mani", "5 mani", "22 mani"}},
            {"pt_BR", {"1 rodada", "2 rodadas", "5 rodadas", "22 rodadas"}},
            {"nl", {"1 ronde", "2 rondes", "5 rondes", "22 rondes"}},
            {"pl", {"1 runda", "2 rundy", "5 rund", "22 rundy"}},
            {"ru", {"1 раунд", "2 раунда", "5 раундов", "22 раунда"}},
            {"ja", {"1ラウンド", "2ラウンド", "5ラウンド", "22ラウンド"}},
        };
        // Runs parallel to the four forms of a language: counts[i] belongs to forms[i], so both
        // must change together.
        const int counts[] = {1, 2, 5, 22};
        for (const auto &language : languages) {
            if (m_language != QLatin1String(language.language))
                continue;
            for (int i = 0; i < 4; ++i)
                QTest::newRow(qPrintable(QString::number(counts[i])))
                    << counts[i] << QString::fromUtf8(language.forms[i]);
        }
    }
    void scoreBoardSaysCountsInTheirPluralForms()
    {
        QFETCH(int, count);
        QFETCH(QString, rounds);
        Board board;
        Scores *scores = board.scores();
        // The count is the first number after the tab; the remaining fields are fixed filler that
        // the check below does not look at.
        scores->setLines({"Rookie\t" + std::to_string(count) + " - 41 - 13 - 0 - "});
        auto *list = scores->findChild<QListWidget *>(QStringLiteral("List1"));
        QVERIFY(list != nullptr && list->count() == 1);
        const QString said = list->item(0)->data(Qt::AccessibleTextRole).toString();
        // The comma after the count matters: without it "Rounds 2" would also match the start of
        // "Rounds 22".
        QVERIFY2(said.startsWith(QStringLiteral("Rookie: ") + rounds + QStringLiteral(", ")),
                 qPrintable(said));
    }

    void fileWindowTitle()
    {
        Board board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        Gfile *files = board.files();
        // The title is compared from the copy that WindowAction takes just before it clicks, since
        // the window has been dismissed by the time the trigger returns.
        WindowAction cancel(files, &board, [files] {
            files->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        board.menuItem(QStringLiteral("GameSave"))->trigger();
        QVERIFY(cancel.ran);
        QCOMPARE(cancel.title, shown("Game", QStringLiteral("Save game as?")));
    }
};

// Supplies main with an application object and runs the slots. The .moc include has to follow the
// class, because a Q_OBJECT class defined in a .cpp file needs its generated code compiled here.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
