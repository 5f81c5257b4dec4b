// The picture page: the project's pictures ("image\picture\"), each a name
// for a file that events show.
#pragma once

#include "editor/database/DbFilePage.h"
#include "model/EdMedia.h"

class DLG_DB_PICTURE : public DLG_DBFILEPAGE<DLG_DB_PICTURE, cEdPicture> {
public:
    static const unsigned short kListId = IDC_PICTURE_LIST;
    static const int kMaxCount = 999;
    static const cFileChoice kChoice;
    static VECTOR_CLASS<cEdPicture>& GlobalList();

    using DLG_DBFILEPAGE::DLG_DBFILEPAGE;
};
