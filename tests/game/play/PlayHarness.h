// What the play-through tests share: the sample game put into a game
// folder, and waits on what the game window shows and on files it writes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/PictureDecode.h"
#include "tests/editor/WindowShot.h"
#include "tests/game/ProgramFixtures.h"

namespace playtest {

namespace fs = std::filesystem;
using gametest::GameRun;

// A loaded machine stretches the game's frames: a key is held long enough to
// be seen by a slow frame, and shorter than a held direction takes to
// repeat (18 frames).
const DWORD kKeyHold = 220;

#ifdef Q2_SAMPLE_DIR
// The sample game in a folder of its own, as a player has it: the program
// and its files with the sample's project and settings. (Programs without
// the sample use the rest on the fixture.)
inline void PutSampleProject(const GameRun& run)
{
    fs::remove_all(run.Path("data"));
    fs::copy(fs::path(Q2_SAMPLE_DIR) / "data", run.Path("data"), fs::copy_options::recursive);
    fs::remove(run.Path("System.ini"));
    fs::copy_file(fs::path(Q2_SAMPLE_DIR) / "System.ini", run.Path("System.ini"));
}
#endif

// What the screen shows of the window's client area, one word a pixel;
// nothing before the window shows (the screen there shows other windows).
typedef std::vector<uint32_t> Picture;

inline Picture ClientPicture(HWND window)
{
    if (!IsWindowVisible(window)) return Picture();
    RECT rc = {};
    GetClientRect(window, &rc);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    const int w = rc.right, h = rc.bottom;
    Picture pixels;
    if (w <= 0 || h <= 0) return pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    if (bits) pixels.assign((const uint32_t*)bits, (const uint32_t*)bits + (size_t)w * h);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The picture without the frame-rate counter in its top left corner
// (System.ini's ShowFps, on in the shipped settings): the count changes
// every few frames, and a screen that holds still is seen still only
// without it.
inline Picture PictureButCounter(HWND window)
{
    const int counterWidth = 128, counterHeight = 24;
    RECT rc = {};
    GetClientRect(window, &rc);
    Picture pixels = ClientPicture(window);
    if (pixels.size() != (size_t)rc.right * rc.bottom) return pixels;
    for (int y = 0; y < counterHeight && y < rc.bottom; ++y)
        for (int x = 0; x < counterWidth && x < rc.right; ++x) pixels[(size_t)y * rc.right + x] = 0;
    return pixels;
}

// The white of the kit's pictures, windows and texts (250 in each channel)
// shown whole. A fade dims every pixel of the scene; its last dimmed frame
// shows that white at 246, and the frame after it is the scene's own.
inline bool FullWhite(uint32_t c)
{
    return (c & 0xFF) >= 249 && ((c >> 8) & 0xFF) >= 249 && ((c >> 16) & 0xFF) >= 249;
}

// A picture (without the counter, which is drawn over the fades) that no
// fade dims: some of it shows the white whole.
inline bool Undimmed(const Picture& p)
{
    size_t white = 0;
    for (uint32_t c : p) white += FullWhite(c);
    return white >= 40;
}

// A picture file of the distribution's "image" folder (which every game
// folder of the tests copies), one word a pixel as the game shows it.
struct FilePicture {
    int width = 0;
    int height = 0;
    Picture pixels;
};

inline FilePicture ReadImage(const char* name)
{
    FilePicture picture;
    const std::string path = (fs::path(Q2_DIST_DIR) / "image" / name).string();
    DecodedPicture decoded;
    if (!fs::exists(path) || !ReadPngFile(path.c_str(), 0, &decoded)) return picture;
    const int step = decoded.bitsPerPixel / 8;
    if (step < 3) return picture;
    picture.width = decoded.width;
    picture.height = decoded.height;
    for (int y = 0; y < decoded.height; ++y)
        for (int x = 0; x < decoded.width; ++x) {
            const unsigned char* bgr = decoded.Row(y) + (size_t)x * step;
            picture.pixels.push_back((uint32_t)bgr[2] << 16 | (uint32_t)bgr[1] << 8 | bgr[0]);
        }
    return picture;
}

// Whether the 640-wide screen shows the file's part from (sx, sy), w x h,
// with its corner on (x, y): nine tenths of the part's drawn pixels (the
// colour key, black, lets the screen through) are there.
inline bool Shows(const Picture& screen, const FilePicture& file, int sx, int sy, int w, int h, int x, int y)
{
    if (screen.size() < 640u * 480u || file.pixels.empty() || x + w > 640 || y + h > 480) return false;
    size_t drawn = 0, there = 0;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) {
            const uint32_t c = file.pixels[(size_t)(sy + dy) * file.width + sx + dx];
            if (c == 0) continue;
            ++drawn;
            there += (screen[(size_t)(y + dy) * 640 + x + dx] & 0xFFFFFF) == c;
        }
    return drawn > 0 && there * 10 >= drawn * 9;
}

// The picture a scene shows while it is being made (a loaded machine can
// hold it for seconds): it holds still, undimmed, and takes no keys.
inline bool LoadingScreen(const Picture& p)
{
    static const FilePicture loading = ReadImage("Loading.png");
    return Shows(p, loading, 0, 0, 640, 480, 0, 0);
}

// Waits until the loading picture shows.
inline bool WaitForLoadingScreen(HWND window, DWORD ms = kComeUpMs)
{
    return WaitUntil([window] { return LoadingScreen(PictureButCounter(window)); }, ms, 20);
}

// Waits until the picture has not changed for the given time (an animation
// has ended); false when it kept changing until the end of the wait.
inline bool WaitForStill(HWND window, DWORD stillMs, DWORD ms = 20000)
{
    const DWORD end = GetTickCount() + ms;
    Picture now = PictureButCounter(window);
    DWORD since = GetTickCount();
    while ((int)(end - GetTickCount()) > 0) {
        gametest::PumpFor(100);
        Picture next = PictureButCounter(window);
        if (next != now) {
            now.swap(next);
            since = GetTickCount();
        } else if (GetTickCount() - since >= stillMs) {
            return true;
        }
    }
    return false;
}

// Pictures alike but for a few marks: nine tenths of the pixels equal.
inline bool MostlyAlike(const Picture& a, const Picture& b)
{
    if (a.size() != b.size() || a.empty()) return false;
    size_t same = 0;
    for (size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
    return same * 10 >= a.size() * 9;
}

// A key typed once, as a player taps it.
inline void Tap(WORD vk) { gametest::Type(vk, 50, kKeyHold); }

// How long the game took to answer the last keys seen answered, from their
// press: a loaded machine stretches them, and holds the game still for
// longer at times.
struct AnswerTimes {
    DWORD ms[8] = {300, 300, 300, 300, 300, 300, 300, 300};
    int next = 0;
    void Add(DWORD t)
    {
        ms[next] = t;
        next = (next + 1) % 8;
    }
    DWORD Longest() const
    {
        DWORD longest = 300;
        for (DWORD t : ms) longest = t > longest ? t : longest;
        return longest;
    }
};

inline AnswerTimes& Answers()
{
    static AnswerTimes times;
    return times;
}

// After a key's answer, time for the frame after the one that took it:
// two keys read by one frame act as one, and a button pressed before a
// frame has seen the last one let go is taken for held. That frame comes
// about as late as the answers do.
inline void LetAFramePass() { gametest::PumpFor(Answers().Longest()); }

// A key whose answer shows nothing (a refusal, an entry put back in its
// place): typed, and time for a frame to take it and for the next.
inline void TapUnseen(WORD vk)
{
    Tap(vk);
    LetAFramePass();
    LetAFramePass();
}

// Waits until the picture (without the counter) shows the answer, for at
// most ms; then the key typed at typedAt was answered.
template <class Answered>
inline bool WaitForAnswerWhere(HWND window, DWORD typedAt, Answered answered, DWORD ms = 10000)
{
    while (!answered(PictureButCounter(window))) {
        if ((int)(typedAt + ms - GetTickCount()) <= 0) return false;
        gametest::PumpFor(50);
    }
    Answers().Add(GetTickCount() - typedAt);
    LetAFramePass();
    return true;
}

// A key typed once and its own answer waited for: the change it must make,
// as answered sees it on the picture (or the window) after it; false when
// it did not come. A change of any other kind is no answer: the stage's
// glint and range marks blink, and other scenes move by themselves.
template <class Answered>
inline bool KeyAnswered(HWND window, WORD vk, Answered answered, DWORD ms = 10000)
{
    const DWORD typed = GetTickCount();
    Tap(vk);
    return WaitForAnswerWhere(window, typed, answered, ms);
}

// Waits for the scene a key leads to until it reads keys (before: the
// picture the key was typed on, without the counter). A fade-in ends with
// an undimmed frame, and the frames after it read keys; a fade-out starts
// with one of the scene left, as it was but for its cursor. So the wait
// ends on the first picture that no fade dims, that is not the loading
// picture a scene shows while it is made, and that is unlike the one
// before; once a fade has been seen, one merely other than it will do (the
// next scene may look much like the last). A game catching up on its
// frames after a stall runs a whole fade between two looks: the fade is
// not waited for.
inline bool WaitForScene(HWND window, const Picture& before, DWORD ms = kComeUpMs)
{
    const DWORD end = GetTickCount() + ms;
    bool faded = false;
    for (;;) {
        const Picture now = PictureButCounter(window);
        if (!Undimmed(now))
            faded = true;
        else if (!LoadingScreen(now) && (!MostlyAlike(now, before) || (faded && now != before)))
            return true;
        if ((int)(end - GetTickCount()) <= 0) return false;
        gametest::PumpFor(10);
    }
}

// A key that leads to another scene: typed once, and the scene waited for
// until it reads keys.
inline bool TypeAndSee(HWND window, WORD vk)
{
    const Picture before = PictureButCounter(window);
    Tap(vk);
    return WaitForScene(window, before);
}

// A menu of rows 16 pixels apart whose arrow stands somewhere in the
// client pixels [x, xTo] of its column (a centred menu's x depends on its
// text), from y down.
struct MenuPlace {
    int x;
    int xTo;
    int y;
    int rows;
};

// The row the menu's arrow stands on: the one row with a 16 x 16 block that
// holds the arrow's white square whole (the windows' own pixels are never
// that bright). A menu whose arrow shows dimmed is still fading in and
// takes no keys yet. -1 when no single row holds it.
inline int ArrowRow(HWND window, const MenuPlace& menu)
{
    RECT rc = {};
    GetClientRect(window, &rc);
    const Picture p = ClientPicture(window);
    const int width = rc.right;
    if (p.empty() || menu.xTo + 16 > width || menu.y + 16 * menu.rows > rc.bottom) return -1;
    int found = -1;
    for (int r = 0; r < menu.rows; ++r) {
        bool holds = false;
        for (int x = menu.x; x <= menu.xTo && !holds; x += 4) {
            int white = 0;
            for (int dy = 0; dy < 16; ++dy)
                for (int dx = 0; dx < 16; ++dx) white += FullWhite(p[(size_t)(menu.y + 16 * r + dy) * width + x + dx]);
            holds = white >= 40;
        }
        if (!holds) continue;
        if (found >= 0) return -1;
        found = r;
    }
    return found;
}

// The answer of a key that moves a menu's arrow, opens the menu or comes
// back to it: its arrow stands on the row.
inline auto ArrowOn(HWND window, const MenuPlace& menu, int row)
{
    return [window, menu, row](const Picture&) { return ArrowRow(window, menu) == row; };
}

// A menu that opens on a row the test need not know: its arrow shows.
inline auto MenuShown(HWND window, const MenuPlace& menu)
{
    return [window, menu](const Picture&) { return ArrowRow(window, menu) >= 0; };
}

// A menu closed by the key: its arrow is gone.
inline auto MenuGone(HWND window, const MenuPlace& menu)
{
    return [window, menu](const Picture&) { return ArrowRow(window, menu) < 0; };
}

// The arrow's row once it shows (within a second), else -1.
inline int WaitForArrow(HWND window, const MenuPlace& menu, int looks = 10)
{
    int row = ArrowRow(window, menu);
    for (int look = 1; look < looks && row < 0; ++look) {
        gametest::PumpFor(100);
        row = ArrowRow(window, menu);
    }
    return row;
}

// The row of a menu that opens after a fade, a load or a scene's set-up
// (a loaded machine has taken many seconds), once its arrow shows; else -1.
inline int WaitForMenu(HWND window, const MenuPlace& menu, DWORD ms = kComeUpMs)
{
    int row = -1;
    WaitUntil([&] { return (row = ArrowRow(window, menu)) >= 0; }, ms);
    return row;
}

// A key that opens a menu (after a load or a scene's set-up): typed, the
// menu's row once its arrow shows (else -1), and a frame let pass.
inline int TypeAndWaitForMenu(HWND window, WORD vk, const MenuPlace& menu)
{
    Tap(vk);
    const int row = WaitForMenu(window, menu);
    LetAFramePass();
    return row;
}

// Two world-map pictures of one size differ outside the walker's cell (its
// corner on client 288, 224), where the walker steps in place.
inline bool DifferBesideTheWalker(const Picture& a, const Picture& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const size_t x = i % 640, y = i / 640;
        if (a[i] != b[i] && !(x >= 288 && x < 320 && y >= 224 && y < 256)) return true;
    }
    return false;
}

// Waits until the world map reads keys: its walker steps in place (every
// forty frames) while the map around it holds still, which no fade and no
// other scene shows. The walker's cell has its corner on client 288, 224.
inline bool WaitForWorldMap(HWND window, DWORD ms = kComeUpMs)
{
    const DWORD end = GetTickCount() + ms;
    Picture last = PictureButCounter(window);
    while ((int)(end - GetTickCount()) > 0) {
        gametest::PumpFor(50);
        Picture now = PictureButCounter(window);
        const bool walkerOnly = now.size() == 640u * 480u && now.size() == last.size() && now != last &&
                                !DifferBesideTheWalker(now, last);
        if (walkerOnly) return true;
        last.swap(now);
    }
    return false;
}

// One step of the world map's walker: typed once, and waited for until the
// map around the walker's cell has moved (the view follows the walker; the
// walker stepping in place is no answer). Stepping onto a stage moves the
// map too, and its question opens.
inline bool WalkStep(HWND window, WORD vk, DWORD ms = 10000)
{
    const Picture before = PictureButCounter(window);
    return KeyAnswered(
        window, vk,
        [&](const Picture& now) { return now.size() == before.size() && DifferBesideTheWalker(before, now); }, ms);
}

// A key that leads to the world map: typed once, and the world map waited
// for until it reads keys.
inline bool TypeAndSeeTheWorldMap(HWND window, WORD vk)
{
    Tap(vk);
    return WaitForWorldMap(window);
}

// The title menu, a command every 32 pixels: its arrow (drawn only once
// the title has faded in and reads keys) fills the 16-pixel row 2 x the
// command's.
const MenuPlace kTitleMenu = {196, 200, 328, 8};

// Waits until the title reads keys, its arrow on the first command (as a
// game starts).
inline bool WaitForTitle(HWND window, DWORD ms = kComeUpMs) { return WaitForMenu(window, kTitleMenu, ms) == 0; }

// The save slots' list, of the title's loading and of the preparation's
// saving alike.
const MenuPlace kSlotList = {8, 8, 48, 20};

// The world map's question before a stage (its x depends on the stage's
// name): "yes" on the first row.
const MenuPlace kStageQuestion = {160, 320, 288, 2};

// A cell's cursor frame (the kit's gold, 250, 220, 80, inside a dark line)
// undimmed on the 32-pixel cell with its corner on client (x, y): the map
// cursor's or a party grid's.
inline bool CursorFrameAt(const Picture& p, unsigned x, unsigned y)
{
    if (p.size() < 640u * 480u || x + 32 > 640 || y + 1 >= 480) return false;
    int gold = 0;
    for (unsigned dx = 0; dx < 32; ++dx) {
        const uint32_t c = p[(y + 1) * 640u + x + dx];
        const uint32_t red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
        gold += red >= 249 && green >= 210 && green <= 230 && blue <= 110;
    }
    return gold >= 24;
}

// The map cursor's frame on the cell in the middle of the screen (its
// corner on client 288, 224), where it stays while the map scrolls under
// it: the map reads the cursor's keys.
inline bool MapCursorShown(const Picture& p) { return CursorFrameAt(p, 288, 224); }

inline bool WaitForMapCursor(HWND window, DWORD ms = kComeUpMs)
{
    return WaitUntil([window] { return MapCursorShown(ClientPicture(window)); }, ms);
}

// Waits until the stage's clear word stands whole (its strips have come
// together): the clear takes Z from its first frame on, and holds the word
// and the reward until Z comes.
inline bool WaitForClearWord(HWND window, DWORD ms = kComeUpMs)
{
    static const FilePicture words = ReadImage("Word.png");
    return WaitUntil([window] { return Shows(ClientPicture(window), words, 0, 0, 320, 128, 160, 176); }, ms);
}

// Moves a menu's arrow onto the row by single short presses, looking where
// it went after each; false when it cannot be found or does not get there.
// The menu may still be opening (after a fade or a load) at the first look.
inline bool MoveArrowTo(HWND window, const MenuPlace& menu, int target)
{
    for (int i = 0; i < 40; ++i) {
        const int row = i == 0 ? WaitForMenu(window, menu) : WaitForArrow(window, menu);
        if (row < 0) {
            SaveWindowShot(window, "play_no_arrow");
            return false;
        }
        if (row == target) return true;
        // A step unseen for ten seconds was dropped and is typed again;
        // typed again sooner, it could follow a late first one past the
        // row, with Z still to come.
        const DWORD typed = GetTickCount();
        gametest::Type(row < target ? VK_DOWN : VK_UP, 50, 100);
        // Its answer: the arrow seen on another row (a look that finds no
        // arrow is none).
        for (const DWORD end = typed + 10000; (int)(end - GetTickCount()) > 0;) {
            const int now = ArrowRow(window, menu);
            if (now >= 0 && now != row) {
                Answers().Add(GetTickCount() - typed);
                LetAFramePass();
                break;
            }
            gametest::PumpFor(50);
        }
    }
    return false;
}

// A menu row chosen: the arrow moved there, and Z's own answer (what the
// command must open or close) seen.
template <class Answered>
inline bool Choose(HWND window, const MenuPlace& menu, int row, Answered answered, DWORD ms = 10000)
{
    return MoveArrowTo(window, menu, row) && KeyAnswered(window, 'Z', answered, ms);
}

// The game window in front once its title reads keys (null when it does
// not come); SW_SHOW starts the game as the editor's test play does.
inline HWND StartInFront(gametest::GameRun& run, WORD show = SW_SHOW)
{
    if (!run.Start(show)) return nullptr;
    HWND game = run.WaitForWindow();
    if (!game) return nullptr;
    SetForegroundWindow(game);
    if (!WaitForTitle(game)) return nullptr;
    // A key the title does not use, before the keys that play.
    gametest::Type('C', 500);
    return game;
}

inline bool WaitForFile(const std::string& path, DWORD ms = kComeUpMs)
{
    if (!WaitUntil([&path] { return fs::exists(path); }, ms)) return false;
    gametest::PumpFor(200);
    return true;
}

}  // namespace playtest
