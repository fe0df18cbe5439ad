// Registry entries of a COM server as data: a small line-oriented script, stored as a resource
// of type "REGISTRY", applied by DllRegisterServer and undone by DllUnregisterServer.
//
// Script lines (UTF-8; blank lines and lines starting with # are skipped):
//   tree  ROOT\path                  the key belongs to this server: it is replaced whole on
//                                    registration and deleted whole on unregistration
//   key   ROOT\path [= text]         creates the key, with text as its default value
//   value ROOT\path name = text      sets the string value name of the key
// ROOT is HKCR, HKCU or HKLM. %NAME% is replaced by the variable NAME (the module adds MODULE,
// the module's path, and the GUIDs of its CModuleRegistration); %% is one %. Every key and value
// the script writes should lie in one of its trees, so unregistration removes all of it.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

class CRegistrar {
public:
    void AddVariable(const std::wstring& name, const std::wstring& value);
    // Reads and parses the script; fails on an unknown directive, root or variable.
    HRESULT LoadResource(HINSTANCE module, UINT resourceId);
    HRESULT Parse(const std::wstring& script);

    HRESULT Register() const;
    HRESULT Unregister() const;

private:
    enum class EKind { Tree, Key, Value };
    struct CEntry {
        EKind kind;
        HKEY root;
        std::wstring path;
        std::wstring name;  // value name; empty for the default value
        std::wstring text;
        bool hasText;
    };

    HRESULT Expand(const std::wstring& line, std::wstring& out) const;
    HRESULT ParseLine(const std::wstring& line);

    std::map<std::wstring, std::wstring> m_variables;
    std::vector<CEntry> m_entries;
};
