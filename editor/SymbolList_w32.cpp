#include "editor/SymbolList.h"

#include <string>

#include "common/DibSurface.h"
#include "editor/EditorImages.h"

void MakeSymbolNumberList(VECTOR_CLASS<STRING_CLASS>* out)
{
    // A picture that was not loaded counts as 0 x 0 pixels.
    const cDibSurface& symbols = g_ImageSurfaces[SYMBOL_IMAGE];
    const int count = symbols.m_hDC ? (symbols.m_nWidth / 16) * (symbols.m_nHeight / 16) : 0;
    out->Resize(count);
    for (int i = 0; i < count; ++i) out->At(i) = std::to_string(i);
}
