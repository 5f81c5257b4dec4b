// The record base: one serialise operation that resets, copies, compares,
// reads, writes and fixes up a record, member by member, in a fixed order
// that is also the record's byte layout in a data file.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "common/PlatformFile.h"
#include "common/Containers.h"

enum SERIALMODE {
    SERIALMODE_RESET = 0,
    SERIALMODE_COPY = 1,
    SERIALMODE_COMPARE = 2,
    SERIALMODE_READ = 3,
    SERIALMODE_WRITE = 4,
    SERIALMODE_FIXUP = 5,
};

const unsigned DATA_VERSION = 461;

extern unsigned g_nDataVersion;
extern unsigned g_nFileVersion;
extern int g_bFixUpOnRead;
extern int g_bNewerFile;
// Set when a read met the end of the file or a count the file cannot hold;
// cleared when a data file is opened.
extern int g_bDataFileDamaged;

void SafeDelete(char** buffer);

class STRING_CLASS : public std::string {
public:
    STRING_CLASS() {}
    STRING_CLASS(const char* text) : std::string(text ? text : "") {}
    STRING_CLASS(const std::string& text) : std::string(text) {}
    STRING_CLASS(const STRING_CLASS& other) = default;
    STRING_CLASS& operator=(const STRING_CLASS& other)
    {
        std::string::operator=(other);
        return *this;
    }
    STRING_CLASS& operator=(const char* text)
    {
        Assign(text);
        return *this;
    }

    int Read(HANDLE file);
    void Write(HANDLE file);
    int FixLength();
    void RemoveCR();
    int IsDifferent(const STRING_CLASS& other) const;
    const char* Assign(const char* text);
};

// Which file versions hold a member: [since, until). A member added at N is
// Since(N); a member dropped at N is Until(N) and has no field.
struct SerialGate {
    unsigned since;
    unsigned until;
    bool Admits(unsigned version) const { return version >= since && version < until; }
};
inline SerialGate Always() { return {0u, UINT_MAX}; }
inline SerialGate Since(unsigned n) { return {n, UINT_MAX}; }
inline SerialGate Until(unsigned n) { return {0u, n}; }
inline SerialGate Between(unsigned since, unsigned until) { return {since, until}; }

class cSerial {
public:
    virtual ~cSerial() {}
    virtual int SubSerial1(SERIALMODE, const cSerial*, HANDLE, unsigned) { return 1; }
    virtual int SubSerial2(SERIALMODE, const cSerial*, HANDLE, unsigned) { return 1; }
    virtual int Serialize(SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version);
    virtual int Read(HANDLE file);
    virtual int Write(HANDLE file);
    // Reads the record into a copy of itself and takes the copy only when the
    // file held all of it, so a damaged file leaves the record as it was. A
    // record stored alone in a file overrides it with ReadAsideCopy; the
    // base reads in place.
    virtual int ReadAside(HANDLE file);

    int Init();
    int CopyFrom(const cSerial* other);
    static int IsEqual(const cSerial* a, const cSerial* b);
    int FixUp();
    cSerial& Assign(const cSerial& other);
    int Load(const char* path);
    int Save(const char* path);

    // Member handlers, one per member kind. Each returns 0 only when compare
    // mode finds a difference.
    template <class T>
    static int SerialValue(SERIALMODE mode, T* member, const T* other, HANDLE file);
    template <class T>
    static int SerialArray(SERIALMODE mode, T* member, const T* other, HANDLE file, int count);
    template <class T>
    static int SerialRawVector(SERIALMODE mode, VECTOR_CLASS<T>* member, const VECTOR_CLASS<T>* other,
                               HANDLE file);
    static int SerialIntVector(SERIALMODE mode, VECTOR_CLASS<int>* member, const VECTOR_CLASS<int>* other,
                               HANDLE file)
    {
        return SerialRawVector<int>(mode, member, other, file);
    }
    static int SerialIntVectors(SERIALMODE mode, VECTOR_CLASS<VECTOR_CLASS<int>>* member,
                                const VECTOR_CLASS<VECTOR_CLASS<int>>* other, HANDLE file);
    static int SerialString(SERIALMODE mode, STRING_CLASS* member, const STRING_CLASS* other, HANDLE file);
    template <class R>
    static int SerialRecordArray(SERIALMODE mode, R* member, const R* other, HANDLE file, int count);
    template <class R>
    static int SerialRecord(SERIALMODE mode, R* member, const R* other, HANDLE file);
    // Reads and discards the bytes of a member that newer versions dropped.
    static int SerialDropped(SERIALMODE mode, int width, HANDLE file);
    // A run-time link to another object. Files keep a 32-bit slot for it,
    // written as 0 and skipped on reading, which leaves no link: an address
    // means nothing in a file, nor fits 32 bits everywhere.
    template <class T>
    static int SerialLink(SERIALMODE mode, T** member, T* const* other, HANDLE file);

protected:
    template <class R>
    static int ReadAsideCopy(R* record, HANDLE file)
    {
        R copy(*record);
        const int result = copy.Read(file);
        if (g_bDataFileDamaged) return 0;
        *record = std::move(copy);
        return result;
    }
};

template <class T>
int cSerial::SerialLink(SERIALMODE mode, T** member, T* const* other, HANDLE file)
{
    switch (mode) {
    case SERIALMODE_RESET: *member = nullptr; return 1;
    case SERIALMODE_COPY: if (other) *member = *other; return 1;
    case SERIALMODE_COMPARE: return other && *member == *other;
    case SERIALMODE_READ: {
        int32_t stored = 0;
        ReadMember(file, &stored, 4);
        *member = nullptr;
        return 1;
    }
    case SERIALMODE_WRITE: {
        const int32_t none = 0;
        WriteMember(file, &none, 4);
        return 1;
    }
    default: return 1;
    }
}

template <class T>
int cSerial::SerialValue(SERIALMODE mode, T* member, const T* other, HANDLE file)
{
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");
    static_assert(!std::is_enum<T>::value || sizeof(T) == 4, "cSerial ENUM err sizeof(Member)");
    switch (mode) {
    case SERIALMODE_RESET: *member = T(); return 1;
    case SERIALMODE_COPY: if (other) *member = *other; return 1;
    case SERIALMODE_COMPARE: return other && *member == *other;
    case SERIALMODE_READ: ReadMember(file, member, (int)sizeof(T)); return 1;
    case SERIALMODE_WRITE: WriteMember(file, member, (int)sizeof(T)); return 1;
    default: return 1;
    }
}

template <class T>
int cSerial::SerialArray(SERIALMODE mode, T* member, const T* other, HANDLE file, int count)
{
    for (int i = 0; i < count; ++i)
        if (!SerialValue<T>(mode, member + i, other ? other + i : nullptr, file)) return 0;
    return 1;
}

template <class T>
int cSerial::SerialRawVector(SERIALMODE mode, VECTOR_CLASS<T>* member, const VECTOR_CLASS<T>* other,
                             HANDLE file)
{
    static_assert(std::is_trivially_copyable<T>::value, "raw vectors hold plain elements");
    switch (mode) {
    case SERIALMODE_RESET: member->clear(); return 1;
    case SERIALMODE_COPY: if (other) *member = *other; return 1;
    case SERIALMODE_COMPARE:
        if (!other || member->size() != other->size()) return 0;
        for (size_t i = 0; i < member->size(); ++i)
            if (std::memcmp(&(*member)[i], &(*other)[i], sizeof(T)) != 0) return 0;
        return 1;
    case SERIALMODE_READ: member->ReadRaw(file); return 1;
    case SERIALMODE_WRITE: member->WriteRaw(file); return 1;
    default: return 1;
    }
}

template <class R>
int cSerial::SerialRecord(SERIALMODE mode, R* member, const R* other, HANDLE file)
{
    switch (mode) {
    case SERIALMODE_RESET: member->cSerial::Init(); return 1;
    case SERIALMODE_COPY: if (other) *member = *other; return 1;
    case SERIALMODE_COMPARE: return other && cSerial::IsEqual(member, other);
    case SERIALMODE_READ: member->Read(file); return 1;
    case SERIALMODE_WRITE: member->Write(file); return 1;
    case SERIALMODE_FIXUP: member->FixUp(); return 1;
    default: return 1;
    }
}

template <class R>
int cSerial::SerialRecordArray(SERIALMODE mode, R* member, const R* other, HANDLE file, int count)
{
    for (int i = 0; i < count; ++i)
        if (!SerialRecord<R>(mode, member + i, other ? other + i : nullptr, file)) return 0;
    return 1;
}

// Reads count stored elements over the first ones of list, adding one
// element at a time: a count that the file's bytes cannot hold costs no more
// than the elements actually there, as the first element that runs out of
// bytes ends the read.
template <class T, class ReadOne>
void ReadStoredElements(VECTOR_CLASS<T>* list, int32_t count, HANDLE file, ReadOne readOne)
{
    if ((size_t)count < list->size()) list->erase(list->begin() + count, list->end());
    // Room taking at most twice the bytes left: a real list fits, and a
    // false count grows like any vector.
    const int64_t room = std::max<int64_t>(1, 2 * DataFileBytesLeft(file) / (int64_t)sizeof(T));
    list->reserve((size_t)std::min<int64_t>(count, room));
    // New elements are copies of one default element, as Resize makes them:
    // a record's constructor may cost more than its copy.
    std::optional<T> prototype;
    for (int32_t i = 0; i < count && !g_bDataFileDamaged; ++i) {
        if ((size_t)i == list->size()) {
            if (!prototype) prototype.emplace();
            list->push_back(*prototype);
        }
        readOne(&(*list)[(size_t)i]);
    }
}

// The handler of vector members: strings, records, and vectors of records.
template <class T>
struct SerialVector {
    static int Serial(SERIALMODE mode, VECTOR_CLASS<T>* member, const VECTOR_CLASS<T>* other, HANDLE file)
    {
        switch (mode) {
        case SERIALMODE_RESET: member->clear(); return 1;
        case SERIALMODE_COPY: if (other) *member = *other; return 1;
        case SERIALMODE_COMPARE: return other && Compare(*member, *other);
        case SERIALMODE_READ: Read(member, file); return 1;
        case SERIALMODE_WRITE: Write(*member, file); return 1;
        case SERIALMODE_FIXUP: FixUp(member); return 1;
        default: return 1;
        }
    }
    static void Read(VECTOR_CLASS<T>* member, HANDLE file)
    {
        int32_t count = 0;
        if (!ReadMember(file, &count, 4)) return;
        member->clear();
        // Every stored element takes at least one byte (a string four).
        if (count <= 0 || !CountFitsInFile(file, count, std::is_same<T, STRING_CLASS>::value ? 4 : 1)) return;
        ReadStoredElements(member, count, file, [file](T* element) { ReadElement(element, file); });
    }
    static void Write(VECTOR_CLASS<T>& member, HANDLE file)
    {
        uint32_t count = (uint32_t)member.size();
        WriteMember(file, &count, 4);
        for (T& element : member) WriteElement(&element, file);
    }
    static int Compare(const VECTOR_CLASS<T>& a, const VECTOR_CLASS<T>& b)
    {
        if (a.size() != b.size()) return 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (!EqualElements(a[i], b[i])) return 0;
        return 1;
    }
    static void FixUp(VECTOR_CLASS<T>* member)
    {
        for (T& element : *member) FixUpElement(&element);
    }

private:
    static void ReadElement(STRING_CLASS* s, HANDLE file) { s->Read(file); }
    static void ReadElement(cSerial* r, HANDLE file) { r->Read(file); }
    template <class E>
    static void ReadElement(VECTOR_CLASS<E>* v, HANDLE file) { SerialVector<E>::Read(v, file); }

    static void WriteElement(STRING_CLASS* s, HANDLE file) { s->Write(file); }
    static void WriteElement(cSerial* r, HANDLE file) { r->Write(file); }
    template <class E>
    static void WriteElement(VECTOR_CLASS<E>* v, HANDLE file) { SerialVector<E>::Write(*v, file); }

    static int EqualElements(const STRING_CLASS& a, const STRING_CLASS& b) { return !a.IsDifferent(b); }
    static int EqualElements(const cSerial& a, const cSerial& b) { return cSerial::IsEqual(&a, &b); }
    template <class E>
    static int EqualElements(const VECTOR_CLASS<E>& a, const VECTOR_CLASS<E>& b)
    {
        return SerialVector<E>::Compare(a, b);
    }

    static void FixUpElement(STRING_CLASS* s) { s->RemoveCR(); }
    static void FixUpElement(cSerial* r) { r->FixUp(); }
    template <class E>
    static void FixUpElement(VECTOR_CLASS<E>* v) { SerialVector<E>::FixUp(v); }
};

// Walks a record's members in stored order, one call per member, each with
// its version gate, so a record's member list reads like its stored layout:
//
//   cSerialWalk<cSkill> w(this, mode, other, file, version);
//   w.Value(&cSkill::m_nKind);
//   w.String(&cSkill::m_strName, Since(41));
//   w.Dropped(4, 120);
//   return w.Result();
//
// After the first difference in compare mode no further member is visited.
template <class R>
class cSerialWalk {
public:
    cSerialWalk(R* self, SERIALMODE mode, const cSerial* other, HANDLE file, unsigned version)
        : m_self(self), m_other(dynamic_cast<const R*>(other)), m_mode(mode), m_file(file), m_version(version)
    {
        if ((mode == SERIALMODE_COPY || mode == SERIALMODE_COMPARE) && !m_other) m_ok = 0;
    }

    int Result() const { return m_ok; }
    SERIALMODE Mode() const { return m_mode; }
    unsigned Version() const { return m_version; }
    const R* Other() const { return m_other; }

    template <class T>
    cSerialWalk& Value(T R::*m, SerialGate gate = Always())
    {
        if (Visit(gate)) m_ok = cSerial::SerialValue<T>(m_mode, &(m_self->*m), OtherOf(m), m_file);
        return *this;
    }
    template <class T, size_t N>
    cSerialWalk& Array(T (R::*m)[N], SerialGate gate = Always())
    {
        if (Visit(gate))
            m_ok = cSerial::SerialArray<T>(m_mode, m_self->*m, m_other ? m_other->*m : nullptr, m_file, (int)N);
        return *this;
    }
    cSerialWalk& String(STRING_CLASS R::*m, SerialGate gate = Always())
    {
        if (Visit(gate)) m_ok = cSerial::SerialString(m_mode, &(m_self->*m), OtherOf(m), m_file);
        return *this;
    }
    template <class T>
    cSerialWalk& RawVector(VECTOR_CLASS<T> R::*m, SerialGate gate = Always())
    {
        if (Visit(gate)) m_ok = cSerial::SerialRawVector<T>(m_mode, &(m_self->*m), OtherOf(m), m_file);
        return *this;
    }
    template <size_t N>
    cSerialWalk& RawVectorArray(VECTOR_CLASS<int> (R::*m)[N], SerialGate gate = Always())
    {
        for (size_t i = 0; i < N && Visit(gate); ++i)
            m_ok = cSerial::SerialRawVector<int>(m_mode, &(m_self->*m)[i], m_other ? &(m_other->*m)[i] : nullptr,
                                                 m_file);
        return *this;
    }
    cSerialWalk& IntVectors(VECTOR_CLASS<VECTOR_CLASS<int>> R::*m, SerialGate gate = Always())
    {
        if (Visit(gate)) m_ok = cSerial::SerialIntVectors(m_mode, &(m_self->*m), OtherOf(m), m_file);
        return *this;
    }
    template <class T>
    cSerialWalk& Vector(VECTOR_CLASS<T> R::*m, SerialGate gate = Always())
    {
        if (Visit(gate)) m_ok = SerialVector<T>::Serial(m_mode, &(m_self->*m), OtherOf(m), m_file);
        return *this;
    }
    template <class T, size_t N>
    cSerialWalk& Records(T (R::*m)[N], SerialGate gate = Always())
    {
        if (Visit(gate))
            m_ok = cSerial::SerialRecordArray<T>(m_mode, m_self->*m, m_other ? m_other->*m : nullptr, m_file, (int)N);
        return *this;
    }
    template <class T>
    cSerialWalk& Record(T R::*m, SerialGate gate = Always())
    {
        if (Visit(gate)) m_ok = cSerial::SerialRecord<T>(m_mode, &(m_self->*m), OtherOf(m), m_file);
        return *this;
    }
    template <class T>
    cSerialWalk& Link(T* R::*m, SerialGate gate = Always())
    {
        if (Visit(gate)) m_ok = cSerial::SerialLink<T>(m_mode, &(m_self->*m), OtherOf(m), m_file);
        return *this;
    }
    // A member dropped at version n: its width bytes are read and discarded.
    cSerialWalk& Dropped(int width, unsigned n) { return Dropped(width, Until(n)); }
    cSerialWalk& Dropped(int width, SerialGate gate)
    {
        if (Visit(gate)) m_ok = cSerial::SerialDropped(m_mode, width, m_file);
        return *this;
    }
    // A string dropped at version n: read and discarded.
    cSerialWalk& DroppedString(SerialGate gate)
    {
        if (Visit(gate) && m_mode == SERIALMODE_READ) {
            STRING_CLASS scratch;
            m_ok = scratch.Read(m_file);
        }
        return *this;
    }

private:
    bool Visit(SerialGate gate) const { return m_ok && gate.Admits(m_version); }
    template <class T>
    const T* OtherOf(T R::*m) const { return m_other ? &(m_other->*m) : nullptr; }

    R* m_self;
    const R* m_other;
    SERIALMODE m_mode;
    HANDLE m_file;
    unsigned m_version;
    int m_ok = 1;
};

// List files (the version word, then the u32 count and the elements).
template <class T>
void VECTOR_CLASS<T>::Read(HANDLE file)
{
    int32_t count = 0;
    if (!ReadMember(file, &count, 4)) return;
    if (count < 1) return;
    if (!CountFitsInFile(file, count, 1)) return;
    ReadStoredElements(this, count, file, [file](T* element) { element->Read(file); });
}

template <class T>
void VECTOR_CLASS<T>::Write(HANDLE file)
{
    uint32_t count = (uint32_t)this->size();
    WriteMember(file, &count, 4);
    for (T& element : *this) element.Write(file);
}

HANDLE OpenDataFile(const char* path);
BOOL CreateDataFile(HANDLE* out, const char* path);
BOOL CloseDataFile(HANDLE file);

// The one way a data file is written: `write` fills a new file beside the
// target, which takes the target's place only when every byte reached the
// disk. 1 on success; 0 leaves the old file as it was.
template <class F>
int WriteDataFile(const char* path, F&& write)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!CreateDataFile(&file, path)) return 0;
    write(file);
    return CloseDataFile(file) ? 1 : 0;
}

// A list file of its own: the version word, the count and the records.
template <class T>
int SaveListToFile(VECTOR_CLASS<T>& records, const char* path)
{
    return WriteDataFile(path, [&](HANDLE file) { records.Write(file); });
}

template <class T>
int VECTOR_CLASS<T>::LoadFile(VECTOR_CLASS<T>* list, const char* path)
{
    HANDLE file = OpenDataFile(path);
    if (file == INVALID_HANDLE_VALUE) return 0;
    // A damaged file must not leave a half-read list behind.
    VECTOR_CLASS<T> loaded(*list);
    loaded.Read(file);
    if (g_bFixUpOnRead)
        for (T& element : loaded) element.FixUp();
    CloseDataFile(file);
    if (g_bDataFileDamaged) return 0;
    list->swap(loaded);
    return 1;
}
