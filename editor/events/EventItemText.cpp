/*
 * Row texts for the lists of events and end conditions. Each overload clears the text and copies
 * in the record's name or text; the index is ignored. Passing the text through "%s" keeps a
 * percent sign in it from being read as a format.
 */
#include "editor/events/EventItemText.h"

#include "editor/framework/NumberFormat.h"
#include "model/EndCond.h"
#include "model/Event.h"

void MakeEventItemText(std::string& text, int, cEvent* event)
{
    text.clear();
    AppendFormat(text, "%s", event->m_sName.c_str());
}

void MakeEventItemText(std::string& text, int, cEndCond* condition)
{
    text.clear();
    AppendFormat(text, "%s", condition->m_sText.c_str());
}
