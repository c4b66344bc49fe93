// The Help menu's texts, kept exactly as the game has always shown them.
#include "core/HelpTexts.h"

#include "core/GameText.h"

namespace core {

// The wording is kept as players know it, slips included: the sixth rule has no full stop,
// the second Match Play paragraph ends in a comma, and the Sounds box says "a sound effects"
// and "overwiting", ends its last two paragraphs in a blank and ends itself in a break.
// Do not tidy them up. The front end puts the player's own cue folder in place of the Sounds
// box's %1. Paragraphs are parted by "\r\r", with no line feed.
const std::string &helpText(HelpTopic topic)
{
    static const std::string rules = GAME_TEXT(
        "Help",
        "Try to match rolls of the dice by flipping up the numbered flaps.\r\r"
        "For example if you roll a 5, you could flip up flaps 4&1, or 3&2, or just 5.\r\r"
        "Keep rolling and flipping until all the flaps are up. That's a Ravolo!\r\r"
        "If no match is possible then click Concede (%). The total of the remaining flaps is "
        "your score. Lowest score, or most Ravolos wins!\r\r"
        "Click on or drag&drop the dice to Roll.\r\r"
        "Click on the Flap to flip up or down\r\r"
        "When finished, click the number next to the pound (#) sign, (your score).\r\r"
        "To Concede click the number next to the percent (%) sign, (your average).");

    static const std::string matchPlay = GAME_TEXT(
        "Help",
        "To play against an opponent, select Match Play from the Files menu.\r\r"
        "Enter the names for up to 4 players, or Click the check box to play against the "
        "computer,\r\r"
        "Tip! Any player name beginning with an asterisk (*) is treated as a computer player, "
        "allowing for breathtaking PC vs PC competition!");

    static const std::string savingAndLoading = GAME_TEXT(
        "Help",
        "To save the current game select Save Game from the Files menu. The default extension "
        "for saved game files is *.SAV\r\r"
        "To continue a previous game, select Load Game from the Files menu.\r\r"
        "New game resets the board and all scores.");

    static const std::string scoreBoard =
        GAME_TEXT("Help", "To view the scores, select Score Board from the Options menu.");

    static const std::string dice = GAME_TEXT(
        "Help",
        "Selecting Tumble from the Options menu allows the dice to roll in random directions.");

    static const std::string sounds = GAME_TEXT(
        "Help",
        "Ravolo has the ability to play a sound effects.\r\r"
        "By default, Ravolo will search %1 and play the included (RAVOLOx.WAV) files. \r\r"
        "You can substitute these by simply overwiting RAVOLOx.WAV with your own custom WAV "
        "files. \r\r");

    // Three lines parted by single carriage returns. The blanks centre the lower two under
    // the first in the desktop's proportional fonts, where a blank is about 0.55 of an
    // average letter: more of them would push a line right of the centre whatever its words.
    static const std::string about = GAME_TEXT("Help", "   Ravolo Pro v1.2002.\r"
                                                       "     Brought to you by\r"
                                                       "      the Ravolo team");

    // Every key of the game, for a player without a mouse; it came after the others, and
    // has none of their oddities.
    static const std::string keys = GAME_TEXT(
        "Help",
        "Space or Return rolls the dice, or presses what the focus ring is on.\r\r"
        "The digits 1 to 9 flip their flaps. \"#\" (or Enter) commits the flaps that are up; "
        "\"%\" concedes.\r\r"
        "\"=\" tells the dice, the flaps and the percentage again. H shows the coach beside the "
        "table; H again moves the keys into it, and Escape gives them back.\r\r"
        "Tab and Shift+Tab move the focus ring over the dice, the flaps, the number beside "
        "\"%\" and the number beside \"#\".\r\r"
        "F10 opens the menus, and the arrow keys move in them. Ctrl+N starts a new game, "
        "Ctrl+S saves the game, Ctrl+O loads one, Ctrl+Q ends the program and F1 shows the "
        "rules. Escape closes a window as Cancel.\r\r"
        "Orca keeps the keypad for itself: with Orca, commit with \"#\" and concede with "
        "\"%\".");

    static const std::string none;

    switch (topic) {
    case HelpTopic::Rules:
        return rules;
    case HelpTopic::MatchPlay:
        return matchPlay;
    case HelpTopic::SavingAndLoading:
        return savingAndLoading;
    case HelpTopic::ScoreBoard:
        return scoreBoard;
    case HelpTopic::Dice:
        return dice;
    case HelpTopic::Sounds:
        return sounds;
    case HelpTopic::About:
        return about;
    case HelpTopic::Keys:
        return keys;
    }
    return none;
}

} // namespace core
