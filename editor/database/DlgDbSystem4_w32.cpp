/*
 * Binds system page 4 to g_System and runs its extra parts: an attribute list, sound and music
 * tests, and two previews. Attributes are edited in m_ElemWork, a copy of g_System.m_Elem made at
 * construction, through a list control whose entries open DLG_ELEM; Apply copies the copy back
 * after ApplySystem. OnCommand snapshots the copy, lets the base and the list handle the command,
 * and reports a change if a control changed or the copy differs. The font sample and clear mark
 * are redrawn after every message WndProc handles, from the combos' current values.
 */
#include "editor/database/DlgDbSystem4.h"

#include <cstring>

#include "common/BgmPlay.h"
#include "common/MciSound.h"
#include "common/Path.h"
#include "editor/EditorApp.h"
#include "editor/EditorImages.h"
#include "editor/SymbolList.h"
#include "editor/database/DlgElem.h"
#include "editor/database/SymbolPreview.h"
#include "model/Database.h"
#include "model/OptionLabels.h"

namespace {

// One system sound: its file-name edit, "参照" and "再生".
struct cSoundRowIds {
    unsigned short edit;
    unsigned short browse;
    unsigned short play;
};
// One row per system sound, in the order of m_SeFile: row 2's file-name edit is 1542, its "参照"
// 1541 and its "再生" 1292.
const cSoundRowIds kSoundRows[SYSTEM_SE_COUNT] = {
    {1538, 1537, 1289}, {1540, 1539, 1291}, {1542, 1541, 1292}, {1544, 1543, 1293}, {1546, 1545, 1294},
    {1548, 1547, 1295}, {1550, 1549, 1296}, {1552, 1551, 1297}, {1554, 1553, 1298}, {1556, 1555, 1299},
    {1558, 1557, 1300}, {1560, 1559, 1301}, {1562, 1561, 1302}, {1564, 1563, 1303}, {1566, 1565, 1304},
    {1568, 1567, 1305}, {1572, 1571, 1306}, {1573, 1574, 1307},
};

// The music of one scene: its combo, "再生" and "ループ再生". The stage's
// row is hidden and still stored.
struct cBgmRowIds {
    unsigned short combo;
    unsigned short play;
    unsigned short loop;
};
// One row per scene, in the order of m_Bgm and m_BgmLoop.
const cBgmRowIds kBgmRows[SYSTEM_BGM_COUNT] = {
    {1529, 1288, 1533}, {1530, 1280, 1534}, {1531, 1286, 1535}, {1532, 1283, 1536}, {1569, 1284, 1570},
};

// The table entry that every sound test of the editor replaces.
const int kPreviewSoundEntry = 4;
// A Win32 file-dialog filter: a description and a pattern, each NUL-ended, with the literal's own
// NUL closing the list.
const char kWaveFilter[] = "WaveFile ( *.wav )\0*.wav\0";
const char kFontSample[] = "abc ABC あいう 剣魔龍";
const int kFontSampleWidth = 380;
const int kFontSampleHeight = 19;

}  // namespace

DLG_DBSYSTEM_4::DLG_DBSYSTEM_4(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
    : DLG_DBSYSPAGE(resourceId, owner, kind, windows)
{
    cSystem& s = g_System;
    // The list edits this copy; g_System.m_Elem changes only when Apply copies it back.
    m_ElemWork = s.m_Elem;
    CTRL_LIST_PARAM<cElem>& list = m_ElemList.m_Param;
    list.m_nID = IDC_SYS4_ELEM_LIST;
    list.m_nSourceKind = 1;
    list.m_bMultiSel = 1;
    list.m_lpSrc = &s.m_Elem;
    list.m_lpWork = &m_ElemWork;
    list.m_lpBuffer = nullptr;  // attributes are named in DLG_ELEM
    list.m_bNumbering = 1;
    list.m_nMinCount = 0;
    list.m_nMaxCount = 99;
    list.m_nFirst = 1;  // element 0 stands for no attribute
    list.m_bExtraRow = 1;
    list.m_bAllowNoSel = 0;
    list.m_lpfnItemText = ElemText;

    BindEditVal(m_EditVals, IDC_SYS4_ARENA_EXP_RATE, &s.m_nArenaRepeatExp, 0, 999, 1684, 1);
    BindEditVal(m_EditVals, IDC_SYS4_ARENA_MONEY_RATE, &s.m_nArenaRepeatMoney, 0, 999, 1686, 1);
    BindEditVal(m_EditVals, 1687, &s.m_nArenaRepeatReward, 0, 999, 1688, 1);
    BindEditVal(m_EditVals, 1689, &s.m_nArenaRepeatLevel, 0, 999, 1690, 1);
    // The casts keep the bounds and step the same type as the byte fields.
    const unsigned char byteMax = 255;
    BindEditVal(m_EditBytes, 1518, &s.m_byColorKey[0], (unsigned char)0, byteMax, 1521, (unsigned char)1);
    BindEditVal(m_EditBytes, 1519, &s.m_byColorKey[1], (unsigned char)0, byteMax, 1170, (unsigned char)1);
    BindEditVal(m_EditBytes, 1520, &s.m_byColorKey[2], (unsigned char)0, byteMax, 1171, (unsigned char)1);
    // 260 is the byte limit of each file name, the size of MAX_PATH.
    for (int i = 0; i < SYSTEM_SE_COUNT; ++i) BindEditStr(kSoundRows[i].edit, &s.m_SeFile.At(i), 260, 0);

    BindCheck(m_Checks, 1681, &s.m_bArenaAllOpen);
    BindCheck(m_Checks, 1693, &s.m_bArenaNoStock);
    BindCheck(m_Checks, IDC_SYS4_ARENA_EXP, &s.m_bArenaExp);
    BindCheck(m_Checks, IDC_SYS4_ARENA_MONEY, &s.m_bArenaMoney);
    BindCheck(m_Checks, 1627, &s.m_bFontFixed);
    for (int k = 0; k < SYSTEM_BGM_COUNT; ++k)
        BindCheck(m_ByteChecks, kBgmRows[k].loop, reinterpret_cast<unsigned char*>(&s.m_BgmLoop.At(k)));

    // The name lists are filled before the combos below are bound to them.
    MakeOptionLists();
    BindLabels(1682, &s.m_nArenaConsume, g_ArenaSkillUseLabels);
    BindItems(IDC_SYS4_CLEAR_MARK, &s.m_nClearMark, &m_SymbolNames, 0);
    // Offset 1 here, where the clear mark and the music combos use 0.
    BindItems(IDC_SYS4_FORM_BACK, &s.m_nFormBack, &m_BackNames, 1);
    BindLabels(IDC_SYS4_FONT, &s.m_nFont, g_FontNames);
    for (int k = 0; k < SYSTEM_BGM_COUNT; ++k) BindItems(kBgmRows[k].combo, &s.m_Bgm.At(k), &m_BgmNames, 0);

    for (const cBgmRowIds& row : kBgmRows) BindButton(row.play);
    for (const cSoundRowIds& row : kSoundRows) BindButton(row.browse);
    for (const cSoundRowIds& row : kSoundRows) BindButton(row.play);
    BindButton(IDC_SYS4_ELEM_COUNT);

    // Picture 0 is the font sample and picture 1 the clear mark; DrawFontSample and DrawClearMark
    // index them so.
    m_Pictures.Resize(2);
    m_Pictures[0].m_Param.Set(IDC_SYS4_FONT_SAMPLE, kFontSampleWidth, kFontSampleHeight, -1, -1);
    m_Pictures[1].m_Param.Set(IDC_SYS4_CLEAR_MARK_PREVIEW, SYMBOL_PREVIEW_SIZE, SYMBOL_PREVIEW_SIZE, -1, -1);
}

void DLG_DBSYSTEM_4::ElemText(std::string& text, int, cElem* elem) { text = elem->m_strName; }

void DLG_DBSYSTEM_4::MakeOptionLists()
{
    MakeSymbolNumberList(&m_SymbolNames);
    MakeNameList(m_BgmNames, g_Database.m_BgmList, "なし", 0, 1, 3, 0);
    MakeNameList(m_BackNames, g_Database.m_BackList, nullptr, 1, 1, 3, 0);
}

void DLG_DBSYSTEM_4::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_ElemList);
    AttachCtrls();
    m_ElemList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_0_1, IDR_LIST_MENU_0_1, 0, 1);
    RefreshPage();
    m_ElemList.m_Ctrl.SelectItem(0, 1);
    DataToCtrls();
    UpdateEnables();
    // Set last, so the commands and paints set off while the page fills are neither reported as
    // changes nor drawn.
    m_bInitialized = 1;
}

void DLG_DBSYSTEM_4::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    // Apply lights for a control the author changed or an edit of the
    // elements, not for the page being shown.
    const bool watched = m_bInitialized && !m_bLoading;
    const bool changed = watched && GetChangedCtrlId(wParam);
    VECTOR_CLASS<cElem> elemsBefore;
    // The copy before the command, compared with the one after to catch edits of the list such as
    // new, clear or a changed count.
    if (watched) elemsBefore = m_ElemWork;
    DLG_CLASS::OnCommand(wParam, lParam);
    CTRL_LIST_CLASS<cElem>& list = m_ElemList.m_Ctrl;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_SYS4_ELEM_LIST) {
        if (code == LBN_SELCHANGE) list.OnSelChange();
        if (code == LBN_DBLCLK) list.EditSelected(&m_lpElemDlg, IDD_ELEM, m_lpWindowList, 0, 1);
    } else if (code == BN_CLICKED) {
        OnButtonClicked(id);
    }
    // A command the accelerators take is not passed on to the popup menu as well.
    if (!list.OnAccelCommand(wParam)) list.OnMenuCommand(wParam);
    if (m_bInitialized && GetChangedCtrlId(wParam)) UpdateEnables();
    RedrawList();
    // While the page is loading or not yet initialized, watched is false and nothing is reported.
    if (changed || (watched && !SameRecords(elemsBefore, m_ElemWork))) NotifyChanged();
}

void DLG_DBSYSTEM_4::OnButtonClicked(unsigned short id)
{
    CTRL_LIST_CLASS<cElem>& list = m_ElemList.m_Ctrl;
    switch (id) {
    case IDC_SYS4_ELEM_NEW:
        list.New();
        return;
    case IDC_SYS4_ELEM_CLEAR:
        // The other controls hold edits not yet applied: they stay as they are.
        list.Clear();
        return;
    case IDC_SYS4_ELEM_COUNT:
        AskElemCount();
        return;
    case IDC_SYS4_ELEM_EDIT:
        list.EditSelected(&m_lpElemDlg, IDD_ELEM, m_lpWindowList, 0, 1);
        return;
    }
    // Ids the switch does not take are looked up in the row tables; an id in none of them does
    // nothing.
    for (int k = 0; k < SYSTEM_BGM_COUNT; ++k)
        if (id == kBgmRows[k].play) return PlayBgm(k);
    for (int i = 0; i < SYSTEM_SE_COUNT; ++i) {
        if (id == kSoundRows[i].browse) return BrowseSound(i);
        if (id == kSoundRows[i].play) return PlaySound(i);
    }
}

void DLG_DBSYSTEM_4::AskElemCount()
{
    // The count shown leaves out element 0: with 6 entries in m_ElemWork the author sees 5, and
    // may enter 1 to m_nMaxCount (99).
    int count = m_ElemWork.Count() - m_ElemList.m_Param.m_nFirst;
    // On cancel InputNumber returns false and the list keeps its count.
    if (!InputNumber(this, m_lpWindowList, &count, 1, m_ElemList.m_Param.m_nMaxCount, "データ数",
                     FindCtrl(m_Buttons, IDC_SYS4_ELEM_COUNT), 0))
        return;
    m_ElemList.m_Ctrl.SetCount(count);
}

// The previews follow every message the page handled. The music stops with
// the page.
int DLG_DBSYSTEM_4::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The music is stopped before the base handles the destroy, while the page still exists.
    if (msg == WM_DESTROY) g_BgmPlay.Stop();
    const int result = DLG_DBSYSPAGE::WndProc(hWnd, msg, wParam, lParam);
    // No repaint on WM_DESTROY, as the page is going away.
    if (result && msg != WM_DESTROY) OnPaint();
    return result;
}

void DLG_DBSYSTEM_4::OnRightClick()
{
    // The menu opens only when the click selected an entry.
    if (m_ElemList.m_Ctrl.SelectByPoint(m_ptPopup)) PopupMenu(m_ElemList.m_Ctrl.m_hPopupMenu);
}

// The clear-mark combo keeps the symbols it was given: the symbol picture
// does not change while the editor runs.
void DLG_DBSYSTEM_4::OnRefreshPending()
{
    MakeOptionLists();
    ReloadCombo(IDC_SYS4_FORM_BACK, &m_BackNames);
    for (const cBgmRowIds& row : kBgmRows) ReloadCombo(row.combo, &m_BgmNames);
    UpdateEnables();
}

void DLG_DBSYSTEM_4::Apply()
{
    // A page never opened has no window and changes nothing, so g_System keeps its values.
    if (!m_hWnd) return;
    ApplySystem();
    // The attribute list is stored only here, from the working copy.
    g_System.m_Elem = m_ElemWork;
}

void DLG_DBSYSTEM_4::PlayBgm(int row)
{
    const int value = ComboValue(kBgmRows[row].combo);
    const VECTOR_CLASS<cEdBgm>& music = g_Database.m_BgmList;
    // Value 0 is the "なし" entry and values past the list are ignored: with four entries in
    // m_BgmList, value 3 plays entry 3 and value 4 plays nothing.
    if (value <= 0 || value >= music.Count()) return;
    const cEdBgm& bgm = music.At(value);
    g_BgmPlay.SetFile(0, bgm.m_sPath.c_str(), bgm.m_nVolume);
    if (!g_BgmPlay.Play(0, 0, 0, 0, 1)) ErrorBoxF("読み込み失敗！");
}

void DLG_DBSYSTEM_4::BrowseSound(int row)
{
    char path[MAX_PATH] = "";
    // A cancel leaves the edit as it was.
    if (!OpenFileDialog(m_hWnd, path, MAX_PATH, "wave\\", "効果音の選択", kWaveFilter, "wav", 0, nullptr)) return;
    // A path that cannot be made relative is dropped.
    if (!MakeRelativePath(path)) return;
    // Only the edit changes; g_System gets the path on Apply.
    if (CTRL_EDITSTR_CLASS* edit = FindCtrl(m_EditStrs, kSoundRows[row].edit)) edit->SetText(path);
}

// The path as typed, before any Apply.
void DLG_DBSYSTEM_4::PlaySound(int row)
{
    CTRL_EDITSTR_CLASS* edit = FindCtrl(m_EditStrs, kSoundRows[row].edit);
    if (!edit) return;
    std::string typed;
    edit->GetText(&typed);
    if (typed.empty()) return;
    char path[MAX_PATH] = "";
    // The buffer is zeroed and at most MAX_PATH - 1 bytes are copied, so a longer path is cut to
    // 259 characters and stays NUL-ended.
    std::strncpy(path, typed.c_str(), MAX_PATH - 1);
    if (!MciPlayFile(m_hWnd, &g_EditorSounds, kPreviewSoundEntry, path, 0)) ErrorBoxF("読み込み失敗！");
}

void DLG_DBSYSTEM_4::OnPaint()
{
    if (!m_bInitialized) return;
    DrawClearMark();
    DrawFontSample();
    DLG_DBSYSPAGE::OnPaint();
}

// The symbol comes from the combo, so the preview follows a choice not yet applied.
void DLG_DBSYSTEM_4::DrawClearMark() { DrawSymbolPreview(m_Pictures[1].m_Ctrl, ComboValue(IDC_SYS4_CLEAR_MARK)); }

void DLG_DBSYSTEM_4::DrawFontSample()
{
    CTRL_PICTURE_CLASS& picture = m_Pictures[0].m_Ctrl;
    // Without a window DC there is nowhere to show the sample.
    if (!picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    back.Fill(0);
    // A size-16 font in a 19-pixel-high picture, printed one pixel down.
    back.CreateFont(GetFontName(ComboValue(IDC_SYS4_FONT)), 16, 0);
    back.Printf(0, 1, "%s", kFontSample);
    // Only the sample's 380 x 19 area is copied to the window.
    picture.m_WndSurface.Blt(0, 0, kFontSampleWidth, kFontSampleHeight, &back, 0, 0, 0);
}
