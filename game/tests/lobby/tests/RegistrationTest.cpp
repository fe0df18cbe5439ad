// Registration of TarvekGame.exe (/RegServer, /UnregServer, every start), the plain start, the
// missing keys file, and the type library's records and dispatch ids.
#include "LobbyTesting.h"

#include <oleauto.h>

#include <cstddef>
#include <cstring>

namespace {

// Runs the game program with its registration switches and compares the registry and exit codes
// with fixed expectations, then reads the program file itself for its resources and type library.
// The tests share the machine's class registration, which the fixture writes once per suite, so a
// test that removes the keys or points them at a copy has to end with the build's program
// registered again. RunGame drives the runs that end by themselves; the missing-file test starts
// its process directly, because a message box holds that one open.
const char kClassKey[] = "CLSID\\{6479EC1A-41AE-4D07-8EE0-74030919925C}";
const char kLibraryKey[] = "TypeLib\\{97C44CF4-DC9C-4CB5-8D3C-7F2487A9F18B}";

// The comparisons are exact, so exe must be spelled just as the program writes its own path,
// without quotes.
void ExpectRegistered(const std::string& exe) {
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, "TarvekGame.StartGame.1"), "StartGame Class");
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, "TarvekGame.StartGame.1\\CLSID"),
              "{6479EC1A-41AE-4D07-8EE0-74030919925C}");
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, "TarvekGame.StartGame"), "StartGame Class");
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, "TarvekGame.StartGame\\CurVer"),
              "TarvekGame.StartGame.1");
    const std::string cls = kClassKey;
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, cls), "StartGame Class");
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, cls + "\\ProgID"), "TarvekGame.StartGame.1");
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, cls + "\\VersionIndependentProgID"),
              "TarvekGame.StartGame");
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, cls + "\\Programmable"));
    // The stored command is the path inside quotes, which keeps a folder name with spaces in one
    // piece when COM starts the server.
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, cls + "\\LocalServer32"), "\"" + exe + "\"");
    // AppID is a named value of the class key itself, while the other strings read here are
    // default values of their keys.
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, cls, "AppID"),
              "{C1A39355-9381-4DF4-BF9D-A3B156D4F984}");
    EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, cls + "\\TypeLib"),
              "{97C44CF4-DC9C-4CB5-8D3C-7F2487A9F18B}");
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, std::string(kLibraryKey) + "\\1.0"));
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, "Interface\\{21941E1C-DD41-445A-A8CD-F7B1AE81D16A}"));
}

void ExpectUnregistered() {
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, "TarvekGame.StartGame.1"));
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, "TarvekGame.StartGame"));
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, kClassKey));
    // Only the 1.0 version key is looked up, so a library key left with other versions below it
    // would not fail this check.
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, std::string(kLibraryKey) + "\\1.0"));
}

// Gives the exit code of a run that ends by itself. The start value 12345 keeps a run that
// delivered no code from passing as success, and a timeout fails the calling test without stopping
// it.
DWORD RunGame(const std::string& arguments, DWORD timeoutMs = 30000) {
    DWORD code = 12345;
    EXPECT_TRUE(RunAndWait("\"" + GameExePath() + "\" " + arguments, timeoutMs, &code))
        << arguments;
    return code;
}

using RegistrationTest = CGameServerTest;

TEST_F(RegistrationTest, RegServerWritesTheKeysAndUnregServerRemovesThem) {
    EXPECT_EQ(RunGame("/RegServer"), 0u);
    ExpectRegistered(GameExePath());
    // The three runs mix slash and dash and lower, upper and mixed case, so the switch parsing has
    // to accept all of these forms. Registering comes last because later tests need the keys.
    EXPECT_EQ(RunGame("-unregserver"), 0u);
    ExpectUnregistered();
    EXPECT_EQ(RunGame("-REGSERVER"), 0u);
    ExpectRegistered(GameExePath());
    EXPECT_TRUE(GameProcessIds().empty());
}

TEST_F(RegistrationTest, AnOrdinaryStartRegistersAndEndsAtOnce) {
    // With the keys removed first, those found after the plain start can only come from that
    // start.
    EXPECT_EQ(RunGame("/UnregServer"), 0u);
    ExpectUnregistered();
    EXPECT_EQ(RunGame("", 15000), 0u);
    ExpectRegistered(GameExePath());
    // The same while another instance holds the single-instance mutex.
    const CKernelHandle mutex(CreateMutexA(nullptr, TRUE, "tarvek"));
    ASSERT_TRUE(mutex);
    // The mutex handle lives until the end of the test, so its name exists during this whole run.
    // None of these words is a known switch, and the exit code must still be 0.
    EXPECT_EQ(RunGame("unknown -tokens /are skipped", 15000), 0u);
}

TEST_F(RegistrationTest, AMissingKeysFileIsReportedAndEndsTheProgram) {
    // A copy of the program in a folder without protocol.ini, started as COM would start it.
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const std::string folder = std::string(temp) + "tarvek-nokeys";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string copy = folder + "\\TarvekGame.exe";
    ASSERT_TRUE(CopyFileA(GameExePath().c_str(), copy.c_str(), FALSE));
    // COM adds -Embedding when it starts a local server. The process is started without waiting,
    // since it stays open until the test answers its message box.
    const CKernelHandle process = StartProcess("\"" + copy + "\" -Embedding");
    ASSERT_TRUE(process);
    // The window search goes by process id, and the open handle keeps Windows from giving that id
    // to another process.
    const DWORD id = GetProcessId(process.Get());
    HWND box = nullptr;
    PumpMessagesFor(20000,
                    [&] { return (box = FindProcessWindow(id, "#32770", true)) != nullptr; });
    ASSERT_NE(box, nullptr);
    char text[512] = {};
    // The message is the text of a child window of the box, so the children are searched for the
    // one naming the file. The lambda captures nothing, as a Windows callback requires, and gets
    // the buffer through the LPARAM; both buffers hold 512 characters, so the copy fits.
    EnumChildWindows(
        box,
        [](HWND child, LPARAM out) -> BOOL {
            char line[512] = {};
            GetWindowTextA(child, line, sizeof line);
            if (std::strstr(line, "protocol.ini")) std::strcpy(reinterpret_cast<char*>(out), line);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(text));
    EXPECT_NE(std::strstr(text, "cannot be opened"), nullptr) << text;
    // Posting IDOK has the effect of pressing the button, and the test does not wait inside the
    // other process's message handling.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    // The exit code is meaningful only once the process has ended; before that Windows reports
    // STILL_ACTIVE (259).
    EXPECT_EQ(WaitForSingleObject(process.Get(), 15000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process.Get(), &code);
    EXPECT_EQ(code, 1u);
    // The copy registered itself on the way: the program in the build tree takes it back.
    EXPECT_EQ(RunGame("/RegServer"), 0u);
    ExpectRegistered(GameExePath());
    // A running program's file cannot be deleted and a folder must be empty to be removed, hence
    // this order after the process has ended.
    DeleteFileA(copy.c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST_F(RegistrationTest, TheSoundsAndScriptAreResourcesOfTheProgram) {
    // Opened as data, the way the program opens its resource libraries.
    const DWORD asData = LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE;
    const CLibrary game(LoadLibraryExA(GameExePath().c_str(), nullptr, asData));
    ASSERT_TRUE(game);
    // The four sounds are found by number under the custom type "WAVE"; the skin's sound below is
    // found by name instead.
    for (int id = 210; id <= 213; ++id)
        EXPECT_NE(FindResourceA(game.Get(), MAKEINTRESOURCEA(id), "WAVE"), nullptr) << id;
    EXPECT_NE(FindResourceA(game.Get(), MAKEINTRESOURCEA(101), "REGISTRY"), nullptr);
    const CLibrary skin(
        LoadLibraryExA((SkinDistFolder() + "\\vornel01.dll").c_str(), nullptr, asData));
    ASSERT_TRUE(skin);
    EXPECT_NE(FindResourceA(skin.Get(), "IDW_FAIL", "WAVE"), nullptr);
}

// Searches the library by exact, case-sensitive name and gives the first match, or an empty
// pointer when there is none. The caller owns the returned reference.
CInterfacePtr<ITypeInfo> FindType(ITypeLib* library, const wchar_t* name) {
    CInterfacePtr<ITypeInfo> found;
    for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
        BSTR typeName = nullptr;
        if (SUCCEEDED(library->GetDocumentation(i, &typeName, nullptr, nullptr, nullptr))) {
            // The result is kept before the string is freed, so the name is released on both the
            // matching and the non-matching path.
            const bool match = typeName && wcscmp(typeName, name) == 0;
            SysFreeString(typeName);
            if (match) {
                library->GetTypeInfo(i, found.Put());
                break;
            }
        }
    }
    return found;
}

TEST_F(RegistrationTest, TheTypeLibraryDescribesTheRecordsByteForByte) {
    const std::string exe = GameExePath();
    // Each byte becomes one wide character, which is right for a path of plain ASCII characters.
    const std::wstring path(exe.begin(), exe.end());
    CInterfacePtr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it, so this test leaves the registry as
    // it was.
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.Put()), S_OK);

    // These sizes are the contract between lobby and game: a record packed or extended differently
    // changes cbSizeInstance and fails here.
    const struct {
        const wchar_t* name;
        UINT size;
    } records[] = {{L"PERSON", 284}, {L"GAMESTR", 100}, {L"BIG_GAMESTR", 500}};
    for (const auto& record : records) {
        CInterfacePtr<ITypeInfo> info = FindType(library.Get(), record.name);
        ASSERT_TRUE(info) << record.name;
        TYPEATTR* attr = nullptr;
        ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
        EXPECT_EQ(attr->typekind, TKIND_RECORD);
        EXPECT_EQ(attr->cbSizeInstance, record.size) << record.name;
        info->ReleaseTypeAttr(attr);
    }
    // Every field of PERSON at the offset of the C++ record.
    CInterfacePtr<ITypeInfo> person = FindType(library.Get(), L"PERSON");
    // index counts the record's fields from 0 in the type library's order. Fields between the
    // listed ones are not compared themselves, but a size change in one generally moves the next
    // listed offset: a longer field 2 would show at field 3.
    const struct {
        UINT index;
        ULONG offset;
    } fields[] = {{0, offsetof(PERSON, id)},
                  {1, offsetof(PERSON, username)},
                  {3, offsetof(PERSON, sex)},
                  {10, offsetof(PERSON, money)},
                  {12, offsetof(PERSON, ip)},
                  {15, offsetof(PERSON, link_num)},
                  {19, offsetof(PERSON, is_permit_watch)},
                  {24, offsetof(PERSON, score_level)},
                  {25, offsetof(PERSON, teamid)},
                  {29, offsetof(PERSON, watchno)},
                  {30, offsetof(PERSON, m_sSRemark)},
                  {34, offsetof(PERSON, level_name)},
                  {35, offsetof(PERSON, ismyfriend)},
                  {36, offsetof(PERSON, ismydislike)}};
    for (const auto& field : fields) {
        VARDESC* var = nullptr;
        ASSERT_EQ(person->GetVarDesc(field.index, &var), S_OK) << field.index;
        EXPECT_EQ(var->oInst, field.offset) << "field " << field.index;
        person->ReleaseVarDesc(var);
    }

    // IStartGame: 27 methods after IDispatch's, dispatch ids 1 to 27 in vtable order.
    CInterfacePtr<ITypeInfo> game;
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IStartGame, game.Put()), S_OK);
    // For a dual interface the lookup by GUID gives the dispatch view, which also counts the seven
    // methods of IUnknown and IDispatch. Index -1 asks for the vtable view, which holds just the
    // interface's own methods.
    HREFTYPE vtableRef = 0;
    CInterfacePtr<ITypeInfo> vtable;
    if (SUCCEEDED(game->GetRefTypeOfImplType(-1, &vtableRef)))
        game->GetRefTypeInfo(vtableRef, vtable.Put());
    // A borrowed pointer: vtable or game keeps the object alive. Without a vtable view the type
    // found by GUID is used as it is.
    ITypeInfo* methods = vtable ? vtable.Get() : game.Get();
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(methods->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->cFuncs, 27);
    // The count is copied because attr may not be read after its release.
    const WORD count = attr->cFuncs;
    methods->ReleaseTypeAttr(attr);
    const wchar_t* names[] = {L"ShowWindow",
                              L"AddPerson",
                              L"SetMe",
                              L"SetSeatNum",
                              L"SetGameSockIp",
                              L"SetChatSockIp",
                              L"AddRoomInfo",
                              L"SetWatchStyle",
                              L"SetFontFactor",
                              L"SetSubType",
                              L"SetAdvUrl",
                              L"SetProxyStyle",
                              L"SetProxy",
                              L"SetListHead",
                              L"SetComInfo",
                              L"SetReviewFileName",
                              L"SetDoubleStyle",
                              L"SetDllFileName",
                              L"SetCurrentDirectory",
                              L"Join_Team",
                              L"SetAdvMessage",
                              L"SetLevel",
                              L"AddLevelInfo",
                              L"AddRoomInfo1",
                              L"SetMyID",
                              L"ShowInstantMessage",
                              L"SetPageUrl"};
    // A wrong count fails the expectation above but does not stop the test, so both limits are
    // needed: count for the library's functions and 27 for the names array.
    for (WORD i = 0; i < count && i < 27; ++i) {
        FUNCDESC* func = nullptr;
        ASSERT_EQ(methods->GetFuncDesc(i, &func), S_OK);
        // Ids start at 1 and the index at 0: ShowWindow at index 0 has id 1, SetPageUrl at index
        // 26 has id 27. A method inserted in the middle would shift the ids of all those after it.
        EXPECT_EQ(func->memid, i + 1);
        BSTR name = nullptr;
        UINT got = 0;
        // Room for one name gives the method's own name, without those of its parameters. The
        // string belongs to the caller, and freeing it is harmless if it stayed null.
        methods->GetNames(func->memid, &name, 1, &got);
        EXPECT_STREQ(name, names[i]);
        SysFreeString(name);
        methods->ReleaseFuncDesc(func);
    }
    CInterfacePtr<ITypeInfo> events;
    EXPECT_EQ(library->GetTypeInfoOfGuid(DIID__IStartGameEvents, events.Put()), S_OK);
}

}  // namespace
