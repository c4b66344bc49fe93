// The built-in pictures: the twelve die pictures, the window icon and the drag pointer.
#pragma once

#include "core/State.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

/// The picture DieS(n) or DieR(n), loaded once from the built-in resources: 18 x 18 pixels.
const QPixmap &diePicture(core::DiePicture picture);
/// The same picture drawn for a display of `ratio` device pixels to a logical pixel, one device
/// pixel of the image to one of the display: round(18 x ratio) pixels square, its border as
/// wide on every side, its pips of one size and the gaps between them even to a pixel. At
/// whole ratios it is the picture with each pixel grown to a square.
QImage dieFace(core::DiePicture picture, qreal ratio);
/// Draws dieFace() with its top left corner at `topLeft` (logical), snapped to the device
/// pixel nearest to it, so that no pixel of the face is blended or stretched.
void drawDieFace(QPainter &painter, QPoint topLeft, core::DiePicture picture);
QIcon gameIcon();
/// The drag icon for a display of `ratio`: its own drawing at the ratios between whole ones
/// that it has one for (1.25, 1.5, 1.75), else grown by whole pixels; 32 logical pixels square.
QPixmap dragPointer(qreal ratio);
/// The pointer while a die is dragged: the drag icon, its hot spot in the middle.
QCursor dragCursor();
