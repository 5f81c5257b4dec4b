// How long the database sheet takes to open and to apply on the largest
// project the editor allows: 999 classes, allies, lands and world chips,
// 9999 enemies, arenas and sound effects, 16 skill groups of 999 skills and
// 999 entries in every other media list. Run in an empty folder; it writes
// the project's files there.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/MesBox.h"
#include "common/Report.h"
#include "editor/database/PropDatabase.h"
#include "model/Arena.h"
#include "model/Class.h"
#include "model/Database.h"
#include "model/EdHelp.h"
#include "model/Enemy.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/SkillList.h"
#include "model/System.h"
#include "model/WorldMap.h"

namespace {

const int kOpenings = 3;

// The name member, whichever spelling the record uses.
template <class T> auto NameOf(T& record) -> decltype((record.m_strName)) { return record.m_strName; }
template <class T> auto NameOf(T& record, int = 0) -> decltype((record.m_sName)) { return record.m_sName; }
STRING_CLASS& NameOf(cEdHelp& help) { return help.m_sTitle; }

template <class T> void Fill(VECTOR_CLASS<T>& list, int entries, const char* name)
{
    list.Resize(entries);
    char text[32];
    for (int i = 0; i < entries; ++i) {
        std::snprintf(text, sizeof(text), "%s%d", name, i);
        NameOf(list[(size_t)i]) = text;
    }
}

void MakeLargestProject()
{
    // The skill groups first: every character lays out its slots by them.
    // They have no slots and no reserve: with a new group's 200 slots and
    // 200 reserve places, every character holds 6800 slot entries, and
    // 10000 enemies would need more memory than the 32-bit editor has.
    Fill(g_SkillGroupList, 1 + 16, "グループ");
    for (cSkillList& group : g_SkillGroupList) {
        group.m_nSlotType = SLOTTYPE_NONE;
        group.m_bReserve = 0;
        Fill(group.m_SkillList, 1 + 999, "スキル");
    }
    // Element 0 of these lists is reserved: the entries follow it.
    Fill(g_ClassList, 1 + 999, "クラス");
    Fill(g_FriendList, 1 + 999, "味方");
    Fill(g_EnemyList, 1 + 9999, "敵");
    Fill(g_LandList, 999, "地形");
    Fill(g_ArenaList, 9999, "アリーナ");
    Fill(g_WorldMap.m_WorldChip, 999, "チップ");
    cDatabase& db = g_Database;
    Fill(db.m_CompatiTypeList, 1 + 999, "相性");
    Fill(db.m_PtValList, 1 + 999, "変数");
    Fill(db.m_CharaAnimList, 1 + 999, "キャラアニメ");
    Fill(db.m_EffectAnimList, 1 + 999, "エフェクト");
    Fill(db.m_PictureList, 1 + 999, "ピクチャー");
    Fill(db.m_BackList, 1 + 999, "バック");
    Fill(db.m_SoundList, 1 + 9999, "効果音");
    Fill(db.m_BgmList, 1 + 999, "BGM");
    Fill(db.m_HelpList, 1 + 999, "ヘルプ");
}

double Now()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return counter.QuadPart * 1000.0 / frequency.QuadPart;
}

void Pump(cWindowList& windows)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (windows.DispatchMessage(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void NoNotice() {}

double FolderBytes(const char* pattern)
{
    double total = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
        total += (double)found.nFileSizeHigh * 4294967296.0 + found.nFileSizeLow;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return total;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main()
{
    SetMesBoxSink([](const MesBoxRecord& box) {
        std::fprintf(stderr, "box: %s\n", box.text.c_str());
        return 1;
    });
    InitReportFile("Report_Bench.txt");
    g_nDataVersion = DATA_VERSION;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\database", nullptr);
    CreateDirectoryA("e_data", nullptr);
    MakeLargestProject();

    cWindowList windows;
    PROP_DATABASE* sheet = nullptr;
    std::vector<double> opens;
    double apply = 0;
    for (int run = 0; run < kOpenings; ++run) {
        double start = Now();
        OpenDatabaseSheet(&sheet, nullptr, &windows, NoNotice);
        Pump(windows);
        opens.push_back(Now() - start);
        if (!sheet || !sheet->m_hSheet) {
            std::fprintf(stderr, "the sheet did not open\n");
            return 1;
        }
        // Every file is written in full each time: once tells.
        if (run == kOpenings - 1) {
            start = Now();
            SendMessageA(sheet->m_hSheet, PSM_APPLY, 0, 0);
            Pump(windows);
            apply = Now() - start;
        }
        sheet->Destroy();
        DeleteAndNull(&sheet);
        Pump(windows);
    }
    std::printf("database sheet, largest project\n");
    std::printf("  open:  median %.0f ms of %d (first %.0f ms)\n", Median(opens), kOpenings, opens[0]);
    std::printf("  apply: %.0f ms, %.0f MB written\n", apply, FolderBytes("data\\database\\*") / 1048576.0);
    return 0;
}
