/*
 * Draws a character in three forms: the map sprite with its compatibility, leader and HP bar
 * marks, the class picture from the coloured class strips, and the full status window. Cells, rows
 * and texts come from the CharaView.cpp helpers; this file only places them at fixed offsets
 * inside a 608 x 160 window. Every blit from a sheet is first checked against that sheet's size,
 * so a cell outside a loaded sheet is skipped. DrawStatusWindow draws its parts in order: the
 * class picture and rating rows, then the name, level and parameter rows, then the sense lines and
 * equip line, and last the note window below.
 */
#include "game/CharaView.h"

#include "common/Utility.h"
#include "game/CharaTextures.h"
#include "game/GameFonts.h"
#include "game/GameUtility.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/SkillListView.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/TextLayout.h"
#include "model/Class.h"
#include "model/Globals.h"
#include "model/System.h"

namespace {

// The note window starts 8 pixels below this window's bottom, at y + 168.
const int STATUS_WIDTH = 608;
const int STATUS_HEIGHT = 160;
// Cell widths of the small and text fonts, used to turn character counts into pixels.
const int SMALL_CELL = 10;
const int TEXT_CELL = 16;

// A cell of the system image (the accessory sheet); nothing outside it.
void DrawSystemCell(SD* surface, int x, int y, int sx, int sy, int w, int h)
{
    SD* sheet = &g_Surfaces[IMG_ACCESSORY];
    if (!CellInSheet(sx, sy, w, h, sheet->nWidth, sheet->nHeight)) return;
    DDBlt(surface, x, y, w, h, sheet, sx, sy, 1);
}

const char* DescName(int desc) { return g_System.m_ParamInfo.At(desc).m_Name.c_str(); }

// Category icons of the sense lines, wrapping at the parameter column.
void DrawSenseLines(const cChara& chara, SD* surface, int x, int y)
{
    Font& small = g_Fonts[FONT_SMALL];
    Font& text = g_Fonts[FONT_TEXT];
    // Sense lines start at y + 128. Each shown group takes at least one 16-pixel line, and more
    // when its icons wrap.
    const int right = x + 224;
    int line = y + 128;
    // Both counts bound the loop, so a character with more or fewer groups than the database never
    // reads a missing entry.
    for (int g = 0; g < g_SkillGroupList.Count() && g < chara.m_Sense.Count(); ++g) {
        const cSkillList& list = g_SkillGroupList[(size_t)g];
        if (!list.m_bShowSense) continue;
        int px = x + 2;
        if (!list.m_strSense.empty()) {
            text.Draw(surface, px, line, list.m_strSense.c_str());
            // A label moves the icons by its character count plus one, in text cells. A
            // 3-character label moves them 64 pixels right.
            px += (CountMessageChars(list.m_strSense.c_str()) + 1) * TEXT_CELL;
        }
        const VECTOR_CLASS<int>& senses = chara.m_Sense[(size_t)g];
        for (int c = 0; c < senses.Count() && c < list.m_CategList.Count(); ++c) {
            // Categories with a zero sense value get no icon.
            if (senses[(size_t)c] == 0) continue;
            // The wrap happens before drawing, so an icon never crosses the right edge, and the
            // next line starts back at x + 2.
            if (px + ICON_SIZE > right) {
                px = x + 2;
                line += TEXT_CELL;
            }
            DrawIcon16(surface, px, line, list.m_CategList[(size_t)c].m_nSymbol);
            // The number is printed over the icon's lower right part in the small font.
            if (list.m_bShowNeedSense) small.Printf(surface, px + 6, line + 6, "%d", senses[(size_t)c]);
            px += ICON_SIZE;
        }
        line += TEXT_CELL;
    }
}

}  // namespace

void cChara::DrawMapChara(SD* surface, int x, int y, int useState) const
{
    int image = 0, sx = 0, sy = 0;
    if (!MapCharaCell(*this, useState, &image, &sx, &sy)) return;
    SD* sheet = &g_Surfaces[image];
    // The computed cell can lie outside a smaller sheet. In that case only the marks are drawn.
    if (CellInSheet(sx, sy, MAPCHARA_CELL, MAPCHARA_CELL, sheet->nWidth, sheet->nHeight))
        DDBlt(surface, x, y, MAPCHARA_CELL, MAPCHARA_CELL, sheet, sx, sy, 1);
    // The compatibility icon goes in the lower right quarter of the 32 x 32 cell, and only when
    // both the party and system settings allow it.
    if (g_Party.m_bShowMarks && g_System.m_bShowCompatiMark && m_nCompatSymbol != 0)
        DrawIcon16(surface, x + 16, y + 16, m_nCompatSymbol);
    // The leader mark is the 16 x 16 cell at (64, 16) of the accessory sheet, drawn in the upper
    // right quarter.
    if (g_System.m_bLeader && m_bLeader) DrawSystemCell(surface, x + 16, y, 64, 16, 16, 16);
    int width = 0, row = 0;
    // The HP bar is drawn only in the map scene. Parameter 0 is read as current and maximum HP.
    if (g_SceneManager.m_nScene == SCENE_MAP && g_Party.m_bShowHpBar &&
        HpBarFill(m_Param[0].m_nNow, m_Param[0].m_nValue, &width, &row)) {
        // The frame row is drawn at full width first, then the fill goes over it. A zero width
        // leaves only the frame.
        DrawSystemCell(surface, x + 1, y, HPBAR_X, HPBAR_FRAME_ROW, HPBAR_WIDTH, 1);
        if (width > 0) DrawSystemCell(surface, x + 1, y, HPBAR_X, row, width, 1);
    }
}

void cChara::DrawClassPicture(SD* surface, int x, int y, int scale, int alternative) const
{
    if (m_nClass == 0) return;
    // Textures come in pairs per class: class 3 uses entry 6, or entry 7 for the mirrored twin.
    const int entry = m_nClass * 2 + (alternative ? 1 : 0);
    // Classes past the texture list, and strips that were never built or failed, are skipped.
    if (entry < 0 || entry >= g_CharaTextures.Count() || !HasPicture(g_CharaTextures[(size_t)entry])) return;
    // Scale 0 draws 48 pixels and scale 1 draws 96. Only the strip's first 48 x 48 frame is used.
    const int size = (scale + 1) * CHARA_FRAME_WIDTH;
    DDBltStretch(surface, x, y, size, size, &g_CharaTextures[(size_t)entry], 0, 0, CHARA_FRAME_WIDTH,
                 CHARA_STRIP_HEIGHT, 1);
}

void cChara::DrawStatusWindow(SD* surface, int x, int y, int showBase) const
{
    Font& small = g_Fonts[FONT_SMALL];
    Font& text = g_Fonts[FONT_TEXT];
    text.DrawWindow(surface, x, y, STATUS_WIDTH, STATUS_HEIGHT);
    // An empty slot gets the bare window.
    if (m_nClass == 0) return;
    const cClass& cls = g_ClassList.At(m_nClass);

    // The picture is drawn 4 pixels above the window's top.
    DrawClassPicture(surface, x, y - 4, 0, 0);

    const std::vector<STATUS_ROW> ratings = StatusRatingRows(*this);
    // Rating values start one small cell after the longest name. With 4-character names, values
    // sit at x + 52 + 50.
    const int ratingValueX = x + 52 + (WidestDescName(ratings) + 1) * SMALL_CELL;
    for (size_t i = 0; i < ratings.size(); ++i) {
        const int ry = y + (int)i * SMALL_CELL;
        small.Printf(surface, x + 52, ry, "%s", DescName(ratings[i].desc));
        small.Printf(surface, ratingValueX, ry, "%d", ratings[i].value);
    }

    text.Printf(surface, x + 2, y + 48, "%s\n%s", m_strName.c_str(), cls.m_strName.c_str());

    const std::vector<STATUS_ROW> levels = StatusLevelRows(*this);
    // Level values follow the longest name directly, because their format already begins with a
    // space.
    const int levelValueX = x + 2 + WidestDescName(levels) * TEXT_CELL;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int ry = y + 80 + (int)i * TEXT_CELL;
        text.Printf(surface, x + 2, ry, "%s", DescName(levels[i].desc));
        const int digits = g_System.m_ParamInfo.At(levels[i].desc).m_nDigits;
        std::string value;
        FormatString(value, DigitFormat(" %%%dd", digits).c_str(), levels[i].value);
        text.Draw(surface, levelValueX, ry, value.c_str());
        // Description 11 is the class value row. A flying class gets an icon after the number,
        // placed 8 pixels (half a text cell) per byte of the formatted value.
        if (levels[i].desc == 11 && cls.m_bFly)
            DrawSystemCell(surface, levelValueX + (int)value.size() * TEXT_CELL / 2, ry, 80, 16, 16, 16);
    }

    const std::vector<int> params = StatusParamRows();
    std::vector<STATUS_ROW> named;
    // The parameter rows reuse WidestDescName with zero values, since only the description index
    // matters there.
    for (int p : params) named.push_back(STATUS_ROW{p, 0});
    const int paramValueX = x + 224 + WidestDescName(named) * TEXT_CELL;
    for (size_t i = 0; i < params.size(); ++i) {
        // Parameter rows run down from the window top in the right column, one text cell apart.
        const int ry = y + (int)i * TEXT_CELL;
        text.Printf(surface, x + 224, ry, "%s", DescName(params[i]));
        text.Draw(surface, paramValueX, ry, StatusParamValue(*this, params[i], showBase).c_str());
    }

    DrawSenseLines(*this, surface, x, y);

    int group = 0, slot = 0;
    std::string attack;
    if (StatusEquipLine(*this, &group, &slot, &attack)) {
        // The equip mark is the cell at (64, 112) of the accessory sheet, with the skill row to
        // its right.
        DrawSystemCell(surface, x + 224, y + 144, 64, 112, 16, 16);
        const cAcqSkill& entry = m_Slots.At(group).At(slot);
        const cSkill& skill = g_SkillGroupList.At(group).m_SkillList.At(entry.m_nSkill);
        // The whole row is greyed when the slot would be greyed for battle skills.
        skill.DrawRowNoPrice(surface, x + 240, y + 144, group,
                             IsSlotRowGreyed(*this, group, slot, GREYKIND_BATTLE_SKILL, nullptr, 0)
                                 ? GREYKIND_ALWAYS
                                 : GREYKIND_NEVER,
                             1, entry.m_nUses);
        // The attack total goes at x + 464, after the skill row.
        if (!attack.empty()) text.Draw(surface, x + 464, y + 144, attack.c_str());
    }

    const STRING_CLASS& note = StatusNoteText(*this);
    // The note window's height is its line count times 16. It starts 2 pixels further left than
    // the status window and is 2 pixels wider.
    if (!note.empty())
        text.DrawTextWindowRect(surface, x - 2, y + 168, STATUS_WIDTH + 2,
                                CountTextLines(note.c_str()) * TEXT_CELL, note.c_str(), 0);
}
