/*
 * Implements a file page's browse button and the rule that lets a name follow its file: the chosen
 * path is made relative before it reaches the edit, and the name edit is greyed and refilled only
 * while the box is ticked.
 */
#include "editor/database/DbFilePage.h"

#include "common/Path.h"

BROWSE_RESULT BrowseFile(DLG_CLASS* page, CTRL_EDITSTR_CLASS* pathEdit, const cFileChoice& choice)
{
    char path[MEDIA_PATH_BYTES] = "";
    if (!OpenFileDialog(page->m_hWnd, path, MEDIA_PATH_BYTES, choice.folder, choice.title, choice.filter,
                        choice.defaultExtension, 0, nullptr))
        return BROWSE_NONE;
    // When the path cannot be made relative, the edit keeps its old text.
    if (!MakeRelativePath(path)) return BROWSE_NOT_RELATIVE;
    if (pathEdit) pathEdit->SetText(path);
    return BROWSE_CHOSEN;
}

void SyncNameWithFile(int sameAsFile, CTRL_EDITSTR_CLASS* nameEdit, CTRL_EDITSTR_CLASS* pathEdit)
{
    if (!nameEdit || !pathEdit) return;
    // The enable state is set before the early return, so unticking the box makes the name
    // editable again.
    nameEdit->Enable(!sameAsFile);
    if (!sameAsFile) return;
    std::string path, name;
    pathEdit->GetText(&path);
    // When no name is derived, the name edit keeps its current text.
    if (NameFromFile(path, &name)) nameEdit->SetText(name);
}
