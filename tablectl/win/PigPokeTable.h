// CPigPokeTable: the card table of this game: its seats, the expose phase and its three buttons,
// the play phase's turns, plays, trick pause and review (through the model), exposes, the
// crying pig, and the layout of the buttons and the score list.
#pragma once

#include "AnimationImage.h"
#include "PokeTable.h"

#include <array>
#include <memory>

class CPigPokeTable : public CPokeTable {
public:
    explicit CPigPokeTable(HWND controlWindow);
    ~CPigPokeTable() override;

    void InitLocation(short num, short poketype) override;
    void RedrawMyHand() override;
    void BuildHandBackground() override {}
    void LayoutButtons() override;
    void PlaceControls() override;
    void StartChoice(short loc) override;
    void CreateButtons() override;
    void InitPoke(short xstep, short ystep, short raise, short size, COLORREF back) override;
    void StartOneTrick(short loc) override;
    long OnSeatTimer(UINT id) override;
    void SetRecvCards(short loc, short n, card* cards, short issend) override;
    void CreateScoreList(short, short, HWND parent) override;
    void LayoutScoreList() override;

    void ReviewPrevTrick() { m_model.ReviewPrevTrick(); }
    void ReviewNextTrick() { m_model.ReviewNextTrick(); }
    void FileTrick(short leader) { m_model.FileTrick(leader); }
    void EnableSendButton(short allowed) { m_model.EnableSendButton(allowed); }
    void ShowCurrentTrick() { m_model.ShowCurrentTrick(); }
    void ShowTrickAt(short offset) { m_model.ShowTrickAt(offset); }
    void SetExposeCardOfSeat(short loc, short num, const exposeinfo* infos);
    // The three buttons shown, enabled and placed in the expose row. StartExpose(0) shows them
    // and starts the local player's choice (phase 1); another loc hides them.
    void ShowExposeButtons() override;
    void HideExposeButtons() override;
    // The base's send and pass buttons, and 亮牌, which only the pig table has.
    void DisableButtons(unsigned buttons) override;
    void StartExpose(short loc) { m_model.StartExpose(loc); }
    static BOOL CountExposeCards(short n, const card* cards, short counts[4]);
    void ShowPigCry();
    // SetPigLoc: entry i (i < 4) of 1 makes seat i cry; a new hand or expose phase resets them.
    void SetPigFlag(short seat, short flag);
    void ResetPigFlags() { m_pigFlags.fill(-1); }
    short GetPigFlag(short seat) const { return seat >= 0 && seat < 4 ? m_pigFlags[seat] : -1; }
    short GetPokeType() const { return m_nPokeType; }

    // The table's part of the control's clicks; the control fires what they give.
    // 出牌 (and a right click that sends): the selection to fire as SendCard (free it with
    // CoTaskMemFree), null when the click does nothing.
    card* OnClickedSend(short* n);
    bool RightClickSends();
    // 亮牌: false when it does nothing; else *num is 4 with the entries filled, or 0 without
    // a selection, and the choice is over.
    bool OnClickedExpose(short* num, exposeinfo entries[4]);
    // 不亮: false when it does nothing; else the control fires Expose(0, 0).
    bool OnClickedNoExpose();
    void OnClickedPrompt();
    // 开始 and the auto-start timer: false for a watcher; else the control fires RequestDeal.
    bool OnClickedStart();
    // A left click at a client point: the card there toggles; the selection to fire as
    // RequestSend, null (and 出牌 disabled) when none is selected.
    card* OnHandClicked(POINT point, short* n);

protected:
    void AdvancePigCry() override;

private:
    short m_nPokeType = 0;
    CImageButton m_exposeButton;
    CImageButton m_promptButton;
    std::array<short, 4> m_pigFlags;
    std::unique_ptr<CAnimationImage> m_pCry;
    // Sizes of the buttons' normal images, read when the buttons are made.
    SSize m_sizeSend, m_sizeStart, m_sizeExpose;
};
