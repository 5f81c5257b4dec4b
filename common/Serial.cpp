/*
 * Resets, copies, compares, reads, writes and fixes up records by calling the virtual Serialize
 * with one mode. Reads pass g_nFileVersion and every other mode passes g_nDataVersion, so the
 * gates in a record's Serialize follow the file being read. When g_bFixUpOnRead is set, a read is
 * followed by FixUp. Strings are stored as a 32-bit length that counts a trailing zero, followed
 * by those bytes. Load judges success only by g_bDataFileDamaged.
 */
#include "common/Serial.h"

#include <new>

#include "common/DataFile.h"

unsigned g_nDataVersion = 0;
unsigned g_nFileVersion = 0;
int g_bFixUpOnRead = 0;
int g_bNewerFile = 0;
int g_bDataFileDamaged = 0;

void SafeDelete(char** buffer)
{
    if (*buffer) {
        delete[] *buffer;
        *buffer = nullptr;
    }
}

int STRING_CLASS::Read(HANDLE file)
{
    uint32_t n = 0;
    // Every path returns 1; a length that cannot be read leaves the string as it was.
    if (!ReadMember(file, &n, 4)) return 1;
    // A stored length of 1 is the lone terminator, which is how Write stores an empty string.
    if (n == 1) {
        clear();
        return 1;
    }
    // The length is checked against the file before a buffer of n bytes is allocated.
    if (!CountFitsInFile(file, n, 1)) return 1;
    // The stored bytes end with a zero; the text is what comes before the first.
    std::string stored((size_t)n, '\0');
    if (ReadMember(file, &stored[0], (int)n)) assign(stored.c_str());
    return 1;
}

void STRING_CLASS::Write(HANDLE file)
{
    // The length counts the terminator. "abc" is stored as 4, then a, b, c and 0; the empty string
    // is stored as 1 with no bytes after it.
    uint32_t n = (uint32_t)FixLength() + 1;
    WriteMember(file, &n, 4);
    if (n != 1) WriteMember(file, c_str(), (int)n);
}

int STRING_CLASS::FixLength()
{
    // Cuts the string at its first embedded zero, so the stored length matches what c_str() shows:
    // "ab\0c" becomes "ab", length 2.
    size_t zero = find('\0');
    if (zero != npos) resize(zero);
    return (int)size();
}

void STRING_CLASS::RemoveCR()
{
    erase(std::remove(begin(), end(), '\r'), end());
}

int STRING_CLASS::IsDifferent(const STRING_CLASS& other) const
{
    // Compared as zero-terminated texts, as the system's string compare does.
    return std::strcmp(c_str(), other.c_str()) != 0;
}

const char* STRING_CLASS::Assign(const char* text)
{
    if (!text) {
        clear();
        return nullptr;
    }
    assign(text);
    return c_str();
}

int cSerial::Serialize(SERIALMODE, const cSerial*, HANDLE, unsigned) { return 1; }

int cSerial::Read(HANDLE file)
{
    int result = Serialize(SERIALMODE_READ, nullptr, file, g_nFileVersion);
    // The fix-up result replaces the read result.
    if (g_bFixUpOnRead) result = FixUp();
    return result;
}

int cSerial::Write(HANDLE file) { return Serialize(SERIALMODE_WRITE, nullptr, file, g_nDataVersion); }

int cSerial::Init() { return Serialize(SERIALMODE_RESET, nullptr, INVALID_HANDLE_VALUE, g_nDataVersion); }

int cSerial::CopyFrom(const cSerial* other)
{
    return Serialize(SERIALMODE_COPY, other, INVALID_HANDLE_VALUE, g_nDataVersion);
}

int cSerial::IsEqual(const cSerial* a, const cSerial* b)
{
    return const_cast<cSerial*>(a)->Serialize(SERIALMODE_COMPARE, b, INVALID_HANDLE_VALUE, g_nDataVersion);
}

int cSerial::FixUp() { return Serialize(SERIALMODE_FIXUP, nullptr, INVALID_HANDLE_VALUE, g_nDataVersion); }

cSerial& cSerial::Assign(const cSerial& other)
{
    if (this != &other) CopyFrom(&other);
    return *this;
}

int cSerial::SerialString(SERIALMODE mode, STRING_CLASS* member, const STRING_CLASS* other, HANDLE file)
{
    switch (mode) {
    case SERIALMODE_RESET: member->clear(); return 1;
    case SERIALMODE_COPY: if (other) *member = *other; return 1;
    case SERIALMODE_COMPARE: return other && !member->IsDifferent(*other);
    case SERIALMODE_READ: member->Read(file); return 1;
    case SERIALMODE_WRITE: member->Write(file); return 1;
    case SERIALMODE_FIXUP: member->RemoveCR(); return 1;
    default: return 1;
    }
}

int cSerial::SerialIntVectors(SERIALMODE mode, VECTOR_CLASS<VECTOR_CLASS<int>>* member,
                              const VECTOR_CLASS<VECTOR_CLASS<int>>* other, HANDLE file)
{
    switch (mode) {
    case SERIALMODE_RESET: member->clear(); return 1;
    case SERIALMODE_COPY: if (other) *member = *other; return 1;
    case SERIALMODE_COMPARE:
        if (!other || member->size() != other->size()) return 0;
        for (size_t i = 0; i < member->size(); ++i)
            if (!SerialRawVector<int>(mode, &(*member)[i], &(*other)[i], file)) return 0;
        return 1;
    case SERIALMODE_READ: {
        int32_t count = 0;
        if (!ReadMember(file, &count, 4)) return 1;
        member->clear();
        // A count of zero or less leaves the member empty, since it was cleared just above.
        if (count <= 0 || !CountFitsInFile(file, count, 4)) return 1;
        ReadStoredElements(member, count, file, [file](VECTOR_CLASS<int>* inner) { inner->ReadRaw(file); });
        return 1;
    }
    case SERIALMODE_WRITE: {
        uint32_t count = (uint32_t)member->size();
        WriteMember(file, &count, 4);
        for (const VECTOR_CLASS<int>& inner : *member) inner.WriteRaw(file);
        return 1;
    }
    default: return 1;
    }
}

int cSerial::SerialDropped(SERIALMODE mode, int width, HANDLE file)
{
    static char scratch[8];
    // Only read mode consumes bytes: 1 to 8 bytes go into a shared scratch buffer and are thrown
    // away.
    if (mode == SERIALMODE_READ && width > 0 && width <= (int)sizeof(scratch)) ReadMember(file, scratch, width);
    return 1;
}

int cSerial::ReadAside(HANDLE file) { return Read(file); }

int cSerial::Load(const char* path)
{
    HANDLE file = OpenDataFile(path);
    if (file == INVALID_HANDLE_VALUE) return 0;
    // The result of ReadAside is ignored. Opening the file clears g_bDataFileDamaged, so only this
    // read can set it.
    ReadAside(file);
    CloseDataFile(file);
    // A file that ended before the record did is a failed load.
    return g_bDataFileDamaged ? 0 : 1;
}

int cSerial::Save(const char* path)
{
    // Write's own result is dropped; success depends on the file being created and then closed.
    return WriteDataFile(path, [this](HANDLE file) { Write(file); });
}
