// The computer's turn: it rolls and flips until nothing matches, then concedes; and the loop
// that runs the turns concessions hand on.
#include "core/Game.h"

#include "core/Combinations.h"

#include <array>

namespace core {

void Game::runComputerTurns()
{
    do {
        m_isComputerTurnDue = false;
        PcPlay();
    } while (m_isComputerTurnDue);
}

void Game::PcPlay()
{
    m_isComputerTurn = true;
    m_computerRolls.clear();
    m_host.setBoardEnabled(false);
    for (;;) {
        DieTumble();
        DieTotal();
        AllStat();
        m_computerRolls.push_back({static_cast<int>(m_state.Die1Value.value()),
                                   static_cast<int>(m_state.Die2Value.value()),
                                   {}});
        std::array<bool, 10> locked{};
        for (int n = 1; n <= 9; ++n)
            locked[static_cast<std::size_t>(n)] = m_state.Flap[n].isLocked();
        const auto chosen = chooseCombination(static_cast<int>(m_state.DiceTotal.value()), locked);
        if (!chosen)
            break;
        m_computerRolls.back().flaps = *chosen;
        for (int flap : *chosen)
            Flap(flap);
        // The flips bring Up to the dice total exactly, so this never waits in practice.
        while (m_state.Up.value() < m_state.DiceTotal.value())
            m_host.yieldToEvents();
        Tally();
    }
    AllStat();
    message(MessageId::NoMatch);
    Conceed();
    m_isComputerTurn = false;
    // The main window opens again only when the chain has reached a human player.
    if (!m_isComputerTurnDue)
        m_host.setBoardEnabled(true);
}

} // namespace core
