// The shared registration and resource checks of the control DLLs' tests.
#include "ControlRegistrationChecks.h"

#include "Gdi.h"
#include "Handles.h"
#include "InterfacePtr.h"
#include "TestSupport.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The path is relative to HKEY_CLASSES_ROOT, so callers pass that root and append subkeys with a
// leading backslash.
std::wstring ClassKey(const SControlRegistration& control) {
    return L"CLSID\\" + GuidText(control.clsid);
}

// Windows paths ignore case, so registration may spell the DLL's path in another case and still
// match. Only the text is compared: a short and a long form of one path differ.
bool SamePath(const std::wstring& a, const std::wstring& b) {
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

// Widens char by char without a code page, which is right only for ASCII text such as the module
// names.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

void ExpectControlKeys(const SControlRegistration& control) {
    const std::wstring clsid = GuidText(control.clsid);
    const std::wstring classKey = ClassKey(control);
    const std::wstring versioned = control.progId + L".1";
    // A null name means the key's default value. The two ProgIDs refer to each other: with progId
    // "Tarvek.Arithmetic", CurVer and the class's ProgID hold "Tarvek.Arithmetic.1", while
    // VersionIndependentProgID holds the name without ".1".
    struct {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    } const kTexts[] = {
        {versioned, nullptr, control.className},
        {versioned + L"\\CLSID", nullptr, clsid},
        {control.progId, nullptr, control.className},
        {control.progId + L"\\CLSID", nullptr, clsid},
        {control.progId + L"\\CurVer", nullptr, versioned},
        {classKey, nullptr, control.className},
        {classKey + L"\\ProgID", nullptr, versioned},
        {classKey + L"\\VersionIndependentProgID", nullptr, control.progId},
        {classKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {classKey + L"\\MiscStatus", nullptr, L"0"},
        {classKey + L"\\MiscStatus\\1", nullptr, L"131473"},
        {classKey + L"\\TypeLib", nullptr, GuidText(control.libid)},
        {classKey + L"\\Version", nullptr, L"1.0"},
    };
    // EXPECT keeps the loop going after a mismatch, so one run reports every wrong entry, and the
    // printed key tells which one it was.
    for (const auto& entry : kTexts)
        EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, entry.key, entry.name), entry.value)
            << testing::PrintToString(entry.key);
    // These keys work as markers: their presence matters, so no value is read.
    for (const wchar_t* empty : {L"\\Programmable", L"\\Control", L"\\Insertable"})
        EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, classKey + empty))
            << testing::PrintToString(std::wstring(empty));
    // The two values with the DLL's path stay out of the table because it compares exactly, case
    // included.
    EXPECT_TRUE(SamePath(ReadRegistryText(HKEY_CLASSES_ROOT, classKey + L"\\InprocServer32"),
                         control.dllPath));
    EXPECT_TRUE(SamePath(ReadRegistryText(HKEY_CLASSES_ROOT, classKey + L"\\ToolboxBitmap32"),
                         control.dllPath + L", " + std::to_wstring(control.toolboxBitmap)));
}

// A failed ASSERT leaves only this function; the calling test carries on unless it checks for
// fatal failures.
void ExpectTypeLibraryOneTwo(const SControlRegistration& control) {
    BSTR path = nullptr;
    ASSERT_EQ(QueryPathOfRegTypeLib(control.libid, 1, 2, LOCALE_NEUTRAL, &path), S_OK);
    EXPECT_TRUE(SamePath(path, control.dllPath));
    SysFreeString(path);

    CInterfacePtr<ITypeLib> library;
    ASSERT_EQ(LoadRegTypeLib(control.libid, 1, 2, LOCALE_NEUTRAL, library.Put()), S_OK);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, control.libid));
    // LoadRegTypeLib also accepts a higher minor version of the same major one, so a successful
    // load alone doesn't prove that this is 1.2.
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 2);
    EXPECT_EQ(attributes->syskind, SYS_WIN64);
    // The library owns the attribute block, so it must be given back through the same interface
    // while that is still held.
    library->ReleaseTLibAttr(attributes);
    BSTR name = nullptr;
    BSTR help = nullptr;
    // Index -1 asks for the documentation of the library itself, not of one of its types.
    ASSERT_EQ(library->GetDocumentation(-1, &name, &help, nullptr, nullptr), S_OK);
    EXPECT_EQ(std::wstring(name), control.libName);
    EXPECT_EQ(std::wstring(help), control.libHelp);
    SysFreeString(name);
    SysFreeString(help);
}

// Changes the machine's registration while it runs. Between the two regsvr32 runs there are only
// EXPECTs, so a failed check there can't skip the restoring run. COM must be initialised on the
// calling thread, or both creations fail with another code.
void ExpectUnregisteredThenRestored(const SControlRegistration& control) {
    ASSERT_EQ(RunRegsvr32(control.dllPath, true), 0u);
    for (const std::wstring& key : {control.progId + L".1", control.progId, ClassKey(control)})
        EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << testing::PrintToString(key);
    BSTR path = nullptr;
    EXPECT_NE(QueryPathOfRegTypeLib(control.libid, 1, 2, LOCALE_NEUTRAL, &path), S_OK);
    // The path stays null when the query fails as expected, and SysFreeString accepts null.
    SysFreeString(path);
    CInterfacePtr<IUnknown> none;
    // The exact code matters: a class that is still registered but fails to load would give a
    // different error.
    EXPECT_EQ(CoCreateInstance(control.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               none.PutVoid()),
              REGDB_E_CLASSNOTREG);

    ASSERT_EQ(RunRegsvr32(control.dllPath, false), 0u);
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey(control) + L"\\InprocServer32"));
    CInterfacePtr<IUnknown> made;
    EXPECT_EQ(CoCreateInstance(control.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               made.PutVoid()),
              S_OK);
}

void ExpectModuleResources(const SControlRegistration& control) {
    {
        // Mapped as data, the DLL gives access to its resources without running its entry point or
        // loading its imports.
        const CLibrary module(
            LoadLibraryExW(control.dllPath.c_str(), nullptr,
                           LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        ASSERT_TRUE(module);
        char text[32] = {};
        // LoadStringA returns the length without the terminator, so "tarvek" gives 6; a missing
        // string gives 0.
        EXPECT_EQ(LoadStringA(module.Get(), 100, text, sizeof(text)),
                  static_cast<int>(control.moduleName.size()));
        EXPECT_EQ(std::string(text), control.moduleName);
        // With zero sizes and no default-size flag the bitmap keeps the resource's own size, which
        // the checks below rely on.
        const CBitmap bitmap(static_cast<HBITMAP>(LoadImageW(
            module.Get(), MAKEINTRESOURCEW(control.toolboxBitmap), IMAGE_BITMAP, 0, 0, 0)));
        ASSERT_TRUE(bitmap);
        BITMAP info = {};
        GetObjectW(bitmap.Get(), sizeof(info), &info);
        EXPECT_EQ(info.bmWidth, 16);
        EXPECT_EQ(info.bmHeight, 15);
    }

    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(control.dllPath.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    // VerQueryValueW returns pointers into this buffer, so it must outlive them and they are never
    // freed.
    std::vector<BYTE> version(size);
    ASSERT_TRUE(GetFileVersionInfoW(control.dllPath.c_str(), 0, size, version.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each half packs two 16-bit parts, high word first: 0x00010000 is 1.0 and 0x00000001 is 0.1,
    // together the 1, 0, 0, 1 of the FileVersion string.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    const std::wstring name = Wide(control.moduleName);
    // For "tarvek" the expected texts are "tarvek Module" and "tarvek.DLL", compared with case.
    const struct {
        const wchar_t* name;
        std::wstring value;
    } kStrings[] = {
        {L"FileDescription", name + L" Module"}, {L"ProductName", name + L" Module"},
        {L"OriginalFilename", name + L".DLL"},   {L"InternalName", name},
        {L"FileVersion", L"1, 0, 0, 1"},         {L"OLESelfRegister", L""},
    };
    for (const auto& entry : kStrings) {
        wchar_t* value = nullptr;
        // The string block's name is fixed, so strings stored under another language or code page
        // are not found and the assertion ends the check.
        std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + entry.name;
        ASSERT_TRUE(VerQueryValueW(version.data(), query.c_str(), reinterpret_cast<void**>(&value),
                                   &length))
            << testing::PrintToString(query);
        EXPECT_EQ(std::wstring(value), entry.value);
    }
}
