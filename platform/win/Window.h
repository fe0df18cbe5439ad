// CWindow: one C++ object bound to one window (its own, or an existing one it subclasses); the
// layer's one window procedure forwards each message to the typed hooks below.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

class CWindow {
public:
    CWindow();
    // Destroys a window the object created; gives a subclassed window back to its own procedure.
    virtual ~CWindow();
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    // Says whether a window object still exists: taken before a call that may run a nested loop
    // or destroy the object (a modal dialog, a handler of another window), read after it.
    class CLifeCheck {
    public:
        explicit CLifeCheck(const CWindow& window) : m_token(window.m_life) {}
        bool IsAlive() const { return !m_token.expired(); }

    private:
        std::weak_ptr<const char> m_token;
    };

    // Registers a window class of this binary (under GetModuleInstance()) whose procedure is the
    // layer's; registering the same name again is harmless. Create() without a class name uses
    // the layer's own plain class.
    static bool RegisterWindowClass(const char* className, UINT classStyle, HCURSOR cursor,
                                    HBRUSH background);
    // Unregisters every class the layer registered in this binary. A DLL's DllMain calls it
    // when the DLL is unloaded while the process goes on: a DLL's classes outlive its image, and
    // a reload would otherwise find them with the old image's procedure address.
    static void UnregisterWindowClasses();

    // Creates the object's own window; id is the child-window id. false when it failed.
    bool Create(HWND parent, const RECT& rect, const char* title, DWORD style, DWORD exStyle = 0,
                UINT id = 0, const char* className = nullptr);
    // Takes over an existing window (a dialog item, a control): its messages come to this object
    // first and go on to the window's own procedure through Default().
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(UINT id, HWND dialog);
    // Gives a subclassed window back to its own procedure and forgets it.
    HWND UnsubclassWindow();
    bool DestroyWindow();

    // The object of this binary bound to a window, or null.
    static CWindow* FromHandle(HWND window);

    HWND GetHwnd() const { return m_hWnd; }
    bool IsWindow() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }
    RECT GetClientRect() const;
    std::string GetWindowText() const;
    HWND GetDlgItem(UINT id) const { return ::GetDlgItem(m_hWnd, static_cast<int>(id)); }
    void Invalidate(bool erase = true) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds) {
        return ::SetTimer(m_hWnd, id, milliseconds, nullptr);
    }
    void KillTimer(UINT_PTR id) { ::KillTimer(m_hWnd, id); }
    // Centres the window on centreOn (its window rectangle) or, without one or when it is hidden
    // or minimised, on the work area; the window is kept inside the work area.
    void CenterWindow(HWND centreOn);

protected:
    HWND m_hWnd = nullptr;

    // Every message of the window passes here; the base switches to the hooks below and passes
    // everything else to Default(). Override it only for messages without a hook.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own handling of the message being handled now (the original procedure of a
    // subclassed window, else DefWindowProc). Every base hook does just this.
    LRESULT Default();

    virtual int OnCreate(CREATESTRUCTA* create);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnPaint();
    virtual LRESULT OnEraseBkgnd(HDC dc);
    virtual LRESULT OnPrintClient(HDC dc, UINT flags);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnMouseMove(UINT keys, POINT point);
    virtual void OnLButtonDown(UINT keys, POINT point);
    virtual void OnLButtonUp(UINT keys, POINT point);
    virtual void OnLButtonDblClk(UINT keys, POINT point);
    virtual void OnRButtonDown(UINT keys, POINT point);
    virtual void OnRButtonUp(UINT keys, POINT point);
    virtual void OnMouseLeave();
    virtual void OnSetFocus(HWND previous);
    virtual void OnKillFocus(HWND next);
    // Commands and notifications not taken by the control they come from; true when handled.
    // A tooltip's text request for a whole-window tool (TTF_IDISHWND) that reaches the owner is
    // handed to that window's OnNotify first.
    virtual bool OnCommand(UINT id, UINT code, HWND control);
    virtual bool OnNotify(NMHDR* header, LRESULT* result);
    // Owner-draw and measure requests that no bound control took (menus, foreign controls).
    virtual LRESULT OnDrawItem(UINT id, DRAWITEMSTRUCT* item);
    virtual LRESULT OnMeasureItem(UINT id, MEASUREITEMSTRUCT* item);

    // Reflected to this object when it is the control the parent's message concerns; true when
    // handled (the parent then does nothing more).
    virtual bool DrawItem(const DRAWITEMSTRUCT& item);
    virtual bool MeasureItem(MEASUREITEMSTRUCT& item);
    virtual bool OnReflectedCommand(UINT code);
    virtual bool OnReflectedNotify(NMHDR* header, LRESULT* result);

    // Called once after WM_NCDESTROY, when no handler of this window is running any more; the
    // object no longer has a window. Objects that live on the heap may delete themselves here.
    virtual void OnFinalMessage(HWND window);

    // For CDialog: takes over a window the object created, destroyed with the object.
    bool SubclassOwnedWindow(HWND window);
    // Runs one message through WindowProc with the lifetime rules of the layer.
    LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct SMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    static LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The bound window a tooltip text request is about, when its tool is that whole window.
    static CWindow* ToolOfTextRequest(const NMHDR* header);
    bool Bind(HWND window, WNDPROC previous, bool ownWindow);
    void Unbind();

    std::shared_ptr<const char> m_life;
    WNDPROC m_previousProc = nullptr;  // the subclassed window's own procedure
    bool m_ownWindow = false;          // destroyed with the object
    int m_dispatchDepth = 0;           // handlers of this object now on the stack
    bool m_finalPending = false;
    SMessage m_current = {0, 0, 0};
};
