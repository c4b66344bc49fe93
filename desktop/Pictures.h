// The built-in pictures: the twelve die pictures, the window icon and the drag pointer.
#pragma once

#include "core/State.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

/// The picture DieS(n) or DieR(n), loaded once from the built-in resources.
const QPixmap &diePicture(core::DiePicture picture);
QIcon gameIcon();
/// The pointer while a die is dragged: the drag icon, its hot spot in the middle.
QCursor dragCursor();
