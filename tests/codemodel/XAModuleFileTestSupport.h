#pragma once

// Module files as Clang writes them, for the tests of the module caches, which keep only module files that read whole.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A bitstream as Clang writes a module file: the magic ("CPCH"; "BCGI" for the global index), then top-level blocks
// of the given lengths in words, each opened by ENTER_SUBBLOCK (2 bits), its number (8-bit chunks; the main block, 8,
// comes last), the abbreviation width 4 (4-bit chunks), padding to the next word and its length, and filled with the
// words of `fill` (padded with NULs).
inline std::string XAModuleFileForTesting(const std::string &magic, const std::vector<std::uint32_t> &blockWords,
                                          std::string fill = "") {
    const auto appendWord = [](std::string &bytes, std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<char>((word >> shift) & 0xFF));
        }
    };
    std::string bytes = magic;
    for (std::size_t index = 0; index < blockWords.size(); ++index) {
        const std::uint32_t words = blockWords[index];
        const std::uint32_t number = index + 1 == blockWords.size() ? 8 : 9 + static_cast<std::uint32_t>(index);
        appendWord(bytes, 1U | (number << 2) | (4U << 10));
        appendWord(bytes, words);
        fill.resize(std::max<std::size_t>(fill.size(), words * 4), '\0');
        bytes += fill.substr(0, words * 4);
        fill.erase(0, words * 4);
    }
    return bytes;
}

// A whole module file that holds `text` in its one block: the tests tell modules apart by it.
inline std::string XAModuleFileHolding(const std::string &text) {
    return XAModuleFileForTesting("CPCH", {static_cast<std::uint32_t>((text.size() + 3) / 4)}, text);
}

// Where the contents of the main block (8, the AST block of a module) start in a module file Clang wrote, and how many
// bytes they hold: the top-level blocks are walked as XAModuleFileForTesting lays them out. No value without one.
inline std::optional<std::pair<std::size_t, std::size_t>> XAModuleFileMainBlockContents(const std::string &bytes) {
    const auto word = [&bytes](std::size_t offset) {
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < 4 && offset + index < bytes.size(); ++index) {
            value |= std::uint64_t{static_cast<unsigned char>(bytes[offset + index])} << (8 * index);
        }
        return value;
    };
    for (std::size_t offset = 4; offset + 8 <= bytes.size();) {
        const std::uint64_t header = word(offset) | word(offset + 4) << 32;
        std::uint64_t number = 0;
        unsigned position = 2; // past ENTER_SUBBLOCK
        for (unsigned shift = 0;; shift += 7, position += 8) {
            number |= ((header >> position) & 0x7F) << shift;
            if (((header >> position) & 0x80) == 0) {
                break;
            }
        }
        for (position += 8; ((header >> position) & 0x8) != 0; position += 4) {
        }
        const std::size_t contents = offset + ((position + 4 + 31) / 32) * 4 + 4;
        const std::size_t length = static_cast<std::size_t>(word(contents - 4)) * 4;
        if (number == 8) {
            return std::pair(contents, length);
        }
        offset = contents + length;
    }
    return std::nullopt;
}
