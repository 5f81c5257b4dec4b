/*
 * Reads and writes help entries: each cEdHelp walks its parent heading, then its title, then its
 * vector of body texts, and each body text walks its one string.
 */
#include "model/EdHelp.h"

int cEdHelpText::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEdHelpText> w(this, mode, other, file, version);
    w.String(&cEdHelpText::m_sText);
    return w.Result();
}

void cEdHelp::Init()
{
    cSerial::Init();
    m_Text.Resize(1);
}

int cEdHelp::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEdHelp> w(this, mode, other, file, version);
    w.String(&cEdHelp::m_sParent);
    w.String(&cEdHelp::m_sTitle);
    w.Vector(&cEdHelp::m_Text);
    return w.Result();
}
