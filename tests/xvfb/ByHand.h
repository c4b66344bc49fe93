// Playing in a real X server as a player does, and reading back what the X server shows.
#pragma once

#include "../desktop/Modal.h"

#include "core/State.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gplayer.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <vector>

/// The whole screen as the X server shows it.
inline QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

/// The screen's pixels under `rect`, given in logical pixels (as windows place themselves).
inline QRect inScreenPixels(const QRect &rect)
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QRect((QPointF(rect.topLeft()) * ratio).toPoint(),
                 (QSizeF(rect.size()) * ratio).toSize());
}

/// What the X server shows where `window` stands, painted afresh first.
inline QImage shotOf(QWidget &window)
{
    window.repaint();
    return screenShot().copy(inScreenPixels(window.frameGeometry()));
}

/// Files > New game: types `names` into boxes 1 to 4 ("vs PC" stays unticked), hands the open
/// players window to `whileOpen`, then clicks OK.
inline void newGameByHand(Board &board, const QStringList &names,
                          const std::function<void(Gplayer &)> &whileOpen = {})
{
    Gplayer &window = *board.players();
    whenWaiting([&] {
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the players window did not show");
        for (int i = 1; i <= 4; ++i) {
            auto *box = window.findChild<QLineEdit *>(QStringLiteral("Pname%1").arg(i));
            box->clear();
            if (i <= names.size())
                QTest::keyClicks(box, names[i - 1]);
        }
        if (whileOpen)
            whileOpen(window);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    board.menuItem(QStringLiteral("GameNew"))->trigger();
}

/// Clicks die 1, which rolls; returns the dice total.
inline int rollByHand(Board &board)
{
    TableView *table = board.table();
    QTest::mouseClick(table, Qt::LeftButton, {}, table->dieRect(1).center());
    return static_cast<int>(board.state().DiceTotal.value());
}

/// Flaps that add up to `total` (2 to 12) on a board where every flap is free.
inline std::vector<int> flapsFor(int total)
{
    if (total <= 9)
        return {total};
    return {9, total - 9};
}

inline void flipByHand(Board &board, int flap)
{
    TableView *table = board.table();
    QTest::mouseClick(table, Qt::LeftButton, {}, table->flapRect(flap).center());
}

/// Clicks the number beside "#"; message boxes it opens are answered OK.
inline void commitByHand(Board &board)
{
    BoxAnswerer boxes(&board);
    TableView *table = board.table();
    QTest::mouseClick(table, Qt::LeftButton, {}, table->tallyRect().center());
}

/// Clicks the number beside "%" (it takes clicks after a roll) and answers the concession's
/// message OK; returns its text.
inline QString concedeByHand(Board &board)
{
    BoxAnswerer boxes(&board);
    TableView *table = board.table();
    QTest::mouseClick(table, Qt::LeftButton, {}, table->conceedRect().center());
    return boxes.seen.empty() ? QString() : boxes.seen.front().text;
}
