// The first run: "data\" made from the template "default\" after the author
// agreed, and nothing done without the template or the agreement.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/MesBox.h"
#include "common/Platform.h"
#include "model/DefaultData.h"
#include "tests/TestFiles.h"
#include "tests/model/WorkFolder.h"

namespace t_model_default_data_test {

namespace fs = std::filesystem;

// The answer the fake box gives; each case sets it before CreateDefaultData runs.
int g_nAnswer = 0;
// Installed as the message-box sink, so every box returns g_nAnswer at once; the text is checked
// through LastMesBox instead.
int AnswerBox(const MesBoxRecord&) { return g_nAnswer; }

void WriteText(const char* path, const std::string& text)
{
    WriteAllBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

TEST(DefaultData, CreatesTheDataFolderOnlyFromTheTemplateAndOnYes)
{
    struct Case {
        const char* what;
        bool data;       // "data\" there before
        bool templ;      // "default\" there before
        int answer;      // the author's answer when asked
        int result;
        int created;
        bool asked;
    } cases[] = {
        {"data present", true, true, kIdYes, 1, 0, false},
        {"neither folder", false, false, kIdYes, 0, 0, false},
        {"template, answered No", false, true, kIdNo, 0, 0, true},
        {"template, answered Yes", false, true, kIdYes, 1, 1, true},
    };
    // The old sink is kept and put back after the loop, so later tests see the sink they had.
    MesBoxSinkFn previous = SetMesBoxSink(AnswerBox);
    for (const Case& c : cases) {
        // Each case gets its own folder, named by its index 0 to 3, so files made by one case
        // cannot reach the next.
        ScopedWorkFolder folder(std::string("first_run_") + std::to_string(&c - cases));
        if (c.data) fs::create_directories(HostPath("data\\database"));
        if (c.templ) {
            fs::create_directories(HostPath("default\\database"));
            fs::create_directories(HostPath("default\\stg"));
            WriteText("default\\GValInfo.dat", "top");
            WriteText("default\\database\\System.dat", "nested");
        }
        g_nAnswer = c.answer;
        // The count is taken first so that the check after the call holds whatever boxes earlier
        // cases raised.
        int boxes = MesBoxCount();
        // Starts at -1 so a call that never writes it fails the comparison with 0 or 1.
        int created = -1;
        EXPECT_EQ(c.result, CreateDefaultData(nullptr, &created)) << c.what;
        EXPECT_EQ(c.created, created) << c.what;
        ASSERT_EQ(boxes + (c.asked ? 1 : 0), MesBoxCount()) << c.what;
        if (c.asked) {
            EXPECT_EQ("データが存在しません！デフォルトデータを作成しますか？\n", LastMesBox().text);
            EXPECT_EQ("デフォルトデータ作成の確認", LastMesBox().caption);
            // Only the low four bits, the button set, are compared; the other bits of the type go
            // unchecked.
            EXPECT_EQ(kMbYesNo, LastMesBox().type & 0xF);
        }
        // When data was already there its presence proves nothing, so it is checked only when the
        // case starts without it.
        if (!c.data) {
            EXPECT_EQ(c.created == 1, fs::exists(HostPath("data"))) << c.what;
        }
        if (c.created) {
            // The copy is the folder itself, with its subfolders, not one level deeper.
            EXPECT_EQ("top", ReadAllText("data\\GValInfo.dat"));
            EXPECT_EQ("nested", ReadAllText("data\\database\\System.dat"));
            EXPECT_TRUE(fs::is_directory(HostPath("data\\stg")));
            EXPECT_FALSE(fs::exists(HostPath("data\\default")));
            // The template itself is left in place: it is copied, not moved.
            EXPECT_EQ("top", ReadAllText("default\\GValInfo.dat"));
        }
    }
    SetMesBoxSink(previous);
}

}  // namespace t_model_default_data_test
