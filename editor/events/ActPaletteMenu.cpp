/*
 * Maps action palette entries to popup menu command ids and back, and formats the palette's item
 * and content texts. Entries below ID_ACTPLT_FIRST_RANGE use the menu resource's first id ranges,
 * and later entries use the second ranges. In both cases the id is the range base plus the entry
 * number, so ActPaletteEntryOfId inverts ActPaletteItemId by subtracting the base.
 */
#include "editor/events/ActPaletteMenu.h"

#include "editor/framework/NumberFormat.h"
#include "editor/resources/EventIds.h"

namespace {

const int kMaxEntries = 999;

unsigned short FirstId(int entry, int paste)
{
    // The entry number picks the range and the paste flag picks the submenu.
    if (entry < ID_ACTPLT_FIRST_RANGE) return paste ? ID_ACTPLT_PASTE_FIRST : ID_ACTPLT_OVERWRITE_FIRST;
    return paste ? ID_ACTPLT_PASTE_MORE : ID_ACTPLT_OVERWRITE_MORE;
}

}  // namespace

unsigned short ActPaletteItemId(int entry, int paste)
{
    // Entries below 0 or at 999 and above get id 0.
    if (entry < 0 || entry >= kMaxEntries) return 0;
    // The offset is the entry itself, even in the later range: entry 150 to paste is
    // ID_ACTPLT_PASTE_MORE + 150.
    return (unsigned short)(FirstId(entry, paste) + entry);
}

int ActPaletteEntryOfId(unsigned id, int* paste)
{
    const struct {
        unsigned first;
        int from;
        int to;
        int paste;
    } ranges[] = {
        {ID_ACTPLT_OVERWRITE_FIRST, 0, ID_ACTPLT_FIRST_RANGE, 0},
        {ID_ACTPLT_PASTE_FIRST, 0, ID_ACTPLT_FIRST_RANGE, 1},
        {ID_ACTPLT_OVERWRITE_MORE, ID_ACTPLT_FIRST_RANGE, kMaxEntries, 0},
        {ID_ACTPLT_PASTE_MORE, ID_ACTPLT_FIRST_RANGE, kMaxEntries, 1},
    };
    for (const auto& range : ranges) {
        // An id counts only inside its range's entry span, so the base plus an entry number from
        // the other span matches nothing here. The first range that fits wins, and the result is
        // the entry, not an offset within the span.
        if (id < range.first + (unsigned)range.from || id >= range.first + (unsigned)range.to) continue;
        if (paste) *paste = range.paste;
        return (int)(id - range.first);
    }
    return -1;
}

void ActPaletteItemText(std::string& out, int entry, const char* name)
{
    out.clear();
    // The number shown starts at 1: entry 0 gives "01 name" and entry 99 gives "100 name".
    AppendFormat(out, "%.2d %s", entry + 1, name);
}

void KeepStartEventActs(VECTOR_CLASS<cEventAct>& out, const VECTOR_CLASS<cEventAct>& acts)
{
    out.clear();
    // Actions whose kind is outside the table are dropped too, and the kept ones stay in order.
    for (const cEventAct& act : acts)
        if (IsEventActKind(act.m_eKind) && g_EventActInfo[act.m_eKind].m_bStartEvent) out.push_back(act);
}

void ActPaletteContentText(std::string& out, const VECTOR_CLASS<cEventAct>& acts)
{
    out = "内容： ";
    for (int i = 0; i < acts.Count(); ++i) {
        const int kind = (int)acts[(size_t)i].m_eKind;
        // A kind outside the table adds an empty name but keeps its arrow.
        AppendFormat(out, i == 0 ? "%s" : " → %s", IsEventActKind(kind) ? g_EventActInfo[kind].m_sName : "");
    }
}
