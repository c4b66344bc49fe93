// What a screen reader says about the table: the names and descriptions of its elements,
// and what a computer turn did.
#pragma once

#include "core/Game.h"
#include "core/State.h"
#include "desktop/look/Layout.h"

#include <QString>

#include <vector>

namespace TableWords {

QString name(const Element &element);
/// What the element tells now. The dice, the readout of the table, say whose turn it is and
/// how to roll, or after a roll the faces, the total and the flaps up and locked; a flap says
/// whether it is down, up or locked, and after a roll the sum against the total too.
QString description(const core::State &state, const Element &element);
QString help(const Element &element);
/// The rolls of a computer turn, the flaps it flipped for each, and the roll that ended it.
QString computerTurn(const std::string &player, const std::vector<core::ComputerRoll> &rolls);

} // namespace TableWords
