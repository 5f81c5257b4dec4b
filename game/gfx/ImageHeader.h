// The size of a PNG or BMP image read from its header alone, so a texture
// can be created at its final size before the picture is decoded.
#pragma once

// 1 with the size; 0 after reporting why (a file that cannot be opened only
// when reportOpenFailure is set).
int ReadPngSize(int* width, int* height, const char* path, int reportOpenFailure);
// The sides as ReadBmpSides reads them.
int ReadBmpSize(int* width, int* height, const char* path, int reportOpenFailure);
