// The program's two options, answered before any window is made.
#pragma once

#include <iosfwd>
#include <optional>

/// With no argument, returns nothing: the game starts. Otherwise answers the first argument:
/// -h/--help prints the usage and -v/--version the version to `out` (status 0); anything else
/// gets one line on `err` (status 2). The game reads no other option.
std::optional<int> answerCommandLine(int argc, const char *const argv[], std::ostream &out,
                                     std::ostream &err);
