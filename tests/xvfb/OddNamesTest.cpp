// Names that are not UTF-8, and a name with a newline, in a real X server: listed in the
// file window, shown with a replacement character, loaded and saved onto by their real bytes.
#include "ByHand.h"

#include "core/SaveFile.h"
#include "desktop/system/FileNames.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

// The names are byte arrays because a QString cannot hold them unchanged: 0xfe and 0xff never
// occur in valid UTF-8. A hex escape in a literal swallows every hex digit after it, so
// "a\xff.sav" works only because a dot follows.
const QByteArray Folder = QByteArrayLiteral("sub\xfe");
const QByteArray Invalid = QByteArrayLiteral("a\xff.sav");
const QByteArray Newline = QByteArrayLiteral("line\nbreak.sav");
const QByteArray Plain = QByteArrayLiteral("plain.sav");
/// A game saved by an older version: its name in Windows-1252.
const std::string OldGame = "Jos\xe9\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n0\r\n";

void writeBytes(const QByteArray &path, const std::string &bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are in the file when
    // the function returns. Empty `bytes` still create the file.
    std::ofstream(path.constData(), std::ios::binary) << bytes;
}

std::string bytesOf(const QByteArray &path)
{
    std::ifstream in(path.constData(), std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    bytes << in.rdbuf();
    return bytes.str();
}

/// The names in a folder, by their bytes.
std::set<QByteArray> namesIn(const QByteArray &folder)
{
    std::set<QByteArray> names;
    if (DIR *listing = opendir(folder.constData())) {
        while (const dirent *entry = readdir(listing)) {
            // Copied at once, since the next readdir() may overwrite the entry.
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.insert(name);
        }
        closedir(listing);
    }
    return names;
}

// Matches the text on show, not the name's bytes; of several rows with the same text the first
// wins, and null means none has it.
QListWidgetItem *itemShowing(QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return list->item(row);
    }
    return nullptr;
}

} // namespace

class OddNamesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_base;
    QByteArray m_folder;
    std::unique_ptr<Board> m_board;

    template <typename T> T *control(const char *name) const
    {
        return m_board->files()->findChild<T *>(QString::fromLatin1(name));
    }

    /// Runs a Files menu item; in the file window, `act` picks the name and OK is clicked.
    /// Returns the texts of the boxes the command showed.
    QStringList run(const char *item, const std::function<void()> &act)
    {
        // The box answerer and the window action must both be in place before the trigger, as the
        // command has run its course by the time trigger() returns.
        BoxAnswerer boxes(m_board.get());
        Gfile *files = m_board->files();
        WindowAction action(files, m_board.get(), [&] {
            act();
            QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
        });
        m_board->menuItem(QString::fromLatin1(item))->trigger();
        QStringList texts;
        // A window that never opened or never closed becomes a text too, so a caller that expects
        // an empty list fails on it.
        if (!action.ran || action.timedOut)
            texts << QStringLiteral("(the file window did not close by OK)");
        for (const SeenBox &box : boxes.seen)
            texts << box.text;
        return texts;
    }

    /// Opens the odd folder from the folder list, as a double click does.
    void openOddFolder()
    {
        auto *folders = control<QListWidget>("Dir1");
        QListWidgetItem *odd = itemShowing(folders, shownFileName(Folder));
        // A failed check returns from this helper only; the caller's steps, and the click on OK,
        // still follow.
        QVERIFY2(odd != nullptr, "the folder is listed with a replacement character");
        // As the window system sends it: a click, then the second press as a double click.
        const QPoint at = folders->visualItemRect(odd).center();
        // visualItemRect() counts from the viewport, so the clicks go there and not to the list
        // itself.
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_board->files()->folderPath(), m_folder);
    }

    void clickFile(const QString &shown)
    {
        auto *list = control<QListWidget>("File1");
        QListWidgetItem *item = itemShowing(list, shown);
        QVERIFY2(item != nullptr, qPrintable(shown + QStringLiteral(" is not listed")));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_base = QFile::encodeName(m_dir.path());
        m_folder = m_base + '/' + Folder;
        QCOMPARE(mkdir(m_folder.constData(), 0755), 0);
        writeBytes(m_folder + '/' + Invalid, OldGame);
        writeBytes(m_folder + '/' + Newline, "old\r\n");
        writeBytes(m_folder + '/' + Plain, "");
    }

    void init()
    {
        m_board = std::make_unique<Board>();
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
        // Starts every test one level above the odd folder, so that openOddFolder() finds it in
        // the list.
        m_board->files()->setFolderPath(m_base);
    }

    void cleanup() { m_board.reset(); }

    // QTemporaryDir removes by QString and so cannot name the odd bytes; remove them by bytes.
    void cleanupTestCase()
    {
        std::error_code error;
        std::filesystem::remove_all(std::filesystem::path(m_folder.toStdString()), error);
        QVERIFY2(!error, error.message().c_str());
    }

    void listedAndLoadedByTheirBytes()
    {
        QStringList listed;
        const QStringList boxes = run("GameLoad", [&] {
            openOddFolder();
            // Read while the window is still open in the odd folder.
            listed = m_board->files()->files();
            clickFile(shownFileName(Invalid));
        });
        QCOMPARE(boxes, QStringList());
        // One row each, the newline shown as its picture, the bad byte as U+FFFD.
        QCOMPARE(listed,
                 (QStringList{QStringLiteral("a\uFFFD.sav"), QStringLiteral("line\u240Abreak.sav"),
                              QStringLiteral("plain.sav")}));
        QCOMPARE(m_board->files()->name(),
                 shownFileName(m_folder) + QStringLiteral("/a\uFFFD.sav"));
        const core::State &state = m_board->state();
        // The eight lines of OldGame make one player: the name, three empty lines, then 3, 41, 13
        // and 0, which the score line below shows in that order. The name stays the single byte
        // 0xe9 in the state and turns into U+00E9 only on show.
        QCOMPARE(state.maxP.value(), 1.0);
        QCOMPARE(state.Players(1, core::Row::Name).text(), std::string("Jos\xe9"));
        const QStringList lines = m_board->scores()->lines();
        QCOMPARE(lines.value(0), QStringLiteral("Jos\u00e9\t3 - 41 - 13 - 0 - "));
    }

    void savedOntoByTheirBytes()
    {
        m_board->state().Players(1, core::Row::Name) = core::Cell::fromText("Ann");
        m_board->state().maxP = core::Cell::fromNumber(1);
        const std::set<QByteArray> before = namesIn(m_folder);
        const QStringList boxes = run("GameSave", [&] {
            openOddFolder();
            clickFile(shownFileName(Newline));
        });
        QCOMPARE(boxes, QStringList());
        QCOMPARE(bytesOf(m_folder + '/' + Newline),
                 core::saveFileText(m_board->state().Players, 1));
        // A save by the shown name would have made a second file, with U+240A in place of the
        // newline.
        QVERIFY2(namesIn(m_folder) == before, "no file of another name was made");
        QCOMPARE(bytesOf(m_folder + '/' + Invalid), OldGame);
    }

    void aGameStartedInsideTheFolderSavesThere()
    {
        const QByteArray working = workingFolder();
        // Has to come before the new Board, whose file window takes its first folder from the
        // working folder. The Board from init() is destroyed only once the new one is built.
        QCOMPARE(chdir(m_folder.constData()), 0);
        m_board = std::make_unique<Board>();
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
        Gfile *files = m_board->files();
        QCOMPARE(files->folderPath(), m_folder);
        QCOMPARE(files->folder(), shownFileName(m_folder));

        m_board->state().Players(1, core::Row::Name) = core::Cell::fromText("Bo");
        m_board->state().maxP = core::Cell::fromNumber(1);
        QStringList listed;
        const QStringList boxes = run("GameSave", [&] {
            listed = files->files();
            // A name typed after the folder the window shows lies in that folder.
            control<QLineEdit>("Text1")->setText(files->folder() + QStringLiteral("/new.sav"));
        });
        // Restored ahead of the comparisons, since a failing one leaves the test at once.
        QCOMPARE(chdir(working.constData()), 0);
        QCOMPARE(boxes, QStringList());
        QCOMPARE(listed.size(), 3);
        QCOMPARE(bytesOf(m_folder + "/new.sav"), core::saveFileText(m_board->state().Players, 1));
        // Removes the new file so that the folder holds its three names again.
        QCOMPARE(unlink((m_folder + "/new.sav").constData()), 0);
    }
};

QTEST_MAIN(OddNamesTest)
#include "OddNamesTest.moc"
