// The built-in pictures: the twelve die pictures, the window icon and the drag pointer.
#include "desktop/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <array>
#include <cmath>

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

QIcon gameIcon()
{
    // The larger sizes are drawn to match, so a shell never scales the small one up.
    QIcon icon(QStringLiteral(":/ravolo.png"));
    for (int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/ravolo.png").arg(size), QSize(size, size));
    return icon;
}

QCursor dragCursor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    const int factor = std::max(1, static_cast<int>(std::lround(ratio)));
    // Built once for each scale, not at every press.
    static int madeFor = 0;
    static QCursor cursor;
    if (factor == madeFor)
        return cursor;
    // Scaled by whole pixels, without smoothing, so the pointer stays crisp on any display.
    const QImage image(QStringLiteral(":/drag.png"));
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // A Wayland compositor scales the pointer down by the pixmap's ratio, its buffer scale, and
    // knows nothing of Qt's own factor (QT_SCALE_FACTOR): the ratio it gets is its output's.
    int ratioShown = factor;
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        bool isSet = false;
        const double qtFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isSet);
        if (isSet && qtFactor > 0)
            ratioShown = std::max(1, static_cast<int>(std::lround(ratio / qtFactor)));
    }
    pixmap.setDevicePixelRatio(ratioShown);
    // X11 cursors of Qt 6.4 take the hot spot in the pixmap's own pixels, Wayland ones in the
    // pointer's scaled pixels, the others in logical ones.
    const double spotScale =
        platform == QLatin1String("xcb") ? factor : static_cast<double>(factor) / ratioShown;
    cursor = QCursor(pixmap, static_cast<int>(std::lround(image.width() / 2 * spotScale)),
                     static_cast<int>(std::lround(image.height() / 2 * spotScale)));
    madeFor = factor;
    return cursor;
}
