// Every window and message box of the game in one language at one scale, under a window
// manager, read back from the screen: each text's ink whole inside its control (no row or
// column of a glyph cut, none missing against the text drawn alone), no text over another
// control, no caption shortened, and a message as far from the box's left edge as from its
// right. The language and the scale come from the environment; failing screens are saved.
#include "ScreenText.h"

#include "core/Messages.h"
#include "desktop/look/Twips.h"
#include "desktop/system/Translations.h"
#include "desktop/windows/CoachWindow.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QMenu>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

namespace {

// A text is taken as shortened only when it holds this one character; three full stops in a row do
// not count.
const QChar Ellipsis(0x2026);

// Gives position, then size: a rectangle at 10,20 that is 300 wide and 15 high reads "10,20
// 300x15".
QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A parent's rectangle holds its children's, so two such controls share pixels without being
// wrong. Equality counts as related too, which lets a loop over all the controls skip the one
// being read.
bool isRelated(const QWidget *a, const QWidget *b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

} // namespace

class WholeTextsTest : public QObject
{
    Q_OBJECT

private:
    /// Reads every text of `window` from the screen; what is wrong, one line each.
    QStringList check(QWidget *window, const QString &what)
    {
        // A window manager's late answer may still move or size a window just shown, and a
        // layout may still grow it: a reading over such a change compares two windows, and
        // is made again.
        for (int attempt = 1;; ++attempt) {
            // Fresh for each attempt, because read() only ever sets it to true.
            bool changed = false;
            QStringList problems = read(window, what, changed);
            if (!changed)
                return problems;
            // Two changed readings are forgiven. After the third the unrest is itself reported as
            // a problem, so a window that never settles fails the test instead of hanging it.
            if (attempt == 3)
                return {QStringLiteral("the window keeps changing while its texts are read")};
        }
    }

    /// One reading of `window`'s texts; sets `changed`, and stops, where the window moves,
    /// changes size or paints otherwise than when the reading began.
    QStringList read(QWidget *window, const QString &what, bool &changed)
    {
        // Problems gather here and the reading goes on, so one run reports as much as it can. Only
        // a window that cannot be read, or one that changes, ends it early.
        QStringList problems;
        // No blinking caret or focus frame in the shots, whenever the window is activated.
        const NoFocus noFocus(window);
        if (QWidget *focus = window->focusWidget())
            problems << QStringLiteral("%1 keeps the focus").arg(focus->objectName());
        window->repaint();
        // The shot with all texts in place. Later shots, each with one control's text hidden, are
        // compared with this one, so it has to be taken before anything is hidden.
        const QImage before = screenShowing(window);
        if (before.isNull())
            return {QStringLiteral("the screen does not come to show the window as it paints "
                                   "itself")};
        // Where the window stands and how it paints itself at the start; both are compared again
        // after each control to notice a change in between.
        const QRect placed = window->geometry();
        const QImage painted = window->grab().toImage();
        const QRect area = toDevice(placed);
        const std::vector<TextControl> controls = textControls(window);
        if (controls.empty())
            problems << QStringLiteral("no text found");
        // The copy takes in the window's frame, while the problems are found in screen pixels.
        // `markOrigin` is what turns a place on the screen into a place in this copy.
        QImage marked = before.copy(toDevice(window->frameGeometry()));
        const QPoint markOrigin = toDevice(window->frameGeometry()).topLeft();
        QPainter marker(&marked);
        marker.setPen(Qt::red);
        // Draws a red outline just outside `device`, leaving the pixels in question visible. A
        // rectangle over columns 10 to 14 gets its upright lines in columns 9 and 15, since
        // drawRect() with a thin pen reaches one pixel past the width it is given.
        const auto mark = [&](const QRect &device) {
            marker.drawRect(device.translated(-markOrigin).adjusted(-1, -1, 0, 0));
        };

        for (std::size_t i = 0; i < controls.size(); ++i) {
            const TextControl &control = controls[i];
            const QRect place = toDevice(globalRect(control.widget, control.widget->rect()));
            // Starting at i + 1 compares each pair once, so an overlap is reported a single time.
            // Controls that merely touch do not intersect.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const TextControl &other = controls[j];
                const QRect otherPlace = toDevice(globalRect(other.widget, other.widget->rect()));
                if (!isRelated(control.widget, other.widget) && place.intersects(otherPlace)) {
                    problems << QStringLiteral("%1 and %2 overlap").arg(control.what, other.what);
                    mark(place & otherPlace);
                }
            }

            // `saved` carries the control's state from the first hideText() to the second. After
            // the second call the window must paint exactly as it did at the start, or the
            // comparison below takes the difference for a change.
            std::optional<QPalette> saved;
            hideText(control.widget, saved);
            control.widget->repaint();
            const QImage after = screenShowing(window);
            hideText(control.widget, saved);
            control.widget->repaint();
            // Tested with the text back in place, so that the hiding itself does not count. It
            // also comes before the test for a null shot: a window that moved is to be read again,
            // not reported. The problems found so far are dropped, as they may mix two states of
            // the window.
            if (window->geometry() != placed || window->grab().toImage() != painted) {
                changed = true;
                return {};
            }
            if (after.isNull()) {
                problems << QStringLiteral("the screen does not come to show %1 without its text")
                                .arg(control.what);
                continue;
            }
            // Pixels that differ between the two shots are this control's text, wherever in the
            // window it fell. Looking over the whole window, not just the control, is what lets
            // the next loop find text that spilled out.
            const Ink ink = difference(before, after, area);

            // This goes by ink and not by rectangles, so it catches a text running out of its own
            // control into a neighbour even where the two controls themselves lie apart.
            for (const TextControl &other : controls) {
                if (isRelated(control.widget, other.widget))
                    continue;
                const QRect otherPlace = toDevice(globalRect(other.widget, other.widget->rect()));
                const auto inside = std::count_if(ink.begin(), ink.end(), [&](const QPoint &p) {
                    return otherPlace.contains(p);
                });
                if (inside > 0) {
                    problems
                        << QStringLiteral("%1's text lies over %2").arg(control.what, other.what);
                    mark(otherPlace);
                }
            }
            for (const TextPiece &piece : control.pieces) {
                const QString name =
                    QStringLiteral("%1 \"%2\"").arg(control.what, piece.text.left(40));
                // A control may reach past its window's edge, which cuts it there.
                const QRect clip = toDevice(piece.clip) & area;
                // The control's ink is shared out among its pieces by their clips, so that one
                // piece's measures are not mixed with another's.
                Ink mine;
                std::copy_if(ink.begin(), ink.end(), std::back_inserter(mine),
                             [&](const QPoint &p) { return clip.contains(p); });
                // A piece of nothing but blanks leaves no ink, and its absence is no problem.
                if (piece.text.trimmed().isEmpty())
                    continue;
                if (mine.empty()) {
                    problems << QStringLiteral("%1 shows no ink in %2").arg(name, describe(clip));
                    mark(clip);
                    continue;
                }
                if (piece.text.contains(Ellipsis))
                    problems << QStringLiteral("%1 is shortened").arg(name);
                const QRect box = boundingBox(mine);
                // A piece without flags is not compared with its text drawn alone; for it, showing
                // ink and not being shortened is enough.
                if (piece.flags == 0)
                    continue;
                // Each line as high as drawn alone, and as wide give or take a pixel: both
                // starting at the same fraction of a device pixel.
                const std::vector<int> lines = inkLines(mine);
                const std::vector<AloneInk> alone = drawnAlone(piece);
                // One matching variant is enough. The line heights must agree exactly, but the
                // width is only bounded from below: for a text 120 wide alone, 119 passes and 118
                // fails, as does any width when a line has lost a row.
                const bool whole = std::any_of(alone.begin(), alone.end(), [&](const AloneInk &a) {
                    return a.lines == lines && box.width() >= a.width - 1;
                });
                if (!whole) {
                    QStringList drawn;
                    for (const AloneInk &a : alone)
                        drawn << QStringLiteral("%1 wide, lines %2")
                                     .arg(a.width)
                                     .arg(describe(a.lines));
                    problems << QStringLiteral("%1: %2 wide, lines %3 high; alone %4")
                                    .arg(name)
                                    .arg(box.width())
                                    .arg(describe(lines), drawn.join(QStringLiteral(" or ")));
                    mark(clip);
                }
            }
        }
        // Margins are a matter for message boxes only. `what` is the name the caller gave the
        // screen; helpBoxes() passes the menu item's object name, which is how the About box is
        // recognised here.
        if (auto *box = qobject_cast<QMessageBox *>(window)) {
            problems << evenMargins(box);
            if (what == QLatin1String("Habout"))
                problems << centredLines(box, before);
        }
        // The painter has to let go of the image before it is saved.
        marker.end();
        if (!problems.isEmpty()) {
            const QString path = QDir(m_shots).filePath(what + QStringLiteral(".png"));
            marked.save(path);
            problems << QStringLiteral("the screen: %1").arg(path);
        }
        return problems;
    }

    /// A message's label stands as far from the box's left edge as from its right, give or
    /// take a device pixel.
    QStringList evenMargins(QMessageBox *box)
    {
        // The object name that QMessageBox itself gives to the label holding its text.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr)
            return {QStringLiteral("the box has no message")};
        const QRect area = toDevice(box->geometry());
        const QRect place = toDevice(globalRect(label, label->rect()));
        // QRect::right() is the last column inside, so both differences count in the same way.
        // With the box over columns 100 to 399 and the label over 120 to 379, left and right are
        // both 20. The one pixel allowed below covers an odd remainder that cannot be halved.
        const int left = place.left() - area.left();
        const int right = area.right() - place.right();
        if (std::abs(left - right) > 1)
            return {QStringLiteral("the message stands %1 pixels from the left, %2 from the right")
                        .arg(left)
                        .arg(right)};
        return {};
    }

    /// The About box's lines, which its blanks place, stand centred on one another, give or
    /// take a blank.
    QStringList centredLines(QMessageBox *box, const QImage &before)
    {
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr)
            return {QStringLiteral("the box has no message")};
        // Finds the label's ink as read() does, with one shot against another, but looks only
        // within the label, so the rest of the box plays no part.
        std::optional<QPalette> saved;
        hideText(label, saved);
        label->repaint();
        const QImage after = settledScreen();
        hideText(label, saved);
        label->repaint();
        const Ink ink = difference(before, after, toDevice(globalRect(label, label->rect())));
        // Each row's leftmost and rightmost ink; a line is a run of rows with ink.
        std::map<int, std::pair<int, int>> rows;
        // The first pixel met in a row sets both its ends and later ones widen them: pixels at 40,
        // 37 and 52 leave 37 and 52. The map keeps the rows sorted from top to bottom, which the
        // search for runs below relies on.
        for (const QPoint &p : ink) {
            auto [row, added] = rows.try_emplace(p.y(), p.x(), p.x());
            row->second = {std::min(row->second.first, p.x()), std::max(row->second.second, p.x())};
        }
        std::vector<qreal> centres;
        std::optional<int> previous;
        int left = 0;
        int right = 0;
        for (const auto &[y, ends] : rows) {
            // A row directly below the previous one widens the current line; a gap closes that
            // line and starts another. Rows 5, 6, 7, 12 and 13 make two lines. A line with ends 40
            // and 101 has its centre at 70.5, hence the division by 2.0.
            if (previous && y == *previous + 1) {
                left = std::min(left, ends.first);
                right = std::max(right, ends.second);
            } else {
                if (previous)
                    centres.push_back((left + right) / 2.0);
                std::tie(left, right) = ends;
            }
            previous = y;
        }
        // The last line has no gap after it to close it, so it is added here. Without ink there is
        // no previous row, and nothing is added.
        if (previous)
            centres.push_back((left + right) / 2.0);
        // Centring needs two lines to compare. Fewer means the text was not found as expected,
        // which is a problem and not a pass.
        if (centres.size() < 2)
            return {QStringLiteral("the box shows %1 lines").arg(centres.size())};
        // Font metrics are in logical pixels and the ink in device pixels, so the blank is scaled:
        // 4 wide at a ratio of 1.5 allows 6.
        const qreal blank =
            QFontMetricsF(label->font()).horizontalAdvance(QLatin1Char(' ')) * screenRatio();
        QStringList problems;
        // Lines are measured against the first and not against their neighbour, so small shifts
        // cannot add up unnoticed down the box.
        for (std::size_t i = 1; i < centres.size(); ++i)
            if (std::abs(centres[i] - centres[0]) > blank)
                problems << QStringLiteral(
                                "line %1 is centred %2 pixels off the first, a blank is %3")
                                .arg(i + 1)
                                .arg(centres[i] - centres[0])
                                .arg(blank);
        return problems;
    }

    /// Checks each message box that opens while it lives, named in turn from `names`, and
    /// answers it OK.
    class Boxes
    {
    public:
        // Has to exist before the action that opens the box, because that call comes back only
        // when the box has been answered. The timer goes on firing meanwhile and does the
        // answering.
        Boxes(WholeTextsTest *test, QStringList names) : m_test(test), m_names(std::move(names))
        {
            m_poll.setInterval(10);
            QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
            m_poll.start();
        }
        // The names of the boxes answered so far. Its size is both what the tests compare and the
        // index of the next name.
        QStringList seen;

    private:
        void poll()
        {
            // A box that is not there yet, or not yet on the screen, is left for a later tick.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || !QTest::qWaitForWindowExposed(box))
                return;
            // Polling rests while the box is read, since a tick handled in the meantime would
            // start a second check of the same box.
            m_poll.stop();
            // A box beyond the expected ones still gets a name and an answer: with two names
            // given, a third is called "box 2". The test then fails on the count instead of
            // waiting for someone to close it.
            const QString name =
                m_names.value(seen.size(), QStringLiteral("box %1").arg(seen.size()));
            seen << name;
            const QStringList problems = m_test->check(box, name);
            // Problems are only collected here and left to report(), so the box is answered
            // whatever was found in it.
            for (const QString &problem : problems)
                m_test->m_problems << name + QStringLiteral(": ") + problem;
            // Relies on the box having an OK button. The timer then starts again for a box that
            // may follow, as in the tests that name two or three.
            box->button(QMessageBox::Ok)->click();
            m_poll.start();
        }

        WholeTextsTest *m_test;
        QStringList m_names;
        QTimer m_poll;
    };

    // Empties the list before verifying, since QVERIFY2 returns at once on failure. That return
    // leaves only this function and not its caller, so the tests call it last.
    void report()
    {
        const QStringList problems = std::exchange(m_problems, {});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // For windows that are already shown and are not message boxes, which go through Boxes. The
    // window is raised first because the check reads the screen, where another window could cover
    // it.
    void checkWindow(QWidget *window, const QString &name)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->raise();
        window->activateWindow();
        for (const QString &problem : check(window, name))
            m_problems << name + QStringLiteral(": ") + problem;
    }

    /// Saves or loads through the file window, naming `path` in it.
    void fileCommand(const char *item, const QString &path)
    {
        Gfile *files = m_board->files();
        // The action is set up before the menu item is triggered, and runs while that call is
        // under way. `act.ran` tells a command that never reached the file window from one that
        // did.
        WindowAction act(files, m_board.get(), [&] {
            files->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(path);
            files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        m_board->menuItem(QString::fromLatin1(item))->trigger();
        QVERIFY(act.ran);
    }

    // Clears the random source an earlier test may have left. A test that wants its own dice has
    // to set them after this call.
    void startGame(const QStringList &names)
    {
        m_board->host().setRandomSource({});
        newGameByHand(*m_board, names);
    }

    // One board serves all the tests, so what a test switches on or leaves open is still there in
    // the next.
    std::unique_ptr<Board> m_board;
    QTemporaryDir m_folder;
    QString m_shots;
    QStringList m_problems;

private slots:
    void initTestCase()
    {
        // The texts are read back from a screen, which only a real display server provides.
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        QVERIFY(m_folder.isValid());
        const QString language = qEnvironmentVariable("RAVOLO_TEST_LANGUAGE", QStringLiteral("en"));
        // English needs no translation installed; for another language a failed installation stops
        // the run, as the texts read would not be in that language.
        if (language != QLatin1String("en"))
            QVERIFY2(installTranslation(QLocale(language), translationsFolder()),
                     qPrintable(language));
        // The coach writes its numbers as the language's readers do.
        QLocale::setDefault(QLocale(language));
        m_shots = qEnvironmentVariable("RAVOLO_TEST_SHOTS", QDir::tempPath());
        QDir(m_shots).removeRecursively();
        QVERIFY(QDir().mkpath(m_shots));
        installFontSubstitutions();
        // Built only after the translation, the default locale and the font substitutions are in
        // place, so that its windows are made with them.
        m_board = std::make_unique<Board>();
        m_board->host().setTumblePause(0);
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanupTestCase() { m_board.reset(); }
    // Runs before each test and each data row. A test that stopped before its report() leaves
    // problems behind, and possibly a disabled board; neither may reach the next one.
    void init()
    {
        m_problems.clear();
        m_board->setEnabled(true);
    }

    // Test functions run in the order they are declared, so the main window is read here before a
    // game has begun.
    void mainWindow()
    {
        checkWindow(m_board.get(), QStringLiteral("main window"));
        report();
    }

    void playersWindow()
    {
        // Hidden again after the reading, like the other windows below, so that it does not stand
        // over the next one.
        Gplayer *window = m_board->players();
        window->open();
        checkWindow(window, QStringLiteral("players window"));
        window->hide();
        report();
    }

    void fileWindow()
    {
        // An empty file is enough, but it has to be there before the window is pointed at the
        // folder.
        QFile file(m_folder.filePath(QStringLiteral("match.sav")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Gfile *window = m_board->files();
        window->prepare(messageText({core::MessageId::SaveTitle}));
        window->setFolder(m_folder.path());
        checkWindow(window, QStringLiteral("file window"));
        window->hide();
        report();
    }

    void scoreBoard()
    {
        Scores *window = m_board->scores();
        // The tab parts the name from the figures; two rows of different length go through the
        // check.
        window->setLines({"Rookie\t3 - 41 - 13 - 0 - ", "Dibo\t12 - 45 - 3 - 1 - "});
        window->show();
        checkWindow(window, QStringLiteral("score board"));
        window->hide();
        report();
    }

    // The rows come from the menu itself, so an item added there is tested without a change here.
    // They go by object name, which is the same in all languages. The board already exists, as
    // data functions run after initTestCase().
    void helpBoxes_data()
    {
        QTest::addColumn<QString>("item");
        const auto *menu = m_board->findChild<QMenu *>(QStringLiteral("Helper"));
        QVERIFY(menu);
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                QTest::newRow(qPrintable(action->objectName())) << action->objectName();
    }
    void helpBoxes()
    {
        QFETCH(QString, item);
        Boxes boxes(this, {item});
        m_board->menuItem(item)->trigger();
        QCOMPARE(boxes.seen.size(), 1);
        report();
    }

    void oopsAndConcession()
    {
        startGame({QStringLiteral("Rookie")});
        // For a total of 2 flap 3 goes up, for a higher one flap 1, so the flap never equals the
        // total.
        const int total = rollByHand(*m_board);
        // One flap up that does not make the roll.
        flipByHand(*m_board, total == 2 ? 3 : 1);
        {
            // The braces end this Boxes before the next begins, so two timers never poll at once
            // and the count starts from zero again.
            Boxes boxes(this, {QStringLiteral("Oops")});
            TableView *table = m_board->table();
            QTest::mouseClick(table, Qt::LeftButton, {}, table->tallyRect().center());
            QCOMPARE(boxes.seen.size(), 1);
        }
        {
            Boxes boxes(this, {QStringLiteral("concession")});
            TableView *table = m_board->table();
            QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
            QCOMPARE(boxes.seen.size(), 1);
        }
        report();
    }

    void cheatAndRavolo()
    {
        startGame({QStringLiteral("Rookie")});
        {
            // The same key switches the mode on here and off at the end. The board is shared, so
            // leaving it on would change the tests that follow.
            Boxes boxes(this, {QStringLiteral("cheat mode")});
            QTest::keyClick(m_board.get(), '^');
            QCOMPARE(boxes.seen.size(), 1);
        }
        for (int flap : flapsFor(rollByHand(*m_board)))
            flipByHand(*m_board, flap);
        {
            // One click brings up two boxes, one after the other; the names are given in the order
            // they open.
            Boxes boxes(this, {QStringLiteral("Ravolo"), QStringLiteral("Ravolo's concession")});
            TableView *table = m_board->table();
            QTest::mouseClick(table, Qt::LeftButton, {}, table->tallyRect().center());
            QCOMPARE(boxes.seen.size(), 2);
        }
        Boxes boxes(this, {QStringLiteral("cheat mode off")});
        QTest::keyClick(m_board.get(), '^');
        report();
    }

    void noMatch()
    {
        startGame({QStringLiteral("Rookie"), QStringLiteral("*Dibo")});
        rollByHand(*m_board);
        // The computer rolls 6 and 6 again and again: after three commits no flaps make 12.
        m_board->host().setRandomSource([] { return 0.9; });
        {
            Boxes boxes(this,
                        {QStringLiteral("concession before the computer"),
                         QStringLiteral("no match"), QStringLiteral("computer's concession")});
            // The concession hands the turn on, and the computer plays within this one click. That
            // is why all three boxes have been answered by the time it returns.
            TableView *table = m_board->table();
            QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
            QCOMPARE(boxes.seen.size(), 3);
        }
        m_board->host().setRandomSource({});
        report();
    }

    void glyphsPastTheirLines_data()
    {
        QTest::addColumn<QString>("name");
        // The name starts the first line in every language.
        QTest::newRow("a J hooked left and below, accents above")
            << QStringLiteral("Jörg Ångström");
        // Room above and none below: the margins swapped would cut the marks.
        QTest::newRow("stacked accents and no descender") << QStringLiteral("Ṏlaf Ȫrvid");
    }
    void glyphsPastTheirLines()
    {
        QFETCH(QString, name);
        Boxes boxes(this, {QStringLiteral("name past its lines")});
        // The message goes straight to the host, so a name can be tried without playing a game up
        // to a concession.
        const core::Message concedes{core::MessageId::Concedes, {toGameText(name), "40"}};
        m_board->host().messageBox(concedes, core::Buttons::Ok, "Ravolo");
        QCOMPARE(boxes.seen.size(), 1);
        report();
    }

    void saveAndLoadRefusals()
    {
        // A folder cannot be opened for writing as a file, whatever the user's rights, so the
        // refusal does not depend on who runs the test.
        startGame({QStringLiteral("Rookie")});
        // A folder where the file should be: both refused with a reason.
        const QString folder = m_folder.filePath(QStringLiteral("games.sav"));
        QVERIFY(QDir().mkpath(folder));
        {
            Boxes boxes(this, {QStringLiteral("save refusal")});
            fileCommand("GameSave", folder);
            QCOMPARE(boxes.seen.size(), 1);
        }
        {
            Boxes boxes(this, {QStringLiteral("load refusal")});
            fileCommand("GameLoad", folder);
            QCOMPARE(boxes.seen.size(), 1);
        }
        report();
    }

    void coachWindow()
    {
        startGame({QStringLiteral("Rookie")});
        // 4 and 6, 1 and 2, then 3 and 4: a graded commit, a reviewed round, every choice.
        std::vector<double> faces{3.5, 5.5, 0.5, 1.5, 2.5, 3.5};
        m_board->host().setRandomSource([faces, next = std::size_t{0}]() mutable {
            return next < faces.size() ? faces[next++] / 6 : 0.5;
        });
        // The coach is opened before the first roll, so that it is there for the whole of the
        // play.
        m_board->menuItem(QStringLiteral("Coach"))->trigger();
        CoachWindow *window = m_board->coach();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        rollByHand(*m_board);
        // 8 and 2 make the 10 just rolled, so the commit is accepted. The next roll, a 3, is
        // conceded, which ends the round.
        flipByHand(*m_board, 8);
        flipByHand(*m_board, 2);
        commitByHand(*m_board);
        rollByHand(*m_board);
        concedeByHand(*m_board);
        rollByHand(*m_board);
        // A total of 7 shows that the dice came in the planned order. A step that took one number
        // more or less would have shifted the rolls, and the coach would show another position.
        QCOMPARE(m_board->state().DiceTotal.value(), 7);
        checkWindow(window, QStringLiteral("coach window"));
        window->hide();
        report();
    }
};

// Makes a QApplication, which the widgets need, and runs the tests in it.
QTEST_MAIN(WholeTextsTest)
#include "WholeTextsTest.moc"
