// SPDX-License-Identifier: GPL-3.0-or-later
// Input: width and height bytes, then one byte per cell (its code modulo 4).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "playfield/rows.h"
#include "support/board_ascii.h"
#include "support/board_checks.h"
#include "support/fake_platform.h"

namespace {

// Builds a board from the input bytes, clears its full rows once and compares the result with the
// state before. A broken rule goes to Fault, which prints the board as it stood before the
// clearing and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Fault(const char* what, const std::vector<std::string>& picture) {
    std::fprintf(stderr, "fault: %s on\n", what);
    for (const std::string& row : picture) std::fprintf(stderr, "%s\n", row.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    const int width = 1 + data[0] % 20;
    const int height = 1 + data[1] % 25;
    std::vector<std::string> picture(static_cast<std::size_t>(height), std::string(width, '.'));
    std::size_t next = 2;
    for (auto& row : picture) {
        for (char& cell : row) {
            // Once the bytes run out, the remaining cells stay empty.
            const int code = next < size ? data[next++] % 4 : 0;
            if (code > 0) cell = static_cast<char>('0' + code);
        }
    }
    FakeHost host;
    BoardFromAscii(picture);
    const int before = BlockCount();
    std::int32_t rows = 0;
    ClearFullRows(rows);
    // Each cleared row takes width blocks: 30 blocks on a board 12 wide must be 6 after 2 rows.
    if (BlockCount() != before - width * rows) Fault("blocks lost or made", picture);
    if (HasFullRow()) Fault("a full row is left", picture);
    // The picture may hold loose groups from the start, so they count only after a row was
    // cleared.
    if (rows > 0 && HasLooseBlock()) Fault("a loose group is left", picture);
    if (!WallsIntact()) Fault("a wall changed", picture);
    return 0;
}
