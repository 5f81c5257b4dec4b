/*
 * Works out, from a skill's kind, resource type and checks, which page controls are on, which
 * checks get cleared, and what target the kind implies. The rules run in sequence into one map, so
 * a later set of the same id replaces an earlier one. The clear helper both switches a check off
 * and lists it. Kinds 7 to 9 count as equipment and switch most groups off.
 */
#include "editor/database/SkillEnable.h"

const unsigned short g_SubEffectAIds[9] = {11037, 11038, 11039, 11040, 11041, 11042, 11043, 11044, 11045};
const unsigned short g_SubEffectBIds[9] = {11046, 11047, 11048, 11049, 11050, 11051, 11052, 11053, 11054};
const unsigned short g_SkillEffectIds[10] = {1511, 1510, 1098, 1552, 1553, 1554, 1170, 1551, 1099, 1096};

namespace {

bool IsEquipment(int kind) { return kind >= 7 && kind <= 9; }

// The weapon-related controls by kind; -1 stands for "on exactly when the
// named check is unchecked".
struct WEAPON_ROW {
    // Each field is 1 for on, 0 for off, or -1 to take the value from a check through iff below.
    int compati, sameCompati, elem, elemValue, sameElem, hit, sameHit, critical, addCritical, subA, subB;
};

WEAPON_ROW WeaponRow(int kind)
{
    const int IFF = -1;
    switch (kind) {
    case 4:
    case 6: return {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    case 7:
    case 8: return {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};
    case 9: return {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0};
    case 0:
    case 1: return {IFF, 1, IFF, 0, 1, IFF, 1, 1, 1, 1, 1};
    // Kinds 2, 3 and 5, and any kind outside 0 to 9, share this row.
    default: return {0, 0, IFF, 0, 1, IFF, 1, 1, 1, 1, 1};
    }
}

}  // namespace

SKILL_ENABLE SkillEnableRules(const SKILL_ENABLE_INPUT& in)
{
    SKILL_ENABLE out;
    const int k = in.kind;
    auto set = [&out](unsigned short id, int on) { out.enabled[id] = on ? 1 : 0; };
    auto clear = [&out, &set](unsigned short id) {
        set(id, 0);
        out.cleared.push_back(id);
    };

    if (IsEquipment(k)) {
        for (unsigned short id : {1092, 1152, 1154, 1037}) set(id, 0);
    } else {
        set(1092, 1);
        // A resource type other than 0 or 1 leaves 1152, 1154 and 1037 with no entry in the map.
        if (in.resourceType == 0) {
            set(1152, 1);
            set(1154, 0);
            set(1037, 0);
        } else if (in.resourceType == 1) {
            set(1152, 0);
            set(1037, 1);
            set(1154, !in.unlimited);
        }
    }

    // A kind outside 0 to 9 leaves target at -1.
    if (k == 0 || k == 1) out.target = 1;
    if (k == 4) out.target = 2;
    if (k == 6) out.target = 3;
    if (k == 2 || k == 3 || k == 5 || IsEquipment(k)) out.target = 0;
    set(1102, !IsEquipment(k));
    if (IsEquipment(k)) {
        for (unsigned short id : {1036, 1038, 1041, 1042, 1043}) clear(id);
    } else {
        for (unsigned short id : {1036, 1038, 1041, 1042, 1043}) set(id, 1);
        if (k != 2) {
            clear(1036);
            clear(1038);
        }
        if (k == 4) clear(1042);
    }
    set(1620, !(k == 5 || k == 9));
    set(1046, !(k >= 4 && k <= 9));
    set(1139, k >= 0 && k <= 3);

    const WEAPON_ROW w = WeaponRow(k);
    // Example: kind 0 with check 1054 ticked gives iff(-1, 1) = 0, so 1090 is off; with the check
    // unticked, 1090 is on.
    auto iff = [](int rule, int check) { return rule < 0 ? !check : rule; };
    set(1090, iff(w.compati, in.sameCompati));
    set(1054, w.sameCompati);
    set(1088, iff(w.elem, in.sameElem));
    set(1162, w.elemValue);
    set(1052, w.sameElem);
    set(1140, iff(w.hit, in.sameHit));
    set(1050, w.sameHit);
    set(1137, w.critical);
    set(1047, w.addCritical);
    for (unsigned short id : g_SubEffectAIds) set(id, w.subA);
    for (unsigned short id : g_SubEffectBIds) set(id, w.subB);

    // These ids are pushed without changing their enabled entry, unlike the ones passed to clear.
    if (k == 2 || k == 3) out.cleared.push_back(1054);
    if (k == 4 || k == 6 || IsEquipment(k))
        for (unsigned short id : {1054, 1052, 1050, 1047}) out.cleared.push_back(id);
    if (IsEquipment(k)) out.cleared.push_back(1051);

    int effects;
    if (IsEquipment(k)) {
        set(1302, 1);
        set(1303, 0);
        set(1045, 0);
        set(1051, 0);
        // Kind 9 equipment switches the effect group off, while kinds 7 and 8 switch it on.
        effects = k != 9;
    } else {
        clear(1302);
        set(1303, 1);
        set(1045, 1);
        set(1051, 1);
        // Outside equipment, the effect group is on only while check 1051 is unticked.
        effects = !in.sameEffect;
    }
    for (unsigned short id : g_SkillEffectIds) set(id, effects);
    set(1165, in.sortNo);
    return out;
}
