// The save-file reader as a load reaches it: the bytes are written to a real file, opened the
// way the game opens a name and read through its block-wise stream. Whatever comes back must
// match a read of the same bytes from memory.
//
// A byte 0xFF followed by n stands for (n + 1) x 8192 more copies of the byte before it ('x'
// at the start), so short inputs reach lines around the 1 MiB limit: "\xff\x7f" is a line of
// exactly the limit, "a\xff\x7f" one byte over it. Past about 2 MiB a stretch adds nothing.
#include "Check.h"

#include "core/SaveFile.h"
#include "desktop/system/RegularFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr std::size_t Stretch = 8192;
/// Stretches stop here: two lines around the limit are enough, and keep the runs quick.
constexpr std::size_t MaxStretched = 2 * core::MaxSaveLineLength + 2 * Stretch;

std::string expand(const std::uint8_t *data, std::size_t size)
{
    std::string bytes;
    char previous = 'x';
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 1 < size) {
            const std::size_t copies = (static_cast<std::size_t>(data[i + 1]) + 1) * Stretch;
            if (bytes.size() + copies <= MaxStretched)
                bytes.append(copies, previous);
            ++i;
            continue;
        }
        previous = static_cast<char>(data[i]);
        bytes.push_back(previous);
    }
    return bytes;
}

/// The file the inputs go through, in a folder of this process's own.
const std::string &fileName()
{
    static const std::string name = [] {
        const char *base = getenv("TMPDIR");
        std::string folder = std::string(base ? base : "/tmp") + "/save-open-fuzz-XXXXXX";
        require(mkdtemp(folder.data()) != nullptr, "a folder for the file");
        return folder + "/game.sav";
    }();
    return name;
}

bool sameResult(const core::LoadResult &a, const core::LoadResult &b)
{
    return a.isOk == b.isOk && a.error == b.error && a.count == b.count && a.players == b.players;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes = expand(data, size);
    {
        std::ofstream out(fileName(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        require(static_cast<bool>(out.flush()), "the file is written");
    }
    FileError error;
    const auto in = openRegularFile(fileName(), error);
    require(in != nullptr, "a regular file opens");
    const core::LoadResult fromFile = core::readSaveFile(*in);

    std::istringstream memory(bytes);
    const core::LoadResult fromMemory = core::readSaveFile(memory);
    require(sameResult(fromFile, fromMemory), "the file reads as its bytes in memory do");
    if (!fromFile.isOk) {
        require(!fromFile.error.empty(), "a refused file says why");
        require(fromFile.count == 0 && fromFile.players == core::Players{},
                "a refused file gives no players");
        return 0;
    }
    for (int player = 1; player <= fromFile.count; ++player) {
        for (int row = 1; row <= core::PlayerRows; ++row)
            require(fromFile.players(player, row).text().size() <= core::MaxSaveLineLength + 1,
                    "no line over the limit");
    }
    return 0;
}
