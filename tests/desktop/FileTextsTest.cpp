// Save files as other programs leave them, loaded from real files through the file window:
// what the score board shows or the box says, and the bytes a save writes back.
#include "Modal.h"

#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

/// A player's eight lines: the name, three empty lines, then 3, 41, 13 and 0.
QString block(const QString &name, const QString &end = QStringLiteral("\r\n"))
{
    return name + end + end + end + end + "3" + end + "41" + end + "13" + end + "0" + end;
}

QByteArray utf16(const QString &text, bool isBigEndian, bool hasMark)
{
    QByteArray bytes;
    if (hasMark)
        bytes = isBigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += isBigEndian ? high : low;
        bytes += isBigEndian ? low : high;
    }
    return bytes;
}

const QString Jose = QStringLiteral("Jos\u00e9");
const QString Aero = QStringLiteral("*\u00c6r\u00f8");
/// The two players as the game saves them: UTF-8, CR LF.
const QByteArray Saved = (block(Jose) + block(Aero)).toUtf8();
const QStringList Lines = {Jose + QStringLiteral("\t3 - 41 - 13 - 0 - "),
                           Aero + QStringLiteral("\t3 - 41 - 13 - 0 - ")};

} // namespace

class FileTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_board = std::make_unique<Board>();
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanup()
    {
        m_board.reset();
        m_dir.reset();
    }

    void loadedAsTheTextTheyHold_data();
    void loadedAsTheTextTheyHold();
    void refusedSayingWhy_data();
    void refusedSayingWhy();

private:
    /// Runs a Files menu item with `name` typed in the file window and OK clicked; returns
    /// the texts of the boxes it showed.
    QStringList run(const char *item, const QString &name)
    {
        BoxAnswerer boxes(m_board.get());
        Gfile *files = m_board->files();
        WindowAction act(files, m_board.get(), [&] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(name);
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        m_board->menuItem(QString::fromLatin1(item))->trigger();
        QStringList texts;
        if (!act.ran || act.timedOut)
            texts << QStringLiteral("(the file window did not close by OK)");
        for (const SeenBox &box : boxes.seen)
            texts << box.text;
        return texts;
    }

    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir->filePath(QStringLiteral("game.sav"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Board> m_board;
};

void FileTextsTest::loadedAsTheTextTheyHold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    const QString two = block(Jose) + block(Aero);
    const QString unended = two.chopped(2);
    // Used to show "ÿþ□J□o□s□é□□" and play "*Ærø" as a human, or to be refused.
    QTest::newRow("UTF-16 LE with a mark") << utf16(two, false, true) << Saved;
    QTest::newRow("UTF-16 LE with a mark, no final line end")
        << utf16(unended, false, true) << Saved;
    QTest::newRow("UTF-16 BE with a mark") << utf16(two, true, true) << Saved;
    QTest::newRow("UTF-16 BE with a mark, no final line end")
        << utf16(unended, true, true) << Saved;
    QTest::newRow("UTF-16 LE without a mark") << utf16(two, false, false) << Saved;
    QTest::newRow("UTF-16 BE without a mark, no final line end")
        << utf16(unended, true, false) << Saved;
    QTest::newRow("Windows-1252 and a Ctrl-Z at the end")
        << two.toLatin1() + "\x1A" << two.toLatin1();
    QTest::newRow("NULs after the last line") << Saved + QByteArray(4096, '\0') << Saved;
    QTest::newRow("CR LF and LF blocks")
        << block(Jose).toUtf8() + block(Aero, "\n").toUtf8() << Saved;
}

void FileTextsTest::loadedAsTheTextTheyHold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    const QString path = write(bytes);
    QCOMPARE(run("GameLoad", path), QStringList());
    QCOMPARE(m_board->scores()->lines(), Lines);
    QVERIFY2(core::isComputerName(m_board->state().Players(2, core::Row::Name).text()),
             "the star still makes a computer player");

    // Saved back in the game's own form: 8-bit text, CR LF, the bytes of the cells.
    QCOMPARE(run("GameSave", path), QStringList());
    QCOMPARE(contents(path), saved);
}

void FileTextsTest::refusedSayingWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray crLf = block(Jose).toUtf8();
    const QByteArray lf = block(Aero, "\n").toUtf8();
    const QByteArray cr = block(QStringLiteral("Cy"), "\r").toUtf8();
    // Each used to say it "ends inside a player's block".
    QTest::newRow("CR LF and CR blocks")
        << crLf + cr
        << "its lines end partly with a carriage return and a line feed, partly "
           "with a carriage return alone";
    QTest::newRow("LF and CR blocks")
        << lf + cr
        << "its lines end partly with a line feed alone, partly with a carriage "
           "return alone";
    QTest::newRow("CR LF, LF and CR blocks")
        << crLf + lf + cr
        << "its lines end partly with a carriage return and a line feed, partly with a line "
           "feed alone and partly with a carriage return alone";
    // U+4E0A has an LF for its low byte, so the first line end tells nothing.
    QTest::newRow("UTF-16 whose order cannot be told")
        << utf16(block(QStringLiteral("\u4e0a\u7530")), false, false)
        << "it holds NUL bytes, as UTF-16 text without a byte-order mark does";
}

void FileTextsTest::refusedSayingWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString path = write(bytes);
    m_board->state().Players(1, core::Row::Name) = core::Cell::fromText("Ann");
    m_board->state().maxP = core::Cell::fromNumber(1);
    m_board->game().GameScore();
    const QStringList before = m_board->scores()->lines();

    const QStringList boxes = run("GameLoad", path);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0], QStringLiteral("The file \"%1\" is not a saved game (%2). Nothing was "
                                      "loaded.")
                           .arg(path, why));
    QCOMPARE(m_board->scores()->lines(), before);
    QCOMPARE(contents(path), bytes);
}

QTEST_MAIN(FileTextsTest)
#include "FileTextsTest.moc"
