/*
 * Steps a cAnimPlayer through its frame sequences. SetAnims installs the sequences and rewinds to
 * the start, SetAnim switches sequence unless the current frame refuses, and Update counts ticks,
 * moves to the next frame and acts on control frames.
 */
#include "common/AnimPlayer.h"

void cAnimPlayer::SetAnims(const VECTOR_CLASS<ANIM_FRAMES>& anims)
{
    m_Anims.Release();
    m_nAnim = m_nFrame = m_nCount = 0;
    m_Anims = anims;
}

cAnimFrame& cAnimPlayer::CurrentFrame() { return m_Anims.At(m_nAnim).At(m_nFrame); }

int cAnimPlayer::SetAnim(int index, int force)
{
    // A player without animations has no frame that could refuse.
    if (!force && !m_Anims.empty() && CurrentFrame().m_bNoInterrupt) return 0;
    m_nAnim = index;
    m_nFrame = 0;
    m_nCount = 0;
    return 1;
}

int cAnimPlayer::Update()
{
    if (m_Anims.empty()) return 0;
    ++m_nCount;
    // A frame of duration 2 shows on ticks 1 and 2; on tick 3 the count exceeds it, so the next
    // frame starts with the count at 1.
    if (m_nCount > CurrentFrame().m_nDuration) {
        ++m_nFrame;
        m_nCount = 1;
        ANIM_FRAMES& frames = m_Anims.At(m_nAnim);
        if (m_nFrame >= frames.Count()) {
            // A sequence without a closing control frame ends on its last frame.
            m_nFrame = frames.Count() > 0 ? frames.Count() - 1 : 0;
        } else {
            cAnimFrame& frame = frames.At(m_nFrame);
            if (frame.m_nValue == ANIM_JUMP)
                SetAnim(frame.m_nDuration, 1);
            else if (frame.m_nValue == ANIM_LOOP)
                m_nFrame = 0;
            else if (frame.m_nValue == ANIM_HOLD)
                m_nFrame -= 1;
        }
    }
    return CurrentFrame().m_nValue;
}

int cAnimPlayer::GetValue()
{
    if (m_Anims.empty()) return 0;
    return CurrentFrame().m_nValue;
}
