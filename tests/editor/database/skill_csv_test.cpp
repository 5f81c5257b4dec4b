// Skill groups as CSV files: the column table, the exact bytes written, the
// reader's forms, and what an import accepts, clamps and refuses.
#include <gtest/gtest.h>

#include <functional>

#include "common/MesBox.h"
#include "editor/database/SkillCsv.h"
#include "model/Skill.h"
#include "tests/TestFiles.h"

namespace t_editor_database_skill_csv_test {

// The data type the export writes under its heading row and the import compares against; the case
// that puts "スキル02" there is refused for it.
const char kType[] = "スキル01";

// Each call builds a new table through MakeSkillCsvColumns, so no test shares or alters another's
// columns.
CSV_COLUMNS SkillColumns()
{
    CSV_COLUMNS columns;
    MakeSkillCsvColumns(columns);
    return columns;
}

// Element 0 stays unnamed and elements 1 to skills get "技1", "技2" and so on; Group(3) holds four
// elements, but only three skill rows are exported, numbered 1 to 3.
VECTOR_CLASS<cSkill> Group(int skills)
{
    VECTOR_CLASS<cSkill> group(skills + 1);
    for (int i = 1; i <= skills; ++i) FormatString(group[(size_t)i].m_strName, "技%d", i);
    return group;
}

// Comparing two Exported tables is how these tests compare whole groups field by field without
// listing the fields.
CsvTable Exported(const VECTOR_CLASS<cSkill>& group)
{
    CsvTable table;
    ExportSkillCsv(table, group, SkillColumns(), kType);
    return table;
}

// The table as a spreadsheet would read it back from the written text.
CsvTable Reread(const CsvTable& table)
{
    // Turning the table into text and parsing it again applies the quoting and trimming a saved
    // file would, without touching the disk.
    CsvTable back;
    ParseCsvText(CsvText(table), back);
    return back;
}

// Row 8 is the title row: six heading rows, then the hint row (6) and the limit row (7). Skill k's
// data row is therefore 8 + k. Returns -1 when no title matches.
int ColumnOf(const CsvTable& table, const char* title)
{
    for (size_t c = 0; c < table[8].size(); ++c)
        if (table[8][c] == title) return (int)c;
    return -1;
}

TEST(SkillCsvColumns, TableHasTheFixedRangesHintsAndLimits)
{
    const CSV_COLUMNS columns = SkillColumns();
    // The loops below number columns from 1, hence the n - 1 indices.
    ASSERT_EQ(columns.size(), 42u);
    for (int n : {4, 6, 7}) {
        EXPECT_EQ(columns[(size_t)n - 1].m_dMin, 0);
        EXPECT_EQ(columns[(size_t)n - 1].m_dMax, 99);
        EXPECT_EQ(columns[(size_t)n - 1].m_strLimit, "0～99");
    }
    // Hints sit on exactly these columns, and column 13 alone has two decimals, matching its
    // "0.00～999.99" limit checked at index 12.
    const std::vector<int> hinted = {3, 13, 17, 22, 31, 41, 42};
    for (int n = 1; n <= 42; ++n) {
        const bool hasHint = std::find(hinted.begin(), hinted.end(), n) != hinted.end();
        EXPECT_EQ(!columns[(size_t)n - 1].m_strHint.empty(), hasHint) << n;
        EXPECT_EQ(columns[(size_t)n - 1].m_nDecimals == 2, n == 13) << n;
    }
    // Indices from here on are 0-based: columns[12] is column 13, columns[8] is column 9.
    EXPECT_EQ(columns[12].m_strLimit, "0.00～999.99");
    EXPECT_EQ(columns[8].m_strLimit, "0.0～100.0");
    EXPECT_EQ(columns[16].m_strLimit, "-999～999");
    EXPECT_EQ(columns[1].m_strLimit, "38文字まで");
    EXPECT_EQ(columns[21].m_strTitle, "A-HP_d");
    EXPECT_EQ(columns[38].m_strTitle, "B-敏捷_d");
    EXPECT_EQ(columns[40].m_nWidth, 1);
    EXPECT_EQ(columns[41].m_nType, CSVVALUETYPE_MEMO);
    EXPECT_EQ(columns[41].m_strLimit, "");

    // The sub-effect columns reach the nine consecutive parameters.
    cSkill skill;
    // Columns 21 to 29 hold sub-effect A and 30 to 38 hold sub-effect B. FieldOf on column 21 + p
    // and column 30 + p must reach element p of each array, so the titles at 21 and 38 mark the
    // first A column and the last B column.
    for (int p = 0; p < SKILL_PARAM_COUNT; ++p) {
        EXPECT_EQ(columns[21 + (size_t)p].FieldOf(&skill), (void*)&skill.m_nSubEffectA[p]);
        EXPECT_EQ(columns[30 + (size_t)p].FieldOf(&skill), (void*)&skill.m_nSubEffectB[p]);
    }

    // SetValue takes no width argument. For these types the width comes out 0, even with a range
    // of 0 to 1 and no decimals.
    for (int type : {(int)CSVVALUETYPE_STRING, (int)CSVVALUETYPE_MEMO, 9}) {
        cCsvColumn c;
        c.SetValue("t", "", 0, type, 0, 1, 0);
        EXPECT_EQ(c.m_nWidth, 0) << type;
    }
}

TEST(SkillCsvFile, SmallGroupIsWrittenByteForByte)
{
    cSkill proto;
    CSV_COLUMNS columns(3);
    // The column keeps the field's byte offset inside cSkill, so FieldOf can find the same field
    // in any skill.
    columns[0].SetString("名", "", (size_t)((char*)&proto.m_strName - (char*)&proto), 8);
    columns[1].SetValue("率", "ヒ,ント", (size_t)((char*)&proto.m_dSortNo - (char*)&proto), CSVVALUETYPE_DOUBLE, 0,
                        999.99, 2);
    columns[2].SetMemo("Memo", "");
    VECTOR_CLASS<cSkill> group(3);
    group[1].m_strName = "a,\"b\"";
    group[1].m_dSortNo = 12.5;
    group[2].m_strName = "ソ表";
    CsvTable table;
    EXPECT_EQ(ExportSkillCsv(table, group, columns, kType), 1);
    // Lines end in CRLF. The hint and limit rows leave the No. cell empty, and the hint is quoted
    // for its comma. A name holding commas and quotes is quoted, with its quotes doubled. Doubles
    // get their two decimals, so 12.5 becomes "12.50" and an unset value "0.00". Element 0 gets no
    // row.
    const std::string expected =
        "テキストエディタではなくExcelで編集してください。\r\n"
        "※データ行より上（設定値以外）は原則編集禁止。データが読み込めなくなる可能性があります。\r\n"
        "\r\n"
        "データタイプ\r\n"
        "スキル01\r\n"
        "\r\n"
        "ヒント→,,\"ヒ,ント\",\r\n"
        "制限→,8文字まで,0.00～999.99,\r\n"
        "No.,名,率,Memo\r\n"
        "1,\"a,\"\"b\"\"\",12.50,\r\n"
        "2,ソ表,0.00,\r\n";
    // Save and Load return 1 on success and 0 for a missing file or folder.
    ASSERT_EQ(SaveCsvFile("Skill01.csv", table), 1);
    const std::vector<uint8_t> bytes = ReadAllBytes("Skill01.csv");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);

    CsvTable back;
    ASSERT_EQ(LoadCsvFile("Skill01.csv", back), 1);
    // Reading the file back yields the table that was saved, so the quoting round-trips.
    EXPECT_EQ(back, table);
    EXPECT_EQ(LoadCsvFile("missing.csv", back), 0);
    EXPECT_EQ(SaveCsvFile("no-such-folder/Skill01.csv", table), 0);
}

TEST(SkillCsvFile, ReaderTakesTheFormsSpreadsheetsWrite)
{
    struct {
        const char* text;
        CsvTable rows;
    } cases[] = {
        {"a,b\nc\n", {{"a", "b"}, {"c"}}},
        {"a,b\r\nc", {{"a", "b"}, {"c"}}},
        {"\r\nx,\r\n", {{""}, {"x", ""}}},
        {"\"two\r\nlines\",\"q\"\"\"\r\n", {{"two\r\nlines", "q\""}}},
        {"\"ab\"cd,e\n", {{"abcd", "e"}}},
        {"  pad\x81\x40 , \x81\x40\tx\n", {{"pad", "\tx"}}},
        {"1,2,,,\n", {{"1", "2", "", "", ""}}},
        {"", {}},
    };
    // The cases cover LF and CRLF line ends and a last line with no break. A blank line becomes
    // one empty cell. Quoted cells keep line breaks and doubled quotes, and text after a closing
    // quote is appended. Unquoted cells lose blanks and \x81\x40 at both ends, but a tab stays.
    // Trailing empty cells are kept, and empty text gives no rows.
    for (const auto& c : cases) {
        CsvTable table;
        ParseCsvText(c.text, table);
        EXPECT_EQ(table, c.rows) << c.text;
    }
}

TEST(SkillCsvText, HalfWidthDigitsAndCharacterSubstrings)
{
    struct {
        const char* in;
        const char* out;
    } digits[] = {
        {"１２３", "123"}, {"－５", "-5"}, {"１．５", "1.5"}, {"ソ１x", "ソ1x"}, {"12\x82", "12\x82"}, {"\x82", "\x82"},
    };
    // Only full-width digits, minus and point change. A lone \x82 at the end passes through as it
    // is.
    for (const auto& d : digits) {
        STRING_CLASS text = d.in;
        ToHalfWidthDigits(text);
        EXPECT_EQ(text, d.out) << d.in;
    }
    struct {
        const char* in;
        int start, count;
        const char* out;
    } parts[] = {
        {"aソbc", 1, 2, "ソb"}, {"aソbc", 0, 9, "aソbc"}, {"abc", 3, 1, ""}, {"abc", 5, 1, ""},
        {"abc", 1, 0, ""},      {"ab\x83", 1, 5, "b"},    {"表示", 1, 1, "示"},
    };
    // Start and count are in characters, and a two-byte character counts as one. A start at or
    // past the end, or a count of 0, gives "". A lead byte cut off at the end is dropped, as in
    // "ab\x83" giving "b".
    for (const auto& p : parts) EXPECT_EQ(SubstrByChars(p.in, p.start, p.count), p.out) << p.in;
}

TEST(SkillCsvImport, FullGroupWithEdgeValuesComesBackUnchanged)
{
    const CSV_COLUMNS columns = SkillColumns();
    VECTOR_CLASS<cSkill> group(1000);
    // Odd skills get each column's maximum and even skills its minimum. Names carry commas and
    // quotes. Odd descriptions hold 38 full-width digits, which a text column must keep
    // unconverted.
    for (int i = 1; i < 1000; ++i) {
        cSkill& s = group[(size_t)i];
        const bool high = i % 2;
        static const char* const names[] = {"a,b", "\"q\"", "ソ表,\"x", "表ソ能予十"};
        s.m_strName = names[i % 4];
        s.m_strText = high ? "１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１２３４５６７８" : "";
        for (const cCsvColumn& c : columns) {
            const double v = high ? c.m_dMax : c.m_dMin;
            if (c.m_nType == CSVVALUETYPE_INT) *(int*)c.FieldOf(&s) = (int)v;
            if (c.m_nType == CSVVALUETYPE_UCHAR) *(unsigned char*)c.FieldOf(&s) = (unsigned char)v;
            if (c.m_nType == CSVVALUETYPE_DOUBLE) *(double*)c.FieldOf(&s) = v;
        }
    }
    CsvTable table;
    ExportSkillCsv(table, group, columns, kType);
    ASSERT_EQ(SaveCsvFile("all.csv", table), 1);
    CsvTable back;
    ASSERT_EQ(LoadCsvFile("all.csv", back), 1);

    VECTOR_CLASS<cSkill> imported(1000);
    const int boxes = MesBoxCount();
    ASSERT_EQ(ImportSkillCsv(imported, back, columns, kType), 1);
    // An unchanged box count means the import raised no notice at all.
    EXPECT_EQ(MesBoxCount(), boxes);
    CsvTable again;
    ExportSkillCsv(again, imported, columns, kType);
    // Re-exporting the imported group reproduces the first table, so every edge value came back.
    EXPECT_EQ(again, table);
    EXPECT_EQ(imported[1].m_strName, "\"q\"");
    EXPECT_EQ(imported[2].m_strName, "ソ表,\"x");
}

// Descriptions of several lines exist in stored projects: what the export
// writes of them, the import takes back as it was.
TEST(SkillCsvImport, DescriptionsWithLineBreaksMakeTheRoundTrip)
{
    const char* const descriptions[] = {"一行目\r\n二行目", "a\nb", "三行\r\nの\r\n説明", "\r\n後の行だけ"};
    const CSV_COLUMNS columns = SkillColumns();
    for (const char* description : descriptions) {
        SCOPED_TRACE(description);
        VECTOR_CLASS<cSkill> group = Group(3);
        group[2].m_strText = description;
        ASSERT_EQ(SaveCsvFile("lines.csv", Exported(group)), 1);
        CsvTable back;
        ASSERT_EQ(LoadCsvFile("lines.csv", back), 1);
        VECTOR_CLASS<cSkill> imported = Group(3);
        const int boxes = MesBoxCount();
        // The last box's text is printed only when the import fails, to show why.
        ASSERT_EQ(ImportSkillCsv(imported, back, columns, kType), 1) << LastMesBoxText();
        EXPECT_EQ(MesBoxCount(), boxes);
        EXPECT_EQ(std::string(description), std::string(imported[2].m_strText));
        EXPECT_EQ(Exported(group), Exported(imported));
    }
}

TEST(SkillCsvImport, EditedFilesAreAcceptedClampedOrRefusedWhole)
{
    typedef std::function<void(CsvTable&)> Edit;
    auto cell = [](const char* title, int skill, const char* text) {
        // The edit writes skill's cell in the column whose title matches in row 8.
        return Edit([=](CsvTable& t) { t[8 + (size_t)skill][(size_t)ColumnOf(t, title)] = text; });
    };
    struct Case {
        const char* what;
        Edit edit;
        int result;
        int notices;
        const char* lastBox;  // a part of the last box's text
        std::function<bool(const cSkill&)> check;
    };
    const Case cases[] = {
        {"unchanged", [](CsvTable&) {}, 1, 0, nullptr, nullptr},
        {"columns reordered",
         [](CsvTable& t) {
             // Rows from the hint row down swap columns 1 and 3. The import matches columns by
             // title, so t[9][1] is now skill 1's price.
             for (size_t r = 6; r < t.size(); ++r) std::swap(t[r][1], t[r][3]);
             t[9][1] = "77";
         },
         1, 0, nullptr, [](const cSkill& s) { return s.m_nPrice == 77 && s.m_strName == "技1"; }},
        {"column missing or misspelt",
         [](CsvTable& t) {
             // A title that matches no column leaves that column's values untouched, so the name
             // stays "技1". Rows cut to three cells leave the remaining fields as they were.
             t[8][1] = "スキル名";
             t[9][1] = "changed";
             for (size_t r = 6; r < t.size(); ++r) t[r].resize(3);
             t[9][2] = "new";
         },
         1, 0, nullptr, [](const cSkill& s) { return s.m_strName == "技1" && s.m_strText == "new"; }},
        {"numbering 1, 2, 4", [](CsvTable& t) { t[11][0] = "4"; }, 0, 1, "昇順", nullptr},
        {"trailing empty line", [](CsvTable& t) { t.push_back({""}); }, 0, 1, "昇順", nullptr},
        {"one row more", [](CsvTable& t) { t.push_back(t.back()), t.back()[0] = "4"; }, 0, 1,
         "データ 4個 ≠ ゲームのデータ 3個", nullptr},
        {"another group's data type", [](CsvTable& t) { t[4][0] = "スキル02"; }, 0, 1, "データタイプ", nullptr},
        {"no title row", [](CsvTable& t) { t[8][0] = "No"; }, 0, 1, "「No.」セル", nullptr},
        {"full-width digits", cell("値段_d", 1, "１２３"), 1, 0, nullptr,
         [](const cSkill& s) { return s.m_nPrice == 123; }},
        {"full-width minus", cell("属性値_d", 1, "－５"), 1, 0, nullptr,
         [](const cSkill& s) { return s.m_nElemValue == -5; }},
        {"full-width point", cell("ソート番号_d", 1, "１．５"), 1, 0, nullptr,
         [](const cSkill& s) { return s.m_dSortNo == 1.5; }},
        {"opacity 300", cell("透明度_d", 1, "300"), 1, 1, "値は「255」", [](const cSkill& s) { return s.m_byAlpha == 255; }},
        {"opacity -5", cell("透明度_d", 1, "-5"), 1, 1, "値は「0」", [](const cSkill& s) { return s.m_byAlpha == 0; }},
        {"price beyond int", cell("値段_d", 1, "99999999999999999999"), 1, 1, "値は「999999」",
         [](const cSkill& s) { return s.m_nPrice == 999999; }},
        {"sort 1000", cell("ソート番号_d", 1, "1000"), 1, 1, "値は「999.990000」",
         [](const cSkill& s) { return s.m_dSortNo == 999.99; }},
        {"stock 0", cell("最大所持数_d", 1, "0"), 1, 0, nullptr, [](const cSkill& s) { return s.m_nStockMax == 0; }},
        {"40-character description", cell("説明_d", 1, "あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえおかきくけこ"),
         1, 1, "文字数がオーバー",
         [](const cSkill& s) { return s.m_strText == "あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえおかきく"; }},
        {"memo", cell("Memo", 1, "note"), 1, 0, nullptr, nullptr},
        {"spaces trimmed", cell("スキル名_d", 1, "\x81\x40 名 "), 1, 0, nullptr,
         [](const cSkill& s) { return s.m_strName == "名"; }},
        {"percent as text", cell("効果値_d", 2, "%s%n"), 0, 1, "11行目の「効果値_d」", nullptr},
        {"letters", cell("値段_d", 3, "abc"), 0, 1, "12行目の「値段_d」", nullptr},
        {"thousands comma", cell("値段_d", 1, "1,000"), 0, 1, "「値段_d」", nullptr},
        {"line break in a name", cell("スキル名_d", 1, "a\nb"), 0, 1, "「スキル名_d」", nullptr},
        {"clamp before a bad cell",
         [&](CsvTable& t) {
             cell("透明度_d", 1, "300")(t);
             cell("値段_d", 3, "x")(t);
         },
         0, 1, "値段_d", nullptr},
    };
    // After each edit, Reread makes the table look as loaded from a saved file. In the expected
    // texts, skill 2's row is the 11th line and skill 3's the 12th, counting from 1. Out-of-range
    // values are clamped with one notice: 300 becomes 255, and a description of 40 characters is
    // cut to 38.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VECTOR_CLASS<cSkill> group = Group(3);
        CsvTable table = Exported(group);
        c.edit(table);
        table = Reread(table);
        const int boxes = MesBoxCount();
        EXPECT_EQ(ImportSkillCsv(group, table, SkillColumns(), kType), c.result);
        EXPECT_EQ(MesBoxCount() - boxes, c.notices);
        if (c.lastBox) {
            EXPECT_NE(LastMesBoxText().find(c.lastBox), std::string::npos) << LastMesBoxText();
        }
        if (c.check) {
            EXPECT_TRUE(c.check(group[1]));
        }
        // A refused import changes nothing, even when an earlier cell was already clamped. Only
        // the refusal's box appears.
        if (!c.result) {
            EXPECT_EQ(Exported(group), Exported(Group(3)));
        }
    }
}

TEST(SkillCsvImport, FileSavedAsUtf8IsRefusedByItsDataType)
{
    // The heading rows, written as UTF-8 after a byte-order mark, fail the data type comparison
    // first.
    const std::string utf8 = "\xEF\xBB\xBF\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF\xE3\x82\xBF\xE3\x82\xA4\xE3\x83\x97\r\n"
                             "\xE3\x82\xB9\xE3\x82\xAD\xE3\x83\xAB" "01\r\nNo.\r\n1\r\n";
    CsvTable table;
    ParseCsvText(utf8, table);
    VECTOR_CLASS<cSkill> group = Group(1);
    EXPECT_EQ(ImportSkillCsv(group, table, SkillColumns(), kType), 0);
    EXPECT_NE(LastMesBoxText().find("データタイプ"), std::string::npos);
}

}  // namespace t_editor_database_skill_csv_test
