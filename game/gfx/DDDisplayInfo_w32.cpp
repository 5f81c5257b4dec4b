// The display block of the game's report, and the driver's DirectX interface
// version, both read from the DirectX diagnostic provider where needed.
#include "game/gfx/DDContext.h"

#include <initguid.h>
#include <dxdiag.h>

#include <string>

#include "common/DisplayState.h"
#include "common/PlatformFile.h"
#include "common/Report.h"
#include "common/SystemInfo.h"
#include "game/gfx/DDRules.h"

namespace {

// Sizes both the ANSI buffer of a property and the wide buffer of a container's name. Each buffer
// has one element more, so it always ends in a zero.
const int kDiagTextBytes = 100;

// The provider and its root container; empty when either cannot be had.
struct DXDIAG_ROOT {
    IDxDiagProvider* lpProvider = nullptr;
    IDxDiagContainer* lpRoot = nullptr;

    // COM must already be initialized on the thread; both callers call CoInitialize before making
    // one. When CoCreateInstance fails, both pointers stay null. When Initialize or
    // GetRootContainer fails, only lpRoot is null, and the provider is kept so the destructor
    // still releases it.
    DXDIAG_ROOT()
    {
        if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                                    (void**)&lpProvider))) {
            lpProvider = nullptr;
            return;
        }
        DXDIAG_INIT_PARAMS params = {};
        params.dwSize = sizeof(params);
        params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
        params.bAllowWHQLChecks = FALSE;
        params.pReserved = nullptr;
        if (FAILED(lpProvider->Initialize(&params)) || FAILED(lpProvider->GetRootContainer(&lpRoot))) lpRoot = nullptr;
    }
    // Releases the root before the provider that gave it. This has to run before the caller's
    // CoUninitialize, so each caller holds the object in an inner block.
    ~DXDIAG_ROOT()
    {
        ReleaseCom(lpRoot);
        ReleaseCom(lpProvider);
    }
    // Copying is deleted, so the two interfaces are released exactly once.
    DXDIAG_ROOT(const DXDIAG_ROOT&) = delete;
    DXDIAG_ROOT& operator=(const DXDIAG_ROOT&) = delete;
};

// A string property in the ANSI code page, cut to 100 bytes.
bool ReadDiagText(IDxDiagContainer* container, const wchar_t* name, std::string* text)
{
    VARIANT value;
    VariantInit(&value);
    bool found = false;
    // Only a non-null BSTR counts. A failed GetProp or another variant type leaves *text untouched
    // and answers false.
    if (SUCCEEDED(container->GetProp(name, &value)) && value.vt == VT_BSTR && value.bstrVal) {
        char buffer[kDiagTextBytes + 1] = {};
        // At most 100 bytes are written into the zero-filled 101-byte buffer, so its last byte
        // always stays a terminator.
        WideCharToMultiByte(CP_ACP, 0, value.bstrVal, -1, buffer, kDiagTextBytes, nullptr, nullptr);
        *text = buffer;
        found = true;
    }
    // Runs on every path and frees whatever GetProp put in the variant.
    VariantClear(&value);
    return found;
}

// Reads szDDIVersionEnglish of the first display device only (child index 0) and hands it to
// ParseDDIVersion. Any failed step, or a count of zero devices, gives kUnknownDDIVersion. Each
// container that was obtained is released before returning.
int DDIVersionOfFirstDevice(IDxDiagContainer* root)
{
    IDxDiagContainer* devices = nullptr;
    if (FAILED(root->GetChildContainer(L"DxDiag_DisplayDevices", &devices))) return kUnknownDDIVersion;
    int version = kUnknownDDIVersion;
    DWORD count = 0;
    wchar_t name[kDiagTextBytes + 1] = {};
    IDxDiagContainer* device = nullptr;
    if (SUCCEEDED(devices->GetNumberOfChildContainers(&count)) && count > 0 &&
        SUCCEEDED(devices->EnumChildContainerNames(0, name, kDiagTextBytes)) &&
        SUCCEEDED(devices->GetChildContainer(name, &device))) {
        std::string text;
        if (ReadDiagText(device, L"szDDIVersionEnglish", &text)) version = ParseDDIVersion(text.c_str());
        device->Release();
    }
    devices->Release();
    return version;
}

const char* FormatMark(HRESULT hr)
{
    // Gives one mark for each of D3D_OK, D3DERR_NOTAVAILABLE and D3DERR_INVALIDCALL, and a fourth
    // for any other result.
    if (hr == D3D_OK) return "○ ";
    if (hr == D3DERR_NOTAVAILABLE) return "× ";
    if (hr == D3DERR_INVALIDCALL) return "？ ";
    return "－ ";
}

// For each usage flag, writes one line saying whether the back buffer's format can serve as a
// surface and as a texture of that usage, checked with that same format as the display format. For
// example, D3DUSAGE_RENDERTARGET writes "RE-SU" and "RE-TE", each followed by its mark.
void WriteFormatTable(FILE* file, UINT adapter)
{
    static const struct {
        const char* surface;
        const char* texture;
        DWORD usage;
    } kUsages[] = {
        {"AU-SU", "AU-TE", D3DUSAGE_AUTOGENMIPMAP}, {"DE-SU", "DE-TE", D3DUSAGE_DEPTHSTENCIL},
        {"DM-SU", "DM-TE", D3DUSAGE_DMAP},          {"DO-SU", "DO-TE", D3DUSAGE_DONOTCLIP},
        {"DY-SU", "DY-TE", D3DUSAGE_DYNAMIC},       {"NP-SU", "NP-TE", D3DUSAGE_NPATCHES},
        {"PO-SU", "PO-TE", D3DUSAGE_POINTS},        {"RT-SU", "RT-TE", D3DUSAGE_RTPATCHES},
        {"RE-SU", "RE-TE", D3DUSAGE_RENDERTARGET},  {"SO-SU", "SO-TE", D3DUSAGE_SOFTWAREPROCESSING},
        {"WR-SU", "WR-TE", D3DUSAGE_WRITEONLY},
    };
    const D3DFORMAT format = lpDTCon->BackBufferFormat;
    for (const auto& line : kUsages) {
        const HRESULT surface =
            lpD3D->CheckDeviceFormat(adapter, lpDTCon->DeviceType, format, line.usage, D3DRTYPE_SURFACE, format);
        const HRESULT texture =
            lpD3D->CheckDeviceFormat(adapter, lpDTCon->DeviceType, format, line.usage, D3DRTYPE_TEXTURE, format);
        std::fprintf(file, "%s%s%s%s\n", line.surface, FormatMark(surface), line.texture, FormatMark(texture));
    }
}

// Writes one block per adapter: a header with its index, the identifier's description and driver,
// then the texture size and blend limits. The four caps flags appear only when set, and the format
// table only when withFormats is nonzero.
void WriteAdapter(FILE* file, UINT adapter, int withFormats)
{
    std::fprintf(file, "---デバイス%d\n", (int)adapter);
    D3DADAPTER_IDENTIFIER9 id = {};
    lpD3D->GetAdapterIdentifier(adapter, 0, &id);
    std::fprintf(file, "Description : %s\n", id.Description);
    // Only the low 32 bits of the driver version are printed.
    std::fprintf(file, "Driver : %s %d\n", id.Driver, (int)id.DriverVersion.LowPart);
    D3DCAPS9 caps = {};
    lpD3D->GetDeviceCaps(adapter, lpDTCon->DeviceType, &caps);
    std::fprintf(file, "TextureMaxSize : (%d,%d)\n", (int)caps.MaxTextureWidth, (int)caps.MaxTextureHeight);
    std::fprintf(file, "TextureMaxBlend : (%d,%d)\n", (int)caps.MaxTextureBlendStages,
                 (int)caps.MaxSimultaneousTextures);
    if (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD)
        std::fprintf(file, "D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD\n");
    if (caps.TextureCaps & D3DPTEXTURECAPS_POW2) std::fprintf(file, "D3DPTEXTURECAPS_POW2\n");
    if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) std::fprintf(file, "D3DPTEXTURECAPS_SQUAREONLY\n");
    if (caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) std::fprintf(file, "D3DCAPS2_DYNAMICTEXTURES\n");
    if (withFormats) WriteFormatTable(file, adapter);
}

}  // namespace

// Appends to the report named by g_szReportFileName. "rt+" needs the file to exist already, and
// the seek to the end keeps what was written before. Answers 0 with no name or a file that cannot
// be opened, and 1 otherwise.
int WriteDisplayInfo(int withFormats)
{
    if (!g_szReportFileName[0]) return 0;
    FILE* file = std::fopen(HostPath(g_szReportFileName).c_str(), "rt+");
    if (!file) return 0;
    std::fseek(file, 0, SEEK_END);
    std::fprintf(file, g_bDDWindowed ? "Mode : Window\n" : "Mode : Fullscreen\n");
    std::fprintf(file, "Bpp : %d\n", g_nDisplayBpp);
    if (lpDD) {
        DDSCAPS2 caps = {};
        caps.dwCaps = DDSCAPS_VIDEOMEMORY;
        DWORD total = 0, available = 0;
        // Video memory comes in bytes and is printed in megabytes, so 268435456 bytes gives
        // 256.000MB. This block and the refresh rate appear only when DirectDraw exists.
        lpDD->GetAvailableVidMem(&caps, &total, &available);
        std::fprintf(file, "VRAM Total : %.3fMB\n", total / 1024.0 / 1024.0);
        std::fprintf(file, "VRAM Free : %.3fMB\n", available / 1024.0 / 1024.0);
        DWORD frequency = 0;
        lpDD->GetMonitorFrequency(&frequency);
        std::fprintf(file, "RR : %u\n", (unsigned)frequency);
    }
    if (lpDTCon) WriteD3DInfo(file, withFormats);
    std::fclose(file);
    return 1;
}

// Needs the context, the Direct3D object and the device, and answers 0 without them or when COM
// cannot start. The inner block ends the DXDIAG_ROOT, releasing its interfaces, before
// CoUninitialize.
int WriteD3DInfo(FILE* file, int withFormats)
{
    if (!lpDTCon || !lpD3D || !lpDevice) return 0;
    if (FAILED(CoInitialize(nullptr))) return 0;
    {
        DXDIAG_ROOT diag;
        if (diag.lpRoot) {
            IDxDiagContainer* system = nullptr;
            if (SUCCEEDED(diag.lpRoot->GetChildContainer(L"DxDiag_SystemInfo", &system))) {
                std::string version;
                if (ReadDiagText(system, L"szDirectXVersionLongEnglish", &version) && !version.empty())
                    std::fprintf(file, "%s\n", version.c_str());
                // Written only when the system container was found. The value is truncated to
                // whole megabytes, so 536870912 bytes gives 512.
                std::fprintf(file, "TextureMem : %dMB\n", (int)(lpDevice->GetAvailableTextureMem() / 1048576));
                system->Release();
            }
            // Adapters come from Direct3D but are listed only when the diagnostic root exists.
            const UINT adapters = lpD3D->GetAdapterCount();
            for (UINT i = 0; i < adapters; ++i) WriteAdapter(file, i, withFormats);
        }
    }
    CoUninitialize();
    return 1;
}

// Where IsOSVersionAtLeast(6, 0) holds, answers 9 without asking the diagnostic provider.
// Otherwise it reads the first display device's driver.
int GetDriverDDIVersion()
{
    if (IsOSVersionAtLeast(6, 0)) return 9;
    return ReadDriverDDIVersion();
}

int ReadDriverDDIVersion()
{
    // Answers 0 when COM cannot start, and kUnknownDDIVersion when the provider or its root cannot
    // be had.
    if (FAILED(CoInitialize(nullptr))) return 0;
    int version = kUnknownDDIVersion;
    {
        DXDIAG_ROOT diag;
        if (diag.lpRoot) version = DDIVersionOfFirstDevice(diag.lpRoot);
    }
    CoUninitialize();
    return version;
}
