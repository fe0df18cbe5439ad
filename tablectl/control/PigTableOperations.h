// CPigTableOperations: the control's table calls carried out on the pig card table that draws
// into the control window (dialog 104).
#pragma once

#include "PigPokeTable.h"
#include "TableOperations.h"

// Carries the control's calls through to one CPigPokeTable, held by value and so built over the
// control window and destroyed together with this object. A call goes to the table itself or to
// its hand, score list or model, with bools turned into the 1 or 0 used there. Calls that look a
// seat up do nothing when the table gives a null seat, except PlayFlash, which then plays on the
// table. The one value kept outside the table is the raise height: InitPoke records it, and
// SetHandRaised switches the hand between it and 0.
class CPigTableOperations final : public ITableOperations {
public:
    explicit CPigTableOperations(HWND controlWindow) : m_table(controlWindow) {}

    void SetImageFolder(const char* folder) override { m_table.SetImageFolder(folder); }
    void SetBackColor(COLORREF colour) override { m_table.SetBackgroundColour(colour); }
    void CreateButtons(HINSTANCE module) override;
    void CreateScoreList(short listArgument, short subtype, HWND parent) override {
        m_table.CreateScoreList(listArgument, subtype, parent);
    }
    void InitLocation(short seats, short isplay, short poketype) override;
    void SetScoreListImageFolder(const char* folder) override {
        m_table.GetScoreList().SetImageFolder(folder);
    }
    // The TableImage value is dropped here, so the path is all that reaches the table about which
    // picture this is.
    void LoadImage(TableImage, const char* path) override { m_table.LoadPicture(path); }

    void Resize(const RECT& client) override { m_table.Resize(&client); }
    void Redraw() override { m_table.Redraw(); }
    void DrawTable(HDC dc) override { m_table.DrawTable(dc); }

    void ShowButtons() override { m_table.ShowButtons(); }
    void HideButtons() override { m_table.HideButtons(); }
    void HideExposeButtons() override { m_table.HideExposeButtons(); }
    void ShowStartButton(bool show) override { m_table.ShowStartButton(show ? 1 : 0); }
    void EnableSendButton(short enable) override { m_table.EnableSendButton(enable); }
    void SetAutoSend(bool on) override { m_table.SetAutoSend(on ? 1 : 0); }

    // Records high for SetHandRaised before passing it on, and marks the layout ready only after
    // the table has its spacing and sizes.
    void InitPoke(short xinter, short yinter, short high, short size, COLORREF colour) override;
    void SetSeparate(bool on) override { m_table.GetHand().SetSeparate(on ? 1 : 0); }
    void SuppressSeatPainting(bool on) override { m_table.SetSeatPaintingSuppressed(on ? 1 : 0); }
    // Switches between two heights only: after InitPoke with high 30, false gives the hand 0 and
    // true gives it 30 again. Each false needs a later true, or the hand stays at height 0.
    void SetHandRaised(bool raised) override {
        m_table.GetHand().SetRaiseHeight(raised ? m_raise : 0);
    }
    void AddCardToHand(const card& added, bool sorted) override;
    void RedrawMyHand() override { m_table.RedrawMyHand(); }
    void ClearHand() override;
    short HandCount() const override { return m_table.GetHand().GetCount(); }
    void SetTrump(short trump, short sortWithColour) override {
        m_table.SetTrump(trump, sortWithColour);
    }

    void Update(short seat) override { m_table.Update(seat); }
    void SetReadySign(short seat, bool on) override;
    // Clears the row before asking for the repaint, so that the cards are already gone when the
    // seat is drawn.
    void ClearSeatRow(short seat) override;
    void ClearExposed(short seat) override;
    void SetPerson(short seat, HICON icon, const CPersonRecord* person) override;
    void SetOtherDeskPerson(short seat, const void* person) override;
    void SetExposeCardOfSeat(short seat, short count, const exposeinfo* infos) override {
        m_table.SetExposeCardOfSeat(seat, count, infos);
    }
    // The board is looked up by m_nPersonId, or by m_nAlternateId when the first is -1. A board
    // found is reused; otherwise one is made, and it belongs to the seat only once its window
    // exists. When that window cannot be created, the new board is destroyed and the item is not
    // shown.
    void SetAvactItem(short seat, CAvact_Adv_Item* item) override;
    void ShowFirstAvact(short seat) override;
    void PlayFlash(short seat, const CActionItem& item, const char* tip) override;

    void SetTimerOut(long period, long count) override { m_table.SetTimerOut(period, count); }
    void StartChoice(short loc) override { m_table.StartChoice(loc); }
    void StopAllChoices() override { m_table.StopAllChoices(); }
    void ClearAllSend() override { m_table.ClearAllSend(); }
    void SetTrickNumber(short trickno) override { m_table.Model().SetTrickNo(trickno); }
    void SetRecvCards(short seat, short count, const card* cards, short issend) override;
    void StartOneTrick(short seat) override { m_table.StartOneTrick(seat); }
    void StartOneHand() override { m_table.StartOneHand(); }
    void StartExposePhase() override { m_table.StartExpose(0); }
    void ResetTable() override { m_table.ResetTable(); }
    void SetReviewMode(short review) override { m_table.SetReviewMode(review); }
    void SetLevelScore(short value) override { m_table.SetUpPass(value); }
    void SetSoundOn(bool on) override { m_table.SetSoundOn(on ? 1 : 0); }

    void ResetPigFlags() override { m_table.ResetPigFlags(); }
    // index is narrowed to short without a range check, so the caller has to keep it within the
    // four flags.
    void SetPigFlag(int index) override { m_table.SetPigFlag(static_cast<short>(index), 1); }
    void ShowPigCry() override { m_table.ShowPigCry(); }

    void SetMyCardBitmap(HBITMAP faces, HBITMAP back) override {
        m_table.SetMyCardBitmap(faces, back);
    }
    void SetCardBitmap(HBITMAP faces, HBITMAP back) override { m_table.SetCardBitmap(faces, back); }
    void SetBackgroundBitmap(HBITMAP bitmap) override { m_table.SetBkBitmap(bitmap); }
    void SetCornerBitmap(int index, HBITMAP bitmap) override {
        m_table.SetJiaoBitmap(index, bitmap);
    }
    void SetListBitmaps(HBITMAP left, HBITMAP mid, HBITMAP right) override {
        m_table.GetScoreList().SetSkin(left, mid, right);
    }
    void SetScoreInfo(short num, short index, const ScoreRow* row) override {
        m_table.SetScoreInfo(num, index, row);
    }
    void ShowScoreInfo(bool show) override { m_table.ShowScoreInfo(show ? TRUE : FALSE); }
    void SetAdvertisementUrl(const char* url) override { m_table.SetAdvUrl(url); }

    ETableEvent OnTimer(UINT id) override { return m_table.OnTimer(id); }
    card* OnClickedSend(short* n) override { return m_table.OnClickedSend(n); }
    bool RightClickSends() override { return m_table.RightClickSends(); }
    // The array bound is not enforced by the language: entries arrives as a plain pointer, and the
    // caller must supply room for four.
    bool OnClickedExpose(short* num, exposeinfo entries[4]) override {
        return m_table.OnClickedExpose(num, entries);
    }
    bool OnClickedNoExpose() override { return m_table.OnClickedNoExpose(); }
    void OnClickedPrompt() override { m_table.OnClickedPrompt(); }
    bool OnClickedStart() override { return m_table.OnClickedStart(); }
    card* OnHandClicked(POINT point, short* n) override { return m_table.OnHandClicked(point, n); }
    void ReviewPrevTrick() override { m_table.ReviewPrevTrick(); }
    void ReviewNextTrick() override { m_table.ReviewNextTrick(); }

private:
    CPigPokeTable m_table;
    // The starting 25 is what SetHandRaised(true) uses if it comes before the first InitPoke.
    short m_raise = 25;  // InitPoke's raise height: the hand's while no cards are being added
};
