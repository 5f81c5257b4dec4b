// The action chooser: one button per kind of event action, captioned with
// the kind's name. A button sets the kind of the action being edited and
// runs the kind's dialog; the chooser ends with that dialog's result (1 at
// once for a kind without a dialog). For an action that already exists it
// presses its kind's button itself before it shows, so the author goes
// straight to the kind's dialog.
#pragma once

#include <windows.h>

#include "editor/framework/Dialog.h"
#include "model/Event.h"

class DLG_EACT_MESSAGE;
class DLG_EACT_PICTURE;
class DLG_EACT_WAIT;
class DLG_EACT_SETMAPCURSOR;
class DLG_EACT_WARP;
class DLG_EACT_CREASEENEMYGROUP;
class DLG_EACT_COPYENEMY;
class DLG_EACT_PUTFRIEND;
class DLG_EACT_CHANGESTARTPOS;
class DLG_EACT_CREASEEVENTVAL;
class DLG_EACT_CREASEGVAL;
class DLG_EACT_CHANGEMAPCHIP;
class DLG_EACT_CHANGEEVENTPIC;
class DLG_EACT_PLAYSOUND;
class DLG_EACT_CHANGEBGM;
class DLG_EACT_STATUS;
class DLG_EACT_CREASESALT;
class DLG_EACT_ACQUIRESKILL;
class DLG_EACT_CREASESTOCK;
class DLG_EACT_ADDSHOPSKILL;
class DLG_EACT_GETRANDOMSKILL;
class DLG_EACT_CHANGEFRIENDSHOP;
class DLG_EACT_CHANGEPARTY;

// One row of the chooser's button table, indexed by the kind.
struct EACT_BUTTON_INFO {
    unsigned short m_nButtonId = 0;  // 0: the kind has no button
    unsigned short m_nDialogId = 0;  // 0: the kind has no dialog
    void* m_lpChildSlot = nullptr;   // the chooser member holding the kind's dialog while it runs
    int m_bStartEvent = 0;           // the start event may use the kind
};

class DLG_EVENTACT : public DLG_BASE<DLG_EVENTACT> {
public:
    cEventAct* m_lpAct = nullptr;  // in the event editor's working list; not owned
    VECTOR_CLASS<EACT_BUTTON_INFO> m_ButtonInfo;
    DLG_EACT_MESSAGE* m_lpMessageDlg = nullptr;
    DLG_EACT_PICTURE* m_lpPictureDlg = nullptr;
    DLG_EACT_WAIT* m_lpWaitDlg = nullptr;
    DLG_EACT_SETMAPCURSOR* m_lpSetMapCursorDlg = nullptr;
    DLG_EACT_WARP* m_lpWarpDlg = nullptr;
    DLG_EACT_CREASEENEMYGROUP* m_lpCreaseEnemyGroupDlg = nullptr;
    DLG_EACT_COPYENEMY* m_lpCopyEnemyDlg = nullptr;
    DLG_EACT_PUTFRIEND* m_lpPutFriendDlg = nullptr;
    DLG_EACT_CHANGESTARTPOS* m_lpChangeStartPosDlg = nullptr;
    DLG_EACT_CREASEEVENTVAL* m_lpCreaseEventValDlg = nullptr;
    DLG_EACT_CREASEGVAL* m_lpCreaseGValDlg = nullptr;
    DLG_EACT_CHANGEMAPCHIP* m_lpChangeMapChipDlg = nullptr;
    DLG_EACT_CHANGEEVENTPIC* m_lpChangeEventPicDlg = nullptr;
    DLG_EACT_PLAYSOUND* m_lpPlaySoundDlg = nullptr;
    DLG_EACT_CHANGEBGM* m_lpChangeBgmDlg = nullptr;
    DLG_EACT_STATUS* m_lpStatusDlg = nullptr;
    DLG_EACT_CREASESALT* m_lpCreaseSaltDlg = nullptr;
    DLG_EACT_ACQUIRESKILL* m_lpAcquireSkillDlg = nullptr;
    DLG_EACT_CREASESTOCK* m_lpCreaseStockDlg = nullptr;
    DLG_EACT_ADDSHOPSKILL* m_lpAddShopSkillDlg = nullptr;
    DLG_EACT_GETRANDOMSKILL* m_lpGetRandomSkillDlg = nullptr;
    DLG_EACT_CHANGEFRIENDSHOP* m_lpChangeFriendShopDlg = nullptr;
    DLG_EACT_CHANGEPARTY* m_lpChangePartyDlg = nullptr;
    VECTOR_CLASS<CTRL_BUTTON_ITEM> m_Buttons;

    DLG_EVENTACT(int resourceId, DLG_CLASS* parent, int kind, cWindowList* windowList, CTRL_CLASS* ownerCtrl,
                 int centerOnOwner);
    ~DLG_EVENTACT() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    void FillButtonInfo();
    // The kind's dialog run modally; its result.
    int RunActDialog(unsigned short dialogId);
};
