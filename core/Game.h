// The main window's commands: the roll gesture, the turn, the computer turn, the tumble, new
// game, score board, save and load, help and the cheat key.
#pragma once

#include "core/HelpTexts.h"
#include "core/Host.h"
#include "core/State.h"

#include <vector>

namespace core {

/// The nine flaps' sum: a round scores it less the flaps locked.
constexpr double FullBoard = 45;

/// The drop zone of a dragged die, in twips of the client area, bounds included.
constexpr double ZoneLeft = 500;
constexpr double ZoneRight = 4300;
constexpr double ZoneTop = 1200;
constexpr double ZoneBottom = 1900;

bool isInTableZone(double x, double y);

/// A name that can be given to a file: not empty and free of the wildcards "*" and "?".
bool isFileName(const std::string &name);

/// The file that a choice names: a bare name lies in the folder the file window showed; a
/// name with a folder in it is taken as typed. No extension is added.
std::string chosenPath(const FileChoice &choice);

/// One roll of a computer turn: the faces and the flaps chosen for their total, none when
/// nothing matched and the turn ended there.
struct ComputerRoll
{
    int die1 = 0;
    int die2 = 0;
    std::vector<int> flaps;
};

class Game
{
public:
    /// Both must outlive the game. The state starts as the main window starts.
    Game(State &state, Host &host);

    /// A press on either die while they are enabled: hides both dice, plays cue 1 and
    /// starts the drag of die 1.
    void diePress();
    /// The dragged pointer over the window's own surface at (x, y) twips: outside the table
    /// zone the drag is cancelled and the dice come home.
    void dragOver(double x, double y);
    /// The drag released over the window's own surface: records the drop point and rolls.
    void drop(double x, double y);
    /// The drag released anywhere else (over a label or outside the window): the dice come
    /// home, visible and enabled, and nothing is rolled.
    void dragAbandoned();

    void DieTotal();
    void DieTumble();
    /// Flips flap n (1 to 9), unless it is locked; plays cue 3 either way.
    void Flap(int n);
    void Tally();
    void Celebrate();
    void Conceed();
    void ResetBoard();
    void ResetDice();
    void AllStat();
    void PcPlay();

    void GameNew();
    void GameScore();
    void GameScoreOn();
    void GameDieOn();
    void GameSave();
    void GameLoad();

    /// A typed character: "^" toggles cheat mode and says so; any other does nothing.
    void keyPress(char32_t character);
    void showHelp(HelpTopic topic);

    /// A computer turn is under way.
    bool isComputerTurn() const { return m_isComputerTurn; }
    /// The rolls of the computer turn under way, or of the last one, in their order.
    const std::vector<ComputerRoll> &computerRolls() const { return m_computerRolls; }

private:
    /// The modal wait: until a secondary window enables the main window again.
    void waitForBoard();
    void message(MessageId id, std::vector<std::string> values = {});
    /// Shows the file window under the modal wait and returns what it held when it closed.
    FileChoice askForFile(MessageId title);
    /// Runs the computer turns that concessions hand on, one after another, until the
    /// turn reaches a human player. Only the outermost concession does this, so the call
    /// depth stays flat however long the chain.
    void runComputerTurns();
    int playerCount() const;

    State &m_state;
    Host &m_host;
    bool m_isComputerTurn = false;
    bool m_isComputerTurnDue = false;
    std::vector<ComputerRoll> m_computerRolls;
};

} // namespace core
