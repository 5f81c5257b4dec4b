// The editor's main window on the template project: a fresh folder with the
// distribution's template copied in as "data\", the project loaded, and the
// frame with its main dialog made as start-up makes them. The frame stays
// hidden; the dialog shows as the frame shows it (hiding a window costs
// seconds under an X server without a window manager).
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/Cursor.h"
#include "common/MainWindow.h"
#include "common/MesBox.h"
#include "editor/DlgMain.h"
#include "editor/EditorApp.h"
#include "editor/ViewMain.h"
#include "model/EditConfig.h"
#include "model/EditState.h"
#include "model/Globals.h"
#include "model/ProjectLoad.h"
#include "model/Stage.h"
#include "tests/model/WorkFolder.h"

inline std::string DistPath(const std::string& relative) { return std::string(Q2_DIST_DIR) + "/" + relative; }

inline void CopyFromDist(const char* from, const char* to)
{
    std::filesystem::copy(DistPath(from), to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// Message boxes answered in turn from a list; each one shown is kept.
struct BoxAnswers {
    static std::deque<int>& Queue()
    {
        static std::deque<int> answers;
        return answers;
    }
    static std::vector<MesBoxRecord>& Shown()
    {
        static std::vector<MesBoxRecord> shown;
        return shown;
    }
    // IDOK once the list is used up.
    static int Sink(const MesBoxRecord& box)
    {
        Shown().push_back(box);
        if (Queue().empty()) return IDOK;
        const int answer = Queue().front();
        Queue().pop_front();
        return answer;
    }
    static void Set(std::initializer_list<int> answers)
    {
        Queue().assign(answers);
        Shown().clear();
    }
};

inline void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

class EditorProject : public ::testing::Test {
protected:
    std::unique_ptr<ScopedWorkFolder> m_Folder;
    HWND m_hFrame = nullptr;
    MesBoxSinkFn m_PreviousSink = nullptr;

    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder.reset(new ScopedWorkFolder(std::string("editor_") + info->name()));
        CopyFromDist("default", "data");
        CopyFromDist("image", "image");
        CopyFromDist("e_image", "e_image");
        m_PreviousSink = SetMesBoxSink(BoxAnswers::Sink);
        BoxAnswers::Set({});
        g_EditConfig.Init();
        g_EditConfig.m_WndPos[WNDPOS_MAIN].m_bValid = 0;
        ASSERT_TRUE(LoadDatabase());
        g_Stage.Init();
        cStageEditState& state = g_StageEditState;
        state.Reset();
        state.m_StagePath = "";
        state.ClearHistory();
        state.m_bEventClipboard = 0;
        g_MapCursor.Clear();
        InstallEditorSeams();
        static const bool registered = RegisterFrameClass(GetModuleHandleA(nullptr));
        ASSERT_TRUE(registered);
        m_hFrame = CreateFrameWindow(GetModuleHandleA(nullptr));
        ASSERT_TRUE(m_hFrame != nullptr);
        g_hMainWnd = m_hFrame;
        g_ViewMain.Create(0, nullptr, &g_WindowList);
        g_ViewMain.CreateMainDialog();
        TakeMainDialog();
    }

    void TearDown() override
    {
        DeleteAndNull(&g_ViewMain.m_lpDlgMain);
        g_lpDlgMain = nullptr;
        if (m_hFrame) DestroyWindow(m_hFrame);
        g_hMainWnd = nullptr;
        // The frame's end posts WM_QUIT; it must not end a later test's loop.
        PumpMessages();
        MSG msg;
        while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        SetMesBoxSink(m_PreviousSink);
        m_Folder.reset();
    }

    // The dialog the frame made last.
    void TakeMainDialog() { g_lpDlgMain = g_ViewMain.GetDlgMain(); }

    // The frame's rebuild, as a New, Open or Close asks for it.
    void Rebuild(int mode = 1)
    {
        SendMessageA(m_hFrame, WM_REBUILD_MAIN, (WPARAM)mode, 0);
        TakeMainDialog();
    }

    // Opens the stage in g_Stage as an untitled one, with a fresh dialog.
    void OpenStage()
    {
        g_StageEditState.m_bStageOpen = 1;
        Rebuild();
    }

    DLG_MAIN* Main() { return g_lpDlgMain; }
    void Command(unsigned short id)
    {
        SendMessageA(Main()->m_hWnd, WM_COMMAND, id, 0);
        // A New, Open or Close posts the frame its rebuild.
        PumpMessages();
        TakeMainDialog();
    }
    std::string Title()
    {
        char text[512] = "";
        GetWindowTextA(Main()->m_hWnd, text, sizeof(text));
        return text;
    }
    std::string FullPath(const char* relative)
    {
        char full[MAX_PATH];
        GetFullPathNameA(relative, MAX_PATH, full, nullptr);
        return full;
    }
};
