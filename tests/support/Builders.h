// Small readable fixtures: boards from strings, players tables from save-file lines, dice.
#pragma once

#include "core/Players.h"
#include "core/State.h"

#include <string>
#include <vector>

/// Sets the nine flaps from nine characters, flap 1 first: '.' down, 'u' up, 'L' locked.
/// Up and Score follow from the flaps, as the turn keeps them.
void setFlaps(core::State &state, const std::string &flaps);

/// The flaps as nine characters, as setFlaps() reads them.
std::string flapsOf(const core::State &state);

/// A players table from save-file lines, eight a player; every cell holds its line as text
/// (an empty line stays empty).
core::Players playersFrom(const std::vector<std::string> &lines);

/// The random number that makes a die show `face` (1 to 6).
double rollFor(int face);
