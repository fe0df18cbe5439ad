// Sembra.dll registers and unregisters with regsvr32 exactly the keys and type library of its
// script, and carries its string, bitmap and version resources.
#include "SembraTestSupport.h"

#include <ole2.h>

#include <gtest/gtest.h>

namespace {

std::wstring ClassKey() { return L"CLSID\\" + GuidText(CLSID_TarvekTable); }

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

TEST(Registration, WritesEveryKeyOfTheClassAndItsProgIds) {
    const std::wstring clsid = GuidText(CLSID_TarvekTable);
    struct {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    } const kTexts[] = {
        {L"Sembra.TarvekTable.1", nullptr, L"TarvekTable Class"},
        {L"Sembra.TarvekTable.1\\CLSID", nullptr, clsid},
        {L"Sembra.TarvekTable", nullptr, L"TarvekTable Class"},
        {L"Sembra.TarvekTable\\CLSID", nullptr, clsid},
        {L"Sembra.TarvekTable\\CurVer", nullptr, L"Sembra.TarvekTable.1"},
        {ClassKey(), nullptr, L"TarvekTable Class"},
        {ClassKey() + L"\\ProgID", nullptr, L"Sembra.TarvekTable.1"},
        {ClassKey() + L"\\VersionIndependentProgID", nullptr, L"Sembra.TarvekTable"},
        {ClassKey() + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {ClassKey() + L"\\MiscStatus", nullptr, L"0"},
        {ClassKey() + L"\\MiscStatus\\1", nullptr, L"131473"},
        {ClassKey() + L"\\TypeLib", nullptr, GuidText(LIBID_SEMBRALib)},
        {ClassKey() + L"\\Version", nullptr, L"1.0"},
    };
    for (const auto& entry : kTexts)
        EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, entry.key, entry.name), entry.value)
            << testing::PrintToString(entry.key);
    for (const wchar_t* empty : {L"\\Programmable", L"\\Control", L"\\Insertable"})
        EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey() + empty))
            << testing::PrintToString(std::wstring(empty));
    EXPECT_TRUE(SamePath(ReadRegistryText(HKEY_CLASSES_ROOT, ClassKey() + L"\\InprocServer32"),
                         ControlPath()));
    EXPECT_TRUE(SamePath(ReadRegistryText(HKEY_CLASSES_ROOT, ClassKey() + L"\\ToolboxBitmap32"),
                         ControlPath() + L", 102"));
}

TEST(Registration, RegistersTypeLibraryVersionOneTwo) {
    BSTR path = nullptr;
    ASSERT_EQ(QueryPathOfRegTypeLib(LIBID_SEMBRALib, 1, 2, LOCALE_NEUTRAL, &path), S_OK);
    EXPECT_TRUE(SamePath(path, ControlPath()));
    SysFreeString(path);

    CInterfacePtr<ITypeLib> library;
    ASSERT_EQ(LoadRegTypeLib(LIBID_SEMBRALib, 1, 2, LOCALE_NEUTRAL, library.Put()), S_OK);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, LIBID_SEMBRALib));
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 2);
    EXPECT_EQ(attributes->syskind, SYS_WIN64);
    library->ReleaseTLibAttr(attributes);
    BSTR name = nullptr;
    BSTR help = nullptr;
    ASSERT_EQ(library->GetDocumentation(-1, &name, &help, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"SEMBRALib");
    EXPECT_STREQ(help, L"Sembra 1.2 Type Library");
    SysFreeString(name);
    SysFreeString(help);
}

TEST(Registration, UnregistrationRemovesItAllAndRegistrationRestoresIt) {
    ASSERT_EQ(RunRegsvr32(true), 0u);
    for (const std::wstring& key :
         {std::wstring(L"Sembra.TarvekTable.1"), std::wstring(L"Sembra.TarvekTable"), ClassKey()})
        EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << testing::PrintToString(key);
    BSTR path = nullptr;
    EXPECT_NE(QueryPathOfRegTypeLib(LIBID_SEMBRALib, 1, 2, LOCALE_NEUTRAL, &path), S_OK);
    SysFreeString(path);
    CInterfacePtr<IUnknown> none;
    EXPECT_EQ(CoCreateInstance(CLSID_TarvekTable, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               none.PutVoid()),
              REGDB_E_CLASSNOTREG);

    // The other tests of this program rely on the registration: it is restored here.
    ASSERT_EQ(RunRegsvr32(false), 0u);
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey() + L"\\InprocServer32"));
    EXPECT_EQ(CoCreateInstance(CLSID_TarvekTable, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               none.PutVoid()),
              S_OK);
}

TEST(Resources, NameTheProjectTheBitmapAndTheVersion) {
    HMODULE module = LoadLibraryExW(ControlPath().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    char text[32] = {};
    EXPECT_EQ(LoadStringA(module, 100, text, sizeof(text)), 6);
    EXPECT_STREQ(text, "Sembra");
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(102), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info = {};
    GetObjectW(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 15);
    DeleteObject(bitmap);
    FreeLibrary(module);

    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(ControlPath().c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> version(size);
    ASSERT_TRUE(GetFileVersionInfoW(ControlPath().c_str(), 0, size, version.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } kStrings[] = {
        {L"FileDescription", L"Sembra Module"}, {L"ProductName", L"Sembra Module"},
        {L"OriginalFilename", L"Sembra.DLL"},   {L"InternalName", L"Sembra"},
        {L"FileVersion", L"1, 0, 0, 1"},        {L"OLESelfRegister", L""},
    };
    for (const auto& entry : kStrings) {
        wchar_t* value = nullptr;
        std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + entry.name;
        ASSERT_TRUE(VerQueryValueW(version.data(), query.c_str(), reinterpret_cast<void**>(&value),
                                   &length))
            << testing::PrintToString(query);
        EXPECT_STREQ(value, entry.value);
    }
}

TEST(Resources, CarryTheControlsDialogAndSounds) {
    HMODULE module = LoadLibraryExW(ControlPath().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(104), MAKEINTRESOURCEW(5)), nullptr);
    EXPECT_NE(FindResourceW(module, L"IDW_PING", L"WAVE"), nullptr);
    EXPECT_NE(FindResourceW(module, L"IDW_DEAL", L"WAVE"), nullptr);
    FreeLibrary(module);
}
