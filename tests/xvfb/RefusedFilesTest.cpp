// A file that Load refuses is not the next save's target: from a fresh start, Ctrl+O on a
// refused file, then Ctrl+S and OK through the real file window leave it byte for byte.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/Gfile.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <memory>

namespace {

// A file that cannot be opened gives a fixed text instead of a failure, so the missing and
// unreadable rows go through the same before and after comparison as the rest. A file that a save
// had newly made would give its own bytes and differ.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Each data row gets its own folder and its own Board, so neither a file nor a remembered name
// carries over from one refused load to the next.
class RefusedFilesTest : public QObject
{
    Q_OBJECT

private:
    /// Presses `key` with Ctrl on the main window and, in the file window it opens, picks
    /// `name` from the list (or types `typed`) and clicks OK; returns the boxes' texts.
    QStringList throughTheWindow(Board &board, Qt::Key key, const QString &name,
                                 const QString &typed = {})
    {
        BoxAnswerer boxes(&board);
        Gfile *files = board.files();
        bool isPicked = true;
        // Set up before the key press, because `ran` is read straight after it: the whole exchange
        // with the file window has to happen inside that call. The lambda holds references to
        // locals here, so it must not run later.
        WindowAction act(files, &board, [&] {
            if (!name.isEmpty()) {
                auto *list = files->findChild<QListWidget *>(QStringLiteral("File1"));
                const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
                isPicked = !found.isEmpty();
                // With no match the click is skipped, as `first()` needs a non-empty list, but OK
                // is still clicked and the miss is reported below.
                if (isPicked)
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualItemRect(found.first()).center());
            }
            if (!typed.isEmpty())
                files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(typed);
            QTest::mouseClick(files->findChild<QPushButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        });
        QTest::keyClick(&board, key, Qt::ControlModifier);
        QStringList texts;
        // Trouble is reported in the same list as the box texts, so the caller's checks on count
        // and wording fail and can print it.
        if (!act.ran || act.timedOut)
            texts << QStringLiteral("(the file window did not open)");
        if (!isPicked)
            texts << QStringLiteral("(%1 is not in the list)").arg(name);
        for (const SeenBox &box : boxes.seen)
            texts << box.text;
        return texts;
    }

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        // Qt takes the locale from the environment when the application object is built, which
        // QTEST_MAIN does before this runs, so the setting holds from here on.
        std::setlocale(LC_MESSAGES, "C");
        installFontSubstitutions();
        QVERIFY(m_dir.isValid());
    }

    void aRefusedFileIsNotSavedOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        // An empty reason matches any text, which leaves only "Nothing was loaded" to be checked
        // for that row.
        QTest::addColumn<QString>("reason");
        const QByteArray block = "Ann\r\n\r\n\r\n\r\n3\r\n41\r\n13\r\n0\r\n";
        // 12 bytes are "Ann", three empty lines and the "3" of the fifth line without its line
        // end; a whole block has eight lines.
        QTest::newRow("ends inside a block") << block.left(12) << ""
                                             << "ends inside";
        QTest::newRow("a line too long") << QByteArray(1024 * 1024 + 10, 'x') + "\r\n"
                                         << ""
                                         << "longer than";
        QTest::newRow("line ends of a CR alone") << QByteArray(block).replace("\r\n", "\r") << ""
                                                 << "";
        // The length is given because the bytes include zeros; without it the array would stop
        // after the first 8.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << ""
                                   << "";
        // 20 bytes reach to the "13" of the seventh line.
        QTest::newRow("a link to a cut file") << block.left(20) << "link"
                                              << "ends inside";
        QTest::newRow("a file its owner cannot read") << block << "unreadable"
                                                      << "";
        QTest::newRow("a missing file, typed") << QByteArray() << "missing"
                                               << "";
    }

    void aRefusedFileIsNotSavedOver()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // Drops the tag's first word and joins the rest: "a line too long" becomes
        // "line-too-long". The results must differ between rows, or the entry count at the end
        // would be off.
        const QString folder = m_dir.filePath(tag.section(QLatin1Char(' '), 1).replace(' ', '-'));
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("refused.sav");
        const QString file = folder + QLatin1Char('/') + name;
        QString target = file;
        if (kind == QLatin1String("link")) {
            target = folder + QStringLiteral("/cut.txt");
            // The link text is relative to the link's own folder, and the link may be made before
            // the file it names.
            QVERIFY(::symlink("cut.txt", QFile::encodeName(file).constData()) == 0);
        }
        if (kind != QLatin1String("missing")) {
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        if (kind == QLatin1String("unreadable")) {
            if (geteuid() == 0)
                QSKIP("root reads the file all the same");
            // Mode 0200 leaves the owner able to write but not read, so a save could still replace
            // what Load could not open.
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0200) == 0);
        }
        const QByteArray before = contentsOf(target);

        // A fresh start: no game yet, so a save would write an empty file.
        Board board;
        board.files()->setFolder(folder);
        board.show();
        // No window manager hands it the keys: it takes them itself, as the game does.
        board.activateWindow();
        // Key clicks for the shortcuts need the window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(&board));
        const QStringList loaded = kind == QLatin1String("missing")
                                       ? throughTheWindow(board, Qt::Key_O, {}, file)
                                       : throughTheWindow(board, Qt::Key_O, name);
        QCOMPARE(loaded.size(), 1);
        QVERIFY2(loaded.first().contains(QStringLiteral("Nothing was loaded")) &&
                     loaded.first().contains(reason),
                 qPrintable(loaded.join('\n')));
        QCOMPARE(board.state().maxP.value(), 0.0);

        // Nothing is picked or typed, so OK acts on whatever the file window holds after the
        // refused load.
        const QStringList saved = throughTheWindow(board, Qt::Key_S, {});
        QCOMPARE(saved.size(), 1);
        QVERIFY2(saved.first().contains(QStringLiteral("is not a file name")),
                 qPrintable(saved.join('\n')));
        QCOMPARE(contentsOf(target), before);
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFile::exists(file));
        // The link row has the link and cut.txt. Hidden and System bring in dot files and broken
        // links, so a stray file left by the save would be counted too.
        QCOMPARE(
            QDir(folder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .size(),
            kind == QLatin1String("link")      ? 2
            : kind == QLatin1String("missing") ? 0
                                               : 1);
    }
};

QTEST_MAIN(RefusedFilesTest)
#include "RefusedFilesTest.moc"
