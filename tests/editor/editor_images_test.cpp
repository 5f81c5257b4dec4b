// The world-map background's entry of the editor's image table.
#include <gtest/gtest.h>

#include <string>

#include "editor/EditorImages.h"

TEST(EditorImages, WorldBackgroundNameMustFitTheEntry)
{
    // The table is global, so the entry is kept here and restored at the end.
    const std::string saved = g_ImageTable[WORLD_BACK_IMAGE].szFileName;
    EXPECT_EQ(0, SetWorldBackPicture(""));
    EXPECT_EQ(1, SetWorldBackPicture(std::string(259, 'a').c_str()));
    // A refused name leaves the entry unchanged: the next line still reads the 259 'a's.
    EXPECT_EQ(0, SetWorldBackPicture(std::string(260, 'b').c_str()));
    EXPECT_EQ(std::string(259, 'a'), g_ImageTable[19].szFileName);
    SetWorldBackPicture(saved.c_str());
}
