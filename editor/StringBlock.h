// One entry of a string-table block as a program's resources hold it: 16
// entries, each a 16-bit length in UTF-16 units followed by that many units.
// The block comes from a file the editor does not control, so the walk never
// reads past its size.
#pragma once

#include <cstddef>
#include <string>

// The text of entry index (0-15) of the block of size bytes; false for an
// empty entry, an index beyond 15, or an entry the block is too short for.
bool ReadStringBlockEntry(const unsigned char* block, size_t size, unsigned index, std::u16string* text);
