// The main window: the table, the menus, the cheat key and the end of the program.
#include "desktop/Board.h"

#include "desktop/Gfile.h"
#include "desktop/Gplayer.h"
#include "desktop/Pictures.h"
#include "desktop/QtHost.h"
#include "desktop/Scores.h"
#include "desktop/TableView.h"
#include "desktop/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

// Sets up the main window around one game state and passes menu choices and typed characters to
// the game. The game works on that state, so the table is repainted after each call; menu commands
// also bring the check marks back in line with it. The score window is made together with the
// board, the player and file windows on first request, and all three are then kept. Closing the
// board ends the program, unless the window is disabled at that moment.
Board::Board()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Board"));
    setWindowTitle(QStringLiteral("Ravolo Pro"));
    setWindowIcon(gameIcon());

    // The order matters: the game is given the host, and the table is given the game, so each must
    // exist before the next is made.
    m_host = std::make_unique<QtHost>(*this);
    m_game = std::make_unique<core::Game>(m_state, *m_host);
    m_table = new TableView(m_state, *m_game, this);
    m_table->setObjectName(QStringLiteral("table"));
    setCentralWidget(m_table);

    m_scores = std::make_unique<Scores>();

    buildMenus();
    // Every key goes to the window's own handler: no element takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    // The layout now holds the window at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(twipsPoint(3180, 3060));
}

// Defined here because unique_ptr needs the complete types of the objects it deletes, which the
// includes above supply.
Board::~Board() = default;

Gplayer *Board::players()
{
    if (!m_players)
        m_players = std::make_unique<Gplayer>(this);
    return m_players.get();
}

Gfile *Board::files()
{
    // Made once and then reused, which is what keeps its drive, folder, pattern and name box for
    // the next save or load.
    if (!m_files)
        m_files = std::make_unique<Gfile>(this);
    return m_files.get();
}

QAction *Board::menuItem(const QString &name) const
{
    // The search goes down through the menu bar and its menus, since each action is a child of its
    // menu. It matches the object name given in buildMenus, not the caption, so translating
    // captions does no harm; an unknown name gives null.
    return findChild<QAction *>(name);
}

void Board::buildMenus()
{
    QMenuBar *bar = menuBar();
    // The bar takes its menus' font, the desktop's, as a desktop program's bar does; the
    // window font belongs to the table alone.
    bar->setFont(QApplication::font("QMenu"));
    const auto addItem = [this](QMenu *menu, const char *name, const QString &caption,
                                auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // The member pointer is captured by value because the returned handler is called long after
    // buildMenus has returned.
    const auto command = [this](void (core::Game::*member)()) {
        return [this, member] { run(member); };
    };
    // Help topics bypass run(), so they repaint the table but neither touch the check marks nor
    // emit stateChanged.
    const auto help = [this](core::HelpTopic topic) {
        return [this, topic] {
            m_game->showHelp(topic);
            m_table->update();
        };
    };

    QMenu *files = bar->addMenu(tr("Files"));
    files->setObjectName(QStringLiteral("Game"));
    addItem(files, "GameNew", tr("New game"), command(&core::Game::GameNew));
    addItem(files, "GameSave", tr("Save game"), command(&core::Game::GameSave));
    addItem(files, "GameLoad", tr("Load game"), command(&core::Game::GameLoad));
    files->addSeparator()->setObjectName(QStringLiteral("non"));
    addItem(files, "GameEnd", tr("Exit"), [] { QApplication::quit(); });

    QMenu *options = bar->addMenu(tr("Options"));
    options->setObjectName(QStringLiteral("Opts"));
    // The object name must match the one syncChecks looks up, as the result there is used without
    // a null test.
    addItem(options, "GameScoreOn", tr("Chalk board"), command(&core::Game::GameScoreOn))
        ->setCheckable(true);
    addItem(options, "GameDieOn", tr("Tumble dice"), command(&core::Game::GameDieOn))
        ->setCheckable(true);

    QMenu *helper = bar->addMenu(tr("Help"));
    helper->setObjectName(QStringLiteral("Helper"));
    addItem(helper, "Hrules", tr("Rules"), help(core::HelpTopic::Rules));
    addItem(helper, "Hmplay", tr("Match Play"), help(core::HelpTopic::MatchPlay));
    addItem(helper, "Hsnload", tr("Saving and Loading"), help(core::HelpTopic::SavingAndLoading));
    addItem(helper, "Hsboard", tr("The score board"), help(core::HelpTopic::ScoreBoard));
    addItem(helper, "Hdice", tr("Dice"), help(core::HelpTopic::Dice));
    addItem(helper, "Haudio", tr("Sounds"), help(core::HelpTopic::Sounds));
    helper->addSeparator()->setObjectName(QStringLiteral("none"));
    addItem(helper, "Habout", tr("About"), help(core::HelpTopic::About));
}

// The checks and the repaint come after the command, so that they show the state it left behind.
void Board::run(void (core::Game::*command)())
{
    ((*m_game).*command)();
    syncChecks();
    m_table->update();
    emit m_table->stateChanged();
}

void Board::syncChecks()
{
    // Qt flips a checkable item itself on a click, before the command runs. Setting it from the
    // state corrects that: if the command leaves GameScoreOn false, the new mark goes off again.
    // setChecked does not emit triggered, so no command runs a second time.
    menuItem(QStringLiteral("GameScoreOn"))->setChecked(m_state.GameScoreOn);
    menuItem(QStringLiteral("GameDieOn"))->setChecked(m_state.GameDieOn);
}

void Board::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Shift or an arrow key gives empty text, and a character outside the BMP gives two UTF-16
    // units; neither reaches the game.
    if (text.size() == 1) {
        m_game->keyPress(text.at(0).unicode());
        m_table->update();
        emit m_table->stateChanged();
    }
    event->accept();
}

void Board::closeEvent(QCloseEvent *event)
{
    // While a command waits with the window disabled, the window stays.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // The score window is a separate object held by the board, so it is hidden explicitly.
    m_scores->hide();
    event->accept();
    // Quitting explicitly ends the program even if another top-level window is still visible.
    QApplication::quit();
}
