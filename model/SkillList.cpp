/*
 * Implements the skill group and its parts: categories, menu commands, slots, the old shop entry
 * and the group itself. Each class describes its file layout once in Serialize. Read hooks upgrade
 * older files, and Normalize pulls category and group/skill indexes back into range after loading,
 * before saving and at construction. The command helpers map menu positions to command numbers by
 * skipping switched-off commands, so stored numbers stay stable when a command is turned off.
 */
#include "model/SkillList.h"

#include <algorithm>

#include "common/MesBox.h"
#include "model/Globals.h"

namespace {

// Negative indexes count as outside, because the cast makes them huge.
bool OutsideList(int index, size_t count) { return (size_t)(unsigned)index >= count; }

// Every command built here starts switched on, since cCmd(name) delegates to the default
// constructor.
VECTOR_CLASS<cCmd> Commands(std::initializer_list<const char*> names)
{
    VECTOR_CLASS<cCmd> list;
    for (const char* name : names) list.push_back(cCmd(name));
    return list;
}

}  // namespace

cCateg::cCateg()
{
    cSerial::Init();
    // A rate of 1.0 gives each new category an even share.
    m_dRate = 1.0;
}

int cCateg::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cCateg> w(this, mode, other, file, version);
    w.Value(&cCateg::m_nSymbol);
    w.String(&cCateg::m_strName);
    w.Value(&cCateg::m_dRate, Since(70));
    return w.Result();
}

int cCateg::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // Rates stored before 122 meant something else; every category starts even.
    if (g_nFileVersion < 122) m_dRate = 1.0;
    return result;
}

cCmd::cCmd()
{
    cSerial::Init();
    // Commands start switched on; only the editor's setting turns one off.
    m_bEnable = 1;
}

cCmd::cCmd(const char* name) : cCmd() { m_strName = name; }

int cCmd::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cCmd> w(this, mode, other, file, version);
    w.String(&cCmd::m_strName);
    w.Value(&cCmd::m_bEnable);
    return w.Result();
}

// Counts only switched-on commands; an empty or all-off list gives 0.
int cCmd::GetCmdCount(const VECTOR_CLASS<cCmd>& list)
{
    int count = 0;
    for (const cCmd& cmd : list)
        if (cmd.m_bEnable) ++count;
    return count;
}

// Walks the list and counts switched-on commands until the position is reached. For [on, off, on],
// position 0 gives 0 and position 1 gives 2, while position 2 finds nothing and falls through to
// the report.
int cCmd::GetCmdNum(int position, const VECTOR_CLASS<cCmd>& list)
{
    int seen = 0;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list[(size_t)i].m_bEnable) continue;
        if (seen == position) return i;
        ++seen;
    }
    ECMSP("%s", "cCmd::GetCmdNum 番号が不正です！");
    return 0;
}

cAcqCond::cAcqCond() { cSerial::Init(); }

int cAcqCond::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cAcqCond> w(this, mode, other, file, version);
    w.Value(&cAcqCond::m_nCateg);
    return w.Result();
}

void cSlot::Init()
{
    cSerial::Init();
    // A new slot accepts every category and shows all symbols.
    m_bAllCateg = 1;
    m_bShowAllSymbols = 1;
}

int cSlot::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cSlot> w(this, mode, other, file, version);
    w.Value(&cSlot::m_bAllCateg);
    w.Value(&cSlot::m_bShowAllSymbols);
    w.Value(&cSlot::m_nEmptySymbol);
    w.Vector(&cSlot::m_AcqCondList);
    return w.Result();
}

// Skill 1 is the first real skill, because entry 0 of a group is its no-skill entry. Normalize
// then checks the default against the loaded groups.
cShopSkill::cShopSkill()
{
    cSerial::Init();
    m_nSkill = 1;
    Normalize();
}

int cShopSkill::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cShopSkill> w(this, mode, other, file, version);
    w.Value(&cShopSkill::m_nGroup, Since(55));
    w.Value(&cShopSkill::m_nSkill);
    w.Value(&cShopSkill::m_nExtra1, Since(55));
    w.Value(&cShopSkill::m_nExtra2, Since(55));
    return w.Result();
}

void cShopSkill::Normalize()
{
    // With no group loaded there is no skill count to check against.
    if (g_SkillGroupList.empty()) return;
    // An out-of-range group resets both indexes, so the skill is never checked against the wrong
    // group.
    if (OutsideList(m_nGroup, g_SkillGroupList.size())) {
        m_nGroup = 0;
        m_nSkill = 1;
    }
    // The group is fixed first, so this indexing stays inside g_SkillGroupList. With five skills
    // (0 to 4), a skill index of 7 becomes 1.
    if (OutsideList(m_nSkill, g_SkillGroupList[(size_t)m_nGroup].m_SkillList.size())) m_nSkill = 1;
}

// Normalize runs while the lists are still empty, so it changes nothing here.
cSkillList::cSkillList()
{
    cSerial::Init();
    Normalize();
    // One category keeps each skill's category 0 valid.
    m_CategList.Resize(1);
    // Two skills: the no-skill entry 0 and one real skill.
    m_SkillList.Resize(2);
    m_nSlotType = SLOTTYPE_UNLIMITED;
    m_nSlotCount = 200;
    m_SlotList.Resize(1);
    m_bReserve = 1;
    m_nReserveCount = 200;
    m_bShowSpInHeader = 1;
    m_bShowNeedSense = 0;
    m_bShowSense = 0;
    m_strSense = "センス";
    m_bSameKindMulti = 1;
    m_bRestoreUseCount = 1;
    m_bStockUseAsLearn = 1;
    m_nMoneyVar = 1;
    m_bForgetOnDeath = 0;
    m_bForgetOnRelease = 0;
    // All eleven scene flags start on.
    m_nScene.Resize(SKILLSCENE_COUNT);
    m_nScene.Fill(1);
    m_CmdMenu = Commands({"覚える", "リザーブ", "装備", "復元", "売る", "忘れる", "戻る"});
    m_CmdLearn = Commands({"習得する", "やっぱりやめる"});
    m_CmdSell = Commands({"売る", "やっぱりやめる"});
    m_CmdForget = Commands({"忘れる", "やっぱりやめる"});
    m_bForgetToStock = 0;
    m_bConfirmLearn = 1;
    m_bConfirmForget = 1;
}

// The vectors follow all scalar fields, and the skills come last; reordering changes the format.
int cSkillList::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cSkillList> w(this, mode, other, file, version);
    w.Value(&cSkillList::m_nNo);
    w.String(&cSkillList::m_strName);
    w.Value(&cSkillList::m_nSlotType);
    w.Value(&cSkillList::m_nSlotCount);
    w.Value(&cSkillList::m_bReserve);
    w.Value(&cSkillList::m_nReserveCount);
    w.Value(&cSkillList::m_bShowSpInHeader);
    w.Value(&cSkillList::m_bShowNeedSense);
    w.Value(&cSkillList::m_bShowSense);
    w.String(&cSkillList::m_strSense);
    w.Value(&cSkillList::m_nReserved, Since(70));
    w.Value(&cSkillList::m_bSameKindMulti, Since(7));
    w.Value(&cSkillList::m_bRestoreUseCount, Since(6));
    w.Value(&cSkillList::m_bStockUseAsLearn, Since(82));
    w.Value(&cSkillList::m_nMoneyVar);
    w.Value(&cSkillList::m_bForgetOnDeath, Since(19));
    w.Value(&cSkillList::m_bForgetOnRelease, Since(19));
    w.Value(&cSkillList::m_bTestLearnAll, Since(41));
    w.Value(&cSkillList::m_bTestStockAll, Since(41));
    w.Value(&cSkillList::m_bForgetToStock);
    w.Value(&cSkillList::m_bConfirmLearn);
    w.Value(&cSkillList::m_bConfirmForget);
    w.Vector(&cSkillList::m_SlotList);
    w.Vector(&cSkillList::m_CategList);
    w.RawVector(&cSkillList::m_nScene);
    w.Vector(&cSkillList::m_CmdMenu);
    w.Vector(&cSkillList::m_CmdLearn);
    w.Vector(&cSkillList::m_CmdSell, Since(56));
    w.Vector(&cSkillList::m_CmdForget);
    w.Vector(&cSkillList::m_SkillList);
    return w.Result();
}

int cSkillList::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    if (g_nFileVersion < DATA_VERSION) {
        if (g_nFileVersion < 41) {
            // Files before 41 lack the test flags, so both are switched on.
            m_bTestLearnAll = 1;
            m_bTestStockAll = 1;
        }
        // Files before 56 had no "売る" in the formation menu's fifth place.
        if (g_nFileVersion < 56 && m_CmdMenu.size() > 4) m_CmdMenu.RemoveAt(4);
        // 77 inserted the shop permission, switched on, at index 2.
        if (g_nFileVersion < 77) {
            // The resize comes first, so a shorter old vector has room. The loop runs downward so
            // each value is copied before it is overwritten. For example, [a, b, c, d, …] becomes
            // [a, b, 1, c, d, …].
            m_nScene.Resize(SKILLSCENE_COUNT);
            for (int k = SKILLSCENE_COUNT - 1; k >= 3; --k) m_nScene[(size_t)k] = m_nScene[(size_t)k - 1];
            m_nScene[SKILLSCENE_FORMATION_SHOP] = 1;
        }
    }
    // Runs after the upgrades, so it checks the final lists.
    Normalize();
    return result;
}

int cSkillList::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

// Out-of-range category indexes are handled differently: a skill's index resets to 0, while a slot
// condition is deleted. With three categories, a skill in category 5 moves to category 0, and a
// condition naming 5 disappears. With no categories, every condition goes.
void cSkillList::Normalize()
{
    for (cSkill& skill : m_SkillList)
        if (OutsideList(skill.m_nCateg, m_CategList.size())) skill.m_nCateg = 0;
    for (cSlot& slot : m_SlotList) {
        // In one pass: a damaged file's list can be long.
        VECTOR_CLASS<cAcqCond>& conds = slot.m_AcqCondList;
        const size_t categs = m_CategList.size();
        // The erase-remove idiom keeps the surviving conditions in their order.
        conds.erase(std::remove_if(conds.begin(), conds.end(),
                                   [categs](const cAcqCond& cond) { return OutsideList(cond.m_nCateg, categs); }),
                    conds.end());
    }
}
