/*
 * Runs a skill shop over goods kept per skill group. Open copies the stock lists and gives each
 * empty group an unlimited placeholder row, so every group has at least one entry. Buy and Sell
 * then change party stock and group money, and Buy also uses up limited goods. Commit writes the
 * goods back to the party, so purchases persist only after it is called.
 */
#include "game/scenes/ready/SkillShop.h"

#include <algorithm>

#include "game/Party.h"
#include "game/gfx/Input.h"
#include "model/Chara.h"
#include "model/Globals.h"
#include "model/PartyVariables.h"
#include "model/SkillList.h"

namespace {

const cSkill& SkillOfEntry(const cHasSkill& entry)
{
    return g_SkillGroupList.At(entry.m_nGroup).m_SkillList.At(entry.m_nSkill);
}

}  // namespace

bool EraseHasSkill(VECTOR_CLASS<cHasSkill>& list, int n)
{
    // Returns false and leaves the list unchanged for an index outside it.
    if (n < 0 || n >= list.Count()) return false;
    list.erase(list.begin() + n);
    return true;
}

cHasSkill ShopPlaceholder(int group)
{
    cHasSkill entry;
    entry.m_nGroup = group;
    entry.m_nSkill = 0;
    entry.m_nCount = SHOP_UNLIMITED;
    return entry;
}

// The limit is the room left under stockMax, further capped by a limited entry's count, and never
// below 0. Example: max 99, held 90, count 5 gives min(9, 5) = 5.
int ShopBuyLimit(int stockMax, int held, int entryCount)
{
    int limit = stockMax - held;
    if (entryCount != SHOP_UNLIMITED && entryCount < limit) limit = entryCount;
    return std::max(limit, 0);
}

int StepShopQuantity(int quantity, unsigned short dir, int low, int high)
{
    // Only the first pressed direction applies: up/down change by 1, left/right by 10. The result
    // is kept within 0 and max(high, 0).
    if (dir & DIR_UP) AddClamp(&quantity, 1, low, high);
    else if (dir & DIR_DOWN) AddClamp(&quantity, -1, low, high);
    else if (dir & DIR_LEFT) AddClamp(&quantity, -10, low, high);
    else if (dir & DIR_RIGHT) AddClamp(&quantity, 10, low, high);
    return std::min(std::max(quantity, 0), std::max(high, 0));
}

int AffordableQuantity(int quantity, int limit, int money, int price)
{
    // Returns the quantity unchanged when it is free or affordable. Otherwise it gives as many as
    // the money buys, capped by limit. Example: money 250, price 100, limit 9 gives 2.
    if (price == 0 || money >= quantity * price) return quantity;
    return std::min(std::max(money, 0) / price, limit);
}

int ShopSellTotal(const cSkill& skill, int quantity) { return skill.GetRatedPrice() * quantity; }

void cSkillShop::Open(const SKILL_STOCK& shopLists)
{
    m_Goods = shopLists;
    for (int g = 0; g < m_Goods.Count(); ++g)
        if (m_Goods[g].empty()) m_Goods[g].push_back(ShopPlaceholder(g));
    m_lpBuyList = m_lpSellList = nullptr;
    m_lpSkills = nullptr;
    m_lpEntry = nullptr;
    m_nState = SHOPSTATE_OPEN;
}

void cSkillShop::Commit() { g_Party.m_ShopList = m_Goods; }

void cSkillShop::Buy(VECTOR_CLASS<cHasSkill>& list, int* row, int quantity)
{
    cHasSkill& entry = list.At(*row);
    const int group = entry.m_nGroup;
    const int skill = entry.m_nSkill;
    g_Party.AddStock(group, skill, quantity);
    AddSkillGroupMoney(group, -quantity * SkillOfEntry(entry).m_nPrice);
    // Unlimited entries are never used up.
    if (entry.m_nCount == SHOP_UNLIMITED) return;
    AddToStockList(list, group, skill, -quantity);
    if (entry.m_nCount >= 1) return;
    // A used-up entry is removed and the row clamped to the new end. The last entry is replaced by
    // a placeholder instead, so the group never becomes empty.
    if (list.Count() > 1) {
        EraseHasSkill(list, *row);
        *row = std::min(*row, list.Count() - 1);
    } else {
        list.At(0) = ShopPlaceholder(group);
    }
}

void cSkillShop::Sell(const cHasSkill& entry, int quantity)
{
    const int group = entry.m_nGroup;
    // Selling pays the rated price times the quantity.
    const int total = ShopSellTotal(SkillOfEntry(entry), quantity);
    g_Party.AddStock(group, entry.m_nSkill, -quantity);
    AddSkillGroupMoney(group, total);
}
