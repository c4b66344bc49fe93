// Twips and colours of the window design, converted for Qt.
#include "app/Twips.h"

#include <QByteArray>

#include <cmath>

// Points, sizes and rectangles all convert through this one rounding, to the nearest pixel with
// halves away from zero.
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
    // Position and size round separately, so edges can shift: left 0.5 and width 0.5 pixels give 1
    // and 1, ending at 2, not 1.
    return QRect(twipsPoint(left, top), twipsSize(width, height));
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
    // Red is the lowest byte, so 0x0000ff is pure red; bits above the 24th are ignored.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

QString fromGameText(const std::string &text)
{
    // The explicit length keeps any zero bytes inside the text.
    return QString::fromLocal8Bit(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string toGameText(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}
