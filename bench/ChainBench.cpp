// Plays a long chain of computer turns headless and prints their speed, the memory they hold
// and the deepest call depth they reach.
#include "core/Game.h"
#include "core/Host.h"
#include "core/State.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

/// Resident memory now, in KiB.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Peak resident memory so far, in KiB.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// The user of a game in which everyone is the computer: every box is answered OK until the
/// last turn's concession, which is answered Cancel, and the new game then has people only.
class ChainHost : public core::Host
{
public:
    ChainHost(long turns, std::uint64_t seed) : m_turns(turns), m_random(seed) {}

    /// Marks where the chain starts, for the depth of every call below it.
    void setStackBase(const char *base) { m_base = reinterpret_cast<std::uintptr_t>(base); }

    long turns() const { return m_computerTurns; }
    long concessions() const { return m_concessions; }
    std::ptrdiff_t deepestBytes() const { return m_deepest; }

    void PlayCue(int) override { measureDepth(); }

    core::Button messageBox(const core::Message &message, core::Buttons buttons,
                            const std::string &) override
    {
        measureDepth();
        if (buttons == core::Buttons::Ok) {
            if (message.id == core::MessageId::NoMatch)
                onComputerTurn();
            return core::Button::Ok;
        }
        ++m_concessions;
        return m_computerTurns >= m_turns ? core::Button::Cancel : core::Button::Ok;
    }

    void setBoardEnabled(bool enabled) override { m_enabled = enabled; }
    bool isBoardEnabled() const override { return m_enabled; }

    void yieldToEvents() override
    {
        measureDepth();
        // Only the players window is ever waited on: its OK closes it.
        if (!m_playersOpen) {
            std::fprintf(stderr, "a wait with no window open\n");
            std::exit(1);
        }
        m_playersOpen = false;
        m_enabled = true;
    }

    void showTumbleFrame() override { measureDepth(); }
    double random() override { return std::uniform_real_distribution<double>(0, 1)(m_random); }
    void reseed() override {}

    void showPlayersWindow() override { m_playersOpen = true; }
    core::PlayerBoxes playersWindow() const override
    {
        core::PlayerBoxes boxes;
        boxes.Pname = {"", "Ann", "Bob", "", ""};
        return boxes;
    }

    void setScoreLines(const std::vector<std::string> &lines) override
    {
        measureDepth();
        m_scoreLines = lines;
    }
    void setScoreBoardVisible(bool) override {}
    void showFileWindow(const core::Message &) override {}
    core::FileChoice fileWindow() const override { return {"Cancel", "", ""}; }
    void clearFileName() override {}
    std::unique_ptr<std::istream> openForReading(const std::string &, std::string &error) override
    {
        error = "not in this run";
        return nullptr;
    }
    bool writeFile(const std::string &, const std::string &, std::string &error) override
    {
        error = "not in this run";
        return false;
    }

private:
    void measureDepth()
    {
        // The stack grows down: the deeper the call, the lower the address of its locals.
        const char here = 0;
        const auto address = reinterpret_cast<std::uintptr_t>(&here);
        if (address < m_base)
            m_deepest = std::max(m_deepest, static_cast<std::ptrdiff_t>(m_base - address));
    }

    void onComputerTurn()
    {
        ++m_computerTurns;
        if (m_computerTurns != m_nextReport)
            return;
        const double seconds =
            std::chrono::duration<double>(Clock::now() - m_lastReportTime).count();
        const long since = m_computerTurns - m_lastReportTurns;
        std::printf("%10ld turns  %9.0f turns/s  RSS %7ld KiB  peak %7ld KiB  depth %6td bytes\n",
                    m_computerTurns, since / seconds, residentKiB(), peakResidentKiB(), m_deepest);
        std::fflush(stdout);
        m_lastReportTime = Clock::now();
        m_lastReportTurns = m_computerTurns;
        m_nextReport *= 10;
    }

    long m_turns;
    std::mt19937_64 m_random;
    std::uintptr_t m_base = 0;
    std::ptrdiff_t m_deepest = 0;
    bool m_enabled = true;
    bool m_playersOpen = false;
    long m_computerTurns = 0;
    long m_concessions = 0;
    long m_nextReport = 1000;
    long m_lastReportTurns = 0;
    Clock::time_point m_lastReportTime = Clock::now();
    std::vector<std::string> m_scoreLines;
};

} // namespace

int main(int argc, char *argv[])
{
    const long turns = argc > 1 ? std::atol(argv[1]) : 1000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (turns < 1) {
        std::fprintf(stderr, "usage: %s [turns] [seed]\n", argv[0]);
        return 2;
    }
    std::printf("chain of %ld computer turns, four computer players, seed %llu\n", turns,
                static_cast<unsigned long long>(seed));

    core::State state;
    ChainHost host(turns, seed);
    core::Game game(state, host);
    const char *names[] = {"*Ann", "*Bob", "*Cy", "*Dee"};
    for (int p = 1; p <= core::MaxPlayers; ++p)
        state.Players(p, core::Row::Name) = core::Cell::fromText(names[p - 1]);
    state.maxP = core::Cell::fromNumber(core::MaxPlayers);

    const char base = 0;
    host.setStackBase(&base);
    const auto start = Clock::now();
    // Player 1 gives up at once: from there on the computers play one another.
    game.Conceed();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::printf("computer turns       %ld\n", host.turns());
    std::printf("concessions          %ld\n", host.concessions());
    std::printf("seconds              %.2f\n", seconds);
    std::printf("turns per second     %.0f\n", host.turns() / seconds);
    std::printf("RSS at the end       %ld KiB\n", residentKiB());
    std::printf("peak RSS             %ld KiB\n", peakResidentKiB());
    std::printf("deepest call depth   %td bytes below the chain's start\n", host.deepestBytes());
    const bool ended = host.isBoardEnabled() && !game.isComputerTurn() &&
                       state.Players(1, core::Row::Name).text() == "Ann";
    std::printf("chain ended with people to play: %s\n", ended ? "yes" : "NO");
    return ended && host.turns() == turns ? 0 : 1;
}
