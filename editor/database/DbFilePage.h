// The pages whose entries name a file of the project: each has a name, a
// path with its browse button and, on all but the background page, the box
// "ファイル名と同じ" that makes the name follow the file's name.
//
// DLG_DBFILEPAGE<D, T> is the picture and sound-effect pages' common page
// (the music page adds its volume). D gives:
//   static const unsigned short kListId;  the main list
//   static const int kMaxCount;           the most entries
//   static const cFileChoice kChoice;     the browse dialog's texts
// and may hide OnPlay (its "再生").
#pragma once

#include "editor/database/DbMediaRules.h"
#include "editor/database/DbPage.h"
#include "editor/resources/DatabaseMediaIds.h"

// The longest path of a media entry.
const int MEDIA_PATH_BYTES = 260;

// What the file dialog of a browse button shows.
struct cFileChoice {
    const char* folder;  // relative to the program's folder
    const char* title;
    const char* filter;  // description and pattern, each ended by a zero
    const char* defaultExtension;
};

enum BROWSE_RESULT {
    BROWSE_NONE = 0,          // nothing chosen
    BROWSE_CHOSEN = 1,        // the path edit shows the chosen file
    BROWSE_NOT_RELATIVE = 2,  // the file lies outside the program's folder
};

// The file dialog from the page's folder; the chosen file, relative to the
// program's folder, into the path edit.
BROWSE_RESULT BrowseFile(DLG_CLASS* page, CTRL_EDITSTR_CLASS* pathEdit, const cFileChoice& choice);
// With the box ticked the name edit is greyed and shows the name of the file
// the path edit names (left alone when that has no "."); without it the
// name edit takes input.
void SyncNameWithFile(int sameAsFile, CTRL_EDITSTR_CLASS* nameEdit, CTRL_EDITSTR_CLASS* pathEdit);

template <class D, class T> class DLG_DBFILEPAGE : public DLG_DBLIST<D, T> {
public:
    DLG_DBFILEPAGE(int resourceId, DLG_CLASS* owner, int kind, cWindowList* windows)
        : DLG_DBLIST<D, T>(resourceId, owner, kind, windows)
    {
        VECTOR_CLASS<T>& list = D::GlobalList();
        if (list.Count() < 2) list.Resize(2);
        this->BindMainList(&list, D::kListId, 1);
        this->m_List.m_Param.m_nMaxCount = D::kMaxCount;
        this->m_EditStrs.Resize(2);
        this->m_EditStrs[0].m_Param.Set(IDC_DB_NAME, &this->m_Buffer.m_sName, MEDIA_NAME_CHARS, 1);
        this->m_EditStrs[1].m_Param.Set(IDC_MEDIA_PATH, &this->m_Buffer.m_sPath, MEDIA_PATH_BYTES, 0);
        this->m_Checks.Resize(1);
        this->m_Checks[0].m_nID = IDC_MEDIA_SAMENAME;
        this->m_Checks[0].m_pField = &this->m_Buffer.m_bNameIsFileName;
        this->m_Buttons.Resize(2);
        this->m_Buttons[0].m_nID = IDC_DB_COUNT;
        this->m_Buttons[1].m_nID = IDC_MEDIA_BROWSE;
    }

    void AttachCtrls()
    {
        this->AttachEditStrs(this->m_EditStrs);
        this->AttachChecks(this->m_Checks);
        this->AttachButtons(this->m_Buttons);
    }
    void InitExtras() { SyncName(); }
    void CommandExtras(WPARAM, LPARAM) { SyncName(); }
    void OnRefreshPending() { SyncName(); }

    void OnPageCommand(WPARAM wParam, LPARAM)
    {
        if (HIWORD(wParam) != BN_CLICKED) return;
        if (LOWORD(wParam) == IDC_MEDIA_BROWSE) {
            if (BrowseFile(this, PathEdit(), D::kChoice) == BROWSE_NOT_RELATIVE) this->m_bEndCommand = 1;
        } else if (LOWORD(wParam) == IDC_MEDIA_PLAY) {
            static_cast<D*>(this)->OnPlay();
        }
    }
    void OnPlay() {}
    void Apply() { this->ApplyStoring(); }

    void SyncName()
    {
        const int ticked = IsDlgButtonChecked(this->m_hWnd, IDC_MEDIA_SAMENAME) == BST_CHECKED;
        SyncNameWithFile(ticked, &this->m_EditStrs[0].m_Ctrl, PathEdit());
    }

protected:
    CTRL_EDITSTR_CLASS* PathEdit() { return FindCtrl(this->m_EditStrs, IDC_MEDIA_PATH); }
};
