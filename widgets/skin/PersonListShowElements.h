// CPersonListShowElements: the person-list element, filled from the picture library: colours and
// values handed to the person-list control, its bitmap, its status icons, and the head icons of
// the head-icon libraries (loaded by the game's subclass through LoadModule).
#pragma once

#include "ShowElement.h"
#include "SkinNumber.h"

#include "Gdi.h"
#include "Handles.h"

#include <windows.h>

#include <string>
#include <vector>

class CPersonListShowElements : public CMFCShowElement {
public:
    CPersonListShowElements() = default;

    // Appends the other element's pairs; from another person-list element also its head icons.
    void CopyFrom(const CMFCShowElement& other) override;
    // Deletes the list icons and the list bitmap and frees every head-icon library, keeping the
    // emptied entries (so that LoadModules does not load them again).
    void ReleaseResources() override;
    // Loads head-icon libraries with the letters 'a' to 'j' through LoadModule, stopping at the
    // first that gives FALSE; nothing when libraries were loaded before.
    virtual void LoadModules();
    // Loads the head-icon library of one letter; TRUE when it was loaded. The game's subclass,
    // which knows the head-icon folder, does the loading; the base loads nothing and so answers
    // FALSE, which ends the walk at once.
    virtual BOOL LoadModule(char letter);

    // Fills the colours, values, bitmap, list icons and the head-icon library base name.
    void LoadSkin(HINSTANCE library);
    // The file-name stem of the head-icon libraries, cut to kHeadBaseNameLength characters (at a
    // GBK character boundary). LoadSkin sets it from picture string 1311.
    void SetHeadBaseName(const std::string& baseName);

    long GetColor1() const { return m_nColor1; }
    long GetColor2() const { return m_nColor2; }
    long GetColor3() const { return m_nColor3; }
    long GetValue1284() const { return m_nValue1284; }
    long GetValue1285() const { return m_nValue1285; }
    long GetValue1287() const { return m_nValue1287; }
    long GetValue1286() const { return m_nValue1286; }
    HBITMAP GetListBitmap() const { return m_listBitmap.Get(); }
    const std::vector<HICON>& GetHeadIcons() const { return m_headIcons; }
    // The handles, still owned by the element.
    std::vector<HICON> GetListIcons() const;
    std::vector<HMODULE> GetHeadLibraries() const;
    const char* GetHeadBaseName() const { return m_szHeadBaseName; }
    long GetHeadIconCount() const { return m_nHeadIconCount; }

protected:
    // For the subclass's LoadModule: a loaded library (owned from then on) and its head icons.
    void AddHeadLibrary(HMODULE library);
    void AddHeadIcon(HICON icon) { m_headIcons.push_back(icon); }
    void AddToHeadIconCount(long count) { m_nHeadIconCount += count; }

private:
    long m_nColor1 = 0;
    long m_nColor2 = 0;
    long m_nColor3 = 0;
    long m_nValue1284 = 0;
    long m_nValue1285 = 0;
    long m_nValue1287 = 0;
    long m_nValue1286 = 0;
    CBitmap m_listBitmap;
    std::vector<HICON> m_headIcons;  // the head-icon libraries' icons, not owned
    std::vector<CIcon> m_listIcons;
    std::vector<CLibrary> m_headLibraries;
    char m_szHeadBaseName[kHeadBaseNameLength + 1] = {};
    long m_nHeadIconCount = 0;
};
