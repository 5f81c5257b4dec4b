/*
 * Windows side of the path functions: conversion against the current folder, folder listing with
 * FindFirstFileA, the common open and save dialogs, and opening Explorer on a file. Each dialog
 * runs under a cModalHold taken just before the call and released by its destructor on every
 * return, so no other window of the thread takes input meanwhile.
 */
#include "common/Path.h"

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <cstdio>
#include <cstring>

#include "common/ModalHold.h"

int MakeRelativePath(char* path)
{
    // A path already relative is returned unchanged with 1.
    if (PathIsRelativeA(path)) return 1;
    char current[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, current);
    // GetCurrentDirectoryA gives 0 on failure and the needed size when MAX_PATH is too small; both
    // return 0.
    if (n == 0 || n >= MAX_PATH) return 0;
    char relative[MAX_PATH];
    // Fails when no relative path exists, such as for a file on another drive; path is then left
    // unchanged.
    if (!PathRelativePathToA(relative, current, FILE_ATTRIBUTE_DIRECTORY, path, FILE_ATTRIBUTE_NORMAL)) return 0;
    std::snprintf(path, MAX_PATH, "%s", relative);
    return 1;
}

int MakeAbsolutePath(char* path)
{
    if (!PathIsRelativeA(path)) return 1;
    char current[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, current);
    if (n == 0 || n >= MAX_PATH) return 0;
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path, MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH) full[0] = '\0';
    std::snprintf(path, MAX_PATH, "%s", full);
    return 1;
}

int MakeRelativePathStr(STRING_CLASS* path)
{
    char copy[MAX_PATH];
    std::snprintf(copy, sizeof(copy), "%s", path->c_str());
    int result = MakeRelativePath(copy);
    *path = copy;
    return result;
}

int EnumFiles(VECTOR_CLASS<STRING_CLASS>* list, const char* folder, const char* extension)
{
    char pattern[MAX_PATH];
    // Folder "data" and extension "bmp" give the pattern data\*.bmp; each match becomes data\name.
    std::snprintf(pattern, sizeof(pattern), "%s\\*.%s", folder, extension);
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(pattern, &found);
    if (find == INVALID_HANDLE_VALUE) return 0;
    do {
        char path[MAX_PATH];
        std::snprintf(path, sizeof(path), "%s\\%s", folder, found.cFileName);
        list->push_back(STRING_CLASS(path));
    } while (FindNextFileA(find, &found));
    FindClose(find);
    // Reached only after at least one entry was appended.
    return 1;
}

int OpenFileDialog(HWND owner, char* file, int length, const char* folder, const char* title, const char* filter,
                   const char* defaultExtension, int multiSelect, VECTOR_CLASS<STRING_CLASS>* files)
{
    // Zero-filled so the dialog opens with no name and the result stays terminated within length
    // bytes for CollectChosenFiles.
    std::memset(file, 0, (size_t)length);
    OPENFILENAMEA ofn;
    std::memset(&ofn, 0, sizeof(ofn));
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.hInstance = owner ? (HINSTANCE)GetWindowLongPtrA(owner, GWLP_HINSTANCE) : nullptr;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = (DWORD)length;
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defaultExtension;
    ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON | OFN_EXPLORER;
    if (multiSelect) ofn.Flags |= OFN_ALLOWMULTISELECT;
    // Taken last, right before the dialog, so the hold spans just the dialog; the owner's
    // top-level window is left for the dialog itself to disable.
    const cModalHold hold(owner);
    if (!GetOpenFileNameA(&ofn)) return 0;
    // The buffer holds a single path or a folder with names; either becomes full paths appended to
    // files.
    if (files) CollectChosenFiles(file, length, files);
    return 1;
}

int SaveFileDialog(HWND owner, char* file, const char* folder, const char* title, const char* filter,
                   const char* defaultExtension, int keepName)
{
    // A nonzero keepName leaves the caller's text as the starting name; file must hold MAX_PATH
    // bytes.
    if (!keepName) std::memset(file, 0, MAX_PATH);
    OPENFILENAMEA ofn;
    std::memset(&ofn, 0, sizeof(ofn));
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defaultExtension;
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ALLOWMULTISELECT |
                OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON | OFN_EXPLORER;
    const cModalHold hold(owner);
    // 0 when the author cancels or the dialog fails.
    return GetSaveFileNameA(&ofn) ? 1 : 0;
}

int ShowInExplorer(const char* path, HWND owner)
{
    char windows[MAX_PATH];
    UINT n = GetWindowsDirectoryA(windows, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) windows[0] = '\0';
    // Room for the Windows folder and the program name after it.
    char program[MAX_PATH + 16];
    std::snprintf(program, sizeof(program), "%s\\EXPLORER.EXE", windows);
    char current[MAX_PATH];
    n = GetCurrentDirectoryA(MAX_PATH, current);
    if (n == 0 || n >= MAX_PATH) current[0] = '\0';
    STRING_CLASS parameters, folder;
    // The file's full path and its folder become Explorer's /select argument and working folder.
    MakeExplorerArgs(path, current, &parameters, &folder);

    SHELLEXECUTEINFOA info;
    std::memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    // Asks for the process handle, which is closed right after the call.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = owner;
    info.lpVerb = "open";
    info.lpFile = program;
    info.lpParameters = parameters.c_str();
    info.lpDirectory = folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    BOOL result = ShellExecuteExA(&info);
    // The caller has no use for the process.
    if (info.hProcess) CloseHandle(info.hProcess);
    return result;
}
