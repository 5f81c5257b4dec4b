// The list commands' codes, the command ids each mode and id set gives the
// seven keyboard and popup commands, and the keys that stand for them in
// modal dialogs. Pure.
#pragma once

enum LISTCMD {
    LISTCMD_CUT = 0,
    LISTCMD_COPY = 1,
    LISTCMD_PASTE = 2,
    LISTCMD_NEW = 3,
    LISTCMD_INSERT = 4,
    LISTCMD_CLEAR = 5,
    LISTCMD_DELETE = 6,
    LISTCMD_EDIT = 7,
};

// Cut, copy, paste, new, insert, clear, delete.
const int LIST_COMMAND_COUNT = 7;

// Mode 0 offers new and clear, mode 1 insert and delete; the id set (1-3)
// keeps apart the lists that share a dialog. 1 when the pair is known (out
// filled), 0 otherwise (out untouched).
int ListAccelIds(int mode, int idSet, unsigned short out[LIST_COMMAND_COUNT]);
int ListMenuIds(int mode, int idSet, unsigned short out[LIST_COMMAND_COUNT]);

// The ids a new control starts with.
void ListDefaultAccelIds(unsigned short out[LIST_COMMAND_COUNT]);
void ListDefaultMenuIds(unsigned short out[LIST_COMMAND_COUNT]);

// The command ids a key press sends in a modal dialog, in command order:
// every command with an id whose key matches (Ctrl held where it needs it).
// New and insert share Ctrl+I and clear and delete share Delete, so a list
// with both ids of a pair sends both. Returns how many ids were written.
int ListKeyCommandIds(unsigned key, int ctrlHeld, const unsigned short ids[LIST_COMMAND_COUNT],
                      unsigned short out[LIST_COMMAND_COUNT]);

// The row under a point y pixels below the list box's top edge, with rows
// taken as 12 pixels high starting 2 pixels down (the editor's dialog font).
int ListRowAtY(int y, int topIndex);
