// The row texts of animation frames and the looping sequence the preview
// player runs for an animation record. Pure.
#pragma once

#include "common/AnimPlayer.h"
#include "model/CharaAnim.h"
#include "model/EffectAnim.h"

// "cell-time", then " X+n"/" Xn" and " Y+n"/" Yn" for non-zero moves, and
// for a character frame " エフェクト開始" when the effect starts there.
void FrameText(std::string& text, const cCharaAnim& frame);
void FrameText(std::string& text, const cEffectAnim& frame);

// One entry per frame (cell, display time), then the loop entry.
template <class F> ANIM_FRAMES MakePreviewSequence(const VECTOR_CLASS<F>& frames)
{
    ANIM_FRAMES sequence;
    for (const F& f : frames) sequence.push_back({f.m_nCell, f.m_nTime, 0});
    sequence.push_back({ANIM_LOOP, 0, 0});
    return sequence;
}

// Loads the record's sequence as the player's only animation.
template <class P> void LoadPreview(cAnimPlayer& player, const P& pattern)
{
    player.SetAnims(VECTOR_CLASS<ANIM_FRAMES>{MakePreviewSequence(pattern.m_Frames)});
}
