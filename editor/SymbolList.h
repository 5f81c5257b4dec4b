// The numbers of the 16 x 16 symbols of the symbol picture ("image\Symbol.*"),
// numbered row by row, as the texts of the editor's symbol combos.
#pragma once

#include "common/Containers.h"
#include "common/Serial.h"

// "0" to N - 1 for the N whole symbols of the loaded picture.
void MakeSymbolNumberList(VECTOR_CLASS<STRING_CLASS>* out);
