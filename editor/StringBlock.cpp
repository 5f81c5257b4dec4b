/*
 * Walks the block from entry 0, reading each entry's length unit and skipping that many units
 * until the wanted index. Every read is checked against the block's size first, so a short or
 * malformed block gives false instead of reading past its end.
 */
#include "editor/StringBlock.h"

namespace {

const unsigned kEntriesPerBlock = 16;

// Little-endian, as the resource section stores it, and without assuming
// the block is aligned.
char16_t UnitAt(const unsigned char* block, size_t unit)
{
    return (char16_t)(block[2 * unit] | (block[2 * unit + 1] << 8));
}

}  // namespace

bool ReadStringBlockEntry(const unsigned char* block, size_t size, unsigned index, std::u16string* text)
{
    if (!block || index >= kEntriesPerBlock) return false;
    // An odd trailing byte is ignored.
    const size_t units = size / 2;
    size_t at = 0;
    for (unsigned entry = 0;; ++entry) {
        if (at >= units) return false;
        const size_t length = UnitAt(block, at++);
        // Written as units - at, so the check cannot overflow. For the units [0, 0, 4, G, A, M, E]
        // and index 2, the length 4 at unit 2 fits, because 4 <= 7 - 3.
        if (length > units - at) return false;
        if (entry == index) {
            // An empty entry counts as no string, as the header states.
            if (length == 0) return false;
            text->clear();
            for (size_t i = 0; i < length; ++i) text->push_back(UnitAt(block, at + i));
            return true;
        }
        at += length;
    }
}
