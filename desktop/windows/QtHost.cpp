// The game core's way out, for the real windows: boxes, sound, windows, files, randomness.
#include "desktop/windows/QtHost.h"

#include "desktop/look/Twips.h"
#include "desktop/system/RegularFile.h"
#include "desktop/system/Sound.h"
#include "desktop/system/Translations.h"
#include "desktop/system/Windowing.h"
#include "desktop/table/TableView.h"
#include "desktop/table/TableWords.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/Gplayer.h"
#include "desktop/windows/Scores.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QTime>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

QtHost::QtHost(Board &board) : m_board(board) {}

QtHost::~QtHost() = default;

void QtHost::PlayCue(int n)
{
    const std::string command = "play \\windows\\media\\ravolo" + std::to_string(n) + ".wav";
    mciExecute(command.c_str());
}

namespace {

/// A message box that centres itself over the main window once its size is known (it sets
/// that as it is shown), kept on the screen.
class CentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    /// Where the next showing goes: centred over `over` unless that is null.
    void centreOn(const QRect &over, const QRect &screen)
    {
        m_over = over;
        m_screen = screen;
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (m_over.isNull())
            return;
        QRect placed(m_over.center() - QPoint(width() / 2, height() / 2), size());
        placed.moveRight(std::min(placed.right(), m_screen.right()));
        placed.moveBottom(std::min(placed.bottom(), m_screen.bottom()));
        placed.moveLeft(std::max(placed.left(), m_screen.left()));
        placed.moveTop(std::max(placed.top(), m_screen.top()));
        move(placed.topLeft());
    }

private:
    QRect m_over;
    QRect m_screen;
};

/// Lays the box out with even margins. Without an icon the box still keeps a gap for it left
/// of the message, which then stands right of centre.
void evenLayout(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || label == nullptr)
        return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        QLayoutItem *item = grid->itemAt(i);
        if (item->spacerItem() != nullptr) {
            grid->removeItem(item);
            delete item;
        }
    }
    // The message takes the icon's column too.
    const int at = grid->indexOf(label);
    if (at >= 0) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->removeWidget(label);
        grid->addWidget(label, row, 0, rows, column + columns);
    }
    label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

/// How far the ink of `text` in `font` reaches past its lines: left of where a line starts,
/// above the ascent, right of where a line ends and below the descent. An accent on a
/// capital stands above the ascent, a "J"'s hook left of its start.
QMarginsF inkOverhang(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QMarginsF overhang;
    QSet<QString> seen;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end >= 0;
         start = end, end = clusters.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        if (cluster.trimmed().isEmpty() || seen.contains(cluster))
            continue;
        seen.insert(cluster);
        const QRectF ink = metrics.tightBoundingRect(cluster);
        overhang.setLeft(std::max(overhang.left(), -ink.left()));
        overhang.setTop(std::max(overhang.top(), -ink.top() - metrics.ascent()));
        overhang.setRight(
            std::max(overhang.right(), ink.right() - metrics.horizontalAdvance(cluster)));
        overhang.setBottom(std::max(overhang.bottom(), ink.bottom() - metrics.descent()));
    }
    return overhang;
}

/// Gives the label room for every glyph of `text` that reaches past its lines, and the same
/// room on the left and the right.
void roomForInk(QLabel &label, const QString &text)
{
    const QMarginsF overhang = inkOverhang(text, label.font());
    // A pixel between the ink and each edge, which is rounded to device pixels at 125 % and
    // 150 %, and anti-aliased ink may reach into.
    const auto room = [](qreal reach) {
        return std::max(static_cast<int>(std::ceil(reach)) + 1, 0);
    };
    const int sides = std::max(room(overhang.left()), room(overhang.right()));
    label.setContentsMargins(sides, room(overhang.top()), sides, room(overhang.bottom()));
}

/// Wrapped lines a paragraph may take before it is shortened: more than any help text needs.
constexpr int MaxParagraphLines = 12;
/// Lines a single word (a name, a path) may fill, broken anywhere, before it is shortened.
constexpr int MaxWordLines = 3;
/// Characters kept from each end of a paragraph before its words are looked at: more than
/// the longest paragraph a box shows whole.
constexpr qsizetype ParagraphEnds = 4096;

/// The box's text with at most `maxParagraphs` paragraphs (those in the middle dropped for
/// an ellipsis), every word longer than MaxWordLines lines and every paragraph longer than
/// `paragraphLines` lines shortened in the middle.
QString fitText(const QString &text, const QFontMetrics &metrics, int lineWidth, int paragraphLines,
                int maxParagraphs)
{
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    if (paragraphs.size() > maxParagraphs) {
        const qsizetype kept = std::max(maxParagraphs / 2, 1);
        paragraphs = paragraphs.mid(0, kept) + QStringList{QString(QChar(0x2026))} +
                     paragraphs.mid(paragraphs.size() - kept);
    }
    const int wordWidth = std::min(paragraphLines, MaxWordLines) * lineWidth;
    for (QString &paragraph : paragraphs) {
        if (paragraph.size() > 2 * ParagraphEnds)
            paragraph =
                paragraph.left(ParagraphEnds) + QChar(0x2026) + paragraph.right(ParagraphEnds);
        QStringList words = paragraph.split(QLatin1Char(' '));
        for (QString &word : words)
            word = elidedMiddle(word, metrics, wordWidth);
        paragraph = elidedMiddle(words.join(QLatin1Char(' ')), metrics, lineWidth * paragraphLines);
    }
    return paragraphs.join(QLatin1Char('\n'));
}

} // namespace

core::Button QtHost::messageBox(const core::Message &message, core::Buttons buttons,
                                const std::string &title)
{
    m_board.table()->repaint();
    core::Message filled = message;
    // The Sounds text names the player's own cue folder, which only the front end knows.
    if (filled.id == core::MessageId::HelpSounds && filled.values.empty())
        filled.values.push_back(toGameText(shownUserMediaFolder()));
    QString shown = messageText(filled);
    // A carriage return is a line break in a message box.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // What a screen reader adds to the focused button, where the box alone leaves out what
    // the player needs: what the computer rolled and flipped, what Cancel does.
    QString okTells;
    if (message.id == core::MessageId::NoMatch && m_board.game().isComputerTurn())
        okTells =
            TableWords::computerTurn(m_board.state().currentName(), m_board.game().computerRolls());
    const QString cancelTells = message.id == core::MessageId::Concedes
                                    ? QCoreApplication::translate("QtHost", "Starts a new game")
                                    : QString();
    return showBox(shown, buttons, fromGameText(title), okTells, cancelTells);
}

core::Button QtHost::showBox(const QString &text, core::Buttons buttons, const QString &title,
                             const QString &okTells, const QString &cancelTells)
{
    // Each kind of box is made once and shown again: a fresh box each time leaves its
    // buttons' icons behind, and a long game shows thousands.
    std::unique_ptr<QMessageBox> &made = buttons == core::Buttons::Ok ? m_okBox : m_okCancelBox;
    if (!made) {
        made = std::make_unique<CentredBox>(
            QMessageBox::NoIcon, QString(), QString(),
            buttons == core::Buttons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel);
        made->setObjectName(QStringLiteral("messageBox"));
        made->setTextFormat(Qt::PlainText);
        made->setWindowModality(Qt::ApplicationModal);
        evenLayout(*made);
        keepFixedSize(*made);
    }
    QMessageBox &box = *made;
    box.setWindowTitle(title);
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setAccessibleDescription(okTells);
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setAccessibleDescription(cancelTells);

    // The box lays its text out at most half the screen wide (500 pixels at most) and grows
    // downwards without a limit: long names are shortened so that it stays on the screen.
    const QScreen *screen = m_board.screen() ? m_board.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label ? label->font() : box.font());
    const int lineWidth = std::min(available.width() / 2, 500) * 4 / 5;
    // Room for the title bar, the margins and the buttons.
    const int textHeight = available.height() - 12 * metrics.height();
    const int maxParagraphs = std::max(textHeight / metrics.lineSpacing(), 3);
    QString fitted;
    for (int lines = MaxParagraphLines; lines >= 1; --lines) {
        fitted = fitText(text, metrics, lineWidth, lines, maxParagraphs);
        if (metrics.boundingRect(QRect(0, 0, lineWidth, 0), Qt::TextWordWrap, fitted).height() <=
            textHeight)
            break;
    }
    box.setText(fitted);
    // Selectable text is drawn through a text document clipped to the label's contents,
    // which cuts off whatever reaches past the lines; plain text is clipped only at the
    // label's edges. The box makes its text selectable again whenever the style changes.
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    if (label != nullptr)
        roomForInk(*label, fitted);

    static_cast<CentredBox &>(box).centreOn(m_board.isVisible() ? m_board.frameGeometry() : QRect(),
                                            available);
    // Without a window manager nobody hands the keys back when the box closes.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    tieToMainWindow(box, m_board);
    const int answer = box.exec();
    // Each activation of the box connects its window's focus signal to the application anew,
    // and its closing does not always undo that: one more receiver for every box shown.
    if (const QWindow *window = box.windowHandle())
        QObject::disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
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
        tieToMainWindow(*scores, m_board);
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
    return {toGameText(files->tag()), files->nameBytes().toStdString(),
            files->folderPath().toStdString()};
}

namespace {

/// The reason in the player's language; the system's own reasons as the system gives them.
std::string describe(const FileError &error)
{
    using Kind = FileError::Kind;
    switch (error.kind) {
    case Kind::System:
        break;
    case Kind::Folder:
        return toGameText(QCoreApplication::translate("QtHost", "it is a folder"));
    case Kind::NamedPipe:
        return toGameText(QCoreApplication::translate("QtHost", "it is a named pipe, not a file"));
    case Kind::Device:
        return toGameText(QCoreApplication::translate("QtHost", "it is a device, not a file"));
    case Kind::Socket:
        return toGameText(QCoreApplication::translate("QtHost", "it is a socket, not a file"));
    case Kind::NotRegular:
        return toGameText(QCoreApplication::translate("QtHost", "it is not a regular file"));
    case Kind::ReadOnly:
        return toGameText(QCoreApplication::translate("QtHost", "the file is marked read-only"));
    case Kind::DanglingLink:
        return toGameText(
            QCoreApplication::translate("QtHost", "it is a link to a file that does not exist"));
    case Kind::FolderNotSynced:
        return toGameText(
            QCoreApplication::translate("QtHost", "its folder could not be synced (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(error.number))));
    }
    return std::strerror(error.number);
}

} // namespace

std::unique_ptr<std::istream> QtHost::openForReading(const std::string &name, std::string &error)
{
    FileError why;
    auto in = openRegularFile(name, why);
    if (!in)
        error = describe(why);
    return in;
}

bool QtHost::writeFile(const std::string &name, const std::string &bytes, std::string &error)
{
    FileError why;
    if (replaceRegularFile(name, bytes, why))
        return true;
    error = describe(why);
    return false;
}
