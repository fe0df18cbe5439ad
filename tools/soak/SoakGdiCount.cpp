// SoakGdiCount.dll: loaded into the game process by SoakProbe.exe where GetGuiResources counts
// nothing (Wine). On attach it counts the process's live GDI objects by type, writes them to
// the file beside itself (its name + ".txt") and refuses to stay loaded.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// Wine's GDI handles are table indices from 32 up, taken also without their generation word.
constexpr ULONG_PTR kFirstHandle = 0x20, kLastHandle = 0xFFFF;

void WriteCounts(HINSTANCE self) {
    int total = 0, bitmaps = 0, dcs = 0, brushes = 0, pens = 0, fonts = 0, regions = 0;
    for (ULONG_PTR value = kFirstHandle; value <= kLastHandle; ++value) {
        const DWORD type = GetObjectType(reinterpret_cast<HGDIOBJ>(value));
        if (type == 0) continue;
        ++total;
        if (type == OBJ_BITMAP) ++bitmaps;
        if (type == OBJ_DC || type == OBJ_MEMDC) ++dcs;
        if (type == OBJ_BRUSH) ++brushes;
        if (type == OBJ_PEN || type == OBJ_EXTPEN) ++pens;
        if (type == OBJ_FONT) ++fonts;
        if (type == OBJ_REGION) ++regions;
    }
    char path[MAX_PATH + 8] = {};
    const DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    std::strcat(path, ".txt");
    char line[256];
    const int size = std::snprintf(
        line, sizeof line, "gdi=%d bitmaps=%d dcs=%d brushes=%d pens=%d fonts=%d regions=%d\n",
        total, bitmaps, dcs, brushes, pens, fonts, regions);
    const HANDLE file =
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(size), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    WriteCounts(self);
    return FALSE;  // counted: nothing of the probe stays in the game
}
