// Saves onto the media players carry: a FAT image as on a USB stick, which keeps no modes,
// and a FUSE folder without unnamed files, where a killed save leaves a named copy behind.
#include "TempFolder.h"

#include "core/SaveFile.h"
#include "desktop/system/RegularFile.h"
#include "desktop/windows/Board.h"
#include "desktop/windows/Gfile.h"
#include "desktop/windows/QtHost.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using faults::contentsOf;
using faults::namesIn;

namespace {

std::string gameBytes(char letter, std::size_t nameLength)
{
    core::Players players;
    for (int p = 1; p <= core::MaxPlayers; ++p) {
        players(p, core::Row::Name) =
            core::Cell::fromText(std::string(nameLength, static_cast<char>(letter + p)));
        players(p, core::Row::Rnd) = core::Cell::fromText(std::to_string(p));
    }
    return core::saveFileText(players, core::MaxPlayers);
}

bool quietly(const std::string &command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

/// A file system mounted on a folder of its own, unmounted at the end; `how` says which
/// way it was mounted, or why none worked.
class Medium
{
public:
    explicit Medium(const char *prefix) : m_folder(prefix)
    {
        fs::create_directory(at());
        fs::create_directory(source());
    }
    ~Medium()
    {
        if (m_isMounted)
            umount2(at().c_str(), MNT_DETACH);
    }
    Medium(const Medium &) = delete;
    Medium &operator=(const Medium &) = delete;

    /// A FAT image: the kernel's vfat on a loop device where it may, else fusefat.
    bool mountFat()
    {
        const fs::path image = m_folder.path() / "stick.img";
        if (!quietly("truncate -s 8M '" + image.string() + "'") ||
            !quietly("mkfs.vfat '" + image.string() + "'")) {
            how = "mkfs.vfat (Debian package dosfstools) is not installed";
            return false;
        }
        if (quietly("mount -t vfat -o loop '" + image.string() + "' '" + at().string() + "'"))
            how = "the kernel's vfat";
        else if (quietly("fusefat -o rw+ '" + image.string() + "' '" + at().string() + "'"))
            how = "fusefat";
        else
            how = "neither the kernel's vfat nor fusefat (Debian package fusefat) mounts here";
        m_isMounted = how == "the kernel's vfat" || how == "fusefat";
        return m_isMounted;
    }

    /// `source()` shown again at `at()` through bindfs.
    bool mountBindfs()
    {
        m_isMounted =
            quietly("bindfs --no-allow-other '" + source().string() + "' '" + at().string() + "'");
        how = m_isMounted ? "bindfs" : "bindfs (Debian package bindfs) does not mount here";
        return m_isMounted;
    }

    fs::path at() const { return m_folder.path() / "mounted"; }
    fs::path source() const { return m_folder.path() / "source"; }
    std::string how;

private:
    faults::Folder m_folder;
    bool m_isMounted = false;
};

std::string saveOnto(const fs::path &file, const std::string &bytes)
{
    FileError error;
    if (replaceRegularFile(file.string(), bytes, error))
        return "";
    return "not saved, error " + std::to_string(static_cast<int>(error.kind)) + "/" +
           std::to_string(error.number);
}

core::LoadResult loaded(const fs::path &file)
{
    FileError error;
    const auto in = openRegularFile(file.string(), error);
    if (!in)
        return {};
    return core::readSaveFile(*in);
}

/// The hidden copies that saves left in `folder`.
std::vector<std::string> hiddenIn(const fs::path &folder)
{
    std::vector<std::string> hidden;
    for (const std::string &name : namesIn(folder)) {
        if (name.front() == '.')
            hidden.push_back(name);
    }
    return hidden;
}

/// Kills a writer that saves onto `file` again and again while its named copy is there,
/// until a kill leaves the copy behind; true when one did.
bool killMidSave(const fs::path &file, const fs::path &seenIn)
{
    const std::string big = gameBytes('a', 300 * 1024);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (;;)
                (void)saveOnto(file, big);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (hiddenIn(seenIn).empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        if (!hiddenIn(seenIn).empty())
            return true;
    }
    return false;
}

TEST(Media, ASaveOntoAFatStickIsMadeAndReadsBack)
{
    // Every save there used to fail: the old file's mode could not be set on the new one.
    Medium stick("fat-stick");
    if (!stick.mountFat())
        GTEST_SKIP() << stick.how;
    std::cout << "FAT mounted with " << stick.how << "\n";
    const fs::path file = stick.at() / "game.sav";
    for (const char letter : {'a', 'k'}) {
        SCOPED_TRACE(letter == 'a' ? "a new file" : "over the old file");
        ASSERT_EQ(saveOnto(file, gameBytes(letter, 40)), "");
        EXPECT_EQ(contentsOf(file), gameBytes(letter, 40));
        const core::LoadResult back = loaded(file);
        ASSERT_TRUE(back.isOk) << back.error;
        EXPECT_EQ(back.players(2, core::Row::Name).text(),
                  std::string(40, static_cast<char>(letter + 2)));
        EXPECT_EQ(namesIn(stick.at()), std::vector<std::string>{"game.sav"});
    }
}

TEST(Media, AKilledSavesCopyGoesAtTheNextSaveIntoTheFolderOrItsListing)
{
    Medium fuse("no-tmpfile");
    if (!fuse.mountBindfs())
        GTEST_SKIP() << fuse.how;
    const fs::path file = fuse.at() / "game.sav";
    ASSERT_EQ(saveOnto(file, gameBytes('k', 16)), "");
    ASSERT_TRUE(hiddenIn(fuse.source()).empty()) << "a save that ends leaves nothing";

    // A save of another game into the folder.
    ASSERT_TRUE(killMidSave(file, fuse.source())) << "no kill came mid-save";
    ASSERT_EQ(hiddenIn(fuse.source()).size(), 1u);
    EXPECT_EQ(hiddenIn(fuse.source()).front().rfind(".game.sav.save-", 0), 0u);
    ASSERT_EQ(saveOnto(fuse.at() / "other.sav", gameBytes('o', 16)), "");
    EXPECT_TRUE(hiddenIn(fuse.source()).empty()) << "the leftover outlived a save";

    // The file window listing the folder.
    ASSERT_TRUE(killMidSave(file, fuse.source())) << "no kill came mid-save";
    // A user's own hidden file, and one only like ours, stay.
    const std::vector<std::string> own{".game.sav.save-TOOLONG99", ".notes"};
    for (const std::string &name : own)
        std::ofstream(fuse.source() / name) << "mine";
    Board board;
    board.files()->setFolder(QString::fromStdString(fuse.at().string()));
    EXPECT_TRUE(board.files()->files().contains(QStringLiteral("game.sav")));
    std::vector<std::string> left = hiddenIn(fuse.source());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, own) << "the leftover outlived the listing";

    // The file the killed saves aimed at is one whole save.
    const std::string bytes = contentsOf(file);
    EXPECT_TRUE(bytes == gameBytes('k', 16) || bytes == gameBytes('a', 300 * 1024))
        << bytes.size() << " bytes";
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
