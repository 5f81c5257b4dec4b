/*
 * Draws what GameUtility.cpp measures: icons from the symbol sheet, command menus, the land box
 * and the message for a file that could not be written. It also plays that message's sounds. Sizes
 * and positions come from the shared helpers, so drawing and layout agree.
 */
#include "game/GameUtility.h"

#include "common/Containers.h"
#include "game/GameFonts.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Scene.h"
#include "game/ScreenPos.h"
#include "game/gfx/DDLayer.h"
#include "model/Land.h"
#include "model/SkillList.h"

void DrawIcon16(SD* target, int x, int y, int n)
{
    SD* sheet = &g_Surfaces[IMG_SYMBOL];
    int sx = 0, sy = 0;
    IconSource(n, &sx, &sy);
    // Icon numbers are checked against the loaded sheet's real size. A smaller sheet, or one with
    // zero size, draws nothing.
    if (!CellInSheet(sx, sy, ICON_SIZE, ICON_SIZE, sheet->nWidth, sheet->nHeight)) return;
    DDBlt(target, x, y, ICON_SIZE, ICON_SIZE, sheet, sx, sy, 1);
}

int DrawCmdList(SD* target, int x, int y, const VECTOR_CLASS<cCmd>& list, int frame, int maxRows, int top)
{
    const VECTOR_CLASS<int> numbers = CmdListRowNumbers(list, maxRows, top);
    const int rows = numbers.Count();
    const int chars = CmdListWidthChars(list);
    // A menu with no rows, or whose names are all empty, draws no box and returns 0 rows.
    if (rows <= 0 || chars == 0) return 0;
    Font& font = g_Fonts[FONT_TEXT];
    // The box is one cell wider than the longest name. Names start one cell in, which leaves the
    // first column for the caller's cursor.
    if (frame) font.DrawWindow(target, x, y, (chars + 1) * MENU_CELL, rows * MENU_CELL);
    for (int j = 0; j < rows; ++j)
        font.Draw(target, x + MENU_CELL, y + j * MENU_CELL, list.At(numbers[(size_t)j]).m_strName.c_str());
    return rows;
}

void DrawLandInfoText(const cLand& land, SD* target, int x, int y, int header)
{
    const std::string text = LandInfoText(land, header);
    g_Fonts[FONT_TEXT].DrawTextWindowRect(target, x, y, 0, 0, text.c_str(), 0);
}

std::string TellUnwrittenFile(const char* path)
{
    PlaySE(SE_REFUSE);
    std::string text;
    FormatString(text, "%s\nに書き込めませんでした", path);
    return text;
}

void DrawUnwrittenFileMessage(SD* target, const char* text)
{
    g_Fonts[FONT_TEXT].DrawTextWindowAuto(target, SCREEN_CENTER, SCREEN_CENTER, text);
}

bool UnwrittenFileMessageClosed(unsigned short buttons)
{
    if (!(buttons & (BUTTON_DECIDE | BUTTON_CANCEL))) return false;
    PlaySE(SE_DECIDE);
    return true;
}
