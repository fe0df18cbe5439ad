// Checks shared by the tests of our ActiveX control DLLs: the keys their registration scripts
// write, the type library 1.2, unregistration and back, and the module's own resources.
#pragma once

#include <windows.h>

#include <string>

// What one control DLL registers and carries. Its script writes the version-dependent ProgID
// "<progId>.1", the class key with the toolbox bitmap and the type library.
struct SControlRegistration {
    std::wstring dllPath;
    CLSID clsid;
    std::wstring progId;     // version-independent, e.g. "Tarvek.Arithmetic"
    std::wstring className;  // e.g. "Arithmetic Class"
    GUID libid;
    std::wstring libName;    // e.g. "TARVEKLib"
    std::wstring libHelp;    // e.g. "tarvek 1.2 Type Library"
    int toolboxBitmap;       // bitmap resource id (16 x 15)
    std::string moduleName;  // string 100 and the version resource's names, e.g. "tarvek"
};

// Every key and value of the class and its ProgIDs.
void ExpectControlKeys(const SControlRegistration& control);
// The type library 1.2 registered at the DLL's path, for 64-bit, with its name and help string.
void ExpectTypeLibraryOneTwo(const SControlRegistration& control);
// regsvr32 /u removes the keys and the type library, so the class cannot be made; regsvr32
// restores it all (the other tests of the program rely on the registration).
void ExpectUnregisteredThenRestored(const SControlRegistration& control);
// String 100, the toolbox bitmap and the version resource.
void ExpectModuleResources(const SControlRegistration& control);
