// tarvek.dll registers and unregisters with regsvr32 exactly the keys and type library of its
// script, and carries its string, bitmap and version resources.
#include "TarvekTestSupport.h"

#include <ole2.h>

#include <gtest/gtest.h>

namespace {

std::wstring ClassKey() { return L"CLSID\\" + GuidText(CLSID_Arithmetic); }

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

TEST(Registration, WritesEveryKeyOfTheClassAndItsProgIds) {
    const std::wstring clsid = GuidText(CLSID_Arithmetic);
    struct {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    } const kTexts[] = {
        {L"Tarvek.Arithmetic.1", nullptr, L"Arithmetic Class"},
        {L"Tarvek.Arithmetic.1\\CLSID", nullptr, clsid},
        {L"Tarvek.Arithmetic", nullptr, L"Arithmetic Class"},
        {L"Tarvek.Arithmetic\\CLSID", nullptr, clsid},
        {L"Tarvek.Arithmetic\\CurVer", nullptr, L"Tarvek.Arithmetic.1"},
        {ClassKey(), nullptr, L"Arithmetic Class"},
        {ClassKey() + L"\\ProgID", nullptr, L"Tarvek.Arithmetic.1"},
        {ClassKey() + L"\\VersionIndependentProgID", nullptr, L"Tarvek.Arithmetic"},
        {ClassKey() + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {ClassKey() + L"\\MiscStatus", nullptr, L"0"},
        {ClassKey() + L"\\MiscStatus\\1", nullptr, L"131473"},
        {ClassKey() + L"\\TypeLib", nullptr, GuidText(LIBID_TARVEKLib)},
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
                         ControlPath() + L", 101"));
}

TEST(Registration, RegistersTypeLibraryVersionOneTwo) {
    BSTR path = nullptr;
    ASSERT_EQ(QueryPathOfRegTypeLib(LIBID_TARVEKLib, 1, 2, LOCALE_NEUTRAL, &path), S_OK);
    EXPECT_TRUE(SamePath(path, ControlPath()));
    SysFreeString(path);

    CInterfacePtr<ITypeLib> library;
    ASSERT_EQ(LoadRegTypeLib(LIBID_TARVEKLib, 1, 2, LOCALE_NEUTRAL, library.Put()), S_OK);
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, LIBID_TARVEKLib));
    EXPECT_EQ(attributes->wMajorVerNum, 1);
    EXPECT_EQ(attributes->wMinorVerNum, 2);
    EXPECT_EQ(attributes->syskind, SYS_WIN64);
    library->ReleaseTLibAttr(attributes);
    BSTR name = nullptr;
    BSTR help = nullptr;
    ASSERT_EQ(library->GetDocumentation(-1, &name, &help, nullptr, nullptr), S_OK);
    EXPECT_STREQ(name, L"TARVEKLib");
    EXPECT_STREQ(help, L"tarvek 1.2 Type Library");
    SysFreeString(name);
    SysFreeString(help);
}

TEST(Registration, UnregistrationRemovesItAllAndRegistrationRestoresIt) {
    ASSERT_EQ(RunRegsvr32(true), 0u);
    for (const std::wstring& key :
         {std::wstring(L"Tarvek.Arithmetic.1"), std::wstring(L"Tarvek.Arithmetic"), ClassKey()})
        EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << testing::PrintToString(key);
    BSTR path = nullptr;
    EXPECT_NE(QueryPathOfRegTypeLib(LIBID_TARVEKLib, 1, 2, LOCALE_NEUTRAL, &path), S_OK);
    SysFreeString(path);
    CInterfacePtr<IUnknown> none;
    EXPECT_EQ(CoCreateInstance(CLSID_Arithmetic, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               none.PutVoid()),
              REGDB_E_CLASSNOTREG);

    // The other tests of this program rely on the registration: it is restored here.
    ASSERT_EQ(RunRegsvr32(false), 0u);
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey() + L"\\InprocServer32"));
    EXPECT_TRUE(CreateArithmetic());
}

TEST(Resources, NameTheProjectTheBitmapAndTheVersion) {
    HMODULE module = LoadLibraryExW(ControlPath().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    char text[32] = {};
    EXPECT_EQ(LoadStringA(module, 100, text, sizeof(text)), 6);
    EXPECT_STREQ(text, "tarvek");
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(101), IMAGE_BITMAP, 0, 0, 0));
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
        {L"FileDescription", L"tarvek Module"}, {L"ProductName", L"tarvek Module"},
        {L"OriginalFilename", L"tarvek.DLL"},   {L"InternalName", L"tarvek"},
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
