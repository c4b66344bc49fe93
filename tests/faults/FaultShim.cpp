// Loaded with LD_PRELOAD: makes file calls inside one folder fail as a sick disk makes them.
//
//   FAULT_FOLDER=/abs/folder  FAULT_CALL=write|fsync|close|rename|folder-fsync  FAULT_ERRNO=28
//   FAULT_AFTER=N  (write only: the file takes N bytes, then every write fails)
//
// A write that crosses the limit is cut short at it, and the next fails, as on a full disk.
// A failing close still closes the descriptor, as Linux does. Calls on anything outside the
// folder pass through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename F> F real(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

const char *setting(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool faulting(const char *call)
{
    const char *chosen = setting("FAULT_CALL");
    return chosen != nullptr && setting("FAULT_FOLDER") != nullptr &&
           std::strcmp(chosen, call) == 0;
}

int faultErrno()
{
    const char *value = setting("FAULT_ERRNO");
    return value != nullptr ? std::atoi(value) : EIO;
}

bool isInFolder(const std::string &path)
{
    const std::string folder = std::string(setting("FAULT_FOLDER")) + "/";
    return path.compare(0, folder.size(), folder) == 0;
}

/// Where a descriptor leads; an unnamed file shows as "folder/#123 (deleted)".
std::string pathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

bool isFaultedFd(const char *call, int fd)
{
    return faulting(call) && isInFolder(pathOf(fd));
}

/// "folder-fsync" fails the sync of the folder itself, not of the files in it.
bool isFaultedFolderSync(int fd)
{
    return faulting("folder-fsync") && pathOf(fd) == setting("FAULT_FOLDER");
}

/// The absolute path that `path` names relative to the folder `dirfd`.
std::string pathAt(int dirfd, const char *path)
{
    if (path[0] == '/')
        return path;
    if (dirfd != AT_FDCWD)
        return pathOf(dirfd) + "/" + path;
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) + "/" + path : std::string();
}

bool isFaultedRename(int dirfd, const char *to)
{
    return faulting("rename") && isInFolder(pathAt(dirfd, to));
}

int fail()
{
    errno = faultErrno();
    return -1;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void *data, size_t count)
{
    static const auto next = real<ssize_t (*)(int, const void *, size_t)>("write");
    if (!isFaultedFd("write", fd))
        return next(fd, data, count);
    const char *after = setting("FAULT_AFTER");
    const off_t limit = after != nullptr ? std::atoll(after) : 0;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at >= limit) {
        errno = faultErrno();
        return -1;
    }
    const auto room = static_cast<size_t>(limit - at);
    return next(fd, data, count < room ? count : room);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    return isFaultedFd("fsync", fd) || isFaultedFolderSync(fd) ? fail() : next(fd);
}

int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    return isFaultedFd("fsync", fd) ? fail() : next(fd);
}

int close(int fd)
{
    static const auto next = real<int (*)(int)>("close");
    const bool faulted = isFaultedFd("close", fd);
    const int result = next(fd);
    return faulted ? fail() : result;
}

int rename(const char *from, const char *to)
{
    static const auto next = real<int (*)(const char *, const char *)>("rename");
    return isFaultedRename(AT_FDCWD, to) ? fail() : next(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static const auto next = real<int (*)(int, const char *, int, const char *)>("renameat");
    return isFaultedRename(toDir, to) ? fail() : next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    static const auto next =
        real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return isFaultedRename(toDir, to) ? fail() : next(fromDir, from, toDir, to, flags);
}

} // extern "C"
