// The game's windows as the main window and the host share them: the main window, its table,
// and the players, score board and file windows.
#pragma once

#include <memory>

namespace core {
class Game;
}

class Gfile;
class Gplayer;
class QWidget;
class Scores;
class TableView;

class GameWindows
{
public:
    explicit GameWindows(QWidget &mainWindow);
    ~GameWindows();

    QWidget &mainWindow() const { return m_mainWindow; }
    /// The table and the game it plays, as the main window makes them; used only after.
    void setTable(TableView &table, const core::Game &game);
    TableView *table() const { return m_table; }
    const core::Game &game() const { return *m_game; }

    /// The score board is made with the main window.
    void setScores(std::unique_ptr<Scores> scores);
    Scores *scores() const { return m_scores.get(); }
    /// The players and file windows are made at their first use, not at start-up.
    Gplayer *players();
    Gfile *files();

private:
    QWidget &m_mainWindow;
    TableView *m_table = nullptr;
    const core::Game *m_game = nullptr;
    std::unique_ptr<Gplayer> m_players;
    std::unique_ptr<Scores> m_scores;
    std::unique_ptr<Gfile> m_files;
};
