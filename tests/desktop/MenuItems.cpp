// Prints each item of the main window's menus as "Menu > Item", one a line, for the check that
// the manual page names them all.
#include "desktop/windows/Board.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Board board;
    const auto caption = [](const QAction *action) {
        return action->text().remove(QLatin1Char('&')).toStdString();
    };
    for (const QAction *menu : board.menuBar()->actions()) {
        if (menu->menu() == nullptr)
            continue;
        for (const QAction *item : menu->menu()->actions()) {
            if (!item->isSeparator())
                std::cout << caption(menu) << " > " << caption(item) << '\n';
        }
    }
    return std::cout.flush() ? 0 : 1;
}
