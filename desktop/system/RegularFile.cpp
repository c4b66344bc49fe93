// Reading and replacing save files with POSIX calls, refusing anything but regular files.
#include "desktop/system/RegularFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>

namespace {

/// Why a file of this type is neither read nor replaced.
FileError notRegular(mode_t mode)
{
    using Kind = FileError::Kind;
    if (S_ISDIR(mode))
        return {Kind::Folder};
    if (S_ISFIFO(mode))
        return {Kind::NamedPipe};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return {Kind::Device};
    if (S_ISSOCK(mode))
        return {Kind::Socket};
    return {Kind::NotRegular};
}

FileError reason(int error)
{
    return {FileError::Kind::System, error};
}

/// Closes a descriptor when it goes; `release` hands it over instead.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

/// Reads a file descriptor in blocks through the standard library, which owns and closes
/// it; a read error makes the stream bad.
class FileStream : public std::istream
{
public:
    explicit FileStream(int fd)
        : std::istream(nullptr), m_buffer(fd, std::ios::in | std::ios::binary, 64 * 1024)
    {
        rdbuf(&m_buffer);
    }

private:
    __gnu_cxx::stdio_filebuf<char> m_buffer;
};

/// Random letters that end a temporary copy's name.
constexpr std::size_t TemporaryLetters = 8;

/// The start of the names of our own temporary copies of `base` in a folder whose names take
/// at most `nameMax` bytes: "." + base + ".save-", with base cut short so that the whole
/// name fits. Cut names may be shared by several long names; each copy is still ours alone.
std::string temporaryPrefix(const std::string &base, std::size_t nameMax)
{
    static const std::string mark = ".save-";
    const std::size_t room = nameMax - 1 - mark.size() - TemporaryLetters;
    std::string prefix(1, '.');
    prefix.append(base, 0, room);
    prefix += mark;
    return prefix;
}

std::string temporaryName(const std::string &base, std::size_t nameMax)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string name = temporaryPrefix(base, nameMax);
    for (std::size_t i = 0; i < TemporaryLetters; ++i)
        name += letters[pick(random)];
    return name;
}

/// The longest name the folder takes, in bytes.
std::size_t nameMaxOf(int folder)
{
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    // Far shorter limits would leave no room for the copy's marks.
    return limit >= 64 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

/// Removes copies of `base` that a save killed on its way left in the folder: ours by their
/// name and owner, and no longer locked by the save that wrote them.
void removeStaleCopies(int folder, const std::string &base, std::size_t nameMax)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    const std::string prefix = temporaryPrefix(base, nameMax);
    const std::size_t length = prefix.size() + TemporaryLetters;
    while (const dirent *entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name.size() != length || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const Descriptor copy(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info
        {
        };
        if (copy.get() < 0 || ::fstat(copy.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
        if (::flock(copy.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(entries);
}

bool writeAll(int fd, const std::string &bytes, FileError &error)
{
    constexpr std::size_t Block = 64 * 1024;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, std::min(Block, bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            error = reason(put < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace

std::unique_ptr<std::istream> openRegularFile(const std::string &name, FileError &error)
{
    // Looked at before it is opened: opening a pipe or a device may block or act on it.
    struct stat info
    {
    };
    if (::stat(name.c_str(), &info) != 0) {
        error = reason(errno);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notRegular(info.st_mode);
        return nullptr;
    }
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = reason(errno);
        return nullptr;
    }
    // The name may have been given to something else in between.
    if (::fstat(fd.get(), &info) != 0) {
        error = reason(errno);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notRegular(info.st_mode);
        return nullptr;
    }
    return std::make_unique<FileStream>(fd.release());
}

bool replaceRegularFile(const std::string &name, const std::string &bytes, FileError &error)
{
    std::string target = name;
    struct stat old
    {
    };
    const bool exists = ::stat(name.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) {
            error = notRegular(old.st_mode);
            return false;
        }
        // Root could write anyway: the owner's mark is respected all the same.
        if ((old.st_mode & S_IWUSR) == 0) {
            error = {FileError::Kind::ReadOnly};
            return false;
        }
        if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) {
            error = reason(errno);
            return false;
        }
        // A symlink stays: the file it names is the one replaced.
        if (char *real = ::canonicalize_file_name(name.c_str())) {
            target = real;
            std::free(real);
        }
    } else if (errno != ENOENT) {
        error = reason(errno);
        return false;
    } else {
        struct stat link
        {
        };
        if (::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            error = {FileError::Kind::DanglingLink};
            return false;
        }
    }

    const std::size_t slash = target.rfind('/');
    const std::string folderName = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty() || base == "." || base == "..") {
        error = reason(EISDIR);
        return false;
    }
    // A folder that may be written into but not read (mode 0333) is reached by its path
    // alone: the save is made all the same, only the folder's sync is left out.
    Descriptor folder(::open(folderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const bool isReadable = folder.get() >= 0;
    if (!isReadable && errno == EACCES)
        folder.reset(::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        error = reason(errno);
        return false;
    }
    const std::size_t nameMax = nameMaxOf(folder.get());
    if (isReadable)
        removeStaleCopies(folder.get(), base, nameMax);

    // An unnamed file leaves nothing behind if the game is killed while it is written.
    std::string linkedAs;
    Descriptor file(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            error = reason(errno);
            return false;
        }
        // No unnamed files here: a named copy, locked while it is ours, and cleaned up at
        // the next save if the game dies before it is renamed.
        for (int attempt = 0; file.get() < 0 && attempt < 100; ++attempt) {
            linkedAs = temporaryName(base, nameMax);
            file.reset(::openat(folder.get(), linkedAs.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (file.get() < 0 && errno != EEXIST) {
                error = reason(errno);
                return false;
            }
        }
        if (file.get() < 0) {
            error = reason(EEXIST);
            return false;
        }
    }
    ::flock(file.get(), LOCK_EX);
    const auto discard = [&] {
        if (!linkedAs.empty())
            ::unlinkat(folder.get(), linkedAs.c_str(), 0);
        return false;
    };

    if (exists) {
        // Only root may give the file back to its owner; anyone keeps the mode.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)!::fchown(file.get(), old.st_uid, old.st_gid);
        if (::fchmod(file.get(), old.st_mode & 07777) != 0) {
            error = reason(errno);
            return discard();
        }
    }
    if (!writeAll(file.get(), bytes, error))
        return discard();
    if (::fsync(file.get()) != 0) {
        error = reason(errno);
        return discard();
    }
    const bool isUnnamed = linkedAs.empty();
    bool isInPlace = false;
    if (isUnnamed) {
        // A new file is linked under its own name at once; an old one is replaced by a
        // rename, so the unnamed file gets a name of its own for that moment.
        const std::string self = "/proc/self/fd/" + std::to_string(file.get());
        const auto link = [&](const std::string &as) {
            return ::linkat(AT_FDCWD, self.c_str(), folder.get(), as.c_str(), AT_SYMLINK_FOLLOW) ==
                       0 ||
                   (errno != EEXIST &&
                    ::linkat(file.get(), "", folder.get(), as.c_str(), AT_EMPTY_PATH) == 0);
        };
        if (!exists && link(base)) {
            isInPlace = true;
        } else {
            linkedAs = temporaryName(base, nameMax);
            if (!link(linkedAs)) {
                error = reason(errno);
                linkedAs.clear();
                return false;
            }
        }
    }
    if (::close(file.release()) != 0) {
        error = reason(errno);
        if (isInPlace)
            ::unlinkat(folder.get(), base.c_str(), 0);
        return discard();
    }
    if (!isInPlace && ::renameat(folder.get(), linkedAs.c_str(), folder.get(), base.c_str()) != 0) {
        error = reason(errno);
        return discard();
    }
    if (!isReadable) {
        std::fprintf(stderr,
                     "ravolo: saved \"%s\" without syncing its folder, which cannot be "
                     "opened for reading\n",
                     target.c_str());
        return true;
    }
    if (::fsync(folder.get()) != 0) {
        error = {FileError::Kind::FolderNotSynced, errno};
        return false;
    }
    return true;
}
