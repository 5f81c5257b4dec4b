// An event action as the editor stores it: its kind and its parameters,
// padded with zeros to the eight every kind reads at most.
#pragma once

#include <initializer_list>

#include "model/Event.h"

inline cEventAct MakeEventAct(EACT_KIND kind, std::initializer_list<int> ints = {})
{
    cEventAct act;
    act.m_eKind = kind;
    act.m_Ints.clear();
    for (int v : ints) act.m_Ints.push_back(v);
    while (act.m_Ints.Count() < 8) act.m_Ints.push_back(0);
    return act;
}
