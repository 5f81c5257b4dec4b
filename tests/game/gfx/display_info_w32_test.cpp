// The display block of the report in both modes, and the driver's interface
// version.
#include <algorithm>
#include <regex>

#include "GfxFixtures.h"

namespace t_game_gfx_display_info_w32_test {

using namespace gfxtest;

class DisplayInfoTest : public LayerTest {};

TEST_F(DisplayInfoTest, Direct3DBlock)
{
    ASSERT_TRUE(StartD3D());
    ResetReport();
    // Passing 1 asks for the full block with the per-adapter format lines; the second call below
    // passes 0 to check that those lines are left out.
    ASSERT_EQ(1, WriteDisplayInfo(1));
    const auto lines = ReportLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ("Mode : Window", lines[0]);
    EXPECT_EQ("Bpp : 32", lines[1]);
    // Wine's provider words it '= "DirectX 9.0c (...)'.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("DirectX 9") != std::string::npos; }));
    EXPECT_TRUE(HasLineStarting(lines, "TextureMem : "));
    // The Direct3D block reports texture memory instead; the VRAM lines belong only to the
    // DirectDraw block tested below.
    EXPECT_FALSE(HasLineStarting(lines, "VRAM"));
    const UINT adapters = lpD3D->GetAdapterCount();
    // There is one header line per adapter, numbered from 0, so two adapters need both "---デバイス0"
    // and "---デバイス1".
    for (UINT i = 0; i < adapters; ++i) EXPECT_TRUE(HasLine(lines, "---デバイス" + std::to_string(i)));

    D3DCAPS9 caps = {};
    // Only adapter 0's HAL caps are read, so the size line checked is the one that adapter
    // produces.
    lpD3D->GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps);
    char size[64];
    std::snprintf(size, sizeof(size), "TextureMaxSize : (%d,%d)", (int)caps.MaxTextureWidth,
                  (int)caps.MaxTextureHeight);
    EXPECT_TRUE(HasLine(lines, size));
    EXPECT_TRUE(HasLineStarting(lines, "Description : "));
    EXPECT_TRUE(HasLineStarting(lines, "Driver : "));

    // Eleven format lines for each adapter, surface then texture.
    const std::regex formatLine("([A-Z]{2})-SU(○ |× |？ |－ )([A-Z]{2})-TE(○ |× |？ |－ )");
    std::vector<std::string> labels;
    for (const std::string& l : lines) {
        std::smatch m;
        if (std::regex_match(l, m, formatLine)) {
            // A line counts only if its surface and texture labels name the same format.
            EXPECT_EQ(m[1], m[3]);
            labels.push_back(m[1]);
        }
    }
    // Labels from every adapter are gathered, so the count is checked first to keep the slice of
    // the first 11 in range.
    ASSERT_EQ(11u * adapters, labels.size());
    const std::vector<std::string> order = {"AU", "DE", "DM", "DO", "DY", "NP", "PO", "RT", "RE", "SO", "WR"};
    EXPECT_EQ(order, std::vector<std::string>(labels.begin(), labels.begin() + 11));
    // The RE format must carry the ○ mark both as a surface and as a texture.
    EXPECT_TRUE(HasLine(lines, "RE-SU○ RE-TE○ "));

    ResetReport();
    ASSERT_EQ(1, WriteDisplayInfo(0));
    labels.clear();
    for (const std::string& l : ReportLines())
        if (std::regex_match(l, formatLine)) labels.push_back(l);
    EXPECT_TRUE(labels.empty());
}

TEST_F(DisplayInfoTest, DirectDrawBlock)
{
    ASSERT_TRUE(StartDirectDraw());
    ResetReport();
    ASSERT_EQ(1, WriteDisplayInfo(1));
    const auto lines = ReportLines();
    // Exactly five lines: mode, depth, two memory lines and the refresh rate, with no adapter or
    // format lines.
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("Mode : Window", lines[0]);
    EXPECT_EQ("Bpp : 32", lines[1]);
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("VRAM Total : [0-9]+\\.[0-9]{3}MB")));
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("VRAM Free : [0-9]+\\.[0-9]{3}MB")));
    EXPECT_TRUE(std::regex_match(lines[4], std::regex("RR : [0-9]+")));
}

TEST_F(DisplayInfoTest, NoReportFileWritesNothing)
{
    ASSERT_TRUE(StartD3D());
    const std::string saved = g_szReportFileName;
    // The folder does not exist, so the report file cannot be opened and the call must return 0.
    lstrcpyA(g_szReportFileName, "no_such_folder\\Report_Test.txt");
    EXPECT_EQ(0, WriteDisplayInfo(1));
    // EXPECT_EQ does not abort, so the name is always restored before later tests write their
    // reports.
    lstrcpyA(g_szReportFileName, saved.c_str());
}

TEST_F(DisplayInfoTest, DriverInterfaceVersion)
{
    // The prefix is a Windows of version 6 or later: no need to ask.
    EXPECT_EQ(9, GetDriverDDIVersion());
    // Asked all the same, the diagnostic provider answers with a number.
    const int asked = ReadDriverDDIVersion();
    EXPECT_GE(asked, 9);
    EXPECT_NE(99999, asked);
}

}  // namespace t_game_gfx_display_info_w32_test
