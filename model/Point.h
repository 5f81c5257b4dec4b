// A cell of a map: column x, row y. Stored as two raw 32-bit ints, so lists
// of cells keep the plain-data vector form.
#pragma once

struct cPoint {
    int x = 0;
    int y = 0;
};

inline bool operator==(const cPoint& a, const cPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const cPoint& a, const cPoint& b) { return !(a == b); }
