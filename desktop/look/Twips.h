// Twips and colours of the window design, converted for Qt.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class QPainter;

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

/// A one-pixel outline just inside `rect`, filled rather than stroked: a stroke straddles the
/// edge and covers uneven device pixels when the display scales.
void drawOutline(QPainter &painter, const QRect &rect, const QColor &colour);

/// The dotted rectangle that marks the keyboard focus, just inside `rect`.
void drawFocusRect(QPainter &painter, const QRect &rect, const QColor &colour);

/// The game's data folder `name` (share/ravolo/`name`) beside the executable's folder or one
/// or two folders above it: the installed game, and programs of the build tree; empty when
/// there is none.
QString gameDataFolder(const QString &name);

/// Maps the two bitmap font families of the window design to close scalable ones.
void installFontSubstitutions();
