// The map scene's set-up, fades and release: what needs the display.
#include <windows.h>

#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "game/GameGlobals.h"
#include "game/GameLoop.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/gfx/DDLayer.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/shared/ArenaBattle.h"
#include "game/scenes/shared/BattleHooks.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/Stage.h"

// Runs once as the scene is built. It stores the stage's music in scene slot 2 and requests it,
// loads the map's image set and calls OutOfMemoryClose if that load fails, then loads the stage's
// back image and sets up the board.
void cMapScene::Init()
{
    ShowLoadingScreen();
    g_BattleHooks.lpfnPlaySE = PlaySE;
    // Slot 2 keeps the stage music so that FadeIn can request it again after a battle.
    g_Party.m_SceneBgm.At(2) = g_Stage.m_nBgm;
    m_byStageMusic = 1;
    g_SceneManager.RequestBgm(g_Party.m_SceneBgm.At(2), m_byStageMusic, 2);
    if (!DDLoadSurfaceSet(g_Surfaces, g_MapImageList, 3)) OutOfMemoryClose();
    LoadBackSurface(IMG_BACK_STAGEMAP, g_Database.m_BackList.At(g_Stage.m_nBack));
    PrepareBoard();
}

// Each frame draws the map and steps the fade. Only once FadeInStep reports the fade done does the
// scene it came from choose the next phase; any other previous scene leaves the phase unchanged.
void cMapScene::FadeIn()
{
    DrawMapFrame();
    if (!FadeInStep(g_SceneManager.FadeSpeed())) return;
    switch (g_SceneManager.m_nPrevScene) {
    case SCENE_WORLDMAP:
    case SCENE_MAP:
        // A nonzero result from the stage-start trigger leaves the phase as the trigger set it.
        // Otherwise the cursor stack is cleared and the pre-stage phase begins at its first step.
        if (RunTrigger(nullptr, TRIGGER_STAGE_START)) return;
        g_Cursor.Clear();
        m_nState = MAPPHASE_PRESTAGE;
        m_nSubState = 0;
        return;
    case SCENE_BATTLE: {
        g_SceneManager.RequestBgm(g_Party.m_SceneBgm.At(2), m_byStageMusic, 2);
        g_Cursor.Clear();
        if (RunAfterBattleTriggers()) return;
        cChara* partyCombatant = g_ArenaBattle.m_lpAFriend;
        cChara* enemyCombatant = g_ArenaBattle.m_lpBEnemy;
        // In the friend turn the cursor goes back to the party combatant if it still lives. A
        // defeated enemy grants another action when the system allows it, and the friend action
        // end resumes at step 3.
        if (m_bFriendTurn) {
            if (IsUnitAlive(partyCombatant))
                SetMapCursor(g_Cursor.m_lpTop, partyCombatant->m_nX, partyCombatant->m_nY);
            if (g_System.m_bActAgainOnKill && enemyCombatant && enemyCombatant->m_bDefeated) m_bActAgain = 1;
            m_nState = MAPPHASE_FRIEND_ACTION_END;
            m_nSubState = 3;
        } else {
            // A nonzero EndUnitAction leaves the phase to it; otherwise the enemy turn restarts at
            // step 0 with the cursor position kept.
            if (m_lpActingEnemy && EndUnitAction(m_lpActingEnemy)) return;
            g_Cursor.ClearKeepPos();
            m_nState = MAPPHASE_ENEMY_TURN;
            m_nSubState = 0;
        }
        return;
    }
    default:
        return;
    }
}

// When the fade completes, the next scene decides the state. A move to another map only sets the
// recreate flag. A battle keeps the scenes and sets the state to MAPPHASE_FADEIN, so the return
// runs FadeIn's battle case.
void cMapScene::FadeOut()
{
    // The fade darkens the frame it is given.
    DrawMapFrame();
    if (!FadeOutStep(g_SceneManager.FadeSpeed())) return;
    DDFillSurface(&g_BackBufferSD, 0xFF000000);
    switch (g_SceneManager.m_nNextScene) {
    case SCENE_TITLE:
    case SCENE_WORLDMAP:
        m_nState = -1;
        break;
    case SCENE_MAP:
        g_SceneManager.m_bRecreate = 1;
        break;
    case SCENE_BATTLE:
        g_SceneManager.m_bKeepScenes = 1;
        m_nState = MAPPHASE_FADEIN;
        break;
    default:
        break;
    }
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
    // FadeIn reads this previous scene to pick its case.
    g_SceneManager.m_nPrevScene = SCENE_MAP;
}

void ReleaseMapSurfaces()
{
    // Each image the map loaded is released, and after them the stage back image.
    for (int slot : g_MapImageList) DDReleaseSurface(&g_Surfaces[slot]);
    DDReleaseSurface(&g_Surfaces[IMG_BACK_STAGEMAP]);
}

void ReleaseEventPictures()
{
    DDReleaseSurfaceList(g_PictureSurfaces);
    g_PictureSurfaces.clear();
    g_PictureImages.clear();
}
