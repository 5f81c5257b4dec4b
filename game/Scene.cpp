/*
 * Frame prologue shared by scenes: it updates the input repeat and one-shot triggers, then calls
 * Init once while m_nState is still -1.
 */
#include "game/Scene.h"

#include "common/MainWindow.h"
#include "game/GameGlobals.h"
#include "game/gfx/GameHelpers.h"

void cScene::BeginFrame(int oneShotMask)
{
    INPUT_CLASS& input = g_Input.At(0);
    input.Repeat();
    input.Trigger(oneShotMask);
    if (m_nState != -1) return;
    try {
        Init();
    } catch (const char* text) {
        ECSPAndClose(g_hMainWnd, "%s", text);
    }
    m_nState = 0;
}
