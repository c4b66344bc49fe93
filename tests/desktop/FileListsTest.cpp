// The file window's lists with the names players' folders hold: blanks, links, "." parts of a
// path, "?" and "*", and the game loaded and saved under a name picked from the list.
#include "Modal.h"

#include "core/SaveFile.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Two blocks of eight lines each: a name, three empty lines and four numbers. The load test
// expects a player count of 2 and "*Dibo" as the second name, and the save test looks for "Ann" to
// be replaced at the start of the file.
const QByteArray TwoPlayers = "Ann\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n0\r\n"
                              "*Dibo\r\n\r\n\r\n\r\n3\r\n30\r\n10\r\n1\r\n";

// A failed QVERIFY2 returns from this helper only. The test is marked as failed, but the caller
// goes on with its next line.
void write(const QString &path, const QByteArray &bytes = {})
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

/// Makes the entries a row lists: "name" a file, "name/" a folder, "name>target" a link.
void make(const QString &folder, const QStringList &entries)
{
    // Entries are made in the order given, so a folder has to stand before the files in it:
    // "games/" comes before "games/in.sav", because opening a file for writing does not create its
    // folder.
    for (const QString &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry.section(QLatin1Char('>'), 0, 0);
        if (entry.contains(QLatin1Char('>'))) {
            // The target is stored as written and the system resolves it from the link's own
            // folder. So "linked.sav>real.sav" leads to the file beside it, and
            // "gone.sav>nowhere.sav" can be made although its target does not exist.
            const QByteArray target = QFile::encodeName(entry.section(QLatin1Char('>'), 1));
            QVERIFY(::symlink(target.constData(), QFile::encodeName(path).constData()) == 0);
        } else if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            write(path);
        }
    }
}

QString firstText(const BoxAnswerer &boxes)
{
    return boxes.seen.empty() ? QString() : boxes.seen.front().text;
}

/// The folder list's entries below the folder's own.
QStringList subfolders(const QListWidget *dirs)
{
    QStringList names;
    // The current row is the folder's own entry, with the levels above it in the rows before. The
    // names that follow are its subfolders.
    for (int row = dirs->currentRow() + 1; row < dirs->count(); ++row)
        names.append(dirs->item(row)->text());
    return names;
}

} // namespace

// Runs the file window on real files in a temporary folder that is made anew for each data row.
// One test shows the window alone and compares its two lists with what make() put on disk. The
// other drives the Load and Save menu items of a board through the same window and checks the game
// state and the bytes of the file.
class FileListsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The tests compare paths as text, so the base path must already be in the clean form that
        // folder() is expected to return.
        m_folder = QDir::cleanPath(m_dir->path());
    }
    void cleanup() { m_dir.reset(); }

    void listsShowWhatTheFolderHolds_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("pointedAt");
        // The expected folder is relative to the temporary one, and an empty value means the
        // temporary folder itself.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("a blank is a blank, a newline its picture")
            << QStringList{"my game.sav", "two\nlines.sav"} << ""
            << "" << QStringList{"my game.sav", QString::fromUtf8("two\u240Alines.sav")}
            << QStringList{};
        QTest::newRow("\"?\" and \"*\" in names")
            << QStringList{"Who won?.sav", "*best*.sav"} << ""
            << "" << QStringList{"*best*.sav", "Who won?.sav"} << QStringList{};
        QTest::newRow("links count as what they lead to, a link to nothing not at all")
            << QStringList{"real.sav", "games/", "linked.sav>real.sav", "to games>games",
                           "gone.sav>nowhere.sav"}
            << ""
            << "" << QStringList{"linked.sav", "real.sav"} << QStringList{"games", "to games"};
        // The path set is the temporary folder plus "/./games/.", and the window must report it as
        // the temporary folder plus "/games".
        QTest::newRow("\".\" parts of a path are dropped")
            << QStringList{"games/", "games/in.sav"} << "./games/."
            << "games" << QStringList{"in.sav"} << QStringList{};
        QTest::newRow("\"..\" goes up a level")
            << QStringList{"games/", "top.sav"} << "games/../."
            << "" << QStringList{"top.sav"} << QStringList{"games"};
    }

    void listsShowWhatTheFolderHolds()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, pointedAt);
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        make(m_folder, entries);
        QWidget main;
        Gfile window(&main);
        // With an empty pointedAt this path ends in a slash, while the folder is expected back
        // without one.
        window.setFolder(m_folder + QLatin1Char('/') + pointedAt);
        const QString expected = folder.isEmpty() ? m_folder : m_folder + QLatin1Char('/') + folder;
        QCOMPARE(window.folder(), expected);
        window.prepare(QStringLiteral("Load a saved game?"));
        auto *patternBox = window.findChild<QComboBox *>(QStringLiteral("Combo1"));
        patternBox->lineEdit()->setText(QStringLiteral("*"));
        // setText() does not send textEdited, the signal that typing sends, so it is sent by hand
        // to make the window filter with the new pattern.
        Q_EMIT patternBox->lineEdit()->textEdited(QStringLiteral("*"));
        QCOMPARE(window.files(), files);
        auto *dirs = window.findChild<QListWidget *>(QStringLiteral("Dir1"));
        QCOMPARE(dirs->currentItem()->text(), expected.section(QLatin1Char('/'), -1));
        QCOMPARE(subfolders(dirs), folders);
        window.hide();
    }

    void aNamePickedFromTheListIsLoadedAndSavedAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("question mark") << "Who won?.sav";
        QTest::newRow("stars") << "*best*.sav";
    }

    void aNamePickedFromTheListIsLoadedAndSavedAsItIs()
    {
        QFETCH(QString, name);
        const QString path = m_folder + QLatin1Char('/') + name;
        write(path, TwoPlayers);
        Board board;
        board.show();
        Gfile *files = board.files();
        files->setFolder(m_folder);
        const auto pick = [&] {
            auto *list = files->findChild<QListWidget *>(QStringLiteral("File1"));
            // MatchExactly compares the text as it is, so "?" and "*" in the name are not taken as
            // wildcards here.
            const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(found.first()).center());
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        };

        {
            // Both helpers must exist before the menu item is triggered, since the checks on what
            // they recorded follow straight after trigger() returns.
            BoxAnswerer boxes(&board);
            WindowAction act(files, &board, pick);
            board.menuItem(QStringLiteral("GameLoad"))->trigger();
            QVERIFY(act.ran && !act.timedOut);
            QVERIFY2(boxes.seen.empty(), qPrintable(firstText(boxes)));
        }
        QCOMPARE(board.state().maxP.value(), 2.0);
        QCOMPARE(QString::fromStdString(board.state().Players(2, core::Row::Name).text()),
                 QStringLiteral("*Dibo"));

        // Changing the first name in memory makes the save visible on disk: the file must then
        // start with "Bea" where it had "Ann".
        board.state().Players(1, core::Row::Name) = core::Cell::fromText("Bea");
        {
            BoxAnswerer boxes(&board);
            WindowAction act(files, &board, pick);
            board.menuItem(QStringLiteral("GameSave"))->trigger();
            QVERIFY(act.ran && !act.timedOut);
            QVERIFY2(boxes.seen.empty(), qPrintable(firstText(boxes)));
        }
        QVERIFY(contentsOf(path).startsWith("Bea\r\n"));
        // Hidden files are listed too, so a save under an altered name or a leftover second file
        // would fail here.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});

        // The same name typed is a pattern, and nothing is saved.
        const QByteArray saved = contentsOf(path);
        BoxAnswerer boxes(&board);
        // This round sets the name box directly and leaves the list alone. The text is the same as
        // before, so the refusal depends on how the name got there and not on its characters.
        WindowAction act(files, &board, [&] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(name);
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        board.menuItem(QStringLiteral("GameSave"))->trigger();
        QVERIFY(act.ran && !act.timedOut);
        QCOMPARE(boxes.seen.size(), std::size_t(1));
        QVERIFY2(boxes.seen.front().text.contains(QStringLiteral("is not a file name")),
                 qPrintable(boxes.seen.front().text));
        QCOMPARE(contentsOf(path), saved);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

QTEST_MAIN(FileListsTest)
#include "FileListsTest.moc"
