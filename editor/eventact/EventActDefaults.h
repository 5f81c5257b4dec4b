// What a new event action of each kind starts with, and the sizing of an
// action's parameters to its kind. Pure: the action dialogs call it on the
// action they edit.
#pragma once

#include "model/Event.h"

// The int and text parameters resized to the counts of the action's kind:
// leading values stay, new ints are 0 and new texts empty. A kind outside
// the kind table leaves the action untouched.
void SizeEventActParams(cEventAct* act);

// The values a new action of its kind starts with, written over the sized
// parameters; every parameter the kind lists no value for is left alone.
void WriteEventActDefaults(cEventAct* act);

// The dialog resource that edits a kind; 0 for the kinds without one.
unsigned short EventActDialogId(int kind);
// The kind a dialog resource edits; -1 for any other resource.
int EventActKindOfDialog(int dialogId);
