/*
 * Finds where each line of a multi-line text ends, so TextOut can draw it line by line.
 */
#include "common/DibSurface.h"

int GetLineLength(const char* text)
{
    int n = 0;
    while (text[n] != '\0' && text[n] != '\n') ++n;
    return n;
}
