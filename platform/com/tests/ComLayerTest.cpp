// The COM layer through a test server DLL: registration, objects, dispatch, error objects,
// connection points, the module lock and the container side hosting both kinds of control.
#include "AdviseToken.h"
#include "ComTest.h"
#include "ControlContainer.h"
#include "InterfacePtr.h"
#include "RecordingSink.h"
#include "Registrar.h"
#include "ServerModule.h"
#include "TestControl.h"
#include "TestResourceIds.h"
#include "TestSupport.h"
#include "Variant.h"
#include "WinTesting.h"

#include <ole2.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives a COM server DLL from the outside, as a client and as a control container, and checks
// what it answers, fires, paints and leaves behind. A global environment starts OLE and registers
// the DLL before the first test, so the tests can make its objects through COM. Two tests instead
// fill the test program's own g_module, which is separate from the DLL's. Leaks show in the lock
// counts: many tests end by expecting zero, and the container fixture expects it after each of its
// tests.
const wchar_t kServerName[] = L"comtest_server.dll";

using DllEntry = HRESULT(STDAPICALLTYPE*)();

// Holds what the whole run shares: the OLE apartment, the loaded server and its registration. The
// registry entries name the same file that is loaded here, so the exports called through library
// read the module that also serves the objects COM makes.
class CTestServer : public testing::Environment {
public:
    void SetUp() override {
        // S_OK means this call was the one that initialized OLE on the thread; S_FALSE would mean
        // it had been done before. In-place hosting and object creation both need it, so it comes
        // first.
        ASSERT_EQ(OleInitialize(nullptr), S_OK);
        library = LoadLibraryW((TestProgramFolder() + kServerName).c_str());
        ASSERT_NE(library, nullptr);
        ASSERT_EQ(Call("DllRegisterServer"), S_OK);
    }
    void TearDown() override {
        // The registration goes while OLE is still up, since OleUninitialize closes the thread's
        // COM apartment.
        Call("DllUnregisterServer");
        OleUninitialize();
    }
    static HRESULT Call(const char* name) {
        auto entry =
            reinterpret_cast<DllEntry>(reinterpret_cast<void*>(GetProcAddress(library, name)));
        // A missing export gives E_NOTIMPL, so the caller's comparison with S_OK or S_FALSE fails
        // in the test's report instead of the program calling a null pointer.
        return entry ? entry() : E_NOTIMPL;
    }
    static LONG LockCount() {
        using Count = LONG(WINAPI*)();
        auto count = reinterpret_cast<Count>(
            reinterpret_cast<void*>(GetProcAddress(library, "TestServerLockCount")));
        // A live count is never compared with -1, so a missing export cannot pass for an unlocked
        // module.
        return count ? count() : -1;
    }
    static HMODULE library;
};
HMODULE CTestServer::library = nullptr;

// The initializer runs before main, so the environment is known by the time the tests start.
// GoogleTest takes ownership of the object and deletes it; the pointer here is not for deleting.
const auto* const g_environment = testing::AddGlobalTestEnvironment(new CTestServer);

// Makes a control through COM and the registry, not by calling the server directly. A fatal
// assertion cannot be used in a function that returns a value, so a failure is only recorded and
// the pointer comes back empty; callers check it with ASSERT_TRUE before using it.
CInterfacePtr<ITestControl> CreateTestControl(REFCLSID clsid = CLSID_TestPlainControl) {
    CInterfacePtr<ITestControl> control;
    EXPECT_EQ(
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ITestControl, control.PutVoid()),
        S_OK);
    return control;
}

// Makes an event sink that answers for the control's event interface. The result's owner is the
// COM reference to hand to Advise, and its object is the way to the recorded events. The order
// vector is borrowed, not copied, so it has to outlive the events; two sinks given the same vector
// show in which order they were called.
CComObjectRef<CRecordingSink> MakeSink(int name = 0, std::vector<int>* order = nullptr) {
    CComObjectRef<CRecordingSink> sink;
    EXPECT_EQ(CreateComObjectRef(sink, DIID__ITestControlEvents), S_OK);
    sink.object->name = name;
    sink.object->order = order;
    return sink;
}

// Calls a method the way a script does: the name becomes a DISPID, then Invoke runs it. For Add
// with 40 and 2, the array passed on holds 2 at index 0 and 40 at index 1, because DISPPARAMS
// wants the last argument first.
HRESULT InvokeByName(IDispatch* object, const wchar_t* name,
                     std::initializer_list<CVariant> argsInOrder, VARIANT* result) {
    DISPID id = 0;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    // An unknown name ends here with the object's own error, and result is left as it was.
    if (FAILED(hr)) return hr;
    // These are shallow copies. The list's values live until the caller's full expression ends,
    // which is after Invoke has returned.
    std::vector<VARIANT> reversed = ReversedArgs(argsInOrder);
    // The null and the final 0 are the named arguments: there are none, so the arguments count by
    // position alone.
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result,
                          nullptr, nullptr);
}

// A class served by the test program's own module, as a local server serves its classes.
const CLSID kLocalClassId = {
    0x4a1f37c2, 0x6b0e, 0x4d59, {0x9e, 0x21, 0x5c, 0x7d, 0x30, 0x8b, 0x12, 0xe4}};

// A minimal object with no more than IPersist, enough to be created, counted and released through
// a class object. GetClassID is the one method it adds.
class CLocalObject : public CComRoot, public IPersist {
public:
    STDMETHODIMP GetClassID(CLSID* clsid) override {
        *clsid = kLocalClassId;
        return S_OK;
    }

protected:
    // Both ids lead to the same IPersist base, so a client asking for IUnknown sees one identity.
    // Null means the interface is not offered.
    IUnknown* FindInterface(REFIID iid) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IPersist))
            return static_cast<IPersist*>(this);
        return nullptr;
    }
};

// A class whose constructor fails as a push_back does when memory runs out.
const CLSID kThrowingClassId = {
    0x9d3b51e7, 0x20c4, 0x4f8a, {0xb6, 0x1e, 0x73, 0x0a, 0xc5, 0x42, 0x9f, 0x18}};

// The base class is complete when the exception leaves this constructor, so unwinding runs the
// base destructors but not this class's own. That is the half-made state the factory has to clean
// up after.
class CThrowingObject : public CLocalObject {
protected:
    CThrowingObject() { throw std::bad_alloc(); }
};

}  // namespace

// The exception must not cross the COM boundary: CreateInstance has to turn it into a result code
// and an error object. The module is set up without a registration, as the class is reached
// directly through GetClassObject.
TEST(ClassFactory, EndsAConstructorThatThrowsInOutOfMemory) {
    // The module holds its class table by pointer, so the table is static and outlives the test
    // body.
    static const CClassEntry kClasses[] = {{&kThrowingClassId, &CreateComObject<CThrowingObject>}};
    g_module.Init(GetModuleHandleW(nullptr), kClasses, CModuleRegistration{});
    CInterfacePtr<IClassFactory> factory;
    ASSERT_EQ(g_module.GetClassObject(kThrowingClassId, IID_IClassFactory, factory.PutVoid()),
              S_OK);
    CInterfacePtr<IUnknown> object;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, object.PutVoid()), E_OUTOFMEMORY);
    EXPECT_FALSE(object);
    CInterfacePtr<IErrorInfo> error;
    // GetErrorInfo hands over the thread's error object and clears it, and answers S_FALSE when
    // there is none. It is asked right after the failed call, before another COM call could
    // replace the object.
    ASSERT_EQ(GetErrorInfo(0, error.Put()), S_OK);
    BSTR description = nullptr;
    error->GetDescription(&description);
    EXPECT_STREQ(description, L"out of memory");
    SysFreeString(description);
    // The test's own reference goes first, so a lock still counted below could only come from the
    // failed creation.
    factory.Reset();
    EXPECT_EQ(g_module.LockCount(), 0) << "the half-made object gave its lock back";
}

// Covers ownership through a move, an assignment and a reused result slot, then the argument
// order, then the strict reading of booleans.
TEST(Variant, OwnsItsValueMovesItAndGivesDispatchArgumentsLastFirst) {
    CVariant text = CVariant::Text(L"host\u62F1");
    ASSERT_EQ(text.Get().vt, VT_BSTR);
    // The length counts UTF-16 units: four for the Latin letters and one for the last character,
    // which lies in the basic plane.
    EXPECT_EQ(SysStringLen(text.Get().bstrVal), 5u);
    EXPECT_STREQ(text.Get().bstrVal, L"host\u62F1");
    CVariant moved = std::move(text);
    EXPECT_EQ(text.Get().vt, VT_EMPTY) << "the moved-from owner frees nothing";
    EXPECT_EQ(moved.Get().vt, VT_BSTR);
    // The assignment has to free the string that moved still holds before it takes over the
    // number.
    moved = CVariant::Long(7);
    EXPECT_EQ(moved.Get().vt, VT_I4);
    EXPECT_EQ(moved.Receive()->vt, VT_EMPTY) << "a result slot starts empty";
    EXPECT_EQ(CVariant::Text(L"").Get().vt, VT_BSTR);

    // Only the address matters here; it is carried as an integer and the bytes are not read.
    const char bytes[2] = {};
    // The three owners die at the end of this statement, while their shallow copies stay. That
    // works because these are plain numbers; the copy of a text would be left pointing to a freed
    // string. The value 70000 does not fit in 16 bits, so it also shows that Long keeps its full
    // width.
    const std::vector<VARIANT> reversed =
        ReversedArgs({CVariant::Short(-3), CVariant::Long(70000), CVariant::Address(bytes)});
    ASSERT_EQ(reversed.size(), 3u);
    EXPECT_EQ(reversed[0].vt, VT_I8);
    EXPECT_EQ(reversed[0].llVal, reinterpret_cast<LONG_PTR>(bytes));
    EXPECT_EQ(reversed[1].vt, VT_I4);
    EXPECT_EQ(reversed[1].lVal, 70000);
    EXPECT_EQ(reversed[2].vt, VT_I2);
    EXPECT_EQ(reversed[2].iVal, -3);

    struct SBoolCase {
        VARTYPE type;
        VARIANT_BOOL value;
        bool isTrue;
    };
    // The third case holds a nonzero 1 under VT_I2 and must still read as false: the type has to
    // be VT_BOOL, a nonzero value alone is not enough.
    for (const SBoolCase& c :
         {SBoolCase{VT_BOOL, VARIANT_TRUE, true}, SBoolCase{VT_BOOL, VARIANT_FALSE, false},
          SBoolCase{VT_I2, 1, false}, SBoolCase{VT_EMPTY, 0, false}}) {
        CVariant result;
        VARIANT* slot = result.Receive();
        slot->vt = c.type;
        // boolVal shares its storage with iVal, so this line also sets the number of the VT_I2
        // case.
        slot->boolVal = c.value;
        EXPECT_EQ(result.IsTrue(), c.isTrue) << c.type << " " << c.value;
    }
}

// Follows one module through a local server's life: register the class objects, serve an object,
// see the lock rise and fall, and revoke. Client and server are the same process here.
TEST(LocalServerModule, RegistersClassObjectsThatDoNotKeepTheServerRunning) {
    static const CClassEntry kLocalClasses[] = {{&kLocalClassId, &CreateComObject<CLocalObject>}};
    g_module.Init(GetModuleHandleW(nullptr), kLocalClasses, CModuleRegistration{});
    // The counts below are absolute, so the test needs a module with no locks left from an earlier
    // test.
    ASSERT_EQ(g_module.LockCount(), 0);
    int unlocked = 0;
    // The handler captures a local variable by reference, so it has to be taken off again before
    // the test ends.
    g_module.SetUnlockedHandler([&] { ++unlocked; });
    // The in-process context lets a CoCreateInstance from this same process find the class object.
    // The class is not in the registry, so this registration is the only way to it.
    ASSERT_EQ(g_module.RegisterClassObjects(CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE), S_OK);
    EXPECT_EQ(g_module.LockCount(), 0) << "registered class objects hold no lock";
    {
        CInterfacePtr<IPersist> object;
        ASSERT_EQ(CoCreateInstance(kLocalClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IPersist,
                                   object.PutVoid()),
                  S_OK);
        EXPECT_EQ(g_module.LockCount(), 1);
    }
    EXPECT_EQ(g_module.LockCount(), 0);
    // The count went 0, 1, 0, so the handler ran once. Registering the class objects did not set
    // it off.
    EXPECT_EQ(unlocked, 1) << "the last object's release tells the server";
    g_module.RevokeClassObjects();
    CInterfacePtr<IPersist> none;
    // With the class object withdrawn, COM has no source for this class, which shows that the
    // earlier object came through the registration.
    EXPECT_NE(CoCreateInstance(kLocalClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IPersist,
                               none.PutVoid()),
              S_OK);
    g_module.SetUnlockedHandler(nullptr);
}

// Runs a script through parse, register, register again and unregister, under the current user's
// hive, where no administrator rights are needed.
TEST(Registrar, AppliesItsScriptAndRemovesItsTrees) {
    CRegistrar registrar;
    registrar.AddVariable(L"NAME", L"Value From Variable");
    // The script has a comment, a tree line, keys with and without text, and a named value. In the
    // Sub line %NAME% becomes the variable's text and the doubled percent sign becomes a single
    // one, giving "Value From Variable 100%".
    ASSERT_EQ(registrar.Parse(L"# comment\n"
                              L"tree  HKCU\\Software\\TarvekComTest\n"
                              L"key   HKCU\\Software\\TarvekComTest = top\n"
                              L"key   HKCU\\Software\\TarvekComTest\\Empty\n"
                              L"key   HKCU\\Software\\TarvekComTest\\Sub = %NAME% 100%%\n"
                              L"value HKCU\\Software\\TarvekComTest\\Sub Model = Apartment\n"),
              S_OK);
    ASSERT_EQ(registrar.Register(), S_OK);
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, L"Software\\TarvekComTest"), L"top");
    // A key line without text still has to create its key, so the key's existence is checked and
    // not a value.
    EXPECT_TRUE(RegistryKeyExists(HKEY_CURRENT_USER, L"Software\\TarvekComTest\\Empty"));
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, L"Software\\TarvekComTest\\Sub"),
              L"Value From Variable 100%");
    EXPECT_EQ(ReadRegistryText(HKEY_CURRENT_USER, L"Software\\TarvekComTest\\Sub", L"Model"),
              L"Apartment");
    // A leftover key inside the tree is gone after registering again.
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\TarvekComTest\\Stale", nullptr, REG_SZ, L"x", 4);
    // Registering starts by removing the tree, so a key the script does not name cannot survive
    // from an earlier registration.
    ASSERT_EQ(registrar.Register(), S_OK);
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, L"Software\\TarvekComTest\\Stale"));
    // The tree line is what makes the whole branch go, including the keys below it.
    ASSERT_EQ(registrar.Unregister(), S_OK);
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, L"Software\\TarvekComTest"));
    EXPECT_EQ(registrar.Unregister(), S_OK) << "unregistering twice is harmless";
}

// Each bad line follows a good one, so the test can tell a script refused as a whole from one
// applied up to its error.
TEST(Registrar, RejectsBadScriptsWhole) {
    const wchar_t* const kBad[] = {
        L"create HKCU\\Software\\X",            // unknown directive
        L"key HKXX\\Software\\X",               // unknown root
        L"key HKCU\\Software\\%UNKNOWN%",       // unknown variable
        L"key HKCU\\Software\\%OPEN",           // unclosed variable
        L"value HKCU\\Software\\X Name",        // value without text
        L"tree HKCU\\Software\\X = text",       // tree with text
        L"key HKCU\\",                          // no path
        L"key HKCU\\Software\\X extra = text",  // stray word
    };
    for (const wchar_t* line : kBad) {
        CRegistrar registrar;
        // The good first line would write the key Fine if the parser kept what it had read before
        // the bad line.
        EXPECT_EQ(registrar.Parse(std::wstring(L"key HKCU\\Software\\Fine\n") + line), E_INVALIDARG)
            << testing::PrintToString(std::wstring(line));
        EXPECT_EQ(registrar.Register(), S_OK);  // nothing kept of a rejected script
    }
    // Checked once after the loop: eight Register calls have run by now, and a single kept line
    // would have left this key behind.
    EXPECT_FALSE(RegistryKeyExists(HKEY_CURRENT_USER, L"Software\\Fine"));
}

// Takes the server from registered to unregistered and back. It has to end registered, because
// tests that make controls and the environment's TearDown count on that state.
TEST(ServerRegistration, WritesItsKeysAndTypeLibraryAndRemovesThem) {
    const std::wstring clsidKey = L"CLSID\\" + GuidText(CLSID_TestPlainControl);
    const std::wstring module = TestProgramFolder() + kServerName;
    // The environment has already registered the server, so this first call has something to
    // remove; the next one finds nothing and must succeed too.
    ASSERT_EQ(CTestServer::Call("DllUnregisterServer"), S_OK);
    EXPECT_EQ(CTestServer::Call("DllUnregisterServer"), S_OK) << "unregistering twice is harmless";
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, clsidKey));
    EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, L"ComTest.Plain"));
    BSTR path = nullptr;
    // A failed query leaves the path null, and SysFreeString accepts null.
    EXPECT_NE(QueryPathOfRegTypeLib(LIBID_ComTestLib, 1, 0, LOCALE_NEUTRAL, &path), S_OK);
    SysFreeString(path);
    path = nullptr;

    ASSERT_EQ(CTestServer::Call("DllRegisterServer"), S_OK);
    EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, clsidKey), L"Test Plain Control");
    // Windows paths do not depend on case, and the registered path may be spelled differently from
    // the one built here, so the comparison ignores case.
    EXPECT_EQ(_wcsicmp(ReadRegistryText(HKEY_CLASSES_ROOT, clsidKey + L"\\InprocServer32").c_str(),
                       module.c_str()),
              0);
    EXPECT_EQ(
        ReadRegistryText(HKEY_CLASSES_ROOT, clsidKey + L"\\InprocServer32", L"ThreadingModel"),
        L"Apartment");
    EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, clsidKey + L"\\TypeLib"),
              GuidText(LIBID_ComTestLib));
    EXPECT_EQ(ReadRegistryText(HKEY_CLASSES_ROOT, L"ComTest.Plain\\CLSID"),
              GuidText(CLSID_TestPlainControl));
    // The type library is looked up as version 1.0 and must lead to the DLL itself, since the
    // library is embedded in it.
    ASSERT_EQ(QueryPathOfRegTypeLib(LIBID_ComTestLib, 1, 0, LOCALE_NEUTRAL, &path), S_OK);
    EXPECT_EQ(_wcsicmp(path, module.c_str()), 0);
    SysFreeString(path);
}

// Follows the module lock through its two sources: a live object, and LockServer on a class
// factory. DllCanUnloadNow must say S_FALSE while either holds and S_OK afterwards.
TEST(Objects, AreMadeByClassIdAndProgIdAndCountInTheModuleLock) {
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(L"ComTest.Plain", &clsid), S_OK);
    EXPECT_TRUE(IsEqualCLSID(clsid, CLSID_TestPlainControl));
    // A lock left by an earlier test would falsify the counts below, so the test stops here if
    // there is one.
    ASSERT_EQ(CTestServer::LockCount(), 0);
    {
        CInterfacePtr<ITestControl> control = CreateTestControl(clsid);
        ASSERT_TRUE(control);
        EXPECT_EQ(CTestServer::LockCount(), 1);
        EXPECT_EQ(CTestServer::Call("DllCanUnloadNow"), S_FALSE);
        // One identity whichever interface asks.
        CInterfacePtr<IUnknown> a, b;
        control.As(a);
        CInterfacePtr<IOleObject> ole;
        ASSERT_EQ(control.As(ole), S_OK);
        ole.As(b);
        // COM identifies an object by its IUnknown pointer, so asking through two different
        // interfaces has to give the same address. Other interface pointers carry no such promise.
        EXPECT_EQ(a.Get(), b.Get());
        CInterfacePtr<IClassFactory> none;
        // The control is not a class factory, so this query fails, and the pointer must then stay
        // empty.
        EXPECT_EQ(control.As(none), E_NOINTERFACE);
        EXPECT_FALSE(none);
    }
    EXPECT_EQ(CTestServer::LockCount(), 0);
    EXPECT_EQ(CTestServer::Call("DllCanUnloadNow"), S_OK);

    CInterfacePtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(CLSID_TestPlainControl, CLSCTX_INPROC_SERVER, nullptr,
                               IID_IClassFactory, factory.PutVoid()),
              S_OK);
    // The lock belongs to the module and not to this factory pointer, so it holds after the
    // factory is released and can be undone through a factory fetched anew.
    ASSERT_EQ(factory->LockServer(TRUE), S_OK);
    factory.Reset();
    EXPECT_EQ(CTestServer::Call("DllCanUnloadNow"), S_FALSE);
    ASSERT_EQ(CoGetClassObject(CLSID_TestPlainControl, CLSCTX_INPROC_SERVER, nullptr,
                               IID_IClassFactory, factory.PutVoid()),
              S_OK);
    ASSERT_EQ(factory->LockServer(FALSE), S_OK);
    CInterfacePtr<IUnknown> aggregated;
    // Any non-null outer object asks for aggregation; the factory itself serves as one.
    // IID_IUnknown is the id aggregation requires, so the refusal can only be about aggregation
    // itself.
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, aggregated.PutVoid()),
              CLASS_E_NOAGGREGATION);
    factory.Reset();
    EXPECT_EQ(CTestServer::Call("DllCanUnloadNow"), S_OK);
}

// Calls the same methods directly and by name and compares the answers, then checks which
// interface the type information describes.
TEST(Dispatch, GivesTheVtableAnswersFromTheTypeLibrary) {
    CInterfacePtr<ITestControl> control = CreateTestControl();
    ASSERT_TRUE(control);
    LONG sum = 0;
    // The direct call gives the expected value for the dispatch call below, so both ways are held
    // to the same answer.
    ASSERT_EQ(control->Add(40, 2, &sum), S_OK);
    CVariant result;
    ASSERT_EQ(InvokeByName(control.Get(), L"Add", {CVariant::Long(40), CVariant::Long(2)},
                           result.Receive()),
              S_OK);
    EXPECT_EQ(result.Get().vt, VT_I4);
    EXPECT_EQ(result.Get().lVal, sum);
    // A 32-bit argument is converted to the method's 16-bit parameter.
    ASSERT_EQ(InvokeByName(control.Get(), L"SetValue", {CVariant::Long(-7)}, nullptr), S_OK);
    short value = 0;
    control->GetValue(&value);
    EXPECT_EQ(value, -7);
    // The name lookup fails first, so Invoke is not reached and no argument handling can hide the
    // error.
    EXPECT_EQ(InvokeByName(control.Get(), L"NoSuchMethod", {}, nullptr), DISP_E_UNKNOWNNAME);

    CInterfacePtr<ITypeInfo> info;
    ASSERT_EQ(control->GetTypeInfo(0, 0, info.Put()), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_ITestControl));
    // The attributes are owned by the type information that gave them and have to go back to that
    // same object while it is still held.
    info->ReleaseTypeAttr(attributes);
}

// A host learns from the class information which events to connect to, and a script learns from
// ISupportErrorInfo whether an error object can be believed. Both are asked here as such a client
// would ask.
TEST(ClassInformation, NamesTheClassAndItsEventsAndErrorsCarryAnErrorObject) {
    CInterfacePtr<ITestControl> control = CreateTestControl();
    ASSERT_TRUE(control);
    CInterfacePtr<IProvideClassInfo2> classInfo;
    ASSERT_EQ(control.As(classInfo), S_OK);
    GUID events = {};
    // The host gets the id of the default event interface directly, without reading through the
    // type library.
    ASSERT_EQ(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
    EXPECT_TRUE(IsEqualGUID(events, DIID__ITestControlEvents));
    CInterfacePtr<ITypeInfo> coclass;
    ASSERT_EQ(classInfo->GetClassInfo(coclass.Put()), S_OK);
    TYPEATTR* attributes = nullptr;
    ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, CLSID_TestPlainControl));
    // The information must describe the class and not one of its interfaces.
    EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
    coclass->ReleaseTypeAttr(attributes);

    CInterfacePtr<ISupportErrorInfo> support;
    ASSERT_EQ(control.As(support), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_ITestControl), S_OK);
    // S_FALSE is a proper answer, not a failure: for that interface the caller should not look for
    // an error object.
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IOleObject), S_FALSE);
    EXPECT_EQ(control->Fail(), E_FAIL);
    CInterfacePtr<IErrorInfo> error;
    // The call that failed left its error object on this thread. Fetching it also clears it, so it
    // can be read only once.
    ASSERT_EQ(GetErrorInfo(0, error.Put()), S_OK);
    BSTR description = nullptr;
    error->GetDescription(&description);
    EXPECT_STREQ(description, L"test failure");
    SysFreeString(description);
}

// Two sinks on one control have to see the same events with the same arguments, the one connected
// first being called first.
TEST(ConnectionPoints, FireToEverySinkInConnectionOrderWithDispatchConventions) {
    CInterfacePtr<ITestControl> control = CreateTestControl();
    ASSERT_TRUE(control);
    // Declared before the sinks that write to it, so it outlives them when the test's locals are
    // destroyed.
    std::vector<int> order;
    auto first = MakeSink(1, &order);
    auto second = MakeSink(2, &order);
    CAdviseToken firstToken, secondToken;
    ASSERT_EQ(firstToken.Advise(control.Get(), DIID__ITestControlEvents, first.owner.Get()), S_OK);
    ASSERT_EQ(secondToken.Advise(control.Get(), DIID__ITestControlEvents, second.owner.Get()),
              S_OK);
    // The cookie is what ends a connection later, so two connections on one point must not share
    // one.
    EXPECT_NE(firstToken.Cookie(), secondToken.Cookie());

    control->FirePair(3, -1);
    control->ChangeValue(9);
    // FirePair arrives as event 2 with two arguments and ChangeValue as event 1 with one. The
    // arguments are recorded in the method's order, although dispatch passes them last first.
    const std::vector<CRecordedEvent> expected = {{2, {3, -1}}, {1, {9}}};
    EXPECT_EQ(first.object->events, expected);
    EXPECT_EQ(second.object->events, expected);
    // The first event goes to both sinks before the second event starts, hence 1, 2, 1, 2 and not
    // 1, 1, 2, 2.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_TRUE(IsEqualIID(first.object->lastIid, IID_NULL));
    EXPECT_EQ(first.object->lastLcid, 0x400u);
    EXPECT_EQ(first.object->lastFlags, DISPATCH_METHOD);

    // The token's end is the connection's end.
    firstToken = CAdviseToken();
    control->FirePair(5, 6);
    // The first sink stays at its two events, while the second one gets the third.
    EXPECT_EQ(first.object->events.size(), 2u);
    EXPECT_EQ(second.object->events.size(), 3u);
}

// Covers the refusals: an event interface the control does not have, a sink that does not answer
// for the interface, and a cookie that was not given out.
TEST(ConnectionPoints, RefuseWrongSinksAndCookies) {
    CInterfacePtr<ITestControl> control = CreateTestControl();
    ASSERT_TRUE(control);
    CInterfacePtr<IConnectionPointContainer> container;
    ASSERT_EQ(control.As(container), S_OK);
    CInterfacePtr<IConnectionPoint> point;
    EXPECT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, point.Put()),
              CONNECT_E_NOCONNECTION);
    ASSERT_EQ(container->FindConnectionPoint(DIID__ITestControlEvents, point.Put()), S_OK);
    IID iid = {};
    point->GetConnectionInterface(&iid);
    EXPECT_TRUE(IsEqualIID(iid, DIID__ITestControlEvents));
    CInterfacePtr<IConnectionPointContainer> back;
    ASSERT_EQ(point->GetConnectionPointContainer(back.Put()), S_OK);
    EXPECT_EQ(back.Get(), container.Get());

    CComObjectRef<CRecordingSink> other;
    ASSERT_EQ(CreateComObjectRef(other, IID_IPropertyNotifySink),
              S_OK);  // answers another interface
    // Starts at a nonzero value, so the zero expected below shows that the failed Advise wrote it.
    DWORD cookie = 77;
    EXPECT_EQ(point->Advise(other.owner.Get(), &cookie), CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(cookie, 0u);
    // No sink is connected at this point, so there is no connection for any cookie to name.
    EXPECT_EQ(point->Unadvise(12345), CONNECT_E_NOCONNECTION);
}

// Each part changes the control or its connections while an event is being delivered. The firing
// code must cope with a nested event, with a sink that has gone, and with losing its last outside
// reference.
TEST(ConnectionPoints, SinksMayCallBackUnadviseAndReleaseDuringAnEvent) {
    CInterfacePtr<ITestControl> control = CreateTestControl();
    ASSERT_TRUE(control);
    auto first = MakeSink(1);
    auto second = MakeSink(2);
    CAdviseToken firstToken, secondToken;
    firstToken.Advise(control.Get(), DIID__ITestControlEvents, first.owner.Get());
    secondToken.Advise(control.Get(), DIID__ITestControlEvents, second.owner.Get());

    // Calling back: the handler sees the new state and fires a nested event.
    std::vector<short> seen;
    first.object->onEvent = [&](const CRecordedEvent& event) {
        short value = 0;
        control->GetValue(&value);
        seen.push_back(value);
        // Each handler call fires the next lower value until it reaches 1: ChangeValue(3) leads to
        // 2, then to 1, where the condition is false and the nesting ends.
        if (event.dispid == 1 && event.args[0] > 1) control->ChangeValue(event.args[0] - 1);
    };
    control->ChangeValue(3);
    EXPECT_EQ(seen, (std::vector<short>{3, 2, 1}));
    // The second sink gets the innermost event first: each is fired inside the first sink's call.
    EXPECT_EQ(second.object->events, (std::vector<CRecordedEvent>{{1, {1}}, {1, {2}}, {1, {3}}}));

    // Unadvising a later sink during the event: it is not called for this event.
    first.object->onEvent = [&](const CRecordedEvent&) { secondToken.Unadvise(); };
    // Emptied first, so that what is expected below concerns the next event alone.
    second.object->events.clear();
    control->FirePair(1, 2);
    // The second sink was connected when the event began and is disconnected by the first one's
    // handler, so its turn must be skipped.
    EXPECT_TRUE(second.object->events.empty());

    // Releasing the last reference to the control during its own event.
    first.object->onEvent = [&](const CRecordedEvent&) {
        firstToken.Unadvise();
        control.Reset();
    };
    // The handler empties control while the call is running, so the call is made through a plain
    // pointer that takes no part in the ownership.
    ITestControl* raw = control.Get();
    raw->FirePair(4, 4);  // the fire helper holds the control until it returns
    EXPECT_FALSE(control);
    // The control outlives its event and is then destroyed; a reference left over from the firing
    // would keep the lock at 1.
    EXPECT_EQ(CTestServer::LockCount(), 0);
}

// Gives each test a host window and an empty container. A test's own interface pointers are locals
// and are gone before TearDown runs, so the lock check there sees just what the container or the
// server failed to release.
class ContainerTest : public testing::Test {
protected:
    void SetUp() override {
        host = CreateHostWindow();
        ASSERT_NE(host, nullptr);
        controls = std::make_unique<CControlContainer>(host);
    }
    void TearDown() override {
        // The container lets go of its controls while their parent window still exists; after that
        // the window can be destroyed.
        controls.reset();
        DestroyWindow(host);
        EXPECT_EQ(CTestServer::LockCount(), 0);
    }
    HWND host = nullptr;
    std::unique_ptr<CControlContainer> controls;
};

// Follows a windowed control from creation through painting and moving to destruction. The
// control's id serves as the child window's id as well, so GetDlgItem on the host finds it.
TEST_F(ContainerTest, HostsAWindowedControlAsAChildWithItsControlId) {
    // The rectangle gives edges, not a size: the width is 110 - 10 = 100 and the height is 70 - 20
    // = 50, as checked below.
    const RECT position = {10, 20, 110, 70};
    ASSERT_EQ(controls->CreateControl(CLSID_TestWindowedControl, 7, position), S_OK);
    HWND window = controls->ControlWindow(7);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetParent(window), host);
    EXPECT_EQ(GetDlgCtrlID(window), 7);
    EXPECT_EQ(GetDlgItem(host, 7), window);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 100);
    EXPECT_EQ(client.bottom, 50);
    POINT origin = {0, 0};
    // Translates the child's client origin to the host's coordinates, which gives the position
    // with no border or caption of the host to account for.
    MapWindowPoints(window, host, &origin, 1);
    EXPECT_EQ(origin.x, 10);
    EXPECT_EQ(origin.y, 20);

    // It paints through the control's drawing code.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made compatible with the screen and not with the new memory device context, whose initial
    // bitmap is monochrome and would give a bitmap without colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 50);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    EXPECT_EQ(GetPixel(memory, 50, 25), kTestControlColour);
    // The bitmap must not be selected in a device context when it is deleted, so the old one goes
    // back in first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    controls->MoveControl(7, RECT{0, 0, 40, 30});
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 40);

    controls->DestroyControl(7);
    // The handle is kept past the destruction to show that the window itself is gone and not just
    // the container's entry.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(controls->HasControl(7));
}

// Compares two ways to the same picture: asked for with a print message, and painted on the
// display. A difference would mean that the two take different paths through the drawing.
TEST_F(ContainerTest, AWindowedControlPaintsTheScreenAsItsPrintClientCapture) {
    ASSERT_EQ(controls->CreateControl(CLSID_TestWindowedControl, 7, RECT{10, 20, 110, 70}), S_OK);
    const HWND window = controls->ControlWindow(7);
    ASSERT_NE(window, nullptr);
    // The display is read back later, so the host goes above other windows; one lying over it
    // would be captured instead.
    SetWindowPos(host, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // RDW_UPDATENOW sends the paint messages before the call returns, and RDW_ALLCHILDREN includes
    // the control's window.
    RedrawWindow(host, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpPendingMessages();

    const CCapture printed(window);
    ASSERT_EQ(printed.Width(), 100);
    ASSERT_EQ(printed.Height(), 50);
    // The mark takes the top left quarter of each dimension: 100 / 4 = 25 and 50 / 4 = 12 in whole
    // numbers. This rectangle and the next two cover the 100 by 50 picture without a gap.
    EXPECT_TRUE(printed.IsSolid(RECT{0, 0, 25, 12}, kTestControlMarkColour));
    EXPECT_TRUE(printed.IsSolid(RECT{25, 0, 100, 50}, kTestControlColour));
    EXPECT_TRUE(printed.IsSolid(RECT{0, 12, 25, 50}, kTestControlColour));
    // What WM_PAINT put on the display, taken from it, is the same picture.
    const CCapture screen = CCapture::FromScreen(window);
    EXPECT_TRUE(screen == printed) << "screen at (0, 0): " << std::hex << screen.Pixel(0, 0)
                                   << ", at (50, 25): " << screen.Pixel(50, 25);
    EXPECT_TRUE(screen.WritePng(MakeTestFolder("com_layer_tests") + "\\windowed_control.png"));
}

// With a special value set, the control throws in drawing and in its click handler. The test
// checks both ways out, an error result for a COM caller and a debug message for a window message,
// and then that the control still works.
TEST_F(ContainerTest, AWindowedControlThatThrowsInDrawingOrAHandlerIsCaughtAndReported) {
    ASSERT_EQ(controls->CreateControl(CLSID_TestWindowedControl, 7, RECT{0, 0, 100, 50}), S_OK);
    const HWND window = controls->ControlWindow(7);
    CInterfacePtr<ITestControl> control;
    ASSERT_EQ(controls->QueryControl(7, control), S_OK);
    CInterfacePtr<IViewObject> view;
    ASSERT_EQ(control.As(view), S_OK);
    ASSERT_EQ(control->SetValue(kTestControlFailValue), S_OK);

    // Drawing for the host: the exception becomes an error result with an error object.
    const CCapture blank(window);  // made first, for its memory device context's screen
    HDC screen = GetDC(nullptr);
    const RECTL bounds = {0, 0, 100, 50};
    EXPECT_EQ(view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, screen, &bounds, nullptr,
                         nullptr, 0),
              E_UNEXPECTED);
    ReleaseDC(nullptr, screen);
    CInterfacePtr<IErrorInfo> error;
    ASSERT_EQ(GetErrorInfo(0, error.Put()), S_OK);
    BSTR description = nullptr;
    error->GetDescription(&description);
    EXPECT_STREQ(description, L"unexpected failure");
    SysFreeString(description);

    // Painting and a click: the window layer's guard catches and says so; the window lives on.
    {
        // Records only within this block, so the text searched below comes from the paint and the
        // click made here.
        CDebugOutputRecorder output;
        const CCapture failed(window);
        // Zero means that each pixel of the area has this one colour, so neither the background
        // nor the mark of the failed drawing got through.
        EXPECT_EQ(failed.CountOtherThan(RECT{0, 0, 100, 50}, RGB(1, 2, 3)), 0)
            << "nothing is copied from a paint that failed";
        // Forces a real WM_PAINT at once, in addition to the print request of the capture above.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)), 0);
        EXPECT_NE(output.Text().find("test control: draw failed"), std::string::npos)
            << output.Text();
        EXPECT_NE(output.Text().find("test control: click failed"), std::string::npos)
            << output.Text();
    }
    EXPECT_TRUE(IsWindow(window));
    // Taking the value back ends the throwing. The capture that follows shows that the earlier
    // failures left the window able to paint.
    ASSERT_EQ(control->SetValue(0), S_OK);
    EXPECT_TRUE(CCapture(window).IsSolid(RECT{25, 12, 100, 50}, kTestControlColour));
    control.Reset();
    view.Reset();
}

// A composite control's window is a dialog made from a template. The test checks the dialog as a
// child window, its items, its painting, its commands and its resizing.
TEST_F(ContainerTest, HostsACompositeControlAsAChildDialogOfItsTemplate) {
    ASSERT_EQ(controls->CreateControl(CLSID_TestCompositeControl, 7, RECT{10, 20, 210, 120}), S_OK);
    const HWND window = controls->ControlWindow(7);
    ASSERT_NE(window, nullptr);
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    EXPECT_STREQ(className, "#32770") << "a dialog window";
    EXPECT_EQ(GetParent(window), host);
    EXPECT_EQ(GetDlgCtrlID(window), 7);
    EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
    // The template's items, from the server's resources, are the control's children.
    const HWND drawn = GetDlgItem(window, IDC_TEST_DRAWN);
    const HWND plain = GetDlgItem(window, IDC_TEST_PLAIN);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(GetParent(drawn), window);

    // Erasing paints the control's picture and answers 0; so does an owner-draw request that
    // no bound item took.
    const CCapture printed(window, PRF_CLIENT);
    // The capture asks for the client area and not for the children, so the dialog's buttons do
    // not interrupt the solid colour.
    EXPECT_TRUE(printed.IsSolid(RECT{0, 0, 200, 100}, kTestControlColour));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 100);
    HGDIOBJ old = SelectObject(memory, bitmap);
    EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0), 0);
    // The bitmap holds the colour only if the erase message painted into the device context passed
    // with it.
    EXPECT_EQ(GetPixel(memory, 150, 80), kTestControlColour);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = IDC_TEST_DRAWN;
    item.hwndItem = drawn;
    EXPECT_EQ(SendMessageA(window, WM_DRAWITEM, IDC_TEST_DRAWN, reinterpret_cast<LPARAM>(&item)),
              0);

    // A button's click reaches the control's command handler, which fires an event.
    std::vector<short> values;
    // Subscribes to event 1 of control 7, whose first argument is the id of the clicked item, as
    // the values expected below show.
    controls->Events().On(7, 1, [&](const CEventArgs& a) { values.push_back(a.Short(0)); });
    // BM_CLICK makes the button act as if pressed, so it sends the WM_COMMAND to the dialog
    // itself. The next statement sends that message directly for the other item.
    SendMessageA(plain, BM_CLICK, 0, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_TEST_DRAWN, BN_CLICKED),
                 reinterpret_cast<LPARAM>(drawn));
    EXPECT_EQ(values, (std::vector<short>{IDC_TEST_PLAIN, IDC_TEST_DRAWN}));
    // Enter and Esc (IDOK, IDCANCEL) do not end or hide the control's dialog.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE);

    controls->MoveControl(7, RECT{0, 0, 80, 60});
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 80);
    EXPECT_EQ(client.bottom, 60);
    controls->DestroyControl(7);
    EXPECT_FALSE(IsWindow(window));
}

// The control is destroyed several calls deep in its own code: the click sends a command, the
// command fires the event, and the event's handler removes the control. Each of those calls still
// has to return.
TEST_F(ContainerTest, ACompositeControlReleasedInsideItsButtonsEventIsGoneSafely) {
    ASSERT_EQ(controls->CreateControl(CLSID_TestCompositeControl, 7, RECT{0, 0, 200, 100}), S_OK);
    const HWND window = controls->ControlWindow(7);
    const HWND plain = GetDlgItem(window, IDC_TEST_PLAIN);
    int events = 0;
    controls->Events().On(7, 1, [&](const CEventArgs&) {
        ++events;
        controls->DestroyControl(7);
    });
    SendMessageA(plain, BM_CLICK, 0, 0);
    // One click gives one event, even though its handler takes away the control that fired it.
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(controls->HasControl(7));
    EXPECT_FALSE(IsWindow(window));
}

// Puts two controls in one container and checks that a handler runs only for its own pair of
// control id and event id.
TEST_F(ContainerTest, HostsAControlWithoutPictureAndRoutesEventsByControlIdAndDispid) {
    ASSERT_EQ(controls->CreateControl(L"ComTest.Plain", 8, RECT{}), S_OK);
    ASSERT_EQ(controls->CreateControl(CLSID_TestWindowedControl, 9, RECT{0, 0, 20, 20}), S_OK);
    // This control is made without a window; it is hosted and fires events all the same.
    EXPECT_EQ(controls->ControlWindow(8), nullptr);
    std::vector<std::vector<short>> fromEight, fromNine, valuesOfEight;
    controls->Events().On(8, 2, [&](const CEventArgs& a) {
        fromEight.push_back({a.Short(0), a.Short(1)});
    });
    controls->Events().On(9, 2, [&](const CEventArgs& a) {
        fromNine.push_back({a.Short(0), a.Short(1)});
    });
    controls->Events().On(8, 1,
                          [&](const CEventArgs& a) { valuesOfEight.push_back({a.Short(0)}); });

    CInterfacePtr<ITestControl> eight, nine;
    ASSERT_EQ(controls->QueryControl(8, eight), S_OK);
    ASSERT_EQ(controls->QueryControl(9, nine), S_OK);
    eight->FirePair(1, 2);
    nine->FirePair(3, 4);
    nine->ChangeValue(5);  // no handler for (9, 1): dropped
    eight->ChangeValue(6);
    // Control 8 fired both of its events, yet this handler got only event 2, and nothing from
    // control 9.
    EXPECT_EQ(fromEight, (std::vector<std::vector<short>>{{1, 2}}));
    EXPECT_EQ(fromNine, (std::vector<std::vector<short>>{{3, 4}}));
    EXPECT_EQ(valuesOfEight, (std::vector<std::vector<short>>{{6}}));

    // A handler that destroys its own control inside the event.
    controls->Events().On(8, 2, [&](const CEventArgs&) { controls->DestroyControl(8); });
    // The test's own reference keeps the object alive during this call; the container has dropped
    // its own by the time the call returns.
    eight->FirePair(0, 0);
    EXPECT_FALSE(controls->HasControl(8));
    eight.Reset();
    nine.Reset();
}

// A copy of the test server under its own name, loaded and unloaded by the test alone (the
// server itself stays loaded for the whole program), serving the windowed control.
class CServerCopy {
public:
    // Loads the copy and registers its class factory with COM for this process. A failure is not
    // reported here: it shows as a null Library() or a false IsServing(), which the caller has to
    // check.
    explicit CServerCopy(const std::wstring& path) : m_library(LoadLibraryW(path.c_str())) {
        if (!m_library) return;
        using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
        auto get = reinterpret_cast<GetClassObjectFn>(
            reinterpret_cast<void*>(GetProcAddress(m_library, "DllGetClassObject")));
        // COM takes its own reference on registering, so this one can end with the constructor.
        CInterfacePtr<IUnknown> factory;
        if (get && SUCCEEDED(get(CLSID_TestWindowedControl, IID_IUnknown, factory.PutVoid())))
            // Found before the registry's entry, so the container makes the copy's control.
            CoRegisterClassObject(CLSID_TestWindowedControl, factory.Get(), CLSCTX_INPROC_SERVER,
                                  REGCLS_MULTIPLEUSE, &m_cookie);
    }
    // Withdraws the class object; true when the copy could unload and did.
    bool Unload() {
        // The factory's code lies in the DLL, so COM has to release it while the DLL is still
        // loaded.
        if (m_cookie) CoRevokeClassObject(m_cookie);
        m_cookie = 0;
        using CanUnloadFn = HRESULT(STDAPICALLTYPE*)();
        auto canUnload = reinterpret_cast<CanUnloadFn>(
            reinterpret_cast<void*>(GetProcAddress(m_library, "DllCanUnloadNow")));
        // Asked before FreeLibrary, since the function is part of the DLL. The answer covers
        // objects and locks still held.
        const bool unloadable = canUnload && canUnload() == S_OK;
        FreeLibrary(m_library);
        return unloadable;
    }
    HMODULE Library() const { return m_library; }
    bool IsServing() const { return m_cookie != 0; }

private:
    HMODULE m_library;
    DWORD m_cookie = 0;
};

// A window class refers to a procedure in the DLL's image, so it must not outlive the DLL. Two
// rounds of load, use and unload show that the class goes each time and that a fresh load can
// register it again.
TEST_F(ContainerTest, AWindowedControlIsMadeAgainAfterItsDllIsUnloadedAndLoadedAgain) {
    // A different file name makes Windows load a separate module with its own data, so it can be
    // unloaded while the environment's server stays.
    const std::wstring copy = TestProgramFolder() + L"comtest_server_copy.dll";
    ASSERT_TRUE(CopyFileW((TestProgramFolder() + kServerName).c_str(), copy.c_str(), FALSE));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CServerCopy server(copy);
        ASSERT_NE(server.Library(), nullptr);
        ASSERT_TRUE(server.IsServing());
        ASSERT_EQ(controls->CreateControl(CLSID_TestWindowedControl, 7, RECT{0, 0, 60, 40}), S_OK);
        const HWND window = controls->ControlWindow(7);
        ASSERT_NE(window, nullptr);
        // The window belongs to the copy's instance, which shows that the control came from the
        // copy and not from the registered server.
        EXPECT_EQ(reinterpret_cast<HMODULE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)),
                  server.Library());
        // Starts right of and below the mark: 60 / 4 = 15 and 40 / 4 = 10.
        EXPECT_TRUE(CCapture(window).IsSolid(RECT{15, 10, 60, 40}, kTestControlColour));
        char className[64] = {};
        ASSERT_GT(GetClassNameA(window, className, sizeof className), 0);
        // The control goes before the unload, since a live one would hold the module's lock and
        // DllCanUnloadNow would refuse.
        controls->DestroyControl(7);

        // Kept as a plain value for the class lookup below, which needs the old handle after the
        // DLL is gone.
        const HMODULE library = server.Library();
        ASSERT_TRUE(server.Unload());
        // A null handle shows that the last reference to the image went, so the class check below
        // is made against a DLL that is really unloaded.
        EXPECT_EQ(GetModuleHandleW(copy.c_str()), nullptr);
        WNDCLASSEXA left = {};
        left.cbSize = sizeof left;
        EXPECT_FALSE(GetClassInfoExA(library, className, &left))
            << "the class went with the DLL's image";
    }
    // The file can be deleted only now, since Windows does not delete a DLL that is still loaded.
    DeleteFileW(copy.c_str());
}

// A refused creation must change nothing: the first control keeps its id, and a failed one leaves
// no entry behind.
TEST_F(ContainerTest, RefusesATakenIdAndKeepsNothingOfAFailedControl) {
    ASSERT_EQ(controls->CreateControl(CLSID_TestPlainControl, 8, RECT{}), S_OK);
    EXPECT_EQ(controls->CreateControl(CLSID_TestWindowedControl, 8, RECT{}),
              HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS));
    // An interface id is no registered class, so COM itself gives this error and the container
    // passes it on unchanged.
    EXPECT_EQ(controls->CreateControl(IID_IDispatch, 10, RECT{}), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(controls->HasControl(10));
    CInterfacePtr<ITestControl> none;
    EXPECT_EQ(controls->QueryControl(10, none), E_INVALIDARG);
    // Here the name has no class id to begin with. The test asks only that it fails, not with
    // which code.
    EXPECT_NE(controls->CreateControl(L"No.Such.Control", 11, RECT{}), S_OK);
}
