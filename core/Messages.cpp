// The English sources of the core's messages and how their values are filled in.
#include "core/Messages.h"

#include "core/HelpTexts.h"

namespace core {

// The pointers returned are to string literals or to the static strings inside helpText(), so they
// stay valid while the program runs and the caller frees nothing. GAME_TEXT expands to its second
// argument alone, which is why the context is written twice in each entry: once for the tools and
// once for the result.
MessageSource messageSource(MessageId id)
{
    const auto help = [](HelpTopic topic) {
        // Taking c_str() is sound only because helpText() returns a reference to a static string;
        // with a returned copy the pointer would dangle at once.
        return MessageSource{"Help", helpText(topic).c_str()};
    };
    // There is no default label, so a compiler that checks enum switches can point out a new
    // MessageId without a case.
    switch (id) {
    case MessageId::Oops:
        return {"Game", GAME_TEXT("Game", "     Oops?")};
    case MessageId::Ravolo:
        return {"Game", GAME_TEXT("Game", "Congratulations, You got a Ravolo!")};
    case MessageId::Concedes:
        // The last "%" is followed by a full stop, not a digit, so fillIn() keeps it: "Ann" and
        // "12" give "Ann, concedes with 12%."
        return {"Game", GAME_TEXT("Game", "%1, concedes with %2%.")};
    case MessageId::NoMatch:
        return {"Game", GAME_TEXT("Game", "I can't find a match!")};
    case MessageId::CheatMode:
        return {"Game", GAME_TEXT("Game", "Cheat mode=%1")};
    case MessageId::SaveTitle:
        return {"Game", GAME_TEXT("Game", "Save game as?")};
    case MessageId::LoadTitle:
        return {"Game", GAME_TEXT("Game", "Load a saved game?")};
    case MessageId::NotAFileToSave:
        return {"Game", GAME_TEXT("Game", "\"%1\" is not a file name. Type or pick a name without "
                                          "\"*\" or \"?\" to save the game; nothing was saved.")};
    // The full stop after %2 belongs to the pattern, so a reason that brings its own would show
    // two.
    case MessageId::SaveFailed:
        return {"Game", GAME_TEXT("Game", "The game could not be saved to \"%1\": %2. Nothing was "
                                          "saved.")};
    case MessageId::NotAFileToLoad:
        return {"Game", GAME_TEXT("Game", "\"%1\" is not a file name. Pick the saved game to load; "
                                          "nothing was loaded.")};
    case MessageId::OpenFailed:
        return {"Game", GAME_TEXT("Game", "The file \"%1\" could not be opened: %2. Nothing was "
                                          "loaded.")};
    case MessageId::LoadUnreadable:
        return {"Game",
                GAME_TEXT("Game", "The file \"%1\" could not be read. Nothing was loaded.")};
    case MessageId::LoadEndsInsideBlock:
        return {"Game", GAME_TEXT("Game", "The file \"%1\" ends inside a player's block of eight "
                                          "lines. Nothing was loaded.")};
    case MessageId::LoadLineTooLong:
        return {"Game", GAME_TEXT("Game", "The file \"%1\" is not a saved game (a line is longer "
                                          "than 1 MiB). Nothing was loaded.")};
    case MessageId::LoadCrLineEnds:
        return {"Game", GAME_TEXT("Game", "The file \"%1\" is not a saved game (its lines end with "
                                          "a carriage return alone). Nothing was loaded.")};
    case MessageId::LoadCrAmongCrLfs:
        return {"Game",
                GAME_TEXT("Game", "The file \"%1\" is not a saved game (its lines end partly "
                                  "with a carriage return and a line feed, partly with "
                                  "a carriage return alone). Nothing was loaded.")};
    case MessageId::LoadCrAmongLfs:
        return {"Game",
                GAME_TEXT("Game", "The file \"%1\" is not a saved game (its lines end partly "
                                  "with a line feed alone, partly with a carriage "
                                  "return alone). Nothing was loaded.")};
    case MessageId::LoadCrAmongCrLfsAndLfs:
        return {"Game",
                GAME_TEXT("Game", "The file \"%1\" is not a saved game (its lines end partly "
                                  "with a carriage return and a line feed, partly with "
                                  "a line feed alone and partly with a carriage return "
                                  "alone). Nothing was loaded.")};
    case MessageId::LoadNulBytes:
        return {"Game",
                GAME_TEXT("Game", "The file \"%1\" is not a saved game (it holds NUL bytes, "
                                  "as UTF-16 text without a byte-order mark does). "
                                  "Nothing was loaded.")};
    case MessageId::HelpRules:
        return help(HelpTopic::Rules);
    case MessageId::HelpMatchPlay:
        return help(HelpTopic::MatchPlay);
    case MessageId::HelpSavingAndLoading:
        return help(HelpTopic::SavingAndLoading);
    case MessageId::HelpScoreBoard:
        return help(HelpTopic::ScoreBoard);
    case MessageId::HelpDice:
        return help(HelpTopic::Dice);
    // This is the one help text with a placeholder: a message sent without the folder would show
    // "%1" as it stands.
    case MessageId::HelpSounds:
        return help(HelpTopic::Sounds);
    case MessageId::HelpAbout:
        return help(HelpTopic::About);
    case MessageId::HelpKeys:
        return help(HelpTopic::Keys);
    }
    // Reached only by a value outside the cases above. The text is empty but not null, so
    // englishText() can still build a string from it.
    return {"Game", ""};
}

// Values go straight into a separate result and are not read again: "%1: %2" with the values "%2"
// and "x" gives "%2: x", where replacing one placeholder after another would give "x: x".
std::string fillIn(const std::string &pattern, const std::vector<std::string> &values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character next becomes NUL, which fails the digit test, so a closing "%" is
        // copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Just one digit is read, so "%12" is the first value followed by a "2", and "%0" is plain
        // text.
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            // With a single value, "%2" gives index 1 and fails here; the "%" is then copied below
            // and the "2" on the next pass.
            if (index < values.size()) {
                text += values[index];
                // This steps over the digit and the loop's own increment over the rest; without it
                // the digit would be copied after the value.
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string englishText(const Message &message)
{
    return fillIn(messageSource(message.id).text, message.values);
}

} // namespace core
