// The skill shop of the preparation scene: the party buys skills into its
// stock and sells stock back, one skill group at a time, paying in the
// party variable the group trades with. The shop edits a working copy of
// the party's shop lists ("goods") and hands it back when the player leaves;
// purchases change the stock and the money at once. The arithmetic builds
// without the display; the frames and drawing are in SkillShop_w32.cpp.
#pragma once

#include "model/HasSkill.h"

class cSkill;

enum SHOP_STATE {
    SHOPSTATE_OPEN = 0,
    SHOPSTATE_MENU = 1,
    SHOPSTATE_BUY_LIST = 2,
    SHOPSTATE_BUY_QUANTITY = 3,
    SHOPSTATE_SELL_LIST = 4,
    SHOPSTATE_SELL_QUANTITY = 5,
};

// Commands of the shop menu by number.
enum SHOP_COMMAND { SHOPCMD_BUY = 0, SHOPCMD_SELL = 1, SHOPCMD_LEAVE = 2 };

const int SHOP_LIST_ROWS = 15;

class cSkillShop {
public:
    int m_nState = SHOPSTATE_OPEN;
    int m_nFirstRow = 0;
    int m_nRows = 0;
    int m_nGroup = 0;
    VECTOR_CLASS<cHasSkill>* m_lpBuyList = nullptr;
    VECTOR_CLASS<cHasSkill>* m_lpSellList = nullptr;
    VECTOR_CLASS<cSkill>* m_lpSkills = nullptr;
    SKILL_STOCK m_Goods;
    cHasSkill* m_lpEntry = nullptr;
    int m_nQuantity = 0;
    int m_nShownGroups = 0;  // groups the shop shows, counted on opening

    cSkillShop() = default;
    cSkillShop(const cSkillShop&) = delete;
    cSkillShop& operator=(const cSkillShop&) = delete;

    // A working copy of the lists; an empty group list shows one empty line.
    void Open(const SKILL_STOCK& shopLists);
    // One frame; 1 in the frame the player leaves (the goods then written
    // back), else 0.
    int Run();
    void Commit();
    // While a map event thread runs the sound is its request; else at once.
    void PlaySound(int n);

    // The buy-quantity step after the quantity was chosen: the party pays
    // and takes the skills, the entry loses what was bought and leaves the
    // goods when used up. row is the entry's list row and is kept on a row
    // that exists.
    void Buy(VECTOR_CLASS<cHasSkill>& list, int* row, int quantity);
    void Sell(const cHasSkill& entry, int quantity);

    void DrawBackground();
    void DrawBuyList();
    void DrawSellList();
    void DrawEntryName();
    void DrawMoney();
    void DrawHeldCount();

private:
    int ListTop() const;
    int StateMenu();
    void StateList(int buying);
    void StateQuantity(int buying);
    void DrawQuantityScreen(int buying);
};

// Removes entry n when it exists.
bool EraseHasSkill(VECTOR_CLASS<cHasSkill>& list, int n);
// The empty line a group's list shows when it has nothing to sell.
cHasSkill ShopPlaceholder(int group);

// The most of an entry the party may buy: its stock limit less what it
// holds, and no more than a limited entry's count.
int ShopBuyLimit(int stockMax, int held, int entryCount);
// The quantity after a direction (up +1, down -1, left -10, right +10, the
// first one held), kept within low..high.
int StepShopQuantity(int quantity, unsigned short dir, int low, int high);
// No more than the money pays for at the price (a price of 0 costs nothing).
int AffordableQuantity(int quantity, int limit, int money, int price);
// What selling earns: the rated price times the quantity.
int ShopSellTotal(const cSkill& skill, int quantity);
