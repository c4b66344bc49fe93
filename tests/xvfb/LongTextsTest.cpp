// Very long names in a real X server: message boxes stay on the screen and the score board
// within its list, both showing the name shortened in the middle, while the players table
// keeps it whole.
#include "ScreenText.h"

#include "core/SaveFile.h"
#include "desktop/look/Twips.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <numeric>
#include <string>

namespace {

const QChar Ellipsis(0x2026);

/// What a message box showed, and where it and its buttons stood.
struct ShownBox
{
    QString text;
    QRect frame;
    std::vector<QRect> buttons;
    /// The width of each line of its message on the screen, in logical pixels.
    std::vector<int> lines;
};

/// The width of each line of ink of the box's message as the X server shows it (what goes
/// when the message is drawn in its background's colour), top to bottom.
std::vector<int> linesOnScreen(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return {};
    label->repaint();
    const QImage with = settledScreen();
    std::optional<QPalette> saved;
    hideText(label, saved);
    label->repaint();
    const QImage without = settledScreen();
    hideText(label, saved);
    const QRect area = toDevice(globalRect(label, label->rect()));
    // Each row's leftmost and rightmost ink; rows with ink, parted by empty ones, are lines.
    std::vector<std::pair<int, int>> rows(static_cast<std::size_t>(area.height()), {-1, -1});
    for (const QPoint &p : difference(with, without, area)) {
        auto &row = rows[static_cast<std::size_t>(p.y() - area.top())];
        row = row.first < 0 ? std::pair(p.x(), p.x())
                            : std::pair(std::min(row.first, p.x()), std::max(row.second, p.x()));
    }
    std::vector<int> widths;
    std::pair<int, int> line{-1, -1};
    rows.push_back({-1, -1});
    for (const auto &row : rows) {
        if (row.first >= 0) {
            line = line.first < 0 ? row
                                  : std::pair(std::min(line.first, row.first),
                                              std::max(line.second, row.second));
        } else if (line.first >= 0) {
            widths.push_back(
                static_cast<int>(std::lround((line.second - line.first + 1) / screenRatio())));
            line = {-1, -1};
        }
    }
    return widths;
}

} // namespace

class LongTextsTest : public QObject
{
    Q_OBJECT

private:
    /// Concedes for the current player and answers the box; returns what it showed.
    ShownBox concede()
    {
        ShownBox shown;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || !shown.text.isEmpty())
                return;
            QTest::qWait(50);
            shown.text = box->text();
            shown.frame = box->frameGeometry();
            shown.lines = linesOnScreen(*box);
            for (QAbstractButton *button : box->buttons())
                shown.buttons.push_back(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
            box->button(QMessageBox::Ok)->click();
        });
        poll.start();
        TableView *table = m_board->table();
        QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
        return shown;
    }

    void setOnePlayer(const std::string &name)
    {
        core::State &state = m_board->state();
        state.Players.clear();
        state.Players(1, core::Row::Name) = core::Cell::fromText(name);
        state.maxP = core::Cell::fromNumber(1);
        state.Pass = core::Cell::fromNumber(1);
        state.Conceed.enabled = true;
    }

    std::unique_ptr<Board> m_board;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        installFontSubstitutions();
        m_board = std::make_unique<Board>();
        m_board->host().setTumblePause(0);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanupTestCase() { m_board.reset(); }

    void concessionBoxStaysOnTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        // Whether the name is one word, which may fill three lines of the box's text at most.
        QTest::addColumn<bool>("isWord");
        // The lines of the message on the screen at the most; 0 where the screen's height
        // holds them.
        QTest::addColumn<int>("most");
        // A box used to be 500 x 2,872 pixels, its buttons far below the screen.
        QTest::newRow("10,000 letters") << QString(10000, QLatin1Char('W')) << true << 4;
        QTest::newRow("2,500 words")
            << QStringLiteral("Ann ").repeated(2500).trimmed() << false << 12;
        QTest::newRow("a mebibyte") << QString(1024 * 1024, QLatin1Char('m')) << true << 4;
        QTest::newRow("4,000 line breaks") << QStringLiteral("Jo\r").repeated(4000) << false << 0;
    }

    void concessionBoxStaysOnTheScreen()
    {
        QFETCH(QString, name);
        QFETCH(bool, isWord);
        QFETCH(int, most);
        const std::string whole = toGameText(name);
        setOnePlayer(whole);
        const ShownBox box = concede();

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(screen.contains(box.frame), qPrintable(QStringLiteral("box at %1,%2 size %3 x %4")
                                                            .arg(box.frame.x())
                                                            .arg(box.frame.y())
                                                            .arg(box.frame.width())
                                                            .arg(box.frame.height())));
        QCOMPARE(box.buttons.size(), std::size_t(2));
        for (const QRect &button : box.buttons)
            QVERIFY(screen.contains(button));
        QVERIFY2(box.text.contains(Ellipsis), qPrintable(box.text.left(200)));
        QVERIFY(box.text.startsWith(name.left(2)));
        QVERIFY2(box.text.endsWith(QStringLiteral(", concedes with 0%.")),
                 qPrintable(box.text.right(200)));
        QCOMPARE(m_board->state().Players(1, core::Row::Name).text(), whole);

        // Measured on the screen: the lines, and how far the word reaches over all of them
        // together, against three lines of the widest a box lays its text out (half the
        // screen, 500 pixels at most) and the rest of the message.
        const QString lines = describe(box.lines);
        QVERIFY2(most == 0 || int(box.lines.size()) <= most, qPrintable(lines));
        if (isWord) {
            const int rest = QFontMetrics(QApplication::font("QMessageBox"))
                                 .horizontalAdvance(QStringLiteral(" concedes with 0%."));
            const int wordLines = 3 * std::min(screen.width() / 2, 500) + rest;
            const int reach = std::accumulate(box.lines.begin(), box.lines.end(), 0);
            QVERIFY2(reach <= wordLines,
                     qPrintable(QStringLiteral("lines %1 wide: %2 in all, more than %3")
                                    .arg(lines)
                                    .arg(reach)
                                    .arg(wordLines)));
        }
    }

    void scoreBoardShortensLongCells()
    {
        // The longest file the reader takes: four blocks of lines of a mebibyte.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("long.sav"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int line = 0; line < 4 * core::PlayerRows; ++line) {
                QByteArray text(static_cast<qsizetype>(core::MaxSaveLineLength),
                                static_cast<char>('a' + line % 26));
                text.prepend(QByteArray::number(line) + ' ');
                text.truncate(static_cast<qsizetype>(core::MaxSaveLineLength));
                QVERIFY(file.write(text + "\r\n") == text.size() + 2);
            }
        }
        Gfile *files = m_board->files();
        WindowAction act(files, m_board.get(), [&] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path);
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        BoxAnswerer boxes(m_board.get());
        m_board->menuItem(QStringLiteral("GameLoad"))->trigger();
        QVERIFY(act.ran);
        QCOMPARE(boxes.seen.size(), std::size_t(0));
        QCOMPARE(m_board->state().maxP.value(), 4.0);
        QCOMPARE(m_board->state().Players(3, core::Row::Name).text().size(),
                 core::MaxSaveLineLength);

        Scores *scores = m_board->scores();
        scores->show();
        QVERIFY(QTest::qWaitForWindowExposed(scores));
        auto *list = scores->findChild<QListWidget *>(QStringLiteral("List1"));
        const QStringList lines = scores->lines();
        QCOMPARE(lines.size(), 4);
        const QFontMetrics metrics(list->font());
        for (int p = 0; p < 4; ++p) {
            const QString &line = lines[p];
            const QString name = line.section(QLatin1Char('\t'), 0, 0);
            QVERIFY2(name.startsWith(QString::number(8 * p) + QLatin1Char(' ')), qPrintable(name));
            QVERIFY(name.contains(Ellipsis));
            const QString figures = line.section(QLatin1Char('\t'), 1);
            QCOMPARE(figures.count(QStringLiteral(" - ")), 4);
            QCOMPARE(figures.count(Ellipsis), 4);
            // The name leaves room for the figures, and no piece is wider than the list.
            QVERIFY2(metrics.horizontalAdvance(name) < list->viewport()->width() * 2 / 3,
                     qPrintable(name));
            for (const QString &figure : figures.split(QStringLiteral(" - "), Qt::SkipEmptyParts))
                QVERIFY2(metrics.horizontalAdvance(figure) < list->viewport()->width() / 4,
                         qPrintable(figure));
        }
        scores->hide();
    }
};

QTEST_MAIN(LongTextsTest)
#include "LongTextsTest.moc"
