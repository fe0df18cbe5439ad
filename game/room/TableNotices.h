// CTableNotices: the table's notice dialogs as the session shows them (ITableNotices) over
// CTimerDialog and CMessageDialog, with the table's dialog colours and image folder; also the
// table's pending notice (connecting, waiting) and its one modeless message dialog.
#pragma once

#include "SessionTransport.h"

#include <windows.h>

#include <memory>
#include <string>

class CMessageDialog;
class CTimerDialog;

// The table driver's dialog colours (SetDialogColors), at their values before the skin gives its
// own.
struct CDialogColors {
    COLORREF m_colour1 = RGB(0xFF, 0xFF, 0xFF);
    COLORREF m_colour2 = 0xFCBF82;
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_colour4 = RGB(0xFF, 0xFF, 0xFF);
    COLORREF m_colour5 = RGB(0, 0, 0);
    HBITMAP m_bitmap = nullptr;  // the skin's, not owned
};

// Every dialog shown here carries its text as its window text too (the dialogs have no caption),
// so that tools and tests find a notice by its text.
class CTableNotices : public ITableNotices {
public:
    // parent: the table window, parent of the dialogs.
    explicit CTableNotices(HWND parent);
    virtual ~CTableNotices();
    CTableNotices(const CTableNotices&) = delete;
    CTableNotices& operator=(const CTableNotices&) = delete;

    void SetDialogColors(const CDialogColors& colours) { m_colours = colours; }
    const CDialogColors& GetDialogColors() const { return m_colours; }
    // Folder of the dialogs' PNG images ("<program folder>\image" until the skin gives its own).
    void SetImageFolder(const std::string& folder) { m_imageFolder = folder; }
    const std::string& GetImageFolder() const { return m_imageFolder; }

    // Gives a timer dialog the table's colours, background bitmap and image folder.
    void Dress(CTimerDialog& dialog) const;
    // A modeless notice without buttons, centred on the screen, that waits for the server; it
    // replaces the one before and goes when ClosePendingNotice is called or its time runs out.
    void ShowPendingNotice(const char* text, int milliseconds);
    bool HasPendingNotice() const { return m_pPendingNotice != nullptr; }
    // CreateMessageDialog: the table's message dialog, made once.
    CMessageDialog& GetMessageDialog();

    // A modal question (同意 / 不同意) in the table's colours with the given image folder; true
    // only for its OK (不同意, Esc and the time-out give false).
    bool AskQuestion(const char* text, int milliseconds, const std::string& imageFolder);

    // ITableNotices
    void ShowTimedNotice(const char* text, int milliseconds) override;
    void ShowModalMessage(const char* text, ENoticeLook look, bool closeMainOnOk) override;
    void ShowTableMessage(const char* text) override;
    void ClosePendingNotice() override;
    void WriteDebugOutput(const char* text) override;

private:
    HWND m_parent;
    CDialogColors m_colours;
    std::string m_imageFolder;
    std::unique_ptr<CTimerDialog> m_pPendingNotice;
    std::unique_ptr<CMessageDialog> m_pMessageDialog;
};

// "<folder of the program>\image".
std::string GetDefaultImageFolder();
