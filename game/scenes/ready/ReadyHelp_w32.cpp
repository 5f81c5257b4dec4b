// The preparation scene's help reader: groups, their headings, and the
// pages of one heading's text.
#include <windows.h>

#include <algorithm>

#include "common/Cursor.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/ready/ReadyHelp.h"
#include "game/scenes/ready/ReadyScene.h"
#include "model/Database.h"
#include "model/Globals.h"

namespace {

// Sub-states kept in m_nSubState. HELP_START builds everything and returns, so the group list is
// first drawn on the next frame.
enum { HELP_START, HELP_GROUPS, HELP_HEADINGS, HELP_READING };
// Both lists and their rows start from the position the system gives for the preparation
// configuration commands.
const int kListX = g_ReadyConfigCmdPos.x;
const int kListY = g_ReadyConfigCmdPos.y;
const int kPageSound = 13;
// Caps the rows each list shows at once; longer lists scroll.
const int kMaxRows = 20;

SD* Back() { return &g_BackBufferSD; }

// The comparison used for grouping; lstrcmpA returns 0 when the two headings are equal.
int CompareHeadings(const char* a, const char* b) { return lstrcmpA(a, b); }

// The heading list begins 8 px to the right of the widest group name.
int HeadingListX() { return cCmd::GetMaxWidth(g_HelpState.groupMenu, 16) + kListX + 8; }

}  // namespace

void cReadyScene::HelpPhase()
{
    const INPUT_CLASS& input = g_Input.At(0);
    HELP_STATE& help = g_HelpState;
    const int groupCount = (int)help.groups.size();
    switch (m_nSubState) {
    case HELP_START:
        // The groups are rebuilt on each entry to the phase, from the help list the database holds
        // at that moment.
        BuildHelpGroups(help.groups, g_Database.m_HelpList, CompareHeadings);
        help.groupMenu = HelpGroupCommands(help.groups);
        m_nFirstRow = 0;
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_nSubState = HELP_GROUPS;
        m_nVisibleRows = std::min((int)help.groups.size(), kMaxRows);
        return;
    case HELP_GROUPS: {
        g_Cursor.MoveList(&input.m_wDir, 1, &m_nFirstRow, kListY, 16, kListX, m_nVisibleRows, groupCount, 0,
                          nullptr);
        PlayCursorSE(&input.m_wDir, 2, 0);
        const int row = g_Cursor.m_lpTop->nY;
        if (input.m_wButton & BUTTON_DECIDE) {
            // A cursor row outside the group list, for instance when there are no groups, is
            // refused rather than used as an index.
            if (row < 0 || row >= groupCount) {
                PlaySE(SE_REFUSE);
                return;
            }
            PlaySE(SE_DECIDE);
            help.nGroup = row;
            help.headingMenu = HelpHeadingCommands(help.groups[(size_t)row]);
            // The group cursor stays pushed underneath. A cancel pops back to it, and while the
            // headings are shown it is drawn with the held icon.
            g_Cursor.Push(0);
            m_nSecondFirstRow = 0;
            m_nSubState = HELP_HEADINGS;
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            PlaySE(SE_CANCEL);
            ReturnToMainMenu();
            return;
        }
        DrawMenuScreen(0, 0);
        DrawCmdList(Back(), kListX, kListY, help.groupMenu, 1, m_nVisibleRows, m_nFirstRow);
        DrawReadyIconAt(64, g_Cursor.m_lpTop);
        return;
    }
    case HELP_HEADINGS: {
        // at() throws instead of reading past the end if nGroup or nEntry is out of range.
        const HELP_GROUP& group = help.groups.at((size_t)help.nGroup);
        const int entries = (int)group.entries.size();
        // Recomputed every frame from the chosen group's entry count, capped at kMaxRows.
        m_nSecondVisibleRows = std::min(entries, kMaxRows);
        const int x = HeadingListX();
        g_Cursor.MoveList(&input.m_wDir, 1, &m_nSecondFirstRow, kListY, 16, x, m_nSecondVisibleRows, entries, 0,
                          nullptr);
        PlayCursorSE(&input.m_wDir, 2, 0);
        if (input.m_wButton & BUTTON_DECIDE) {
            PlaySE(SE_DECIDE);
            help.nEntry = g_Cursor.m_lpTop->nY;
            // Each heading chosen opens on its first page.
            help.nPage = 0;
            m_nSubState = HELP_READING;
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            PlaySE(SE_CANCEL);
            g_Cursor.Pop(1);
            m_nSubState = HELP_GROUPS;
            return;
        }
        DrawMenuScreen(0, 0);
        DrawCmdList(Back(), kListX, kListY, help.groupMenu, 1, m_nVisibleRows, m_nFirstRow);
        DrawCmdList(Back(), x, kListY, help.headingMenu, 1, m_nSecondVisibleRows, m_nSecondFirstRow);
        DrawReadyIconAt(80, g_Cursor.GetMemory(1));
        DrawReadyIconAt(64, g_Cursor.m_lpTop);
        return;
    }
    case HELP_READING: {
        const HELP_ENTRY& entry = help.groups.at((size_t)help.nGroup).entries.at((size_t)help.nEntry);
        if (input.m_wButton & BUTTON_DECIDE) {
            // Confirm turns forward. Once nPage reaches the page count, the reader returns to the
            // headings; e.g. with 3 pages the third confirm leaves.
            if (++help.nPage >= entry.texts.Count()) {
                PlaySE(SE_DECIDE);
                m_nSubState = HELP_HEADINGS;
            } else {
                PlaySE(kPageSound);
            }
            return;
        }
        if (input.m_wButton & BUTTON_CANCEL) {
            // Cancel turns back. From page 0 it returns to the headings and leaves nPage at -1
            // until the next heading resets it.
            if (--help.nPage < 0) {
                PlaySE(SE_CANCEL);
                m_nSubState = HELP_HEADINGS;
            } else {
                PlaySE(kPageSound);
            }
            return;
        }
        DrawMenuScreen(0, 0);
        // An entry with no pages shows an empty window, and the next confirm leaves because 1 is
        // not below 0.
        const char* text = help.nPage < entry.texts.Count() ? entry.texts[help.nPage].m_sText.c_str() : "";
        g_Fonts[FONT_TEXT].DrawTextWindowAuto(Back(), SCREEN_CENTER, SCREEN_CENTER, text);
        return;
    }
    default: return;
    }
}
