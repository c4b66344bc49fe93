// Saving through the Qt host when things go wrong: a full file system, a read-only folder and
// a writer killed at random points of its writes. The old file is never damaged.
#include "../desktop/Modal.h"
#include "TempFolder.h"

#include "core/SaveFile.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char *ChildFlag = "--save-faults-child";
constexpr rlim_t FileSizeLimit = 64 * 1024;
constexpr uid_t Nobody = 65534;

/// Four players whose names are `nameLength` copies of a letter that differs by version.
core::Players versionPlayers(int version, std::size_t nameLength)
{
    // Every cell a text, as a load gives them back.
    core::Players players;
    for (int p = 1; p <= core::MaxPlayers; ++p) {
        for (int row = 1; row <= core::PlayerRows; ++row)
            players(p, row) = core::Cell::fromText("");
        const char letter = static_cast<char>('a' + (version * core::MaxPlayers + p) % 26);
        std::string name(nameLength, letter);
        if (p == core::MaxPlayers)
            name.front() = '*';
        players(p, core::Row::Name) = core::Cell::fromText(name);
        players(p, core::Row::Rnd) = core::Cell::fromText(std::to_string(version + p));
        players(p, core::Row::Tot) = core::Cell::fromText(std::to_string(40 * version + p));
    }
    return players;
}

std::string versionBytes(int version, std::size_t nameLength)
{
    return core::saveFileText(versionPlayers(version, nameLength), core::MaxPlayers);
}

/// The save that does not fit: 400 KB.
const std::size_t BigName = 100 * 1024;
/// A save of about 100 bytes, as most are.
const std::size_t SmallName = 6;
/// The saves that the killed writer goes through, about 1.2 MB each.
const std::size_t KillName = 300 * 1024;
constexpr int KillVersions = 4;

/// A fresh folder of this test's own.
class Folder : public faults::Folder
{
public:
    Folder() : faults::Folder("save-faults") {}
};
using faults::contentsOf;
using faults::namesIn;

/// A file system mounted on a folder, unmounted at the end.
class Mounted
{
public:
    explicit Mounted(const fs::path &at) : m_at(at) {}
    ~Mounted() { umount2(m_at.c_str(), MNT_DETACH); }

private:
    fs::path m_at;
};

/// Runs this program again as a child in `mode`, with `environment` added to its own; its
/// stdout comes back through `out` when asked for.
pid_t startChild(const std::vector<std::string> &arguments, int *out = nullptr,
                 const std::vector<std::string> &environment = {})
{
    int ends[2] = {-1, -1};
    if (out != nullptr && pipe(ends) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (out != nullptr) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
        }
        std::vector<char *> argv;
        std::string self = "/proc/self/exe";
        argv.push_back(self.data());
        std::string flag = ChildFlag;
        argv.push_back(flag.data());
        std::vector<std::string> copies = arguments;
        for (std::string &argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        for (const std::string &setting : environment)
            putenv(strdup(setting.c_str()));
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (out != nullptr) {
        close(ends[1]);
        *out = ends[0];
    }
    return pid;
}

/// Everything the child says, up to its end.
std::string readAll(int out)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(out, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out);
    return text;
}

int exitCodeOf(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Files > Save game through the file window, naming `file`; returns the texts of the
/// boxes that the save showed.
std::vector<std::string> saveThroughWindow(Board &board, const fs::path &file,
                                           const core::Players &players,
                                           const std::function<void()> &beforeOk = {})
{
    board.state().Players = players;
    board.state().maxP = core::Cell::fromNumber(core::MaxPlayers);
    BoxAnswerer boxes(&board);
    Gfile *files = board.files();
    WindowAction act(files, &board, [&] {
        files->findChild<QLineEdit *>(QStringLiteral("Text1"))
            ->setText(QString::fromStdString(file.string()));
        if (beforeOk)
            beforeOk();
        files->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    });
    board.menuItem(QStringLiteral("GameSave"))->trigger();
    std::vector<std::string> texts;
    if (!act.ran || act.timedOut)
        texts.push_back("(the file window did not open)");
    for (const SeenBox &box : boxes.seen)
        texts.push_back(box.text.toStdString());
    return texts;
}

// Exit codes of the children.
constexpr int SaveFailed = 0;
constexpr int SaveSucceeded = 1;
constexpr int CannotDropPrivileges = 77;

class SaveFaults : public ::testing::Test
{
protected:
    Board board;
    QtHost &host = board.host();

    /// Writes a save that the folder takes, as the old game in the file.
    void writeOld(const fs::path &file)
    {
        std::string error;
        ASSERT_TRUE(host.writeFile(file.string(), versionBytes(0, 16), error)) << error;
    }

    /// The failed save said why, and left the old file whole and nothing beside it.
    void expectOldFileKept(const fs::path &file)
    {
        EXPECT_EQ(contentsOf(file), versionBytes(0, 16));
        std::istringstream in(contentsOf(file));
        const core::LoadResult loaded = core::readSaveFile(in);
        EXPECT_TRUE(loaded.isOk) << loaded.error;
        EXPECT_TRUE(loaded.players == versionPlayers(0, 16));
        EXPECT_EQ(namesIn(file.parent_path()), std::vector<std::string>{file.filename().string()})
            << "the half-written copy is removed";
    }
};

TEST_F(SaveFaults, AFullTmpfsKeepsTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    Folder folder;
    if (mount("tmpfs", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const Mounted tmpfs(folder.path());
    const fs::path file = folder.path() / "game.sav";
    writeOld(file);

    std::string error;
    EXPECT_FALSE(host.writeFile(file.string(), versionBytes(1, BigName), error));
    EXPECT_EQ(error, std::strerror(ENOSPC)) << "the message says why";
    expectOldFileKept(file);
}

TEST_F(SaveFaults, AFullTmpfsRefusesASmallSaveThroughTheWindow)
{
    // A small save used to be buffered, fail unseen at the end and leave an empty file.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    Folder folder;
    if (mount("tmpfs", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const Mounted tmpfs(folder.path());
    const fs::path saves = folder.path() / "saves";
    fs::create_directory(saves);
    const fs::path file = saves / "game.sav";
    writeOld(file);
    // Fills the rest of the file system.
    {
        std::ofstream filler(folder.path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    ASSERT_LT(versionBytes(1, SmallName).size(), 120u);

    const std::vector<std::string> boxes =
        saveThroughWindow(board, file, versionPlayers(1, SmallName));
    ASSERT_EQ(boxes.size(), 1u) << "one box, and no silent success";
    EXPECT_NE(boxes[0].find('"' + file.string() + '"'), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find(std::strerror(ENOSPC)), std::string::npos) << boxes[0];
    expectOldFileKept(file);
}

TEST_F(SaveFaults, AFileSizeLimitKeepsTheOldFile)
{
    Folder folder;
    const fs::path file = folder.path() / "game.sav";
    writeOld(file);
    int out = -1;
    const pid_t child = startChild({"limited", file.string()}, &out);
    ASSERT_GT(child, 0);
    EXPECT_EQ(readAll(out), std::strerror(EFBIG)) << "the message says why";
    EXPECT_EQ(exitCodeOf(child), SaveFailed);
    expectOldFileKept(file);
}

TEST_F(SaveFaults, AReadOnlyFolderKeepsTheOldFile)
{
    Folder folder;
    const fs::path file = folder.path() / "game.sav";
    writeOld(file);
    // The file itself may be replaced by anyone: only the folder stands in the way.
    fs::permissions(file, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                             fs::perms::others_exec));
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    if (geteuid() != 0) {
        std::string error;
        EXPECT_FALSE(host.writeFile(file.string(), versionBytes(1, 16), error));
        EXPECT_FALSE(error.empty());
    } else {
        // Root writes anyway: the save is made by a child that is nobody.
        const int code = exitCodeOf(startChild({"as-nobody", file.string()}));
        if (code == CannotDropPrivileges)
            GTEST_SKIP() << "root writes anyway and cannot become nobody here";
        EXPECT_EQ(code, SaveFailed);
    }
    expectOldFileKept(file);
}

TEST_F(SaveFaults, TheNextSaveRemovesAStaleCopyButNotOneInUse)
{
    // Where a folder takes no unnamed files, a killed save leaves its named copy behind.
    Folder folder;
    const fs::path file = folder.path() / "game.sav";
    const fs::path stale = folder.path() / ".game.sav.save-k1lled00";
    const fs::path inUse = folder.path() / ".game.sav.save-wr1t1ng0";
    const fs::path other = folder.path() / ".other.sav.save-k1lled00";
    for (const fs::path &copy : {stale, inUse, other})
        std::ofstream(copy) << "half a save";
    const int writer = open(inUse.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    std::string error;
    ASSERT_TRUE(host.writeFile(file.string(), versionBytes(1, 16), error)) << error;
    close(writer);
    std::vector<std::string> names = namesIn(folder.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".game.sav.save-wr1t1ng0",
                                               ".other.sav.save-k1lled00", "game.sav"}));
}

TEST_F(SaveFaults, AGameKilledMidSaveLeavesAWholeOldOrNewFile)
{
    std::vector<std::string> versions;
    std::vector<core::Players> players;
    for (int v = 0; v < KillVersions; ++v) {
        versions.push_back(versionBytes(v, KillName));
        players.push_back(versionPlayers(v, KillName));
    }
    Folder folder;
    const fs::path file = folder.path() / "game.sav";
    std::string error;
    ASSERT_TRUE(host.writeFile(file.string(), versions[0], error)) << error;

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::cout << "kill times seeded with " << seed << "\n";
    int midWrite = 0;
    int saves = 0;
    int savesBefore = 0;
    int strays = 0;
    std::vector<std::string> named;
    std::vector<int> found(KillVersions, 0);
    constexpr int Kills = 50;
    for (int kill = 0; kill < Kills; ++kill) {
        int out = -1;
        const pid_t child = startChild({"write-loop", file.string(), std::to_string(kill)}, &out);
        ASSERT_GT(child, 0);
        char mark = 0;
        // The child says it is ready once its window and host are up; reading blocks until then.
        ASSERT_EQ(read(out, &mark, 1), 1) << "the writer did not start";
        const int microseconds = std::uniform_int_distribution<int>(0, 80000)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        ::kill(child, SIGKILL);
        EXPECT_EQ(exitCodeOf(child), 128 + SIGKILL) << "the writer stopped by itself";
        // The writer marks the start and the end of every save: the last mark tells where
        // the kill came.
        char marks[4096];
        for (ssize_t got; (got = read(out, marks, sizeof marks)) > 0;) {
            mark = marks[got - 1];
            saves += static_cast<int>(std::count(marks, marks + got, 'e'));
        }
        close(out);
        if (mark == 'b')
            ++midWrite;

        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(microseconds) +
                     " us");
        const std::string bytes = contentsOf(file);
        const auto version = std::find(versions.begin(), versions.end(), bytes);
        ASSERT_NE(version, versions.end())
            << "the file holds " << bytes.size() << " bytes of no whole save";
        const auto index = static_cast<std::size_t>(version - versions.begin());
        ++found[index];
        std::istringstream in(bytes);
        const core::LoadResult loaded = core::readSaveFile(in);
        ASSERT_TRUE(loaded.isOk) << loaded.error;
        EXPECT_TRUE(loaded.players == players[index]);

        // The copy being written has no name until the moment before its rename: only a kill
        // right then leaves one, and the writer's next save removes it.
        std::vector<std::string> left;
        for (const std::string &name : namesIn(folder.path())) {
            if (name != file.filename().string())
                left.push_back(name);
        }
        for (const std::string &name : left) {
            EXPECT_TRUE(std::find(named.begin(), named.end(), name) == named.end() ||
                        savesBefore == saves)
                << name << " outlived a save";
        }
        for (const std::string &name : left) {
            if (std::find(named.begin(), named.end(), name) == named.end()) {
                named.push_back(name);
                ++strays;
            }
        }
        savesBefore = saves;
    }
    // One more save, and nothing but the file is left.
    ASSERT_TRUE(host.writeFile(file.string(), versions[0], error)) << error;
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{file.filename().string()});
    std::cout << midWrite << " of " << Kills << " kills came in the middle of a save; " << strays
              << " came between naming the copy and its rename; " << saves
              << " saves completed; versions found:";
    for (int count : found)
        std::cout << " " << count;
    std::cout << "\n";
}

struct FaultRow
{
    const char *call;
    /// Bytes the file takes before a write fails, counted back from its end when negative
    /// (-1: all but the last byte, as a write left for the final flush).
    long long after;
    const char *shimCall;
};

const FaultRow faultRows[] = {
    {"write", 0, "write"}, {"flush", -1, "write"},  {"fsync", 0, "fsync"},
    {"close", 0, "close"}, {"rename", 0, "rename"},
};

struct FaultCase
{
    FaultRow row;
    int error;
    std::size_t nameLength;
};

std::string nameOf(const FaultCase &c);

// Test names show the row's name, not its bytes.
void PrintTo(const FaultCase &c, std::ostream *out)
{
    *out << nameOf(c);
}

std::string nameOf(const FaultCase &c)
{
    return std::string(c.row.call) + "_" + (c.error == ENOSPC ? "ENOSPC" : "EIO") + "_" +
           (c.nameLength == SmallName ? "100B" : "400KB");
}

std::vector<FaultCase> faultCases()
{
    std::vector<FaultCase> cases;
    for (const FaultRow &row : faultRows) {
        for (int error : {ENOSPC, EIO}) {
            for (std::size_t nameLength : {SmallName, BigName})
                cases.push_back({row, error, nameLength});
        }
    }
    return cases;
}

/// Where the preloaded shim is, beside this program.
std::string shimPath()
{
    return (fs::read_symlink("/proc/self/exe").parent_path() / "libfault_shim.so").string();
}

/// Saves through the window of a child under the shim; returns its boxes' texts, one a line.
std::string saveUnderFault(const fs::path &file, std::size_t nameLength,
                           const std::vector<std::string> &faults, int &exitCode)
{
    const char *asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> environment = faults;
    environment.push_back("LD_PRELOAD=" + shimPath());
    // The shim comes before the sanitizer's run-time in the list of libraries.
    environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                          ":verify_asan_link_order=0");
    int out = -1;
    const pid_t child =
        startChild({"window-save", file.string(), std::to_string(nameLength)}, &out, environment);
    const std::string said = child > 0 ? readAll(out) : "(no child)";
    exitCode = child > 0 ? exitCodeOf(child) : -1;
    return said;
}

class SaveFaultTable : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(SaveFaultTable, KeepsTheOldFileAndSaysWhy)
{
    const FaultCase &c = GetParam();
    Folder folder;
    const fs::path file = folder.path() / "game.sav";
    {
        std::ofstream old(file, std::ios::binary);
        old << versionBytes(0, 16);
    }
    const long long size = static_cast<long long>(versionBytes(1, c.nameLength).size());
    const long long after = c.row.after < 0 ? size + c.row.after : c.row.after;
    int code = 0;
    const std::string said = saveUnderFault(
        file, c.nameLength,
        {"FAULT_FOLDER=" + folder.path().string(), std::string("FAULT_CALL=") + c.row.shimCall,
         "FAULT_ERRNO=" + std::to_string(c.error), "FAULT_AFTER=" + std::to_string(after)},
        code);
    EXPECT_EQ(code, 0) << said;
    EXPECT_NE(
        said.find("could not be saved to \"" + file.string() + "\": " + std::strerror(c.error)),
        std::string::npos)
        << "the box names the file and the reason, and no success is reported: " << said;
    EXPECT_EQ(contentsOf(file), versionBytes(0, 16)) << "the old file is kept byte for byte";
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"game.sav"})
        << "nothing is left beside it";
}

INSTANTIATE_TEST_SUITE_P(Calls, SaveFaultTable, ::testing::ValuesIn(faultCases()),
                         [](const ::testing::TestParamInfo<FaultCase> &info) {
                             return nameOf(info.param);
                         });

TEST(SaveFaultShim, PassesASaveItDoesNotFault)
{
    // The same child and shim with the fault aimed at another folder: the save is made.
    Folder folder;
    Folder elsewhere;
    const fs::path file = folder.path() / "game.sav";
    int code = 0;
    const std::string said = saveUnderFault(
        file, BigName,
        {"FAULT_FOLDER=" + elsewhere.path().string(), "FAULT_CALL=write", "FAULT_ERRNO=28"}, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(said, "") << "no box";
    EXPECT_EQ(contentsOf(file), versionBytes(1, BigName));
}

TEST(SaveFaultShim, AFolderThatCannotBeSyncedIsReported)
{
    // The new file is in place, but not known to be on the disk: the box says so.
    Folder folder;
    const fs::path file = folder.path() / "game.sav";
    std::ofstream(file, std::ios::binary) << versionBytes(0, 16);
    int code = 0;
    const std::string said = saveUnderFault(
        file, SmallName,
        {"FAULT_FOLDER=" + folder.path().string(), "FAULT_CALL=folder-fsync", "FAULT_ERRNO=5"},
        code);
    EXPECT_EQ(code, 0) << said;
    EXPECT_NE(said.find("could not be saved to \"" + file.string() +
                        "\": its folder could not "
                        "be synced (" +
                        std::strerror(EIO) + ")"),
              std::string::npos)
        << said;
    EXPECT_EQ(contentsOf(file), versionBytes(1, SmallName));
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"game.sav"});
}

/// The child's side: a window and its host as the game has them, then one of the writes.
int runChild(int argc, char *argv[])
{
    if (argc < 4)
        return 2;
    const std::string mode = argv[2];
    const std::string file = argv[3];
    QApplication app(argc, argv);
    Board board;
    QtHost &host = board.host();
    std::string error;

    if (mode == "window-save" && argc >= 5) {
        for (const std::string &text : saveThroughWindow(
                 board, file, versionPlayers(1, static_cast<std::size_t>(std::atoll(argv[4])))))
            std::cout << text << "\n";
        return 0;
    }
    if (mode == "limited") {
        // Past the limit a write fails with EFBIG instead of ending the process.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{FileSizeLimit, FileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        const bool saved = host.writeFile(file, versionBytes(1, BigName), error);
        std::cout << error << std::flush;
        return saved ? SaveSucceeded : SaveFailed;
    }
    if (mode == "as-nobody") {
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
            return CannotDropPrivileges;
        // Changed credentials make a process undumpable, which the leak check at exit needs.
        prctl(PR_SET_DUMPABLE, 1);
        const bool saved = host.writeFile(file, versionBytes(1, 16), error);
        std::cerr << "read-only folder save: " << (saved ? "saved" : error) << "\n";
        return saved ? SaveSucceeded : SaveFailed;
    }
    if (mode == "write-loop" && argc >= 5) {
        std::vector<core::Players> versions;
        for (int v = 0; v < KillVersions; ++v)
            versions.push_back(versionPlayers(v, KillName));
        std::size_t next = static_cast<std::size_t>(std::atoi(argv[4]));
        board.show();
        if (write(STDOUT_FILENO, "r", 1) != 1)
            return 2;
        // Saves one version after another through the file window until it is killed,
        // marking the click on OK, where the save's writing starts, and the save's end.
        for (;;) {
            bool marked = true;
            const std::vector<std::string> boxes =
                saveThroughWindow(board, file, versions[next++ % versions.size()],
                                  [&] { marked = write(STDOUT_FILENO, "b", 1) == 1; });
            if (!marked)
                return 2;
            if (!boxes.empty()) {
                std::cerr << "writer: " << boxes.front() << "\n";
                return 3;
            }
            if (write(STDOUT_FILENO, "e", 1) != 1)
                return 2;
        }
    }
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
