// What the X server shows of each window: where it stands, the colour of every element, the
// ink of every text, the rail's signs clear of the numbers beside them, and the score board's
// figures under their headings. Places and colours are written out from the window design.
#include "ByHand.h"

#include "desktop/look/Twips.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/Scores.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// The design's colours as the screen shows them (red, green, blue).
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Grey = qRgb(128, 128, 128);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb Cloth = qRgb(0, 128, 0);
const QRgb DarkGreen = qRgb(0, 64, 0);
const QRgb DarkRed = qRgb(64, 0, 0);
const QRgb Olive = qRgb(128, 128, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb DarkYellow = qRgb(192, 192, 0);
const QRgb PaleYellow = qRgb(255, 255, 224);
const QRgb LightGreen = qRgb(128, 255, 128);

/// Twips to logical pixels, 15 to one.
int px(double twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect pxRect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(left + width) - px(left), px(top + height) - px(top));
}

QString name(QRgb rgb)
{
    return QColor(rgb).name();
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

/// The whole screen, in device pixels, and the ratio to logical ones.
struct Shot
{
    QImage image;
    qreal ratio = 1;

    /// The device pixel at the middle of logical pixel `p`.
    QRgb at(QPoint p) const
    {
        const QPoint d(static_cast<int>(std::floor((p.x() + 0.5) * ratio)),
                       static_cast<int>(std::floor((p.y() + 0.5) * ratio)));
        return image.pixel(d) | 0xff000000;
    }

    /// The device pixels that lie wholly inside logical `r`.
    QRect device(const QRect &r) const
    {
        return QRect(QPoint(static_cast<int>(std::ceil(r.left() * ratio)),
                            static_cast<int>(std::ceil(r.top() * ratio))),
                     QPoint(static_cast<int>(std::floor((r.right() + 1) * ratio)) - 1,
                            static_cast<int>(std::floor((r.bottom() + 1) * ratio)) - 1)) &
               image.rect();
    }

    /// How many device pixels inside logical `r` have the colour `rgb`, give or take a few
    /// levels: the full-coverage ink of a text drawn in that colour.
    int count(const QRect &r, QRgb rgb, int tolerance = 10) const
    {
        const QRect d = device(r);
        int n = 0;
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                n += near(image.pixel(x, y), rgb, tolerance) ? 1 : 0;
        return n;
    }
};

Shot takeShot()
{
    QApplication::processEvents();
    Shot shot;
    shot.image = screenShot();
    shot.ratio = shot.image.devicePixelRatio();
    shot.image.setDevicePixelRatio(1);
    return shot;
}

/// The colour at logical `p` once the screen shows `expected` there, or what it shows after
/// two seconds: a window just raised on a loaded machine may reach the screen a little late.
QRgb settledColour(QPoint p, QRgb expected)
{
    QDeadlineTimer deadline(2000);
    for (;;) {
        const QRgb seen = takeShot().at(p);
        if (near(seen, expected, 2) || deadline.hasExpired())
            return seen;
        QTest::qWait(50);
    }
}

/// One point of a window, in logical pixels of its client area, and the colour it shows.
struct Sample
{
    const char *what;
    QPoint at;
    QRgb colour;
};

/// Text ink: inside `box` there are at least `least` pixels of the text's colour.
struct Ink
{
    const char *what;
    QRect box;
    QRgb colour;
    int least;
};

void addSamples(const std::vector<Sample> &samples)
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    for (const Sample &s : samples)
        QTest::newRow(s.what) << s.at << s.colour;
}

void addInk(const std::vector<Ink> &inks)
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("least");
    for (const Ink &i : inks)
        QTest::newRow(i.what) << i.box << i.colour << i.least;
}

/// Column runs of `mask` along x, parted where at least `gap` columns in a row are empty.
struct Run
{
    int first;
    int last;
    int top;
    int bottom;
};

std::vector<Run> runsOf(const std::vector<std::vector<bool>> &mask, int gap)
{
    std::vector<Run> runs;
    const int width = mask.empty() ? 0 : static_cast<int>(mask[0].size());
    int empty = gap;
    for (int x = 0; x < width; ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < static_cast<int>(mask.size()); ++y) {
            if (mask[y][x]) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top < 0) {
            ++empty;
            continue;
        }
        if (empty >= gap || runs.empty()) {
            runs.push_back({x, x, top, bottom});
        } else {
            Run &run = runs.back();
            run.last = x;
            run.top = std::min(run.top, top);
            run.bottom = std::max(run.bottom, bottom);
        }
        empty = 0;
    }
    return runs;
}

QString describe(const std::vector<Run> &runs)
{
    QStringList parts;
    for (const Run &r : runs)
        parts << QStringLiteral("%1-%2").arg(r.first).arg(r.last);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class LooksTest : public QObject
{
    Q_OBJECT

private:
    /// The main window's client area (under the menu bar) on the screen.
    QPoint tableOrigin() const
    {
        // No window manager: the window's corner is where the game put it.
        return QPoint(px(3180), px(3060) + m_board->menuBar()->height());
    }

    void checkSample(QPoint origin)
    {
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        const QRgb seen = settledColour(origin + at, colour);
        QVERIFY2(near(seen, colour, 2), qPrintable(QStringLiteral("(%1, %2) shows %3, not %4")
                                                       .arg(at.x())
                                                       .arg(at.y())
                                                       .arg(name(seen), name(colour))));
    }

    void checkInk(QPoint origin)
    {
        QFETCH(QRect, box);
        QFETCH(QRgb, colour);
        QFETCH(int, least);
        // A window just raised on a loaded machine may reach the screen a little late.
        QDeadlineTimer deadline(2000);
        int found = takeShot().count(box.translated(origin), colour);
        while (found < least && !deadline.hasExpired()) {
            QTest::qWait(50);
            found = takeShot().count(box.translated(origin), colour);
        }
        QVERIFY2(found >= least, qPrintable(QStringLiteral("%1 pixels of %2 in (%3, %4) %5 x %6")
                                                .arg(found)
                                                .arg(name(colour))
                                                .arg(box.x())
                                                .arg(box.y())
                                                .arg(box.width())
                                                .arg(box.height())));
    }

    Gplayer *showPlayers()
    {
        Gplayer *window = m_board->players();
        window->open();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        window->raise();
        window->repaint();
        return window;
    }

    Gfile *showFiles()
    {
        Gfile *window = m_board->files();
        window->prepare(QStringLiteral("Save game as?"));
        window->setFolder(m_folder.path());
        // Opening a folder empties the name box.
        window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("*.SAV"));
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        window->raise();
        window->repaint();
        return window;
    }

    Scores *showScores(const std::vector<std::string> &lines)
    {
        Scores *window = m_board->scores();
        window->setLines(lines);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        window->raise();
        QApplication::processEvents();
        window->repaint();
        // Its header's ink on the screen: a window just raised on a loaded machine may reach
        // the screen a little late.
        const QRect header =
            QRect(px(270), 0, px(4395) - px(270), px(255)).translated(px(285), px(1665));
        QDeadlineTimer deadline(2000);
        while (takeShot().count(header, LightGreen, 32) < 10 && !deadline.hasExpired())
            QTest::qWait(50);
        return window;
    }

    void hideAll()
    {
        m_board->players()->hide();
        m_board->files()->hide();
        m_board->scores()->hide();
        m_board->setEnabled(true);
        QApplication::processEvents();
    }

    std::unique_ptr<Board> m_board;
    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs in a real X server");
        QVERIFY(m_folder.isValid());
        QFile file(m_folder.filePath(QStringLiteral("match.sav")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        installFontSubstitutions();
        m_board = std::make_unique<Board>();
        m_board->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_board.get()));
    }
    void cleanupTestCase() { m_board.reset(); }
    void init() { hideAll(); }

    // The table at start, from the back to the front: blocks, the hinge line, the plates,
    // the flaps, the dice. Each element is sampled inside, and on its edge where a pixel off
    // would show another colour.
    void mainWindowShowsEachElement_data()
    {
        std::vector<Sample> samples{
            {"the cloth", {200, 113}, Cloth},
            {"Block(0) outline at the window's corner", {0, 0}, Black},
            {"Block(0) fill", {309, 20}, DarkRed},
            {"Block(1) left post", {8, 100}, DarkRed},
            {"Block(1) outline", {0, 100}, Black},
            {"Block(2) right post", {320, 100}, DarkRed},
            {"Block(2) outline", {px(4680), 100}, Black},
            {"Block(3) bottom bar", {3, 147}, DarkRed},
            {"Block(3) outline", {200, px(2040)}, Black},
            {"Block(4) left shadow", {20, 100}, DarkGreen},
            {"Block(4) right edge", {px(372) - 1, 100}, DarkGreen},
            {"cloth right of Block(4)", {px(372), 100}, Cloth},
            {"Block(5) top shadow", {px(1260), 60}, DarkGreen},
            {"Block(5) lower edge", {px(1260), px(972) - 1}, DarkGreen},
            {"cloth below Block(5)", {px(1260), px(972)}, Cloth},
            {"Line1(1) between flaps 1 and 2", {px(780), px(600)}, Olive},
            {"Line1(1) between flaps 8 and 9", {px(4140), px(600)}, Olive},
            {"Block(0) under Line1(1)", {px(780), px(600) + 1}, DarkRed},
            {"Die(1) corner", {px(2280), px(1200)}, Black},
            {"Die(1) face", {px(2280) + 1, px(1200) + 1}, White},
            {"cloth left of Die(1)", {px(2280) - 1, px(1200) + 1}, Cloth},
            {"Die(2) lower left corner", {px(2400), px(1440) + 17}, Black},
            {"Die(2) face", {px(2400) + 1, px(1440) + 16}, White},
            {"cloth below Die(2)", {px(2400) + 1, px(1440) + 18}, Cloth},
        };
        // The rows' names must outlive the rows.
        static std::vector<QByteArray> names;
        names.clear();
        names.reserve(9 * 6);
        for (int n = 1; n <= 9; ++n) {
            const double left = 360 + 480 * (n - 1);
            const QRect plate = pxRect(left, 120, 372, 492);
            const QRect flap = pxRect(left, 600, 372, 492);
            const auto add = [&](const QString &what, QPoint at, QRgb colour) {
                names.push_back(what.toUtf8());
                samples.push_back({names.back().constData(), at, colour});
            };
            add(QStringLiteral("Numb(%1) border").arg(n), plate.topLeft(), Black);
            add(QStringLiteral("Numb(%1) fill").arg(n), plate.topLeft() + QPoint(2, 2), DarkGreen);
            add(QStringLiteral("Block(0) left of Numb(%1)").arg(n), plate.topLeft() + QPoint(-1, 2),
                DarkRed);
            add(QStringLiteral("Flap(%1) border").arg(n), flap.bottomLeft(), Black);
            add(QStringLiteral("Flap(%1) fill").arg(n), flap.bottomLeft() + QPoint(2, -2), DarkRed);
            add(QStringLiteral("cloth below Flap(%1)").arg(n), flap.bottomLeft() + QPoint(2, 1),
                Cloth);
        }
        addSamples(samples);
    }
    void mainWindowShowsEachElement() { checkSample(tableOrigin()); }

    // The texts at start: digits in yellow, the rail in dark yellow, and the two numbers
    // engraved as disabled labels are.
    void mainWindowTextsHaveTheirInk_data()
    {
        std::vector<Ink> inks{
            {"Label1: the rail", pxRect(120, 2040, 4692, 252), DarkYellow, 20},
            {"Conceed disabled: white", QRect(px(480), px(2040), 10, 16), White, 2},
            {"Conceed disabled: grey", QRect(px(480), px(2040), 10, 16), Grey, 2},
            {"Tally disabled: white", QRect(px(4344), px(2040), 10, 16), White, 2},
            {"Tally disabled: grey", QRect(px(4344), px(2040), 10, 16), Grey, 2},
        };
        static std::vector<QByteArray> names;
        names.clear();
        names.reserve(9);
        for (int n = 1; n <= 9; ++n) {
            names.push_back(QStringLiteral("Numb(%1): its digit").arg(n).toUtf8());
            inks.push_back({names.back().constData(),
                            pxRect(360 + 480 * (n - 1), 120, 372, 492).adjusted(1, 1, -1, -1),
                            Yellow, 10});
        }
        addInk(inks);
    }
    void mainWindowTextsHaveTheirInk() { checkInk(tableOrigin()); }

    // After a roll both numbers take clicks and are drawn in pale yellow.
    void enabledRailNumbersArePaleYellow()
    {
        rollByHand(*m_board);
        QVERIFY(m_board->state().Tally.enabled && m_board->state().Conceed.enabled);
        m_board->table()->repaint();
        const Shot shot = takeShot();
        const QPoint origin = tableOrigin();
        for (const double left : {480.0, 4344.0}) {
            const QRect box = QRect(px(left), px(2040), 10, 16).translated(origin);
            QVERIFY2(shot.count(box, PaleYellow) >= 3, qPrintable(QString::number(left)));
            QCOMPARE(shot.count(box, White, 0), 0);
        }
    }

    // "%" and "#" stand beside their numbers: the number beside "%" starts right of it and
    // the number beside "#" ends left of it, more than 2 pixels from the sign's ink, however
    // wide the numbers are and whether or not they are enabled.
    void railSignsStandClearOfTheNumbers_data()
    {
        QTest::addColumn<QString>("conceed");
        QTest::addColumn<QString>("tally");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("at start") << "0"
                                  << "0" << false;
        QTest::newRow("widest numbers") << "100"
                                        << "45" << true;
        QTest::newRow("one digit each, enabled") << "8"
                                                 << "7" << true;
    }
    void railSignsStandClearOfTheNumbers()
    {
        QFETCH(QString, conceed);
        QFETCH(QString, tally);
        QFETCH(bool, enabled);
        // A display of ratio 2 has no room for the window at its place.
        if (!QGuiApplication::primaryScreen()->geometry().contains(m_board->frameGeometry()))
            m_board->move(0, 0);
        QApplication::processEvents();
        core::State &state = m_board->state();
        const core::Label savedTally = state.Tally;
        const core::Label savedConceed = state.Conceed;
        const QPoint origin = m_board->table()->mapToGlobal(QPoint(0, 0));

        // The rail alone, then with the two numbers: what differs is the numbers' ink.
        state.Tally.caption.clear();
        state.Conceed.caption.clear();
        m_board->table()->repaint();
        const Shot bare = takeShot();
        state.Tally = {tally.toStdString(), enabled};
        state.Conceed = {conceed.toStdString(), enabled};
        m_board->table()->repaint();
        const Shot with = takeShot();
        state.Tally = savedTally;
        state.Conceed = savedConceed;
        m_board->table()->repaint();

        const qreal ratio = bare.ratio;
        const QRect rail = bare.device(pxRect(120, 2040, 4692, 252).translated(origin));
        const int w = rail.width();
        const int h = rail.height();
        std::vector<std::vector<bool>> railInk(h, std::vector<bool>(w));
        std::vector<std::vector<bool>> numberInk(h, std::vector<bool>(w));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb before = bare.image.pixel(rail.left() + x, rail.top() + y);
                const QRgb after = with.image.pixel(rail.left() + x, rail.top() + y);
                railInk[y][x] = qGreen(before) > 40 && qBlue(before) < 20;
                numberInk[y][x] = !near(before, after, 8);
            }
        }
        // The hyphens' rows, seen in the middle of the rail; the signs reach above or below.
        std::vector<bool> band(h);
        for (int y = 0; y < h; ++y)
            for (int x = w / 3; x < 2 * w / 3; ++x)
                band[y] = band[y] || railInk[y][x];
        std::vector<std::vector<bool>> tall = railInk;
        for (int y = 0; y < h; ++y)
            if (band[y])
                std::fill(tall[y].begin(), tall[y].end(), false);
        // From the left: "+", then "%"; from the right: "+", then "#". A hyphen parts them.
        const std::vector<Run> signs = runsOf(tall, static_cast<int>(std::ceil(3 * ratio)));
        QVERIFY2(signs.size() >= 4, qPrintable(describe(signs)));
        const Run percent = signs[1];
        const Run pound = signs[signs.size() - 2];

        const std::vector<Run> numbers = runsOf(numberInk, static_cast<int>(std::ceil(20 * ratio)));
        QVERIFY2(numbers.size() == 2, qPrintable(describe(numbers)));
        const int clear = static_cast<int>(std::ceil(2 * ratio));
        QVERIFY2(numbers[0].first > percent.last + clear,
                 qPrintable(QStringLiteral("the number beside %: %1, the sign: %2")
                                .arg(describe({numbers[0]}), describe({percent}))));
        QVERIFY2(numbers[1].last < pound.first - clear,
                 qPrintable(QStringLiteral("the number beside #: %1, the sign: %2")
                                .arg(describe({numbers[1]}), describe({pound}))));
        // The signs stand near the numbers, not anywhere left or right of them.
        QVERIFY2(numbers[0].first - percent.last < 12 * ratio, qPrintable(describe(signs)));
        QVERIFY2(pound.first - numbers[1].last < 20 * ratio, qPrintable(describe(signs)));
    }

    void menuBarAndMenusShareTheDesktopFont()
    {
        QMenuBar *bar = m_board->menuBar();
        for (QAction *menu : bar->actions())
            QCOMPARE(bar->font(), menu->menu()->font());
        QVERIFY(bar->font() != m_board->table()->windowFont());
    }

    // The players window where the design puts it, grey, with black captions and flat white
    // boxes and buttons bordered by one black pixel.
    void playersWindowShowsEachElement_data()
    {
        addSamples({
            {"the window's corner", {0, 0}, Silver},
            {"the window's last pixel", {424, 241}, Silver},
            {"Pname(1) border", {216, 32}, Black},
            {"Pname(1) face", {216 + 100, 32 + 2}, White},
            {"Pname(1) far border", {216 + 112, 32 + 18}, Black},
            {"grey right of Pname(1)", {216 + 113, 32 + 9}, Silver},
            {"Pname(2) border", {216, 64}, Black},
            {"Pname(2) face", {216 + 1, 64 + 1}, White},
            {"Pname(3) border", {216, 96 + 18}, Black},
            {"Pname(3) face", {216 + 111, 96 + 17}, White},
            {"grey below Pname(3)", {216 + 50, 96 + 19}, Silver},
            {"Pname(4) border", {216, 144}, Black},
            {"Command1 border", {32, 200}, Black},
            {"Command1 face", {32 + 1, 200 + 1}, White},
            {"Command1 face, lower right", {32 + 87, 200 + 23}, White},
            {"grey left of Command1", {31, 210}, Silver},
            {"Command2 border", {168, 224}, Black},
            {"Command2 face", {168 + 1, 200 + 1}, White},
            {"Command2 face, lower right", {168 + 87, 200 + 23}, White},
            {"Command3 border", {304 + 88, 200}, Black},
            {"Command3 face", {304 + 1, 200 + 1}, White},
            {"Command3 face, lower right", {304 + 87, 200 + 23}, White},
        });
    }
    void playersWindowShowsEachElement()
    {
        QVERIFY(showPlayers());
        checkSample(QPoint(px(2940), px(2400)));
        // The screen's black just outside, where a misplaced window would show grey.
        const Shot shot = takeShot();
        QCOMPARE(name(shot.at(QPoint(px(2940) - 1, px(2400) + 1))), name(Black));
        QCOMPARE(name(shot.at(QPoint(px(2940) + 1, px(2400) - 1))), name(Black));
    }

    void playersWindowTextsHaveTheirInk_data()
    {
        addInk({
            {"Label1(0) Player 1", QRect(112, 32, 89, 17), Black, 8},
            {"Label1(1) Player 2", QRect(112, 64, 89, 17), Black, 8},
            {"Label1(2) Player 3", QRect(112, 96, 89, 17), Black, 8},
            {"Check1 vs PC", QRect(144 + 16, 144, 41, 17), Black, 8},
            {"Pname(1) Rookie", QRect(217, 33, 111, 17), Black, 8},
            {"Command1 OK", QRect(32 + 4, 200 + 4, 81, 17), Black, 6},
            {"Command2 Clear", QRect(168 + 4, 200 + 4, 81, 17), Black, 6},
            {"Command3 Cancel", QRect(304 + 4, 200 + 4, 81, 17), Black, 6},
        });
    }
    void playersWindowTextsHaveTheirInk()
    {
        QVERIFY(showPlayers());
        checkInk(QPoint(px(2940), px(2400)));
    }

    // The file window: grey, white lists and boxes with a one-pixel black border, and the
    // two buttons' faces in exactly their dark and middle greens.
    void fileWindowShowsEachElement_data()
    {
        addSamples({
            {"the window's corner", {0, 0}, Silver},
            {"the window's last pixel", {419, 372}, Silver},
            {"Drive1 border", {27, 18}, Black},
            {"Drive1 face", {27 + 60, 18 + 2}, White},
            {"grey left of Drive1", {26, 28}, Silver},
            {"Dir1 border", {27, 45}, Black},
            {"Dir1 face", {27 + 160, 45 + 190}, White},
            {"Dir1 far border", {27 + 171, 45 + 196}, Black},
            {"grey right of Dir1", {27 + 172, 45 + 100}, Silver},
            {"Combo1 border", {216, 18 + 20}, Black},
            {"Combo1 face", {216 + 60, 18 + 18}, White},
            {"File1 border", {216, 45}, Black},
            {"File1 face", {216 + 160, 45 + 190}, White},
            {"File1 far border", {216 + 171, 45 + 196}, Black},
            {"grey below File1", {216 + 100, 45 + 197}, Silver},
            {"Text1 border", {54, 279}, Black},
            {"Text1 face", {54 + 290, 279 + 2}, White},
            {"Text1 far border", {54 + 297, 279 + 18}, Black},
            {"Command1 border", {90, 315}, Black},
            {"Command1 face", {90 + 1, 315 + 1}, DarkGreen},
            {"Command1 face, lower right", {90 + 103, 315 + 23}, DarkGreen},
            {"Command1 face, middle left", {90 + 10, 315 + 12}, DarkGreen},
            {"Command1 far border", {90 + 104, 315 + 24}, Black},
            {"grey right of Command1", {90 + 105, 315 + 12}, Silver},
            {"Command2 border", {216, 315}, Black},
            {"Command2 face", {216 + 1, 315 + 1}, Cloth},
            {"Command2 face, lower right", {216 + 103, 315 + 23}, Cloth},
            {"Command2 face, middle right", {216 + 95, 315 + 12}, Cloth},
        });
    }
    void fileWindowShowsEachElement()
    {
        QVERIFY(showFiles());
        checkSample(QPoint(px(2670), px(1830)));
        QCOMPARE(name(settledColour(QPoint(px(2670) - 1, px(1830) + 1), Black)), name(Black));
        QCOMPARE(name(settledColour(QPoint(px(2670) + 1, px(1830) - 1), Black)), name(Black));
    }

    void fileWindowTextsHaveTheirInk_data()
    {
        addInk({
            {"Drive1 its drive", QRect(28, 19, 140, 19), Black, 2},
            {"Dir1 the root's line", QRect(28, 46, 170, 16), Black, 2},
            {"Combo1 *.sav", QRect(217, 19, 140, 19), Black, 6},
            {"File1 match.sav", QRect(217, 46, 170, 16), Black, 8},
            {"Text1 *.SAV", QRect(55, 280, 296, 17), Black, 6},
            {"Command1 OK in yellow", QRect(90 + 4, 315 + 4, 97, 17), Yellow, 6},
            {"Command2 Cancel in yellow", QRect(216 + 4, 315 + 4, 97, 17), Yellow, 8},
        });
    }
    void fileWindowTextsHaveTheirInk()
    {
        QVERIFY(showFiles());
        checkInk(QPoint(px(2670), px(1830)));
    }

    // The score board: black, its header in light green, its lines in pale yellow, and the
    // list's border as flat and black as the window.
    void scoreBoardShowsEachElement()
    {
        Scores *scores = showScores({"Rookie\t1 - 45 - 45 - 0 - ", "Dibo\t1 - 45 - 45 - 0 - "});
        QVERIFY(scores);
        const QPoint origin(px(285), px(1665));
        const Shot shot = takeShot();
        const QRect window(origin, QSize(px(4395), px(2175)));
        const QRect header = QRect(px(270), 0, px(4395) - px(270), px(255)).translated(origin);
        const QRect list = pxRect(135, 270, 4065, 1410).translated(origin);
        // The header's small letters have few pixels of full ink: a wider margin, still far
        // from white or yellow.
        QVERIFY2(shot.count(header, LightGreen, 32) >= 10, "the header's ink");
        QVERIFY2(shot.count(list.adjusted(1, 1, -1, -1), PaleYellow) >= 40, "the lines' ink");
        // No frame or bevel of any other colour around the list.
        for (int x = list.left(); x <= list.right(); ++x) {
            QCOMPARE(name(shot.at(QPoint(x, list.top()))), name(Black));
            QCOMPARE(name(shot.at(QPoint(x, list.bottom()))), name(Black));
        }
        for (int y = list.top(); y <= list.bottom(); ++y) {
            QCOMPARE(name(shot.at(QPoint(list.left(), y))), name(Black));
            QCOMPARE(name(shot.at(QPoint(list.right(), y))), name(Black));
        }
        // Where the texts begin: "Player" after the header's four blanks, at the window's
        // left; a name just inside the list.
        int headerLeft = -1;
        int lineLeft = -1;
        for (int x = window.left(); x <= window.right() && (headerLeft < 0 || lineLeft < 0); ++x) {
            for (int y = window.top(); y <= window.bottom(); ++y) {
                const QRgb seen = shot.at(QPoint(x, y));
                if (headerLeft < 0 && header.contains(x, y) && qGreen(seen) > 100)
                    headerLeft = x - origin.x();
                if (lineLeft < 0 && list.contains(x, y) && qBlue(seen) > 100)
                    lineLeft = x - origin.x();
            }
        }
        QVERIFY2(headerLeft >= px(270) + 4 && headerLeft <= px(270) + 10,
                 qPrintable(QString::number(headerLeft)));
        QVERIFY2(lineLeft >= px(135) + 1 && lineLeft <= px(135) + 8,
                 qPrintable(QString::number(lineLeft)));
    }

    // Each figure starts under its heading while the names leave room before "Rounds"; a
    // name too wide moves the figures right, in order, the same on every line.
    void scoreFiguresStandUnderTheirHeadings_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("namesFit");
        QTest::newRow("one short name") << QStringList{"Al\t3 - 41 - 13 - 0 - "} << true;
        QTest::newRow("two names that fit")
            << QStringList{"Al\t1 - 45 - 45 - 0 - ", "Dibo\t12 - 45 - 3 - 1 - "} << true;
        QTest::newRow("a name too wide")
            << QStringList{"Al\t1 - 45 - 45 - 0 - ", "Bartholomew\t2 - 90 - 45 - 0 - "} << false;
    }
    void scoreFiguresStandUnderTheirHeadings()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, namesFit);
        std::vector<std::string> texts;
        for (const QString &line : lines)
            texts.push_back(line.toStdString());
        Scores *scores = showScores(texts);
        QVERIFY(scores);
        const Shot shot = takeShot();
        const QPoint origin(px(285), px(1665));
        const int width = px(4395);

        // The header's five words, in the window's columns.
        std::vector<std::vector<bool>> headerInk(px(255), std::vector<bool>(width));
        for (int y = 0; y < px(255); ++y)
            for (int x = 0; x < width; ++x)
                headerInk[y][x] = qGreen(shot.at(origin + QPoint(x, y))) > 90;
        const std::vector<Run> headings = runsOf(headerInk, 4);
        QVERIFY2(headings.size() == 5, qPrintable(describe(headings)));

        auto *list = scores->findChild<QListWidget *>(QStringLiteral("List1"));
        std::vector<std::vector<Run>> figures;
        for (int row = 0; row < list->count(); ++row) {
            const QRect band(
                list->viewport()->mapTo(scores, list->visualItemRect(list->item(row)).topLeft()),
                list->visualItemRect(list->item(row)).size());
            std::vector<std::vector<bool>> ink(band.height(), std::vector<bool>(width));
            for (int y = 0; y < band.height(); ++y)
                for (int x = band.left(); x <= band.right() && x < width; ++x)
                    ink[y][x] = qBlue(shot.at(origin + QPoint(x, band.top() + y))) > 90;
            // Words and figures; the hyphens between figures are the short runs.
            std::vector<Run> tall;
            for (const Run &run : runsOf(ink, 3))
                if (run.bottom - run.top >= 6)
                    tall.push_back(run);
            QVERIFY2(tall.size() >= 5, qPrintable(describe(tall)));
            figures.emplace_back(tall.end() - 4, tall.end());
            const std::vector<Run> &mine = figures.back();
            const Run &nameEnd = *(tall.end() - 5);
            QVERIFY2(mine[0].first > nameEnd.last + 2,
                     qPrintable(QStringLiteral("line %1: %2").arg(row + 1).arg(describe(tall))));
            for (int i = 0; i < 4 && namesFit; ++i) {
                const Run &heading = headings[static_cast<std::size_t>(i) + 1];
                QVERIFY2(mine[i].first >= heading.first - 1 && mine[i].first <= heading.last,
                         qPrintable(QStringLiteral("line %1, figure %2 at %3; headings %4")
                                        .arg(row + 1)
                                        .arg(i + 1)
                                        .arg(mine[i].first)
                                        .arg(describe(headings))));
            }
        }
        // One column per figure: every line's figure starts where the first line's does, give
        // or take the digits' own side bearings.
        for (std::size_t row = 1; row < figures.size(); ++row)
            for (int i = 0; i < 4; ++i)
                QVERIFY2(std::abs(figures[row][i].first - figures[0][i].first) <= 3,
                         qPrintable(QStringLiteral("figure %1: %2 and %3")
                                        .arg(i + 1)
                                        .arg(figures[0][i].first)
                                        .arg(figures[row][i].first)));
    }
};

QTEST_MAIN(LooksTest)
#include "LooksTest.moc"
