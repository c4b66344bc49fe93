// What the core shows the player: each message named, with the values that fill it in.
#pragma once

#include "core/GameText.h"

#include <string>
#include <vector>

namespace core {

enum class MessageId {
    Oops,
    Ravolo,
    /// %1 the player's name, %2 the percentage beside "%".
    Concedes,
    NoMatch,
    /// %1 the new value, 0 or 1.
    CheatMode,
    SaveTitle,
    LoadTitle,
    /// %1 the file name.
    NotAFileToSave,
    /// %1 the file name, %2 the reason the host gave.
    SaveFailed,
    /// %1 the file name.
    NotAFileToLoad,
    /// %1 the file name, %2 the reason the host gave.
    OpenFailed,
    /// %1 the file name, in the eight that follow.
    LoadUnreadable,
    LoadEndsInsideBlock,
    LoadLineTooLong,
    LoadCrLineEnds,
    LoadCrAmongCrLfs,
    LoadCrAmongLfs,
    LoadCrAmongCrLfsAndLfs,
    LoadNulBytes,
    HelpRules,
    HelpMatchPlay,
    HelpSavingAndLoading,
    HelpScoreBoard,
    HelpDice,
    /// %1 the player's own cue folder.
    HelpSounds,
    HelpAbout,
    HelpKeys,
};

struct Message
{
    MessageId id;
    /// Fill the placeholders %1, %2 ... of the text, in order.
    std::vector<std::string> values = {};
};

/// The translation context and the English source of a message. The source is the text the
/// game shows in English, with %1, %2 ... where the values go.
struct MessageSource
{
    const char *context;
    const char *text;
};
MessageSource messageSource(MessageId id);

/// Puts values[0] where `pattern` says %1, values[1] for %2, up to %9, in one pass: a value
/// is never searched for placeholders. A "%" followed by anything else stays as it is, and
/// so does a placeholder without a value.
std::string fillIn(const std::string &pattern, const std::vector<std::string> &values);

/// The message in English, byte for byte as the game shows it untranslated.
std::string englishText(const Message &message);

} // namespace core
