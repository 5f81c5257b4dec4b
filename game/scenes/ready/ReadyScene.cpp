/*
 * Answers the preparation scene's questions about the party without drawing: which roster entry
 * sits at a grid cell or carries an id or the leader mark, which menu commands are available, and
 * what the party values line says. Each function reads the global roster, system and database at
 * call time, so the answers follow any change the phases make.
 */
#include "game/scenes/ready/ReadyScene.h"

#include "common/Cursor.h"
#include "game/GameUtility.h"
#include "game/Party.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/System.h"
#include "model/TestPlay.h"

namespace {

bool InUse(const cFriend& entry) { return entry.m_nClass != 0; }

}  // namespace

cFriend* GetPartyCharaAt(const CURSOR_MEMORY& cursor)
{
    const int index = GridIndex(cursor);
    // Columns run from 0 to 7, and the index must also fall inside the roster's current count.
    if (cursor.nX < 0 || cursor.nX >= 8 || index < 0 || index >= g_Roster.Count()) return nullptr;
    cFriend& entry = g_Roster[(size_t)index];
    return InUse(entry) ? &entry : nullptr;
}

cFriend* FindPartyChara(int id)
{
    for (cFriend& entry : g_Roster)
        if (InUse(entry) && entry.Placed() == 0 && entry.m_nId == id) return &entry;
    return nullptr;
}

int FindLeaderIndex()
{
    if (!g_System.m_bLeader) return -1;
    for (int i = 0; i < g_Roster.Count(); ++i)
        if (InUse(g_Roster[(size_t)i]) && g_Roster[(size_t)i].m_bLeader) return i;
    return -1;
}

VECTOR_CLASS<cCmd> ReadyCommandList()
{
    VECTOR_CLASS<cCmd> list = g_System.m_FormCmd;
    const int training = g_TestPlay.m_nTraining;
    if (g_bTestPlayMode && training >= 1 && training <= 3) list.At(READYCMD_TRAINING).m_bEnable = 1;
    return list;
}

bool IsReadyCommandRefused(int command)
{
    switch (command) {
    case READYCMD_LEADER: return !g_System.m_bLeader;
    case READYCMD_SCOUT: return g_Party.m_ScoutList.empty();
    case READYCMD_REVIVE: return g_Party.m_FallenList.empty();
    default: return false;
    }
}

std::string PartyValuesText()
{
    std::string line;
    const VECTOR_CLASS<cPtVal>& vars = g_Database.m_PtValList;
    for (int i = 0; i < vars.Count(); ++i) {
        const cPtVal& var = vars[(size_t)i];
        if (!var.m_bShowStatus) continue;
        std::string item;
        // Each variable's value is read by its position in the database list, so the shown order
        // follows that list.
        FormatString(item, "%s %d%s", var.m_sName.c_str(), GetPartyVariable(i), var.m_sUnit.c_str());
        if (!line.empty()) line += "  ";
        line += item;
    }
    return line;
}
