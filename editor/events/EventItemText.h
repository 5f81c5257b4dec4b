// The row text of the lists of stage events and of a stage's end
// conditions: the event's name, the condition's text.
#pragma once

#include <string>

class cEvent;
class cEndCond;

void MakeEventItemText(std::string& text, int index, cEvent* event);
void MakeEventItemText(std::string& text, int index, cEndCond* condition);
