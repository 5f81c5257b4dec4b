/*
 * Loads and saves world-map events and their pages. A cWorldEvent stores its cell, its name and
 * its page list. Each page stores its kind, its stage and its conditions, with fields added at
 * versions 54 and 107. Reading a page converts old stage data after the generic read. Both classes
 * call Normalize after reading and before writing, and an event's Normalize calls each page's.
 */
#include "model/WorldEvent.h"

int cWorldEventPage::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cWorldEventPage> w(this, mode, other, file, version);
    w.Value(&cWorldEventPage::m_eType);
    w.Value(&cWorldEventPage::m_nGraphic);
    w.Value(&cWorldEventPage::m_nStageNo);
    w.Value(&cWorldEventPage::m_bPassable);
    w.Value(&cWorldEventPage::m_bReplayable);
    w.Value(&cWorldEventPage::m_eGameClear);
    w.Value(&cWorldEventPage::m_nCondStage);
    w.Value(&cWorldEventPage::m_nGVal);
    w.Value(&cWorldEventPage::m_nGValValue);
    w.Value(&cWorldEventPage::m_eGValCmp);
    w.Value(&cWorldEventPage::m_bVariation, Since(54));
    w.Value(&cWorldEventPage::m_nVariationGVal, Since(54));
    w.Value(&cWorldEventPage::m_nVariationValue, Since(54));
    w.String(&cWorldEventPage::m_sStageName, Since(107));
    w.String(&cWorldEventPage::m_sStageFile);
    return w.Result();
}

int cWorldEventPage::Init()
{
    int result = cSerial::Init();
    // Set after cSerial::Init, so it matches the member's initializer of 1.
    m_nVariationGVal = 1;
    return result;
}

// Everything after the last dot becomes "stg2"; a path without a dot is
// kept. Works on the whole text, so a long stored path is not cut.
static void ChangeToStageExtension(STRING_CLASS* path)
{
    // Example: "stage01.stg" becomes "stage01.stg2", and "stage" with no dot is left as it is.
    size_t dot = path->rfind('.');
    if (dot == STRING_CLASS::npos) return;
    path->resize(dot + 1);
    path->append("stg2");
}

int cWorldEventPage::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    // Runs after the generic read, so the fields already hold the file's values. Files below 107
    // never stored a stage name, so it is cleared.
    if (g_nFileVersion < DATA_VERSION) {
        // Stage files were renamed to the "stg2" extension at 106.
        if (g_nFileVersion < 106 && !m_sStageFile.empty()) ChangeToStageExtension(&m_sStageFile);
        if (g_nFileVersion < 107) m_sStageName.clear();
    }
    Normalize();
    return result;
}

int cWorldEventPage::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

int cWorldEvent::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cWorldEvent> w(this, mode, other, file, version);
    w.Value(&cWorldEvent::m_nX);
    w.Value(&cWorldEvent::m_nY);
    w.String(&cWorldEvent::m_sName);
    w.Vector(&cWorldEvent::m_Pages);
    return w.Result();
}

int cWorldEvent::Init()
{
    int result = cSerial::Init();
    // A new event starts with exactly one page.
    m_Pages.Resize(1);
    Normalize();
    return result;
}

int cWorldEvent::Read(HANDLE file)
{
    int result = cSerial::Read(file);
    Normalize();
    return result;
}

int cWorldEvent::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

void cWorldEvent::Normalize()
{
    for (cWorldEventPage& page : m_Pages) page.Normalize();
}
