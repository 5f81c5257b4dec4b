/*
 * Saves and loads the party and roster to one data file per slot, and builds the slot list's lines
 * and layout. SaveGame stamps a new save time, writes the party record and then the roster, and
 * updates the slot's cSaveFileInfo only once the write succeeds. LoadGame reads into a copy of the
 * running party and a separate roster, and commits them only while g_bDataFileDamaged stays clear.
 * RefreshSaveFileList reads just the party record of each slot as its header. Both readers rebind
 * the party variables to g_Party afterwards. LayoutSaveFileList turns the headers into window,
 * line and text items for a platform drawer.
 */
#include "game/SaveFile.h"

#include <cstdio>

#include "common/DataFile.h"
#include "game/Party.h"
#include "model/Database.h"
#include "model/DigitCount.h"
#include "model/PartyVariables.h"
#include "model/System.h"

// Slot headers indexed by slot number; SaveGame refreshes the entry of the slot it has just
// written.
VECTOR_CLASS<cSaveFileInfo> g_SaveFileInfo;

namespace {

// Every slot path buffer has this size, and GetSaveFileName's snprintf cuts the path off at it.
const int kPathSize = 260;
const int kListWidth = 608;
// Each list row, including the caption row, is this many pixels high.
const int kRowHeight = 16;

// A slot file's roster: a count, then the friends. A count below 1 keeps
// none (false). Otherwise the roster is ROSTER_SIZE entries whatever the
// count: entries the file lacks stay free, entries past the last are read
// and dropped.
bool ReadRoster(HANDLE file, VECTOR_CLASS<cFriend>* roster)
{
    int32_t count = 0;
    // A count below 1 returns before ResetRoster runs, so LoadGame keeps the running roster
    // untouched.
    if (!ReadMember(file, &count, 4) || count < 1) return false;
    // This check also runs before the reset, so a rejected count leaves the roster as it was.
    if (!CountFitsInFile(file, count, 1)) return false;
    ResetRoster(*roster);
    cFriend dropped;
    // The loop stops as soon as the damaged flag is set. Entries from ROSTER_SIZE on are still
    // read into the scratch friend, so reading moves past them in the file.
    for (int i = 0; i < count && !g_bDataFileDamaged; ++i) (i < ROSTER_SIZE ? (*roster)[i] : dropped).Read(file);
    return true;
}

// Reading a party record binds the party variables to that record; the
// running game's stay bound to g_Party.
void BindToRunningParty() { BindPartyVariables(g_Database.m_PtValList, g_Party.m_CommonVal); }

}  // namespace

// Walks the record in file order: the exists flag, then the common variables from version 32 on,
// then two 4-byte entries. m_Time is not part of the walk.
int cSaveFileInfo::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cSaveFileInfo> w(this, mode, other, file, version);
    w.Value(&cSaveFileInfo::m_bExists);
    w.RawVector(&cSaveFileInfo::m_CommonVal, Since(32));
    w.Dropped(4, 32);
    w.Dropped(4, 32);
    return w.Result();
}

// Shared by SaveGame and the header refresh: it marks the slot present and copies only the save
// time and the common variables.
void cSaveFileInfo::SetFromParty(const cParty& party)
{
    m_bExists = 1;
    m_Time = party.m_SaveTime;
    m_CommonVal = party.m_CommonVal;
}

std::string cSaveFileInfo::GetLineText() const
{
    std::string line;
    // An empty slot yields an empty string, and LayoutSaveFileList then adds no text for that row.
    if (!m_bExists) return line;
    FormatString(line, "%04d/%02d/%02d %02d:%02d", m_Time.wYear, m_Time.wMonth, m_Time.wDay, m_Time.wHour,
                 m_Time.wMinute);
    const VECTOR_CLASS<cPtVal>& vars = g_Database.m_PtValList;
    for (int i = 0; i < vars.Count(); ++i) {
        if (!vars[i].m_bShowSave) continue;
        std::string format, item;
        // Each variable gets a field as wide as its maximum, so the columns line up across slots.
        // If GetDigitCount gives 4, the format becomes " %4d%s".
        FormatString(format, " %%%dd%%s", GetDigitCount(vars[i].m_nMax));
        // The value comes from the slot's saved common variables at the variable's index, and the
        // unit name comes by the variable's list index i.
        FormatString(item, format.c_str(), m_CommonVal.At(vars[i].m_nGVal), GetPartyVariableName(i));
        line += item;
    }
    return line;
}

// Slot numbers are 0-based, and the file numbers are 1-based and two digits wide.
void GetSaveFileName(char* path, int slot) { std::snprintf(path, kPathSize, "%s%02d.dat", "user_data\\SaveData", slot + 1); }

int SaveGame(int slot)
{
    char path[kPathSize];
    GetSaveFileName(path, slot);
    // The old time is kept so that a failed write leaves the party's save time as it was.
    const SAVE_TIME before = g_Party.m_SaveTime;
    GetLocalSaveTime(&g_Party.m_SaveTime);
    // The party is written before the roster, which is the order LoadGame and ReadRoster read them
    // back in.
    const int written = WriteDataFile(path, [](HANDLE file) {
        cFitStockScope scope(&g_Party.m_StockList);
        g_Party.Write(file);
        g_Roster.Write(file);
    });
    if (!written) {
        g_Party.m_SaveTime = before;
        return 0;
    }
    // The header is updated only after a complete write, so the list never shows a save that
    // failed.
    g_SaveFileInfo.At(slot).SetFromParty(g_Party);
    return 1;
}

int LoadGame(int slot)
{
    char path[kPathSize];
    GetSaveFileName(path, slot);
    HANDLE file = OpenDataFile(path);
    if (file == INVALID_HANDLE_VALUE) return 0;
    // Read aside, so that a damaged file leaves the running game alone;
    // members an older file lacks keep the running party's values.
    cParty party(g_Party);
    VECTOR_CLASS<cFriend> roster;
    bool hasRoster = false;
    {
        cFitStockScope scope(&party.m_StockList);
        party.Read(file);
        // The roster follows the party record in the same file, so it must be read right after it.
        hasRoster = ReadRoster(file, &roster);
    }
    CloseDataFile(file);
    // A damaged flag set anywhere in the party or roster read means nothing is committed.
    const int complete = g_bDataFileDamaged ? 0 : 1;
    if (complete) {
        g_Party = party;
        // If the file has no roster (count below 1), the running roster stays even though the load
        // succeeds.
        if (hasRoster) g_Roster.swap(roster);
    }
    // Runs whether or not the load committed, because reading bound the variables to the local
    // copy, which is about to be destroyed.
    BindToRunningParty();
    return complete;
}

void RefreshSaveFileList(VECTOR_CLASS<cSaveFileInfo>& list)
{
    // The flag stays set for the whole loop and is cleared only after the rebinding.
    g_bReadingSaveHeaders = 1;
    for (int i = 0; i < list.Count(); ++i) {
        // Cleared first, so a missing or damaged file leaves the slot shown as empty.
        list[i].m_bExists = 0;
        char path[kPathSize];
        GetSaveFileName(path, i);
        HANDLE file = OpenDataFile(path);
        if (file == INVALID_HANDLE_VALUE) continue;
        cParty header;
        // Only the party record is read; the roster that follows it in the file is not needed for
        // a header.
        header.Read(file);
        CloseDataFile(file);
        if (!g_bDataFileDamaged) list[i].SetFromParty(header);
    }
    BindToRunningParty();
    g_bReadingSaveHeaders = 0;
}

void LayoutSaveFileList(std::vector<SAVE_LIST_ITEM>& out, int x, int y, const VECTOR_CLASS<cSaveFileInfo>& list,
                        int first, int rows)
{
    out.clear();
    // The box covers the caption row plus one row per slot: 5 rows give (5+1)*16 = 96 pixels.
    out.push_back({SAVE_LIST_WINDOW, x, y, kListWidth, (rows + 1) * kRowHeight, ""});
    // The separator is the last pixel line of the caption row.
    out.push_back({SAVE_LIST_LINE, x, y + kRowHeight - 1, kListWidth, 1, ""});
    std::string text;
    FormatString(text, "%s", g_System.m_Text.At(7).c_str());
    out.push_back({SAVE_LIST_TEXT, x, y, 0, 0, text});
    for (int row = 0; row < rows; ++row) {
        const int rowY = y + kRowHeight * (row + 1);
        // The last row gets no separator of its own, since the window's edge closes it. Each row's
        // line is added before the end-of-list check, so rows past the list still get their lines.
        if (row != rows - 1) out.push_back({SAVE_LIST_LINE, x, rowY + kRowHeight - 1, kListWidth, 1, ""});
        const int slot = first + row;
        if (slot >= list.Count()) break;
        // The 1-based slot number goes at x+16, and the header text goes at x+64.
        FormatString(text, "%d", slot + 1);
        out.push_back({SAVE_LIST_TEXT, x + 16, rowY, 0, 0, text});
        text = list.At(slot).GetLineText();
        if (!text.empty()) out.push_back({SAVE_LIST_TEXT, x + 64, rowY, 0, 0, text});
    }
}
