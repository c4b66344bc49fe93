// Twips and colours of the window design, converted for Qt.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

/// 15 twips make one logical pixel (96 dpi); Qt scales logical pixels on larger displays.
constexpr double TwipsPerPixel = 15.0;

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
QRect twipsRect(double left, double top, double width, double height);
QPoint twipsPoint(double left, double top);
QSize twipsSize(double width, double height);

/// A colour given as 0x00BBGGRR.
QColor bgrColor(unsigned int value);

/// 8-bit text in the system's encoding, as the game core holds it, to and from Qt.
QString fromGameText(const std::string &text);
std::string toGameText(const QString &text);

/// `text` shortened in the middle with an ellipsis to at most `width` pixels on one line,
/// or unchanged when it fits. Quick however long the text is.
QString elidedMiddle(const QString &text, const QFontMetrics &metrics, int width);

/// Maps the two bitmap font families of the window design to close scalable ones.
void installFontSubstitutions();
