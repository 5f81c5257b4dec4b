/*
 * Gives the picture page its file choice (folder, dialog caption, filter and extensions) and its
 * list, the database's picture list; the file-page template does the rest.
 */
#include "editor/database/DlgDbPicture.h"

#include "model/Database.h"

const cFileChoice DLG_DB_PICTURE::kChoice = {"image\\picture\\", "画像の選択", "ImageFile ( *.png;*.bmp )\0*.png;*.bmp\0",
                                             "png;bmp"};

VECTOR_CLASS<cEdPicture>& DLG_DB_PICTURE::GlobalList() { return g_Database.m_PictureList; }
