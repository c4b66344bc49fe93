// The game core's way out, for the real windows: boxes, sound, windows, files, randomness.
#include "desktop/QtHost.h"

#include "desktop/Board.h"
#include "desktop/Gfile.h"
#include "desktop/Gplayer.h"
#include "desktop/RegularFile.h"
#include "desktop/Scores.h"
#include "desktop/Sound.h"
#include "desktop/TableView.h"
#include "desktop/Translations.h"
#include "desktop/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <chrono>

QtHost::QtHost(Board &board) : m_board(board) {}

QtHost::~QtHost() = default;

void QtHost::PlayCue(int n)
{
    const std::string command = "play \\windows\\media\\ravolo" + std::to_string(n) + ".wav";
    mciExecute(command.c_str());
}

namespace {

/// Wrapped lines a paragraph may take before it is shortened: more than any help text needs.
constexpr int MaxParagraphLines = 12;
/// Lines a single word (a name, a path) may fill, broken anywhere, before it is shortened.
constexpr int MaxWordLines = 3;
/// Characters kept from each end of a text too long to measure whole: more than any width
/// on a screen holds, so the elision that follows still sees both ends.
constexpr qsizetype MeasuredEnds = 2048;

/// `text` shortened in the middle with an ellipsis to at most `width` pixels on one line.
QString elideMiddle(const QString &text, const QFontMetrics &metrics, int width)
{
    // A million characters would take seconds to lay out: only their ends can be shown.
    if (text.size() > 2 * MeasuredEnds)
        return metrics.elidedText(text.left(MeasuredEnds) + QChar(0x2026) +
                                      text.right(MeasuredEnds),
                                  Qt::ElideMiddle, width);
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

/// The box's text with every word longer than MaxWordLines lines, and every paragraph
/// longer than `paragraphLines` lines, shortened in the middle.
QString fitText(const QString &text, const QFontMetrics &metrics, int lineWidth, int paragraphLines)
{
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (QString &paragraph : paragraphs) {
        QStringList words = paragraph.split(QLatin1Char(' '));
        for (QString &word : words) {
            const int wordWidth = std::min(paragraphLines, MaxWordLines) * lineWidth;
            if (metrics.horizontalAdvance(word.left(2 * MeasuredEnds + 1)) > wordWidth)
                word = elideMiddle(word, metrics, wordWidth);
        }
        paragraph = words.join(QLatin1Char(' '));
        paragraph = elideMiddle(paragraph, metrics, lineWidth * paragraphLines);
    }
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

core::Button QtHost::messageBox(const core::Message &message, core::Buttons buttons,
                                const std::string &title)
{
    m_board.table()->repaint();
    QString shown = messageText(message);
    // A carriage return is a line break in a message box.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return showBox(shown, buttons, fromGameText(title));
}

core::Button QtHost::showBox(const QString &text, core::Buttons buttons, const QString &title)
{
    // Each kind of box is made once and shown again: a fresh box each time leaves its
    // buttons' icons behind, and a long game shows thousands.
    std::unique_ptr<QMessageBox> &made = buttons == core::Buttons::Ok ? m_okBox : m_okCancelBox;
    if (!made) {
        made = std::make_unique<QMessageBox>(
            QMessageBox::NoIcon, QString(), QString(),
            buttons == core::Buttons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel);
        made->setObjectName(QStringLiteral("messageBox"));
        made->setTextFormat(Qt::PlainText);
        made->setWindowModality(Qt::ApplicationModal);
    }
    QMessageBox &box = *made;
    box.setWindowTitle(title);
    box.setDefaultButton(QMessageBox::Ok);

    // The box lays its text out at most half the screen wide (500 pixels at most) and grows
    // downwards without a limit: long names are shortened so that it stays on the screen.
    const QScreen *screen = m_board.screen() ? m_board.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label ? label->font() : box.font());
    const int lineWidth = std::min(available.width() / 2, 500) * 4 / 5;
    // Room for the title bar, the margins and the buttons.
    const int textHeight = available.height() - 8 * metrics.height();
    QString fitted;
    for (int lines = MaxParagraphLines; lines >= 1; --lines) {
        fitted = fitText(text, metrics, lineWidth, lines);
        if (metrics.boundingRect(QRect(0, 0, lineWidth, 0), Qt::TextWordWrap, fitted).height() <=
            textHeight)
            break;
    }
    box.setText(fitted);

    if (m_board.isVisible()) {
        box.adjustSize();
        const QRect frame = m_board.frameGeometry();
        QRect placed(frame.center() - QPoint(box.width() / 2, box.height() / 2), box.size());
        // Kept on the screen, also when the main window stands near its edge.
        placed.moveRight(std::min(placed.right(), available.right()));
        placed.moveBottom(std::min(placed.bottom(), available.bottom()));
        placed.moveLeft(std::max(placed.left(), available.left()));
        placed.moveTop(std::max(placed.top(), available.top()));
        box.move(placed.topLeft());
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

void QtHost::showFileWindow(const std::string &title)
{
    m_board.files()->prepare(fromGameText(title));
}

core::FileChoice QtHost::fileWindow() const
{
    Gfile *files = m_board.files();
    return {toGameText(files->tag()), toGameText(files->name())};
}

std::unique_ptr<std::istream> QtHost::openForReading(const std::string &name, std::string &error)
{
    return openRegularFile(name, error);
}

bool QtHost::writeFile(const std::string &name, const std::string &bytes, std::string &error)
{
    return replaceRegularFile(name, bytes, error);
}
