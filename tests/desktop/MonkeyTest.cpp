// The main window under a long seeded run of random presses, drags, clicks, keys and menu
// choices, every box and window answered at random: the state's rules hold after each event.
#include "core/Combinations.h"
#include "desktop/look/Layout.h"
#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/Gplayer.h"
#include "desktop/windows/QtHost.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <array>
#include <deque>
#include <memory>
#include <random>

namespace {

/// A whole number from the environment, or `fallback` when it is unset or not a number.
quint64 fromEnvironment(const char *name, quint64 fallback)
{
    // An unset variable reads as an empty string, which fails to convert and gives the fallback. A
    // plain "0" converts, so it counts as a value.
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

/// A command that shows more boxes than this in one step is wound down: concessions are
/// answered Cancel and the new game has people only, so a chain of computer turns ends.
constexpr int MaxBoxesPerStep = 40;
/// A step still waiting after this long has a window nobody answers.
constexpr qint64 StepTimeoutMs = 60000;

// Covers an empty name, surrounding spaces, a letter beyond ASCII, repeated asterisks and plain
// names. Changing the list's length or order changes what a given seed plays.
const QStringList Names{"",    "A",  "Ann", "Bob",   " Ed ", "Zoë",
                        "*Cy", "*D", "**",  "*Hal9", "*",    "Dibo"};
// Must hold names that the game takes for people: answerPlayers draws from here to end a long
// chain of computer turns.
const QStringList HumanNames{"Ann", "Bob", "Cleo", "Dan"};
const QStringList HelpItems{"Hrules", "Hmplay", "Hsnload", "Hsboard", "Hdice", "Haudio", "Habout"};

// The handler that was in place before initTestCase installed dropPlatformNoise. Messages are
// forwarded to it, so they still reach the test log.
QtMessageHandler testLogHandler = nullptr;

/// Passes on every message but the platform's repeated notes on what it cannot do offscreen
/// and that there is no sound device.
void dropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const QStringList noise{"This plugin does not support", "No audio device",
                                   "pa_context_connect"};
    // The fragments are sought anywhere in the message, not just at its start.
    for (const QString &prefix : noise) {
        if (text.contains(prefix))
            return;
    }
    testLogHandler(type, context, text);
}

} // namespace

// Drives one Board through random steps. The loop in randomPlayKeepsTheRules calls act, whose
// gestures come down to single presses, moves, releases, keys and menu triggers; after each of
// these checked counts the event and asks brokenRule about the state. A command that opens a box
// or window blocks inside act, and the m_answerer timer then plays the user through answer. The
// first broken rule fills m_failure, which ends the loop.
class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomPlayKeepsTheRules();

private:
    // Valid while m_board exists, from its creation in randomPlayKeepsTheRules until the reset at
    // the end.
    core::State &state() { return m_board->state(); }
    TableView *table() { return m_board->table(); }

    // Gives 0 to n - 1, so n must be at least 1; callers with a size that may be zero have to
    // check it first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    QString pick(const QStringList &list) { return list.at(below(static_cast<int>(list.size()))); }
    QPoint anywhere()
    {
        // Up to 20 pixels past each side: releases and moves can land outside the window.
        return QPoint(below(table()->width() + 40) - 20, below(table()->height() + 40) - 20);
    }
    QPoint inside() { return QPoint(below(table()->width()), below(table()->height())); }
    QPoint onAnElement();
    QPoint inTheZone()
    {
        // The offsets are pixels, added after the corner has been converted from twips: up to 249
        // to the right and 45 down.
        return QPoint(twipsToPixels(core::ZoneLeft) + below(250),
                      twipsToPixels(core::ZoneTop) + below(46));
    }

    // One action of the user: one or more events.
    void act();
    void rollGesture();
    void pressAndRelease();
    void clickFlap(int n);
    void playAMatch();
    void pressKey();
    void chooseMenuItem();

    void press(QPoint pos, const QString &what);
    void moveTo(QPoint pos);
    void release(QPoint pos, const QString &what);
    void click(QPoint pos, const QString &what);

    /// Checks the rules after an event; the first broken one is kept with the seed and step.
    void checked(const QString &what);
    QString brokenRule();
    void note(const QString &what);

    // The user at a modal wait.
    void answer();
    void answerBox(QMessageBox *box);
    void answerPlayers();
    void answerFiles();
    void type(QLineEdit *edit, const QString &text);

    quint64 m_seed = 0;
    // The random choices of the simulated user come from this one generator, so a draw added,
    // removed or moved makes an old seed play a different game.
    std::mt19937_64 m_rng;
    std::unique_ptr<Board> m_board;
    QTemporaryDir m_dir;
    QTimer m_answerer;
    QElapsedTimer m_stepClock;
    // Counts checked events, not steps: one act can add several, so a run may end a little past
    // the number asked for.
    int m_event = 0;
    // Set to zero before each act and raised by answerBox; past MaxBoxesPerStep the answers change
    // so that the step comes to an end.
    int m_boxesThisStep = 0;
    // While set, brokenRule leaves out the comparison of Score with the locked flaps. It stays set
    // after cheat mode goes off, until checked sees a fresh round.
    bool m_roundSawCheat = false;
    QString m_failure;
    // The last notes, oldest first, printed with a failure to show what led up to it.
    std::deque<QString> m_recent;

    // What the run went through, printed at its end.
    int m_boxes = 0;
    int m_computerTurns = 0;
    int m_ravolos = 0;
    int m_newGames = 0;
    int m_saves = 0;
    int m_loads = 0;
};

void MonkeyTest::initTestCase()
{
    installFontSubstitutions();
    // The previous handler is kept, since replacing it outright would cut the test log off from
    // Qt's messages.
    testLogHandler = qInstallMessageHandler(dropPlatformNoise);
    QVERIFY(m_dir.isValid());
    // A directory that answerFiles offers as a file name, to try a save or load on something that
    // is not a file.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    QFile broken(m_dir.filePath(QStringLiteral("broken.sav")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A name and two empty lines, which is shorter than a complete save; answerFiles offers it for
    // loading.
    broken.write("Ann\r\n\r\n\r\n");
}

void MonkeyTest::randomPlayKeepsTheRules()
{
    // Without MONKEY_SEED each run draws a new seed. It is printed before the first event, so that
    // even a run that aborts can be replayed.
    m_seed = fromEnvironment("MONKEY_SEED", std::random_device{}());
    const int events = static_cast<int>(fromEnvironment("MONKEY_STEPS", 20000));
    qInfo("monkey seed %llu, %d events (replay with MONKEY_SEED=%llu MONKEY_STEPS=%d)",
          static_cast<unsigned long long>(m_seed), events, static_cast<unsigned long long>(m_seed),
          events);
    m_rng.seed(m_seed);

    m_board = std::make_unique<Board>();
    m_board->host().setTumblePause(0);
    // The dice follow the seed too, so a run replays exactly.
    auto dice = std::make_shared<std::mt19937_64>(m_seed ^ 0x9e3779b97f4a7c15ULL);
    // The generator is held by a shared pointer so that copies of this function continue one
    // sequence instead of each starting it again.
    m_board->host().setRandomSource(
        [dice] { return std::uniform_real_distribution<double>(0.0, 1.0)(*dice); });
    // Starts the file window in the temporary folder, where the names made up by answerFiles also
    // lie, apart from the player's own files.
    m_board->files()->setFolder(m_dir.path());
    m_board->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));

    // Every modal wait of a command runs the event loop, and so this.
    m_answerer.setInterval(0);
    connect(&m_answerer, &QTimer::timeout, this, &MonkeyTest::answer);
    m_answerer.start();

    while (m_event < events && m_failure.isEmpty()) {
        m_boxesThisStep = 0;
        // Restarted for every step, because answer measures the wait of the current step against
        // StepTimeoutMs.
        m_stepClock.start();
        act();
        // Lets events still queued by the step run before the next one begins.
        QCoreApplication::processEvents();
    }
    // Stopped before the board is destroyed, because answer reads m_board whenever the timer
    // fires.
    m_answerer.stop();

    qInfo("%d events: %d boxes, %d new games, %d computer turns, %d Ravolos, %d saves, %d loads",
          m_event, m_boxes, m_newGames, m_computerTurns, m_ravolos, m_saves, m_loads);
    // Destroyed ahead of QFAIL, which returns from the function, so the board goes while the
    // application still exists whether the run passed or failed.
    m_board.reset();
    if (!m_failure.isEmpty())
        QFAIL(qPrintable(m_failure));
}

void MonkeyTest::act()
{
    if (state().CheatMode == 1)
        m_roundSawCheat = true;
    // The bounds are cumulative: 20 in 100 steps drag a die, 20 play on sensibly, 15 click a flap,
    // 6 the tally, 5 the concession, 8 press at random, 6 use a key and the remaining 20 choose
    // from the menus.
    const int roll = below(100);
    if (roll < 20)
        rollGesture();
    else if (roll < 40)
        playAMatch();
    else if (roll < 55)
        clickFlap(1 + below(9));
    else if (roll < 61)
        click(table()->tallyRect().center(), QStringLiteral("click the number beside #"));
    else if (roll < 66)
        click(table()->conceedRect().center(), QStringLiteral("click the number beside %"));
    else if (roll < 74)
        pressAndRelease();
    else if (roll < 80)
        pressKey();
    else
        chooseMenuItem();
}

QPoint MonkeyTest::onAnElement()
{
    const auto &elements = tableLayout();
    // Picks among the elements evenly, whatever their size, so a small control is tried as often
    // as a large one.
    const Element &element = elements.at(static_cast<std::size_t>(below(int(elements.size()))));
    const QRect place = table()->elementRect(element);
    // An element without an area has no point to draw, and below must not be given zero, so its
    // corner is used.
    if (place.isEmpty())
        return place.topLeft();
    return place.topLeft() + QPoint(below(place.width()), below(place.height()));
}

// Drags one of the two dice with up to three moves on the way. The release falls in the zone 7
// times in 10, on some element twice and anywhere once, so most drags end as a roll would while
// the rest try other places.
void MonkeyTest::rollGesture()
{
    const int d = 1 + below(2);
    press(table()->dieRect(d).center(), QStringLiteral("press die %1").arg(d));
    for (int moves = below(4); moves > 0; --moves)
        moveTo(chance(0.8) ? inTheZone() : anywhere());
    // Now and then a key arrives while the mouse button is still down.
    if (chance(0.03))
        pressKey();
    const int where = below(10);
    const QPoint to = where < 7 ? inTheZone() : where < 9 ? onAnElement() : anywhere();
    release(to, QStringLiteral("release the drag"));
}

// The release point is drawn separately from the press, so the two often land on different
// elements.
void MonkeyTest::pressAndRelease()
{
    press(chance(0.5) ? onAnElement() : inside(), QStringLiteral("press"));
    if (chance(0.3))
        moveTo(anywhere());
    release(chance(0.5) ? onAnElement() : anywhere(), QStringLiteral("release"));
}

void MonkeyTest::clickFlap(int n)
{
    click(table()->flapRect(n).center(), QStringLiteral("click flap %1").arg(n));
}

// Makes the move the state calls for, so that games get further than random clicks would take
// them: roll while flap 1 is disabled, otherwise set a combination for the dice, or concede when
// there is none.
void MonkeyTest::playAMatch()
{
    if (!state().Flap[1].enabled) {
        rollGesture();
        return;
    }
    // Ten places let flaps 1 to 9 be indexed by their own number; place 0 stays unused.
    std::array<bool, 10> locked{};
    for (int n = 1; n <= 9; ++n)
        locked[static_cast<std::size_t>(n)] = state().Flap[n].isLocked();
    const auto chosen =
        core::chooseCombination(static_cast<int>(state().DiceTotal.value()), locked);
    if (!chosen) {
        click(table()->conceedRect().center(), QStringLiteral("concede without a match"));
        return;
    }
    std::array<bool, 10> wanted{};
    for (int n : *chosen)
        wanted[static_cast<std::size_t>(n)] = true;
    for (int n = 1; n <= 9; ++n) {
        const core::FlapState &flap = state().Flap[n];
        // Clicks just the free flaps that stand wrong. If 3 and 5 are wanted while 5 and 8 are up,
        // it clicks 3 and 8 and leaves 5 alone. Locked flaps belong to earlier matches and are
        // passed over.
        if (!flap.isLocked() && flap.isUp() != wanted[static_cast<std::size_t>(n)])
            clickFlap(n);
    }
    // One time in ten the match is left uncommitted, so later steps start with flaps already
    // raised.
    if (chance(0.9))
        click(table()->tallyRect().center(), QStringLiteral("commit the match"));
}

void MonkeyTest::pressKey()
{
    static const std::array<Qt::Key, 8> others{Qt::Key_A,      Qt::Key_6,         Qt::Key_Space,
                                               Qt::Key_Escape, Qt::Key_Return,    Qt::Key_Tab,
                                               Qt::Key_F1,     Qt::Key_AsciiTilde};
    // Cheat mode comes on now and then and does not stay long.
    if (chance(state().CheatMode == 1 ? 0.6 : 0.1)) {
        // Sent to the board, not the table. Each press toggles the mode, and the odds above make
        // switching it off six times as likely as switching it on.
        QTest::keyClick(m_board.get(), '^');
        checked(QStringLiteral("key ^"));
        return;
    }
    const Qt::Key key = others.at(static_cast<std::size_t>(below(int(others.size()))));
    QTest::keyClick(m_board.get(), key);
    checked(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
}

void MonkeyTest::chooseMenuItem()
{
    // Out of 20 draws 4 start a new game, 3 save, 3 load, 2 go to each of the two options and 6
    // open a help box.
    const int roll = below(20);
    QString name;
    if (roll < 4)
        name = QStringLiteral("GameNew");
    else if (roll < 7)
        name = QStringLiteral("GameSave");
    else if (roll < 10)
        name = QStringLiteral("GameLoad");
    else if (roll < 12)
        name = QStringLiteral("GameScoreOn");
    else if (roll < 14)
        name = QStringLiteral("GameDieOn");
    else
        name = pick(HelpItems);
    // Noted before the trigger, because the answers given while the command waits are noted during
    // it and should follow their cause.
    note(QStringLiteral("menu ") + name);
    m_board->menuItem(name)->trigger();
    checked(QStringLiteral("menu ") + name);
}

void MonkeyTest::press(QPoint pos, const QString &what)
{
    // Written down before the event is sent, so a box that the press opens appears after it in the
    // list.
    note(QStringLiteral("%1 at (%2,%3)").arg(what).arg(pos.x()).arg(pos.y()));
    QTest::mousePress(table(), Qt::LeftButton, {}, pos);
    checked(what);
}

void MonkeyTest::moveTo(QPoint pos)
{
    note(QStringLiteral("move to (%1,%2)").arg(pos.x()).arg(pos.y()));
    // Built by hand so that the left button counts as held during the move. It is sent straight to
    // the table, which therefore receives it even when the point lies outside.
    QMouseEvent move(QEvent::MouseMove, pos, table()->mapToGlobal(pos), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table(), &move);
    checked(QStringLiteral("move"));
}

void MonkeyTest::release(QPoint pos, const QString &what)
{
    note(QStringLiteral("%1 at (%2,%3)").arg(what).arg(pos.x()).arg(pos.y()));
    QTest::mouseRelease(table(), Qt::LeftButton, {}, pos);
    checked(what);
}

// Two events, each with its own check, so the rules are also tested between the press and the
// release.
void MonkeyTest::click(QPoint pos, const QString &what)
{
    press(pos, what + QStringLiteral(": press"));
    release(pos, what + QStringLiteral(": release"));
}

void MonkeyTest::note(const QString &what)
{
    m_recent.push_back(what);
    if (m_recent.size() > 16)
        m_recent.pop_front();
}

void MonkeyTest::checked(const QString &what)
{
    ++m_event;
    // Later events are still counted, but the first failure is kept: what breaks after it may be a
    // mere consequence.
    if (!m_failure.isEmpty())
        return;
    const core::State &s = state();
    if (s.CheatMode == 1) {
        m_roundSawCheat = true;
    } else {
        // With cheat mode off, no flap locked and Score at 0, locks and Score agree again, and the
        // comparison can resume.
        bool anyLocked = false;
        for (int n = 1; n <= 9; ++n)
            anyLocked = anyLocked || s.Flap[n].isLocked();
        // A fresh round: from here on Score follows the locks again.
        if (!anyLocked && s.Score.value() == 0)
            m_roundSawCheat = false;
    }
    const QString broken = brokenRule();
    if (broken.isEmpty())
        return;
    QStringList recent;
    for (const QString &line : m_recent)
        recent << QStringLiteral("  ") + line;
    // The last three texts go in with a single arg call, so a percent sign and digit inside a note
    // or window title are not taken for placeholders.
    m_failure = QStringLiteral("seed %1, step %2 (%3): %4\nlast events and answers:\n%5")
                    .arg(m_seed)
                    .arg(m_event)
                    .arg(what, broken, recent.join(QLatin1Char('\n')));
}

// Gives the first rule found broken, or an empty string when they all hold. The flaps and numbers
// are checked first, then that control is back with the user.
QString MonkeyTest::brokenRule()
{
    const core::State &s = state();
    int upFree = 0;
    int locked = 0;
    for (int n = 1; n <= 9; ++n) {
        const core::FlapState &flap = s.Flap[n];
        if (flap.isLocked() && !flap.isUp())
            return QStringLiteral("flap %1 is locked but down").arg(n);
        // Splits the raised flaps into two sums. With 9 locked and 3 and 4 up but free, locked is
        // 9 and upFree is 7, so Score has to be 9 and Up has to be 7.
        if (flap.isLocked())
            locked += n;
        else if (flap.isUp())
            upFree += n;
    }
    if (s.Up.value() != upFree)
        return QStringLiteral("Up is %1 but the free flaps up add to %2")
            .arg(s.Up.value())
            .arg(upFree);
    if (!m_roundSawCheat && s.Score.value() != locked)
        return QStringLiteral("Score is %1 but the locked flaps add to %2")
            .arg(s.Score.value())
            .arg(locked);
    // During a drag a die may be hidden, so this rule applies once the drag is over.
    if (!s.isDragging && !(s.Die[1].visible && s.Die[2].visible))
        return QStringLiteral("a die is hidden outside a drag");

    // Control is back with the user: nothing waits, and the main window takes input.
    if (m_board->game().isComputerTurn())
        return QStringLiteral("a computer turn is still under way");
    if (QApplication::activeModalWidget() != nullptr)
        return QStringLiteral("a modal box is still open");
    if (m_board->players()->isVisible() || m_board->files()->isVisible())
        return QStringLiteral("a secondary window is still open");
    if (!m_board->isEnabled())
        return QStringLiteral("the main window is disabled with nothing open");
    // Covers windows beyond those named above: a visible window left disabled would take no input
    // from the user.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isEnabled())
            return QStringLiteral("the window \"%1\" is disabled").arg(window->windowTitle());
    }
    return {};
}

void MonkeyTest::answer()
{
    // The command that waits is further up the call stack and cannot be ended from here, so the
    // process is aborted with the seed and step to replay. The clock is invalid until the first
    // step starts it.
    if (m_stepClock.isValid() && m_stepClock.elapsed() > StepTimeoutMs) {
        qFatal("seed %llu, step %d: a command still waits after %lld ms",
               static_cast<unsigned long long>(m_seed), m_event, StepTimeoutMs);
    }
    // A message box comes first, since it can be open above the players or file window and block
    // it. When nothing is open the call does nothing.
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        box != nullptr && box->isVisible()) {
        answerBox(box);
    } else if (m_board->players()->isVisible()) {
        answerPlayers();
    } else if (m_board->files()->isVisible()) {
        answerFiles();
    }
}

void MonkeyTest::answerBox(QMessageBox *box)
{
    ++m_boxes;
    ++m_boxesThisStep;
    const QString text = box->text();
    // The counts rely on the English wording of the messages; this test installs no translation.
    if (text.startsWith(QStringLiteral("I can't find a match")))
        ++m_computerTurns;
    else if (text.startsWith(QStringLiteral("Congratulations")))
        ++m_ravolos;

    const bool isQuestion = box->button(QMessageBox::Cancel) != nullptr;
    // A question gets Cancel about one time in eight, and without exception once the step has
    // shown more than MaxBoxesPerStep boxes.
    const bool cancel = isQuestion && (m_boxesThisStep > MaxBoxesPerStep || chance(0.12));
    const int how = below(10);
    note(QStringLiteral("box \"%1\": %2").arg(text.left(40), cancel ? "Cancel" : "OK"));
    if (cancel) {
        if (how < 7)
            box->button(QMessageBox::Cancel)->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    } else if (how < 7) {
        box->button(QMessageBox::Ok)->click();
    } else if (how < 9 || isQuestion) {
        // A question is confirmed with Return even when the draw points to Escape, because Escape
        // would cancel it and contradict the note just written.
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        // Escape closes a box of OK alone as OK does.
        QTest::keyClick(box, Qt::Key_Escape);
    }
}

void MonkeyTest::answerPlayers()
{
    Gplayer *window = m_board->players();
    auto *vsPc = window->findChild<QCheckBox *>(QStringLiteral("Check1"));
    const auto nameBox = [window](int i) {
        return window->findChild<QLineEdit *>(QStringLiteral("Pname%1").arg(i));
    };
    const auto button = [window](const char *name) {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    };

    if (m_boxesThisStep > MaxBoxesPerStep) {
        // People only: Clear empties box 4 too, even while it is disabled.
        note(QStringLiteral("players window: people only, OK"));
        button("Command2")->click();
        // Clicked, not set with setChecked, so the window also gets the clicked signal that a user
        // would cause.
        if (vsPc->isChecked())
            vsPc->click();
        // The first name is always given, so this game has at least one player; the second is left
        // to chance.
        type(nameBox(1), pick(HumanNames));
        if (chance(0.5))
            type(nameBox(2), pick(HumanNames));
        ++m_newGames;
        button("Command1")->click();
        return;
    }
    if (chance(0.1))
        button("Command2")->click();
    if (chance(0.4))
        vsPc->click();
    QStringList typed;
    for (int i = 1; i <= 4; ++i) {
        QLineEdit *edit = nameBox(i);
        // A disabled box takes no typing, and an enabled one is left alone four times in ten, so
        // names from an earlier game can stay and be submitted again.
        if (edit->isEnabled() && chance(0.6))
            type(edit, pick(Names));
        typed << edit->text();
    }
    const int how = below(10);
    note(QStringLiteral("players window [%1]%2: %3")
             .arg(typed.join(QLatin1Char('|')), vsPc->isChecked() ? " vs PC" : "",
                  how < 8   ? "OK"
                  : how < 9 ? "Cancel"
                            : "close box"));
    // Eight draws in ten press OK. The counter records the press, whether or not the window
    // accepts the names; if it stays open, a later tick of the timer answers it again.
    if (how < 8) {
        ++m_newGames;
        button("Command1")->click();
    } else if (how < 9) {
        button("Command3")->click();
    } else {
        window->close();
    }
}

void MonkeyTest::answerFiles()
{
    Gfile *window = m_board->files();
    // Saving and loading share this window, so its title tells which one is under way.
    const bool isSave = window->windowTitle().startsWith(QStringLiteral("Save"));
    auto *nameBox = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    const QDir dir(m_dir.path());
    // Six of the 14 draws name g0, g1 or g2, few enough for saves to overwrite and loads to find
    // them. Six more try one odd case each, from a pattern to an empty name, and the last two keep
    // what the box holds.
    const int roll = below(14);
    QString name;
    if (roll < 6)
        name = dir.filePath(QStringLiteral("g%1.sav").arg(below(3)));
    else if (roll == 6)
        name = QStringLiteral("*.SAV");
    else if (roll == 7)
        name = dir.filePath(QStringLiteral("missing.sav"));
    else if (roll == 8)
        name = dir.filePath(QStringLiteral("folder"));
    else if (roll == 9)
        name = dir.filePath(QStringLiteral("broken.sav"));
    else if (roll == 10)
        name = dir.filePath(QStringLiteral("no/such/folder.sav"));
    else if (roll == 11)
        name = QString();
    else
        name = nameBox->text();
    if (name != nameBox->text())
        type(nameBox, name);

    const bool ok = chance(0.85);
    note(QStringLiteral("file window \"%1\" name \"%2\": %3")
             .arg(window->windowTitle(), QDir(m_dir.path()).relativeFilePath(name),
                  ok ? "OK" : "Cancel"));
    // Counted before the click, and by the press of OK alone, so attempts that the game refuses
    // are included.
    if (ok)
        ++(isSave ? m_saves : m_loads);
    window->findChild<QPushButton *>(QString::fromLatin1(ok ? "Command1" : "Command2"))->click();
}

void MonkeyTest::type(QLineEdit *edit, const QString &text)
{
    // Selecting all and pressing Delete empties the box by way of a key event, so an empty text
    // still clears it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        // QTest types ASCII only; a letter beyond it comes as its text alone.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
