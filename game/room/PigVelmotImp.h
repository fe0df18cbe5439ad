// CPigVelmotImp: the pig game's table driver. Over the framework's driver it creates the game's
// two controls (the table control "Sembra.TarvekTable", id 32770, and the rules control
// "Tarvek.Arithmetic", id 32769, both of type library version 1.2), plays the skin's sounds and
// takes the dialogs' images from the table window's skin folder. It hosts the game's hand flow
// (CPigHandFlow), which the game's messages and the table control's events drive.
#pragma once

#include "InterfacePtr.h"
#include "OrvPokeVelmotImp.h"
#include "TractorHandStorage.h"
#include "PigHandFlow.h"

#include <windows.h>

#include <string>

class CPigVelmotImp : public COrvPokeVelmotImp, private IPigHandHost {
public:
    explicit CPigVelmotImp(CLobbySettings& app);
    ~CPigVelmotImp() override = default;

    // The game's messages 601-647, each read by its record and handed to the hand flow.
    void OnGameMessage(uint16_t id, const uint8_t* body, size_t size) override;
    // The table control's events (CPigHandFlow says what each does).
    void OnRequestDeal() { m_hand.OnRequestDeal(); }
    void OnPlayRequest(short count, const card* cards) { m_hand.OnPlayRequest(count, cards); }
    void OnSendCard(short count, const card* cards) { m_hand.OnSendCard(count, cards); }
    void SendExpose(short count, const exposeinfo* infos) { m_hand.SendExpose(count, infos); }
    void OnTimeOut(short loc) override;
    // The text record of the hands of this table (not the stored hand of review).
    void SaveOneHand() override { m_hand.SaveOneHand(); }
    CPigHandFlow& GetHandFlow() { return m_hand; }

    // The skin library whose WAVE resources are the skin's sounds (may be null: silent).
    void SetSkinModule(HMODULE skin) { m_skin = skin; }
    HMODULE GetSkinModule() const { return m_skin; }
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

    // IPigHandHost
    void Reconnect() override;
    void SetLeaving() override;
    void CloseAfterFailedStart() override;
    void EndRecovery() override;
    void OnHandStarted() override { GetLeave().OnHandStart(); }
    short GetJointSeatNo(short desk, short seat) override {
        return COrvPokeVelmotImp::GetJointSeatNo(desk, seat);
    }
    void PlayOwnWave(unsigned resourceId) override;
    void ShowHandNo(short hand) override;
    void ShowHandTrickNo(short hand, short trick) override;
    void ClearScoreLines() override;
    void ShowScoreLine(const char* text, short seat, short count, const card* cards) override;
    void RefreshPersonList() override;
    void EndForVersionAlarm(const char* dialogText) override;
    bool IsReviewMode() override;
    bool AppendToFile(const std::string& path, const std::string& text) override;
    class CPigShowBoardImp* PigBoard() const;

    HMODULE m_skin = nullptr;
    std::string m_sSkinFolder;
    // Built and destroyed only: the game saves and loads its hands its own way.
    CTractorHandStorage m_handStorage;
    CPigHandFlow m_hand;
};
