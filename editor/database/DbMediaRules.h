// The rules of the media, help and compatibility pages apart from their
// windows: the name an entry takes from its file, which background controls
// take input for a display type, the background's colour swatch, the cell
// of a symbol in the symbol picture and the text of an influence row. Pure.
#pragma once

#include <string>

#include "model/CompatiType.h"

// An enum field where a combo box wants an int.
template <class E> int* EnumField(E* field)
{
    static_assert(sizeof(E) == sizeof(int), "an enum stored as a 32-bit int");
    return reinterpret_cast<int*>(field);
}

// The longest name of a media entry, in display characters.
const int MEDIA_NAME_CHARS = 12;
// The symbol picture's cells are square.
const int SYMBOL_CELL_SIZE = 16;

// The name of the file at path: its folders and its extension dropped, cut
// to the name's length. 0 (name untouched) when the file name has no ".".
int NameFromFile(const std::string& path, std::string* name);

// Which controls of the background page take input.
struct cBackEnables {
    int chipSize;  // the chip width and height
    int picture;   // the path and its browse button
    int colour;    // the three colour edits
};
// The enables of a display type; 0 for a value that is no type (nothing
// selected), which leaves the controls as they are.
int BackTypeEnables(int displayType, cBackEnables* enables);

// The colour the swatch is filled with, as a Windows colour value.
unsigned SwatchColour(int red, int green, int blue);

// The top-left pixel of a symbol's cell in a symbol picture of the width.
// 0 when the picture holds no whole cell in a row or the number is negative.
int SymbolCell(int symbol, int imageWidth, int* x, int* y);

// "%s に対して %s %s %d": the name of the type the influence applies
// against, its kind, its operation and its value. A type, kind or
// operation outside its list shows as an empty text.
void InflItemText(std::string& text, const cInfl& infl, const VECTOR_CLASS<cCompatiType>& types);
