// The game core's way out, for the real windows: boxes, sound, windows, files, randomness.
#pragma once

#include "core/Host.h"
#include "core/Random.h"

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QString;

class Board;

class QtHost : public core::Host
{
public:
    explicit QtHost(Board &board);
    ~QtHost() override;

    void PlayCue(int n) override;
    core::Button messageBox(const core::Message &message, core::Buttons buttons,
                            const std::string &title) override;
    void setBoardEnabled(bool enabled) override;
    bool isBoardEnabled() const override;
    void yieldToEvents() override;
    void showTumbleFrame() override;
    double random() override;
    void reseed() override;
    void showPlayersWindow() override;
    core::PlayerBoxes playersWindow() const override;
    void setScoreLines(const std::vector<std::string> &lines) override;
    void setScoreBoardVisible(bool visible) override;
    void showFileWindow(const core::Message &title) override;
    core::FileChoice fileWindow() const override;
    std::unique_ptr<std::istream> openForReading(const std::string &name,
                                                 std::string &error) override;
    bool writeFile(const std::string &name, const std::string &bytes, std::string &error) override;

    /// How long a tumble frame stays on screen, in milliseconds.
    void setTumblePause(int milliseconds) { m_tumblePause = milliseconds; }
    /// Replaces the random source, so that a run can be replayed; a reseed then does nothing.
    void setRandomSource(std::function<double()> source) { m_randomSource = std::move(source); }
    /// Called once each tumble frame is on screen, before its pause.
    void setFrameObserver(std::function<void()> observer) { m_frameObserver = std::move(observer); }

private:
    /// Shows the box; `okTells` and `cancelTells` are what its buttons tell a screen reader
    /// besides their names.
    core::Button showBox(const QString &text, core::Buttons buttons, const QString &title,
                         const QString &okTells, const QString &cancelTells);

    Board &m_board;
    std::unique_ptr<QMessageBox> m_okBox;
    std::unique_ptr<QMessageBox> m_okCancelBox;
    core::Random m_random;
    int m_tumblePause = 50;
    std::function<double()> m_randomSource;
    std::function<void()> m_frameObserver;
};
