// The sound-effect page: the project's sound effects ("wave"), each a name
// for a wave file, which the page can play.
#pragma once

#include "editor/database/DbFilePage.h"
#include "model/EdMedia.h"

class DLG_DB_SOUND : public DLG_DBFILEPAGE<DLG_DB_SOUND, cEdSound> {
public:
    static const unsigned short kListId = IDC_SOUND_LIST;
    static const int kMaxCount = 9999;
    static const cFileChoice kChoice;
    static VECTOR_CLASS<cEdSound>& GlobalList();

    using DLG_DBFILEPAGE::DLG_DBFILEPAGE;

    // "再生": the entry's file through the editor's sound table.
    void OnPlay();
};
