// The game's windows as the main window and the host share them.
#include "desktop/windows/GameWindows.h"

#include "desktop/windows/Gfile.h"
#include "desktop/windows/Gplayer.h"
#include "desktop/windows/Scores.h"

// Keeps the game's windows in one place: table and game are borrowed, the score board, players and
// file windows owned. setTable() must come before game(), which dereferences its pointer.
GameWindows::GameWindows(QWidget &mainWindow) : m_mainWindow(mainWindow) {}

// Defined here because unique_ptr needs the complete window types to delete them.
GameWindows::~GameWindows() = default;

void GameWindows::setTable(TableView &table, const core::Game &game)
{
    m_table = &table;
    m_game = &game;
}

void GameWindows::setScores(std::unique_ptr<Scores> scores)
{
    m_scores = std::move(scores);
}

Gplayer *GameWindows::players()
{
    if (!m_players)
        m_players = std::make_unique<Gplayer>(&m_mainWindow);
    return m_players.get();
}

Gfile *GameWindows::files()
{
    if (!m_files)
        m_files = std::make_unique<Gfile>(&m_mainWindow);
    return m_files.get();
}
