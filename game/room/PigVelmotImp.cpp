// CPigVelmotImp: the game's controls, its sounds and its image folder.
#include "PigVelmotImp.h"

#include "ControlContainer.h"
#include "RoomIds.h"
#include "RoomTexts.h"
#include "RulesControlAdapter.h"
#include "TableControlAdapter.h"

#include <mmsystem.h>
#include <oleauto.h>

namespace {

constexpr WORD kControlsLibMajor = 1;
constexpr WORD kControlsLibMinor = 2;
constexpr char kTableName[] = "Sembra.TarvekTable";
constexpr char kRulesName[] = "Tarvek.Arithmetic";

}  // namespace

std::string CPigVelmotImp::GetImageFolder() const {
    return m_sSkinFolder.empty() ? COrvPokeVelmotImp::GetImageFolder() : m_sSkinFolder;
}

bool CPigVelmotImp::CheckTypeLibrary(const GUID& library, const char* name) {
    BSTR path = nullptr;
    const HRESULT status =
        QueryPathOfRegTypeLib(library, kControlsLibMajor, kControlsLibMinor, 0, &path);
    if (path != nullptr) SysFreeString(path);
    if (SUCCEEDED(status)) return true;
    Trace("TarvekGame: the type library %s 1.2 is not registered (0x%08lX)\n", name,
          static_cast<unsigned long>(status));
    ShowMessageBox(kTextBadComponentVersion);
    return false;
}

bool CPigVelmotImp::CreateHosted(const CLSID& clsid, unsigned id, const char* name) {
    CControlContainer* controls = GetControls();
    if (controls == nullptr) return false;
    if (controls->HasControl(id)) controls->DestroyControl(id);
    const HRESULT status = controls->CreateControl(clsid, id, RECT{});
    if (FAILED(status)) {
        Trace("TarvekGame: the control %s cannot be created (0x%08lX)\n", name,
              static_cast<unsigned long>(status));
        return false;
    }
    if (const HWND window = controls->ControlWindow(id)) {
        SetWindowTextA(window, name);
        ShowWindow(window, SW_SHOWNA);
    }
    return true;
}

template <class Game, class Common>
bool CPigVelmotImp::QueryBoth(unsigned id, const char* name, CInterfacePtr<Game>& game,
                              CInterfacePtr<Common>& common) {
    GetControls()->QueryControl(id, game);
    GetControls()->QueryControl(id, common);
    if (game && common) return true;
    Trace("TarvekGame: the control %s lacks an interface\n", name);
    game.Reset();
    common.Reset();
    GetControls()->DestroyControl(id);
    return false;
}

std::unique_ptr<ITableControl> CPigVelmotImp::CreateTableControl() {
    if (!CheckTypeLibrary(LIBID_SEMBRALib, "SEMBRALib")) return nullptr;
    if (!CreateHosted(CLSID_TarvekTable, kTableControlId, kTableName)) return nullptr;
    CInterfacePtr<ITarvekTable> game;
    CInterfacePtr<ICommTable> common;
    if (!QueryBoth(kTableControlId, kTableName, game, common)) return nullptr;
    return std::make_unique<CTableControlAdapter>(std::move(game), std::move(common),
                                                  *GetControls(), kTableControlId);
}

std::unique_ptr<IRulesControl> CPigVelmotImp::CreateRulesControl() {
    if (!CheckTypeLibrary(LIBID_TARVEKLib, "TARVEKLib")) return nullptr;
    if (!CreateHosted(CLSID_Arithmetic, kRulesControlId, kRulesName)) return nullptr;
    CInterfacePtr<IArithmetic> game;
    CInterfacePtr<ICommArithmetic> common;
    if (!QueryBoth(kRulesControlId, kRulesName, game, common)) return nullptr;
    return std::make_unique<CRulesControlAdapter>(std::move(game), std::move(common));
}

void CPigVelmotImp::PlaySkinWave(const char* name) {
    if (m_skin == nullptr || name == nullptr) return;
    const HRSRC found = FindResourceA(m_skin, name, "WAVE");
    const HGLOBAL loaded = found ? LoadResource(m_skin, found) : nullptr;
    const void* wave = loaded ? LockResource(loaded) : nullptr;
    if (wave != nullptr)
        PlaySoundA(static_cast<const char*>(wave), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}
