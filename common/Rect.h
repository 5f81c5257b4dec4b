// Four 32-bit ints laid out like the Win32 RECT, so a pointer to one can be
// handed to the API directly. Window objects also keep sizes in it: left and
// top 0, right the width and bottom the height.
#pragma once

struct cRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    void Clear() { left = top = right = bottom = 0; }
    void Set(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void Copy(const cRect& other) { *this = other; }
};
