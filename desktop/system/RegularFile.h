// Save files on a POSIX file system: only regular files are read or replaced, and a save is
// either whole on the disk or not made at all. Plain C++, so the fuzzer can use it too.
#pragma once

#include <istream>
#include <memory>
#include <string>

/// Why a file was neither read nor replaced.
struct FileError
{
    enum class Kind {
        /// The system's error `number` says why.
        System,
        Folder,
        NamedPipe,
        Device,
        Socket,
        NotRegular,
        /// The owner took the write permission away.
        ReadOnly,
        /// A symlink to nothing, where a save would make a file somewhere else.
        DanglingLink,
        /// The file was replaced but the folder not synced: `number` says why.
        FolderNotSynced,
    };
    Kind kind = Kind::System;
    int number = 0;
};

/// Opens a regular file (or a symlink to one) for reading without ever blocking: a named
/// pipe, device, socket or folder is refused before anything is read from it. The stream
/// reads the file in blocks; a read error makes it bad. On failure returns null and says why
/// in `error`.
std::unique_ptr<std::istream> openRegularFile(const std::string &name, FileError &error);

/// Replaces the regular file `name` (or the file a symlink names) with `bytes`, or creates
/// it. The new data is written to an unnamed file in the same folder, synced, and only then
/// renamed over the old one, and the folder is synced after: on any error, one reported at
/// write, sync, close or rename included, the old file stays byte for byte and false comes
/// back with the reason in `error`. An existing file keeps its permissions; one without its
/// owner's write permission, or any file but a regular one, is never replaced.
bool replaceRegularFile(const std::string &name, const std::string &bytes, FileError &error);
