// Very long names in a real X server: message boxes stay on the screen and the score board
// within its list, both showing the name shortened in the middle, while the players table
// keeps it whole.
#include "ByHand.h"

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
#include <string>

namespace {

// The character that marks a cut: a text holding it was shortened, and its count tells how many
// pieces of a line were.
const QChar Ellipsis(0x2026);

/// What a message box showed, and where it and its buttons stood.
struct ShownBox
{
    // Stays empty until a box has been read, which concede() uses as its sign that the answer is
    // still due.
    QString text;
    // In screen coordinates, like the button rectangles, so both compare directly with the
    // screen's geometry.
    QRect frame;
    std::vector<QRect> buttons;
};

} // namespace

// Each case puts oversized text into the game state, by setOnePlayer() or by loading a file, then
// reads back what the widgets show. The board is shared by all cases, so a case must set up the
// state it relies on.
class LongTextsTest : public QObject
{
    Q_OBJECT

private:
    /// Concedes for the current player and answers the box; returns what it showed.
    ShownBox concede()
    {
        ShownBox shown;
        // The click below returns only after the box has closed, so the box has to be read and
        // answered from a timer that runs inside its event loop.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Only the first box is recorded and answered; a second one would stay open.
            if (box == nullptr || !box->isVisible() || !shown.text.isEmpty())
                return;
            // Lets pending layout and move events run, so that the rectangles are those of the box
            // in its final place.
            QTest::qWait(50);
            shown.text = box->text();
            shown.frame = box->frameGeometry();
            for (QAbstractButton *button : box->buttons())
                shown.buttons.push_back(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
            // Comes last, since the click closes the box and its text and geometry must be read
            // while it is still up.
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
        // Without this the click on the concession number in concede() would not be taken.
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
        // The rows vary where a line can break: nowhere in the runs of one letter, at every blank
        // in the words, and by force at each carriage return.
        QTest::addColumn<QString>("name");
        // A box used to be 500 x 2,872 pixels, its buttons far below the screen.
        QTest::newRow("10,000 letters") << QString(10000, QLatin1Char('W'));
        QTest::newRow("2,500 words") << QStringLiteral("Ann ").repeated(2500).trimmed();
        QTest::newRow("a mebibyte") << QString(1024 * 1024, QLatin1Char('m'));
        QTest::newRow("4,000 line breaks") << QStringLiteral("Jo\r").repeated(4000);
    }

    void concessionBoxStaysOnTheScreen()
    {
        QFETCH(QString, name);
        // The name in the game's own encoding, kept to check at the end that only the display was
        // shortened.
        const std::string whole = toGameText(name);
        setOnePlayer(whole);
        const ShownBox box = concede();

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(screen.contains(box.frame), qPrintable(QStringLiteral("box at %1,%2 size %3 x %4")
                                                            .arg(box.frame.x())
                                                            .arg(box.frame.y())
                                                            .arg(box.frame.width())
                                                            .arg(box.frame.height())));
        // Checked before the loop, which would pass without testing anything on an empty list.
        QCOMPARE(box.buttons.size(), std::size_t(2));
        for (const QRect &button : box.buttons)
            QVERIFY(screen.contains(button));
        QVERIFY2(box.text.contains(Ellipsis), qPrintable(box.text.left(200)));
        // The cut is in the middle, so the name's first two letters and the sentence after the
        // name must both survive.
        QVERIFY(box.text.startsWith(name.left(2)));
        QVERIFY2(box.text.endsWith(QStringLiteral(", concedes with 0%.")),
                 qPrintable(box.text.right(200)));
        QCOMPARE(m_board->state().Players(1, core::Row::Name).text(), whole);
    }

    void scoreBoardShortensLongCells()
    {
        // The longest file the reader takes: four blocks of lines of a mebibyte.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("long.sav"));
        {
            // The block closes the file, so that all lines are written out before the game loads
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (int line = 0; line < 4 * core::PlayerRows; ++line) {
                QByteArray text(static_cast<qsizetype>(core::MaxSaveLineLength),
                                static_cast<char>('a' + line % 26));
                text.prepend(QByteArray::number(line) + ' ');
                // The number in front made the line too long; cutting it back leaves exactly the
                // longest length allowed, with the number intact.
                text.truncate(static_cast<qsizetype>(core::MaxSaveLineLength));
                QVERIFY(file.write(text + "\r\n") == text.size() + 2);
            }
        }
        Gfile *files = m_board->files();
        // Set up before the menu item is triggered, to fill in the path and press the button once
        // the file window is up; `act.ran` tells whether that happened.
        WindowAction act(files, m_board.get(), [&] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path);
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        BoxAnswerer boxes(m_board.get());
        m_board->menuItem(QStringLiteral("GameLoad"))->trigger();
        QVERIFY(act.ran);
        // No box means that the load raised no complaint about lines of the greatest length.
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
            // A tab parts the name from the figures.
            const QString name = line.section(QLatin1Char('\t'), 0, 0);
            // The name is the first line of a block of eight, so the four players' names begin
            // with 0, 8, 16 and 24.
            QVERIFY2(name.startsWith(QString::number(8 * p) + QLatin1Char(' ')), qPrintable(name));
            QVERIFY(name.contains(Ellipsis));
            const QString figures = line.section(QLatin1Char('\t'), 1);
            // Each figure is followed by " - ", the last one too, so four figures give four
            // separators; each figure came from an overlong line and has its own ellipsis.
            QCOMPARE(figures.count(QStringLiteral(" - ")), 4);
            QCOMPARE(figures.count(Ellipsis), 4);
            // The name leaves room for the figures, and no piece is wider than the list.
            QVERIFY2(metrics.horizontalAdvance(name) < list->viewport()->width() * 2 / 3,
                     qPrintable(name));
            // Skipping empty parts drops the piece after the last separator, which leaves just the
            // four figures.
            for (const QString &figure : figures.split(QStringLiteral(" - "), Qt::SkipEmptyParts))
                QVERIFY2(metrics.horizontalAdvance(figure) < list->viewport()->width() / 4,
                         qPrintable(figure));
        }
        scores->hide();
    }
};

QTEST_MAIN(LongTextsTest)
#include "LongTextsTest.moc"
