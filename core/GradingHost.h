// A host in front of another that grades the commands as they reach it: the commit and the
// concession each begin with their own cue, before they change anything.
#pragma once

#include "core/Grades.h"
#include "core/Host.h"
#include "core/State.h"

#include <functional>

namespace core {

class GradingHost : public Host
{
public:
    /// All three must outlive this host.
    GradingHost(Host &host, const State &state, Grades &grades);

    /// Called before each call is passed on, after any grading: the state may have changed
    /// since the last call (a roll, a flip, a commit, a new turn), and a modal box or window
    /// may be about to open.
    void setObserver(std::function<void()> observer) { m_observer = std::move(observer); }

    void PlayCue(int n) override;
    Button messageBox(const Message &message, Buttons buttons, const std::string &title) override;
    void setBoardEnabled(bool enabled) override;
    bool isBoardEnabled() const override;
    void yieldToEvents() override;
    void showTumbleFrame() override;
    double random() override;
    void reseed() override;
    void showPlayersWindow() override;
    PlayerBoxes playersWindow() const override;
    void setScoreLines(const std::vector<std::string> &lines) override;
    void setScoreBoardVisible(bool visible) override;
    void showFileWindow(const Message &title) override;
    FileChoice fileWindow() const override;
    void clearFileName() override;
    std::unique_ptr<std::istream> openForReading(const std::string &name,
                                                 std::string &error) override;
    bool writeFile(const std::string &name, const std::string &bytes, std::string &error) override;

private:
    void observe();

    Host &m_host;
    const State &m_state;
    Grades &m_grades;
    std::function<void()> m_observer;
};

} // namespace core
