// Writes records as an older release would have and reads them back through
// a real data file, so that version gates and upgrades run as in a load.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/DataFile.h"
#include "common/Serial.h"
#include "tests/TestFiles.h"

typedef std::vector<uint8_t> Bytes;

// The stored form of a record (without the file's version word) as written
// by a release of the given data version.
inline Bytes StoredBytes(cSerial& record, unsigned version = DATA_VERSION)
{
    const unsigned saved = g_nDataVersion;
    g_nDataVersion = version;
    const char* path = "records1_out.dat";
    HANDLE file = INVALID_HANDLE_VALUE;
    EXPECT_TRUE(CreateDataFile(&file, path));
    record.Write(file);
    EXPECT_TRUE(CloseDataFile(file));
    g_nDataVersion = saved;
    Bytes bytes = ReadAllBytes(path);
    EXPECT_GE(bytes.size(), 4u);
    return Bytes(bytes.begin() + 4, bytes.end());
}

// Reads one record from a data file of the given version holding body, and
// checks that the record took exactly the bytes stored for it.
template <class R>
void ReadStored(R& record, unsigned version, const Bytes& body)
{
    Bytes image;
    PutU32(image, version);
    image.insert(image.end(), body.begin(), body.end());
    const char* path = "records1_in.dat";
    WriteAllBytes(path, image);
    HANDLE file = OpenDataFile(path);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    record.Read(file);
    EXPECT_EQ(0, DataFileBytesLeft(file)) << "record left bytes unread at version " << version;
    EXPECT_EQ(0, g_bDataFileDamaged) << "record read past its bytes at version " << version;
    CloseDataFile(file);
}

// Writes at one version and reads back at the same version into a fresh record.
template <class R>
R RoundTrip(R& record, unsigned version = DATA_VERSION)
{
    Bytes body = StoredBytes(record, version);
    R back;
    ReadStored(back, version, body);
    return back;
}

inline size_t FindU32(const Bytes& bytes, uint32_t marker)
{
    for (size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], &marker, 4) == 0) return i;
    ADD_FAILURE() << "marker not found";
    return bytes.size();
}

inline uint32_t U32At(const Bytes& bytes, size_t offset)
{
    uint32_t v = 0;
    std::memcpy(&v, &bytes[offset], 4);
    return v;
}

// Keeps a global list as it was before the test.
template <class T>
class KeepGlobal {
public:
    explicit KeepGlobal(T& global) : m_global(global), m_saved(global) {}
    ~KeepGlobal() { m_global = m_saved; }

private:
    T& m_global;
    T m_saved;
};
