// How long the window stops answering on the longest texts the game takes: loading the
// longest save file the reader accepts (32 lines of 1 MiB) through the file window with the
// score board shown, and a concession box for a 1 MiB name. A heartbeat timer measures the
// longest time between two turns of the event loop. Prints figures; passes or fails nothing.
#include "../tests/xvfb/ByHand.h"

#include "core/SaveFile.h"
#include "desktop/look/Twips.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

/// The longest time between two ticks of a 2 ms timer since the last reset, in ms.
class Heartbeat
{
public:
    Heartbeat()
    {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_timer.start(2);
        m_since.start();
    }
    void reset()
    {
        m_longest = 0;
        m_since.restart();
    }
    qint64 longest() const { return std::max(m_longest, m_since.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

void settle(int milliseconds)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("longest.sav"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int line = 0; line < 4 * core::PlayerRows; ++line)
            file.write(QByteArray(static_cast<qsizetype>(core::MaxSaveLineLength),
                                  static_cast<char>('a' + line)) +
                       "\r\n");
    }

    Board board;
    board.host().setTumblePause(0);
    board.show();
    if (!QTest::qWaitForWindowExposed(&board))
        return 1;
    board.menuItem(QStringLiteral("GameScoreOn"))->trigger();
    settle(300);
    Heartbeat heartbeat;

    // Load: from the click on OK to the score board painted afresh.
    Gfile *files = board.files();
    QElapsedTimer command;
    WindowAction act(files, &board, [&] {
        files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path);
        heartbeat.reset();
        command.start();
        files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    });
    board.menuItem(QStringLiteral("GameLoad"))->trigger();
    const qint64 loadMs = command.elapsed();
    settle(300);
    std::printf("load of %lld bytes (4 players, lines of 1 MiB): command %lld ms, longest "
                "freeze %lld ms, players %g\n",
                static_cast<long long>(QFileInfo(path).size()), static_cast<long long>(loadMs),
                static_cast<long long>(heartbeat.longest()), board.state().maxP.value());

    // A concession box for the loaded 1 MiB name: from the click to the box on the screen.
    qint64 boxMs = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        if (boxMs < 0)
            boxMs = command.elapsed();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    board.state().Pass = core::Cell::fromNumber(1);
    board.state().Conceed.enabled = true;
    heartbeat.reset();
    command.start();
    QTest::mouseClick(board.table(), Qt::LeftButton, {}, board.table()->conceedRect().center());
    const qint64 concedeMs = command.elapsed();
    settle(300);
    std::printf("concession of a 1 MiB name: box shown after %lld ms, command %lld ms, longest "
                "freeze %lld ms\n",
                static_cast<long long>(boxMs), static_cast<long long>(concedeMs),
                static_cast<long long>(heartbeat.longest()));
    return 0;
}
