// The 99 save slots: one data file each holding the party record and the
// roster, and the header of every slot that the save and load lists show.
#pragma once

#include <string>
#include <vector>

#include "common/Serial.h"
#include "game/SaveTime.h"

class cParty;

const int SAVE_SLOT_COUNT = 99;

// What the slot lists show of one slot. Rebuilt from the slot files, never
// written itself.
class cSaveFileInfo : public cSerial {
public:
    int m_bExists = 0;
    SAVE_TIME m_Time;
    VECTOR_CLASS<int> m_CommonVal;  // the saved common variables

    cSaveFileInfo() { Init(); }
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;

    void SetFromParty(const cParty& party);
    // The slot's line: save time, then every party variable shown in save
    // data with its unit. Empty for an empty slot.
    std::string GetLineText() const;
};

extern VECTOR_CLASS<cSaveFileInfo> g_SaveFileInfo;

// "user_data\SaveData01.dat" for slot 0 up to "...99.dat" for slot 98,
// into a buffer of at least 260 characters.
void GetSaveFileName(char* path, int slot);
// Writes g_Party and g_Roster to the slot. 0 when the file could not be
// written completely: the slot's old file stays, and so do the party's save
// time and the slot's header.
int SaveGame(int slot);
// Reads the slot into g_Party and g_Roster. 0 when the file is missing,
// newer or damaged; the running game is then left as it was.
int LoadGame(int slot);
// Reads every slot's header into the list.
void RefreshSaveFileList(VECTOR_CLASS<cSaveFileInfo>& list);

// What the save list window draws, in drawing order: its window box, the
// separator lines (colour SAVE_LIST_LINE_COLOR) and the texts.
enum SAVE_LIST_ITEM_KIND { SAVE_LIST_WINDOW, SAVE_LIST_LINE, SAVE_LIST_TEXT };
const unsigned SAVE_LIST_LINE_COLOR = 0xFFFAFAFA;
struct SAVE_LIST_ITEM {
    SAVE_LIST_ITEM_KIND nKind;
    int x, y, w, h;
    std::string text;
};
void LayoutSaveFileList(std::vector<SAVE_LIST_ITEM>& out, int x, int y, const VECTOR_CLASS<cSaveFileInfo>& list,
                        int first, int rows);
// The save list window: a caption line (system term 7), then the slots from
// first on, one 16-pixel line each.
void DrawSaveFileList(struct SD* surface, int x, int y, const VECTOR_CLASS<cSaveFileInfo>& list, int first,
                      int rows);
