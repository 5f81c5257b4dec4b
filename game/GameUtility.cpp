/*
 * Stateless helpers shared by the scenes: cell indexes into g_Stage, lookups in point lists, icon
 * and command-menu geometry, the text of the land box, wrapping arithmetic and positions on an
 * 8-column grid. Each result depends only on the arguments and on g_Stage or g_System. The drawing
 * code in the Windows file takes its sizes and positions from here, so layout and drawing agree.
 */
#include "game/GameUtility.h"

#include "common/Cursor.h"
#include "common/MesBox.h"
#include "common/Utility.h"
#include "model/EndCond.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"

void StageFileErrorBox(const char* path) { ErrorBoxF("ステージファイル %s が読み込めません！", path); }

int LoadStageFile(const char* path)
{
    if (g_Stage.Load(path)) return 1;
    StageFileErrorBox(path);
    return 0;
}

int GetMapIndex(int x, int y)
{
    const cStage& stage = g_Stage;
    // Rows are 2 to the power m_nShift cells apart, not m_nWidth. On a stage 20 wide with m_nShift
    // 5, (25, 3) gives x 19 and index 19 + 96 = 115.
    if (x >= stage.m_nWidth) x = stage.m_nWidth - 1;
    if (x < 0) x = 0;
    // A negative y returns before any row is added, so the point falls in row 0.
    if (y < 0) return x;
    if (y >= stage.m_nHeight) y = stage.m_nHeight - 1;
    return x + (y << stage.m_nShift);
}

int GetMapIndexOfPoint(const cPoint& point) { return GetMapIndex(point.x, point.y); }

int GetMapIndexOfPointRef(const cPoint* point) { return GetMapIndexOfPoint(*point); }

int GetMapChipAt(int x, int y) { return g_Stage.m_MapChip.At(GetMapIndex(x, y)); }

int GetMapChipAtPointRef(const cPoint* point) { return GetMapChipAt(point->x, point->y); }

int IsXYInList(int x, int y, const VECTOR_CLASS<cPoint>& list)
{
    for (const cPoint& p : list)
        if (p.x == x && p.y == y) return 1;
    return 0;
}

int IsPointInList(const cPoint& point, const VECTOR_CLASS<cPoint>& list) { return IsXYInList(point.x, point.y, list); }

int HasCondTarget(const cEndCond& cond) { return cond.m_eCursorTarget || cond.m_nShowGroupPosNum; }

// Icon 70 is at column 6, row 2, giving (96, 32). A negative n gives a negative corner, which
// CellInSheet rejects.
void IconSource(int n, int* sx, int* sy)
{
    *sx = n % ICONS_PER_ROW * ICON_SIZE;
    *sy = n / ICONS_PER_ROW * ICON_SIZE;
}

bool CellInSheet(int sx, int sy, int w, int h, int sheetWidth, int sheetHeight)
{
    // Comparing sx with sheetWidth - w avoids a sum that a very large sx could overflow.
    return sx >= 0 && sy >= 0 && w > 0 && h > 0 && sx <= sheetWidth - w && sy <= sheetHeight - h;
}

int CmdListWidthChars(const VECTOR_CLASS<cCmd>& list)
{
    int widest = 0;
    for (const cCmd& cmd : list) {
        if (!cmd.m_bEnable) continue;
        const int chars = CountMessageChars(cmd.m_strName.c_str());
        if (chars > widest) widest = chars;
    }
    return widest;
}

int CmdListRows(const VECTOR_CLASS<cCmd>& list, int maxRows)
{
    const int rows = cCmd::GetCmdCount(list);
    // A maxRows of 0 or below means no limit. Seven switched-on commands give 5 rows with maxRows
    // 5, and 7 rows with maxRows 0.
    return maxRows > 0 && maxRows < rows ? maxRows : rows;
}

VECTOR_CLASS<int> CmdListRowNumbers(const VECTOR_CLASS<cCmd>& list, int maxRows, int top)
{
    VECTOR_CLASS<int> numbers;
    const int rows = CmdListRows(list, maxRows);
    for (int j = 0; j < rows; ++j) numbers.push_back(cCmd::GetCmdNum(top + j, list));
    return numbers;
}

int GetCmdListLeft(int x, const VECTOR_CLASS<cCmd>& list)
{
    const int chars = CmdListWidthChars(list);
    if (cCmd::GetCmdCount(list) == 0) return x;
    // Subtracts half the box width, which is the longest name plus one cell for the cursor. For
    // example, 4 characters at x 200 give 200 - 5 * 16 / 2 = 160.
    return x - (chars + 1) * MENU_CELL / 2;
}

std::string LandInfoText(const cLand& land, int header)
{
    std::string text;
    if (header) {
        const VECTOR_CLASS<STRING_CLASS>& terms = g_System.m_Text;
        if (land.m_bNoMove)
            FormatString(text, "%s   %s\n", terms.At(61).c_str(), land.m_strName.c_str());
        else
            FormatString(text, "%s   %s %d\n", land.m_strName.c_str(), terms.At(60).c_str(), land.m_nMoveCost);
    }
    return text + land.m_strText;
}

int AddWrap(int* value, int delta, int min, int max)
{
    // The sum is taken in long long, so it cannot overflow an int. Going past an end lands on the
    // other end, not on the remainder: 9 + 3 in the range 0..9 gives 0, not 2.
    const long long sum = (long long)*value + delta;
    *value = sum < min ? max : sum > max ? min : (int)sum;
    return *value;
}

double AddWrapDouble(double* value, double delta, double min, double max)
{
    const double sum = *value + delta;
    *value = sum < min ? max : sum > max ? min : sum;
    return *value;
}

int CountMessageCharsStr(const STRING_CLASS& text) { return CountMessageChars(text.c_str()); }

int CountMaxLineChars(const STRING_CLASS& text)
{
    int widest = 0;
    std::string line;
    // The loop runs one past the last character, so a final line with no line feed after it is
    // counted too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            const int chars = CountMessageChars(line.c_str());
            if (chars > widest) widest = chars;
            line.clear();
            continue;
        }
        line += text[i];
        // A pair's trail byte is never taken for a line feed.
        if (IsDbcsPair(text.c_str() + i)) line += text[++i];
    }
    return widest;
}

// Columns run from 0 to 7. Column 3 of row 2 is 3 + 16 = 19, and SetGridCell with 19 gives back
// (3, 2).
int GridIndexAt(int column, int row) { return column + row * 8; }

int GridIndex(const CURSOR_MEMORY& cursor) { return GridIndexAt(cursor.nX, cursor.nY); }

void SetGridCell(CURSOR_MEMORY& cursor, int index)
{
    cursor.nX = index % 8;
    cursor.nY = index / 8;
}

bool SameCell(const CURSOR_MEMORY& a, const CURSOR_MEMORY& b) { return a.nX == b.nX && a.nY == b.nY; }
