// A scripted host for core tests: answers from queues and logs every call in order.
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <sstream>

// Plays the host from memory: calls become text entries, and answers come from queues and fields
// that can be filled beforehand. Calls pass through record(), which counts an entry and then logs
// it if logging is on; random() only counts, so draws stay out of the log. The window opened last
// is remembered, and yieldToEvents() acts as the user who closes it. events() picks log entries by
// how they begin and keeps their order.
std::vector<std::string> FakeHost::events(std::initializer_list<std::string> prefixes) const
{
    std::vector<std::string> found;
    for (const auto &entry : log) {
        for (const auto &prefix : prefixes) {
            if (entry.rfind(prefix, 0) == 0) {
                found.push_back(entry);
                // Without this, an entry matching two of the prefixes would be returned twice.
                break;
            }
        }
    }
    return found;
}

void FakeHost::count(const std::string &entry)
{
    constexpr std::size_t Kept = 12;
    m_lastCalls.push_back(entry);
    if (m_lastCalls.size() > Kept)
        m_lastCalls.pop_front();
    // With maxCalls at 3, the fourth call throws. It is already in m_lastCalls, so the message
    // ends with it, but it never reaches the log.
    if (++calls <= maxCalls)
        return;
    std::string said = "more than " + std::to_string(maxCalls) + " calls to the host; the last:";
    for (const auto &last : m_lastCalls)
        said += "\n  " + last;
    throw RunAway(said);
}

void FakeHost::record(std::string entry)
{
    count(entry);
    if (isLogging)
        log.push_back(std::move(entry));
}

void FakeHost::PlayCue(int n)
{
    record("cue " + std::to_string(n));
}

core::Button FakeHost::messageBox(const core::Message &message, core::Buttons buttonSet,
                                  const std::string &title)
{
    record("box " + title + ": " + core::englishText(message));
    enabledAtBox.push_back(isEnabled);
    // A box with OK alone can only be closed with OK, and takes no answer from the queue.
    if (buttonSet == core::Buttons::Ok)
        return core::Button::Ok;
    // An empty queue answers OK, so only other answers need queuing, plus any OK that must come
    // before them.
    core::Button answer = core::Button::Ok;
    if (!buttons.empty()) {
        answer = buttons.front();
        buttons.pop_front();
    }
    return answer;
}

void FakeHost::setBoardEnabled(bool enabled)
{
    isEnabled = enabled;
    record(enabled ? "board enabled" : "board disabled");
}

void FakeHost::yieldToEvents()
{
    // The user closes whichever secondary window is open, as its OK button would.
    switch (m_openWindow) {
    case Window::Players:
        if (onPlayersWindow)
            onPlayersWindow(players);
        [[fallthrough]];
    case Window::File:
        // Forgetting the window makes a further wait, with no new window opened, end in
        // EndlessWait.
        m_openWindow = Window::None;
        isEnabled = true;
        record("board enabled");
        return;
    case Window::None:
        // Nothing here could end the wait, so it would go on for ever: the test ends now.
        throw EndlessWait();
    }
}

void FakeHost::showTumbleFrame()
{
    record("frame");
}

double FakeHost::random()
{
    // Counting draws lets a loop that does nothing but draw still run into maxCalls.
    count("random");
    ++randomDraws;
    // A source takes precedence and leaves the queue untouched.
    if (randomSource)
        return randomSource();
    if (randoms.empty())
        return 0.0;
    const double r = randoms.front();
    randoms.pop_front();
    return r;
}

void FakeHost::reseed()
{
    record("reseed");
}

void FakeHost::showPlayersWindow()
{
    record("players window");
    m_openWindow = Window::Players;
}

void FakeHost::setScoreLines(const std::vector<std::string> &lines)
{
    scoreLines = lines;
    record("score lines " + std::to_string(lines.size()));
}

void FakeHost::setScoreBoardVisible(bool visible)
{
    isScoreBoardVisible = visible;
    record(visible ? "score board shown" : "score board hidden");
}

void FakeHost::showFileWindow(const core::Message &title)
{
    record("file window " + core::englishText(title));
    m_openWindow = Window::File;
}

void FakeHost::clearFileName()
{
    file.name.clear();
    file.isPicked = false;
    record("file name cleared");
}

std::unique_ptr<std::istream> FakeHost::openForReading(const std::string &name, std::string &error)
{
    record("open " + name);
    const auto found = files.find(name);
    // A set openError fails the open even when the file exists.
    if (!openError.empty() || found == files.end()) {
        error = openError.empty() ? "No such file or directory" : openError;
        return nullptr;
    }
    // The stream holds its own copy, so a later writeFile() to the same name does not change what
    // is being read.
    return std::make_unique<std::istringstream>(found->second);
}

bool FakeHost::writeFile(const std::string &name, const std::string &bytes, std::string &error)
{
    record("write " + name);
    // A failed write returns before touching the stored files, so earlier contents under that name
    // stay.
    if (!writeError.empty()) {
        error = writeError;
        return false;
    }
    files[name] = bytes;
    return true;
}
