// The few Win32 handle and value types that pure code names, declared
// compatibly with <windows.h> so both can be included in either order.
#pragma once

#include "common/PlatformFile.h"

struct HWND__;
typedef struct HWND__* HWND;
typedef unsigned int UINT;
