// Helpers for the music tests under Windows: recording stand-ins for Ogg
// players, the libraries next to the test program, and fixture files.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/GgsPlay.h"
#include "common/MesBox.h"
#include "common/VoxPlay.h"
#include "tests/TestFiles.h"

// A player that writes every call into a shared log; Load succeeds for paths
// that contain "good".
struct FakeVox : VOX_PLAYER {
    int id = 0;
    std::vector<std::string>* log = nullptr;
};

namespace fakevox {
inline void Put(VOX_PLAYER* self, const std::string& call)
{
    FakeVox* f = static_cast<FakeVox*>(self);
    f->log->push_back(std::to_string(f->id) + ":" + call);
}
inline unsigned char VOX_CALL Load(VOX_PLAYER* s, const char* path)
{
    Put(s, std::string("load ") + path);
    return std::string(path).find("good") != std::string::npos;
}
inline void VOX_CALL Play(VOX_PLAYER* s) { Put(s, "play"); }
inline void VOX_CALL Stop(VOX_PLAYER* s) { Put(s, "stop"); }
inline void VOX_CALL Prepare(VOX_PLAYER* s) { Put(s, "prepare"); }
inline void VOX_CALL SetLoop(VOX_PLAYER* s, int n) { Put(s, "loop " + std::to_string(n)); }
inline unsigned char VOX_CALL IsPlaying(VOX_PLAYER*) { return 0; }
inline void VOX_CALL SetVolume(VOX_PLAYER* s, float v) { Put(s, "volume " + std::to_string(v)); }
inline int VOX_CALL GetZero(VOX_PLAYER*) { return 0; }
inline void VOX_CALL Destroy(VOX_PLAYER* s) { Put(s, "destroy"); }
inline void VOX_CALL Nothing(VOX_PLAYER*) {}
inline void VOX_CALL Seek(VOX_PLAYER* s, float v) { Put(s, "seek " + std::to_string(v)); }
const VOX_OPS kOps = {Load, Play, Stop, Prepare, SetLoop, IsPlaying, SetVolume,
                      GetZero, GetZero, Destroy, Nothing, Nothing, Seek};
}  // namespace fakevox

// Replaces the players of a bound cOggPlay with recording stand-ins (the
// library's own are destroyed first).
inline void UseFakePlayers(cOggPlay* ogg, std::vector<FakeVox>* fakes, std::vector<std::string>* log)
{
    fakes->resize((size_t)ogg->m_nPlayers);
    for (int i = 0; i < ogg->m_nPlayers; ++i) {
        VOX_PLAYER* real = ogg->m_ppPlayers[i];
        if (real) real->ops->Destroy(real);
        FakeVox& f = (*fakes)[(size_t)i];
        f.ops = &fakevox::kOps;
        f.id = i;
        f.log = log;
        ogg->m_ppPlayers[i] = &f;
    }
}

// Moves a library away from the program's folder for one test and puts it
// back afterwards.
class HiddenLibrary {
public:
    explicit HiddenLibrary(const wchar_t* name)
        : m_path(ProgramFolderFile(name)), m_hidden(m_path + L".hidden")
    {
        m_moved = MoveFileW(m_path.c_str(), m_hidden.c_str()) != 0;
    }
    ~HiddenLibrary()
    {
        if (m_moved) MoveFileW(m_hidden.c_str(), m_path.c_str());
    }
    bool Moved() const { return m_moved; }

private:
    std::wstring m_path, m_hidden;
    bool m_moved = false;
};

// Message boxes are recorded, never shown.
inline int AnswerBox(const MesBoxRecord&) { return IDOK; }

// Boxes answered by AnswerBox for one test; whatever took them before
// takes them again afterwards.
class AnsweredBoxes {
public:
    AnsweredBoxes() : m_previous(SetMesBoxSink(AnswerBox)) {}
    ~AnsweredBoxes() { SetMesBoxSink(m_previous); }
    AnsweredBoxes(const AnsweredBoxes&) = delete;
    AnsweredBoxes& operator=(const AnsweredBoxes&) = delete;

private:
    MesBoxSinkFn m_previous;
};

inline std::string SourceFile(const char* relative)
{
    const char* root = std::getenv("Q2_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

// Copies a fixture of the repository into the working folder.
inline bool CopyFixture(const char* relative, const char* name)
{
    std::vector<uint8_t> bytes = ReadAllBytes(SourceFile(relative));
    if (bytes.empty()) return false;
    WriteAllBytes(name, bytes);
    return true;
}
