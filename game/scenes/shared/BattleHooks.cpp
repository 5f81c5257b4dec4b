#include "game/scenes/shared/BattleHooks.h"

#include "game/SceneManager.h"
#include "model/Chara.h"

#ifdef _WIN32
#include "common/MesBox.h"
#endif

cBattleHooks g_BattleHooks;

namespace {

// A missing entry would leave a fallen unit on the board, a battle without
// sound or background: the program says so rather than play on.
void ReportMissingHook(const char* name)
{
#ifdef _WIN32
    WriteReportBox("戦闘処理の接続先 %s が設定されていません！", name);
#else
    (void)name;
#endif
}

}  // namespace

void RemoveUnitFromMap(cChara* unit)
{
    if (g_BattleHooks.lpfnClearUnitFromGrid)
        g_BattleHooks.lpfnClearUnitFromGrid(unit);
    else
        ReportMissingHook("ClearUnitFromGrid");
}

void PlayBattleSE(int n)
{
    if (g_BattleHooks.lpfnPlaySE)
        g_BattleHooks.lpfnPlaySE(n);
    else
        ReportMissingHook("PlaySE");
}

void LoadBattleScreenBackground(cBattleScene* scene)
{
    if (g_BattleHooks.lpfnLoadBackground)
        g_BattleHooks.lpfnLoadBackground(scene);
    else
        ReportMissingHook("LoadBackground");
}

int IsLeavingGuest(const cChara* unit) { return unit && unit->m_bEventAlly && !unit->m_bJoinsAfterStage; }

double BattleFrameFactor() { return g_SceneManager.m_dFrameRatio > 0 ? g_SceneManager.m_dFrameRatio : 1.0; }
