// The fixed texts of the Help menu's eight message boxes.
#pragma once

#include <string>

namespace core {

enum class HelpTopic { Rules, MatchPlay, SavingAndLoading, ScoreBoard, Dice, Sounds, About, Keys };

/// The text of a help box. Paragraphs are separated by two carriage returns ("\r\r"); the
/// About box's lines by one.
const std::string &helpText(HelpTopic topic);

} // namespace core
