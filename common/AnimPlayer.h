// Steps frame animations one tick at a time and tells its owner which
// picture cell to show.
#pragma once

#include "common/Containers.h"

// Control values of a frame.
enum {
    ANIM_HOLD = -1,  // the previous frame stays
    ANIM_LOOP = -2,  // back to the first frame
    ANIM_JUMP = -3,  // to the animation named by the duration
};

struct cAnimFrame {
    int m_nValue = 0;        // picture cell, or a control value
    int m_nDuration = 0;     // ticks shown; for a jump, the target animation
    int m_bNoInterrupt = 0;  // SetAnim without force is refused while current
};

typedef VECTOR_CLASS<cAnimFrame> ANIM_FRAMES;

class cAnimPlayer {
public:
    VECTOR_CLASS<ANIM_FRAMES> m_Anims;
    int m_nAnim = 0;
    int m_nFrame = 0;
    int m_nCount = 0;

    void SetAnims(const VECTOR_CLASS<ANIM_FRAMES>& anims);
    // 1 switched, 0 refused.
    int SetAnim(int index, int force);
    // One tick; the current frame's value after it (0 with no animations).
    int Update();
    int GetValue();

private:
    cAnimFrame& CurrentFrame();
};
