// The main window: the table, the menus, the cheat key and the end of the program.
#pragma once

#include "core/Game.h"
#include "core/Grades.h"
#include "core/GradingHost.h"
#include "core/State.h"
#include "desktop/windows/GameWindows.h"

#include <QMainWindow>

#include <memory>

class Announcer;
class CoachWindow;
class Gfile;
class QDockWidget;
class Gplayer;
class QAction;
class QMenu;
class QtHost;
class Scores;
class TableView;

class Board : public QMainWindow
{
    Q_OBJECT

public:
    Board();
    ~Board() override;

    core::State &state() { return m_state; }
    core::Game &game() { return *m_game; }
    QtHost &host() { return *m_host; }
    TableView *table() const { return m_table; }
    /// The players and file windows are made at their first use, not at start-up.
    Gplayer *players() { return m_windows.players(); }
    Scores *scores() const { return m_windows.scores(); }
    Gfile *files() { return m_windows.files(); }
    CoachWindow *coach() const { return m_coach; }
    const core::Grades &grades() const { return m_grades; }

    /// The menu item of that name: "GameNew", "GameScoreOn", "Hrules" and so on.
    QAction *menuItem(const QString &name) const;
    /// What a screen reader is told besides the focused element's words.
    Announcer *announcer() const { return m_announcer; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    /// Runs a menu command and brings the check marks and the table up to date.
    void run(void (core::Game::*command)());
    void syncChecks();
    /// Tells a screen reader the item's menu when it is another than the last one told, and
    /// the check mark of a check item.
    void tellMenuItem(QMenu *menu, QAction *item);
    /// Gives the keys back to the table once no menu is open any more.
    void takeKeysBack();
    /// Shows the coach beside the table, or hides it; the table keeps the keys.
    void showCoach(bool shown);
    /// The key H: shows the coach, or, shown, hands it the keys.
    void coachKey();

    core::State m_state;
    std::unique_ptr<QtHost> m_host;
    core::Grades m_grades;
    /// The game reaches the real host through the grading one.
    std::unique_ptr<core::GradingHost> m_gradingHost;
    std::unique_ptr<core::Game> m_game;
    TableView *m_table = nullptr;
    GameWindows m_windows{*this};
    Announcer *m_announcer = nullptr;
    const QMenu *m_toldMenu = nullptr;
    /// A window of its own on X; on Wayland, where a window cannot place itself, docked at
    /// the table's right inside this one.
    std::unique_ptr<CoachWindow> m_coachWindow;
    QDockWidget *m_coachDock = nullptr;
    CoachWindow *m_coach = nullptr;
};
