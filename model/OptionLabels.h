// The fixed choices of the editor's combo boxes: each table lists its texts
// in the order the combo shows them, and a combo stores the index of the
// chosen text, so an index is what the data files hold. Every table but
// g_CsvTableTitles ends with an empty text, where filling a combo stops.
// Both programs are built with these; the game reads only g_FontNames.
#pragma once

#include <cstddef>

extern const char* const g_InflKindLabels[4];
extern const char* const g_BackTypeLabels[4];
extern const char* const g_ArenaOpenLabels[3];
extern const char* const g_BattleAIActionLabels[4];
extern const char* const g_BattleAISubjectLabels[3];
extern const char* const g_BattleAIParamLabels[16];
extern const char* const g_EnemyArenaLabels[4];
extern const char* const g_LandEffectLabels[3];
extern const char* const g_MoveAIActionLabels[4];
extern const char* const g_MoveAIRangeLabels[4];
extern const char* const g_MoveAITargetLabels[12];
extern const char* const g_MoveAIParamLabels[3];
extern const char* const g_MoveAICondModeLabels[3];
extern const char* const g_SkillResourceLabels[3];
extern const char* const g_SkillKindLabels[11];
extern const char* const g_SkillTargetLabels[5];
extern const char* const g_SkillWeaponLabels[3];
extern const char* const g_SkillEffectLabels[2];
extern const char* const g_SlotTypeLabels[4];
extern const char* const g_EndCondCursorLabels[6];
extern const char* const g_TestPlaySkillLabels[4];
extern const char* const g_TestPlayLearnLevelLabels[5];
extern const char* const g_TestPlayTrainingLabels[5];
extern const char* const g_WorldEventTypeLabels[4];
extern const char* const g_GameClearLabels[4];
extern const char* const g_FontNames[123];
extern const char* const g_BattleModeLabels[3];
extern const char* const g_BattleTimeLabels[3];
extern const char* const g_ActOrderLabels[3];
extern const char* const g_CompatiNoneLabels[3];
extern const char* const g_BgmSceneLabels[6];
extern const char* const g_ArenaSkillUseLabels[4];
extern const char* const g_CsvTableTitles[5];

// The text at an index of a table; the empty text for an index outside it,
// which only a hand-edited data file can hold.
template <size_t N> const char* LabelAt(const char* const (&table)[N], int index)
{
    return index >= 0 && (size_t)index < N ? table[index] : "";
}

// The face name of a stored font number; an index outside the table gives
// the first face, so a font is always made.
const char* GetFontName(int number);
