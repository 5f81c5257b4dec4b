// The kinds of event action: each kind's name, how many int and text
// parameters it carries, and whether the start event may use it. Both
// programs and the editor's action dialogs read this one table.
#pragma once

enum EACT_KIND : int {
    EACT_NONE = 0,
    EACT_MESSAGE = 1,
    EACT_PICTURE = 2,
    EACT_WAIT = 3,
    EACT_SETMAPCURSOR = 4,
    EACT_WARP = 5,
    EACT_CREASEENEMYGROUP = 6,
    EACT_COPYENEMY = 7,
    EACT_PUTFRIEND = 8,
    EACT_CHANGESTARTPOS = 9,
    EACT_CREASEEVENTVAL = 10,
    EACT_CREASEGVAL = 11,
    EACT_CHANGEMAPCHIP = 12,
    EACT_CHANGEEVENTPIC = 13,
    EACT_PLAYSOUND = 14,
    EACT_CHANGEBGM = 15,
    EACT_STATUS = 16,
    EACT_CREASESALT = 17,
    EACT_ACQUIRESKILL = 18,
    EACT_CREASESTOCK = 19,
    EACT_ADDSHOPSKILL = 20,
    EACT_GETRANDOMSKILL = 21,
    EACT_CHANGEFRIENDSHOP = 22,
    EACT_CHANGEPARTY = 23,
    EACT_STAGECLEAR = 24,
    EACT_GAMEOVER = 25,
    EACT_RETURN = 26,
};

const int EACT_KIND_COUNT = 27;

// Whether a stored kind names a row of the table; kinds from a damaged file
// may not.
inline bool IsEventActKind(int kind) { return kind >= 0 && kind < EACT_KIND_COUNT; }

class cEventActInfo {
public:
    constexpr cEventActInfo(const char* name, int ints, int texts, int startEvent)
        : m_sName(name), m_nInts(ints), m_nTexts(texts), m_bStartEvent(startEvent)
    {
    }

    const char* m_sName;  // the kind's name and its button caption
    int m_nInts;          // int parameters
    int m_nTexts;         // text parameters
    int m_bStartEvent;    // 1: the start event may use the kind
};

// Constant-initialised, so records built before main already see it.
extern const cEventActInfo g_EventActInfo[EACT_KIND_COUNT];
