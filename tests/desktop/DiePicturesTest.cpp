// Checks the pictures built into the game's resources and its built-in sound cues.

#include "desktop/system/Sound.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Compares the built-in die pictures, sound cues and icons with what the game expects of them. The
// dice are described once, in diePictures(); addDieRows() turns that table into data rows, and
// separate tests then load each picture and check its format, border, inside and edge, with
// wrongPixels() listing each pixel that differs. The cues are parsed from their raw bytes by
// readWave() before their format, length and loudness are judged. The tests share no changing
// state, so they can run in any order or alone.
constexpr int dieSize = 18;
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb grey = qRgb(128, 128, 128);
constexpr QRgb white = qRgb(255, 255, 255);

// What one picture must look like, written out by hand and not read from the picture. The name is
// the resource's base name: DieS1 is loaded from :/DieS1.bmp. Pips are in pixels of the 18 x 18
// picture, border included.
struct DiePicture
{
    const char *name;
    QRgb ink;       // border, pips and edge
    int edgeColumn; // the edge between two faces of a turning die, or -1
    QList<QRect> pips;
};

// A resting face's pip: a 4 x 4 square from its top-left (row, column).
QRect pip(int row, int column)
{
    // QRect takes x first, so the arguments swap: pip(2, 12) covers rows 2 to 5 and columns 12 to
    // 15. With pips starting at 2, 7 and 12, single white lines remain at 1, 6, 11 and 16, between
    // the borders at 0 and 17.
    return QRect(column, row, 4, 4);
}

// A pip of a turning die, clipped to what is in view: inclusive row and column ranges.
QRect span(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    // A QRect made from two points includes both, so span(13, 15, 1, 2) is 3 rows high and 2
    // columns wide: a pip cut off by the left border.
    return QRect(QPoint(firstColumn, firstRow), QPoint(lastColumn, lastRow));
}

const QList<DiePicture> &diePictures()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Through the turning pictures the edge moves left, from column 11 in DieR1 to column 3
    // in DieR6.
    static const QList<DiePicture> pictures = {
        {"DieS1", black, -1, {pip(7, 7)}},
        {"DieS2", black, -1, {pip(2, 12), pip(12, 2)}},
        {"DieS3", black, -1, {pip(2, 12), pip(7, 7), pip(12, 2)}},
        {"DieS4", black, -1, {pip(2, 2), pip(2, 12), pip(12, 2), pip(12, 12)}},
        {"DieS5", black, -1, {pip(2, 2), pip(2, 12), pip(7, 7), pip(12, 2), pip(12, 12)}},
        {"DieS6",
         black,
         -1,
         {pip(2, 2), pip(2, 12), pip(7, 2), pip(7, 12), pip(12, 2), pip(12, 12)}},
        {"DieR1", grey, 11, {span(3, 6, 12, 15), span(12, 15, 2, 5)}},
        {"DieR2", grey, 10, {span(3, 6, 4, 7), span(8, 11, 12, 15), span(13, 15, 1, 2)}},
        {"DieR3", grey, 8, {span(2, 5, 12, 15), span(7, 10, 2, 5)}},
        {"DieR4", grey, 7, {span(2, 5, 2, 5), span(12, 15, 14, 16)}},
        {"DieR5", grey, 5, {span(2, 5, 12, 15), span(12, 15, 7, 10)}},
        {"DieR6", grey, 3, {span(2, 5, 5, 8), span(7, 10, 12, 15)}},
    };
    return pictures;
}

QString colourName(QRgb rgb)
{
    // The name has the form #rrggbb, without alpha, so a comparison of names ignores transparency.
    return QColor(rgb).name();
}

// Lists the pixels of `image` that differ from `expected(x, y)` over the given points.
template <typename Points, typename Expected>
QStringList wrongPixels(const QImage &image, const Points &points, Expected expected)
{
    QStringList wrong;
    for (const QPoint &p : points) {
        // The points must lie inside the image, as pixel() gives no defined value outside it.
        const QString found = colourName(image.pixel(p));
        const QString wanted = colourName(expected(p));
        // Goes on after a difference, so that one failure message shows the whole pattern of wrong
        // pixels.
        if (found != wanted)
            wrong
                << QStringLiteral("(%1,%2) is %3, not %4").arg(p.x()).arg(p.y()).arg(found, wanted);
    }
    return wrong;
}

QList<QPoint> borderPoints()
{
    QList<QPoint> points;
    // Each corner comes up twice, making 72 points for 68 pixels, so a wrong corner is reported
    // twice.
    for (int i = 0; i < dieSize; ++i)
        points << QPoint(i, 0) << QPoint(i, dieSize - 1) << QPoint(0, i) << QPoint(dieSize - 1, i);
    return points;
}

QList<QPoint> insidePoints(int skipColumn)
{
    QList<QPoint> points;
    // The border is left out, which gives 16 x 16 points. A skipColumn of -1 matches no x and
    // keeps all 256; a real edge column leaves 240.
    for (int y = 1; y < dieSize - 1; ++y)
        for (int x = 1; x < dieSize - 1; ++x)
            if (x != skipColumn)
                points << QPoint(x, y);
    return points;
}

struct WaveInfo
{
    // The other fields can be relied on only when this is empty, since parsing may stop with some
    // of them filled.
    QString problem; // empty when the file parsed
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QList<qint16> samples;
};

// Walks the chunks in file order, taking what it needs from "fmt " and "data" and stepping over
// others. A failure is returned in problem, for the caller to check first.
WaveInfo readWave(const QByteArray &bytes)
{
    WaveInfo info;
    // The 12 bytes are "RIFF", a 4-byte size, which is not compared with the file's length, and
    // "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        info.problem = QStringLiteral("not a RIFF WAVE file");
        return info;
    }
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    // A chunk header is a 4-byte id and a 4-byte size; fewer than 8 bytes left over at the end are
    // ignored.
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        // Checked before the body is touched, so that the reads below stay inside the bytes.
        if (body + size > bytes.size()) {
            info.problem =
                QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return info;
        }
        // The last field read starts at offset 14 and takes 2 bytes, hence at least 16.
        if (id == "fmt " && size >= 16) {
            info.format = u16(body);
            info.channels = u16(body + 2);
            info.rate = int(u32(body + 4));
            info.bits = u16(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Reads 16-bit samples whatever the format says, so they mean something only if bits
            // turns out to be 16. An odd last byte is dropped: a size of 5 gives two samples.
            for (qsizetype i = 0; i + 1 < size; i += 2)
                info.samples << qint16(u16(body + i));
            haveData = true;
        }
        // Chunks start at even offsets, and the padding byte is not counted in the size: a body of
        // 5 bytes is followed by the next chunk 6 bytes on.
        at = body + size + (size & 1);
    }
    if (!haveFormat)
        info.problem = QStringLiteral("no fmt chunk");
    else if (!haveData)
        info.problem = QStringLiteral("no data chunk");
    return info;
}

} // namespace

class DiePicturesTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the data functions of the die tests. The column names and types must match the
    // QFETCH lines there, which is why the ink is stored as uint. With turningOnly, resting faces
    // are left out, as they have no edge column to check.
    static void addDieRows(const char *check, bool turningOnly = false)
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<uint>("ink");
        QTest::addColumn<int>("edgeColumn");
        QTest::addColumn<QList<QRect>>("pips");
        for (const DiePicture &picture : diePictures()) {
            if (turningOnly && picture.edgeColumn < 0)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(picture.name, check)))
                << QStringLiteral(":/%1.bmp").arg(picture.name) << uint(picture.ink)
                << picture.edgeColumn << picture.pips;
        }
    }

    // Returns a value, so it can't use QVERIFY, which returns nothing on failure. It only warns,
    // and each caller must test for a null image.
    static QImage loadDie(const QString &resource)
    {
        QImage image(resource);
        if (image.isNull())
            qWarning("%s did not load", qPrintable(resource));
        return image;
    }

private slots:
    void initTestCase()
    {
        // The resources come linked in with the ui library.
        QVERIFY(QFile::exists(QStringLiteral(":/DieS1.bmp")));
    }

    void dieFormat_data() { addDieRows("format"); }
    void dieFormat()
    {
        QFETCH(QString, resource);
        const QImage image = loadDie(resource);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(dieSize, dieSize));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
    }

    void dieBorder_data() { addDieRows("border"); }
    void dieBorder()
    {
        QFETCH(QString, resource);
        QFETCH(uint, ink);
        const QImage image = loadDie(resource);
        QVERIFY(!image.isNull());
        const QStringList wrong = wrongPixels(image, borderPoints(), [&](QPoint) { return ink; });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void diePips_data() { addDieRows("pips"); }
    void diePips()
    {
        QFETCH(QString, resource);
        QFETCH(uint, ink);
        QFETCH(int, edgeColumn);
        QFETCH(QList<QRect>, pips);
        const QImage image = loadDie(resource);
        QVERIFY(!image.isNull());
        // A pixel on a pip must have the ink's colour and any other must be white. The edge column
        // fits neither rule, so it is skipped here and checked by dieEdge().
        const auto expected = [&](QPoint p) {
            const bool onPip = std::any_of(pips.begin(), pips.end(),
                                           [&](const QRect &r) { return r.contains(p); });
            return onPip ? QRgb(ink) : white;
        };
        const QStringList wrong = wrongPixels(image, insidePoints(edgeColumn), expected);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void dieEdge_data() { addDieRows("edge", true); }
    void dieEdge()
    {
        QFETCH(QString, resource);
        QFETCH(uint, ink);
        QFETCH(int, edgeColumn);
        const QImage image = loadDie(resource);
        QVERIFY(!image.isNull());
        QList<QPoint> column;
        // Runs the full height: the edge meets the border at top and bottom in the same ink.
        for (int y = 0; y < dieSize; ++y)
            column << QPoint(edgeColumn, y);
        const QStringList wrong = wrongPixels(image, column, [&](QPoint) { return ink; });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    void soundCue_data()
    {
        QTest::addColumn<QString>("path");
        // The copies in the build tree, where the game finds them.
        const QString folder = builtInMediaFolder();
        const char *moments[] = {"die picked up", "dice dropped", "flap flipped",
                                 "conceded",      "committed",    "Ravolo"};
        // The moments only label the rows, and their order must follow the file numbers: the first
        // belongs to RAVOLO1.WAV.
        for (int n = 1; n <= 6; ++n)
            QTest::newRow(qPrintable(QStringLiteral("RAVOLO%1 %2").arg(n).arg(moments[n - 1])))
                << folder + QStringLiteral("/RAVOLO%1.WAV").arg(n);
    }
    void soundCue()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const WaveInfo wave = readWave(file.readAll());
        QVERIFY2(wave.problem.isEmpty(), qPrintable(wave.problem));
        QCOMPARE(wave.format, 1); // PCM
        QCOMPARE(wave.bits, 16);
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.rate, 44100);
        // first() and last() further down need at least one sample.
        QVERIFY(!wave.samples.isEmpty());
        // With one channel, twice the rate is two seconds: 88200 samples.
        QVERIFY2(wave.samples.size() < 2 * wave.rate, "a cue should be short");

        int peak = 0;
        // Widened to int first, because -32768 has no positive counterpart in 16 bits.
        for (qint16 s : wave.samples)
            peak = std::max(peak, std::abs(int(s)));
        // Must come before the logarithm, which has no finite value for zero.
        QVERIFY2(peak > 0, "all samples are silent");
        const double peakDb = 20 * std::log10(peak / 32768.0);
        // These limits allow peaks from about 11630 to 23200; half of full scale, 16384, gives
        // about -6 dB.
        QVERIFY2(peakDb > -9 && peakDb < -3,
                 qPrintable(QStringLiteral("peak %1 dBFS").arg(peakDb)));
        // Faded in and out, so it starts and stops without a click.
        QVERIFY2(std::abs(int(wave.samples.first())) < 100, "starts with a click");
        QVERIFY2(std::abs(int(wave.samples.last())) < 100, "ends with a click");
    }

    void icon_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("window icon") << QStringLiteral(":/ravolo.png");
        QTest::newRow("drag pointer") << QStringLiteral(":/drag.png");
    }
    void icon()
    {
        QFETCH(QString, resource);
        const QImage image(resource);
        QVERIFY2(!image.isNull(), qPrintable(resource));
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel());

        // One known format, with alpha not multiplied in, makes the pixel values comparable
        // however the PNG is stored.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb p = argb.pixel(x, y);
                colours.insert(p);
                opaque += qAlpha(p) == 255;
            }
        }
        QCOMPARE(qAlpha(argb.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(argb.pixel(31, 31)), 0);
        QVERIFY2(opaque > 0, "nothing is drawn");
        // Alpha is part of each value, so the transparent background counts among the 16, and one
        // colour at two opacities counts twice.
        QVERIFY2(colours.size() <= 16,
                 qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    }
};

QTEST_MAIN(DiePicturesTest)
#include "DiePicturesTest.moc"
