// The skill sheet and its one page: the skills of the skill group that the
// skill-group page holds in its edit buffer. Edits go back into that buffer
// on OK or Apply (and before a CSV export or import), and mark the database
// sheet changed when they changed it; the database file is written only
// when the database sheet saves. While the sheet is open every other window
// is disabled.
#pragma once

#include <map>

#include "editor/database/DbPage.h"
#include "editor/framework/PropSheet.h"
#include "editor/resources/DatabaseSkillIds.h"
#include "model/Skill.h"

class DLG_DBSKILLLIST;

class DLG_DBSKILL : public DLG_DBLIST<DLG_DBSKILL, cSkill> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<unsigned char>> m_ByteEdits;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<double>> m_DoubleEdits;
    COMBO_ITEMS m_CategNames, m_ClassNames, m_CompatiNames, m_ElemNames, m_CharaAnimNames, m_EffectAnimNames,
        m_SoundNames, m_SymbolNames;
    int m_nSymbolRef = 0;  // the symbol shown for reference; in no record
    int m_nColoredEffect = -1;
    short m_sColoredHue = -1000, m_sColoredSaturation = -1000, m_sColoredValue = -1000;

    DLG_DBSKILL(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows);

    void AttachCtrls();
    void InitExtras();
    void OnPageCommand(WPARAM wParam, LPARAM lParam);
    void CommandExtras(WPARAM, LPARAM) { UpdateEnable(); }
    void Previews();
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnIdle() override;
    void Apply();

    void MakeOptionLists();
    void UpdateEnable();
    void UpdateKindEnable();
    void UpdateColoredEffect();
    void DrawPreviews(int advance);
    void DrawEffectPreview(int advance);
    static void SkillItemText(std::string& text, int index, cSkill* skill);

private:
    std::map<unsigned short, CTRL_CLASS*> m_CtrlById;
    int ComboValue(unsigned short id);
    void SetComboValue(unsigned short id, int value);
    void SetCheckState(unsigned short id, int checked);
    int Checked(unsigned short id);
    void ExportCsv();
    void ImportCsv();
    // 1 when the author went on; 0 after "中止しました。".
    int Confirm(const char* text, const char* caption);
    void CsvNames(std::string* path, std::string* dataType);
};

class PROP_DBSKILL : public PROP_CLASS {
public:
    DLG_DBSKILL* m_lpPage = nullptr;

    // Registers the sheet under the owner page's pointer to it.
    PROP_DBSKILL(int modeless, DLG_DBSKILLLIST* owner, cWindowList* windowList);
    ~PROP_DBSKILL() override;
    void Open();
    void OnIdle(int advance);
};

// The skill-group page whose group the skill sheet edits (the database
// sheet's), null when there is none.
DLG_DBSKILLLIST* SkillGroupPage();
// Opens the file manager at a CSV file; tests count the calls instead.
extern int (*g_lpfnShowCsvFile)(const char* path, HWND owner);
