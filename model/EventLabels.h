// The choices of the event editors' combo boxes: page conditions and the
// parameters of the event actions. As with the option tables, a stored
// parameter is the index of its text and each table ends with an empty text.
#pragma once

extern const char* const g_EventTimingLabels[24];
extern const char* const g_EventPosCondLabels[5];
extern const char* const g_EventCharaCondLabels[7];
extern const char* const g_EventExistLabels[3];
extern const char* const g_MessagePosLabels[12];
extern const char* const g_MessageTimeLabels[4];
extern const char* const g_MessageWidthLabels[3];
extern const char* const g_MessagePicturePosLabels[10];
extern const char* const g_PicturePosLabels[12];
extern const char* const g_PictureTimeLabels[4];
extern const char* const g_CursorTargetLabels[5];
extern const char* const g_WarpTargetLabels[3];
extern const char* const g_ChipRangeLabels[8];
extern const char* const g_ChipScopeLabels[3];
extern const char* const g_StatusCharaLabels[2];
extern const char* const g_StatusTargetLabels[3];
extern const char* const g_StatusOperandLabels[5];
extern const char* const g_VariableKindLabels[3];
extern const char* const g_RandomSkillModeLabels[3];
extern const char* const g_OperatorLabels[8];
extern const char* const g_CompareLabels[9];

// The statuses an event's status action can change, with the limits of its
// constant and random operands.
struct cEActStatusInfo {
    const char* m_sName;
    int m_nMin;
    int m_nMax;
    int m_nReserved1;
    int m_nReserved2;
};

extern const cEActStatusInfo g_EActStatusInfo[2];
