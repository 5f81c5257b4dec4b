// Draw batches: blits queued instead of drawn, then drawn together, sorted so
// that the quads of one texture come one after the other, in runs that share
// every state. And the fill batch, its counterpart for rectangle fills. The
// drawing itself is the Direct3D side's; these records decide what is drawn
// in which order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/gfx/DDTypes.h"

// One queued blit, with the colour, factor and stage it was queued under.
struct BATCH_QUAD {
    int nSeq = 0;  // quads queued before it
    int nPriority = 0;
    SD* lpDst = nullptr;
    SD* lpSrc = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int nFlags = 0;
    uint32_t dwColor = 0;
    uint32_t dwFactor = 0;
    STAGE_STATE Stage = {};
    uint32_t dwReserved = 0;
    int bPositional = 0;  // the priority came from a positional group

    BATCH_QUAD() = default;
    BATCH_QUAD(int seq, int priority, SD* dst, SD* src, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
               int flags, uint32_t color, uint32_t factor, const STAGE_STATE& stage, uint32_t reserved,
               int positional);

    // Whether the two can be drawn in one run.
    bool SharesRunWith(const BATCH_QUAD& o) const;
};

// A priority group: every quad from its source (at its source position, when
// positional) draws at its priority.
struct BATCH_GROUP {
    SD* lpSrc;
    int bPositional;
    int sx, sy;
    int nPriority;
};

// Groups draw after every plain quad: plain priorities count up from 0.
const int kBatchGroupStep = 100000;

struct DRAW_BATCH {
    int bActive = 0;
    VECTOR_CLASS<BATCH_QUAD> Quads;
    int nPriorityCounter = 0;
    int bSorted = 0;
    VECTOR_CLASS<BATCH_GROUP> Groups;

    // The priority a quad from src at (sx, sy) gets now, and whether it is
    // positional; a plain priority uses up the counter.
    int TakePriority(SD* src, int sx, int sy, int* positional);
    // Queues a quad with its sequence number and priority.
    void Queue(BATCH_QUAD quad);
    BATCH_GROUP* FindOrAddGroup(SD* src, int positional, int sx, int sy);
    // By priority, then queue order.
    void Sort();
    // The end of the run that starts at quad begin.
    size_t RunEnd(size_t begin) const;
};

// The open batches, innermost last. At kMaxOpenBatches an opening is only
// counted, so that its closing can be told apart and ignored too.
const int kMaxOpenBatches = 100;
extern LIST_CLASS<DRAW_BATCH> g_BatchStack;
extern DRAW_BATCH* g_lpCurrentBatch;
extern int g_nIgnoredBatches;
void PushDrawBatch(int sorted);
// The batch a closing ends, or null when it ends an ignored opening or none
// is open.
DRAW_BATCH* BatchToClose();
void PopDrawBatch();

struct FILL_RECT {
    SD* lpSD;
    int x, y, w, h;
    uint32_t dwColor;
};

struct FILL_BATCH {
    int bCollecting = 0;
    VECTOR_CLASS<FILL_RECT> Rects;

    void Clear(int empty)
    {
        if (empty) Rects.clear();
    }
    // The end of the run of rectangles on one surface that starts at begin.
    size_t RunEnd(size_t begin) const;
};
extern FILL_BATCH g_FillBatch;

// A vertex colour and a texture stage for one blit.
struct BLEND_PARAM {
    uint32_t dwColor;
    STAGE_STATE Stage;
};
