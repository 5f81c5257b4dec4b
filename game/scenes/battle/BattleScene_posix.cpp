// The native build has no display: the battle's set-up is its combatants
// alone, its fades finish at once and nothing is drawn.
#ifndef _WIN32
#include "game/scenes/battle/BattleScene.h"

void cBattleScene::Init() { PrepareBattle(); }
void cBattleScene::FadeIn() { FinishFadeIn(); }
void cBattleScene::FadeOut() { FinishFadeOut(); }
// The sprites still step, so that their motions and blinking pace the
// phases as on the screen.
void cBattleScene::Draw()
{
    m_First.DrawSprite(nullptr);
    m_Second.DrawSprite(nullptr);
}
void cBattleScene::DrawLandInfo() {}
void cBattleScene::DrawForecast() {}
void cBattleScene::DrawCommandList() {}
void cBattleScene::DrawTimeGauge(int, int) {}
void cBattleScene::DrawMessage(const cMessageList&) {}
void cBattleScene::DrawResultMessage(const cMessageList&) {}
void cBattleScene::DrawArenaMarks() {}
void cBattleScene::DrawSkillName() {}
void cBattleScene::DrawCursorIcon() {}
void cBattleScene::DrawTargetCursor() {}
void cBattleScene::DrawListScreen() {}
void cBattleScene::DrawStockScreen() {}
void cBattleScene::ComposeEffectStrip() {}
void cBattleScene::DrawEffectCell(int, int, int) {}
void cBattleChara::DrawSprite(SD*) { StepSprite(1.0); }
void cBattleChara::DrawStatusWindow(SD*, int, int) {}
void cBattleChara::DrawSkillWindow(SD*, int, int, int, int, int, int) {}
void DrawBattleForecast(int, cBattleChara*, cBattleChara*, int, int) {}
SD* BattleScreen() { return nullptr; }
void DrawPopupCell(SD*, int, int, int) {}
void ReleaseBattlePictures() {}
void ComposePopupStrip(const cDamagePopup&) {}
void PlayBattleCursorSE(const unsigned short*) {}
#endif
