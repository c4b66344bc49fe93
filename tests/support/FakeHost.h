// A scripted host for core tests: answers from queues and logs every call in order.
#pragma once

#include "core/Host.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class FakeHost : public core::Host
{
public:
    /// Thrown by a wait that nothing in the fake could end (no window is open): the test
    /// fails at once with this reason instead of waiting, and logging, without end.
    struct EndlessWait : std::logic_error
    {
        EndlessWait() : std::logic_error("a wait with nothing that could end it") {}
    };
    /// Thrown at the call past `maxCalls`: a command that goes round without end fails the
    /// test at once, naming its last calls, instead of growing the log until memory runs out.
    struct RunAway : std::logic_error
    {
        using std::logic_error::logic_error;
    };

    /// Calls to the fake (every entry, logged or not, and every random number) a test may
    /// make: far more than any test of a few commands makes (a hundred or so).
    long long maxCalls = 10000;
    long long calls = 0;

    // Log entries: "cue 3", "box Ravolo Pro: text", "board disabled", "board enabled",
    // "players window", "file window Save game as?", "score lines 2", "score board shown",
    // "score board hidden", "frame", "write name", "open name", "file name cleared",
    // "reseed".
    std::vector<std::string> log;

    /// Buttons that OK-and-Cancel boxes return, in order; OK when empty.
    std::deque<core::Button> buttons;
    /// Numbers the random source returns, in order; 0 when empty.
    std::deque<double> randoms;
    std::function<double()> randomSource;
    int randomDraws = 0;

    /// What the players window holds when the user closes it; `onPlayersWindow` may change
    /// it while the window is open.
    core::PlayerBoxes players;
    std::function<void(core::PlayerBoxes &)> onPlayersWindow;

    /// What the file window holds when the user closes it.
    core::FileChoice file{"OK", "game.sav", ""};
    /// The file system: names and their bytes.
    std::map<std::string, std::string> files;
    /// When set, opening or writing fails with this reason.
    std::string openError;
    std::string writeError;

    std::vector<std::string> scoreLines;
    bool isScoreBoardVisible = false;
    bool isEnabled = true;
    /// The main window's state at each message box, in order.
    std::vector<bool> enabledAtBox;

    /// The log entries that begin with one of the prefixes.
    std::vector<std::string> events(std::initializer_list<std::string> prefixes) const;

    void PlayCue(int n) override;
    core::Button messageBox(const core::Message &message, core::Buttons buttons,
                            const std::string &title) override;
    void setBoardEnabled(bool enabled) override;
    bool isBoardEnabled() const override { return isEnabled; }
    void yieldToEvents() override;
    void showTumbleFrame() override;
    double random() override;
    void reseed() override;
    void showPlayersWindow() override;
    core::PlayerBoxes playersWindow() const override { return players; }
    void setScoreLines(const std::vector<std::string> &lines) override;
    void setScoreBoardVisible(bool visible) override;
    void showFileWindow(const core::Message &title) override;
    core::FileChoice fileWindow() const override { return file; }
    void clearFileName() override;
    std::unique_ptr<std::istream> openForReading(const std::string &name,
                                                 std::string &error) override;
    bool writeFile(const std::string &name, const std::string &bytes, std::string &error) override;

    /// Set to false to keep the log short in long runs.
    bool isLogging = true;

private:
    void record(std::string entry);
    /// Counts a call, keeping the last few for the message of a run-away.
    void count(const std::string &entry);
    std::deque<std::string> m_lastCalls;
    enum class Window { None, Players, File };
    Window m_openWindow = Window::None;
};
