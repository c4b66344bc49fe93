// The main window's commands, each step in the order the game's rules give it; the computer's
// turn is in ComputerTurn.cpp.
#include "core/Game.h"

#include "core/NewGame.h"
#include "core/SaveFile.h"
#include "core/ScoreLines.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

/// The caption of a cleared rail number and the tag of a free flap.
const std::string Zero = "0";
// Where die 2 starts beside die 1, and how far its top moves on at the start of each tumble.
constexpr double DieOffset = 252;
constexpr double TumbleStep = 160;
// These match the table zone except at the bottom, 1800 against ZoneBottom's 1900. A die dropped
// at 1850 and not moved up in the first frame is therefore brought back to 1200.
constexpr double TumbleLeftMin = 500;
constexpr double TumbleLeftMax = 4300;
constexpr double TumbleTopMin = 1200;
constexpr double TumbleTopMax = 1800;

Cell number(double value)
{
    return Cell::fromNumber(value);
}

/// The integer part of 6 r + 1: a die of 1 to 6 from r in [0, 1).
int dieFrom(double r)
{
    // For example r = 0.5 gives floor(4.0) = 4. The clamp only matters outside [0, 1): r = 1 would
    // otherwise give 7.
    return std::clamp(static_cast<int>(std::floor(6 * r + 1)), 1, 6);
}

double bringBackLeft(double left)
{
    // A die that leaves on either side lands on the left bound, never where it left.
    return (left < TumbleLeftMin || left > TumbleLeftMax) ? TumbleLeftMin : left;
}

double bringBackTop(double top)
{
    return (top < TumbleTopMin || top > TumbleTopMax) ? TumbleTopMin : top;
}

bool isInTumbleArea(double left, double top)
{
    return left >= TumbleLeftMin && left <= TumbleLeftMax && top >= TumbleTopMin &&
           top <= TumbleTopMax;
}

/// Moves die 2, drawn over die 1, off it by the smallest shift along one axis that keeps it
/// in the tumble area; beside die 1 rather than below or above it when the shifts are equal.
void keepApart(const DieState &die1, DieState &die2)
{
    // The squares overlap only when they are closer than DieSize on both axes; dice that just
    // touch count as apart.
    if (std::abs(die2.left - die1.left) >= DieSize || std::abs(die2.top - die1.top) >= DieSize)
        return;
    // Each shift puts die 2 flush against one side of die 1. Since the dice overlap here, right
    // and down are positive while left and up are negative, so lengths are compared by absolute
    // value.
    const double right = die1.left + DieSize - die2.left;
    const double left = die1.left - DieSize - die2.left;
    const double down = die1.top + DieSize - die2.top;
    const double up = die1.top - DieSize - die2.top;
    const struct
    {
        double dx, dy;
    } shifts[] = {{right, 0}, {left, 0}, {0, down}, {0, up}};
    // Negative means no shift has been accepted yet. The comparison below is strict, so an earlier
    // entry wins a tie, which is why the sideways shifts are listed first.
    double best = -1;
    double bestDx = 0;
    double bestDy = 0;
    for (const auto &shift : shifts) {
        const double length = std::abs(shift.dx) + std::abs(shift.dy);
        if ((best < 0 || length < best) &&
            isInTumbleArea(die2.left + shift.dx, die2.top + shift.dy)) {
            best = length;
            bestDx = shift.dx;
            bestDy = shift.dy;
        }
    }
    // The area is far wider than two dice, so a shift to one side always fits.
    die2.left += bestDx;
    die2.top += bestDy;
}

MessageId loadErrorMessage(LoadError reason)
{
    switch (reason) {
    case LoadError::EndsInsideBlock:
        return MessageId::LoadEndsInsideBlock;
    case LoadError::LineTooLong:
        return MessageId::LoadLineTooLong;
    case LoadError::CrLineEnds:
        return MessageId::LoadCrLineEnds;
    case LoadError::CrAmongCrLfs:
        return MessageId::LoadCrAmongCrLfs;
    case LoadError::CrAmongLfs:
        return MessageId::LoadCrAmongLfs;
    case LoadError::CrAmongCrLfsAndLfs:
        return MessageId::LoadCrAmongCrLfsAndLfs;
    case LoadError::NulBytes:
        return MessageId::LoadNulBytes;
    // None has no message of its own and shares the general one with Unreadable.
    case LoadError::None:
    case LoadError::Unreadable:
        break;
    }
    return MessageId::LoadUnreadable;
}

MessageId helpMessage(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Rules:
        return MessageId::HelpRules;
    case HelpTopic::MatchPlay:
        return MessageId::HelpMatchPlay;
    case HelpTopic::SavingAndLoading:
        return MessageId::HelpSavingAndLoading;
    case HelpTopic::ScoreBoard:
        return MessageId::HelpScoreBoard;
    case HelpTopic::Dice:
        return MessageId::HelpDice;
    case HelpTopic::Sounds:
        return MessageId::HelpSounds;
    case HelpTopic::Keys:
        return MessageId::HelpKeys;
    case HelpTopic::About:
        break;
    }
    return MessageId::HelpAbout;
}

} // namespace

bool isInTableZone(double x, double y)
{
    return x >= ZoneLeft && x <= ZoneRight && y >= ZoneTop && y <= ZoneBottom;
}

bool isFileName(const std::string &name)
{
    return !name.empty() && name.find_first_of("*?") == std::string::npos;
}

std::string chosenPath(const FileChoice &choice)
{
    // A slash anywhere in the name makes it a path of its own. Otherwise "/home/a" and "b" join to
    // "/home/a/b", and a folder that already ends in a slash gets no second one.
    if (choice.folder.empty() || choice.name.find('/') != std::string::npos)
        return choice.name;
    if (choice.folder.back() == '/')
        return choice.folder + choice.name;
    return choice.folder + "/" + choice.name;
}

Game::Game(State &state, Host &host) : m_state(state), m_host(host) {}

void Game::diePress()
{
    // DieTotal disables both dice, and they are enabled again by Tally or a reset, so a roll
    // cannot be replaced by another before it is committed or conceded.
    if (m_state.isDragging || !m_state.Die[1].enabled || !m_state.Die[2].enabled)
        return;
    m_state.Die[1].visible = false;
    m_state.Die[2].visible = false;
    m_host.PlayCue(1);
    m_state.isDragging = true;
}

void Game::dragOver(double x, double y)
{
    if (!m_state.isDragging)
        return;
    if (!isInTableZone(x, y)) {
        // Clearing the flag here makes a later drop or dragAbandoned of the same gesture return at
        // once, so a cancelled drag never rolls.
        m_state.isDragging = false;
        ResetDice();
    }
}

void Game::drop(double x, double y)
{
    if (!m_state.isDragging)
        return;
    m_state.isDragging = false;
    // The drop point travels to DieTumble as caption text, so both captions must be written before
    // the tumble starts. They keep their values, and later tumbles start from the same point.
    m_state.Mous[0].caption = numberText(x);
    m_state.Mous[1].caption = numberText(y);
    m_host.PlayCue(2);
    // DieTotal tumbles again itself, so a drop shows two tumbles. The second starts die 1 from the
    // drop point once more, while die 2's top goes on from where the first left it.
    DieTumble();
    DieTotal();
}

void Game::dragAbandoned()
{
    if (!m_state.isDragging)
        return;
    m_state.isDragging = false;
    ResetDice();
}

void Game::DieTotal()
{
    DieTumble();
    // The tumble has already drawn its random directions; the faces are the first two numbers
    // drawn after the reseed.
    m_host.reseed();
    const int die1 = dieFrom(m_host.random());
    const int die2 = dieFrom(m_host.random());
    m_state.Die1Value = number(die1);
    m_state.Die2Value = number(die2);
    m_state.DiceTotal = number(die1 + die2);
    m_state.DieTotal.caption = m_state.DiceTotal.text();
    m_state.Die[1].picture = {DieBank::S, die1};
    m_state.Die[2].picture = {DieBank::S, die2};
    for (int d = 1; d <= 2; ++d) {
        // From here the turn is in its flipping phase: dice off, flaps, Tally and Conceed on.
        // Tally turns all of these round again once the roll is matched.
        m_state.Die[d].enabled = false;
        m_state.Die[d].visible = true;
    }
    for (int n = 1; n <= 9; ++n)
        m_state.Flap[n].enabled = true;
    m_state.Tally.enabled = true;
    m_state.Conceed.enabled = true;
}

void Game::DieTumble()
{
    // With the tumble switched off the dice stay where they are, and DieTotal still makes them
    // visible with their new faces.
    if (!m_state.GameDieOn)
        return;
    DieState &die1 = m_state.Die[1];
    DieState &die2 = m_state.Die[2];
    die1.left = leadingNumber(m_state.Mous[0].caption);
    die1.top = leadingNumber(m_state.Mous[1].caption);
    die1.visible = true;
    // Die 2 keeps its own Top and goes on from there, whatever the drop point.
    die2.left = die1.left + DieOffset;
    die2.top = die2.top + DieOffset;
    die2.visible = true;
    // Four frames with one random direction each: both dice left, both right, or die 1 up and die
    // 2 down. The pictures run one step apart, so the dice do not show the same one in a frame.
    for (int i = 1; i <= 4; ++i) {
        die1.picture = {DieBank::R, i + 1};
        die2.picture = {DieBank::R, i};
        const int direction =
            std::clamp(static_cast<int>(std::floor(m_host.random() * 3 + 1)), 1, 3);
        switch (direction) {
        case 1:
            die1.left -= TumbleStep;
            die2.left -= TumbleStep;
            break;
        case 2:
            die1.left += TumbleStep;
            die2.left += TumbleStep;
            break;
        default:
            die1.top -= TumbleStep;
            die2.top += TumbleStep;
            break;
        }
        // The bounds are applied after every step, not just at the end. A left of 4250 moved right
        // becomes 4410, which is past 4300, so the die goes on from 500.
        die1.left = bringBackLeft(die1.left);
        die1.top = bringBackTop(die1.top);
        die2.left = bringBackLeft(die2.left);
        die2.top = bringBackTop(die2.top);
        // Both faces stay readable where the last frame leaves the dice to rest.
        if (i == 4)
            keepApart(die1, die2);
        m_host.showTumbleFrame();
    }
}

void Game::Flap(int n)
{
    if (n < 1 || n > 9)
        return;
    m_host.PlayCue(3);
    FlapState &flap = m_state.Flap[n];
    if (flap.isLocked())
        return;
    // Up stays the sum of the flaps flipped since the last commit: flipping 7 adds 7, and flipping
    // it back takes 7 away. Locked flaps returned above, so their numbers cannot be counted twice.
    if (flap.top == FlapDown) {
        m_state.Up = number(m_state.Up.value() + n);
        flap.top = FlapUp;
    } else if (flap.top == FlapUp) {
        m_state.Up = number(m_state.Up.value() - n);
        flap.top = FlapDown;
    }
    m_state.Tally.caption = m_state.Up.text();
}

void Game::Tally()
{
    m_host.PlayCue(5);
    // On a mismatch nothing but the sound and the message happens: the flaps stay as flipped, and
    // the player can correct them and try again.
    if (m_state.Up.value() != m_state.DiceTotal.value()) {
        message(MessageId::Oops);
        return;
    }
    // Score is the sum of the flaps locked so far in the round, so reaching FullBoard means all
    // nine are covered.
    m_state.Score = number(m_state.Score.value() + m_state.Up.value());
    // 2.2222222, not 100/45: Score 9 shows 20, 10 shows 23 and 45 shows 100.
    const double percent = 1 + std::floor(2.2222222 * m_state.Score.value());
    m_state.Conceed.caption = numberText(percent);
    // The percentage is already in the caption, so cheat mode raises the score to 45 while the
    // caption keeps the figure for the flaps really matched.
    if (m_state.CheatMode == 1)
        m_state.Score = number(FullBoard);
    if (m_state.Score.value() == FullBoard) {
        // This has to be counted before Celebrate, because the concession inside it adds RoundNogs
        // to the player's row and then clears it.
        m_state.RoundNogs = number(m_state.RoundNogs.value() + 1);
        // For a human player this runs the whole concession, and every computer turn
        // it hands on to, before the commit finishes below.
        Celebrate();
    }
    m_state.Tally.caption = Zero;
    m_state.Up = number(0);
    m_state.DiceTotal = number(0);
    // After a human's Ravolo the board has already been reset, so no flap is up and none gets
    // locked. A computer's Ravolo reaches this point unconceded: all nine are locked, its next
    // roll matches nothing, and PcPlay concedes.
    for (int n = 1; n <= 9; ++n) {
        if (m_state.Flap[n].isUp())
            m_state.Flap[n].tag = Locked;
        m_state.Flap[n].enabled = false;
    }
    m_state.Tally.enabled = false;
    m_state.Conceed.enabled = false;
    m_state.Die[1].enabled = true;
    m_state.Die[2].enabled = true;
}

void Game::Celebrate()
{
    // A computer player concedes at the end of PcPlay; conceding here as well would enter the
    // round twice.
    if (isComputerName(m_state.currentName()))
        return;
    m_host.PlayCue(6);
    // Any answer other than Ok shows the box again, with the host handling events in between.
    while (m_host.messageBox({MessageId::Ravolo}, Buttons::Ok, AppTitle) != Button::Ok)
        m_host.yieldToEvents();
    Conceed();
}

void Game::Conceed()
{
    m_host.PlayCue(4);
    // The index is taken once, before Pass moves on, so every entry below goes to the player who
    // concedes.
    const int p = m_state.current();
    Players &players = m_state.Players;
    const double rounds = players(p, Row::Rnd).value() + 1;
    // The player is charged the flaps not locked: a Score of 30 adds 15 to the total, and a Ravolo
    // adds 0.
    const double total = players(p, Row::Tot).value() + (FullBoard - m_state.Score.value());
    players(p, Row::Rnd) = number(rounds);
    players(p, Row::Tot) = number(total);
    // A loaded Rnd of -1 leaves no rounds to divide by: the average is then left empty.
    const double average = std::trunc(total / rounds);
    players(p, Row::Avg) = (rounds != 0 && std::isfinite(average)) ? number(average) : Cell();
    players(p, Row::Nogs) = number(players(p, Row::Nogs).value() + m_state.RoundNogs.value());

    // The message takes the percentage caption now, as ResetBoard sets it back to zero.
    const Message conceded{MessageId::Concedes,
                           {players(p, Row::Name).shown(), m_state.Conceed.caption}};
    // Cancel offers a new game. If the players window is cancelled too, GameNew changes nothing
    // and the scores entered above stay. Either way the board is reset and the turn passes on.
    if (m_host.messageBox(conceded, Buttons::OkCancel, AppTitle) == Button::Cancel)
        GameNew();
    ResetBoard();
    GameScore();
    // The turn goes round the table: with maxP at 3, Pass 3 becomes 4 and wraps to 1. The test
    // uses the current maxP, so a new game with fewer players wraps as well.
    double pass = m_state.Pass.value() + 1;
    if (pass > m_state.maxP.value())
        pass = 1;
    m_state.Pass = number(pass);

    if (!isComputerName(m_state.currentName()))
        return;
    // A computer's own concession arrives here from inside PcPlay. Calling runComputerTurns again
    // would nest a turn in a turn, so the flag is left for the loop already running.
    if (m_isComputerTurn)
        m_isComputerTurnDue = true; // the loop of the outermost concession runs it next
    else
        runComputerTurns();
}

// Clears the round but not the players' rows. Conceed must therefore have read Score, RoundNogs
// and the caption before it calls this.
void Game::ResetBoard()
{
    for (int n = 1; n <= 9; ++n) {
        m_state.Flap[n].top = FlapDown;
        m_state.Flap[n].enabled = false;
        m_state.Flap[n].tag = Zero;
    }
    m_state.Die[1].enabled = true;
    m_state.Die[2].enabled = true;
    m_state.Conceed.caption = Zero;
    m_state.Tally.caption = Zero;
    m_state.Score = number(0);
    m_state.Up = number(0);
    m_state.RoundNogs = number(0);
}

void Game::ResetDice()
{
    m_state.Die[1].top = Die1HomeTop;
    m_state.Die[1].left = Die1HomeLeft;
    m_state.Die[2].top = Die2HomeTop;
    m_state.Die[2].left = Die2HomeLeft;
    for (int d = 1; d <= 2; ++d) {
        m_state.Die[d].visible = true;
        m_state.Die[d].enabled = true;
    }
}

void Game::AllStat()
{
    const int p = m_state.current();
    const Players &players = m_state.Players;
    m_state.AllStat.caption =
        "--Pass=" + m_state.Pass.text() + "--maxP=" + m_state.maxP.text() +
        "--Name=" + players(p, Row::Name).shown() + "--Die=" + m_state.DiceTotal.text() +
        "--Up=" + m_state.Up.text() + "--Score= " + m_state.Score.text() +
        "--Rnd=" + players(p, Row::Rnd).shown() + "--Tot=" + players(p, Row::Tot).shown() +
        "--Avg=" + players(p, Row::Avg).shown() + "--Nogs=" + players(p, Row::Nogs).shown();
}

void Game::waitForBoard()
{
    // The caller has to disable the board before waiting, or this returns at once. Yielding lets
    // the secondary window handle the events that finally enable the board.
    while (!m_host.isBoardEnabled())
        m_host.yieldToEvents();
}

FileChoice Game::askForFile(MessageId title)
{
    m_host.setBoardEnabled(false);
    m_host.showFileWindow({title});
    waitForBoard();
    // The choice is read after the wait, when the window holds the user's final answer.
    return m_host.fileWindow();
}

void Game::message(MessageId id, std::vector<std::string> values)
{
    m_host.messageBox({id, std::move(values)}, Buttons::Ok, AppTitle);
}

int Game::playerCount() const
{
    // maxP is kept as a number in a cell; cutting it to a whole number between 0 and MaxPlayers
    // keeps the count within the table when saving.
    return std::clamp(static_cast<int>(m_state.maxP.value()), 0, MaxPlayers);
}

void Game::GameNew()
{
    m_host.setBoardEnabled(false);
    m_host.showPlayersWindow();
    waitForBoard();
    const PlayerBoxes boxes = m_host.playersWindow();
    // Nothing has been touched yet, so cancelling leaves the game in play as it was.
    if (boxes.isCancelled)
        return;
    // Clearing the whole table first drops the old scores, and also the rows of former players
    // when the new game has fewer.
    m_state.Players.clear();
    const std::vector<std::string> names = takeNames(boxes);
    for (std::size_t i = 0; i < names.size() && i < MaxPlayers; ++i)
        m_state.Players(static_cast<int>(i) + 1, Row::Name) = Cell::fromText(names[i]);
    m_state.maxP = number(static_cast<double>(std::min<std::size_t>(names.size(), MaxPlayers)));
    ResetBoard();
    GameScore();
}

void Game::GameScore()
{
    m_host.setScoreLines(scoreLines(m_state.Players, m_state.maxP));
}

void Game::GameScoreOn()
{
    m_state.GameScoreOn = !m_state.GameScoreOn;
    // The lines are refreshed before the board is shown, so it does not appear with old scores.
    GameScore();
    m_host.setScoreBoardVisible(m_state.GameScoreOn);
}

void Game::GameDieOn()
{
    m_state.GameDieOn = !m_state.GameDieOn;
}

void Game::GameSave()
{
    const FileChoice choice = askForFile(MessageId::SaveTitle);
    if (choice.tag == "Cancel")
        return;
    // Only a typed name is checked for being empty or holding wildcards; one picked from the list
    // is taken as it is.
    if (!choice.isPicked && !isFileName(choice.name)) {
        message(MessageId::NotAFileToSave, {choice.name});
        return;
    }
    const std::string path = chosenPath(choice);
    std::string error;
    // The host fills in the error text when writing fails, and the message passes it on with the
    // path.
    if (!m_host.writeFile(path, saveFileText(m_state.Players, playerCount()), error))
        message(MessageId::SaveFailed, {path, error});
}

void Game::GameLoad()
{
    const FileChoice choice = askForFile(MessageId::LoadTitle);
    if (choice.tag == "Cancel")
        return;
    if (!choice.isPicked && !isFileName(choice.name)) {
        message(MessageId::NotAFileToLoad, {choice.name});
        return;
    }
    const std::string path = chosenPath(choice);
    std::string error;
    const auto in = m_host.openForReading(path, error);
    // A refused file is taken out of the name box: a save right after must not replace it.
    if (!in) {
        m_host.clearFileName();
        message(MessageId::OpenFailed, {path, error});
        return;
    }
    // The whole file is read and checked before the game in play is replaced.
    LoadResult result = readSaveFile(*in);
    if (!result.isOk) {
        m_host.clearFileName();
        message(loadErrorMessage(result.reason), {path});
        return;
    }
    // Only the players' table and their count are replaced; the flaps, the dice and Pass stay as
    // they are.
    m_state.Players = std::move(result.players);
    m_state.maxP = number(result.count);
    GameScore();
}

void Game::keyPress(char32_t character)
{
    if (character != U'^')
        return;
    // Any value other than 1 turns into 1, so the mode is always 0 or 1 after the key. Tally reads
    // it at the next matching commit.
    m_state.CheatMode = m_state.CheatMode == 1 ? 0 : 1;
    m_host.messageBox({MessageId::CheatMode, {std::to_string(m_state.CheatMode)}}, Buttons::Ok,
                      ShortAppTitle);
}

void Game::showHelp(HelpTopic topic)
{
    m_host.messageBox({helpMessage(topic)}, Buttons::Ok, AppTitle);
}

} // namespace core
