// The program's two options, answered before any window is made.
#pragma once

#include <QStringList>

#include <iosfwd>

/// Answers the one argument after the program's name: -h/--help prints the usage and
/// -v/--version the version to `out` (status 0, or 1 when `out` fails); any other argument, or
/// any argument after the first, gets one line on `err` (status 2). The game reads no other
/// option. Texts are in the installed language.
int answerCommandLine(const QStringList &arguments, std::ostream &out, std::ostream &err);
