/*
 * Edits one world event in a dialog. The constructor copies the target into m_Event, points the
 * page list at its pages, and binds every page control to the single page buffer m_PageBuf.
 * OnCommand handles each command, then calls UpdateEnable to switch controls by the page's kind
 * and StoreCtrls to push changed values back through the buffer into the list. Accept completes
 * m_Event, pushes an undo point of the open world map and copies the event to the target; Cancel
 * and closing leave the target as it was. Renaming a common variable writes the project's name
 * file at once.
 */
#include "editor/worldmap/DlgWorldEventSet.h"

#include <cstdio>
#include <string>

#include "common/Path.h"
#include "editor/EditorImages.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/framework/DlgInput.h"
#include "editor/resources/ListIds.h"
#include "editor/resources/WorldMapIds.h"
#include "editor/worldmap/DlgWorldMap.h"
#include "model/DatabaseFiles.h"
#include "model/EventLabels.h"
#include "model/Globals.h"
#include "model/OptionLabels.h"
#include "model/ProjectPaths.h"
#include "model/WorldMap.h"

namespace {

const int kMaxPages = 99;
// Side in pixels of one cell of the world-event image: each row of cells is one graphic, and
// DrawGraphic picks the column by the stage number.
const int kGraphicSize = 32;

enum { EDIT_STAGE_NO = 0 };
// Slots of m_Combos that other methods address by name; slots 2 and 4 are only set up in the
// constructor.
enum { COMBO_KIND = 0, COMBO_GRAPHIC = 1, COMBO_GVAL = 3, COMBO_VAR_GVAL = 5 };
enum { BUTTON_RENAME_GVAL = 0, BUTTON_RENAME_VAR = 1 };

// The row index is ignored; snprintf cuts the text to the 32-byte buffer.
void PageRowText(std::string& text, int, cWorldEventPage* page)
{
    char row[32];
    std::snprintf(row, sizeof(row), "ステージ番号 %d", page->m_nStageNo);
    text = row;
}

// "StageFile ( *.stg2 )" and its pattern, as the file dialog takes them.
const char kStageFilter[] = "StageFile ( *.stg2 )\0*.stg2\0";

}  // namespace

DLG_WORLDEVENT_SET::DLG_WORLDEVENT_SET(int resourceId, DLG_CLASS* parent, int kind, cWorldEvent* target,
                                       cWindowList* windowList, CTRL_CLASS* ownerCtrl, int centerOnOwner)
    : DLG_BASE(resourceId, parent, kind, windowList, ownerCtrl, centerOnOwner), m_lpTarget(target)
{
    // A null target still opens on a default event; Accept then copies nothing back.
    if (target) m_Event = *target;
    // An event with no pages gets one, so the list's minimum of one page holds from the start.
    if (m_Event.m_Pages.empty()) m_Event.m_Pages.Resize(1);
    CTRL_LIST_PARAM<cWorldEventPage>& p = m_PageList.m_Param;
    p.m_nID = IDC_WESET_PAGES;
    p.m_nSourceKind = 1;
    p.m_bMultiSel = 1;
    // The page controls below are bound to m_PageBuf, not to a page, and ApplyBuffer hands that
    // buffer back to the list's selected page.
    p.m_lpSrc = &m_Event.m_Pages;
    p.m_lpWork = &m_PageWork;
    p.m_lpBuffer = &m_PageBuf;
    p.m_bNumbering = 1;
    p.m_nMinCount = 1;
    p.m_nMaxCount = kMaxPages;
    p.m_bExtraRow = 1;
    p.m_lpfnItemText = PageRowText;

    cWorldEventPage& page = m_PageBuf;
    m_EditVals.Resize(4);
    m_EditVals[0].m_Param.Set(IDC_WESET_STAGE_NO, &page.m_nStageNo, 0, 999, IDC_WESET_STAGE_NO_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_WESET_COND_STAGE, &page.m_nCondStage, 0, 999, IDC_WESET_COND_STAGE_SPIN, 1);
    m_EditVals[2].m_Param.Set(IDC_WESET_GVAL_VALUE, &page.m_nGValValue, -999999, 999999, IDC_WESET_GVAL_VALUE_SPIN, 1);
    m_EditVals[3].m_Param.Set(IDC_WESET_VAR_VALUE, &page.m_nVariationValue, -999999, 999999, IDC_WESET_VAR_VALUE_SPIN,
                              1);
    m_EditStrs.Resize(3);
    m_EditStrs[0].m_Param.Set(IDC_WESET_STAGE_NAME, &page.m_sStageName, 30, 1);
    // The stage file is limited to MAX_PATH - 1 characters, which is also where ChooseStageFile
    // cuts its path.
    m_EditStrs[1].m_Param.Set(IDC_WESET_STAGE_FILE, &page.m_sStageFile, MAX_PATH - 1, 0);
    // The name is bound to m_Event itself, so it stays the same whichever page is selected.
    m_EditStrs[2].m_Param.Set(IDC_WESET_NAME, &m_Event.m_sName, 20, 1);
    const struct {
        unsigned short id;
        int* field;
    } checks[] = {{IDC_WESET_PASSABLE, &page.m_bPassable},
                  {IDC_WESET_REPLAYABLE, &page.m_bReplayable},
                  {IDC_WESET_VARIATION, &page.m_bVariation}};
    m_Checks.Resize(3);
    for (int k = 0; k < 3; ++k) {
        m_Checks[k].m_nID = checks[k].id;
        m_Checks[k].m_pField = checks[k].field;
    }
    // The graphic and variable choices must exist before the combos below are pointed at them.
    BuildNameLists();
    m_Combos.Resize(6);
    m_Combos[COMBO_KIND].m_Param.SetLabels(IDC_WESET_KIND, &page.m_eType, g_WorldEventTypeLabels, 0);
    m_Combos[COMBO_GRAPHIC].m_Param.SetItems(IDC_WESET_GRAPHIC, &page.m_nGraphic, &m_GraphicItems, 0);
    m_Combos[2].m_Param.SetLabels(IDC_WESET_GAME_CLEAR, &page.m_eGameClear, g_GameClearLabels, 0);
    m_Combos[COMBO_GVAL].m_Param.SetItems(IDC_WESET_GVAL, &page.m_nGVal, &m_GValItems, 0);
    m_Combos[4].m_Param.SetLabels(IDC_WESET_GVAL_CMP, &page.m_eGValCmp, g_CompareLabels, 0);
    // This combo alone takes offset 1, matching the ComboValue(..., 1) that OnCommand uses for its
    // rename button.
    m_Combos[COMBO_VAR_GVAL].m_Param.SetItems(IDC_WESET_VAR_GVAL, &page.m_nVariationGVal, &m_VarGValItems, 1);
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_WESET_PICTURE, kGraphicSize, kGraphicSize, 171, 112);
    m_Buttons.Resize(3);
    m_Buttons[BUTTON_RENAME_GVAL].m_nID = IDC_WESET_RENAME_GVAL;
    m_Buttons[BUTTON_RENAME_VAR].m_nID = IDC_WESET_RENAME_VAR;
    m_Buttons[2].m_nID = IDC_WESET_BROWSE;
}

void DLG_WORLDEVENT_SET::BuildNameLists()
{
    // One graphic per 32-pixel row of the image: a 320-pixel-high image gives 10 choices named 1
    // to 10; an image under 32 pixels high gives none.
    const int graphics = g_ImageSurfaces[WORLD_EVENT_IMAGE].m_nHeight / kGraphicSize;
    m_GraphicItems.Resize(graphics > 0 ? graphics : 0);
    for (int i = 0; i < graphics; ++i) m_GraphicItems.At(i) = std::to_string(i + 1).c_str();
    BuildGValNames();
}

void DLG_WORLDEVENT_SET::BuildGValNames()
{
    // Index 0 of the condition choice turns the condition off: UpdateEnable tests for an index
    // above 0, and RenameGVal refuses 0.
    MakeNameList(m_GValItems, g_GValInfoList, "コモン変数条件なし", 0, 1, 3, 0);
    // With no variables the variation choice is emptied rather than numbered.
    if (g_GValInfoList.Count() >= 1)
        MakeNumberedNameList(m_VarGValItems, g_GValInfoList);
    else
        m_VarGValItems.clear();
}

void DLG_WORLDEVENT_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachItem(m_PageList);
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    AttachButtons(m_Buttons);
    m_PageList.m_Ctrl.SetAccelAndMenu(IDR_LIST_ACCEL_1_1, IDR_LIST_MENU_1_1, 1, 1);
    // Selecting the first page before DataToCtrls makes the page controls show page 1.
    m_PageList.m_Ctrl.SelectOnly(0, 1);
    DataToCtrls();
    UpdateEnable();
    // Set last: until then OnCommand only redraws and DrawGraphic draws nothing, so notifications
    // raised while filling the controls store nothing.
    m_bInitialized = 1;
}

int DLG_WORLDEVENT_SET::ComboValue(unsigned short id, int offset)
{
    // With no selection CB_GETCURSEL gives -1, which stays -1 whatever the offset; otherwise index
    // 2 with offset 1 gives 3.
    const int index = (int)SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0);
    return index < 0 ? -1 : index + offset;
}

void DLG_WORLDEVENT_SET::EnableIds(const unsigned short* ids, int count, int enable)
{
    for (int k = 0; k < count; ++k) EnableWindow(GetDlgItem(m_hWnd, ids[k]), enable ? TRUE : FALSE);
}

void DLG_WORLDEVENT_SET::UpdateEnable()
{
    // The trailing row is no page: nothing typed there could be kept, so
    // the page's controls are off.
    CTRL_LIST_CLASS<cWorldEventPage>& pages = m_PageList.m_Ctrl;
    const int onPage = pages.IsDataRow(pages.m_nCurSel);
    for (auto& item : m_EditVals) item.m_Ctrl.Enable(onPage);
    m_EditStrs[0].m_Ctrl.Enable(onPage);
    m_EditStrs[1].m_Ctrl.Enable(onPage);
    for (auto& item : m_Checks) item.m_Ctrl.Enable(onPage);
    for (auto& item : m_Combos) item.m_Ctrl.Enable(onPage);
    for (auto& item : m_Pictures) item.m_Ctrl.Enable(onPage);
    for (auto& item : m_Buttons) item.m_Ctrl.Enable(onPage);
    // Off a page row, the rules by kind below are skipped and everything stays disabled.
    if (!onPage) return;

    const unsigned short condition[] = {IDC_WESET_GVAL_VALUE, IDC_WESET_GVAL_VALUE_SPIN, IDC_WESET_GVAL_CMP};
    // Value and comparison are usable only when a variable is chosen; index 0, or -1 with nothing
    // selected, turns them off.
    EnableIds(condition, 3, ComboValue(IDC_WESET_GVAL, 0) > 0);
    const unsigned short stage[] = {IDC_WESET_STAGE_NO, IDC_WESET_STAGE_NO_SPIN, IDC_WESET_STAGE_NAME,
                                    IDC_WESET_STAGE_FILE, IDC_WESET_VARIATION};
    const unsigned short variation[] = {IDC_WESET_VAR_GVAL, IDC_WESET_RENAME_VAR, IDC_WESET_VAR_VALUE,
                                        IDC_WESET_VAR_VALUE_SPIN};
    const unsigned short clearing[] = {IDC_WESET_PASSABLE, IDC_WESET_REPLAYABLE, IDC_WESET_GAME_CLEAR};
    // Kind 0 is a stage; any index other than 0, 1 or 2 keeps everything that the loops above
    // enabled.
    const int kind = ComboValue(IDC_WESET_KIND, 0);
    if (kind == 0) {
        EnableIds(stage, 5, 1);
        // The variation fields follow the variation check, which is itself enabled only for
        // stages.
        EnableIds(variation, 4, IsDlgButtonChecked(m_hWnd, IDC_WESET_VARIATION) == BST_CHECKED);
        EnableIds(clearing, 3, 1);
    } else if (kind == 1 || kind == 2) {
        // A road or a wall is no stage: its number is 0, as if typed.
        m_EditVals[EDIT_STAGE_NO].m_Ctrl.ShowValue(0, 1);
        // The buffer is rewritten and handed to the list only when it differs, so repeated calls
        // change nothing further.
        if (m_PageBuf.m_nStageNo != 0) {
            m_PageBuf.m_nStageNo = 0;
            m_PageList.m_Ctrl.ApplyBuffer();
        }
        EnableIds(stage, 5, 0);
        EnableIds(variation, 4, 0);
        EnableIds(clearing, 3, 0);
    }
}

void DLG_WORLDEVENT_SET::DrawGraphic()
{
    // A paint can come before initialisation or before the picture's window and device context
    // exist; then nothing is drawn.
    if (!m_bInitialized || m_Pictures.empty()) return;
    CTRL_PICTURE_CLASS& picture = m_Pictures[0].m_Ctrl;
    if (!picture.m_hWnd || !picture.m_WndSurface.m_hDC) return;
    cDibSurface& back = picture.m_BackSurface;
    back.Fill(0);
    // The value shown in the edit, so the preview follows what is being typed.
    const int shown = m_EditVals[EDIT_STAGE_NO].m_Ctrl.GetValue();
    int graphic = ComboValue(IDC_WESET_GRAPHIC, 0);
    if (graphic < 0) graphic = 0;
    // Column x = 0 is read for a stage number above 0 and x = 32 for 0; the row is the graphic,
    // e.g. graphic 3 reads from y = 96. With no graphic selected the first row is drawn.
    back.Blt(0, 0, kGraphicSize, kGraphicSize, &g_ImageSurfaces[WORLD_EVENT_IMAGE], shown == 0 ? kGraphicSize : 0,
             graphic * kGraphicSize, 0);
    // The picture is composed on the back surface, then copied in one step to the window's
    // surface.
    picture.m_WndSurface.Blt(0, 0, kGraphicSize, kGraphicSize, &back, 0, 0, 1);
}

int DLG_WORLDEVENT_SET::SaveGValInfo(VECTOR_CLASS<cGValInfo>* list, const char* path)
{
    return SaveListFile(list, path);
}

// 0 when the chosen file has no path relative to the working folder (the
// command then ends without any change).
int DLG_WORLDEVENT_SET::ChooseStageFile()
{
    char path[MAX_PATH] = "";
    // A cancelled file dialog counts as success (1); only a path that cannot be made relative
    // makes the command stop early.
    if (!OpenFileDialog(m_hWnd, path, MAX_PATH, "data\\stg", "ステージファイルの選択", kStageFilter, "stg2", 0,
                        nullptr))
        return 1;
    // Terminated here in case the dialog filled the whole buffer.
    path[MAX_PATH - 1] = '\0';
    if (!MakeRelativePath(path)) return 0;
    m_EditStrs[1].m_Ctrl.SetText(path);
    // The edit, the buffer and the list's page are each updated directly.
    m_PageBuf.m_sStageFile = path;
    m_PageList.m_Ctrl.ApplyBuffer();
    return 1;
}

// The names belong to the whole project: a rename is written at once and
// stays when the dialog is cancelled. Memory and the choices take it only
// once the file has it: a failed write has told the author and leaves the
// name as the file has it.
void DLG_WORLDEVENT_SET::RenameGVal(int value, unsigned short button)
{
    // Index 0 (no variable), -1 (no selection) and any index past the list only beep.
    if (value <= 0 || value >= g_GValInfoList.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    std::string name = g_GValInfoList[(size_t)value].m_sName;
    if (!InputGValName(this, m_lpWindowList, &name, &m_Buttons[button].m_Ctrl)) return;
    VECTOR_CLASS<cGValInfo> names = g_GValInfoList;
    names[(size_t)value].m_sName = name;
    if (!SaveGValInfo(&names, GVALINFO_FILE_PATH)) return;
    g_GValInfoList = names;
    // The choice lists are rebuilt from the new names and given to both variable combos.
    BuildGValNames();
    m_Combos[COMBO_GVAL].m_Ctrl.SetItems(&m_GValItems, nullptr);
    m_Combos[COMBO_VAR_GVAL].m_Ctrl.SetItems(&m_VarGValItems, nullptr);
}

void DLG_WORLDEVENT_SET::StoreCtrls()
{
    // Every attached control except the page list writes into its field, mostly in m_PageBuf;
    // ApplyBuffer then copies the buffer into the list's selected page.
    for (size_t i = 0; i < m_CtrlList.size(); ++i)
        if (m_CtrlList[i] != &m_PageList.m_Ctrl) m_CtrlList[i]->CtrlToData();
    m_PageList.m_Ctrl.ApplyBuffer();
}

void DLG_WORLDEVENT_SET::Accept()
{
    StoreCtrls();
    // Only after the open page is stored does the list write all its pages into m_Event, which is
    // then complete.
    m_PageList.m_Ctrl.CtrlToData();
    // The undo point is taken before the target changes, so undoing restores the event as it was.
    if (DLG_WORLDMAP* worldMap = CurrentWorldMap()) worldMap->PushUndo();
    // With a null target, the undo point and the changed flag are still set.
    if (m_lpTarget) *m_lpTarget = m_Event;
    WorldMapChanged() = 1;
    End(1);
}

void DLG_WORLDEVENT_SET::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CheckCommand(wParam)) return;
    DLG_CLASS::OnCommand(wParam, lParam);
    if (!m_bInitialized) {
        RedrawList();
        return;
    }
    CTRL_LIST_CLASS<cWorldEventPage>& list = m_PageList.m_Ctrl;
    CTRL_CLASS* listCtrl = &list;
    const unsigned short id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_OK:
        Accept();
        return;
    case IDC_CANCEL:
        End(0);
        return;
    case IDC_WESET_INSERT:
        // After an insert or a delete, the page controls are refilled for the newly selected page;
        // the list keeps its own state.
        if (code == BN_CLICKED && list.Insert()) DataToCtrlsExcept(listCtrl);
        break;
    case IDC_WESET_DELETE:
        if (code == BN_CLICKED && list.Delete(-1, 0)) DataToCtrlsExcept(listCtrl);
        break;
    case IDC_WESET_PAGES:
        if (code == LBN_SELCHANGE) {
            list.OnSelChange();
            DataToCtrlsExcept(listCtrl);
        }
        break;
    case IDC_WESET_GRAPHIC:
    case IDC_WESET_STAGE_NO:
        DrawGraphic();
        break;
    case IDC_WESET_BROWSE:
        // A path that cannot be made relative ends the command here, with no UpdateEnable and no
        // store.
        if (code == BN_CLICKED && !ChooseStageFile()) {
            RedrawList();
            return;
        }
        break;
    case IDC_WESET_RENAME_GVAL:
        if (code == BN_CLICKED) RenameGVal(ComboValue(IDC_WESET_GVAL, 0), BUTTON_RENAME_GVAL);
        break;
    case IDC_WESET_RENAME_VAR:
        // The variation choice lists variables from 1, so index 0 renames variable 1.
        if (code == BN_CLICKED) RenameGVal(ComboValue(IDC_WESET_VAR_GVAL, 1), BUTTON_RENAME_VAR);
        break;
    default:
        // Any other id is tried as a list accelerator or menu command, and the page controls are
        // refilled when one is handled.
        if (list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam)) DataToCtrlsExcept(listCtrl);
    }
    // Skipped for the stage-number edit itself, whose value UpdateEnable can set through
    // ShowValue.
    if (id != IDC_WESET_STAGE_NO) UpdateEnable();
    // A changed control is stored into the page at once; a selection change in the page list loads
    // a page rather than editing one, so it is not stored.
    if (GetChangedCtrlId(wParam) && id != IDC_WESET_PAGES) StoreCtrls();
    RedrawList();
}

int DLG_WORLDEVENT_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The framework handles the message first; a right click on a page row selects it and opens
    // the list's popup.
    const int handled = DefWndProc(hWnd, msg, wParam, lParam);
    if (CheckRightClick() && m_PageList.m_Ctrl.SelectByPoint(m_ptPopup)) PopupMenu(m_PageList.m_Ctrl.m_hPopupMenu);
    // Closing the window acts as Cancel.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    // Unhandled messages other than WM_DESTROY return 0; the rest redraw the preview.
    if (msg != WM_DESTROY && !handled) return 0;
    DrawGraphic();
    return 1;
}
