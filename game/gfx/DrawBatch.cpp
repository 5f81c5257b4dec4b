/*
 * Queues blits and fills so they can be drawn later. PushDrawBatch makes a new batch current, and
 * Queue stamps each quad with its queue order and a priority from TakePriority. That priority adds
 * the offsets of the groups that FindOrAddGroup registered for the quad's source. Sort then orders
 * the quads by priority, and RunEnd splits them into runs that share one state. Openings beyond
 * the limit are only counted, and BatchToClose uses up that count before naming a batch, so each
 * closing pairs with its opening.
 */
#include "game/gfx/DrawBatch.h"

#include <algorithm>

LIST_CLASS<DRAW_BATCH> g_BatchStack;
DRAW_BATCH* g_lpCurrentBatch = nullptr;
int g_nIgnoredBatches = 0;
FILL_BATCH g_FillBatch;

BATCH_QUAD::BATCH_QUAD(int seq, int priority, SD* dst, SD* src, int x_, int y_, int w_, int h_, int sx_, int sy_,
                       int sw_, int sh_, int flags, uint32_t color, uint32_t factor, const STAGE_STATE& stage,
                       uint32_t reserved, int positional)
    : nSeq(seq), nPriority(priority), lpDst(dst), lpSrc(src), x(x_), y(y_), w(w_), h(h_), sx(sx_), sy(sy_), sw(sw_),
      sh(sh_), nFlags(flags), dwColor(color), dwFactor(factor), Stage(stage), dwReserved(reserved),
      bPositional(positional)
{
}

bool BATCH_QUAD::SharesRunWith(const BATCH_QUAD& o) const
{
    return lpDst == o.lpDst && lpSrc == o.lpSrc && dwColor == o.dwColor && dwFactor == o.dwFactor &&
           nFlags == o.nFlags && Stage == o.Stage;
}

int DRAW_BATCH::TakePriority(SD* src, int sx, int sy, int* positional)
{
    // In a sorted batch, a later quad from the same source reuses the earlier quad's priority, so
    // sorting places it next to that quad. A positional earlier quad must also match on source
    // position.
    if (bSorted) {
        for (const BATCH_QUAD& q : Quads) {
            if (q.lpSrc == src && (!q.bPositional || (q.sx == sx && q.sy == sy))) {
                *positional = q.bPositional;
                return q.nPriority;
            }
        }
    }
    // The counter advances even when groups add to the priority. The third plain quad gets 2, or
    // 100002 when its source has the first group.
    int priority = nPriorityCounter++;
    *positional = 0;
    for (const BATCH_GROUP& g : Groups) {
        if (g.lpSrc != src || (g.bPositional && (g.sx != sx || g.sy != sy))) continue;
        priority += g.nPriority;
        if (g.bPositional) *positional = 1;
    }
    return priority;
}

void DRAW_BATCH::Queue(BATCH_QUAD quad)
{
    int positional = 0;
    // nSeq breaks ties between equal priorities, which std::sort alone would leave in no fixed
    // order.
    quad.nSeq = Quads.Count();
    quad.nPriority = TakePriority(quad.lpSrc, quad.sx, quad.sy, &positional);
    quad.bPositional = positional;
    Quads.push_back(quad);
}

BATCH_GROUP* DRAW_BATCH::FindOrAddGroup(SD* src, int positional, int sx, int sy)
{
    for (BATCH_GROUP& g : Groups) {
        if (g.lpSrc != src) continue;
        // A non-positional request, or a non-positional group, matches on the source alone.
        if (positional && g.bPositional && (g.sx != sx || g.sy != sy)) continue;
        return &g;
    }
    // The n-th group gets n x kBatchGroupStep, so the second group is 200000 and draws after the
    // first.
    Groups.push_back({src, positional, sx, sy, (Groups.Count() + 1) * kBatchGroupStep});
    return &Groups.back();
}

void DRAW_BATCH::Sort()
{
    std::sort(Quads.begin(), Quads.end(), [](const BATCH_QUAD& a, const BATCH_QUAD& b) {
        return a.nPriority != b.nPriority ? a.nPriority < b.nPriority : a.nSeq < b.nSeq;
    });
}

size_t DRAW_BATCH::RunEnd(size_t begin) const
{
    size_t end = begin + 1;
    while (end < Quads.size() && Quads[end].SharesRunWith(Quads[begin])) ++end;
    return end;
}

void PushDrawBatch(int sorted)
{
    // The ignored opening pushes nothing and leaves g_lpCurrentBatch as it was.
    if (g_BatchStack.Count() >= kMaxOpenBatches) {
        ++g_nIgnoredBatches;
        return;
    }
    g_BatchStack.push_back(DRAW_BATCH());
    g_lpCurrentBatch = &g_BatchStack.back();
    g_lpCurrentBatch->bActive = 1;
    g_lpCurrentBatch->bSorted = sorted;
}

DRAW_BATCH* BatchToClose()
{
    if (g_nIgnoredBatches > 0) {
        --g_nIgnoredBatches;
        return nullptr;
    }
    return g_lpCurrentBatch;
}

void PopDrawBatch()
{
    if (g_BatchStack.empty()) return;
    g_BatchStack.pop_back();
    // After a close, the enclosing batch becomes current again, or none when the stack is empty.
    g_lpCurrentBatch = g_BatchStack.empty() ? nullptr : &g_BatchStack.back();
}

size_t FILL_BATCH::RunEnd(size_t begin) const
{
    size_t end = begin + 1;
    while (end < Rects.size() && Rects[end].lpSD == Rects[begin].lpSD) ++end;
    return end;
}
