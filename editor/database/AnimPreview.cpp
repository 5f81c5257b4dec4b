/*
 * Builds the list-row text of character and effect animation frames: the cell and time, then each
 * non-zero X and Y move, and for a character frame a marker where its effect starts.
 */
#include "editor/database/AnimPreview.h"

namespace {

void MoveText(std::string& text, const char* axis, int move)
{
    // A zero move leaves part empty, so nothing is appended. A negative move prints its own minus
    // sign, so only a positive one gets "+".
    std::string part;
    if (move > 0) FormatString(part, " %s+%d", axis, move);
    if (move < 0) FormatString(part, " %s%d", axis, move);
    text += part;
}

template <class F> void MoveFrameText(std::string& text, const F& frame)
{
    FormatString(text, "%d-%d", frame.m_nCell, frame.m_nTime);
    MoveText(text, "X", frame.m_nMoveX);
    MoveText(text, "Y", frame.m_nMoveY);
}

}  // namespace

void FrameText(std::string& text, const cCharaAnim& frame)
{
    MoveFrameText(text, frame);
    if (frame.m_bEffectStart) text += " エフェクト開始";
}

void FrameText(std::string& text, const cEffectAnim& frame) { MoveFrameText(text, frame); }
