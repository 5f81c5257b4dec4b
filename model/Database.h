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
#include "model/Serial.h"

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
    // Keeps every skill's learning class inside the class list, which is
    // loaded after the skill groups.
    void ClampSkillClasses();
};
