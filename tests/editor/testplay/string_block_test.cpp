// Reading one entry of a string-table block, including blocks cut short or
// lying about their lengths.
#include <gtest/gtest.h>

#include <vector>

#include "editor/StringBlock.h"

namespace t_editor_testplay_string_block_test {

// A block from (length, text) pairs; the texts are ASCII.
std::vector<unsigned char> Block(std::initializer_list<std::pair<unsigned, const char*>> entries)
{
    std::vector<unsigned char> bytes;
    // Each unit is two bytes, low byte first. For example, {2, "ab"} gives 02 00 61 00 62 00.
    auto put = [&bytes](unsigned unit) {
        bytes.push_back((unsigned char)(unit & 0xFF));
        bytes.push_back((unsigned char)(unit >> 8));
    };
    for (const auto& entry : entries) {
        put(entry.first);
        for (const char* c = entry.second; *c; ++c) put((unsigned char)*c);
    }
    return bytes;
}

std::vector<unsigned char> FullBlock(unsigned index, const char* text, unsigned length)
{
    std::vector<unsigned char> bytes;
    for (unsigned i = 0; i < 16; ++i) {
        // The other fifteen entries have length 0 and take two bytes each. FullBlock(1, "GAME", 4)
        // is 2 + 10 + 14 * 2 = 40 bytes.
        const std::vector<unsigned char> entry = i == index ? Block({{length, text}}) : Block({{0, ""}});
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    return bytes;
}

TEST(StringBlock, ReadsTheEntryAndRefusesWhatTheBlockCannotHold)
{
    struct Case {
        const char* what;
        std::vector<unsigned char> block;
        size_t size;  // bytes given; npos: all
        unsigned index;
        bool found;
        const char16_t* text;
    } cases[] = {
        {"entry 1 of a full block", FullBlock(1, "GAME", 4), std::string::npos, 1, true, u"GAME"},
        {"entry 0 of a full block", FullBlock(0, "X", 1), std::string::npos, 0, true, u"X"},
        {"entry 15 after fifteen others", FullBlock(15, "last", 4), std::string::npos, 15, true, u"last"},
        {"texts before the entry are skipped", Block({{2, "ab"}, {4, "GAME"}}), std::string::npos, 1, true, u"GAME"},
        {"an empty entry", FullBlock(3, "abc", 3), std::string::npos, 1, false, u""},
        {"an index beyond the block's 16", FullBlock(1, "GAME", 4), std::string::npos, 16, false, u""},
        {"a length running past the end", Block({{0, ""}, {40, "GAME"}}), std::string::npos, 1, false, u""},
        {"a block ending before the entry", Block({{0, ""}}), std::string::npos, 1, false, u""},
        {"an odd last byte", Block({{0, ""}, {1, "G"}}), 5, 1, false, u""},
        {"no bytes at all", {}, 0, 0, false, u""},
    };
    for (const Case& c : cases) {
        // Set to a known value before each read. It is compared only for found entries, so a
        // refusal may leave it as it is.
        std::u16string text = u"untouched";
        // The odd-byte case passes 5 of the block's 6 bytes: entry 0's length, entry 1's length
        // and one byte of its only unit.
        const size_t size = c.size == std::string::npos ? c.block.size() : c.size;
        // An empty block is passed as null with size 0, so the reader must refuse without touching
        // the data.
        const unsigned char* data = c.block.empty() ? nullptr : c.block.data();
        EXPECT_EQ(c.found, ReadStringBlockEntry(data, size, c.index, &text)) << c.what;
        if (c.found) {
            EXPECT_TRUE(text == c.text) << c.what;
        }
    }
}

}  // namespace t_editor_testplay_string_block_test
