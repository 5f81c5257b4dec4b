// A small project in the globals that the records normalise against: a
// 20 x 15 stage with three position groups, two skill groups of three
// skills, and short media, friend, enemy and land lists. Every list comes
// back as it was after the test; a guarded access out of range fails it.
#pragma once

#include <gtest/gtest.h>

#include "common/MainWindow.h"
#include "model/Database.h"
#include "model/Enemy.h"
#include "model/Friend.h"
#include "model/Globals.h"
#include "model/Land.h"
#include "model/SkillList.h"
#include "model/Stage.h"
#include "model/System.h"
#include "tests/model/Records1Io.h"

class Records2Project : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_nCloses = g_nMainWindowCloseRequests;
        g_Stage.Init();
        g_Stage.m_GroupPos.Resize(3);
        g_SkillGroupList.Resize(2);
        for (cSkillList& group : g_SkillGroupList) group.m_SkillList.Resize(3);
        g_FriendList.Resize(3);
        g_EnemyList.Resize(4);
        g_LandList.Resize(4);
        g_Database.m_PictureList.Resize(5);
        g_Database.m_SoundList.Resize(3);
        g_Database.m_BgmList.Resize(4);
        g_Database.m_BackList.Resize(3);
        g_System.m_Elem.Resize(3);
        g_System.m_nBattleMode = 0;
    }
    void TearDown() override
    {
        EXPECT_EQ(m_nCloses, g_nMainWindowCloseRequests) << "a guarded access went out of range";
    }

    int m_nCloses = 0;
    KeepGlobal<cStage> m_keepStage{g_Stage};
    KeepGlobal<VECTOR_CLASS<cSkillList>> m_keepSkills{g_SkillGroupList};
    KeepGlobal<VECTOR_CLASS<cFriend>> m_keepFriends{g_FriendList};
    KeepGlobal<VECTOR_CLASS<cEnemy>> m_keepEnemies{g_EnemyList};
    KeepGlobal<VECTOR_CLASS<cLand>> m_keepLands{g_LandList};
    KeepGlobal<cDatabase> m_keepDatabase{g_Database};
    KeepGlobal<VECTOR_CLASS<cElem>> m_keepElems{g_System.m_Elem};
    KeepGlobal<int> m_keepBattleMode{g_System.m_nBattleMode};
};

inline Bytes U32s(std::initializer_list<uint32_t> values)
{
    Bytes out;
    for (uint32_t v : values) PutU32(out, v);
    return out;
}

inline void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }
