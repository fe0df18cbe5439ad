// Parses the registration script and writes or deletes its keys.
#include "Registrar.h"

#include <cwctype>
#include <sstream>

namespace {

// Turns a registration script into a list of entries and applies that list to the registry.
// Variables must be added before LoadResource or Parse, because each line is expanded as it is
// parsed. Parsing fills m_entries completely or leaves it empty, and Register and Unregister then
// work from that list. Register first runs Unregister to clear the tree entries, then writes the
// key and value entries in script order.
bool ParseRoot(const std::wstring& path, HKEY& root, std::wstring& rest) {
    static const struct {
        const wchar_t* name;
        HKEY key;
    } kRoots[] = {
        {L"HKCR", HKEY_CLASSES_ROOT}, {L"HKCU", HKEY_CURRENT_USER}, {L"HKLM", HKEY_LOCAL_MACHINE}};
    for (const auto& candidate : kRoots) {
        std::wstring prefix = std::wstring(candidate.name) + L"\\";
        // The size test rejects a bare root such as HKCR\, so rest is never empty and a tree entry
        // cannot name a whole root key.
        if (path.compare(0, prefix.size(), prefix) == 0 && path.size() > prefix.size()) {
            root = candidate.key;
            rest = path.substr(prefix.size());
            return true;
        }
    }
    return false;
}

std::wstring Trim(const std::wstring& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::iswspace(text[begin])) ++begin;
    while (end > begin && std::iswspace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Registry functions return their error code directly, so it is converted here without
// GetLastError.
HRESULT FromWin32(LONG status) {
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(status);
}

}  // namespace

void CRegistrar::AddVariable(const std::wstring& name, const std::wstring& value) {
    m_variables[name] = value;
}

HRESULT CRegistrar::LoadResource(HINSTANCE module, UINT resourceId) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), L"REGISTRY");
    if (!found) return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
    // The global scope is needed because the member function has the same name.
    HGLOBAL loaded = ::LoadResource(module, found);
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    DWORD size = SizeofResource(module, found);
    if (!bytes || size == 0) return E_FAIL;
    // The first call only measures, and MB_ERR_INVALID_CHARS makes malformed UTF-8 fail here
    // instead of being replaced silently. The size is passed explicitly because resource data need
    // not end in a null.
    int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, static_cast<int>(size),
                                     nullptr, 0);
    if (length <= 0) return HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION);
    std::wstring script(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), &script[0], length);
    return Parse(script);
}

HRESULT CRegistrar::Parse(const std::wstring& script) {
    // A second Parse replaces the earlier entries; the variables stay.
    m_entries.clear();
    std::wistringstream lines(script);
    std::wstring line;
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == L'#') continue;
        HRESULT hr = ParseLine(line);
        if (FAILED(hr)) {
            OutputDebugStringW((L"registrar: bad script line: " + line + L"\n").c_str());
            // One bad line drops the entries already read, so a later Register cannot apply half a
            // script.
            m_entries.clear();
            return hr;
        }
    }
    return S_OK;
}

HRESULT CRegistrar::Expand(const std::wstring& line, std::wstring& out) const {
    out.clear();
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != L'%') {
            out += line[i];
            continue;
        }
        // Each % must have a partner. For %MODULE% the name between the two is looked up; for %%
        // the name is empty and one % is written. The inserted value is not scanned again, so a %
        // inside it stays as it is.
        size_t close = line.find(L'%', i + 1);
        if (close == std::wstring::npos) return E_INVALIDARG;
        std::wstring name = line.substr(i + 1, close - i - 1);
        if (name.empty()) {
            out += L'%';
        } else {
            auto found = m_variables.find(name);
            if (found == m_variables.end()) return E_INVALIDARG;
            out += found->second;
        }
        i = close;
    }
    return S_OK;
}

HRESULT CRegistrar::ParseLine(const std::wstring& raw) {
    std::wstring line;
    // Expansion comes before splitting, so a variable may supply any part of the line, and its
    // value is then split like script text.
    HRESULT hr = Expand(raw, line);
    if (FAILED(hr)) return hr;
    // Everything after the first " = " is the text, taken as it stands (trimmed).
    CEntry entry = {};
    size_t equals = line.find(L" = ");
    std::wstring head = line;
    if (equals != std::wstring::npos) {
        head = line.substr(0, equals);
        entry.text = Trim(line.substr(equals + 3));
        entry.hasText = true;
    } else if (!line.empty() && line.back() == L'=') {
        head = line.substr(0, line.size() - 1);
        entry.hasText = true;  // an empty text
    }
    std::wistringstream words(head);
    std::wstring directive;
    std::wstring path;
    std::wstring extra;
    // Words are split at white space, so neither a path nor a value name can contain a blank; a
    // leftover word is rejected below.
    words >> directive >> path;
    if (path.empty() || !ParseRoot(path, entry.root, entry.path)) return E_INVALIDARG;
    if (directive == L"tree") {
        entry.kind = EKind::Tree;
        if (entry.hasText) return E_INVALIDARG;
    } else if (directive == L"key") {
        entry.kind = EKind::Key;
    } else if (directive == L"value") {
        entry.kind = EKind::Value;
        words >> entry.name;
        if (entry.name.empty() || !entry.hasText) return E_INVALIDARG;
    } else {
        return E_INVALIDARG;
    }
    if (words >> extra) return E_INVALIDARG;
    m_entries.push_back(entry);
    return S_OK;
}

HRESULT CRegistrar::Register() const {
    // The server's own trees are replaced whole, so nothing of an older registration remains.
    HRESULT hr = Unregister();
    if (FAILED(hr)) return hr;
    for (const CEntry& entry : m_entries) {
        if (entry.kind == EKind::Tree) continue;
        HKEY key = nullptr;
        hr = FromWin32(RegCreateKeyExW(entry.root, entry.path.c_str(), 0, nullptr, 0, KEY_WRITE,
                                       nullptr, &key, nullptr));
        if (FAILED(hr)) return hr;
        if (entry.hasText) {
            // A null name makes RegSetValueExW set the key's default value.
            const wchar_t* name = entry.kind == EKind::Value ? entry.name.c_str() : nullptr;
            // REG_SZ data is counted in bytes with its terminating null: "abc" gives (3 + 1) * 2 =
            // 8.
            DWORD bytes = static_cast<DWORD>((entry.text.size() + 1) * sizeof(wchar_t));
            hr = FromWin32(RegSetValueExW(
                key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(entry.text.c_str()), bytes));
        }
        RegCloseKey(key);
        if (FAILED(hr)) return hr;
    }
    return S_OK;
}

HRESULT CRegistrar::Unregister() const {
    // Trees go in reverse script order, so one listed after its parent is deleted before it.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (entry->kind != EKind::Tree) continue;
        LONG status = RegDeleteTreeW(entry->root, entry->path.c_str());
        // A missing tree counts as deleted, which lets a first registration and a repeated
        // unregistration succeed.
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
            return HRESULT_FROM_WIN32(status);
    }
    return S_OK;
}
