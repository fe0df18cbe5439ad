// A resource library opened as a data file, with the string, bitmap, icon and sound reads of the
// tests.
#include "DataLibrary.h"

#include "Inventory.h"
#include "SkinNumber.h"

#include "Gdi.h"

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>

// Reads strings, bitmaps, icons and sounds out of a library mapped as data, and separately
// inspects a PE file's raw bytes. The resource reads share the module handle opened by the
// constructor, so check IsLoaded before relying on them. Bitmaps are converted to one top-down
// 32-bit layout, which At indexes as row times width plus column. It also swaps red and blue: the
// stored 0x00C80000 comes back as RGB(200, 0, 0), which is 0x000000C8.
COLORREF CBitmapPixels::At(int x, int y) const {
    DWORD rgb = m_pixels[static_cast<size_t>(y) * m_nWidth + x];
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A failed load does not throw; it leaves a null module, which IsLoaded reports.
CDataLibrary::CDataLibrary(const std::string& path)
    : m_strPath(path),
      m_module(LoadLibraryExA(path.c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}

std::string CDataLibrary::ReadString(UINT id, int bufferSize, bool* present) const {
    std::vector<char> buffer(bufferSize, 0);
    int length = LoadStringA(Get(), id, buffer.data(), bufferSize);
    // A string that is present but empty also has length 0, so it counts as missing.
    if (present) *present = length > 0;
    return std::string(buffer.data());
}

long CDataLibrary::ReadNumber(UINT id) const {
    return ParseSkinNumber(ReadString(id, static_cast<int>(kSkinNumberBufferSize)));
}

bool CDataLibrary::ReadBitmap(const std::string& name, CBitmapPixels& pixels) const {
    const CBitmap bitmap(LoadBitmapA(Get(), name.c_str()));
    if (!bitmap) return false;
    BITMAP info = {};
    GetObjectA(bitmap.Get(), sizeof info, &info);
    pixels.m_nWidth = info.bmWidth;
    pixels.m_nHeight = info.bmHeight;
    // A 32-bit row needs no padding, so one DWORD per pixel is exactly the space GetDIBits fills.
    pixels.m_pixels.assign(static_cast<size_t>(info.bmWidth) * info.bmHeight, 0);
    BITMAPINFO request = {};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = info.bmWidth;
    request.bmiHeader.biHeight = -info.bmHeight;  // top row first
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    const CClientDC screen(nullptr);
    const int rows = GetDIBits(screen.Get(), bitmap.Get(), 0, info.bmHeight, pixels.m_pixels.data(),
                               &request, DIB_RGB_COLORS);
    // A partial copy counts as failure, although pixels has already been overwritten by then.
    return rows == info.bmHeight;
}

bool CDataLibrary::BitmapSize(const std::string& name, long& width, long& height) const {
    const CBitmap bitmap(LoadBitmapA(Get(), name.c_str()));
    if (!bitmap) return false;
    BITMAP info = {};
    GetObjectA(bitmap.Get(), sizeof info, &info);
    width = info.bmWidth;
    height = info.bmHeight;
    return true;
}

bool CDataLibrary::HasIcon(const std::string& name) const {
    // Without LR_SHARED the caller owns the loaded icon, so the wrapper has to destroy it.
    const CIcon icon(
        static_cast<HICON>(LoadImageA(Get(), name.c_str(), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    return static_cast<bool>(icon);
}

// Walks the RIFF chunks in whatever order they come, filling info from "fmt " and taking the
// length from "data".
bool CDataLibrary::ReadWave(const std::string& name, CWaveInfo& info) const {
    HRSRC found = FindResourceA(Get(), name.c_str(), "WAVE");
    if (!found) return false;
    HGLOBAL loaded = LoadResource(Get(), found);
    const unsigned char* data = static_cast<const unsigned char*>(LockResource(loaded));
    DWORD size = SizeofResource(Get(), found);
    // 44 bytes is the smallest useful file: 12 of RIFF header, 8 + 16 for "fmt " and 8 for the
    // "data" header.
    if (!data || size < 44 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    DWORD pos = 12;
    long dataBytes = -1;
    while (pos + 8 <= size) {
        DWORD chunk = 0;
        std::memcpy(&chunk, data + pos + 4, 4);
        if (std::memcmp(data + pos, "fmt ", 4) == 0 && chunk >= 16 && pos + 8 + 16 <= size) {
            WORD format = 0, channels = 0, bits = 0;
            DWORD rate = 0;
            std::memcpy(&format, data + pos + 8, 2);
            std::memcpy(&channels, data + pos + 10, 2);
            std::memcpy(&rate, data + pos + 12, 4);
            std::memcpy(&bits, data + pos + 22, 2);
            info.m_bPcm = format == 1;
            info.m_nChannels = channels;
            info.m_nRate = static_cast<long>(rate);
            info.m_nBits = bits;
        } else if (std::memcmp(data + pos, "data", 4) == 0) {
            // Sample data that runs past the end of the resource is marked -1, which makes the
            // read fail below.
            dataBytes = pos + 8 + chunk <= size ? static_cast<long>(chunk) : -1;
        }
        // RIFF pads chunks to an even length: a chunk of 5 bytes advances pos by 8 + 5 + 1 = 14.
        pos += 8 + chunk + (chunk & 1);
    }
    if (dataBytes < 0 || info.m_nRate <= 0 || info.m_nChannels <= 0 || info.m_nBits <= 0)
        return false;
    long bytesPerSecond = info.m_nRate * info.m_nChannels * (info.m_nBits / 8);
    // Widened because long has 32 bits on Windows, and more than 2,147,483 bytes times 1000 would
    // overflow it. For 22050 Hz mono at 16 bits, 22050 bytes give 22050000 / 44100 = 500 ms.
    info.m_nMilliseconds =
        static_cast<long>(static_cast<long long>(dataBytes) * 1000 / bytesPerSecond);
    return true;
}

namespace {

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
    // For a numeric id the pointer is not a string and must not be read, so such resources are
    // skipped.
    if (!IS_INTRESOURCE(name)) reinterpret_cast<std::vector<std::string>*>(param)->push_back(name);
    return TRUE;
}

}  // namespace

std::vector<std::string> CDataLibrary::ResourceNames(LPCSTR type) const {
    std::vector<std::string> names;
    // The enumeration finishes before the call returns, so passing the address of a local is
    // valid.
    EnumResourceNamesA(Get(), type, CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    size_t slash = folder.find_last_of('\\');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

// Works on the file's bytes without loading it. A missing file reads as empty and is reported as
// not a PE file; why is set only when the result is false.
bool IsResourceOnlyImage(const std::string& path, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (bytes.size() < sizeof(IMAGE_DOS_HEADER)) {
        why = "not a PE file";
        return false;
    }
    IMAGE_DOS_HEADER dos;
    // Headers are copied out because the byte buffer promises no alignment for them.
    std::memcpy(&dos, bytes.data(), sizeof dos);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0 ||
        static_cast<size_t>(dos.e_lfanew) + sizeof(IMAGE_NT_HEADERS64) > bytes.size()) {
        why = "not a PE file";
        return false;
    }
    IMAGE_NT_HEADERS64 nt;
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    if (nt.Signature != IMAGE_NT_SIGNATURE ||
        nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        why = "not a 64-bit PE file";
        return false;
    }
    if (nt.OptionalHeader.AddressOfEntryPoint != 0) {
        why = "has an entry point";
        return false;
    }
    // The linker always writes an import directory; it must hold only its terminating entry.
    const IMAGE_DATA_DIRECTORY& imports =
        nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.Size != 0) {
        // The section table starts right after the optional header, whose size the file header
        // states.
        size_t sections = static_cast<size_t>(dos.e_lfanew) +
                          offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                          nt.FileHeader.SizeOfOptionalHeader;
        for (WORD k = 0; k < nt.FileHeader.NumberOfSections; ++k) {
            IMAGE_SECTION_HEADER section;
            if (sections + (k + 1) * sizeof section > bytes.size()) break;
            std::memcpy(&section, bytes.data() + sections + k * sizeof section, sizeof section);
            if (imports.VirtualAddress < section.VirtualAddress ||
                imports.VirtualAddress >= section.VirtualAddress + section.SizeOfRawData) {
                continue;
            }
            // Turns a virtual address into a file offset: address 0x2010 in a section at 0x2000
            // with raw data at 0x600 lies at 0x610.
            size_t at =
                section.PointerToRawData + (imports.VirtualAddress - section.VirtualAddress);
            IMAGE_IMPORT_DESCRIPTOR first;
            if (at + sizeof first > bytes.size()) break;
            std::memcpy(&first, bytes.data() + at, sizeof first);
            if (first.Name != 0 || first.FirstThunk != 0) {
                why = "imports a library";
                return false;
            }
        }
    }
    return true;
}
