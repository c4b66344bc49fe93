// The one way the game core reaches the outside: sound, boxes, windows, files, randomness.
#pragma once

#include "core/Messages.h"
#include "core/NewGame.h"

#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace core {

enum class Buttons { Ok, OkCancel };
enum class Button { Ok, Cancel };

/// The title of every message box but the cheat-mode one.
inline constexpr const char *AppTitle = "Ravolo Pro";
/// The short application name that the cheat-mode box carries.
inline constexpr const char *ShortAppTitle = "Ravolo";

/// What the file window holds when it closes.
struct FileChoice
{
    /// "OK" or "Cancel": the button that closed the window.
    std::string tag;
    /// The name box's text.
    std::string name;
    /// The folder that the folder list shows.
    std::string folder;
    /// The name was picked from the file list and left as it was: a real file, whatever
    /// wildcards its name holds.
    bool isPicked = false;
};

class Host
{
public:
    virtual ~Host() = default;

    /// Starts sound cue n (1 to 6) and returns at once; a cue that cannot play is passed over.
    virtual void PlayCue(int n) = 0;

    /// Shows a modal message box with the message in the player's language and returns the
    /// button that closed it (Cancel also for Escape and the close box of an OK-and-Cancel
    /// box). The screen is brought up to date with the state first.
    virtual Button messageBox(const Message &message, Buttons buttons,
                              const std::string &title) = 0;

    /// Enables or disables the main window: while disabled it takes no click, key or menu.
    virtual void setBoardEnabled(bool enabled) = 0;
    virtual bool isBoardEnabled() const = 0;

    /// The yielding wait's step: handles pending window events, sleeping until one comes.
    virtual void yieldToEvents() = 0;

    /// Paints the table as the state now is and holds it a moment, so a tumble frame is seen.
    virtual void showTumbleFrame() = 0;

    /// A pseudo-random number in [0, 1).
    virtual double random() = 0;
    /// Mixes the time of day into the random generator's state.
    virtual void reseed() = 0;

    /// Shows the players window; OK, Cancel and its close box enable the main window.
    virtual void showPlayersWindow() = 0;
    /// What the players window holds now.
    virtual PlayerBoxes playersWindow() const = 0;

    /// Replaces the score board's list.
    virtual void setScoreLines(const std::vector<std::string> &lines) = 0;
    virtual void setScoreBoardVisible(bool visible) = 0;

    /// Sets the file window's title, refreshes its file list and shows it; OK and Cancel
    /// (and a close by the window manager, as Cancel) enable the main window.
    virtual void showFileWindow(const Message &title) = 0;
    /// The file window's tag and name box.
    virtual FileChoice fileWindow() const = 0;
    /// Empties the file window's name box, so that a file a load refused is not the next
    /// save's target.
    virtual void clearFileName() = 0;

    /// Opens a regular file (or a symlink to one) for reading without blocking; anything else,
    /// a named pipe or a device say, is refused. On failure returns null and says why in
    /// `error`, in the player's language.
    virtual std::unique_ptr<std::istream> openForReading(const std::string &name,
                                                         std::string &error) = 0;
    /// Replaces the file with `bytes` so that it is either intact or completely new, and on
    /// the disk before true comes back; only a regular file the user may write is replaced,
    /// and it keeps its permissions. On failure returns false and says why in `error`, in
    /// the player's language.
    virtual bool writeFile(const std::string &name, const std::string &bytes,
                           std::string &error) = 0;
};

} // namespace core
