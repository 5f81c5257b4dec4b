/*
 * Serializes compatibility types and their influences, and drops every influence whose target
 * index is not a type of the list the type belongs to.
 */
#include "model/CompatiType.h"

#include <algorithm>

cInfl::cInfl()
{
    cSerial::Init();
    m_nTarget = 1;
}

int cInfl::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cInfl> w(this, mode, other, file, version);
    w.Value(&cInfl::m_nTarget);
    w.Value(&cInfl::m_eParam);
    w.Value(&cInfl::m_eOp);
    w.Value(&cInfl::m_nOperand);
    return w.Result();
}

void cCompatiType::Init()
{
    cSerial::Init();
    m_bCategSymbol = 0;
    m_nSymbol = 0;
    m_Infl.clear();
}

void cCompatiType::Normalize(size_t types)
{
    m_Infl.erase(std::remove_if(m_Infl.begin(), m_Infl.end(),
                                [types](const auto& infl) { return (size_t)(unsigned)infl.m_nTarget >= types; }),
                 m_Infl.end());
}

int cCompatiType::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cCompatiType> w(this, mode, other, file, version);
    w.String(&cCompatiType::m_sName);
    w.Value(&cCompatiType::m_bCategSymbol, Since(341));
    w.Value(&cCompatiType::m_nSymbol, Since(341));
    w.Vector(&cCompatiType::m_Infl);
    return w.Result();
}

int cCompatiType::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // The category-symbol flag is gated Since(341); files of version 340 or older get 1 here
    // instead of the 0 from Init.
    if (g_nFileVersion <= 340) m_bCategSymbol = 1;
    return result;
}

void NormalizeCompatiTypes(VECTOR_CLASS<cCompatiType>* types)
{
    // Every type is checked against the full size of this list.
    for (cCompatiType& type : *types) type.Normalize(types->size());
}
