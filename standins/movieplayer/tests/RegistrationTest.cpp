// The stand-in's registration under Wine: it writes its class id and ProgID only when no other
// player holds either, and removes only keys that are its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Loads the player DLL, calls its registration exports and reads the registry back to see who
// holds the class id and the ProgID. The fixture clears both keys before and after each test,
// since the registry outlives a test. The tests then put another owner's values in place before or
// after registering, and compare the keys and the exact result code. S_OK and S_FALSE are both
// success codes, so a SUCCEEDED check could not tell them apart.
const wchar_t kClassKey[] = L"CLSID\\{D27CDB6E-AE6D-11CF-96B8-444553540000}";
const wchar_t kClassText[] = L"{D27CDB6E-AE6D-11CF-96B8-444553540000}";
const wchar_t kProgId[] = L"ShockwaveFlash.ShockwaveFlash";
const wchar_t kOtherServer[] = L"C:\\other\\player.dll";
const wchar_t kOtherClass[] = L"{11111111-2222-3333-4444-555555555555}";

std::wstring DefaultValue(const std::wstring& path) {
    wchar_t value[MAX_PATH] = {};
    LONG size = sizeof value;
    if (RegQueryValueW(HKEY_CLASSES_ROOT, path.c_str(), value, &size) != ERROR_SUCCESS)
        return L"<none>";
    return value;
}

// RegSetValueW makes the missing subkeys on the way. ASSERT_EQ needs a void function and leaves
// only this helper, so the calling test goes on after a failure here.
void SetDefault(const std::wstring& path, const std::wstring& value) {
    ASSERT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, path.c_str(), REG_SZ, value.c_str(),
                           static_cast<DWORD>(value.size() * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

std::wstring ClassServer() { return DefaultValue(std::wstring(kClassKey) + L"\\InprocServer32"); }
std::wstring ProgIdClass() { return DefaultValue(std::wstring(kProgId) + L"\\CLSID"); }

class RegistrationTest : public testing::Test {
protected:
    using FnServer = HRESULT(STDAPICALLTYPE*)();

    void SetUp() override {
        Clean();
        m_dll = LoadLibraryA("movieplayer.dll");
        ASSERT_NE(m_dll, nullptr);
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(m_dll, path, MAX_PATH);
        // The full path of the loaded module is what the server key must hold after registering.
        m_own = path;
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp failed, so the handle may be null.
        if (m_dll != nullptr) FreeLibrary(m_dll);
        Clean();
    }
    // Deletes both trees whoever owns them. The results are ignored because a key that is already
    // absent is the wanted state.
    static void Clean() {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
    }
    HRESULT Call(const char* name) const {
        auto function =
            reinterpret_cast<FnServer>(reinterpret_cast<void*>(GetProcAddress(m_dll, name)));
        // A missing export gives E_FAIL, which equals neither S_OK nor S_FALSE, so the test fails
        // instead of calling a null pointer.
        return function != nullptr ? function() : E_FAIL;
    }
    HRESULT Register() const { return Call("DllRegisterServer"); }
    HRESULT Unregister() const { return Call("DllUnregisterServer"); }

    HMODULE m_dll = nullptr;
    std::wstring m_own;
};

TEST_F(RegistrationTest, WritesBothKeysWhenFreeAndRemovesThemAgain) {
    EXPECT_EQ(Register(), S_OK);
    EXPECT_EQ(ClassServer(), m_own);
    EXPECT_EQ(ProgIdClass(), kClassText);
    EXPECT_EQ(Register(), S_OK);  // its own registration again
    EXPECT_EQ(Unregister(), S_OK);
    EXPECT_EQ(ClassServer(), L"<none>");
    EXPECT_EQ(ProgIdClass(), L"<none>");
    EXPECT_EQ(Unregister(), S_FALSE);  // nothing of its own left
}

// Another player's keys, present before the stand-in registers: nothing is written, nothing of
// theirs is removed.
TEST_F(RegistrationTest, AnotherPlayersKeysAreNeverReplacedNorRemoved) {
    const struct {
        const char* what;
        bool otherClass;
        bool otherProgId;
    } cases[] = {
        {"class id", true, false},
        {"ProgID", false, true},
        {"both", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test, not once per case, so each case must clear the keys of the one
        // before.
        Clean();
        if (c.otherClass) SetDefault(std::wstring(kClassKey) + L"\\InprocServer32", kOtherServer);
        if (c.otherProgId) SetDefault(std::wstring(kProgId) + L"\\CLSID", kOtherClass);
        EXPECT_EQ(Register(), S_FALSE);
        EXPECT_EQ(ClassServer(), c.otherClass ? kOtherServer : L"<none>");
        EXPECT_EQ(ProgIdClass(), c.otherProgId ? kOtherClass : L"<none>");
        EXPECT_EQ(Unregister(), S_FALSE);
        EXPECT_EQ(ClassServer(), c.otherClass ? kOtherServer : L"<none>");
        EXPECT_EQ(ProgIdClass(), c.otherProgId ? kOtherClass : L"<none>");
    }
}

// Another player took the ProgID after the stand-in registered: registering again leaves it,
// and unregistering removes only the stand-in's class id.
TEST_F(RegistrationTest, AProgIdTakenSinceStaysWithItsNewOwner) {
    ASSERT_EQ(Register(), S_OK);
    SetDefault(std::wstring(kProgId) + L"\\CLSID", kOtherClass);
    EXPECT_EQ(Register(), S_FALSE);
    EXPECT_EQ(ProgIdClass(), kOtherClass);
    // The class id was still its own to remove, so the result is S_OK here and not S_FALSE.
    EXPECT_EQ(Unregister(), S_OK);
    EXPECT_EQ(ClassServer(), L"<none>");
    EXPECT_EQ(ProgIdClass(), kOtherClass);
}

}  // namespace
