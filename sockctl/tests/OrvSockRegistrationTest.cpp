// OrvSock.dll registers and unregisters with regsvr32 exactly the keys and type library of its
// script, and its dispatch interface answers by the dispatch ids the game uses.
#include "OrvSockTestSupport.h"

#include <ole2.h>

#include <gtest/gtest.h>

namespace {

// Checks OrvSock.dll from outside, through the registry, the COM lookups and a live container. The
// registration tests read what the program's set-up registered, and the one that unregisters must
// register again before it ends, since the others create the control through those keys. The last
// test puts two controls in one window and follows a failed connect from the call to the handler
// of the right control.
std::wstring ClassKey() { return L"CLSID\\" + GuidText(CLSID_OrvSock); }

// Windows paths ignore case, so the registered spelling may differ from the one the test builds.
bool SamePath(const std::wstring& a, const std::wstring& b) {
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace

TEST(OrvSockRegistration, WritesTheClassItsProgIdAndTheTypeLibrary) {
    EXPECT_EQ(GuidText(CLSID_OrvSock), L"{27A5EEE4-7504-4876-BCB8-11B52CC6F0EE}");
    EXPECT_EQ(GuidText(IID_IOrvSocket), L"{4172CC4E-E019-446C-92E6-6369B5B2C28A}");
    const std::wstring clsid = GuidText(CLSID_OrvSock);
    // A null name reads the key's default value; only the threading model is a named value.
    struct {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    } const kTexts[] = {
        {L"OrvSock", nullptr, L"OrvSock Class"},
        {L"OrvSock\\CLSID", nullptr, clsid},
        {L"OrvSock\\CurVer", nullptr, L"OrvSock.1"},
        {L"OrvSock.1\\CLSID", nullptr, clsid},
        {ClassKey(), nullptr, L"OrvSock Class"},
        {ClassKey() + L"\\ProgID", nullptr, L"OrvSock.1"},
        {ClassKey() + L"\\VersionIndependentProgID", nullptr, L"OrvSock"},
        {ClassKey() + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {ClassKey() + L"\\MiscStatus\\1", nullptr, L"132497"},
        {ClassKey() + L"\\TypeLib", nullptr, GuidText(LIBID_ORVSOCKLib)},
        {ClassKey() + L"\\Version", nullptr, L"1.0"},
    };
    for (const auto& entry : kTexts)
        EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, entry.key, entry.name), entry.value)
            << testing::PrintToString(entry.key);
    for (const wchar_t* empty : {L"\\Programmable", L"\\Control"})
        EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey() + empty));
    // Kept out of the table because a path needs the comparison that ignores case.
    EXPECT_TRUE(SamePath(ReadRegistryText(HKEY_CLASSES_ROOT, ClassKey() + L"\\InprocServer32"),
                         ControlPath()));
    CLSID fromProgId = {};
    // Goes through COM's own lookup, which shows that the keys work together and not just that
    // each holds its text.
    ASSERT_EQ(CLSIDFromProgID(L"OrvSock", &fromProgId), S_OK);
    EXPECT_TRUE(IsEqualCLSID(fromProgId, CLSID_OrvSock));

    BSTR path = nullptr;
    ASSERT_EQ(QueryPathOfRegTypeLib(LIBID_ORVSOCKLib, 1, 0, LOCALE_NEUTRAL, &path), S_OK);
    EXPECT_TRUE(SamePath(path, ControlPath()));
    // The caller owns the returned string and has to free it.
    SysFreeString(path);
}

TEST(OrvSockRegistration, UnregistrationRemovesItAllAndRegistrationRestoresIt) {
    ASSERT_EQ(RunRegsvr32(true), 0u);
    for (const std::wstring& key :
         {std::wstring(L"OrvSock"), std::wstring(L"OrvSock.1"), ClassKey()})
        EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, key)) << testing::PrintToString(key);
    BSTR path = nullptr;
    EXPECT_NE(QueryPathOfRegTypeLib(LIBID_ORVSOCKLib, 1, 0, LOCALE_NEUTRAL, &path), S_OK);
    // The path may still be null after the failed query, which SysFreeString accepts.
    SysFreeString(path);
    // The other tests of this program rely on the registration: it is restored here.
    ASSERT_EQ(RunRegsvr32(false), 0u);
    EXPECT_TRUE(RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey() + L"\\InprocServer32"));
}

TEST(OrvSockRegistration, DispatchNamesHaveTheGamesDispatchIds) {
    CInterfacePtr<IDispatch> socket;
    ASSERT_EQ(CoCreateInstance(CLSID_OrvSock, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               socket.PutVoid()),
              S_OK);
    const std::pair<const wchar_t*, DISPID> kIds[] = {
        {L"Close", 2},        {L"Connect", 3},     {L"Send", 5},      {L"SetProxy", 7},
        {L"SetProxyAuth", 8}, {L"RequestRead", 9}, {L"SetOption", 10}};
    for (const auto& entry : kIds) {
        LPOLESTR name = const_cast<LPOLESTR>(entry.first);
        // Starts as DISPID_UNKNOWN, which matches no entry of the table, so a lookup that leaves
        // it alone fails the comparison.
        DISPID id = -1;
        EXPECT_EQ(socket->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        EXPECT_EQ(id, entry.second) << testing::PrintToString(std::wstring(entry.first));
    }
    CInterfacePtr<IOrvSocket> direct;
    EXPECT_EQ(socket.As(direct), S_OK);
}

TEST(OrvSockHost, RoutesEventsByControlIdAndDispatchId) {
    // Two tables' sockets in one window: each event reaches its own control id's handler only.
    HWND window = CreateHostWindow();
    ASSERT_NE(window, nullptr);
    {
        // The inner block destroys the container, and with it the second control, before the
        // window that hosts them.
        CControlContainer controls(window);
        std::vector<std::pair<UINT, short>> seen;
        // Both handlers share one list and store their own id with the value, so an event sent to
        // the wrong control shows up as a wrong pair.
        for (UINT id : {kSocketControlId, kSocketControlId + 1})
            controls.Events().On(id, DISPID_ORVSOCK_CONNECTED, [&seen, id](const CEventArgs& args) {
                seen.push_back({id, args.Short(0)});
            });
        // One control is created by ProgID and the other by CLSID, which covers both ways in.
        ASSERT_EQ(controls.CreateControl(L"OrvSock", kSocketControlId, RECT{}), S_OK);
        ASSERT_EQ(controls.CreateControl(CLSID_OrvSock, kSocketControlId + 1, RECT{}), S_OK);
        CInterfacePtr<IOrvSocket> first;
        ASSERT_EQ(controls.QueryControl(kSocketControlId, first), S_OK);
        // Preset to true, so the false expected below must have been written by the call.
        VARIANT_BOOL started = VARIANT_TRUE;
        BSTR host = SysAllocString(L"127.0.0.1");
        first->Connect(host, 0, &started);  // a bad port: fails, announced later
        SysFreeString(host);
        EXPECT_EQ(started, VARIANT_FALSE);
        // The failure must not be announced from inside Connect; it arrives once messages are
        // pumped.
        EXPECT_TRUE(seen.empty());
        PumpMessagesUntil([&] { return !seen.empty(); }, 3000);
        // Pumps for another 200 ms to catch a second or misrouted event before the list is
        // compared.
        PumpMessagesUntil([] { return false; }, 200);
        EXPECT_EQ(seen, (std::vector<std::pair<UINT, short>>{{kSocketControlId, 0}}));
        // The control goes with its site even while its connection is open.
        first.Reset();
        controls.DestroyControl(kSocketControlId);
        EXPECT_FALSE(controls.HasControl(kSocketControlId));
    }
    DestroyWindow(window);
}
