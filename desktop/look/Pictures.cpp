// The built-in pictures: the twelve die pictures, the window icon and the drag pointer.
#include "desktop/look/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

const QPixmap &diePicture(core::DiePicture picture)
{
    static const std::array<std::array<QPixmap, 7>, 2> banks = [] {
        std::array<std::array<QPixmap, 7>, 2> loaded;
        for (int n = 1; n <= 6; ++n) {
            loaded[0][static_cast<std::size_t>(n)] = QPixmap(QStringLiteral(":/DieS%1.bmp").arg(n));
            loaded[1][static_cast<std::size_t>(n)] = QPixmap(QStringLiteral(":/DieR%1.bmp").arg(n));
        }
        return loaded;
    }();
    const std::size_t bank = picture.bank == core::DieBank::S ? 0 : 1;
    const std::size_t index = static_cast<std::size_t>(std::clamp(picture.index, 1, 6));
    return banks[bank][index];
}

namespace {

/// Pixels of the 18-pixel picture: a one-pixel border round 16 inside, where the pips of a
/// resting face stand in three rows and columns of 4, a pixel apart and from the border.
constexpr int DieSide = 18;
constexpr int PipSide = 4;

/// Where each pixel edge of the 18-pixel picture falls on the device, the same across and
/// down. The border, the pip columns and the gaps between them are laid out first, as evenly
/// as the device's pixels allow and alike on both sides; edges between them are spread.
class DieGrid
{
public:
    explicit DieGrid(qreal ratio)
    {
        m_side = std::max(DieSide, static_cast<int>(std::lround(DieSide * ratio)));
        m_border = std::max(1, static_cast<int>(std::lround(ratio)));
        const int inside = m_side - 2 * m_border;
        // Pips as near 4 x ratio as leaves room for gaps of at least a pixel; an even sum
        // of gaps lets the outer two match and the inner two match, worth a pixel of size.
        const qreal wanted = PipSide * ratio;
        const auto cost = [&](int pip) {
            return std::abs(pip - wanted) + ((inside - 3 * pip) % 2 == 0 ? 0 : 1.5);
        };
        int best = 1;
        for (int pip = 1; 3 * pip + 4 <= inside; ++pip)
            if (cost(pip) < cost(best))
                best = pip;
        m_pip = best;
        const int gaps = inside - 3 * m_pip;
        const int outer = (gaps / 2 + 1) / 2;
        const int inner = gaps / 2 - outer;
        const int rest = gaps - 2 * (outer + inner); // 0 or 1: the last gap takes it
        const int b = m_border;
        int at = 0;
        m_knots = {{0, at}};
        for (const auto &[grid, length] : std::vector<std::pair<int, int>>{{1, b},
                                                                           {2, outer},
                                                                           {6, m_pip},
                                                                           {7, inner},
                                                                           {11, m_pip},
                                                                           {12, inner},
                                                                           {16, m_pip},
                                                                           {17, outer + rest},
                                                                           {18, b}}) {
            at += length;
            m_knots.push_back({grid, at});
        }
    }

    int side() const { return m_side; }
    int border() const { return m_border; }

    /// The device position of the picture's pixel edge `grid` (0 to 18).
    int at(int grid) const
    {
        for (std::size_t k = 1; k < m_knots.size(); ++k) {
            const auto [g1, d1] = m_knots[k];
            if (grid > g1)
                continue;
            const auto [g0, d0] = m_knots[k - 1];
            return d0 + static_cast<int>(std::lround(static_cast<double>(grid - g0) * (d1 - d0) /
                                                     static_cast<double>(g1 - g0)));
        }
        return m_side;
    }

    /// The device span of the picture's pixels `first` to `last` of a pip: its length grows
    /// with the pip's own scale, so every pip of one width comes out alike wherever it stands.
    std::pair<int, int> pipSpan(int first, int last) const
    {
        const int start = at(first);
        if (last == DieSide - 2)
            return {start, at(DieSide - 1)};
        const int length = static_cast<int>(
            std::lround((last - first + 1) * m_pip / static_cast<double>(PipSide)));
        return {start, std::min(start + length, at(DieSide - 1))};
    }

private:
    int m_side = DieSide;
    int m_border = 1;
    int m_pip = PipSide;
    std::vector<std::pair<int, int>> m_knots;
};

/// What a die picture shows: its ink, the column of the edge between two faces of a turning
/// die (or -1), and its pips as rectangles of the 18-pixel picture.
struct DieDrawing
{
    QRgb ink = qRgb(0, 0, 0);
    QRgb face = qRgb(255, 255, 255);
    int edgeColumn = -1;
    std::vector<QRect> pips;
};

/// Reads the drawing back from the picture: the border's colour is the ink, a column inside
/// that is ink from top to bottom is the edge, and each patch of ink inside is a pip.
DieDrawing readDrawing(const QImage &picture)
{
    DieDrawing drawing;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (image.width() != DieSide || image.height() != DieSide)
        return drawing;
    drawing.ink = image.pixel(0, 0);
    drawing.face = image.pixel(DieSide / 2, 1);
    const auto isInk = [&](int x, int y) { return image.pixel(x, y) == drawing.ink; };
    for (int x = 1; x < DieSide - 1 && drawing.edgeColumn < 0; ++x) {
        bool whole = true;
        for (int y = 0; y < DieSide && whole; ++y)
            whole = isInk(x, y);
        if (whole)
            drawing.edgeColumn = x;
    }
    std::array<std::array<bool, DieSide>, DieSide> seen{};
    for (int y = 1; y < DieSide - 1; ++y) {
        for (int x = 1; x < DieSide - 1; ++x) {
            if (x == drawing.edgeColumn || seen[y][x] || !isInk(x, y))
                continue;
            QRect pip(x, y, 1, 1);
            std::vector<QPoint> todo{{x, y}};
            seen[y][x] = true;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                pip |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 1 || q.y() < 1 || q.x() > DieSide - 2 || q.y() > DieSide - 2 ||
                        q.x() == drawing.edgeColumn || seen[q.y()][q.x()] || !isInk(q.x(), q.y()))
                        continue;
                    seen[q.y()][q.x()] = true;
                    todo.push_back(q);
                }
            }
            drawing.pips.push_back(pip);
        }
    }
    return drawing;
}

QImage drawFace(const DieDrawing &drawing, qreal ratio)
{
    const DieGrid grid(ratio);
    const int side = grid.side();
    const int b = grid.border();
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(drawing.face);
    QPainter painter(&image);
    const QColor ink(drawing.ink);
    painter.fillRect(0, 0, side, b, ink);
    painter.fillRect(0, side - b, side, b, ink);
    painter.fillRect(0, 0, b, side, ink);
    painter.fillRect(side - b, 0, b, side, ink);
    if (drawing.edgeColumn >= 0)
        painter.fillRect(grid.at(drawing.edgeColumn), 0, b, side, ink);
    for (const QRect &pip : drawing.pips) {
        const auto [left, right] = grid.pipSpan(pip.left(), pip.right());
        const auto [top, bottom] = grid.pipSpan(pip.top(), pip.bottom());
        painter.fillRect(left, top, right - left, bottom - top, ink);
    }
    return image;
}

} // namespace

QImage dieFace(core::DiePicture picture, qreal ratio)
{
    // Drawn once for each picture and scale.
    static std::map<std::tuple<int, int, int>, QImage> made;
    const int bank = picture.bank == core::DieBank::S ? 0 : 1;
    const int index = std::clamp(picture.index, 1, 6);
    const int side = std::max(DieSide, static_cast<int>(std::lround(DieSide * ratio)));
    const auto key = std::make_tuple(bank, index, side);
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, drawFace(readDrawing(diePicture(picture).toImage()), ratio)).first;
    return it->second;
}

void drawDieFace(QPainter &painter, QPoint topLeft, core::DiePicture picture)
{
    const QTransform toDevice = painter.deviceTransform();
    if (!toDevice.isScaling() || toDevice.isRotating()) {
        painter.drawPixmap(topLeft, diePicture(picture));
        return;
    }
    const QPointF corner = toDevice.map(QPointF(topLeft));
    const QImage face = dieFace(picture, toDevice.m11());
    painter.save();
    // Device pixels, one to one: the world transform undoes the device's scale.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform((world.inverted() * toDevice).inverted());
    painter.drawImage(QPoint(static_cast<int>(std::lround(corner.x())),
                             static_cast<int>(std::lround(corner.y()))),
                      face);
    painter.restore();
}

QIcon gameIcon()
{
    // The larger sizes are drawn to match, so a shell never scales the small one up.
    QIcon icon(QStringLiteral(":/ravolo.png"));
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/ravolo.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap dragPointer(qreal ratio)
{
    const QImage image(QStringLiteral(":/drag.png"));
    const int factor = static_cast<int>(std::lround(ratio));
    if (std::abs(ratio - factor) > 0.01) {
        // Between whole ratios the pointer has a drawing of its own.
        const QImage drawn(
            QStringLiteral(":/drag-%1.png").arg(static_cast<int>(std::lround(ratio * 100))));
        if (!drawn.isNull()) {
            QPixmap pixmap = QPixmap::fromImage(drawn);
            pixmap.setDevicePixelRatio(static_cast<qreal>(drawn.width()) / image.width());
            return pixmap;
        }
    }
    // Scaled by whole pixels, without smoothing, so the pointer stays crisp on any display.
    const int whole = std::max(1, factor);
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(image.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(whole);
    return pixmap;
}

QCursor dragCursor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    // Built once for each scale, not at every press.
    static qreal madeFor = 0;
    static QCursor cursor;
    if (ratio == madeFor)
        return cursor;
    QPixmap pixmap = dragPointer(ratio);
    const qreal drawnAt = pixmap.devicePixelRatio();
    const QSize logical(32, 32);
    // A Wayland compositor scales the pointer down by the pixmap's ratio, its buffer scale, and
    // knows nothing of Qt's own factor (QT_SCALE_FACTOR): the ratio it gets is its output's.
    qreal ratioShown = drawnAt;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        bool isSet = false;
        const double qtFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isSet);
        if (isSet && qtFactor > 0)
            ratioShown = std::max(1L, std::lround(ratio / qtFactor));
    }
    pixmap.setDevicePixelRatio(ratioShown);
    // X11 cursors of Qt 6.4 take the hot spot in the pixmap's own pixels, Wayland ones in the
    // pointer's scaled pixels, the others in logical ones.
    const qreal spotScale = platform == QLatin1String("xcb") ? drawnAt : drawnAt / ratioShown;
    cursor = QCursor(pixmap, static_cast<int>(std::lround(logical.width() / 2 * spotScale)),
                     static_cast<int>(std::lround(logical.height() / 2 * spotScale)));
    madeFor = ratio;
    return cursor;
}
