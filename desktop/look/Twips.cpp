// Twips and colours of the window design, converted for Qt.
#include "desktop/look/Twips.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>

#include <cmath>

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QRect twipsRect(double left, double top, double width, double height)
{
    // Edges are rounded, not sizes, so elements that meet in twips meet in pixels.
    const int x0 = twipsToPixels(left);
    const int y0 = twipsToPixels(top);
    return QRect(x0, y0, twipsToPixels(left + width) - x0, twipsToPixels(top + height) - y0);
}

QPoint twipsPoint(double left, double top)
{
    return QPoint(twipsToPixels(left), twipsToPixels(top));
}

QSize twipsSize(double width, double height)
{
    return QSize(twipsToPixels(width), twipsToPixels(height));
}

QColor bgrColor(unsigned int value)
{
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

QString fromGameText(const std::string &text)
{
    return QString::fromLocal8Bit(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string toGameText(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

QString elidedMiddle(const QString &text, const QFontMetrics &metrics, int width)
{
    // Characters kept from each end of a text too long to measure whole: more than any
    // width on a screen holds. A million characters would take seconds to lay out.
    constexpr qsizetype MeasuredEnds = 2048;
    if (text.size() > 2 * MeasuredEnds)
        return metrics.elidedText(text.left(MeasuredEnds) + QChar(0x2026) +
                                      text.right(MeasuredEnds),
                                  Qt::ElideMiddle, width);
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

void drawOutline(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

void drawFocusRect(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.save();
    QPen pen(colour, 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

QString gameDataFolder(const QString &name)
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up <= 2; ++up) {
        const QString folder =
            dir.filePath(QStringLiteral(RAVOLO_DATA_SUBDIR) + QLatin1Char('/') + name);
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
        if (!dir.cdUp())
            break;
    }
    return {};
}

void installFontSubstitutions()
{
    // Fontconfig finds only a too wide family for these two.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Small Fonts"),
                              QStringLiteral("Liberation Sans Narrow"));
}
