// Any bytes given to the save-file reader: players or an error, and what it accepts is
// written and read back unchanged.
#include "Check.h"

#include "core/SaveFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

// Each call reads from a fresh stream, so no position or error state carries over from one read to
// the next.
core::LoadResult read(const std::string &bytes)
{
    std::istringstream in(bytes);
    return core::readSaveFile(in);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const core::LoadResult first = read(bytes);
    // A refusal is a valid outcome for arbitrary bytes, but it must carry a reason and leave no
    // half-read players behind. There is nothing to write back, so the run ends here.
    if (!first.isOk) {
        require(!first.error.empty(), "a refused file says why");
        require(first.count == 0 && first.players == core::Players{},
                "a refused file gives no players");
        return 0;
    }
    require(first.count >= 0 && first.count <= core::MaxPlayers, "at most four blocks");
    for (int player = 1; player <= core::MaxPlayers; ++player) {
        for (int row = 1; row <= core::PlayerRows; ++row) {
            const core::Cell &cell = first.players(player, row);
            // With a count of 2, every row of players 1 and 2 must hold a text, even an empty one,
            // and every row of players 3 and up must be unset.
            require(player <= first.count ? cell.isText() : cell.isEmpty(),
                    "the blocks read hold texts and the rest is empty");
            require(cell.text().size() <= core::MaxSaveLineLength + 1, "no line over the limit");
        }
    }

    // The written form, not the fuzzer's input, is the reference from here on: accepted input need
    // not match byte for byte what the writer produces.
    const std::string written = core::saveFileText(first.players, first.count);
    const core::LoadResult second = read(written);
    require(second.isOk, "a written file reads back");
    require(second.count == first.count, "the same number of players reads back");
    require(second.players == first.players, "the same cells read back");
    require(core::saveFileText(second.players, second.count) == written,
            "writing again gives the same bytes");
    return 0;
}
