/*
 * Holds the media pages' rules that need no window: deriving an entry name from a file path, which
 * controls a background display type enables, packing a swatch colour, locating a symbol's cell
 * and the row text of a compatibility influence. Stored enums are read back as the raw numbers the
 * file held, so labels can be looked up with range checks.
 */
#include "editor/database/DbMediaRules.h"

#include <cstring>

#include "common/Path.h"
#include "editor/framework/EditStrText.h"
#include "editor/framework/NumberFormat.h"
#include "model/EdMedia.h"
#include "model/EventLabels.h"
#include "model/OptionLabels.h"

int NameFromFile(const std::string& path, std::string* name)
{
    STRING_CLASS file(path);
    StripPathStr(&file);
    // Without an extension the function returns 0 and name stays untouched.
    if (!RemoveExtensionStr(&file)) return 0;
    std::string shown = file.c_str();
    CutToMeasure(shown, MEDIA_NAME_CHARS, 1);
    *name = shown;
    return 1;
}

int BackTypeEnables(int displayType, cBackEnables* enables)
{
    switch (displayType) {
    // The three flags are switched on one at a time, a different one per display type. An unknown
    // type returns 0 and leaves enables untouched.
    case BACK_DISPLAY_CHIPS: *enables = {1, 0, 0}; return 1;
    case BACK_DISPLAY_PICTURE: *enables = {0, 1, 0}; return 1;
    case BACK_DISPLAY_COLOR: *enables = {0, 0, 1}; return 1;
    }
    return 0;
}

unsigned SwatchColour(int red, int green, int blue)
{
    // Red fills the low byte, green the next and blue the third, as in a Windows COLORREF. For
    // example, 255, 128, 0 gives 0x0080FF, and the masks keep each part to 8 bits.
    return (unsigned)(red & 0xFF) | (unsigned)(green & 0xFF) << 8 | (unsigned)(blue & 0xFF) << 16;
}

int SymbolCell(int symbol, int imageWidth, int* x, int* y)
{
    // A picture narrower than one cell gives 0 cells per row, which returns 0. With 4 cells a row,
    // symbol 5 lies in column 1 of row 1.
    const int perRow = imageWidth / SYMBOL_CELL_SIZE;
    if (perRow <= 0 || symbol < 0) return 0;
    *x = symbol % perRow * SYMBOL_CELL_SIZE;
    *y = symbol / perRow * SYMBOL_CELL_SIZE;
    return 1;
}

namespace {

// A stored enum read as the number the file held, which may lie outside the
// enum's values.
template <class E> int StoredNumber(const E& field)
{
    int number = 0;
    // Copying bytes rather than casting yields whatever number the file stored, even one that is
    // not an enumerator.
    std::memcpy(&number, &field, sizeof(number));
    return number;
}

}  // namespace

void InflItemText(std::string& text, const cInfl& infl, const VECTOR_CLASS<cCompatiType>& types)
{
    const char* name = "";
    // A target index that names no type shows as an empty name.
    if (infl.m_nTarget >= 0 && infl.m_nTarget < types.Count()) name = types[(size_t)infl.m_nTarget].m_sName.c_str();
    FormatString(text, "%s に対して %s %s %d", name, LabelAt(g_InflKindLabels, StoredNumber(infl.m_eParam)),
                 LabelAt(g_OperatorLabels, StoredNumber(infl.m_eOp)), infl.m_nOperand);
}
