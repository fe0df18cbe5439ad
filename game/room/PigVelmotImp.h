// CPigVelmotImp: the pig game's table driver. Over the framework's driver it creates the game's
// two controls (the table control "Sembra.TarvekTable", id 32770, and the rules control
// "Tarvek.Arithmetic", id 32769, both of type library version 1.2), plays the skin's sounds and
// takes the dialogs' images from the table window's skin folder.
#pragma once

#include "InterfacePtr.h"
#include "OrvPokeVelmotImp.h"
#include "TractorHandStorage.h"

#include <windows.h>

#include <string>

class CPigVelmotImp : public COrvPokeVelmotImp {
public:
    explicit CPigVelmotImp(CLobbySettings& app) : COrvPokeVelmotImp(app) {}
    ~CPigVelmotImp() override = default;

    // The skin library whose WAVE resources are the skin's sounds (may be null: silent).
    void SetSkinModule(HMODULE skin) { m_skin = skin; }
    // The table window's skin folder; empty: the framework's image folder.
    void SetSkinFolder(const std::string& folder) { m_sSkinFolder = folder; }
    std::string GetImageFolder() const override;

protected:
    std::unique_ptr<ITableControl> CreateTableControl() override;
    std::unique_ptr<IRulesControl> CreateRulesControl() override;
    void PlaySkinWave(const char* name) override;

private:
    // False (after the box "组件版本不符,请重新下载游戏") when version 1.2 is not registered.
    bool CheckTypeLibrary(const GUID& library, const char* name);
    // The control in the table window's container, visible, with its window name; false (after
    // a debugger line) when it cannot be created.
    bool CreateHosted(const CLSID& clsid, unsigned id, const char* name);
    // Both interfaces of the hosted control; false (its site destroyed, a debugger line) when
    // either is missing.
    template <class Game, class Common>
    bool QueryBoth(unsigned id, const char* name, CInterfacePtr<Game>& game,
                   CInterfacePtr<Common>& common);

    HMODULE m_skin = nullptr;
    std::string m_sSkinFolder;
    // Built and destroyed only: the game saves and loads its hands its own way.
    CTractorHandStorage m_handStorage;
};
