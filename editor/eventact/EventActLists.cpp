/*
 * Builds the combo box choice lists used by the action dialogs, from the project database, the
 * global lists and the open stage's position groups. Most lists go through MakeNameList. The
 * common variables use numbered names, and the status list copies g_EActStatusInfo's names.
 */
#include "editor/eventact/EventActLists.h"

#include "editor/framework/CtrlListNames.h"
#include "model/Database.h"
#include "model/EventLabels.h"
#include "model/Friend.h"
#include "model/GValInfo.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/SkillList.h"
#include "model/Stage.h"

// The third, empty text ends the list in the same way as the other label tables.
const char* const g_EActOnOffLabels[3] = {"OFF", "ON", ""};

void MakePosGroupChoices(EACT_CHOICES* out) { MakeNameList(*out, g_Stage.m_GroupPos, nullptr, 1, 1, 2, 0); }

void MakeFriendChoices(EACT_CHOICES* out) { MakeNameList(*out, g_FriendList, nullptr, 1, 1, 3, 0); }

void MakeLandChoices(EACT_CHOICES* out) { MakeNameList(*out, g_LandList, nullptr, 0, 1, 3, 1); }

void MakeSoundChoices(EACT_CHOICES* out) { MakeNameList(*out, g_Database.m_SoundList, nullptr, 1, 1, 3, 0); }

void MakeBgmChoices(EACT_CHOICES* out) { MakeNameList(*out, g_Database.m_BgmList, "なし", 0, 1, 3, 0); }

void MakePictureChoices(EACT_CHOICES* out) { MakeNameList(*out, g_Database.m_PictureList, nullptr, 1, 1, 3, 0); }

void MakeGValChoices(EACT_CHOICES* out)
{
    // With no common variables the list is emptied instead of numbered.
    if (g_GValInfoList.Count() >= 1)
        MakeNumberedNameList(*out, g_GValInfoList);
    else
        out->clear();
}

void MakeEActStatusChoices(EACT_CHOICES* out)
{
    // The count is taken from the array's size, so g_EActStatusInfo must be a real array; entry i
    // becomes its name.
    const int count = (int)(sizeof(g_EActStatusInfo) / sizeof(g_EActStatusInfo[0]));
    out->Resize(count);
    for (int i = 0; i < count; ++i) out->At(i) = g_EActStatusInfo[i].m_sName;
}

void MakeSkillGroupChoices(EACT_CHOICES* out) { MakeNameList(*out, g_SkillGroupList, nullptr, 0, 1, 2, 1); }
