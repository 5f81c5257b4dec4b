/*
 * Runs the option scene's phases from a table indexed by m_nState and holds the editing rules that
 * need no display. FillRows picks the rows. BeginEdit points m_lpEditValue at one option and
 * records its range and its current value. EditStep then wraps that value within the range, and
 * CancelEdit writes the recorded value back, so BeginEdit must come first.
 */
#include "game/scenes/option/OptionScene.h"

#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/Option.h"
#include "model/Globals.h"
#include "model/System.h"

cOptionScene::cOptionScene()
{
    m_PhaseTable[OPTIONPHASE_FADEIN] = [](cOptionScene* scene) { scene->FadeIn(); };
    m_PhaseTable[OPTIONPHASE_MENU] = [](cOptionScene* scene) { scene->MenuPhase(); };
    m_PhaseTable[OPTIONPHASE_FADEOUT] = [](cOptionScene* scene) { scene->FadeOut(); };
    // No phase runs until m_nState is set to a table index, because Run skips any state outside
    // the table.
    m_nState = -1;
}

void cOptionScene::Run()
{
    BeginFrame(0x03);
    if (m_nState >= 0 && m_nState < OPTIONPHASE_COUNT) m_PhaseTable[m_nState](this);
}

void cOptionScene::FillRows()
{
    const VECTOR_CLASS<cCmd>& list = g_System.m_OptionCmd;
    m_nRows = 0;
    // The window has room for the three commands of the scene only.
    for (int i = 0; i < list.Count() && i < OPTION_ROWS_MAX; ++i)
        if (list[(size_t)i].m_bEnable) m_RowCmd[m_nRows++] = i;
    // With no command switched on, the music row is shown alone, so the cursor always has a row to
    // stand on.
    if (m_nRows == 0) {
        m_RowCmd[0] = OPTIONCMD_BGM;
        m_nRows = 1;
    }
}

bool cOptionScene::BeginEdit(int command)
{
    m_nEditCmd = command;
    switch (command) {
    case OPTIONCMD_BGM:
        m_lpEditValue = &g_Option.m_bBgm;
        m_nEditMin = 0;
        m_nEditMax = 1;
        break;
    case OPTIONCMD_SE:
        m_lpEditValue = &g_Option.m_nSeLevel;
        m_nEditMin = 0;
        m_nEditMax = 10;
        break;
    default:
        return false;
    }
    m_nEditBefore = *m_lpEditValue;
    return true;
}

bool cOptionScene::EditStep(unsigned short dir)
{
    if (!m_lpEditValue) return false;
    bool changed = false;
    if (dir & DIR_UP) {
        // When up and down are pressed together, both steps are applied and the result still
        // counts as a change.
        AddWrap(m_lpEditValue, 1, m_nEditMin, m_nEditMax);
        changed = true;
    }
    if (dir & DIR_DOWN) {
        AddWrap(m_lpEditValue, -1, m_nEditMin, m_nEditMax);
        changed = true;
    }
    return changed;
}

void cOptionScene::CancelEdit()
{
    if (m_lpEditValue) *m_lpEditValue = m_nEditBefore;
}
