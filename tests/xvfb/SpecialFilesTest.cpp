// Loading from and saving onto a named pipe, a device node and a socket in a real X server:
// each is refused at once with a message, changes nothing and stays what it was.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Drives the Files menu against three kinds of special file and checks that load and save both
// turn them down. Each data row makes its node in a temporary directory, sets up a known
// two-player game, then picks the node by name in the file window through run(), which also
// answers the message box and times it. The board is made once in initTestCase() and shared by the
// rows, so each row sets its own players first and expectAnswering() resets the dice after each
// refusal. A row whose node can't be made is skipped, not failed.
enum class Node { Fifo, Device, Socket };

/// Makes the node; an empty text when it stands, else why it could not be made.
QString makeNode(Node node, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (node) {
    case Node::Fifo:
        return mkfifo(name.constData(), 0644) == 0 ? QString()
                                                   : QString::fromLocal8Bit(strerror(errno));
    case Node::Device:
        // The null device's numbers: opened by mistake it would read as an empty file.
        if (geteuid() != 0)
            return QStringLiteral("making a device node needs root");
        return mknod(name.constData(), S_IFCHR | 0644, makedev(1, 3)) == 0
                   ? QString()
                   : QStringLiteral("mknod: ") + QString::fromLocal8Bit(strerror(errno));
    case Node::Socket: {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The name must be shorter than the field, so that the zeroed address still ends it with a
        // null byte: where sun_path holds 108 bytes, 107 is the longest that passes.
        if (fd < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
            return QStringLiteral("no socket");
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        // bind() is what puts the socket into the directory. Closing the descriptor does not take
        // it away, so the node stays for the test with nobody listening.
        const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        close(fd);
        return bound ? QString() : QString::fromLocal8Bit(strerror(errno));
    }
    }
    return QStringLiteral("unknown node");
}

// The file type bits alone, without the permissions. lstat() does not follow a link, so a link put
// in the node's place would show as a change; a path that is gone gives 0, which equals no node's
// type.
mode_t typeOf(const QString &path)
{
    struct stat info
    {
    };
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

/// Opens a FIFO for writing after a while if nobody did, so a reader blocked in open() is
/// let go and the test fails instead of hanging.
class FifoRelease
{
public:
    explicit FifoRelease(const QString &path) : m_path(QFile::encodeName(path))
    {
        // Started in the constructor's body, when the path and both flags are already initialised,
        // since the thread reads them at once.
        m_thread = std::thread([this] {
            // Thirty waits of 100 ms give the load about three seconds to finish by itself; m_done
            // ends the wait early.
            for (int tenth = 0; tenth < 30 && !m_done; ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            while (!m_done) {
                // With O_NONBLOCK, opening a pipe for writing fails at once while nobody has it
                // open for reading. Success therefore means that a reader was there, and closing
                // again gives that reader an end of file.
                const int fd = open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    close(fd);
                    released = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~FifoRelease()
    {
        // Must come before join(): the second loop ends only on this flag. The thread may be
        // asleep, so the join can take about 100 ms.
        m_done = true;
        m_thread.join();
    }
    // Set by the thread and read by the test while the thread still runs, hence atomic.
    std::atomic<bool> released{false};

private:
    QByteArray m_path;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

// Lets the test table hold Node values in a column. It specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Node)

class SpecialFilesTest : public QObject
{
    Q_OBJECT

private:
    struct Outcome
    {
        bool ran = false;
        QString text;
        // Stays -1 when no box came up, so callers check for 0 or more before they trust the time.
        qint64 boxAfterMs = -1;
    };

    /// Runs a Files menu item that names `path` in the file window, answers its box, and
    /// times the box from the click on OK.
    Outcome run(const char *item, const QString &path)
    {
        Outcome outcome;
        QElapsedTimer sinceOk;
        QTimer poll;
        poll.setInterval(2);
        // Runs from the event loop while the modal box is open. Once a time is stored, later ticks
        // return early, so only the first box is answered and measured.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || outcome.boxAfterMs >= 0)
                return;
            outcome.boxAfterMs = sinceOk.elapsed();
            outcome.text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        Gfile *files = m_board->files();
        // Has to exist before the menu item is triggered, because its result is read as soon as
        // trigger() returns.
        WindowAction act(files, m_board.get(), [&] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path);
            // Started right before the click, so opening the window and filling in the path don't
            // count.
            sinceOk.start();
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        m_board->menuItem(QString::fromLatin1(item))->trigger();
        outcome.ran = act.ran && !act.timedOut;
        return outcome;
    }

    // Puts in a game with recognisable contents, so that a node loaded as an empty game would show
    // up as a difference in the players, their number or the score lines.
    void setTwoPlayers()
    {
        core::State &state = m_board->state();
        state.Players.clear();
        state.Players(1, core::Row::Name) = core::Cell::fromText("Rookie");
        state.Players(1, core::Row::Rnd) = core::Cell::fromNumber(3);
        state.Players(2, core::Row::Name) = core::Cell::fromText("*Dibo");
        state.maxP = core::Cell::fromNumber(2);
        m_board->game().GameScore();
    }

    /// The main window takes a click and shows what it did.
    void expectAnswering()
    {
        QVERIFY(m_board->isEnabled());
        core::State &state = m_board->state();
        // A die that is not enabled can't be rolled by a click, so the board is reset first.
        if (!state.Die[1].enabled)
            m_board->game().ResetBoard();
        rollByHand(*m_board);
        QVERIFY2(state.DiceTotal.value() >= 2, "a click on a die still rolls");
        m_board->game().ResetBoard();
    }

    std::unique_ptr<Board> m_board;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        // Keeps the strerror() texts in English. Done here because the application object, which
        // takes the locale from the environment, exists by now.
        std::setlocale(LC_MESSAGES, "C");
        installFontSubstitutions();
        QVERIFY(m_dir.isValid());
        m_board = std::make_unique<Board>();
        m_board->host().setTumblePause(0);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanupTestCase() { m_board.reset(); }

    void nodesAreRefused_data()
    {
        QTest::addColumn<Node>("node");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe, nobody writing") << Node::Fifo << "it is a named pipe";
        QTest::newRow("device node") << Node::Device << "it is a device";
        QTest::newRow("socket") << Node::Socket << "it is a socket";
    }

    void nodesAreRefused()
    {
        QFETCH(Node, node);
        QFETCH(QString, reason);
        // The row's name becomes a plain file name of its own: "named pipe, nobody writing" turns
        // into "named-pipe_-nobody-writing".
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag())
                                                .replace(QLatin1Char(' '), QLatin1Char('-'))
                                                .replace(QLatin1Char(','), QLatin1Char('_')));
        const QString notMade = makeNode(node, path);
        if (!notMade.isEmpty())
            QSKIP(qPrintable(notMade));
        const mode_t type = typeOf(path);

        // Load: used to block for good in open() on the pipe, and to load the device as an
        // empty game.
        setTwoPlayers();
        const core::Players before = m_board->state().Players;
        const QStringList linesBefore = m_board->scores()->lines();
        Outcome loaded;
        {
            // The inner block ends the helper thread before the results are checked, and an early
            // return from QVERIFY2 ends it too.
            const FifoRelease release(path);
            loaded = run("GameLoad", path);
            QVERIFY2(!release.released, "the load waited for a writer");
        }
        QVERIFY(loaded.ran);
        // One second is well below the three that FifoRelease waits, so a load that got free only
        // through the helper can't pass here either.
        QVERIFY2(loaded.boxAfterMs >= 0 && loaded.boxAfterMs < 1000,
                 qPrintable(QStringLiteral("box after %1 ms").arg(loaded.boxAfterMs)));
        QVERIFY2(loaded.text.contains(QLatin1Char('"') + path + QLatin1Char('"')) &&
                     loaded.text.contains(reason) && loaded.text.contains("Nothing was loaded"),
                 qPrintable(loaded.text));
        QVERIFY(m_board->state().Players == before);
        QCOMPARE(m_board->state().maxP.value(), 2.0);
        QCOMPARE(m_board->scores()->lines(), linesBefore);
        expectAnswering();

        // Save: refused, and the node stays a node.
        const Outcome saved = run("GameSave", path);
        QVERIFY(saved.ran);
        QVERIFY2(saved.boxAfterMs >= 0 && saved.boxAfterMs < 1000,
                 qPrintable(QStringLiteral("box after %1 ms").arg(saved.boxAfterMs)));
        QVERIFY2(saved.text.contains(reason) && saved.text.contains("Nothing was saved"),
                 qPrintable(saved.text));
        // A save that wrote a regular file and renamed it over the node would change the type.
        QCOMPARE(typeOf(path), type);
        // QDir::System is needed for pipes, sockets and devices to be listed at all. The filter
        // matches part of a name, so a leftover such as "socket.tmp" would raise the count to 2.
        QCOMPARE(
            QDir(m_dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .filter(QFileInfo(path).fileName())
                .size(),
            1);
        expectAnswering();
    }
};

QTEST_MAIN(SpecialFilesTest)
#include "SpecialFilesTest.moc"
