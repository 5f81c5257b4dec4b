/*
 * Looks up the command ids the list controls use for their seven commands, in the order cut, copy,
 * paste, new, insert, clear, delete. Each table row keys one mode and id set to accelerator or
 * popup-menu ids, with 0 marking a command the list lacks. FindIds copies the first matching row.
 * ListKeyCommandIds turns a key press into the ids of each command bound to that key. ListRowAtY
 * maps a y offset to a row.
 */
#include "editor/framework/ListCommand.h"

#include "editor/resources/ListIds.h"

namespace {

// The Windows virtual-key code of the Delete key.
const unsigned kVkDelete = 0x2E;

struct IdRow {
    int mode;
    int idSet;
    unsigned short ids[LIST_COMMAND_COUNT];
};

// Mode 0 rows fill new and clear and leave insert and delete 0; mode 1 rows do the reverse. The
// cut, copy and paste ids depend only on the id set.
const IdRow kAccelIds[] = {
    {0, 1, {40030, 40031, 40032, 40082, 0, 40083, 0}},
    {0, 2, {40040, 40035, 40038, 40084, 0, 40085, 0}},
    {0, 3, {40101, 40093, 40098, 40104, 0, 40100, 0}},
    {1, 1, {40030, 40031, 40032, 0, 40069, 0, 40034}},
    {1, 2, {40040, 40035, 40038, 0, 40071, 0, 40039}},
    {1, 3, {40101, 40093, 40098, 0, 40094, 0, 40099}},
};

// No popup menu has an item for new.
const IdRow kMenuIds[] = {
    {0, 1, {40027, 40024, 40025, 0, 0, 40081, 0}},
    {0, 2, {40075, 40076, 40077, 0, 0, 40086, 0}},
    {0, 3, {40088, 40089, 40090, 0, 0, 40133, 0}},
    {1, 1, {40027, 40024, 40025, 0, 40070, 0, 40029}},
    {1, 2, {40075, 40076, 40077, 0, 40078, 0, 40079}},
    {1, 3, {40088, 40089, 40090, 0, 40091, 0, 40092}},
};

// Indexed like the id rows. Letter keys use the uppercase virtual-key codes, which equal the ASCII
// letters.
const unsigned kCommandKeys[LIST_COMMAND_COUNT] = {'X', 'C', 'V', 'I', 'I', kVkDelete, kVkDelete};
// Only clear and delete fire without Ctrl.
const int kCommandNeedsCtrl[LIST_COMMAND_COUNT] = {1, 1, 1, 1, 1, 0, 0};

int FindIds(const IdRow* rows, int count, int mode, int idSet, unsigned short out[LIST_COMMAND_COUNT])
{
    for (int i = 0; i < count; ++i) {
        if (rows[i].mode != mode || rows[i].idSet != idSet) continue;
        for (int k = 0; k < LIST_COMMAND_COUNT; ++k) out[k] = rows[i].ids[k];
        return 1;
    }
    // No row matches the pair, so out is left as it was.
    return 0;
}

}  // namespace

int ListAccelIds(int mode, int idSet, unsigned short out[LIST_COMMAND_COUNT])
{
    return FindIds(kAccelIds, (int)(sizeof(kAccelIds) / sizeof(kAccelIds[0])), mode, idSet, out);
}

int ListMenuIds(int mode, int idSet, unsigned short out[LIST_COMMAND_COUNT])
{
    return FindIds(kMenuIds, (int)(sizeof(kMenuIds) / sizeof(kMenuIds[0])), mode, idSet, out);
}

void ListDefaultAccelIds(unsigned short out[LIST_COMMAND_COUNT])
{
    const unsigned short ids[LIST_COMMAND_COUNT] = {ID_ACCEL_CUT_1,    ID_ACCEL_COPY_1,  ID_ACCEL_PASTE_1,
                                                    ID_ACCEL_NEW_1,    ID_ACCEL_INSERT_1, ID_ACCEL_CLEAR_1,
                                                    ID_ACCEL_DELETE_1};
    for (int k = 0; k < LIST_COMMAND_COUNT; ++k) out[k] = ids[k];
}

void ListDefaultMenuIds(unsigned short out[LIST_COMMAND_COUNT])
{
    // The default menu has no item for new, so its slot is 0.
    const unsigned short ids[LIST_COMMAND_COUNT] = {ID_MENU_CUT_1,    ID_MENU_COPY_1,  ID_MENU_PASTE_1, 0,
                                                    ID_MENU_INSERT_1, ID_MENU_CLEAR_1, ID_MENU_DELETE_1};
    for (int k = 0; k < LIST_COMMAND_COUNT; ++k) out[k] = ids[k];
}

int ListKeyCommandIds(unsigned key, int ctrlHeld, const unsigned short ids[LIST_COMMAND_COUNT],
                      unsigned short out[LIST_COMMAND_COUNT])
{
    int n = 0;
    for (int k = 0; k < LIST_COMMAND_COUNT; ++k) {
        // A 0 id means the list lacks that command, so its key sends nothing. For example, Delete
        // with mode 1 ids sends only the delete id, since clear is 0 there.
        if (!ids[k] || key != kCommandKeys[k]) continue;
        if (kCommandNeedsCtrl[k] && !ctrlHeld) continue;
        out[n++] = ids[k];
    }
    return n;
}

// For example, y 26 with topIndex 5 gives (26 - 2) / 12 + 5 = 7. Division truncates toward zero,
// so y 0 or 1 also lands on topIndex.
int ListRowAtY(int y, int topIndex) { return (y - 2) / 12 + topIndex; }
