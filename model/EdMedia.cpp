/*
 * Reads and writes the media list entries: a picture, a sound effect and a music piece each walk
 * their name, the flag for taking the name from the file, and their path, in that order, and a
 * background walks its name, display type, chip size, path, colour and two scroll values. The Init
 * methods give a new or cleared entry its defaults, which also stand for any field an older file
 * does not hold.
 */
#include "model/EdMedia.h"

int cEdPicture::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEdPicture> w(this, mode, other, file, version);
    w.String(&cEdPicture::m_sName);
    w.Value(&cEdPicture::m_bNameIsFileName);
    w.String(&cEdPicture::m_sPath);
    return w.Result();
}

void cEdSound::Init()
{
    cSerial::Init();
    // cEdPicture has no Init of its own, so only sounds and music start with this flag at 1; a new
    // picture keeps 0.
    m_bNameIsFileName = 1;
}

int cEdSound::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEdSound> w(this, mode, other, file, version);
    w.String(&cEdSound::m_sName);
    w.Value(&cEdSound::m_bNameIsFileName);
    w.String(&cEdSound::m_sPath);
    return w.Result();
}

void cEdBgm::Init()
{
    cSerial::Init();
    m_nVolume = 100;
    m_bNameIsFileName = 1;
}

int cEdBgm::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEdBgm> w(this, mode, other, file, version);
    w.String(&cEdBgm::m_sName);
    w.Value(&cEdBgm::m_bNameIsFileName);
    w.String(&cEdBgm::m_sPath);
    // The volume is walked only for files from version 100 on; reading an older file leaves
    // m_nVolume as Init set it, 100 percent.
    w.Value(&cEdBgm::m_nVolume, Since(100));
    return w.Result();
}

void cEdBack::Init()
{
    cSerial::Init();
    // A 32 x 32 chip is the default size; the scroll values start at 0.
    m_nChipWidth = 32;
    m_nChipHeight = 32;
    m_dScrollX = 0.0;
    m_dScrollY = 0.0;
}

int cEdBack::Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
{
    cSerialWalk<cEdBack> w(this, mode, other, file, version);
    w.String(&cEdBack::m_sName);
    w.Value(&cEdBack::m_eDisplayType);
    w.Value(&cEdBack::m_nChipWidth);
    w.Value(&cEdBack::m_nChipHeight);
    w.String(&cEdBack::m_sPath);
    // The colour is three separate bytes, red, green, blue, and this order is part of the file
    // layout.
    w.Value(&cEdBack::m_byRed);
    w.Value(&cEdBack::m_byGreen);
    w.Value(&cEdBack::m_byBlue);
    w.Value(&cEdBack::m_dScrollX);
    w.Value(&cEdBack::m_dScrollY);
    return w.Result();
}
