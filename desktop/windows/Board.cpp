// The main window: the table, the menus, the keys of keyboard play and the end of the program.
#include "desktop/windows/Board.h"

#include "desktop/look/MenuBar.h"
#include "desktop/look/Pictures.h"
#include "desktop/look/Twips.h"
#include "desktop/system/Announcer.h"
#include "desktop/system/LineEditAccessible.h"
#include "desktop/system/Windowing.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/CoachWindow.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/Gplayer.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

Board::Board()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Board"));
    installLineEditAccessible();
    setWindowTitle(QStringLiteral("Ravolo Pro"));
    setWindowIcon(gameIcon());

    m_host = std::make_unique<QtHost>(m_windows);
    m_gradingHost = std::make_unique<core::GradingHost>(*m_host, m_state, m_grades);
    m_game = std::make_unique<core::Game>(m_state, *m_gradingHost);
    m_table = new TableView(m_state, *m_game, this);
    m_table->setObjectName(QStringLiteral("table"));
    setCentralWidget(m_table);
    m_windows.setTable(*m_table, *m_game);

    m_windows.setScores(std::make_unique<Scores>());
    Scores *scores = m_windows.scores();
    // The players and file windows hand the keys back themselves when they close.
    scores->installEventFilter(this);
    // Closed by the player, the board takes its check mark with it.
    connect(scores, &Scores::closed, this, [this] {
        if (m_state.GameScoreOn)
            run(&core::Game::GameScoreOn);
    });
    connect(m_table, &TableView::stateChanged, scores,
            [this, scores] { scores->setNext(m_state.current()); });

    m_announcer = new Announcer(this);
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        m_coachDock = new QDockWidget(this);
        m_coachDock->setObjectName(QStringLiteral("coachDock"));
        m_coachDock->setFeatures(QDockWidget::DockWidgetClosable);
        m_coach = new CoachWindow(m_state, m_grades, m_coachDock);
        m_coachDock->setWindowTitle(m_coach->windowTitle());
        m_coachDock->setWidget(m_coach);
        addDockWidget(Qt::RightDockWidgetArea, m_coachDock);
        m_coachDock->hide();
        // Its close box hides it; so does the window's minimizing, which leaves the tick.
        connect(m_coachDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (!visible && !isMinimized() && !m_coachDock->isVisible())
                menuItem(QStringLiteral("Coach"))->setChecked(false);
        });
    } else {
        m_coachWindow = std::make_unique<CoachWindow>(m_state, m_grades);
        m_coach = m_coachWindow.get();
        m_coach->installEventFilter(this);
    }
    connect(m_coach, &CoachWindow::closed, this,
            [this] { menuItem(QStringLiteral("Coach"))->setChecked(false); });
    connect(m_coach, &CoachWindow::keysBack, this, [this] {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    });
    // It follows the game at every step: the player's commands, and whatever a computer
    // turn does between the boxes it shows.
    connect(m_table, &TableView::stateChanged, m_coach, &CoachWindow::refresh);
    m_gradingHost->setObserver([this] { m_coach->refresh(); });

    buildMenus();
    // Every key goes to the window's own handler: no widget inside takes the focus, the
    // table draws its own.
    setFocusPolicy(Qt::StrongFocus);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(twipsPoint(3180, 3060));
    keepFixedSize(*this);
}

Board::~Board() = default;

QAction *Board::menuItem(const QString &name) const
{
    return findChild<QAction *>(name);
}

void Board::buildMenus()
{
    QMenuBar *bar = new MenuBar(this);
    setMenuBar(bar);
    // The bar takes its menus' font, the desktop's, as a desktop program's bar does; the
    // window font belongs to the table alone.
    bar->setFont(QApplication::font("QMenu"));
    const auto addItem = [this](QMenu *menu, const char *name, const QString &caption, auto handler,
                                const QKeySequence &shortcut = {}) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    const auto command = [this](void (core::Game::*member)()) {
        return [this, member] { run(member); };
    };
    const auto help = [this](core::HelpTopic topic) {
        return [this, topic] {
            m_game->showHelp(topic);
            m_table->update();
        };
    };

    QMenu *files = bar->addMenu(tr("Files"));
    files->setObjectName(QStringLiteral("Game"));
    addItem(files, "GameNew", tr("New game"), command(&core::Game::GameNew),
            QKeySequence(Qt::CTRL | Qt::Key_N));
    addItem(files, "GameSave", tr("Save game"), command(&core::Game::GameSave),
            QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(files, "GameLoad", tr("Load game"), command(&core::Game::GameLoad),
            QKeySequence(Qt::CTRL | Qt::Key_O));
    files->addSeparator()->setObjectName(QStringLiteral("non"));
    addItem(
        files, "GameEnd", tr("Exit"), [] { QApplication::quit(); },
        QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *options = bar->addMenu(tr("Options"));
    options->setObjectName(QStringLiteral("Opts"));
    addItem(options, "GameScoreOn", tr("Chalk board"), command(&core::Game::GameScoreOn))
        ->setCheckable(true);
    addItem(options, "GameDieOn", tr("Tumble dice"), command(&core::Game::GameDieOn))
        ->setCheckable(true);
    // The coach. Its key H reaches the window's own handler (see event()): it shows the coach,
    // then hands it the keys, where the item alone would only show and hide it.
    options->addSeparator();
    QAction *coach = addItem(
        options, "Coach", tr("Coach"), [this](bool checked) { showCoach(checked); },
        QKeySequence(Qt::Key_H));
    coach->setCheckable(true);

    QMenu *helper = bar->addMenu(tr("Help"));
    helper->setObjectName(QStringLiteral("Helper"));
    addItem(helper, "Hrules", tr("Rules"), help(core::HelpTopic::Rules), QKeySequence(Qt::Key_F1));
    addItem(helper, "Hmplay", tr("Match Play"), help(core::HelpTopic::MatchPlay));
    addItem(helper, "Hsnload", tr("Saving and Loading"), help(core::HelpTopic::SavingAndLoading));
    addItem(helper, "Hsboard", tr("The score board"), help(core::HelpTopic::ScoreBoard));
    addItem(helper, "Hdice", tr("Dice"), help(core::HelpTopic::Dice));
    addItem(helper, "Haudio", tr("Sounds"), help(core::HelpTopic::Sounds));
    helper->addSeparator()->setObjectName(QStringLiteral("none"));
    addItem(helper, "Habout", tr("About"), help(core::HelpTopic::About));
    addItem(helper, "Hkeys", tr("Keys"), help(core::HelpTopic::Keys));

    for (QMenu *menu : {files, options, helper}) {
        // A screen reader hears the highlighted item alone: its menu is told with it when
        // the keys move to another menu, and its check mark with a check item.
        connect(menu, &QMenu::hovered, this, [this, menu](QAction *item) {
            QTimer::singleShot(0, this, [this, menu, item] { tellMenuItem(menu, item); });
        });
        connect(menu, &QMenu::aboutToHide, this, &Board::takeKeysBack, Qt::QueuedConnection);
        // The bar opens the next menu by the keys and only then gives the focus back to the
        // window, which a screen reader hears in place of the menu: the menu's highlighted
        // item is told again once the bar is done.
    }

    // F10 opens the first menu, as the arrow keys after Alt do.
    auto *openMenus = new QAction(this);
    openMenus->setObjectName(QStringLiteral("openMenus"));
    openMenus->setShortcut(QKeySequence(Qt::Key_F10));
    // The bar takes the focus from the window, as it does after Alt: moving on to the next
    // menu then leaves the focus with the bar, where a screen reader would hear it go back
    // to the window in place of the menu.
    connect(openMenus, &QAction::triggered, this, [bar, files] {
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(files->menuAction());
    });
    addAction(openMenus);
}

void Board::tellMenuItem(QMenu *menu, QAction *item)
{
    if (menu->activeAction() != item || !menu->isVisible())
        return;
    const bool isNewMenu = menu != m_toldMenu;
    m_toldMenu = menu;
    if (!isNewMenu && !item->isCheckable())
        return;
    QString words = item->text();
    if (item->isCheckable())
        words = (item->isChecked() ? tr("%1, checked") : tr("%1, not checked")).arg(words);
    if (isNewMenu)
        words = tr("%1 menu: %2").arg(menu->title(), words);
    m_announcer->announce(words);
}

void Board::takeKeysBack()
{
    // Moving from one menu to the next closes one popup while another opens.
    if (QApplication::activePopupWidget() != nullptr)
        return;
    // The menu bar keeps the keys after Escape until the focus leaves it, and leaving lets it
    // go back to rest. Clearing its active action instead would leave it in the state of an
    // open menu: the next menu would then open as the pointer passes over it, and the click
    // meant to open it would close it again.
    if (isActiveWindow()) {
        setFocus(Qt::OtherFocusReason);
        // A screen reader was in the menu: it hears where on the table it is again.
        emit m_table->keysBack(true);
    }
    m_toldMenu = nullptr;
}

void Board::showCoach(bool shown)
{
    menuItem(QStringLiteral("Coach"))->setChecked(shown);
    if (m_coachDock != nullptr) {
        m_coachDock->setVisible(shown);
        if (shown)
            m_coach->show();
        return;
    }
    if (!shown) {
        m_coach->hide();
        return;
    }
    if (m_coach->isVisible())
        return;
    tieToMainWindow(*m_coach, *this);
    m_coach->placeBeside(*this);
    m_coach->show();
    // The table keeps the keys, also where the window manager hands them to a new window.
    activateWindow();
}

void Board::coachKey()
{
    if (!m_coach->isVisible()) {
        showCoach(true);
        return;
    }
    m_coach->takeKeys();
}

void Board::run(void (core::Game::*command)())
{
    ((*m_game).*command)();
    // Back from the players or the file window, the ring is on the dice again: a key left
    // on the number beside "%" would concede the round unseen.
    if (command == &core::Game::GameNew || command == &core::Game::GameSave ||
        command == &core::Game::GameLoad)
        m_table->restartFocus();
    syncChecks();
    m_table->update();
    emit m_table->stateChanged();
}

void Board::syncChecks()
{
    menuItem(QStringLiteral("GameScoreOn"))->setChecked(m_state.GameScoreOn);
    menuItem(QStringLiteral("GameDieOn"))->setChecked(m_state.GameDieOn);
}

bool Board::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_H && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    // Tab and Shift+Tab move the table's own focus, not the window's between widgets.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool isTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (isTab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            m_table->moveFocus(!back);
            return true;
        }
    }
    return QMainWindow::event(event);
}

bool Board::eventFilter(QObject *watched, QEvent *event)
{
    // The score board, closed with the keys, hands them back to this window, also where no
    // window manager moves the focus.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        // It had the keys, or nobody has them now that it is gone.
        const bool hadKeys = window->isActiveWindow() || QApplication::activeWindow() == nullptr;
        // At once, so that a window shown right after takes the keys in its turn.
        if (hadKeys && isVisible() && isEnabled() && QApplication::activeModalWidget() == nullptr)
            activateWindow();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Board::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() == 1) {
        m_game->keyPress(text.at(0).unicode());
        m_table->update();
        emit m_table->stateChanged();
    }
    event->accept();
    // Keyboard play: the same commands as the clicks, and only where a click would act.
    if (event->isAutoRepeat() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        m_table->pressKey({ElementKind::Flap, key - Qt::Key_0, 0, 0, 0, 0});
    else if (key == Qt::Key_Space || key == Qt::Key_Return)
        m_table->activate();
    else if (key == Qt::Key_Enter || text == QLatin1String("#"))
        m_table->pressKey({ElementKind::Tally, 0, 0, 0, 0, 0});
    else if (text == QLatin1String("%"))
        m_table->pressKey({ElementKind::Conceed, 0, 0, 0, 0, 0});
    else if (text == QLatin1String("="))
        m_table->repeatState();
    else if (key == Qt::Key_H)
        coachKey();
}

void Board::focusInEvent(QFocusEvent *event)
{
    QMainWindow::focusInEvent(event);
    // A screen reader hears the window get the focus; then it hears where on the table it is.
    QTimer::singleShot(0, m_table, [table = m_table] { emit table->keysBack(false); });
}

void Board::closeEvent(QCloseEvent *event)
{
    // While a command waits with the window disabled, the window stays.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    m_windows.scores()->hide();
    if (m_coachDock == nullptr)
        m_coach->hide();
    event->accept();
    QApplication::quit();
}
