// The table on high-dpi displays: pictures and borders grow by whole device pixels without
// blur, text is drawn at the device's own resolution, and the drag pointer follows the screen.
#include "DieMeasure.h"

#include "desktop/look/Pictures.h"
#include "desktop/look/Twips.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The outline and fill colours that flapOutlineIsOnePixelThatDoubles() expects to find across flap
// 1.
const QRgb Black = qRgb(0, 0, 0);
const QRgb DarkRed = bgrColor(0x00000040).rgb();

// Paints the widget off screen at the given ratio, so the tests need no real display of that
// ratio: a 100 x 60 widget at 1.5 gives a 150 x 90 image. RGB32 keeps every pixel opaque, which
// lets pixels be compared directly with qRgb() values.
QImage render(QWidget *widget, qreal ratio)
{
    QImage image((QSizeF(widget->size()) * ratio).toSize(), QImage::Format_RGB32);
    // This has to come before render(): the painter then scales logical coordinates to the whole
    // image. Without it the widget would fill just the top left part, at one device pixel per
    // logical pixel.
    image.setDevicePixelRatio(ratio);
    // A loud colour, so that a spot the widget leaves unpainted shows up as a wrong pixel.
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

QString describe(QPoint p, QRgb found, QRgb wanted)
{
    return QStringLiteral("(%1, %2) is %3, not %4")
        .arg(p.x())
        .arg(p.y())
        .arg(QColor(found).name(), QColor(wanted).name());
}

/// The device pixels of `scaled` in `area` (logical) that differ from the logical pixel of
/// `logical` they stand for, a whole-number ratio apart.
QStringList offBlockPixels(const QImage &logical, const QImage &scaled, const QRect &area,
                           int ratio)
{
    // Callers look at whether the list is empty; the cap of five below keeps a failure message
    // short and does not change the verdict.
    QStringList wrong;
    // QRect::bottom() is the last row inside the rectangle, so the end is (bottom + 1) * ratio,
    // exclusive. Rows 10 to 11 at ratio 2 are device rows 20 to 23.
    for (int y = area.top() * ratio; y < (area.bottom() + 1) * ratio; ++y) {
        for (int x = area.left() * ratio; x < (area.right() + 1) * ratio; ++x) {
            // Integer division finds the logical pixel: at ratio 3, device columns 6, 7 and 8 all
            // belong to logical column 2.
            const QRgb wanted = logical.pixel(x / ratio, y / ratio);
            const QRgb found = scaled.pixel(x, y);
            if (found != wanted && wrong.size() < 5)
                wrong << describe(QPoint(x, y), found, wanted);
        }
    }
    return wrong;
}

/// The device pixels wholly inside `area` (logical) at a fractional ratio.
QRect deviceInterior(const QRect &area, qreal ratio)
{
    // Rounding inwards drops device pixels shared with a neighbour outside the area. At 1.5,
    // columns 3 to 6 span 4.5 to 10.5, so the first whole device column is 5 and the exclusive end
    // is 10.
    const QPoint topLeft(static_cast<int>(std::ceil(area.left() * ratio)),
                         static_cast<int>(std::ceil(area.top() * ratio)));
    const QPoint end(static_cast<int>(std::floor((area.right() + 1) * ratio)),
                     static_cast<int>(std::floor((area.bottom() + 1) * ratio)));
    // The two-point QRect constructor takes the last pixel inside, so the exclusive end steps back
    // by one: columns 5 to 9 in the example above.
    return QRect(topLeft, end - QPoint(1, 1));
}

QSet<QRgb> coloursIn(const QImage &image, const QRect &rect)
{
    QSet<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

/// Colour runs along one row or column, from `start` in steps of `step`: "#000000 x2, ...".
QString runs(const QImage &image, QPoint start, QPoint step, int count)
{
    QStringList result;
    // Starting from the first pixel's own colour keeps the loop from closing an empty run at i =
    // 0.
    QRgb current = image.pixel(start);
    int length = 0;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = image.pixel(start + step * i);
        if (pixel != current) {
            result << QStringLiteral("%1 x%2").arg(QColor(current).name()).arg(length);
            current = pixel;
            length = 0;
        }
        ++length;
    }
    // The loop closes a run when the colour changes, so the last run is still open here and is
    // added by hand.
    result << QStringLiteral("%1 x%2").arg(QColor(current).name()).arg(length);
    return result.join(QStringLiteral(", "));
}

} // namespace

// The table is painted into images and never shown, so most tests choose their own ratio. The
// exception is dragPointerFollowsTheScreensRatio(), which needs the process to run on a screen of
// ratio 2.
class HighDpiTest : public QObject
{
    Q_OBJECT

private:
    // Lives for one data row: init() builds it and cleanup() drops it. table() may be called only
    // in between, or in a _data function that has built a board for itself.
    std::unique_ptr<Board> m_board;
    TableView *table() { return m_board->table(); }

    /// A table with something of every kind in view: a flap up, a tumbling die, a face.
    void makeBoard()
    {
        m_board = std::make_unique<Board>();
        m_board->state().Flap[5].top = core::FlapUp;
        // Bank R has the tumbling frames and bank S the resting faces, which is the split
        // diceAreEvenAtEveryScale() passes on as its resting flag.
        m_board->state().Die[1].picture = {core::DieBank::R, 2};
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { makeBoard(); }
    void cleanup() { m_board.reset(); }

    // Qt Test runs a _data function before init(), so there is no board yet and one is built here
    // to ask for the rectangles. They are stored by value and outlast that board.
    void picturesAndBordersScaleWithoutBlur_data()
    {
        QTest::addColumn<QRect>("area");
        makeBoard();
        QTest::newRow("die 1, a tumbling frame") << table()->dieRect(1);
        QTest::newRow("die 2, a resting face over die 1") << table()->dieRect(2);
        QTest::newRow("flap 1 hanging down") << table()->flapRect(1);
        QTest::newRow("flap 5 up over its plate") << table()->flapRect(5);
        // QRect::right() is the flap's last column, so right() + 1 is the first column of the gap
        // beside it.
        QTest::newRow("the hinge line between flaps 1 and 2")
            << QRect(table()->flapRect(1).right() + 1, 36, 6, 8);
        QTest::newRow("the top band's outline at its corner") << QRect(0, 0, 20, 20);
        QTest::newRow("the right post's outline") << QRect(table()->width() - 20, 60, 20, 20);
        m_board.reset();
    }
    void picturesAndBordersScaleWithoutBlur()
    {
        QFETCH(QRect, area);
        const QImage logical = render(table(), 1);
        for (int ratio : {2, 3}) {
            const QStringList wrong = offBlockPixels(logical, render(table(), ratio), area, ratio);
            QVERIFY2(
                wrong.isEmpty(),
                qPrintable(
                    QStringLiteral("at %1x: %2").arg(ratio).arg(wrong.join(QStringLiteral("; ")))));
        }
        // Between whole ratios a pixel grows to one or two device pixels, never a blend.
        const qreal ratio = 1.5;
        // At 1.5 device pixels have no fixed block to be compared with, so the check is on
        // colours: a blend of two neighbours would bring in a colour that the 1x picture lacks in
        // this area. deviceInterior() leaves out edge pixels that may take their colour from
        // outside the area.
        const QSet<QRgb> allowed = coloursIn(logical, area);
        const QSet<QRgb> found = coloursIn(render(table(), ratio), deviceInterior(area, ratio));
        for (QRgb colour : found)
            QVERIFY2(allowed.contains(colour), qPrintable(QColor(colour).name()));
    }

    void diePicturesAreDrawnPixelForPixel()
    {
        const QImage logical = render(table(), 1);
        for (int d : {1, 2}) {
            const QImage source = diePicture(m_board->state().Die[d].picture).toImage();
            const QRect place = table()->dieRect(d);
            for (int y = 0; y < place.height(); ++y) {
                for (int x = 0; x < place.width(); ++x) {
                    const QPoint p = place.topLeft() + QPoint(x, y);
                    // Die 2 lies over die 1's lower right corner.
                    if (d == 1 && table()->dieRect(2).contains(p))
                        continue;
                    // Comparing names drops the alpha channel and makes a failure readable as
                    // #rrggbb.
                    QCOMPARE(QColor(logical.pixel(p)).name(), QColor(source.pixel(x, y)).name());
                }
            }
        }
    }

    // Each face as the table draws it: its border as wide on all four sides, its pips of one
    // square size, and the gaps between the pips and the border even to a device pixel. At
    // 1.25 and 1.5 they used to be 1 pixel on two sides and 2 on the others.
    void diceAreEvenAtEveryScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("face");
        // Six ratios by six faces by two banks make 72 rows. The bank travels as an int, 0 for S
        // and 1 for R, and is turned back in the test.
        for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
            for (int face = 1; face <= 6; ++face) {
                QTest::addRow("DieS%d at %g", face, ratio) << ratio << 0 << face;
                QTest::addRow("DieR%d at %g", face, ratio) << ratio << 1 << face;
            }
        }
    }
    void diceAreEvenAtEveryScale()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, bank);
        QFETCH(int, face);
        const bool resting = bank == 0;
        core::DieState &die = m_board->state().Die[1];
        die.picture = {resting ? core::DieBank::S : core::DieBank::R, face};
        // Die 2 stands aside, off die 1's corner.
        m_board->state().Die[2].visible = false;
        const QImage image = render(table(), ratio);
        const QStringList wrong = unevenDie(image, table()->dieRect(1), ratio, resting, face);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void dragPointerIsEvenAtEveryScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("at %g", ratio) << ratio;
    }
    void dragPointerIsEvenAtEveryScale()
    {
        QFETCH(qreal, ratio);
        const QPixmap pixmap = dragPointer(ratio);
        // The pointer keeps its logical size while its device size grows: 40 x 40 at 1.25, 48 x 48
        // at 1.5 and 56 x 56 at 1.75.
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(pixmap.size(), QSize(32, 32) * ratio);
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb edge = qRgb(92, 84, 72);
        const QRgb pip = qRgb(24, 20, 16);
        // The pips: patches of the pip colour, four-connected.
        std::vector<QRect> pips;
        std::vector<std::vector<bool>> seen(image.height(), std::vector<bool>(image.width()));
        // Only a fully opaque pixel of exactly this colour counts, so blended edges do not. The
        // bounds test comes first, as the walks below step off the image and rely on getting false
        // there.
        const auto is = [&](QPoint p, QRgb colour) {
            return image.rect().contains(p) && image.pixel(p) == (colour | 0xff000000);
        };
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (seen[y][x] || !is({x, y}, pip))
                    continue;
                // A flood fill from the first unseen pixel of a pip. The null rectangle takes on
                // the first pixel's square and then grows to the patch's bounding box.
                QRect patch;
                std::vector<QPoint> todo{{x, y}};
                seen[y][x] = true;
                while (!todo.empty()) {
                    const QPoint q = todo.back();
                    todo.pop_back();
                    patch |= QRect(q, QSize(1, 1));
                    for (const QPoint step :
                         {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint r = q + step;
                        if (is(r, pip) && !seen[r.y()][r.x()]) {
                            // Marked when pushed and not when popped, so a pixel reachable from
                            // two sides goes on the list once.
                            seen[r.y()][r.x()] = true;
                            todo.push_back(r);
                        }
                    }
                }
                pips.push_back(patch);
            }
        }
        // Four pips on the front die and one on the die behind. Pips that touched would merge and
        // lower the count. The check also guards pips.front() below.
        QCOMPARE(static_cast<int>(pips.size()), 5);
        for (const QRect &p : pips)
            QVERIFY2(p.size() == pips.front().size(),
                     qPrintable(QStringLiteral("pips of %1 x %2 and %3 x %4")
                                    .arg(p.width())
                                    .arg(p.height())
                                    .arg(pips.front().width())
                                    .arg(pips.front().height())));
        // The front die's four pips are the ones up and right; from among them, outwards, the
        // face's outline on each side.
        std::sort(pips.begin(), pips.end(),
                  [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        // After the sort, index 0 is the leftmost pip, the one on the die behind; the other four
        // span the front face.
        QRect front;
        for (std::size_t i = 1; i < pips.size(); ++i)
            front |= pips[i];
        // Across along the upper pips' first row, above the die behind.
        const QPoint centre = front.center();
        const QPoint across(centre.x(), front.top());
        std::vector<int> outline;
        // The walks go up, down, left and right. The vertical ones start between the pips, the
        // horizontal ones in the upper pips' top row.
        for (const QPoint step : {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)}) {
            QPoint p = step.y() != 0 ? centre : across;
            // Crosses the face, pips included, up to the outline. If there is none, the walk
            // leaves the image and the width stays 0.
            while (image.rect().contains(p) && !is(p, edge))
                p += step;
            int width = 0;
            for (; is(p, edge); p += step)
                ++width;
            outline.push_back(width);
        }
        // The w >= 1 part matters: four missing outlines would all be 0 and so count as equal.
        QVERIFY2(std::all_of(outline.begin(), outline.end(),
                             [&](int w) { return w == outline.front() && w >= 1; }),
                 qPrintable(QStringLiteral("outline %1").arg(joined(outline))));
    }

    void flapOutlineIsOnePixelThatDoubles_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("outline");
        QTest::newRow("1x") << 1.0 << 1;
        QTest::newRow("2x") << 2.0 << 2;
        QTest::newRow("3x") << 3.0 << 3;
    }
    void flapOutlineIsOnePixelThatDoubles()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, outline);
        const int scale = static_cast<int>(ratio);
        const QImage image = render(table(), ratio);
        const QRect flap = table()->flapRect(1);
        const QRect device(flap.topLeft() * scale, flap.size() * scale);
        // The three runs a clean line across the flap must give. For a length of 30 at 2x they are
        // "#000000 x2, #400000 x26, #000000 x2".
        const auto expected = [&](int length) {
            const QString edge = QStringLiteral("%1 x%2").arg(QColor(Black).name()).arg(outline);
            const QString fill =
                QStringLiteral("%1 x%2").arg(QColor(DarkRed).name()).arg(length - 2 * outline);
            return QStringList({edge, fill, edge}).join(QStringLiteral(", "));
        };
        QCOMPARE(
            runs(image, QPoint(device.left(), device.center().y()), QPoint(1, 0), device.width()),
            expected(device.width()));
        QCOMPARE(
            runs(image, QPoint(device.center().x(), device.top()), QPoint(0, 1), device.height()),
            expected(device.height()));
    }

    void textIsDrawnAtTheDevicesResolution_data()
    {
        QTest::addColumn<QRect>("area");
        makeBoard();
        QTest::newRow("the digit on plate 3")
            << twipsRect(360 + 480 * 2, 120, 372, 492).adjusted(2, 2, -2, -2);
        QTest::newRow("the rail's \"+-%\"") << twipsRect(120, 2040, 300, 240);
        m_board.reset();
    }
    void textIsDrawnAtTheDevicesResolution()
    {
        QFETCH(QRect, area);
        // Text blown up from one device pixel per logical pixel would be nothing but
        // uniform 2 x 2 blocks; drawn at the device's resolution, its edges fall inside them.
        const QImage logical = render(table(), 1);
        const QImage scaled = render(table(), 2);
        // Guards the next check: an area of one colour would hold no text to judge. In that check
        // a non-empty list is the success, the reverse of its use for pictures.
        QVERIFY(coloursIn(logical, area).size() > 1);
        QVERIFY(!offBlockPixels(logical, scaled, area, 2).isEmpty());
    }

    void dragPointerFollowsTheScreensRatio()
    {
        // The sizes and the division by 2 below hold for this ratio alone, so any other screen
        // fails here first.
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        const QCursor cursor = dragCursor();
        const QPixmap pixmap = cursor.pixmap();
        const QImage source =
            QImage(QStringLiteral(":/drag.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.size(), source.size() * 2);
        // The hot spot is in logical pixels, so it is half the source size whatever the ratio:
        // (16, 16) for a 32 x 32 picture.
        QCOMPARE(cursor.hotSpot(), QPoint(source.width() / 2, source.height() / 2));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), source.pixel(x / 2, y / 2));
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
