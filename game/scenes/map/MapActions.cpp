// The event actions on the board: the map cursor, warping a unit, enemy
// groups on and off, copies of enemies, allies placed before the stage, the
// start positions and the land of cells; and the map handlers of the party
// actions.
#include <iterator>

#include "common/MesBox.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/Party.h"
#include "game/scenes/map/MapScene.h"
#include "game/scenes/map/PartyActions.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/Event.h"
#include "model/GroupPos.h"
#include "model/Stage.h"
#include "model/TestPlay.h"

namespace {

// Reads the act's integer parameter i.
int Param(const cEventAct* act, int i) { return act->m_Ints.At(i); }

// The kinds that act only before the stage refuse other triggers with a box
// in test play.
bool BeforeStageOnly(const cMapScene* scene, const char* name)
{
    // Only a stage-start trigger passes. In test play, any other trigger shows an error box naming
    // the action.
    if (scene->m_nTriggerKind == TRIGGER_STAGE_START) return true;
    if (g_bTestPlayMode) ErrorBoxF("イベントエラー！\n「%s」は「ステージ開始前」のみ有効です。", name);
    return false;
}

// An enemy of the group that the group actions act on.
bool IsGroupEnemy(const cMapScene* scene, const cChara* unit, int group)
{
    // An undefeated enemy with that group number, standing on the map.
    return !unit->m_bDefeated && unit->m_bHasGroup && unit->m_nGroupNo == group && scene->IsOnMap(unit->m_nX, unit->m_nY);
}

}  // namespace

// Parameter 0 picks the cell: 0 is the event's cell, 1 the leader's if alive, 2 the centre of
// position group parameter 1, and 3 the cell in parameters 2 and 3. Other values and a dead leader
// leave the cursor where it is.
int cMapScene::ActSetMapCursor(cMapScene* scene)
{
    const cEventAct* act = scene->m_lpAct;
    int x = 0, y = 0;
    switch (Param(act, 0)) {
    case 0:
        x = scene->m_lpEvent->m_nX;
        y = scene->m_lpEvent->m_nY;
        break;
    case 1:
        if (!scene->IsUnitAlive(scene->m_lpLeader)) return 1;
        x = scene->m_lpLeader->m_nX;
        y = scene->m_lpLeader->m_nY;
        break;
    case 2: {
        const cGroupPos& group = g_Stage.m_GroupPos.At(Param(act, 1));
        x = group.m_nCenterX;
        y = group.m_nCenterY;
        break;
    }
    case 3:
        x = Param(act, 2);
        y = Param(act, 3);
        break;
    default:
        return 1;
    }
    scene->SetMapCursor(g_Cursor.m_lpTop, x, y);
    return 1;
}

// Moves the first selected unit (parameter 0 = 0) or the leader (1), if alive. With parameter 3
// set, MoveUnit takes it there when the cell is on the map; otherwise PutChara places it.
int cMapScene::ActWarp(cMapScene* scene)
{
    const cEventAct* act = scene->m_lpAct;
    cChara* unit = nullptr;
    if (Param(act, 0) == 0 && !scene->m_SelectedUnits.empty() && scene->IsUnitAlive(scene->m_SelectedUnits.front()))
        unit = scene->m_SelectedUnits.front();
    else if (Param(act, 0) == 1 && scene->IsUnitAlive(scene->m_lpLeader))
        unit = scene->m_lpLeader;
    if (!unit) return 1;
    const int x = Param(act, 1);
    const int y = Param(act, 2);
    if (Param(act, 3)) {
        // A cell off the map would be folded onto another one.
        if (scene->IsOnMap(x, y)) scene->MoveUnit(unit, x, y, nullptr);
        return 1;
    }
    // The index is read before PutChara changes m_nX and m_nY. The old grid cell is cleared only
    // when the unit really left it.
    const int before = GetMapIndex(unit->m_nX, unit->m_nY);
    if (scene->PutChara(unit, x, y, 0) && GetMapIndex(unit->m_nX, unit->m_nY) != before)
        scene->m_UnitGrid.At(before) = nullptr;
    return 1;
}

// The new shown state is stored first, and repeating the current state does nothing more. Showing
// puts each unplaced member at its own cell with parameter 2. Hiding unmarks a member, unfixes it
// and takes it off the grid.
int cMapScene::ActEnemyGroup(cMapScene* scene)
{
    const cEventAct* act = scene->m_lpAct;
    const int group = Param(act, 0);
    const int shown = Param(act, 1);
    int& entry = scene->m_GroupShown.At(group);
    const int old = entry;
    entry = shown;
    if (old == shown) return 1;
    for (cChara* unit : scene->m_EnemyUnits) {
        if (!IsGroupEnemy(scene, unit, group)) continue;
        if (shown) {
            if (!unit->Placed() && scene->PutChara(unit, unit->m_nX, unit->m_nY, Param(act, 2))) unit->Placed() = 1;
        } else if (unit->Placed()) {
            unit->Placed() = 0;
            unit->Fixed() = 0;
            scene->ClearUnitFromGrid(unit);
        }
    }
    // The zone is built again only outside the stage start.
    if (scene->m_nTriggerKind != TRIGGER_STAGE_START) scene->BuildGroupZone(group);
    return 1;
}

// Parameter 2 = 0 copies each group enemy with PlaceEnemyCopy. Otherwise it places a new enemy
// with the same id, cell and move AI but no group. Parameter 1 goes to both.
int cMapScene::ActCopyEnemy(cMapScene* scene)
{
    const cEventAct* act = scene->m_lpAct;
    int position = 0;
    for (auto it = scene->m_EnemyUnits.begin(); it != scene->m_EnemyUnits.end(); ++it, ++position) {
        cChara* unit = *it;
        if (!IsGroupEnemy(scene, unit, Param(act, 0))) continue;
        const int before = scene->m_EnemyUnits.Count();
        if (Param(act, 2) == 0) {
            PlaceEnemyCopy(scene->m_EnemyStorage, scene->m_EnemyUnits, position, *unit, Param(act, 1));
        } else {
            const int noGroup[4] = {0, 0, 0, 0};
            const cEnemy* enemy = dynamic_cast<const cEnemy*>(unit);
            PlaceEnemy(scene->m_EnemyStorage, scene->m_EnemyUnits, position, unit->m_nId, unit->m_nX, unit->m_nY,
                       noGroup, enemy ? enemy->m_MoveAI : VECTOR_CLASS<cMoveAI>(), Param(act, 1));
        }
        // If nothing was added, position and the acted flag stay as they were. For example, after
        // a copy the source moves from 3 to 4, and the two steps bring position to 5, the next
        // unit's index.
        if (scene->m_EnemyUnits.Count() == before) continue;
        ++position;  // past the copy, which stands before the source
        unit->Acted() = 1;
    }
    return 1;
}

// Places party member parameter 0 when parameter 1 is set, or else a new event ally copied from
// friend list entry parameter 0. It goes on the event's cell (parameter 2) or on the cell in
// parameters 3 and 4.
int cMapScene::ActPutFriend(cMapScene* scene)
{
    if (!BeforeStageOnly(scene, "味方の強制配置")) return 1;
    const cEventAct* act = scene->m_lpAct;
    const int x = Param(act, 2) ? scene->m_lpEvent->m_nX : Param(act, 3);
    const int y = Param(act, 2) ? scene->m_lpEvent->m_nY : Param(act, 4);
    if (!scene->IsOnMap(x, y)) return 1;
    cChara* unit = nullptr;
    if (Param(act, 1)) {
        unit = FindPartyChara(Param(act, 0));
    } else {
        g_EventAllies.push_back(g_FriendList.At(Param(act, 0)));
        cFriend& ally = g_EventAllies.back();
        ally.Setup();
        ally.m_bEventAlly = 1;
        ally.m_bJoinsAfterStage = Param(act, 5);
        unit = &ally;
    }
    if (!unit || !scene->PutChara(unit, x, y, 0)) return 1;
    unit->Placed() = 1;
    unit->Fixed() = 1;
    scene->m_FriendUnits.push_back(unit);
    // The placed unit's name becomes the character text variable.
    g_Party.m_TextVal.At(TEXTVAL_CHARA) = unit->m_strName;
    return 1;
}

// Makes position group parameter 0 the start group and moves the cursor to its centre.
int cMapScene::ActChangeStartPos(cMapScene* scene)
{
    if (!BeforeStageOnly(scene, "初期位置の変更")) return 1;
    const int group = Param(scene->m_lpAct, 0);
    cGroupPos& start = g_Stage.m_GroupPos.At(group);
    g_Stage.m_nStartGroup = group;
    g_Stage.m_lpStartGroup = &start;
    scene->SetMapCursor(g_Cursor.m_lpTop, start.m_nCenterX, start.m_nCenterY);
    return 1;
}

// If parameter 1 is 0, every chosen cell becomes parameter 3; otherwise only cells whose land
// equals parameter 2 change. Parameter 0 chooses all cells, the event's cell, its upper, lower,
// left or right neighbour, or the cells of position group parameter 4. Without an event, (0, 0) is
// used.
int cMapScene::ActChangeMapChip(cMapScene* scene)
{
    const cEventAct* act = scene->m_lpAct;
    const int ex = scene->m_lpEvent ? scene->m_lpEvent->m_nX : 0;
    const int ey = scene->m_lpEvent ? scene->m_lpEvent->m_nY : 0;
    auto change = [act, scene](int x, int y) {
        // A position group may list cells of a stage made smaller later.
        if (!scene->IsOnMap(x, y)) return;
        int& land = g_Stage.m_MapChip.At(GetMapIndex(x, y));
        if (Param(act, 1) == 0 || land == Param(act, 2)) land = Param(act, 3);
    };
    switch (Param(act, 0)) {
    case 0:
        for (int y = 0; y < g_Stage.m_nHeight; ++y)
            for (int x = 0; x < g_Stage.m_nWidth; ++x) change(x, y);
        break;
    case 1:
        change(ex, ey);
        break;
    case 2:
        if (ey - 1 >= 0) change(ex, ey - 1);
        break;
    case 3:
        if (ey + 1 < g_Stage.m_nHeight) change(ex, ey + 1);
        break;
    case 4:
        if (ex - 1 >= 0) change(ex - 1, ey);
        break;
    case 5:
        if (ex + 1 < g_Stage.m_nWidth) change(ex + 1, ey);
        break;
    case 6:
        for (const cPoint& cell : g_Stage.m_GroupPos.At(Param(act, 4)).m_Cells) change(cell.x, cell.y);
        break;
    default:
        break;
    }
    return 1;
}

// ---- the party actions ----

int cMapScene::ActStatus(cMapScene* scene)
{
    const cEventAct& act = *scene->m_lpAct;
    LIST_CLASS<cChara*> units;
    // Acts on the selected units only when parameters 0 and 3 are both 0. Otherwise, or when none
    // are selected, the operation runs once with no unit.
    if (act.m_Ints.At(0) == 0 && act.m_Ints.At(3) == 0) units = scene->m_SelectedUnits;
    if (units.empty()) {
        DoStatusOperation(nullptr, act, 0);
        return 1;
    }
    const int several = units.Count() >= 2;
    for (cChara* unit : units) {
        const int spBefore = unit->m_Param[1].m_nNow;
        // Outside test play, a failed unit is skipped. In test play, the box is shown and the loop
        // stops.
        if (!DoStatusOperation(unit, act, several)) {
            if (!g_bTestPlayMode) continue;
            ErrorBoxF("ステータスの操作に失敗しました。\n式の右辺が「キャラ」の場合、キャラが複数だと必ず失敗します。");
            break;
        }
        // A unit whose m_Param[1] current value dropped chooses its attack skill again.
        if (unit->m_Param[1].m_nNow < spBefore) {
            ECMSP("SP減った");
            unit->SelectAttackSkill();
        }
    }
    return 1;
}

int cMapScene::ActLearnSkill(cMapScene* scene)
{
    const cEventAct& act = *scene->m_lpAct;
    const int group = act.m_Ints.At(0);
    const int skill = act.m_Ints.At(1);
    bool learned = false;
    // Enemies are skipped, and the third argument is set when the skill group does not allow
    // several of a kind. The skill text is written once if any unit learned the skill.
    for (cChara* unit : scene->m_SelectedUnits) {
        if (unit->m_bEnemy) continue;
        unit->LearnSkill(group, skill, !g_SkillGroupList.At(group).m_bSameKindMulti);
        learned = true;
    }
    if (learned) WriteSkillText(group, skill);
    return 1;
}

// These pass the act to the shared party operations and return their result.
int cMapScene::ActMoney(cMapScene* scene) { return DoMoneyOperation(*scene->m_lpAct); }
int cMapScene::ActStock(cMapScene* scene) { return DoStockOperation(*scene->m_lpAct); }
int cMapScene::ActAddShopItem(cMapScene* scene) { return DoAddShopItem(*scene->m_lpAct); }
int cMapScene::ActRandomSkill(cMapScene* scene) { return DoRandomSkill(*scene->m_lpAct); }
int cMapScene::ActChangeScoutList(cMapScene* scene) { return DoChangeScoutList(*scene->m_lpAct); }
int cMapScene::ActChangeParty(cMapScene* scene) { return DoChangeParty(*scene->m_lpAct); }
