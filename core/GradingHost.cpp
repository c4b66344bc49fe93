// Passes every call on to the real host, grading the commit and the concession on their way.
#include "core/GradingHost.h"

namespace core {

namespace {

/// The cues that open the concession and the commit commands.
constexpr int ConcessionCue = 4;
constexpr int CommitCue = 5;

} // namespace

GradingHost::GradingHost(Host &host, const State &state, Grades &grades)
    : m_host(host), m_state(state), m_grades(grades)
{
}

void GradingHost::observe()
{
    if (m_observer)
        m_observer();
}

void GradingHost::PlayCue(int n)
{
    // Grading has to come before the cue is passed on, while the state is still as the command
    // found it. The observer runs in between, so it already finds the new grade; other cues are
    // passed on ungraded.
    if (n == CommitCue)
        m_grades.committing(m_state);
    else if (n == ConcessionCue)
        m_grades.conceding(m_state);
    observe();
    m_host.PlayCue(n);
}

Button GradingHost::messageBox(const Message &message, Buttons buttons, const std::string &title)
{
    // The box is modal and the real call returns only once it is closed, so an observer told
    // afterwards would be a whole box late.
    observe();
    return m_host.messageBox(message, buttons, title);
}

void GradingHost::setBoardEnabled(bool enabled)
{
    observe();
    m_host.setBoardEnabled(enabled);
}

bool GradingHost::isBoardEnabled() const
{
    return m_host.isBoardEnabled();
}

void GradingHost::yieldToEvents()
{
    // The wait's steps go through without a call to the observer, as do the tumble frames below.
    m_host.yieldToEvents();
}

void GradingHost::showTumbleFrame()
{
    m_host.showTumbleFrame();
}

double GradingHost::random()
{
    // This host draws no numbers itself, so the game gets the real host's sequence unbroken.
    return m_host.random();
}

void GradingHost::reseed()
{
    m_host.reseed();
}

void GradingHost::showPlayersWindow()
{
    observe();
    m_host.showPlayersWindow();
}

PlayerBoxes GradingHost::playersWindow() const
{
    return m_host.playersWindow();
}

void GradingHost::setScoreLines(const std::vector<std::string> &lines)
{
    observe();
    m_host.setScoreLines(lines);
}

void GradingHost::setScoreBoardVisible(bool visible)
{
    m_host.setScoreBoardVisible(visible);
}

void GradingHost::showFileWindow(const Message &title)
{
    observe();
    m_host.showFileWindow(title);
}

FileChoice GradingHost::fileWindow() const
{
    return m_host.fileWindow();
}

void GradingHost::clearFileName()
{
    m_host.clearFileName();
}

std::unique_ptr<std::istream> GradingHost::openForReading(const std::string &name,
                                                          std::string &error)
{
    // A null stream and the reason in error come back just as the real host gave them.
    return m_host.openForReading(name, error);
}

bool GradingHost::writeFile(const std::string &name, const std::string &bytes, std::string &error)
{
    return m_host.writeFile(name, bytes, error);
}

} // namespace core
