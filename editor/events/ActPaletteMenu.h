// The action palette in the event editor's action popup: the command ids of
// the items that paste an entry or overwrite it, their texts, and the
// actions an entry gives the start event. Pure.
//
// Entries 1 to 100 keep the ids 35000 + n (overwrite) and 35500 + n (paste)
// of the menu resource; the palette holds up to 999 entries, and the later
// ones take 36000 + n and 37000 + n, so that no two items share an id.
#pragma once

#include <string>

#include "model/Event.h"

// The id of entry n's item (n from 0) in the paste (paste = 1) or the
// overwrite (paste = 0) submenu; 0 for an n outside the palette.
unsigned short ActPaletteItemId(int entry, int paste);
// The entry an id stands for (-1 for any other id); *paste says which
// submenu it came from.
int ActPaletteEntryOfId(unsigned id, int* paste);
// "%0.2d %s": the entry's number from 1, at least two digits, and its name.
void ActPaletteItemText(std::string& out, int entry, const char* name);
// The actions the start event may run, in their order; the others are
// left out without a word.
void KeepStartEventActs(VECTOR_CLASS<cEventAct>& out, const VECTOR_CLASS<cEventAct>& acts);
// The action palette's content line: "内容： ", then the kinds' names of
// the actions in order, the first as "%s", each further one as " → %s".
void ActPaletteContentText(std::string& out, const VECTOR_CLASS<cEventAct>& acts);
