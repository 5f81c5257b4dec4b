// The small records of the system settings and the digit count they use.
#include <gtest/gtest.h>

#include <climits>

#include "model/DigitCount.h"
#include "model/EdBackUnused.h"
#include "model/Ini.h"
#include "model/ParamInfo.h"
#include "model/System.h"

namespace t_model_system_records_test {

// Digits of the magnitude, ignoring the sign: -5 gives 1 and -1000 gives 4. INT_MIN gives 10 like
// INT_MAX, although its magnitude does not fit in an int.
TEST(SystemRecords, DigitCountOfTheMagnitude)
{
    struct Case {
        int value, digits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {999, 3}, {999999, 6}, {-5, 1}, {-1000, 4},
                 {INT_MAX, 10}, {INT_MIN, 10}};
    for (const Case& c : cases) EXPECT_EQ(c.digits, GetDigitCount(c.value)) << c.value;
}

TEST(SystemRecords, NewRecordsHoldTheirDefaults)
{
    cParamInfo param;
    EXPECT_EQ("", param.m_Name);
    EXPECT_EQ(1, param.m_bShow);
    EXPECT_EQ(3, param.m_nDigits);
    EXPECT_EQ(999, param.m_nMax);
    cEdBack_Unused back;
    EXPECT_EQ(1, back.m_nKind);
    EXPECT_EQ(-0.1, back.m_dValue1);
    EXPECT_EQ(0.1, back.m_dValue2);
}

// SetInt makes the entry an int key: the kind becomes 0 and the key and int value are set, but
// m_Value is left unchanged.
TEST(SystemRecords, SetIntKeepsTheTextValue)
{
    cIni ini;
    ini.m_nKind = 3;
    ini.m_Value = "text";
    ini.SetInt("FrameRate", 30);
    EXPECT_EQ(0, ini.m_nKind);
    EXPECT_EQ("FrameRate", ini.m_Key);
    EXPECT_EQ(30, ini.m_nValue);
    EXPECT_EQ("text", ini.m_Value);
}

// FixUp removes every '\r' wherever it stands, including inside a key, and keeps '\n'.
TEST(SystemRecords, FixUpRemovesCarriageReturns)
{
    cIni ini;
    ini.m_Key = "\rWindow\rMode\r";
    ini.m_Value = "a\r\nb";
    ini.FixUp();
    EXPECT_EQ("WindowMode", ini.m_Key);
    EXPECT_EQ("a\nb", ini.m_Value);
    cParamInfo param;
    param.m_Name = "H\rP";
    param.FixUp();
    EXPECT_EQ("HP", param.m_Name);
}

// One differing member is enough for IsEqual to return 0; comparing a record with itself gives 1.
TEST(SystemRecords, CompareSeesEveryMember)
{
    cParamInfo a, b;
    b.m_nMax = 1000;
    EXPECT_EQ(0, cSerial::IsEqual(&a, &b));
    cEdBack_Unused c, d;
    d.m_dValue2 = 0.2;
    EXPECT_EQ(0, cSerial::IsEqual(&c, &d));
    EXPECT_EQ(1, cSerial::IsEqual(&c, &c));
}

TEST(SystemRecords, ShiftsMakeRoomInsideTheListSize)
{
    VECTOR_CLASS<STRING_CLASS> texts = {"a", "b", "c", "d"};
    // Shifting at 1 copies each entry from index 1 one place up and drops the last one, so the
    // size stays 4 and the entry at 1 is duplicated.
    ShiftStringsUp(&texts, 1);
    EXPECT_EQ((VECTOR_CLASS<STRING_CLASS>{"a", "b", "b", "c"}), texts);
    ShiftStringsUp(&texts, 3);  // the last entry: nothing moves
    ShiftStringsUp(&texts, 9);
    EXPECT_EQ((VECTOR_CLASS<STRING_CLASS>{"a", "b", "b", "c"}), texts);

    VECTOR_CLASS<cCmd> cmds(3);
    cmds[0].m_strName = "x";
    cmds[0].m_bEnable = 0;
    // Shifting at 0 copies entry 0 into 1, including m_bEnable, and leaves entry 0 as it was.
    ShiftCmdsUp(&cmds, 0);
    EXPECT_EQ("x", cmds[1].m_strName);
    EXPECT_EQ(0, cmds[1].m_bEnable);
    EXPECT_EQ("x", cmds[0].m_strName);

    VECTOR_CLASS<cParamInfo> params(3);
    params[1].m_Name = "p";
    params[1].m_nMax = 5;
    params[1].m_nDigits = 1;
    params[1].m_bShow = 0;
    ShiftParamInfosUp(&params, 1);
    // Every member of params[1], not just the name, must reach params[2].
    EXPECT_EQ(1, cSerial::IsEqual(&params[1], &params[2]));
}

}  // namespace t_model_system_records_test
