// The game core's way out, for the real windows: boxes, sound, windows, files, randomness.
#include "desktop/QtHost.h"

#include "desktop/Board.h"
#include "desktop/Gfile.h"
#include "desktop/Gplayer.h"
#include "desktop/Scores.h"
#include "desktop/Sound.h"
#include "desktop/TableView.h"
#include "desktop/Translations.h"
#include "desktop/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <QTime>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

QtHost::QtHost(Board &board) : m_board(board) {}

void QtHost::PlayCue(int n)
{
    const std::string command = "play \\windows\\media\\ravolo" + std::to_string(n) + ".wav";
    mciExecute(command.c_str());
}

core::Button QtHost::messageBox(const core::Message &message, core::Buttons buttons,
                                const std::string &title)
{
    m_board.table()->repaint();
    QString shown = messageText(message);
    // A carriage return is a line break in a message box.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, fromGameText(title), shown,
                    buttons == core::Buttons::Ok ? QMessageBox::Ok
                                                 : QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    if (m_board.isVisible()) {
        box.adjustSize();
        const QRect frame = m_board.frameGeometry();
        box.move(frame.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    // Without a window manager nobody hands the keys back when the box closes.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    const int answer = box.exec();
    QWidget *back = previous ? previous.data() : &m_board;
    if (back->isVisible())
        back->activateWindow();
    return answer == QMessageBox::Ok ? core::Button::Ok : core::Button::Cancel;
}

void QtHost::setBoardEnabled(bool enabled)
{
    m_board.setEnabled(enabled);
}

bool QtHost::isBoardEnabled() const
{
    return m_board.isEnabled();
}

void QtHost::yieldToEvents()
{
    // Sleeps until an event comes: the wait costs no CPU.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtHost::showTumbleFrame()
{
    // Painted at once, not through the event loop, so no click can come in between.
    m_board.table()->repaint();
    if (m_frameObserver)
        m_frameObserver();
    if (m_tumblePause > 0)
        QThread::msleep(static_cast<unsigned long>(m_tumblePause));
}

double QtHost::random()
{
    return m_randomSource ? m_randomSource() : m_random.next();
}

void QtHost::reseed()
{
    if (m_randomSource)
        return;
    const auto sinceMidnight = std::chrono::nanoseconds(
        static_cast<long long>(QTime::currentTime().msecsSinceStartOfDay()) * 1000000LL);
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    m_random.reseed(static_cast<std::uint64_t>(sinceMidnight.count()) ^
                    static_cast<std::uint64_t>(now.count()));
}

void QtHost::showPlayersWindow()
{
    m_board.players()->open();
}

core::PlayerBoxes QtHost::playersWindow() const
{
    return m_board.players()->boxes();
}

void QtHost::setScoreLines(const std::vector<std::string> &lines)
{
    m_board.scores()->setLines(lines);
}

void QtHost::setScoreBoardVisible(bool visible)
{
    Scores *scores = m_board.scores();
    if (visible) {
        scores->show();
        scores->raise();
    } else {
        scores->hide();
    }
}

void QtHost::showFileWindow(const core::Message &title)
{
    m_board.files()->prepare(messageText(title));
}

core::FileChoice QtHost::fileWindow() const
{
    Gfile *files = m_board.files();
    return {toGameText(files->tag()), toGameText(files->name()), toGameText(files->folder())};
}

std::unique_ptr<std::istream> QtHost::openForReading(const std::string &name, std::string &error)
{
    const QFileInfo info(QFile::decodeName(QByteArray::fromStdString(name)));
    if (info.isDir()) {
        error = toGameText(QCoreApplication::translate("QtHost", "it is a folder"));
        return nullptr;
    }
    auto in = std::make_unique<std::ifstream>(name, std::ios::binary);
    if (!in->is_open()) {
        error = std::strerror(errno);
        return nullptr;
    }
    return in;
}

bool QtHost::writeFile(const std::string &name, const std::string &bytes, std::string &error)
{
    // Written beside the old file and renamed over it only when complete.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(name)));
    if (!file.open(QIODevice::WriteOnly)) {
        error = toGameText(file.errorString());
        return false;
    }
    const qint64 size = static_cast<qint64>(bytes.size());
    errno = 0;
    if (file.write(bytes.data(), size) != size) {
        // A short write, on a full disk say, leaves QSaveFile's error unset: errno says why.
        const int cause = errno;
        if (file.error() == QFileDevice::NoError && cause != 0)
            error = std::strerror(cause);
        else
            error = toGameText(file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = toGameText(file.errorString());
        return false;
    }
    return true;
}
