// The nine media and help lists of a project in one object. On disk each
// list lives in a list file of its own; the member walk gives their order
// and version gates.
#pragma once

#include "model/CharaAnim.h"
#include "model/CompatiType.h"
#include "model/EdHelp.h"
#include "model/EdMedia.h"
#include "model/EffectAnim.h"
#include "model/PtVal.h"
#include "model/Globals.h"
#include "common/Serial.h"

class cDatabase : public cSerial {
public:
    VECTOR_CLASS<cCompatiType> m_CompatiTypeList;
    VECTOR_CLASS<cPtVal> m_PtValList;
    VECTOR_CLASS<cCharaAnimPat> m_CharaAnimList;
    VECTOR_CLASS<cEffectAnimPat> m_EffectAnimList;
    VECTOR_CLASS<cEdPicture> m_PictureList;
    VECTOR_CLASS<cEdBack> m_BackList;
    VECTOR_CLASS<cEdSound> m_SoundList;
    VECTOR_CLASS<cEdBgm> m_BgmList;
    VECTOR_CLASS<cEdHelp> m_HelpList;

    cDatabase() { Clear(); }
    // Every list back to its default entries: two each, one help entry.
    void Clear();
    int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version) override;
    // Keeps every skill's learning class inside the class list. The load runs
    // it once both lists are read (the class list comes after the skill
    // groups), a save before the files are written.
    void ClampSkillClasses();
    // The nine list files; "Help.dat" only when "Bgm.dat" is 212 or newer.
    // 1 on success; 0 after the message for the first file that failed (the
    // lists read before it keep their new contents).
    int LoadFiles();
#ifndef QV_GAME
    // Writes the nine lists; with bUpgrade only the files an older release
    // wrote. 0 when a file could not be written (the author is told, the old
    // file stays, and the remaining files are still written).
    int SaveFiles(int bUpgrade);
#endif
};
