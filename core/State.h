// The main window's state: the players table, the round counters and the element properties
// that the commands read and write in place and the table view paints from.
#pragma once

#include "core/Cell.h"
#include "core/Players.h"

#include <array>
#include <string>

namespace core {

/// Flap top edges, in twips.
constexpr double FlapDown = 600;
constexpr double FlapUp = 120;
/// The tag of a locked flap.
inline constexpr const char *Locked = "off";

/// Home places of the dice, in twips.
constexpr double Die1HomeLeft = 2280;
constexpr double Die1HomeTop = 1200;
constexpr double Die2HomeLeft = 2400;
constexpr double Die2HomeTop = 1440;
/// Width and height of a die picture, in twips.
constexpr double DieSize = 270;

struct FlapState
{
    double top = FlapDown;
    std::string tag;
    bool enabled = false;

    bool isLocked() const { return tag == Locked; }
    bool isUp() const { return top == FlapUp; }
};

/// The two picture banks: resting faces DieS(1..6) and turning frames DieR(1..6).
enum class DieBank { S, R };

struct DiePicture
{
    DieBank bank = DieBank::S;
    int index = 1;

    friend bool operator==(const DiePicture &, const DiePicture &) = default;
};

struct DieState
{
    double left = 0;
    double top = 0;
    DiePicture picture;
    bool visible = true;
    bool enabled = true;
};

struct Label
{
    std::string caption;
    bool enabled = true;
};

struct State
{
    core::Players Players;

    // Round counters. Empty means never set: 0 in arithmetic, nothing in text.
    Cell Pass = Cell::fromNumber(1);
    Cell maxP;
    Cell Up;
    Cell Score = Cell::fromNumber(0);
    Cell DiceTotal;
    Cell Die1Value;
    Cell Die2Value;
    Cell RoundNogs;
    int CheatMode = 0;

    /// Flap(1) .. Flap(9); index 0 is unused.
    std::array<FlapState, 10> Flap{};

    /// Die(1) and Die(2); index 0 is unused.
    std::array<DieState, 3> Die{
        DieState{},
        DieState{Die1HomeLeft, Die1HomeTop, {DieBank::S, 3}, true, true},
        DieState{Die2HomeLeft, Die2HomeTop, {DieBank::S, 4}, true, true},
    };

    /// The numbers beside "#" and "%" on the rail.
    Label Tally{"0", false};
    Label Conceed{"0", false};

    // Hidden labels that only hold values in their captions.
    Label DieTotal{"Die total"};
    std::array<Label, 2> Mous{Label{"Mouse X "}, Label{"Mouse Y"}};
    Label AllStat{"All stats."};

    /// Check marks of the Options menu: Chalk board and Tumble dice.
    bool GameScoreOn = false;
    bool GameDieOn = false;

    /// The game's own pointer drag of die 1 is under way.
    bool isDragging = false;

    /// The current player's column, 1 to 4.
    int current() const;
    /// The current player's name as text.
    std::string currentName() const;
};

} // namespace core
