// The game natively on Wayland (weston), played by real pointer and key events: the windows'
// parents in the protocol log, boxes above the table, a maximize request survived.
#include "ByHand.h"

#include "desktop/windows/CoachWindow.h"

#include "desktop/look/Pictures.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>

namespace {

/// The compositor's output as the X server it runs in shows it.
QImage outputShot()
{
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    import.waitForFinished(20000);
    QImage shot;
    shot.loadFromData(import.readAllStandardOutput(), "PNG");
    return shot.convertToFormat(QImage::Format_RGB32);
}

/// Where `part` is shown whole in `shot`, all but a few pixels alike (the pointer may stand
/// over it); scans from the top left.
std::optional<QPoint> findIn(const QImage &shot, const QImage &part)
{
    const QImage wanted = part.convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || wanted.width() > shot.width() || wanted.height() > shot.height())
        return std::nullopt;
    // A row through the middle places it; the whole picture confirms.
    const int probe = wanted.height() / 2;
    const auto *probeLine = reinterpret_cast<const QRgb *>(wanted.constScanLine(probe));
    for (int y = 0; y + wanted.height() <= shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y + probe));
        for (int x = 0; x + wanted.width() <= shot.width(); ++x) {
            int misses = 0;
            for (int i = 0; i < wanted.width() && misses <= wanted.width() / 8; ++i)
                misses += line[x + i] != probeLine[i] ? 1 : 0;
            if (misses > wanted.width() / 8)
                continue;
            qint64 off = 0;
            for (int j = 0; j < wanted.height(); ++j)
                for (int i = 0; i < wanted.width(); ++i)
                    off += shot.pixel(x + i, y + j) != wanted.pixel(i, j) ? 1 : 0;
            if (off * 50 <= qint64(wanted.width()) * wanted.height())
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

void xdotool(const QStringList &arguments)
{
    if (QProcess::execute(QStringLiteral("xdotool"), arguments) != 0)
        qWarning("xdotool %s failed", qPrintable(arguments.join(QLatin1Char(' '))));
}

void clickAt(QPoint point)
{
    xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    QTest::qWait(50);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void keys(const QStringList &names)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
            names);
}

/// The last place the pointer moved to in a window, in that window's logical pixels, as the
/// compositor told the program.
class MotionWatch : public QObject
{
public:
    explicit MotionWatch(QWidget *window) { window->windowHandle()->installEventFilter(this); }
    std::optional<QPointF> last;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            last = static_cast<QMouseEvent *>(event)->position();
        return false;
    }
};

/// A toplevel as the protocol log tells it.
struct Toplevel
{
    QString id;
    QString title;
    QString parent;
};

/// Every xdg_toplevel the program made, in order, with its last title and its parent.
std::vector<Toplevel> toplevelsInLog(const QString &path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression made(
        QStringLiteral(R"re(-> xdg_surface@\d+\.get_toplevel\(new id (xdg_toplevel@\d+)\))re"));
    static const QRegularExpression titled(
        QStringLiteral(R"re(-> (xdg_toplevel@\d+)\.set_title\("(.*)"\))re"));
    static const QRegularExpression parented(
        QStringLiteral(R"re(-> (xdg_toplevel@\d+)\.set_parent\((xdg_toplevel@\d+|nil)\))re"));
    std::vector<Toplevel> made_;
    // An id is reused once its toplevel is gone: the latest one of that id is meant.
    std::map<QString, std::size_t> latest;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine());
        if (auto m = made.match(line); m.hasMatch()) {
            latest[m.captured(1)] = made_.size();
            made_.push_back({m.captured(1), {}, {}});
        } else if (auto t = titled.match(line); t.hasMatch() && latest.count(t.captured(1))) {
            made_[latest[t.captured(1)]].title = t.captured(2);
        } else if (auto p = parented.match(line); p.hasMatch() && latest.count(p.captured(1))) {
            made_[latest[p.captured(1)]].parent = p.captured(2);
        }
    }
    return made_;
}

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT

private:
    core::State &state() { return m_board->state(); }

    /// The main window's client area on the output, found again from its pixels.
    QPoint boardOrigin()
    {
        std::optional<QPoint> at;
        for (int tries = 0; tries < 40 && !at; ++tries) {
            m_board->repaint();
            QTest::qWait(tries == 0 ? 100 : 250);
            at = findIn(outputShot(), m_board->grab().toImage());
        }
        if (!at)
            qWarning("the main window is not on the output");
        return at.value_or(QPoint(-10000, -10000));
    }

    /// A point of the table (in its logical pixels) on the output.
    QPoint onTable(QPoint point)
    {
        const qreal ratio = m_board->devicePixelRatio();
        return m_origin + (QPointF(m_board->table()->pos() + point) * ratio).toPoint();
    }

    /// A click on the cloth, which gives the table the keys as a player's click does: a box
    /// that closes leaves them with nobody for a while.
    void clickTheCloth()
    {
        clickAt(onTable(m_board->table()->dieRect(1).center() + QPoint(70, 0)));
        QTest::qWait(200);
    }

    /// Answers the next message box, by a click on its OK button or by Return, once it is
    /// on the output; `whileOpen` runs first, with the box's place on the output.
    void answerNextBox(bool byKey, std::function<QString(QMessageBox &, QPoint)> whileOpen = {})
    {
        m_answered = false;
        m_boxFailure.clear();
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll, byKey, whileOpen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            std::optional<QPoint> at;
            for (int tries = 0; tries < 40 && !at; ++tries) {
                QTest::qWait(100);
                at = findIn(outputShot(), box->grab().toImage());
            }
            m_lastBox = box->text();
            if (!at) {
                qWarning("the box is not on the output");
                box->button(QMessageBox::Ok)->click();
                return;
            }
            if (whileOpen)
                m_boxFailure = whileOpen(*box, *at);
            if (!m_boxFailure.isEmpty()) {
                // Where the box is not on top, a click on its button would miss it.
                box->button(QMessageBox::Ok)->click();
            } else if (byKey) {
                keys({QStringLiteral("Return")});
            } else {
                QAbstractButton *ok = box->button(QMessageBox::Ok);
                clickAt(*at + ok->mapTo(box, ok->rect().center()));
            }
            m_answered = true;
        });
        poll->start(20);
    }

    /// Whether the protocol log has the line, "%1" standing for the main window's toplevel.
    bool logHas(const QString &pattern) const
    {
        const std::vector<Toplevel> made = toplevelsInLog(m_log);
        QFile log(m_log);
        if (made.empty() || !log.open(QIODevice::ReadOnly))
            return false;
        const QString id = made.front().id.section(QLatin1Char('@'), 1);
        return QString::fromUtf8(log.readAll()).contains(pattern.arg(id));
    }

    /// The arguments of the main window's last set_max_size in the protocol log, and only
    /// among the requests after its last `after` request when one is named; empty if none.
    QString lastMaxSize(const QString &after = {}) const
    {
        const std::vector<Toplevel> made = toplevelsInLog(m_log);
        QFile log(m_log);
        if (made.empty() || !log.open(QIODevice::ReadOnly))
            return {};
        const QString toplevel = QStringLiteral("-> %1.").arg(made.front().id);
        QString last;
        while (!log.atEnd()) {
            const QString line = QString::fromUtf8(log.readLine());
            const qsizetype at = line.indexOf(toplevel);
            if (at < 0)
                continue;
            const QString request = line.mid(at + toplevel.size()).trimmed();
            if (!after.isEmpty() && request.startsWith(after + QLatin1Char('(')))
                last = QStringLiteral("(none)");
            else if (request.startsWith(QLatin1String("set_max_size(")))
                last = request.mid(13).chopped(1);
        }
        return last == QLatin1String("(none)") ? QString() : last;
    }

    std::unique_ptr<Board> m_board;
    QPoint m_origin;
    QString m_log;
    bool m_answered = false;
    QString m_lastBox;
    /// What went wrong while the box was open; empty when nothing did.
    QString m_boxFailure;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        m_log = qEnvironmentVariable("RAVOLO_WAYLAND_LOG");
        m_board = std::make_unique<Board>();
        m_board->show();
        m_board->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
        m_origin = boardOrigin();
        QVERIFY2(m_origin.x() >= 0, "the main window is shown on the output");
        // The compositor's pointer stands where xdotool puts it: the window's first motions
        // are at those places, each as far from the window's corner as on the output.
        const qreal ratio = m_board->devicePixelRatio();
        MotionWatch watch(m_board.get());
        for (const QPoint at : {QPoint(40, 60), QPoint(130, 90)}) {
            const QPoint onOutput = m_origin + (QPointF(at) * ratio).toPoint();
            watch.last.reset();
            xdotool({QStringLiteral("mousemove"), QString::number(onOutput.x()),
                     QString::number(onOutput.y())});
            QTRY_VERIFY2(watch.last.has_value(), "the window hears the pointer move");
            const QPointF seen = *watch.last;
            QVERIFY2(qAbs(seen.x() - at.x()) <= 1 && qAbs(seen.y() - at.y()) <= 1,
                     qPrintable(QStringLiteral("the pointer moved to %1,%2 of the window stands "
                                               "at %3,%4")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(seen.x())
                                    .arg(seen.y())));
        }
        m_board->host().setTumblePause(0);
    }

    void aRoundByMouse()
    {
        TableView *table = m_board->table();
        clickAt(onTable(table->dieRect(1).center()));
        QTRY_VERIFY2(state().DiceTotal.value() >= 2, "a click on a die rolls");
        const int total = static_cast<int>(state().DiceTotal.value());
        for (int flap : flapsFor(total)) {
            clickAt(onTable(table->flapRect(flap).center()));
            QTRY_VERIFY(state().Flap[flap].isUp());
        }
        clickAt(onTable(table->tallyRect().center()));
        QTRY_COMPARE(state().Score.value(), double(total));
        clickAt(onTable(table->dieRect(1).center()));
        QTRY_VERIFY(state().Conceed.enabled);
        answerNextBox(false);
        clickAt(onTable(table->conceedRect().center()));
        QTRY_VERIFY_WITH_TIMEOUT(m_answered && m_board->isEnabled(), 20000);
        QVERIFY2(m_lastBox.contains(QStringLiteral("concedes")), qPrintable(m_lastBox));
        QTRY_COMPARE(state().Score.value(), 0.0);
    }

    void aRoundByKeys()
    {
        clickTheCloth();
        keys({QStringLiteral("space")});
        QTRY_VERIFY2(state().Flap[1].enabled, "Space rolls");
        const int total = static_cast<int>(state().DiceTotal.value());
        for (int flap : flapsFor(total)) {
            keys({QString::number(flap)});
            QTRY_VERIFY(state().Flap[flap].isUp());
        }
        keys({QStringLiteral("numbersign")});
        QTRY_COMPARE(state().Score.value(), double(total));
        keys({QStringLiteral("space")});
        QTRY_VERIFY(state().Conceed.enabled);
        answerNextBox(true);
        keys({QStringLiteral("percent")});
        QTRY_VERIFY_WITH_TIMEOUT(m_answered && m_board->isEnabled(), 20000);
        QVERIFY2(m_lastBox.contains(QStringLiteral("concedes")), qPrintable(m_lastBox));
    }

    void aClickOnTheTableLeavesTheBoxOnTop()
    {
        bool checked = false;
        answerNextBox(false, [&](QMessageBox &box, QPoint at) -> QString {
            checked = true;
            const QRect boxArea(at, box.size() * box.devicePixelRatio());
            const QRect tableArea(onTable({}), onTable(m_board->table()->rect().bottomRight()));
            if (!boxArea.intersects(tableArea))
                return QStringLiteral("the box does not stand over the table");
            // A point of the cloth beside the box.
            QPoint beside = tableArea.bottomLeft() + QPoint(20, -20);
            if (boxArea.contains(beside))
                beside = tableArea.bottomRight() + QPoint(-20, -20);
            clickAt(beside);
            QTest::qWait(700);
            const std::optional<QPoint> still = findIn(outputShot(), box.grab().toImage());
            if (!still || *still != at)
                return QStringLiteral("the table came over the box");
            return {};
        });
        clickTheCloth();
        keys({QStringLiteral("F1")});
        QTRY_VERIFY_WITH_TIMEOUT(m_answered && m_board->isEnabled(), 20000);
        QVERIFY(checked);
        QVERIFY2(m_boxFailure.isEmpty(), qPrintable(m_boxFailure));
    }

    void everyWindowNamesTheTableAsItsParent()
    {
        QVERIFY2(!m_log.isEmpty(), "RAVOLO_WAYLAND_LOG names the protocol log");
        // The score board, the players and the file window (each cancelled), besides the boxes
        // seen before.
        m_board->menuItem(QStringLiteral("GameScoreOn"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(m_board->scores()));
        m_board->menuItem(QStringLiteral("GameScoreOn"))->trigger();
        Gplayer *players = m_board->players();
        WindowAction cancelPlayers(players, m_board.get(), [players] {
            if (!QTest::qWaitForWindowExposed(players))
                qWarning("the players window is not shown");
            players->close();
        });
        m_board->menuItem(QStringLiteral("GameNew"))->trigger();
        QVERIFY(cancelPlayers.ran && !cancelPlayers.timedOut);
        Gfile *files = m_board->files();
        WindowAction cancelFiles(files, m_board.get(), [files] {
            if (!QTest::qWaitForWindowExposed(files))
                qWarning("the file window is not shown");
            files->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        });
        m_board->menuItem(QStringLiteral("GameSave"))->trigger();
        QVERIFY(cancelFiles.ran && !cancelFiles.timedOut);
        QTest::qWait(200);

        const std::vector<Toplevel> made = toplevelsInLog(m_log);
        QVERIFY(!made.empty());
        const Toplevel &main = made.front();
        QCOMPARE(main.title, QStringLiteral("Ravolo Pro"));
        QVERIFY(main.parent.isEmpty() || main.parent == QLatin1String("nil"));
        QStringList titles;
        for (std::size_t i = 1; i < made.size(); ++i) {
            QVERIFY2(made[i].parent == main.id,
                     qPrintable(QStringLiteral("the window \"%1\" has the parent %2, not %3")
                                    .arg(made[i].title, made[i].parent, main.id)));
            titles << made[i].title;
        }
        for (const QString &title : {QStringLiteral("Ravolo Pro"), QStringLiteral("Score board"),
                                     QStringLiteral("Select players"), files->windowTitle()})
            QVERIFY2(titles.contains(title), qPrintable(title + QStringLiteral(" is in the log")));
    }

    void aMaximizeRequestLeavesTheWindowAsItIs()
    {
        const QSize size = m_board->size();
        // The fixed size as the compositor knows it: a largest size, not "none" (0, 0).
        const QString limit = lastMaxSize();
        QVERIFY2(!limit.isEmpty() && limit != QLatin1String("0, 0"), qPrintable(limit));
        // Qt's title bar: the maximize button is the second from the right.
        const QMargins frame(m_board->geometry().left() - m_board->frameGeometry().left(),
                             m_board->geometry().top() - m_board->frameGeometry().top(),
                             m_board->frameGeometry().right() - m_board->geometry().right(),
                             m_board->frameGeometry().bottom() - m_board->geometry().bottom());
        QVERIFY2(frame.top() > 0, "Qt draws a title bar");
        const QPoint button(size.width() + frame.right() - 8 - 18 - 5 - 9,
                            -frame.top() + (frame.top() - 18) / 2 + 9);
        // Pressed and released apart, as a hand does.
        xdotool({QStringLiteral("mousemove"), QString::number(m_origin.x() + button.x()),
                 QString::number(m_origin.y() + button.y())});
        QTest::qWait(200);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTest::qWait(100);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        // The request reached the compositor, and the window is back as it was.
        QTRY_VERIFY_WITH_TIMEOUT(logHas(QStringLiteral("xdg_toplevel@%1.set_maximized()")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_board->size(), size, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(boardOrigin(), m_origin, 10000);
        QVERIFY(!(m_board->windowHandle()->windowStates() & Qt::WindowMaximized));
        // The limit lifted for the maximized window is set again.
        QTRY_COMPARE_WITH_TIMEOUT(lastMaxSize(QStringLiteral("set_maximized")), limit, 5000);
        // And the table still plays.
        clickTheCloth();
        keys({QStringLiteral("space")});
        QTRY_VERIFY(state().Flap[1].enabled);
    }

    void dragPointerMatchesTheDice()
    {
        TableView *table = m_board->table();
        if (state().Flap[1].enabled) {
            // A roll is under way: end it, so that the dice can be taken up.
            answerNextBox(false);
            clickAt(onTable(table->conceedRect().center()));
            QTRY_VERIFY_WITH_TIMEOUT(m_answered && m_board->isEnabled(), 20000);
        }
        const QPoint die = onTable(table->dieRect(1).center());
        const QPoint before = die + QPoint(-10, -10);
        xdotool({QStringLiteral("mousemove"), QString::number(before.x()),
                 QString::number(before.y())});
        QTest::qWait(300);
        xdotool({QStringLiteral("mousemove"), QString::number(die.x()), QString::number(die.y())});
        QTest::qWait(300);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTRY_VERIFY(state().isDragging);
        // On the cloth beside the dice's home: the pointer there, then away, the dice hidden
        // in both; what differs is the pointer.
        const qreal ratio = m_board->devicePixelRatio();
        const QPoint home = table->dieRect(1).center();
        const QPoint spot = onTable(home + QPoint(70, 0));
        const QPoint away = onTable(home + QPoint(-100, 0));
        const int reach = static_cast<int>(60 * ratio);
        const auto moveTo = [](QPoint p) {
            xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
            QTest::qWait(400);
        };
        moveTo(spot + QPoint(3, 0));
        moveTo(spot);
        const QImage with = outputShot();
        moveTo(away);
        const QImage without = outputShot();
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QRect drawn;
        for (int y = spot.y() - reach; y < spot.y() + reach; ++y)
            for (int x = spot.x() - reach; x < spot.x() + reach; ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    drawn |= QRect(x, y, 1, 1);
        const QImage icon =
            QImage(QStringLiteral(":/drag.png")).convertToFormat(QImage::Format_ARGB32);
        QRect opaque;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) != 0)
                    opaque |= QRect(x, y, 1, 1);
        const QSize expected = opaque.size() * ratio;
        QVERIFY2(drawn.size() == expected,
                 qPrintable(QStringLiteral("the drag pointer is %1 x %2, not %3 x %4")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expected.width())
                                .arg(expected.height())));
        // Its hot spot in the middle of the icon.
        const QPointF offset =
            (QPointF(opaque.center()) - QPointF(icon.width(), icon.height()) / 2) * ratio;
        const QPointF off = QPointF(drawn.center()) - QPointF(spot) - offset;
        QVERIFY2(
            qAbs(off.x()) <= ratio + 1 && qAbs(off.y()) <= ratio + 1,
            qPrintable(QStringLiteral("the hot spot is off by %1, %2").arg(off.x()).arg(off.y())));
        QTRY_VERIFY(!state().isDragging);
    }

    void theCoachStandsBesideTheTable()
    {
        // No window places itself here: the coach is docked at the table's right instead.
        m_board->menuItem(QStringLiteral("Coach"))->trigger();
        CoachWindow *coach = m_board->coach();
        QTRY_VERIFY(coach->isVisible());
        QCOMPARE(coach->window(), static_cast<QWidget *>(m_board.get()));
        TableView *table = m_board->table();
        const QRect onBoard(coach->mapTo(m_board.get(), QPoint(0, 0)), coach->size());
        const QRect tableOnBoard(table->mapTo(m_board.get(), QPoint(0, 0)), table->size());
        QTRY_VERIFY(!onBoard.intersects(tableOnBoard));
        QVERIFY(onBoard.left() >= tableOnBoard.right());
        QVERIFY(!coach->spokenLines().isEmpty());
        m_board->menuItem(QStringLiteral("Coach"))->trigger();
        QTRY_VERIFY(!coach->isVisible());
    }
};

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
