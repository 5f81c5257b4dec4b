// Rules of the drawing layer that need no device: texture sizes, the cell
// mapping of mirrored pictures, the limits of image sizes and the driver's
// interface version text.
#pragma once

// n itself when it is 0 or a power of two, else the next power of two. A
// value with no larger power of two in an int, and a negative one, stays.
int NextPow2(int n);
// Rounds a texture size up to what the card takes: both sides to powers of
// two when pow2 is set, then both to the larger side when square is set.
void RoundTextureSize(int* width, int* height, int pow2, int square);

// Whether a size read from an image header can be loaded: no side longer
// than the editor reads (kMaxPictureSide), so a picture the editor refuses
// is refused here too, before a texture of its size is asked for.
bool IsLoadableImageSize(int width, int height);

// The column (or row) of the source that column j of a mirrored picture
// takes: each whole cell of cellSize columns is mirrored in place. A last
// cell narrower than cellSize, and every column when cellSize is 0, take
// their own column, so nothing past the picture's extent is read.
int MirrorCellIndex(int j, int cellSize, int extent);

// The number formed by the leading decimal digits of a driver's interface
// version text; 99999 when there are none or they make 0.
int ParseDDIVersion(const char* text);
const int kUnknownDDIVersion = 99999;
