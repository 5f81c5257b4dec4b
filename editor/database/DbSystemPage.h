// What the ten system pages share on top of the common page. A system page
// has no list of its own: each control is bound straight to a field of
// g_System and stores into it only when the sheet applies, so until then
// the controls alone hold the author's edits and closing the sheet without
// Apply leaves the settings as they were. A page is written like this:
//
//   class DLG_DBSYSTEM_N : public DLG_DBSYSPAGE<DLG_DBSYSTEM_N> {
//   public:
//       static const int kPage = N;   // its enable rule (DbSystemRules.h)
//       DLG_DBSYSTEM_N(int id, DLG_CLASS* owner, int kind, cWindowList* windows)
//           : DLG_DBSYSPAGE(id, owner, kind, windows)
//       {
//           BindEditVal(m_EditVals, 1152, &g_System.m_nGrowthSumMin, 0, 999999, 1154, 1);
//           BindCheck(m_Checks, 1035, &g_System.m_bGrowthScoutCap);
//       }
//   };
//
// and may hide these steps with its own (each is called on D):
//   AttachCtrls       the bound controls, in the page's order
//   UpdateEnables     at set-up and after every command: the enable rule
//   OnDlgCommand      after every command once set up (the rule by default)
//   OnRefreshPending  after an Apply, once the controls show g_System again
#pragma once

#include <string>

#include "editor/database/DbPage.h"
#include "editor/database/DbSystemRules.h"
#include "editor/database/DbSystemTables.h"
#include "model/Globals.h"
#include "model/System.h"

template <class D> class DLG_DBSYSPAGE : public DLG_DBPAGE<D> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<int>> m_EditVals;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<double>> m_EditDoubles;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<short>> m_EditShorts;
    VECTOR_CLASS<CTRL_EDITVAL_ITEM<unsigned char>> m_EditBytes;
    VECTOR_CLASS<CTRL_EDITSTR_ITEM> m_EditStrs;
    VECTOR_CLASS<CTRL_CHECK_ITEM<int>> m_Checks;
    VECTOR_CLASS<CTRL_CHECK_ITEM<unsigned char>> m_ByteChecks;
    VECTOR_CLASS<CTRL_COMBO_ITEM<int>> m_Combos;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;
    VECTOR_CLASS<CTRL_PICTURE_ITEM> m_Pictures;

    using DLG_DBPAGE<D>::DLG_DBPAGE;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        D* self = static_cast<D*>(this);
        DLG_CLASS::OnInitDialog(wParam, lParam);
        self->AttachCtrls();
        self->RefreshPage();
        this->DataToCtrls();
        self->UpdateEnables();
        this->m_bInitialized = 1;
    }

    void AttachCtrls()
    {
        this->AttachEditVals(m_EditVals);
        this->AttachEditVals(m_EditDoubles);
        this->AttachEditVals(m_EditShorts);
        this->AttachEditVals(m_EditBytes);
        this->AttachEditStrs(m_EditStrs);
        this->AttachChecks(m_Checks);
        this->AttachChecks(m_ByteChecks);
        this->AttachCombos(m_Combos);
        this->AttachButtons(m_Buttons);
        this->AttachPictures(m_Pictures);
    }

    void OnDlgCommand(WPARAM, LPARAM) { static_cast<D*>(this)->UpdateEnables(); }
    void UpdateEnables()
    {
        this->ApplyEnables(SystemPageEnables(D::kPage, [this](unsigned short id) { return IsChecked(id); }));
    }

    void Apply() { this->ApplySystem(); }

    // A back buffer, where the page has one, is shown black.
    void OnPaint() override
    {
        cDibSurface& back = this->m_BackSurface;
        if (!back.m_hDC) return;
        BitBlt(back.m_hDC, 0, 0, back.m_nWidth, back.m_nHeight, nullptr, 0, 0, BLACKNESS);
        this->Present();
    }

    int IsChecked(unsigned short id)
    {
        return this->m_hWnd && IsDlgButtonChecked(this->m_hWnd, id) == BST_CHECKED;
    }

protected:
    template <class T>
    void BindEditVal(VECTOR_CLASS<CTRL_EDITVAL_ITEM<T>>& items, unsigned short id, T* field, T minimum, T maximum,
                     unsigned short spinId, T step)
    {
        items.emplace_back();
        items.back().m_Param.Set(id, field, minimum, maximum, spinId, step);
    }
    void BindEditStr(unsigned short id, std::string* field, int length, int countChars)
    {
        m_EditStrs.emplace_back();
        m_EditStrs.back().m_Param.Set(id, field, length, countChars);
    }
    template <class T> void BindCheck(VECTOR_CLASS<CTRL_CHECK_ITEM<T>>& items, unsigned short id, T* field)
    {
        items.emplace_back();
        items.back().m_nID = id;
        items.back().m_pField = field;
    }
    void BindLabels(unsigned short id, int* field, const char* const* labels)
    {
        m_Combos.emplace_back();
        m_Combos.back().m_Param.SetLabels(id, field, labels, 0);
    }
    void BindItems(unsigned short id, int* field, COMBO_ITEMS* items, int offset)
    {
        m_Combos.emplace_back();
        m_Combos.back().m_Param.SetItems(id, field, items, offset);
    }
    void BindButton(unsigned short id)
    {
        m_Buttons.emplace_back();
        m_Buttons.back().m_nID = id;
    }

    // Every command row of the page's lists: the on/off flag and the name.
    void BindCommandRows()
    {
        for (const cCmdListIds& ids : g_SystemCmdIds) {
            if (ids.page != D::kPage) continue;
            VECTOR_CLASS<cCmd>& list = g_System.*ids.list;
            for (int i = 0; i < (int)ids.rows.size(); ++i) {
                cCmd& cmd = list.At(i);
                BindCheck(m_Checks, ids.rows[(size_t)i].check, &cmd.m_bEnable);
                BindEditStr(ids.rows[(size_t)i].edit, &cmd.m_strName, ids.nameLimit, 1);
            }
        }
    }
    // Every term the page edits.
    void BindTerms()
    {
        for (const cTermIds& ids : g_SystemTermIds)
            if (ids.page == D::kPage) BindEditStr(ids.edit, &g_System.m_Text.At(ids.term), ids.limit, 1);
    }

    void ApplyEnables(const CTRL_ENABLES& enables)
    {
        for (const cCtrlEnable& e : enables)
            for (CTRL_CLASS* ctrl : this->m_CtrlList)
                if (ctrl->m_nCtrlID == e.id) ctrl->Enable(e.enable);
    }

    // New names into a combo. A stored number that names no entry still
    // shows none, so an Apply keeps it.
    void ReloadCombo(unsigned short id, COMBO_ITEMS* items)
    {
        if (CTRL_COMBO_CLASS<int>* combo = FindCtrl(m_Combos, id)) {
            combo->SetItems(items, nullptr);
            combo->DataToCtrl();
        }
    }
    // The value the entry chosen in a combo stands for; -1 with none.
    int ComboValue(unsigned short id)
    {
        CTRL_COMBO_CLASS<int>* combo = FindCtrl(m_Combos, id);
        return combo ? combo->IndexToValue((int)SendMessageA(combo->m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
    }
};
