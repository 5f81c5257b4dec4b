// The skill shop's frames and drawing.
#include <windows.h>

#include <algorithm>
#include <string>

#include "common/Cursor.h"
#include "common/Platform.h"
#include "game/GameFonts.h"
#include "game/GameGlobals.h"
#include "game/GameUtility.h"
#include "game/GameWindow.h"
#include "game/ImageTable.h"
#include "game/Party.h"
#include "game/SceneManager.h"
#include "game/ScreenPos.h"
#include "game/SkillListView.h"
#include "game/gfx/DDLayer.h"
#include "game/gfx/SoundEffect.h"
#include "game/scenes/ready/ReadyScene.h"
#include "game/scenes/ready/SkillShop.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/PtVal.h"
#include "model/System.h"

namespace {

// The command menu's top row. Its cursor grid starts here, and the menu is drawn here.
const int kMenuY = 272;
const int kListX = g_ShopListPos.x;
const int kListY = g_ShopListPos.y;
const int kWindowX = 240;
// The quantity window below the list's foot.
const int kQuantityY = 96;

// All shop drawing goes to the back buffer.
SD* Back() { return &g_BackBufferSD; }

// Draws one 16 x 16 cell of the accessory sheet, taken from source column sx. The shop draws cell
// 64 at the live cursor and cell 80 at the list row saved under the quantity window.
void DrawIcon(int sx, int x, int y) { DDBlt(Back(), x, y, 16, 16, &g_Surfaces[IMG_ACCESSORY], sx, 0, 1); }

const STRING_CLASS& Term(int n) { return g_System.m_Text.At(n); }

const cSkill& EntrySkill(const cHasSkill& entry)
{
    return g_SkillGroupList.At(entry.m_nGroup).m_SkillList.At(entry.m_nSkill);
}

// Follows the group to the party variable it pays in, then to that variable's unit text.
const char* MoneyUnit(int group)
{
    return g_Database.m_PtValList.At(g_SkillGroupList.At(group).m_nMoneyVar).m_sUnit.c_str();
}

// Centres the command column on x = 320: a widest command of 120 gives a left edge of 260.
int MenuLeft() { return 320 - cCmd::GetMaxWidth(g_System.m_ShopCmd, 16) / 2; }

}  // namespace

// A nonzero thread handle is the test for an event thread.
void cSkillShop::PlaySound(int n)
{
    if (g_EventThread.m_hThread) g_EventThread.PostMsg(EVREQ_SOUND, n, 0);
    else PlaySE(n);
}

// The y just below the shown rows. With 15 rows this is kListY + 240. The entry name, money, held
// count and quantity window all hang from it, so they move up when the list is short.
int cSkillShop::ListTop() const { return kListY + m_nRows * 16; }

// Only the menu state can return 1. Every list and quantity frame returns 0.
int cSkillShop::Run()
{
    switch (m_nState) {
    case SHOPSTATE_OPEN:
        // The open state first moves m_nGroup onto a group the shop shows and counts those groups,
        // then runs the menu in the same frame.
        SelectSkillGroupFrom(m_nGroup, 0, SKILLSCENE_FORMATION_SHOP);
        m_nShownGroups = CountSkillGroupsInScene(SKILLSCENE_FORMATION_SHOP);
        m_nState = SHOPSTATE_MENU;
        return StateMenu();
    case SHOPSTATE_MENU: return StateMenu();
    case SHOPSTATE_BUY_LIST: StateList(1); return 0;
    case SHOPSTATE_BUY_QUANTITY: StateQuantity(1); return 0;
    case SHOPSTATE_SELL_LIST: StateList(0); return 0;
    case SHOPSTATE_SELL_QUANTITY: StateQuantity(0); return 0;
    default: return 0;
    }
}

int cSkillShop::StateMenu()
{
    const INPUT_CLASS& input = g_Input.At(0);
    const VECTOR_CLASS<cCmd>& menu = g_System.m_ShopCmd;
    const int x = MenuLeft();
    // One column with one row per command, 16 pixels apart.
    g_Cursor.MoveGrid(&input.m_wDir, x, kMenuY, 0, 16, 1, cCmd::GetCmdCount(menu));
    PlayCursorSE(&input.m_wDir, 2, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        switch (cCmd::GetCmdNum(g_Cursor.m_lpTop->nY, menu)) {
        case SHOPCMD_BUY:
            // Buying is refused when the goods hold no group lists or the shop shows no group.
            if (m_Goods.empty() || m_nShownGroups < 1) {
                PlaySound(SE_REFUSE);
                return 0;
            }
            PlaySound(SE_DECIDE);
            // Each list opens at its top. Push keeps the menu cursor so that the Pop on cancel
            // returns to this command.
            m_nFirstRow = 0;
            g_Cursor.Push(0);
            m_nState = SHOPSTATE_BUY_LIST;
            return 0;
        case SHOPCMD_SELL:
            PlaySound(SE_DECIDE);
            m_nFirstRow = 0;
            g_Cursor.Push(0);
            m_nState = SHOPSTATE_SELL_LIST;
            return 0;
        case SHOPCMD_LEAVE:
            PlaySound(SE_DECIDE);
            // Commit hands the goods back before Run returns 1. Resetting to the open state makes
            // the next opening choose a group again.
            Commit();
            m_nState = SHOPSTATE_OPEN;
            return 1;
        default: return 0;
        }
    }
    // Cancel leaves only while the ready scene is current; in any other scene it does nothing in
    // the menu.
    if ((input.m_wButton & BUTTON_CANCEL) && dynamic_cast<cReadyScene*>(g_SceneManager.CurrentScene())) {
        PlaySound(SE_CANCEL);
        Commit();
        m_nState = SHOPSTATE_OPEN;
        return 1;
    }
    // Drawing happens only in frames where no button was acted on.
    DrawBackground();
    DrawCmdList(Back(), x, kMenuY, menu, 1, 0, 0);
    DrawIcon(64, g_Cursor.m_lpTop->nPixelX, g_Cursor.m_lpTop->nPixelY);
    return 0;
}

void cSkillShop::StateList(int buying)
{
    const INPUT_CLASS& input = g_Input.At(0);
    // This button bit moves to the next group the shop shows, and the list then refills from that
    // group below.
    if (input.m_wButton & 0x04) {
        PlaySound(SE_SWITCH);
        NextVisibleSkillGroup(m_nGroup, SKILLSCENE_FORMATION_SHOP);
    }
    // The pointers are refreshed every frame because the group can change. The sell list is the
    // party's live stock, not a copy.
    m_lpBuyList = &m_Goods.At(m_nGroup);
    m_lpSellList = &g_Party.m_StockList.At(m_nGroup);
    m_lpSkills = &g_SkillGroupList.At(m_nGroup).m_SkillList;
    VECTOR_CLASS<cHasSkill>& list = buying ? *m_lpBuyList : *m_lpSellList;
    // At most SHOP_LIST_ROWS rows are shown; a list of 3 entries shows 3.
    m_nRows = std::min(list.Count(), SHOP_LIST_ROWS);
    g_Cursor.MoveList(&input.m_wDir, 1, &m_nFirstRow, kListY + 16, 16, kListX, m_nRows, list.Count(), 1, nullptr);
    PlayCursorSE(&input.m_wDir, 3, 0);
    const int row = g_Cursor.m_lpTop->nY;
    // m_lpEntry is null when the cursor row lies outside the list, for example when the list is
    // empty.
    m_lpEntry = row >= 0 && row < list.Count() ? &list[row] : nullptr;
    if (input.m_wButton & BUTTON_DECIDE) {
        // A buy entry needs a nonzero skill. A sell entry must be valid and its skill must have a
        // nonzero price.
        const bool ok = m_lpEntry && (buying ? m_lpEntry->m_nSkill != 0
                                             : m_lpEntry->IsValid() && EntrySkill(*m_lpEntry).m_nPrice != 0);
        if (!ok) {
            PlaySound(SE_REFUSE);
            return;
        }
        // Push keeps the list cursor, which StateQuantity pops back to after the trade.
        m_nQuantity = 1;
        PlaySound(SE_DECIDE);
        g_Cursor.Push(0);
        m_nState = buying ? SHOPSTATE_BUY_QUANTITY : SHOPSTATE_SELL_QUANTITY;
        return;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySound(SE_CANCEL);
        // Restores the menu cursor pushed on entry to the list.
        g_Cursor.Pop(1);
        m_nState = SHOPSTATE_MENU;
        return;
    }
    DrawBackground();
    if (buying) DrawBuyList();
    else DrawSellList();
    DrawEntryName();
    DrawMoney();
    DrawHeldCount();
    // Only the buy list draws the group notes.
    if (buying) DrawSkillListNotes(Back(), kListX, kListY, m_nGroup, m_nRows, m_nShownGroups, 0, 0, 0, 0, 0);
    DrawIcon(64, g_Cursor.m_lpTop->nPixelX, g_Cursor.m_lpTop->nPixelY);
}

void cSkillShop::StateQuantity(int buying)
{
    const INPUT_CLASS& input = g_Input.At(0);
    // The cursor stands in the quantity window, before the count on its
    // second line.
    g_Cursor.MoveGrid(&input.m_wDir, kWindowX, ListTop() + kQuantityY + 16, 0, 16, 1, 1);
    // Without an entry there is nothing to trade, so the state goes back to its list.
    if (!m_lpEntry) {
        g_Cursor.Pop(1);
        m_nState = buying ? SHOPSTATE_BUY_LIST : SHOPSTATE_SELL_LIST;
        return;
    }
    const cSkill& skill = EntrySkill(*m_lpEntry);
    // The held count comes from the party stock, not the goods.
    const int held = g_Party.GetStockCount(m_nGroup, m_lpEntry->m_nSkill);
    int total = 0;
    if (buying) {
        const int limit = ShopBuyLimit(skill.m_nStockMax, held, m_lpEntry->m_nCount);
        // The first step keeps the quantity within 0..limit. The second lowers it to what the
        // money pays for: at price 30 with 100 money and a limit of 5, stepping to 5 ends at 3.
        m_nQuantity = StepShopQuantity(m_nQuantity, input.m_wDir, 0, limit);
        m_nQuantity = AffordableQuantity(m_nQuantity, limit, GetSkillGroupMoney(m_nGroup), skill.m_nPrice);
        total = m_nQuantity * skill.m_nPrice;
    } else {
        // Selling ranges from 1 to the held count.
        m_nQuantity = StepShopQuantity(m_nQuantity, input.m_wDir, 1, held);
        total = ShopSellTotal(skill, m_nQuantity);
    }
    PlayCursorSE(&input.m_wDir, 3, 0);
    if (input.m_wButton & BUTTON_DECIDE) {
        // A buy quantity can reach 0 when the limit or the money allows none, and 0 is refused.
        if (m_nQuantity < 1) {
            PlaySound(SE_REFUSE);
            return;
        }
        PlaySound(SE_TRADE);
        // The pop comes before Buy, so the top cursor is the list's row again. Buy can then move
        // that row off an entry it removed.
        g_Cursor.Pop(1);
        if (buying) Buy(*m_lpBuyList, &g_Cursor.m_lpTop->nY, m_nQuantity);
        else Sell(*m_lpEntry, m_nQuantity);
        m_nState = buying ? SHOPSTATE_BUY_LIST : SHOPSTATE_SELL_LIST;
        return;
    }
    if (input.m_wButton & BUTTON_CANCEL) {
        PlaySound(SE_CANCEL);
        g_Cursor.Pop(1);
        m_nState = buying ? SHOPSTATE_BUY_LIST : SHOPSTATE_SELL_LIST;
        return;
    }
    DrawBackground();
    if (buying) DrawBuyList();
    else DrawSellList();
    DrawEntryName();
    DrawMoney();
    DrawHeldCount();
    // The window shows a term line, then the quantity with its count term and the total with the
    // group's money unit.
    g_Fonts[FONT_TEXT].PrintfWindow(Back(), kWindowX, ListTop() + kQuantityY, 0, 0, "%s\n %2d%s %6d%s", Term(22).c_str(),
                                    m_nQuantity, Term(13).c_str(), total, MoneyUnit(m_nGroup));
    // The saved list cursor, one below the top, marks the chosen row while the quantity is set.
    if (const CURSOR_MEMORY* list = g_Cursor.GetMemory(1)) DrawIcon(80, list->nPixelX, list->nPixelY);
    DrawIcon(64, g_Cursor.m_lpTop->nPixelX, g_Cursor.m_lpTop->nPixelY);
}

void cSkillShop::DrawBackground()
{
    // The menu screen is drawn as the background only while the ready scene is current.
    if (auto* ready = dynamic_cast<cReadyScene*>(g_SceneManager.CurrentScene())) ready->DrawMenuScreen(0, 0);
}

void cSkillShop::DrawBuyList()
{
    std::string caption;
    // The caption joins the buy command's name and the group name with '>'.
    FormatString(caption, "%s>%s", g_System.m_ShopCmd.At(SHOPCMD_BUY).m_strName.c_str(),
                 g_SkillGroupList.At(m_nGroup).m_strName.c_str());
    DrawStockListPlain(Back(), kListX, kListY, *m_lpBuyList, m_nGroup, m_nFirstRow, m_nRows, 1, 1, 0,
                       caption.c_str(), nullptr);
}

void cSkillShop::DrawSellList()
{
    std::string caption;
    // The sell caption uses term 5 where the buy caption uses the command name.
    FormatString(caption, "%s>%s", Term(5).c_str(), g_SkillGroupList.At(m_nGroup).m_strName.c_str());
    DrawStockListPlain(Back(), kListX, kListY, *m_lpSellList, m_nGroup, m_nFirstRow, m_nRows, 1, 2, 0,
                       caption.c_str(), nullptr);
}

void cSkillShop::DrawEntryName()
{
    if (m_lpEntry) m_lpEntry->DrawName(Back(), 16, ListTop() + 36);
}

void cSkillShop::DrawMoney()
{
    g_Fonts[FONT_TEXT].PrintfWindow(Back(), kWindowX, ListTop() + 56, 0, 0, "%d%s", GetSkillGroupMoney(m_nGroup),
                                    MoneyUnit(m_nGroup));
}

void cSkillShop::DrawHeldCount()
{
    // With no entry under the cursor the held count shows 0.
    const int held = m_lpEntry ? g_Party.GetStockCount(m_nGroup, m_lpEntry->m_nSkill) : 0;
    g_Fonts[FONT_TEXT].PrintfWindow(Back(), kWindowX, ListTop() + 76, 0, 0, "%d%s", held, Term(21).c_str());
}

// Sub-state 0 clears the top cursor and the first row and opens the shop on the party's shop
// lists. From the next frame the shop runs, and the scene returns to its main menu in the frame
// Run reports leaving.
void cReadyScene::ShopPhase()
{
    if (m_nSubState == 0) {
        *g_Cursor.m_lpTop = CURSOR_MEMORY();
        m_nFirstRow = 0;
        m_SkillShop.Open(g_Party.m_ShopList);
        m_nSubState = 1;
        return;
    }
    if (m_SkillShop.Run()) ReturnToMainMenu();
}
