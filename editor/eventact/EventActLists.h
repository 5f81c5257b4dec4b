// The choice lists of the action dialogs' combo boxes, built from the
// project's lists and the open stage. Entry k of a list stands for the
// element k + the list's first element; the dialogs bind the combos with
// that first element as their offset. Pure.
#pragma once

#include "common/Containers.h"
#include "common/Serial.h"

typedef VECTOR_CLASS<STRING_CLASS> EACT_CHOICES;

// The open stage's position groups from element 1, "01 name".
void MakePosGroupChoices(EACT_CHOICES* out);
// The allies from element 1, "001 name".
void MakeFriendChoices(EACT_CHOICES* out);
// The lands from element 0, numbered from 1: "001 name" is land 0.
void MakeLandChoices(EACT_CHOICES* out);
// The sounds from element 1, "001 name".
void MakeSoundChoices(EACT_CHOICES* out);
// The BGMs from element 0: "なし", then "001 name" on.
void MakeBgmChoices(EACT_CHOICES* out);
// The pictures from element 1, "001 name".
void MakePictureChoices(EACT_CHOICES* out);
// The common variables from element 1, "001 name".
void MakeGValChoices(EACT_CHOICES* out);

// "OFF" and "ON", ended by an empty text like the label tables.
extern const char* const g_EActOnOffLabels[3];
// The names of the statuses an event's status action changes ("HP", "SP").
void MakeEActStatusChoices(EACT_CHOICES* out);
// The skill lists from element 0, numbered from 1: "01 name" is list 0.
void MakeSkillGroupChoices(EACT_CHOICES* out);
