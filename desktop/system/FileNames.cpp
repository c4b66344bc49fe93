// Listing folders and spelling paths by their bytes, so that no name is lost on the way.
#include "desktop/system/FileNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>

// Keeps file names as bytes for the system calls and makes text of them for the eye alone. The
// conversion goes one way: a shown name may have lost bytes, so folderEntries() pairs it with the
// real name, which is the one to open. Relative paths are completed from workingFolder() before
// cleanFolderPath() takes them apart.
QString shownFileName(const QByteArray &name)
{
    QString shown = QString::fromUtf8(name);
    for (QChar &c : shown) {
        const char16_t code = c.unicode();
        // The control pictures stand at U+2400 + code, and U+2421 for DEL.
        if (code < 0x20)
            c = QChar(char16_t(0x2400 + code));
        else if (code == 0x7F)
            c = QChar(char16_t(0x2421));
    }
    return shown;
}

QByteArray workingFolder()
{
    std::vector<char> buffer(PATH_MAX);
    // ERANGE means the buffer was too small, so it doubles and asks again; other failures, such as
    // a deleted working folder, fall back to the root.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return QByteArrayLiteral("/");
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.data());
}

QByteArray cleanFolderPath(const QByteArray &path)
{
    const QByteArray absolute = path.startsWith('/') ? path : workingFolder() + '/' + path;
    QList<QByteArray> parts;
    for (const QByteArray &part : absolute.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        // Worked out on the text, without following links: "/a/b/../c" gives "/a/c", and a ".." at
        // the root is dropped.
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    QByteArray clean;
    for (const QByteArray &part : parts)
        clean += '/' + part;
    return clean.isEmpty() ? QByteArrayLiteral("/") : clean;
}

QByteArray joinedPath(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

std::vector<FolderEntry> folderEntries(const QByteArray &folder, bool isFolders)
{
    std::vector<FolderEntry> entries;
    DIR *listing = ::opendir(folder.constData());
    if (listing == nullptr)
        return entries;
    const int fd = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing)) {
        // This drops "." and ".." along with the hidden names.
        if (entry->d_name[0] == '.')
            continue;
        struct stat info
        {
        };
        // Links count as what they lead to; a link to nothing is left out.
        if (::fstatat(fd, entry->d_name, &info, 0) != 0)
            continue;
        if (isFolders ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
            continue;
        const QByteArray name(entry->d_name);
        entries.push_back({name, shownFileName(name)});
    }
    ::closedir(listing);
    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
        const int order = a.shown.compare(b.shown, Qt::CaseInsensitive);
        // Names that differ only in case, or are shown alike, fall back to their bytes, so their
        // order does not depend on the listing's.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return entries;
}

bool isOpenableFolder(const QByteArray &path)
{
    struct stat info
    {
    };
    // Listing needs the read permission and entering needs the execute one.
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(path.constData(), R_OK | X_OK) == 0;
}
