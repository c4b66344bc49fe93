// A long game of four computer players through the real window: every box answered OK, a
// look at the process after every so many rounds, and the chain ended by a human player.
#pragma once

#include "ByHand.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>

/// Resident memory of this process in kB, from /proc/self/statm.
inline double residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

/// CPU time of this process so far, in seconds.
inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Receivers of every window's focusObjectChanged, with the widgets and windows that exist:
/// what a box that leaves something behind makes grow.
struct Leftovers
{
    int focusReceivers = 0;
    qsizetype widgets = 0;
    qsizetype windows = 0;
    qsizetype objects = 0;

    friend bool operator==(const Leftovers &, const Leftovers &) = default;

    static Leftovers now()
    {
        // receivers() is protected: a class derived from QObject may name it, and a pointer
        // to it then works on any object.
        struct Peek : QObject
        {
            static int count(const QObject *object, const char *signal)
            {
                constexpr int (QObject::*receivers)(const char *) const = &Peek::receivers;
                return (object->*receivers)(signal);
            }
        };
        Leftovers seen;
        for (const QWindow *window : QGuiApplication::allWindows())
            seen.focusReceivers += Peek::count(window, SIGNAL(focusObjectChanged(QObject *)));
        seen.widgets = QApplication::allWidgets().size();
        seen.windows = QGuiApplication::allWindows().size();
        QObjectList all{qApp};
        for (QWidget *top : QApplication::topLevelWidgets())
            all.append(top);
        for (QWindow *window : QGuiApplication::allWindows())
            all.append(window);
        for (const QObject *object : all)
            seen.objects += 1 + object->findChildren<QObject *>().size();
        return seen;
    }
};

/// Plays `rounds` concessions of the four computer players "*A" to "*D" through the window,
/// answering every box OK, and calls `look(round)` after each one. The last concession's
/// box is answered Cancel, and the new game it asks for is one of the human player "Ann",
/// which ends the chain. False when the chain did not end so.
inline bool playComputerRounds(Board &board, int rounds, const std::function<void(int)> &look)
{
    newGameByHand(board, {QStringLiteral("*A"), QStringLiteral("*B"), QStringLiteral("*C"),
                          QStringLiteral("*D")});
    int round = 0;
    bool isEnded = false;
    std::unique_ptr<WindowAction> newGame;
    QTimer answerer;
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        const bool isConcession = box->text().contains(QStringLiteral(", concedes with "));
        if (isConcession && round + 1 == rounds) {
            // Cancel asks for a new game: the players window opens from inside this command.
            newGame = std::make_unique<WindowAction>(board.players(), &board, [&] {
                Gplayer &players = *board.players();
                for (int i = 1; i <= 4; ++i)
                    players.findChild<QLineEdit *>(QStringLiteral("Pname%1").arg(i))->clear();
                players.findChild<QLineEdit *>(QStringLiteral("Pname1"))
                    ->setText(QStringLiteral("Ann"));
                players.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                isEnded = true;
            });
            box->button(QMessageBox::Cancel)->click();
        } else {
            box->button(QMessageBox::Ok)->click();
        }
        if (isConcession) {
            ++round;
            if (look)
                look(round);
        }
    });
    answerer.start();
    // *A's first turn by hand: a roll and the concession; the computer turns follow inside it.
    rollByHand(board);
    TableView *table = board.table();
    QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
    answerer.stop();
    return isEnded && round == rounds;
}
