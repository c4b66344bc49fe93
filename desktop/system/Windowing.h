// How the game's windows meet the desktop: boxes and windows tied to the main window, and
// fixed-size windows that stay their size.
#pragma once

#include <memory>

class QApplication;
class QWidget;

/// Makes `window` (a top-level window of its own, so that it stays usable while the main
/// window is disabled) transient for `mainWindow` from its next showing on: the desktop keeps
/// it above the main window. Does nothing before the main window is on the screen.
void tieToMainWindow(QWidget &window, const QWidget &mainWindow);

/// Keeps a fixed-size window its size when the desktop is asked to maximize it (on Wayland,
/// Qt's own title bar always offers the button): the window comes back as it was, the program
/// runs on. Call it once per window.
void keepFixedSize(QWidget &window);

/// Makes the application object. Where no window system can be opened (no X display, no
/// Wayland compositor, or the one asked for by QT_QPA_PLATFORM unreachable) it prints one
/// line in the player's language on stderr and ends the program with status 1, where Qt
/// alone would abort. Qt's other start-up messages are passed on once the window system
/// is open.
std::unique_ptr<QApplication> openWindowSystem(int &argc, char **argv);
