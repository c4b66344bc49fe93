// The player's language: the translation chosen at start, and the core's messages in it.
#pragma once

#include "core/Messages.h"

#include <QString>

class QLocale;

/// Where the game's translations lie: beside the executable in the build tree, or in the
/// installed data folder.
QString translationsFolder();

/// Installs the game's translation for the first of the locale's languages that has one in
/// `folder`, with Qt's own for its standard buttons. A language without one, or English
/// coming first, leaves the English source texts. Returns whether a translation was
/// installed.
bool installTranslation(const QLocale &locale, const QString &folder);

/// The message in the installed language, its values filled in.
QString messageText(const core::Message &message);

/// `source` in the player's language, looked up before any translation is installed: for
/// the few words said while the application object is still being made.
QString translateEarly(const char *context, const char *source);
