// Save files on a POSIX file system: only regular files are read or replaced, and a save is
// either whole on the disk or not made at all. Plain C++, so the fuzzer can use it too.
#pragma once

#include <istream>
#include <memory>
#include <string>

/// Opens a regular file (or a symlink to one) for reading without ever blocking: a named
/// pipe, device, socket or folder is refused before anything is read from it. The stream
/// reads the file in blocks; a read error makes it bad. On failure returns null and says why
/// in `error`, as a phrase ("it is a named pipe, not a file").
std::unique_ptr<std::istream> openRegularFile(const std::string &name, std::string &error);

/// Replaces the regular file `name` (or the file a symlink names) with `bytes`, or creates
/// it. The new data is written to an unnamed file in the same folder, synced, and only then
/// renamed over the old one, and the folder is synced after: on any error, one reported at
/// write, sync, close or rename included, the old file stays byte for byte and false comes
/// back with the reason in `error`. An existing file keeps its permissions; one without its
/// owner's write permission, or any file but a regular one, is never replaced.
bool replaceRegularFile(const std::string &name, const std::string &bytes, std::string &error);
