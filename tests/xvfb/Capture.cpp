// Shows the game in the X server it is given and saves the README's pictures into a folder.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/system/Sound.h"
#include "desktop/windows/QtHost.h"
#include "desktop/windows/Scores.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>
#include <iterator>

namespace {

bool save(const QImage &image, const QDir &folder, const char *name)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s: %d x %d\n", qPrintable(path), image.width(), image.height());
    return true;
}

/// The screen around `windows`, in front to back order: what they show, on a plain desk, so
/// that a black window stands out from the X server's black background.
QImage windowsOnDesk(const std::vector<QWidget *> &windows)
{
    QRect around;
    for (const QWidget *window : windows)
        around |= inScreenPixels(window->frameGeometry());
    // Pixel for pixel: the shot of a scaled screen would otherwise be drawn at half size.
    QImage screen = screenShot();
    screen.setDevicePixelRatio(1);
    QImage picture(around.size(), QImage::Format_RGB32);
    picture.fill(QColor(0x5f, 0x73, 0x87));
    QPainter painter(&picture);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        const QRect rect = inScreenPixels((*window)->frameGeometry());
        painter.drawImage(rect.topLeft() - around.topLeft(), screen.copy(rect));
    }
    return picture;
}

/// Rolls, flips the flaps that match, commits, rolls again and concedes; `flipped` runs once
/// the first flap is up.
void playTurn(Board &board, const std::function<void()> &flipped = {})
{
    const std::vector<int> flaps = flapsFor(rollByHand(board));
    for (std::size_t i = 0; i < flaps.size(); ++i) {
        flipByHand(board, flaps[i]);
        if (i == 0 && flipped)
            flipped();
    }
    commitByHand(board);
    rollByHand(board);
    concedeByHand(board);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ravolo"));
    if (argc != 2 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER, in an X server\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    installFontSubstitutions();

    bool ok = true;
    {
        Board board;
        // Fixed dice, so that each picture shows what its caption says: Rookie rolls 5 and 3
        // (flap 8 goes up for the second picture), then 6 and 6; Dibo rolls 4 and 5, then 2
        // and 1.
        static constexpr int dice[] = {5, 3, 6, 6, 4, 5, 2, 1};
        board.host().setRandomSource([next = std::size_t{0}]() mutable {
            const int die = dice[next++ % std::size(dice)];
            return (die - 0.5) / 6;
        });
        board.show();
        if (!QTest::qWaitForWindowExposed(&board)) {
            std::fprintf(stderr, "the main window did not show\n");
            return 1;
        }
        ok = save(shotOf(board), folder, "table.png") && ok;

        newGameByHand(board, {QStringLiteral("Rookie"), QStringLiteral("Dibo")});
        playTurn(board, [&] { ok = save(shotOf(board), folder, "rolled.png") && ok; });
        playTurn(board);

        board.menuItem(QStringLiteral("GameScoreOn"))->trigger();
        Scores &scores = *board.scores();
        ok = QTest::qWaitForWindowExposed(&scores) && ok;
        board.repaint();
        scores.repaint();
        ok = save(windowsOnDesk({&scores, &board}), folder, "scoreboard.png") && ok;
    }
    shutdownSound();
    return ok ? 0 : 1;
}
