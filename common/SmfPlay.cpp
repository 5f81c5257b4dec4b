// The conversion of the format-0 image into MIDI stream records; pure, so it
// is shared by the player and its tests on every build.
#include "common/SmfPlay.h"

#include <cstring>

namespace {

const int kRecordHeader = 12;  // delta time, stream id, event word

void PutU32LE(unsigned char* p, unsigned value)
{
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(value >> (8 * i));
}

unsigned GetU32LE(const unsigned char* p)
{
    return (unsigned)p[0] | ((unsigned)p[1] << 8) | ((unsigned)p[2] << 16) | ((unsigned)p[3] << 24);
}

void PutRecord(unsigned char* at, unsigned delta, unsigned event)
{
    PutU32LE(at, delta);
    PutU32LE(at + 4, 0);
    PutU32LE(at + 8, event);
}

}  // namespace

int cSmfPlay::FillEvents(const unsigned char* image, int position, int end, unsigned char* buffer, int capacity,
                         int* recorded)
{
    std::memset(buffer, 0, (size_t)capacity);
    int written = 0;
    int lastRecord = -1;
    // Events skipped without a record (other meta events) are consumed only
    // together with the record that carries their time: when the buffer ends
    // after them, the next buffer reads them again and keeps the timing.
    int committed = position;
    unsigned carried = 0;
    bool endOfTrack = false;
    int pos = position;
    const unsigned char* limit = image + end;
    while (pos < end) {
        unsigned delta = 0;
        int used = SmfFormat::ReadVarLen(image + pos, limit, &delta);
        if (!used || pos + used >= end) {
            committed = end;
            break;
        }
        int p = pos + used;
        unsigned char status = image[p];
        unsigned time = carried + delta;
        if (status == 0xF0 || status == 0xF7) {
            unsigned count = 0;
            int countBytes = SmfFormat::ReadVarLen(image + p + 1, limit, &count);
            if (!countBytes || count > (unsigned)(end - (p + 1 + countBytes))) {
                committed = end;
                break;
            }
            int next = p + 1 + countBytes + (int)count;
            int bytes = (int)count + 1;
            int size = kRecordHeader + ((bytes + 3) & ~3);
            if (size > capacity) {
                // Larger than a whole buffer: it can never be sent, so it is
                // dropped and its time passes on to the next event.
                carried = time;
                pos = next;
                continue;
            }
            if (written + size > capacity) break;
            PutRecord(buffer + written, time, SMF_MEVT_LONGMSG | (unsigned)bytes);
            buffer[written + kRecordHeader] = status;
            std::memcpy(buffer + written + kRecordHeader + 1, image + p + 1 + countBytes, count);
            lastRecord = written;
            written += size;
            carried = 0;
            pos = committed = next;
            continue;
        }
        if (status == 0xFF) {
            if (p + 1 >= end) {
                committed = end;
                break;
            }
            unsigned char type = image[p + 1];
            unsigned count = 0;
            int countBytes = SmfFormat::ReadVarLen(image + p + 2, limit, &count);
            if (!countBytes || count > (unsigned)(end - (p + 2 + countBytes))) {
                committed = end;
                break;
            }
            int data = p + 2 + countBytes;
            int next = data + (int)count;
            if (type == 0x2F && count == 0) {
                if (written + kRecordHeader > capacity) break;
                PutRecord(buffer + written, time, SMF_MEVT_F_CALLBACK | SMF_END_OF_TRACK_EVENT);
                written += kRecordHeader;
                committed = end;
                endOfTrack = true;
                break;
            }
            if (type == 0x51 && count == 3) {
                if (written + kRecordHeader > capacity) break;
                unsigned tempo = ((unsigned)image[data] << 16) | ((unsigned)image[data + 1] << 8) | image[data + 2];
                PutRecord(buffer + written, time, SMF_MEVT_TEMPO | tempo);
                lastRecord = written;
                written += kRecordHeader;
                carried = 0;
                pos = committed = next;
                continue;
            }
            carried = time;
            pos = next;
            continue;
        }
        int dataBytes = (status >= 0xC0 && status <= 0xDF) ? 1 : 2;
        if (p + 1 + dataBytes > end) {
            committed = end;
            break;
        }
        if (written + kRecordHeader > capacity) break;
        unsigned event = SMF_MEVT_SHORTMSG | status | ((unsigned)image[p + 1] << 8);
        if (dataBytes == 2) event |= (unsigned)image[p + 2] << 16;
        PutRecord(buffer + written, time, event);
        lastRecord = written;
        written += kRecordHeader;
        carried = 0;
        pos = committed = p + 1 + dataBytes;
    }
    // The device reports this record when it plays it: the moment to fill
    // the next buffer.
    if (!endOfTrack && lastRecord >= 0) {
        unsigned char* word = buffer + lastRecord + 8;
        PutU32LE(word, GetU32LE(word) | SMF_MEVT_F_CALLBACK);
    }
    *recorded = written;
    return committed - position;
}
