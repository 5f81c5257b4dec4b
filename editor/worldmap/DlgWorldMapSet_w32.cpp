/*
 * Edits the world map's settings. Width and height go through m_nWidth and m_nHeight, copies taken
 * at construction, while the start cell, background, picture path and its check are bound to
 * g_WorldMap's own fields. OK stores all controls, resizes the map to the copies, reloads the
 * background picture and has the parent lay itself out again.
 */
#include "editor/worldmap/DlgWorldMapSet.h"

#include <cstring>

#include "common/Path.h"
#include "editor/EditorImages.h"
#include "editor/framework/CtrlListNames.h"
#include "editor/resources/WorldMapIds.h"
#include "model/Database.h"
#include "model/Globals.h"
#include "model/WorldMap.h"

namespace {

// "ImageFile ( *.png;*.bmp )" and its pattern, as the file dialog takes them.
const char kPictureFilter[] = "ImageFile ( *.png;*.bmp )\0*.png;*.bmp\0";

}  // namespace

DLG_WORLDMAP_SET::DLG_WORLDMAP_SET(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList)
    : DLG_BASE(resourceId, parent, kind, windowList), m_nWidth(g_WorldMap.m_nWidth), m_nHeight(g_WorldMap.m_nHeight)
{
    cWorldMap& map = g_WorldMap;
    m_EditVals.Resize(4);
    // Width runs from 1 to 200 and height from 1 to 150; the start cell's ranges of 0 to 199 and 0
    // to 149 follow the largest map, not the current size.
    m_EditVals[0].m_Param.Set(IDC_WMSET_WIDTH, &m_nWidth, 1, 200, IDC_WMSET_WIDTH_SPIN, 1);
    m_EditVals[1].m_Param.Set(IDC_WMSET_HEIGHT, &m_nHeight, 1, 150, IDC_WMSET_HEIGHT_SPIN, 1);
    m_EditVals[2].m_Param.Set(IDC_WMSET_START_X, &map.m_StartPos.x, 0, 199, IDC_WMSET_START_X_SPIN, 1);
    m_EditVals[3].m_Param.Set(IDC_WMSET_START_Y, &map.m_StartPos.y, 0, 149, IDC_WMSET_START_Y_SPIN, 1);
    m_EditStrs.Resize(1);
    // This allows MAX_PATH characters, but ChoosePicture also refuses any path longer than the
    // picture table's name.
    m_EditStrs[0].m_Param.Set(IDC_WMSET_PATH, &map.m_BackImage, MAX_PATH, 0);
    m_Checks.Resize(1);
    m_Checks[0].m_nID = IDC_WMSET_BACK_IMAGE;
    m_Checks[0].m_pField = &map.m_bBackImage;
    MakeNumberedNameList(m_BackItems, g_Database.m_BackList);
    m_Combos.Resize(1);
    m_Combos[0].m_Param.SetItems(IDC_WMSET_BACK, &map.m_nBack, &m_BackItems, 1);
    m_Pictures.Resize(1);
    m_Pictures[0].m_Param.Set(IDC_WMSET_BITMAP, 32, 32, -1, -1);
}

void DLG_WORLDMAP_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachEditVals(m_EditVals);
    AttachEditStrs(m_EditStrs);
    AttachChecks(m_Checks);
    AttachCombos(m_Combos);
    AttachPictures(m_Pictures);
    DataToCtrls();
    m_bInitialized = 1;
}

void DLG_WORLDMAP_SET::OnDlgCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_WMSET_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) ChoosePicture();
        break;
    case IDC_OK:
        Accept();
        break;
    default:
        DLG_BASE::OnDlgCommand(wParam, lParam);
    }
}

// A path that has no form relative to the program folder, or that would not
// fit the picture table's name, changes nothing.
void DLG_WORLDMAP_SET::ChoosePicture()
{
    char path[MAX_PATH] = "";
    if (!OpenFileDialog(m_hWnd, path, MAX_PATH, "image\\", "背景画像の選択", kPictureFilter, "png;bmp", 0, nullptr))
        return;
    // Terminated here in case the dialog filled the whole buffer.
    path[MAX_PATH - 1] = '\0';
    if (!MakeRelativePath(path)) return;
    // The name must fit with its terminator: if the field is 64 bytes, at most 63 characters pass.
    if (std::strlen(path) >= sizeof(g_ImageTable[WORLD_BACK_IMAGE].szFileName)) return;
    // Only the edit changes; the map takes the path when OK stores the controls.
    m_EditStrs[0].m_Ctrl.SetText(path);
}

void DLG_WORLDMAP_SET::Accept()
{
    // Every control writes into its field before the resize reads m_nWidth and m_nHeight.
    CtrlsToData();
    g_WorldMap.Resize(m_nWidth, m_nHeight);
    // The picture is reloaded only for a non-empty path that SetWorldBackPicture accepts;
    // otherwise the surface keeps its old picture.
    if (!g_WorldMap.m_BackImage.empty() && SetWorldBackPicture(g_WorldMap.m_BackImage.c_str()))
        g_ImageSurfaces[WORLD_BACK_IMAGE].LoadPicture(&g_ImageTable[WORLD_BACK_IMAGE]);
    // A WM_SIZE sent as if the window were restored makes the parent lay itself out again for the
    // new size.
    if (m_lpParentClass && m_lpParentClass->m_hWnd)
        SendMessageA(m_lpParentClass->m_hWnd, WM_SIZE, SIZE_RESTORED, 0);
    End(1);
}
