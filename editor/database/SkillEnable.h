// Which controls of the skill page are usable for a skill's kind, resource
// type and checks, which checks are cleared, and which target the kind
// implies. Pure: the page applies the result to its controls.
#pragma once

#include <map>
#include <vector>

struct SKILL_ENABLE_INPUT {
    int kind;          // combo 1083
    int resourceType;  // combo 1092
    int unlimited;     // check 1037
    int sortNo;        // check 1055
    int sameCompati;   // check 1054
    int sameElem;      // check 1052
    int sameHit;       // check 1050
    int sameEffect;    // check 1051
};

struct SKILL_ENABLE {
    std::map<unsigned short, int> enabled;  // control id -> on (1) or off (0)
    std::vector<unsigned short> cleared;    // checks set unchecked on the screen
    int target = -1;                        // combo 1085's new value, -1 unchanged
};

SKILL_ENABLE SkillEnableRules(const SKILL_ENABLE_INPUT& in);

// The nine edits of each sub-effect and the controls of the effect group.
extern const unsigned short g_SubEffectAIds[9];
extern const unsigned short g_SubEffectBIds[9];
extern const unsigned short g_SkillEffectIds[10];
