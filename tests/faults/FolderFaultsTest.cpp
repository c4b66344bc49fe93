// Saves that the folder makes hard: names as long as a folder takes, and a folder that may
// be written into but not listed. Any file that can be created can be saved onto again.
#include "desktop/system/RegularFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;

/// A fresh folder of this test's own.
class Folder : public faults::Folder
{
public:
    Folder() : faults::Folder("folder-faults") {}
};
using faults::contentsOf;
using faults::namesIn;

bool save(const fs::path &file, const std::string &bytes, std::string &why)
{
    FileError error;
    if (replaceRegularFile(file.string(), bytes, error))
        return true;
    why =
        error.kind == FileError::Kind::System ? std::strerror(error.number) : "not a system error";
    return false;
}

TEST(FolderFaults, NamesUpToTheLongestAreSavedOntoAgain)
{
    // The copy written beside a file is named after it: its name must fit as well.
    Folder folder;
    for (std::size_t length = 240; length <= 255; ++length) {
        SCOPED_TRACE(length);
        const fs::path file = folder.path() / std::string(length, 'n');
        for (int version = 0; version < 3; ++version) {
            const std::string bytes = "Ann\r\n\r\n\r\n\r\n" + std::to_string(version) + "\r\n";
            std::string why;
            EXPECT_TRUE(save(file, bytes, why)) << why;
            EXPECT_EQ(contentsOf(file), bytes);
        }
        fs::remove(file);
        EXPECT_TRUE(fs::is_empty(folder.path())) << "no copy is left beside it";
    }
}

TEST(FolderFaults, AFolderThatCannotBeListedTakesTheSave)
{
    // Mode 0333: the folder may be written into and passed through, but not read.
    Folder folder;
    const fs::path file = folder.path() / "game.sav";
    std::ofstream(file, std::ios::binary) << "old\r\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::owner_exec |
                                       fs::perms::group_write | fs::perms::group_exec |
                                       fs::perms::others_write | fs::perms::others_exec);
    const std::string bytes = "Ann\r\n\r\n\r\n\r\n1\r\n";
    if (geteuid() != 0) {
        std::string why;
        EXPECT_TRUE(save(file, bytes, why)) << why;
    } else {
        // Root reads any folder: the save is made by a child that is nobody.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
                _exit(77);
            // Changed credentials make a process undumpable, which the leak check at exit needs.
            prctl(PR_SET_DUMPABLE, 1);
            std::string why;
            const bool saved = save(file, bytes, why);
            if (!saved)
                std::fprintf(stderr, "as nobody: %s\n", why.c_str());
            _exit(saved ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "root reads any folder and cannot become nobody here";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed as nobody";
    }
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(contentsOf(file), bytes);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"game.sav"});
}

} // namespace
