#include "editor/database/AnimPreview.h"

namespace {

void MoveText(STRING_CLASS& text, const char* axis, int move)
{
    std::string part;
    if (move > 0) FormatString(part, " %s+%d", axis, move);
    if (move < 0) FormatString(part, " %s%d", axis, move);
    text += part;
}

template <class F> void MoveFrameText(STRING_CLASS& text, const F& frame)
{
    FormatString(text, "%d-%d", frame.m_nCell, frame.m_nTime);
    MoveText(text, "X", frame.m_nMoveX);
    MoveText(text, "Y", frame.m_nMoveY);
}

}  // namespace

void FrameText(STRING_CLASS& text, const cCharaAnim& frame)
{
    MoveFrameText(text, frame);
    if (frame.m_bEffectStart) text += " エフェクト開始";
}

void FrameText(STRING_CLASS& text, const cEffectAnim& frame) { MoveFrameText(text, frame); }
