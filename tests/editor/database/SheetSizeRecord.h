// What the database sheet stores beside its scale: the system and the
// icon-title font it was measured with, which are this test's own.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "model/PropSheetSize.h"

inline void ExpectMeasuredHere(const cPropSheetSize& stored)
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    ASSERT_TRUE(GetVersionExA(&version));
    EXPECT_EQ((int)version.dwMajorVersion, stored.m_nOsMajor);
    EXPECT_EQ((int)version.dwMinorVersion, stored.m_nOsMinor);
    LOGFONTA font = {};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(font), &font, 0));
    EXPECT_EQ(std::string(font.lfFaceName), stored.m_FontName.c_str());
    EXPECT_EQ(font.lfWidth, stored.m_nFontWidth);
    EXPECT_EQ(font.lfHeight, stored.m_nFontHeight);
}
