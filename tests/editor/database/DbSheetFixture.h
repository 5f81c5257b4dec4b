// The real database sheet over a copy of the template project (with the
// distribution's pictures), driven as the editor's loop drives it.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/EditorImages.h"
#include "editor/database/PropDatabase.h"
#include "model/ProjectLoad.h"
#include "tests/TestFiles.h"
#include "tests/editor/database/DbTestIds.h"
#include "tests/editor/framework/RecordDialog.h"
#include "tests/model/WorkFolder.h"

const std::string kTrail(64, '-');

inline std::string DistPath(const char* relative)
{
    std::string path = std::string("Z:") + Q2_DIST_DIR + "/" + relative;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

inline std::vector<std::string> ListRows(HWND box)
{
    std::vector<std::string> rows;
    const int n = (int)SendMessageA(box, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) {
        std::string text((size_t)SendMessageA(box, LB_GETTEXTLEN, i, 0) + 1, '\0');
        SendMessageA(box, LB_GETTEXT, i, (LPARAM)&text[0]);
        rows.push_back(text.c_str());
    }
    return rows;
}

inline void SelectRow(HWND page, int listId, int row)
{
    HWND box = GetDlgItem(page, listId);
    SendMessageA(box, LB_SETSEL, FALSE, -1);
    SendMessageA(box, LB_SETSEL, TRUE, row);
    SendMessageA(box, LB_SETCARETINDEX, row, FALSE);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE), (LPARAM)box);
}

inline void Click(HWND page, int id)
{
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(page, id));
}

// A window of the editor that stays registered while the sheet is open.
class DLG_TEST_OTHER : public DLG_BASE<DLG_TEST_OTHER> {
public:
    explicit DLG_TEST_OTHER(cWindowList* windows) : DLG_BASE(IDD_TEST_DBOTHER, nullptr, WNDKIND_DIALOG, windows) {}
};

inline cWindowList* g_lpWindows = nullptr;
inline int g_nClosedNotices = 0;

// What the main dialog does once the sheet has closed.
inline void OnSheetClosed()
{
    ++g_nClosedNotices;
    g_lpWindows->ShowAll(1);
}

class DbSheetFixture : public ::testing::Test {
protected:
    ScopedWorkFolder folder{"sheet"};
    cWindowList windows;
    PROP_DATABASE* sheet = nullptr;

    void SetUp() override
    {
        namespace fs = std::filesystem;
        EnsureCommonControls();
        std::error_code error;
        fs::copy(DistPath("default"), "data", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        fs::copy(DistPath("image"), "image", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        fs::create_directories("e_data");
        ASSERT_EQ(LoadDatabase(LoadEditorImages), 1);
        // As a start without a stored scale; an opening may correct it.
        g_dSheetRateX = g_dSheetRateY = 1.0;
        g_lpWindows = &windows;
        g_nClosedNotices = 0;
    }
    void TearDown() override { Close(); }

    // The editor's loop: the registry sees every message first.
    void Pump()
    {
        for (int round = 0; round < 4; ++round) {
            // The editor's queue is never quiet for long; a closed sheet
            // goes with the next message.
            PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (windows.DispatchMessage(&msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(5);
        }
    }
    void Open()
    {
        OpenDatabaseSheet(&sheet, nullptr, &windows, OnSheetClosed);
        ASSERT_NE(sheet, nullptr);
        ASSERT_NE(sheet->m_hSheet, nullptr);
        Pump();
    }
    // As the sheet's close box: the registry then deletes the sheet.
    void Close()
    {
        if (sheet) SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        Pump();
    }
    void Apply()
    {
        SendMessageA(sheet->m_hSheet, PSM_APPLY, 0, 0);
        Pump();
    }
    // The page of a tab (counted from 0), made current.
    HWND ShowTab(int tab)
    {
        SendMessageA(sheet->m_hSheet, PSM_SETCURSEL, tab, 0);
        Pump();
        return (HWND)SendMessageA(sheet->m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    }
    bool ApplyEnabled() { return IsWindowEnabled(GetDlgItem(sheet->m_hSheet, IDC_SHEET_APPLY)) != FALSE; }
};
