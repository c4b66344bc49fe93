// Save and load through the file window, with real files in a temporary folder.
#include "Modal.h"

#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <clocale>
#include <functional>
#include <memory>
#include <string>

namespace {

/// What stands under a name in the temporary folder.
enum class Entry { None, Folder, File };

/// Rookie 3/41/13/0 and *Dibo 3/30/10/1, as saved.
const QByteArray ExampleBytes = "Rookie\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n0\r\n"
                                "*Dibo\r\n\r\n\r\n\r\n3\r\n30\r\n10\r\n1\r\n";

// Figures set by a test are number cells, while figures read from a file are text cells; several
// tests below tell the two apart.
core::Cell number(double value)
{
    return core::Cell::fromNumber(value);
}

// Fills the name and the four figures only. The rows between them stay as they were; in an empty
// table they are saved as the three blank lines after the name.
void setPlayer(core::Players &table, int p, const char *name, double rnd, double tot, double avg,
               double nogs)
{
    table(p, core::Row::Name) = core::Cell::fromText(name);
    table(p, core::Row::Rnd) = number(rnd);
    table(p, core::Row::Tot) = number(tot);
    table(p, core::Row::Avg) = number(avg);
    table(p, core::Row::Nogs) = number(nogs);
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a failed comparison
// tells a missing file from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

// True only when the file opened and took the full count of bytes. The QFile closes at the return,
// so the bytes are in place for the next step.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// Whether this process may create files in a folder, whatever its mode says (root may).
bool canCreateIn(const QString &folder)
{
    // Tries it out by creating a file, because permission bits do not bind root and reading them
    // would give the wrong answer.
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

} // namespace

// Makes Entry usable as a column type in addColumn() and QFETCH. The macro has to stand at global
// scope, outside the namespace of the enum.
Q_DECLARE_METATYPE(Entry)

class SaveLoadWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        // The system's error texts in English, whatever the user's language.
        std::setlocale(LC_MESSAGES, "C");
    }
    void init();
    void cleanup();

    void saveWritesTheTableThroughTheWindow();
    void loadReplacesOnlyThePlayers();
    void loadedComputerPlayerStillPlays();
    void windowIsFoundAsLeftBetweenSaveAndLoad();
    void aBareNameLiesInTheShownFolder_data();
    void aBareNameLiesInTheShownFolder();
    void cancelOrCloseChangesNothing_data();
    void cancelOrCloseChangesNothing();
    void failedSave_data();
    void failedSave();
    void failedLoad_data();
    void failedLoad();
    void saveKeepsWhatTheOldFileWas_data();
    void saveKeepsWhatTheOldFileWas();
    void readOnlyFileIsNotReplaced_data();
    void readOnlyFileIsNotReplaced();

private:
    core::State &state() { return m_board->state(); }
    Gfile *files() { return m_board->files(); }
    QStringList scoreLines() { return m_board->scores()->lines(); }
    // For relative names only: QTemporaryDir gives back an empty string for an absolute one.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A control that is not found ends the run through qFatal(), so the result is never null.
    template <typename T> T *control(const char *name)
    {
        T *found = files()->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    /// Replaces the name box's text by typing.
    void typeName(const QString &name)
    {
        // The window keeps its last text between uses, so the box is emptied before the keys are
        // sent.
        QLineEdit *edit = control<QLineEdit>("Text1");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
    }
    void clickOk() { control<QPushButton>("Command1")->click(); }
    /// Runs a menu command with `action` run in the file window while it waits; false when
    /// the window did not open over a disabled main window or the wait did not end.
    bool runWithFileWindow(const char *item, const QString &title,
                           const std::function<void()> &action);
    bool save(const QString &name);
    bool load(const QString &name);
    void setExampleGame();

    // Declared before the board, and so destroyed after it; cleanup() keeps the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Board> m_board;
};

void SaveLoadWindowTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_board = std::make_unique<Board>();
    // No pause for the tumbling dice, since tests look at the game right after clicking a die.
    m_board->host().setTumblePause(0);
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
}

void SaveLoadWindowTest::cleanup()
{
    // The board goes first, so that no window is still showing the folder when it is removed.
    m_board.reset();
    // Read-only folders would keep the temporary folder from being removed.
    for (const QString &sub : QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::setPermissions(path(sub), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

bool SaveLoadWindowTest::runWithFileWindow(const char *item, const QString &title,
                                           const std::function<void()> &action)
{
    // The watcher is set up before the trigger, because the window opens, runs the action and
    // closes before trigger() returns.
    WindowAction act(files(), m_board.get(), action);
    m_board->menuItem(QString::fromLatin1(item))->trigger();
    return act.ran && !act.timedOut && act.title == title && !act.wasBoardEnabled;
}

// Tells whether the window behaved, not whether a file was written: a refused save also gives
// true, and failedSave() looks at the message box for the outcome.
bool SaveLoadWindowTest::save(const QString &name)
{
    return runWithFileWindow("GameSave", QStringLiteral("Save game as?"), [&] {
        // Sets the folder explicitly, since a bare name is taken to lie in the folder the window
        // shows.
        files()->setFolder(m_dir->path());
        typeName(name);
        clickOk();
    });
}

// As with save(), true says that the window opened and closed properly; whether the players were
// read has to be checked apart.
bool SaveLoadWindowTest::load(const QString &name)
{
    return runWithFileWindow("GameLoad", QStringLiteral("Load a saved game?"), [&] {
        files()->setFolder(m_dir->path());
        typeName(name);
        clickOk();
    });
}

// The same game as ExampleBytes, so a save of it must give exactly those bytes. The averages are
// whole numbers: 41 over 3 rounds is 13.
void SaveLoadWindowTest::setExampleGame()
{
    setPlayer(state().Players, 1, "Rookie", 3, 41, 13, 0);
    setPlayer(state().Players, 2, "*Dibo", 3, 30, 10, 1);
    state().maxP = number(2);
}

void SaveLoadWindowTest::saveWritesTheTableThroughTheWindow()
{
    setExampleGame();
    // Kept alive during the save to catch any message box; a count of zero afterwards shows that
    // the save was silent.
    BoxAnswerer boxes(m_board.get());
    QVERIFY(save(path(QStringLiteral("game.sav"))));

    QCOMPARE(contents(path(QStringLiteral("game.sav"))), ExampleBytes);
    QCOMPARE(boxes.seen.size(), std::size_t(0));
    // The tag records how the window was left: "OK" here, "Cancel" when it is cancelled or closed.
    QCOMPARE(files()->tag(), QStringLiteral("OK"));
    QVERIFY(!files()->isVisible());
    QVERIFY(m_board->isEnabled());
    // Nothing but the save file is left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"game.sav"}));
}

void SaveLoadWindowTest::loadReplacesOnlyThePlayers()
{
    QVERIFY(writeBytes(path(QStringLiteral("game.sav")), ExampleBytes));
    // Four players, player 3 to play, a round under way.
    for (int p = 1; p <= 4; ++p)
        setPlayer(state().Players, p, "Old", p, 10, 10, 0);
    state().maxP = number(4);
    state().Pass = number(3);
    // The roll and flap 2 go through real clicks, so the dice total, the tally and the enabled
    // flaps are those of a true round. Score and flap 5 are then set by hand.
    QTest::mouseClick(m_board->table(), Qt::LeftButton, {}, m_board->table()->dieRect(1).center());
    QTest::mouseClick(m_board->table(), Qt::LeftButton, {}, m_board->table()->flapRect(2).center());
    state().Score = number(7);
    state().Flap[5].tag = core::Locked;
    state().Flap[5].top = core::FlapUp;
    // A copy taken after the last change, to compare with once the load is done.
    const core::State before = state();

    BoxAnswerer boxes(m_board.get());
    // The name comes from a click in the file list.
    QVERIFY(runWithFileWindow("GameLoad", QStringLiteral("Load a saved game?"), [&] {
        files()->setFolder(m_dir->path());
        auto *list = control<QListWidget>("File1");
        // The click is sent only for a single match. Otherwise the name box is not filled from the
        // list, and the checks below fail instead of clicking at random.
        const QList<QListWidgetItem *> found = list->findItems("game.sav", Qt::MatchExactly);
        if (found.size() == 1)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(found[0]).center());
        clickOk();
    }));

    QCOMPARE(boxes.seen.size(), std::size_t(0));
    // Built from texts, because a load stores the lines of the file as they are and does not turn
    // figures into numbers.
    core::Players expected;
    const char *lines[] = {"Rookie", "", "", "", "3", "41", "13", "0",
                           "*Dibo",  "", "", "", "3", "30", "10", "1"};
    // Each player takes eight lines in row order. For player 2 and row 6 the index is 8 + 5 = 13,
    // which is "30".
    for (int p = 1; p <= 2; ++p) {
        for (int r = 1; r <= core::PlayerRows; ++r)
            expected(p, r) = core::Cell::fromText(lines[(p - 1) * 8 + r - 1]);
    }
    // The whole table is compared, so the old players 3 and 4 must be gone too.
    QVERIFY(state().Players == expected);
    QVERIFY(state().Players(1, core::Row::Tot).isText());
    QCOMPARE(state().maxP.value(), 2.0);
    QCOMPARE(scoreLines(),
             QStringList({"Rookie\t3 - 41 - 13 - 0 - ", "*Dibo\t3 - 30 - 10 - 1 - "}));

    // The round in progress is left as it was, and the computer does not start playing.
    QVERIFY(state().Pass == before.Pass);
    QVERIFY(state().Score == before.Score);
    QVERIFY(state().Up == before.Up);
    QVERIFY(state().DiceTotal == before.DiceTotal);
    // The nine flaps are compared one by one, among them flap 2 raised by the click and flap 5
    // locked by hand.
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(state().Flap[n].top, before.Flap[n].top);
        QCOMPARE(state().Flap[n].tag, before.Flap[n].tag);
        QCOMPARE(state().Flap[n].enabled, before.Flap[n].enabled);
    }
    QCOMPARE(state().Tally.caption, before.Tally.caption);
    QCOMPARE(state().AllStat.caption, before.AllStat.caption);
    QVERIFY(m_board->isEnabled());
}

void SaveLoadWindowTest::loadedComputerPlayerStillPlays()
{
    QVERIFY(writeBytes(path(QStringLiteral("game.sav")), ExampleBytes));
    QVERIFY(load(path(QStringLiteral("game.sav"))));
    // The file holds no turn; player 1 is to play because the board is new.
    QCOMPARE(state().Pass.value(), 1.0);

    // Needed for the whole chain: the click on concede returns only after the computer's turn,
    // which shows boxes of its own.
    BoxAnswerer boxes(m_board.get());
    QTest::mouseClick(m_board->table(), Qt::LeftButton, {}, m_board->table()->dieRect(1).center());
    QTest::mouseClick(m_board->table(), Qt::LeftButton, {},
                      m_board->table()->conceedRect().center());

    // The human's concession hands the turn to *Dibo, who plays it out at once.
    QVERIFY(boxes.seen.size() >= 3);
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Rookie, concedes with 0%."));
    // How many boxes the computer's turn shows depends on the dice, so its last two are found from
    // the end: no match, then the concession.
    QCOMPARE(boxes.seen[boxes.seen.size() - 2].text, QStringLiteral("I can't find a match!"));
    QVERIFY(boxes.seen.back().text.startsWith(QStringLiteral("*Dibo, concedes with ")));
    QVERIFY(!boxes.seen.back().isBoardEnabled);
    // The loaded "3" is a text, yet it is counted on: the new figure is the number 4.
    QVERIFY(state().Players(2, core::Row::Rnd) == number(4));
    // Rookie conceded with no flap raised, which adds 1 + 2 + ... + 9 = 45 to the loaded 41.
    QVERIFY(state().Players(1, core::Row::Tot) == number(86));
    QCOMPARE(state().Pass.value(), 1.0);
    QVERIFY(m_board->isEnabled());
}

void SaveLoadWindowTest::windowIsFoundAsLeftBetweenSaveAndLoad()
{
    const QString name = path(QStringLiteral("kept.sav"));
    setExampleGame();
    QVERIFY(save(name));
    // The table is emptied so that the figures checked at the end can only have come from the
    // file.
    state().Players.clear();
    state().maxP = number(0);

    QString folder;
    QString nameBox;
    QStringList listed;
    // Sets neither folder nor name: it notes what the save left in the window, and OK then loads
    // with just that.
    QVERIFY(runWithFileWindow("GameLoad", QStringLiteral("Load a saved game?"), [&] {
        folder = files()->folder();
        nameBox = control<QLineEdit>("Text1")->text();
        listed = files()->files();
        clickOk();
    }));

    // The window gives its folder in clean form, so the expected path is cleaned the same way.
    QCOMPARE(folder, QDir::cleanPath(m_dir->path()));
    QCOMPARE(nameBox, name);
    QCOMPARE(listed, QStringList({"kept.sav"}));
    // The round trip gives the same names and figures, now as texts.
    QCOMPARE(state().maxP.value(), 2.0);
    QCOMPARE(scoreLines(),
             QStringList({"Rookie\t3 - 41 - 13 - 0 - ", "*Dibo\t3 - 30 - 10 - 1 - "}));
    QCOMPARE(state().Players(2, core::Row::Nogs).text(), std::string("1"));
    QVERIFY(state().Players(2, core::Row::Nogs).isText());
}

void SaveLoadWindowTest::aBareNameLiesInTheShownFolder_data()
{
    // Typed while the folder list shows one folder and the program works in another.
    QTest::addColumn<QString>("typed");
    // True when the file should land in the folder shown by the window, false when it should land
    // under the working folder of the program.
    QTest::addColumn<bool>("inShownFolder");
    QTest::newRow("a bare name") << "h1.sav" << true;
    // The name is used as typed: the file is called "h1", not "h1.sav".
    QTest::newRow("a bare name, no extension added") << "h1" << true;
    // A relative name with a folder in it is taken from the working folder, not from the one
    // shown.
    QTest::newRow("a name with a folder, as typed") << "sub/h1.sav" << false;
}

void SaveLoadWindowTest::aBareNameLiesInTheShownFolder()
{
    QFETCH(QString, typed);
    QFETCH(bool, inShownFolder);
    const QString shown = path(QStringLiteral("shown"));
    const QString working = path(QStringLiteral("work"));
    // Both folders get a "sub", so a save to the wrong one would succeed and be found there, not
    // hidden behind a missing folder.
    QVERIFY(QDir().mkpath(shown + QStringLiteral("/sub")));
    QVERIFY(QDir().mkpath(working + QStringLiteral("/sub")));
    const QString startedIn = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));
    // The working folder belongs to the whole process. The guard puts it back even when a failed
    // check returns early, and before cleanup() removes the temporary folder.
    const auto back = qScopeGuard([&] { QDir::setCurrent(startedIn); });
    // For "h1.sav" this is shown/h1.sav, and `elsewhere` is work/h1.sav; for "sub/h1.sav" it is
    // work/sub/h1.sav, and `elsewhere` is shown/sub/h1.sav.
    const QString expected = QDir(inShownFolder ? shown : working).filePath(typed);
    const QString elsewhere = QDir(inShownFolder ? working : shown).filePath(typed);

    setExampleGame();
    BoxAnswerer boxes(m_board.get());
    QVERIFY(runWithFileWindow("GameSave", QStringLiteral("Save game as?"), [&] {
        files()->setFolder(shown);
        typeName(typed);
        clickOk();
    }));
    QCOMPARE(boxes.seen.size(), std::size_t(0));
    QCOMPARE(contents(expected), ExampleBytes);
    QVERIFY(!QFileInfo::exists(elsewhere));

    // Opened again on the same folder, the window lists the file and loads it by that name.
    state().Players.clear();
    state().maxP = number(0);
    QStringList listed;
    // The folder is not set again, so this also checks that the window still shows the one used
    // for the save.
    QVERIFY(runWithFileWindow("GameLoad", QStringLiteral("Load a saved game?"), [&] {
        listed = files()->files();
        typeName(typed);
        clickOk();
    }));
    // The same answerer has watched both the save and the load, so zero covers the two.
    QCOMPARE(boxes.seen.size(), std::size_t(0));
    if (typed == QStringLiteral("h1.sav"))
        QCOMPARE(listed, QStringList({typed}));
    QCOMPARE(state().maxP.value(), 2.0);
    QCOMPARE(state().Players(2, core::Row::Name).text(), std::string("*Dibo"));
}

void SaveLoadWindowTest::cancelOrCloseChangesNothing_data()
{
    // The rows cross the two menu items with the two ways of leaving the window without OK.
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("byClose");
    QTest::newRow("save, Cancel") << "GameSave" << false;
    QTest::newRow("save, closed by the window manager") << "GameSave" << true;
    QTest::newRow("load, Cancel") << "GameLoad" << false;
    QTest::newRow("load, closed by the window manager") << "GameLoad" << true;
}

void SaveLoadWindowTest::cancelOrCloseChangesNothing()
{
    QFETCH(QString, item);
    QFETCH(bool, byClose);
    const QString other = path(QStringLiteral("other.sav"));
    // A complete block of eight lines with just a name. A load that went ahead would bring in Zed,
    // and a save that went ahead would overwrite him, so one file serves both items.
    QVERIFY(writeBytes(other, "Zed\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    setExampleGame();
    // Fills the score list from the table, which was written directly, before its lines are noted.
    m_board->game().GameScore();
    const core::Players before = state().Players;
    const QStringList linesBefore = scoreLines();

    BoxAnswerer boxes(m_board.get());
    WindowAction act(files(), m_board.get(), [&] {
        files()->setFolder(m_dir->path());
        typeName(other);
        if (byClose)
            files()->close();
        else
            control<QPushButton>("Command2")->click();
    });
    m_board->menuItem(item)->trigger();
    QVERIFY(act.ran && !act.timedOut);

    // Closing the window counts as Cancel, so the tag is the same in both cases.
    QCOMPARE(files()->tag(), QStringLiteral("Cancel"));
    QCOMPARE(boxes.seen.size(), std::size_t(0));
    QVERIFY(state().Players == before);
    QCOMPARE(state().maxP.value(), 2.0);
    QCOMPARE(scoreLines(), linesBefore);
    QCOMPARE(contents(other), QByteArray("Zed\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"other.sav"}));
    QVERIFY(!files()->isVisible());
    QVERIFY(m_board->isEnabled());
}

void SaveLoadWindowTest::failedSave_data()
{
    // The name typed, relative to the temporary folder (or as it is, when it has no "/"); a
    // folder made read-only first; a file that must come through unchanged.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readOnlyFolder");
    QTest::addColumn<QString>("kept");
    // A part of the message that the box has to show.
    QTest::addColumn<QString>("reason");
    QTest::newRow("wildcard name") << "g?me.sav" << QString() << QString() << "not a file name";
    QTest::newRow("the name box's first text")
        << "*.SAV" << QString() << QString() << "not a file name";
    QTest::newRow("empty name") << "" << QString() << QString() << "not a file name";
    // The folder is not created for the save; the system's own error text is passed on.
    QTest::newRow("missing folder")
        << "missing/game.sav" << QString() << QString() << "No such file or directory";
    QTest::newRow("read-only folder") << "locked/game.sav"
                                      << "locked" << QString() << "Permission denied";
    // The old file itself may be written, but its folder may not, and the save must be refused
    // with the file intact.
    QTest::newRow("old file in a read-only folder") << "locked/game.sav"
                                                    << "locked"
                                                    << "locked/game.sav"
                                                    << "Permission denied";
    // Here a plain file stands where the path needs a folder.
    QTest::newRow("parent is a file") << "old.sav/game.sav" << QString() << "old.sav"
                                      << "Not a directory";
}

void SaveLoadWindowTest::failedSave()
{
    QFETCH(QString, name);
    QFETCH(QString, readOnlyFolder);
    QFETCH(QString, kept);
    QFETCH(QString, reason);
    const QByteArray oldBytes = "Old\r\n\r\n\r\n\r\n1\r\n2\r\n2\r\n0\r\n";
    // The order matters: make the folder, put the old file in it, and only then take away write
    // access, or the setup itself would be refused.
    if (!readOnlyFolder.isEmpty())
        QVERIFY(QDir(m_dir->path()).mkdir(readOnlyFolder));
    if (!kept.isEmpty())
        QVERIFY(writeBytes(path(kept), oldBytes));
    if (!readOnlyFolder.isEmpty()) {
        // Read and enter for everyone, write for no one, so the test can still list the folder and
        // read the file in it.
        QVERIFY(QFile::setPermissions(path(readOnlyFolder),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        // For such a user the save would succeed and the expected message would never come, so the
        // row is skipped rather than failed.
        if (canCreateIn(path(readOnlyFolder)))
            QSKIP("This user may write in a read-only folder (root).");
    }
    // Names with a slash are made absolute, so the working folder plays no part. Bare ones, the
    // empty name included, are typed as they are.
    const QString typed = name.contains(QLatin1Char('/')) ? path(name) : name;
    setExampleGame();
    // Taken after the setup and with hidden entries, so the later comparison shows any file that
    // the failed save left behind.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden);

    BoxAnswerer boxes(m_board.get());
    QVERIFY(save(typed));

    QCOMPARE(boxes.seen.size(), std::size_t(1));
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo Pro"));
    // The message must quote the name just as it was typed, between double quotes.
    QVERIFY2(boxes.seen[0].text.contains(QLatin1Char('"') + typed + QLatin1Char('"')),
             qPrintable(boxes.seen[0].text));
    QVERIFY2(boxes.seen[0].text.contains(reason), qPrintable(boxes.seen[0].text));
    QVERIFY(m_board->isEnabled());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    if (!readOnlyFolder.isEmpty()) {
        // The listing above does not look into subfolders, so the read-only folder gets a check of
        // its own.
        const QStringList inside = QDir(path(readOnlyFolder)).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(inside, kept.isEmpty() ? QStringList() : QStringList({"game.sav"}));
    }
    if (!kept.isEmpty())
        QCOMPARE(contents(path(kept)), oldBytes);
    // A failed save to a subfolder must not fall back to the top folder.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("game.sav"))));
}

void SaveLoadWindowTest::failedLoad_data()
{
    QTest::addColumn<QString>("name");
    // Decides what the test puts under the name before loading; `bytes` matters only for a file.
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing.sav" << Entry::None << QByteArray()
                                  << "No such file or directory";
    QTest::newRow("a folder") << "folder.sav" << Entry::Folder << QByteArray() << "folder";
    // The cut falls just before *Dibo's round figure: Rookie's eight lines are whole, and *Dibo
    // has four of his.
    QTest::newRow("ends inside a block")
        << "short.sav" << Entry::File << ExampleBytes.left(ExampleBytes.indexOf("3\r\n30"))
        << "ends inside";
    // The second line has 1024 * 1024 + 1 = 1048577 digits, one more than the limit allows.
    QTest::newRow("line over 1 MiB")
        << "long.sav" << Entry::File
        << QByteArray("Rookie\r\n") + QByteArray(1024 * 1024 + 1, '7') + QByteArray("\r\n")
        << "longer than 1 MiB";
    QTest::newRow("wildcard name") << "*.sav" << Entry::None << QByteArray() << "not a file name";
}

void SaveLoadWindowTest::failedLoad()
{
    QFETCH(QString, name);
    QFETCH(Entry, entry);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    if (entry == Entry::Folder)
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    else if (entry == Entry::File)
        QVERIFY(writeBytes(path(name), bytes));
    // A game is in place before the load, since the point is that a failed load leaves it alone.
    setExampleGame();
    m_board->game().GameScore();
    const core::Players before = state().Players;
    const QStringList linesBefore = scoreLines();

    BoxAnswerer boxes(m_board.get());
    QVERIFY(load(path(name)));

    QCOMPARE(boxes.seen.size(), std::size_t(1));
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Ravolo Pro"));
    QVERIFY2(boxes.seen[0].text.contains(QLatin1Char('"') + path(name) + QLatin1Char('"')),
             qPrintable(boxes.seen[0].text));
    QVERIFY2(boxes.seen[0].text.contains(reason), qPrintable(boxes.seen[0].text));
    // Even a file with one good block, as in "short.sav", changes nothing: the players are taken
    // over together or not at all.
    QVERIFY(state().Players == before);
    QCOMPARE(state().maxP.value(), 2.0);
    QCOMPARE(scoreLines(), linesBefore);
    QVERIFY(m_board->isEnabled());
}

void SaveLoadWindowTest::saveKeepsWhatTheOldFileWas_data()
{
    // The permission bits the old file has before the save and must have after it.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");
    // A save used to leave every file 0644, whatever it was.
    QTest::newRow("private file") << 0600 << false;
    QTest::newRow("shared with the group") << 0660 << false;
    // The name typed is that of the link, and the file behind it has to receive the bytes.
    QTest::newRow("through a symlink") << 0640 << true;
}

void SaveLoadWindowTest::saveKeepsWhatTheOldFileWas()
{
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    const QString file = path(QStringLiteral("game.sav"));
    QVERIFY(writeBytes(file, "Old\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    // Set after writing, because the mode of a newly created file depends on the umask of the
    // process.
    QVERIFY(chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(mode)) == 0);
    const QString link = path(QStringLiteral("link.sav"));
    if (throughLink)
        QVERIFY(QFile::link(file, link));
    setExampleGame();

    BoxAnswerer boxes(m_board.get());
    QVERIFY(save(throughLink ? link : file));

    QCOMPARE(boxes.seen.size(), std::size_t(0));
    QCOMPARE(contents(file), ExampleBytes);
    struct stat info
    {
    };
    // Looks at the file itself in all rows, so in the symlink row it is the target that must have
    // kept its mode.
    QVERIFY(stat(QFile::encodeName(file).constData(), &info) == 0);
    // The mask drops the file type, which st_mode also holds, and keeps the permission bits
    // together with the set-id and sticky bits.
    QCOMPARE(static_cast<int>(info.st_mode & 07777), mode);
    // The link must still be a link to the same file, not replaced by a plain file under its name.
    if (throughLink)
        QCOMPARE(QFileInfo(link).symLinkTarget(), file);
}

void SaveLoadWindowTest::readOnlyFileIsNotReplaced_data()
{
    // In these modes the owner has no write bit, whatever group and others may do.
    QTest::addColumn<int>("mode");
    // Root used to replace it, and left it 0644.
    QTest::newRow("0444") << 0444;
    QTest::newRow("0400") << 0400;
    QTest::newRow("0044") << 0044;
}

void SaveLoadWindowTest::readOnlyFileIsNotReplaced()
{
    QFETCH(int, mode);
    const QString file = path(QStringLiteral("game.sav"));
    const QByteArray oldBytes = "Old\r\n\r\n\r\n\r\n1\r\n2\r\n2\r\n0\r\n";
    QVERIFY(writeBytes(file, oldBytes));
    // Comes after the bytes are written, since the file could not be opened for writing
    // afterwards. The folder stays writable, so only the mode of the file itself stands against
    // replacing it.
    QVERIFY(chmod(QFile::encodeName(file).constData(), static_cast<mode_t>(mode)) == 0);
    setExampleGame();

    BoxAnswerer boxes(m_board.get());
    QVERIFY(save(file));

    QCOMPARE(boxes.seen.size(), std::size_t(1));
    // The box has to name the file, give the reason and say that nothing was saved.
    QVERIFY2(boxes.seen[0].text.contains(QLatin1Char('"') + file + QLatin1Char('"')) &&
                 boxes.seen[0].text.contains(QStringLiteral("read-only")) &&
                 boxes.seen[0].text.contains(QStringLiteral("Nothing was saved")),
             qPrintable(boxes.seen[0].text));
    QCOMPARE(contents(file), oldBytes);
    struct stat info
    {
    };
    QVERIFY(stat(QFile::encodeName(file).constData(), &info) == 0);
    // A refused save must not touch the mode either.
    QCOMPARE(static_cast<int>(info.st_mode & 07777), mode);
    // No temporary file, hidden or not, may stay next to the old one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"game.sav"}));
}

// Supplies main() with a QApplication for the windows. The include after it is needed because a
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(SaveLoadWindowTest)
#include "SaveLoadWindowTest.moc"
