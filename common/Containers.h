// The growable array and the linked list used for every list of both
// programs. Their indexed access is guarded: a bad index is reported and the
// main window is closed, the way the code that made the access closes it,
// while the caller still gets an element to finish its step with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "common/PlatformFile.h"

// printf-style formatting, cut at 4196 characters.
void FormatString(std::string& out, const char* format, ...);

// Writes "err V[..]" / "err L[..]" to the trace and the report and closes
// the main window as GuardDestroysMainWnd(site) says; site is the source
// file the access is written in.
void ReportGuardedAccess(char kind, int index, int count, int elementSize, const char* site);

// How a program's own code closes the main window after a bad index:
// nonzero in the editor, which destroys it at once; the game posts WM_CLOSE.
extern int g_bGuardDestroysMainWnd;

// Whether a bad index met in the source file site (its path as the compiler
// names it) destroys the main window at once: never in the common platform
// library, which is built with the property sheet and posts WM_CLOSE in
// both programs (so that the editor asks before it ends); elsewhere as the
// program's own code does (g_bGuardDestroysMainWnd).
int GuardDestroysMainWnd(const char* site);

// The member reads and writes of a data file (common/DataFile.cpp), on the
// handles of OpenDataFile and CreateDataFile.
// Reads exactly size bytes of a stored member. A short read marks the file
// damaged and leaves the member as it was; once the file is damaged, nothing
// more is read until the next file is opened.
int ReadMember(HANDLE file, void* buffer, int size);
// Writes size bytes of a stored member; a short write fails the save.
void WriteMember(HANDLE file, const void* buffer, int size);
// Bytes of the file not yet read.
int64_t DataFileBytesLeft(HANDLE file);
// Whether count elements of at least bytesEach bytes can still be read, and
// fit one read call (under 2 GiB) together; a count that cannot marks the
// file damaged.
bool CountFitsInFile(HANDLE file, int64_t count, int64_t bytesEach);

template <class T>
class VECTOR_CLASS : public std::vector<T> {
public:
    typedef std::vector<T> Base;

    VECTOR_CLASS() {}
    explicit VECTOR_CLASS(int n) : Base((size_t)(n > 0 ? n : 0)) {}
    VECTOR_CLASS(std::initializer_list<T> items) : Base(items) {}
    VECTOR_CLASS(const VECTOR_CLASS& other) : Base(other) {}
    VECTOR_CLASS& operator=(const VECTOR_CLASS& other)
    {
        if (this != &other) Base::operator=(other);
        return *this;
    }

    int Count() const { return (int)this->size(); }

    // site: the source of the call, which the compiler fills in there, so
    // that a bad index closes the main window the way that code does.
    T& At(int index, const char* site = __builtin_FILE())
    {
        if (index >= 0 && index < (int)this->size()) return (*this)[(size_t)index];
        ReportGuardedAccess('V', index, (int)this->size(), (int)sizeof(T), site);
        return this->empty() ? Fallback() : this->front();
    }
    const T& At(int index, const char* site = __builtin_FILE()) const
    {
        return const_cast<VECTOR_CLASS*>(this)->At(index, site);
    }

    void Insert(unsigned index, const T& value)
    {
        if (index < this->size())
            InsertBefore(&At((int)index), value);
        else
            this->push_back(value);
    }

    int InsertBefore(const T* where, const T& value)
    {
        for (size_t i = 0; i < this->size(); ++i) {
            if (&(*this)[i] == where) {
                T copy(value);  // value may live in this vector
                this->insert(this->begin() + (std::ptrdiff_t)i, copy);
                return 1;
            }
        }
        return 0;
    }

    int Remove(const T* where)
    {
        for (size_t i = 0; i < this->size(); ++i) {
            if (&(*this)[i] == where) {
                this->erase(this->begin() + (std::ptrdiff_t)i);
                return 1;
            }
        }
        return 0;
    }

    int RemoveAt(unsigned index)
    {
        if (index >= this->size()) return 0;
        this->erase(this->begin() + (std::ptrdiff_t)index);
        return 1;
    }

    void Resize(int n)
    {
        size_t target = (size_t)(n > 0 ? n : 0);
        if (target <= this->size()) {
            this->erase(this->begin() + (std::ptrdiff_t)target, this->end());
            return;
        }
        const T prototype = T();
        this->reserve(target);
        while (this->size() < target) this->push_back(prototype);
    }

    void Fill(const T& value)
    {
        const T copy(value);
        for (T& element : *this) element = copy;
    }

    void Release() { Base().swap(*this); }

    // The raw form: u32 count, then each element's own bytes. A stored count
    // of 0 or below leaves the vector as it was.
    void ReadRaw(HANDLE file)
    {
        int32_t count = 0;
        if (!ReadMember(file, &count, 4)) return;
        if (count <= 0) return;
        if (!CountFitsInFile(file, count, (int64_t)sizeof(T))) return;
        // The elements are stored back to back as they lie in memory.
        Base::resize((size_t)count);
        ReadMember(file, this->data(), count * (int)sizeof(T));
    }

    void WriteRaw(HANDLE file) const
    {
        uint32_t count = (uint32_t)this->size();
        WriteMember(file, &count, 4);
        WriteMember(file, this->data(), (int)(this->size() * sizeof(T)));
    }

    // List files: the u32 element count and the elements. A count below 1
    // keeps the list as it was. Defined with the record base (Serial.h).
    void Read(HANDLE file);
    void Write(HANDLE file);
    static int LoadFile(VECTOR_CLASS<T>* list, const char* path);

private:
    static T& Fallback()
    {
        static T element;
        return element;
    }
};

template <class T>
class LIST_CLASS : public std::list<T> {
public:
    typedef std::list<T> Base;

    LIST_CLASS() {}
    LIST_CLASS(const LIST_CLASS& other) : Base(other) {}
    LIST_CLASS& operator=(const LIST_CLASS& other)
    {
        if (this == &other) return *this;
        this->resize(other.size(), T());
        auto to = this->begin();
        for (auto from = other.begin(); from != other.end(); ++from, ++to) *to = *from;
        return *this;
    }

    int Count() const { return (int)this->size(); }

    // site: as for VECTOR_CLASS<T>::At.
    T& At(int index, const char* site = __builtin_FILE())
    {
        if (index >= 0 && index < (int)this->size()) {
            auto it = this->begin();
            std::advance(it, index);
            return *it;
        }
        ReportGuardedAccess('L', index, (int)this->size(), (int)sizeof(T), site);
        return DefaultElement();
    }

    int Remove(const T& value)
    {
        for (auto it = this->begin(); it != this->end(); ++it) {
            if (*it == value) {
                this->erase(it);
                return 1;
            }
        }
        return 0;
    }

private:
    static T& DefaultElement()
    {
        static T element;
        return element;
    }
};
