// The window layer's binding of objects to windows and its one window procedure.
#include "Window.h"

#include "TarvekAssert.h"
#include "Module.h"

#include <commctrl.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// Binds one object to one window through a window property and turns the window's messages into
// virtual calls. A created window is bound at WM_NCCREATE, an existing one when it is subclassed;
// from then on StaticWndProc finds the object and Dispatch runs WindowProc, which picks a hook or
// Default. Dispatch keeps the current message, the nesting depth and the pending final call, so
// that handlers may nest or destroy their window. WM_NCDESTROY ends the binding, and
// OnFinalMessage follows once no handler of the object is left on the stack.
const char kPlainClassName[] = "TarvekWindow";

// The property that holds a window's object. Its name carries this binary's instance so that
// the layer linked into a DLL and the one in the exe never take each other's objects.
const char* BindingPropertyName() {
    // The name is built on the first call and then stays fixed, so a later SetModuleInstance can't
    // make existing bindings unfindable.
    static char name[48] = {};
    if (name[0] == '\0') {
        std::snprintf(name, sizeof name, "TarvekWindow@%p",
                      static_cast<void*>(GetModuleInstance()));
    }
    return name;
}

// Names of the classes the layer registered in this binary, for UnregisterWindowClasses.
std::vector<std::string>& RegisteredClassNames() {
    static std::vector<std::string> names;
    return names;
}

// Mouse positions are signed 16-bit values (negative left of or above a window).
POINT PointFromLParam(LPARAM lParam) {
    // The cast to short restores the sign: a low word of 0xFFFB gives x = -5, not 65531.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace

CWindow* CWindow::ToolOfTextRequest(const NMHDR* header) {
    UINT flags = 0;
    if (header->code == TTN_NEEDTEXTA)
        flags = reinterpret_cast<const NMTTDISPINFOA*>(header)->uFlags;
    else if (header->code == TTN_NEEDTEXTW)
        flags = reinterpret_cast<const NMTTDISPINFOW*>(header)->uFlags;
    else
        return nullptr;
    // Only with TTF_IDISHWND is idFrom a window handle; otherwise it is a plain number and must
    // not be looked up as a window.
    if (!(flags & TTF_IDISHWND)) return nullptr;
    return FromHandle(reinterpret_cast<HWND>(header->idFrom));
}

// The token's value is never read. This object holds its only shared owner, so each CLifeCheck's
// weak reference expires when the object goes.
CWindow::CWindow() : m_life(std::make_shared<const char>('\0')) {}

CWindow::~CWindow() {
    if (m_hWnd == nullptr) return;
    // Unbind clears both members, so they are copied first. Since the binding ends before the
    // window does, neither OnDestroy nor OnFinalMessage is called on this path.
    const HWND window = m_hWnd;
    const bool own = m_ownWindow;
    // From here on the window's messages go to its own procedure, never to this half-gone object.
    Unbind();
    if (own) ::DestroyWindow(window);
}

bool CWindow::RegisterWindowClass(const char* className, UINT classStyle, HCURSOR cursor,
                                  HBRUSH background) {
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    // A class that is already there counts as success and keeps its first style, cursor and
    // background. It isn't listed again, so each name is unregistered once.
    if (GetClassInfoExA(GetModuleInstance(), className, &windowClass)) return true;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = StaticWndProc;
    windowClass.hInstance = GetModuleInstance();
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    if (RegisterClassExA(&windowClass) == 0) return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    RegisteredClassNames().emplace_back(className);
    return true;
}

// Windows of these classes must be gone first: UnregisterClassA refuses a class still in use, and
// the list is emptied whatever it returns.
void CWindow::UnregisterWindowClasses() {
    for (const std::string& name : RegisteredClassNames())
        UnregisterClassA(name.c_str(), GetModuleInstance());
    RegisteredClassNames().clear();
}

bool CWindow::Create(HWND parent, const RECT& rect, const char* title, DWORD style, DWORD exStyle,
                     UINT id, const char* className) {
    TARVEK_ASSERT(m_hWnd == nullptr);
    if (m_hWnd != nullptr) return false;
    if (className == nullptr) {
        className = kPlainClassName;
        if (!RegisterWindowClass(className, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), nullptr))
            return false;
    }
    // The menu parameter of CreateWindowEx doubles as the control id for child windows. Other
    // windows get no menu here, and their id is ignored.
    const HMENU menuOrId =
        (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)) : nullptr;
    // The object is bound at WM_NCCREATE from the creation parameter (StaticWndProc).
    CreateWindowExA(exStyle, className, title, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, menuOrId, GetModuleInstance(), this);
    // Success is read from the binding, not from the returned handle. A class name passed in must
    // therefore use StaticWndProc, as RegisterWindowClass sets it up, or nothing binds the object.
    // If OnCreate returns -1, WM_NCDESTROY has already cleared m_hWnd.
    return m_hWnd != nullptr;
}

bool CWindow::SubclassWindow(HWND window) {
    TARVEK_ASSERT(m_hWnd == nullptr);
    if (m_hWnd != nullptr || window == nullptr || !::IsWindow(window)) return false;
    // The property holds a single pointer, so a second object would displace the first one's
    // binding.
    if (FromHandle(window) != nullptr) return false;
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    // Bind comes before the procedure is switched: the first message to reach StaticWndProc must
    // already find the object and the procedure that Default passes it on to.
    if (!Bind(window, previous, false)) return false;
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticWndProc));
    return true;
}

bool CWindow::SubclassOwnedWindow(HWND window) {
    if (!SubclassWindow(window)) return false;
    m_ownWindow = true;
    return true;
}

bool CWindow::SubclassDlgItem(UINT id, HWND dialog) {
    return SubclassWindow(::GetDlgItem(dialog, static_cast<int>(id)));
}

HWND CWindow::UnsubclassWindow() {
    // Read before Unbind clears it; the result is null when no window was bound. The window itself
    // lives on.
    const HWND window = m_hWnd;
    Unbind();
    return window;
}

bool CWindow::DestroyWindow() {
    if (m_hWnd == nullptr) return false;
    // WM_DESTROY and WM_NCDESTROY are handled inside this call, and OnFinalMessage may delete the
    // object, so no member is touched afterwards.
    return ::DestroyWindow(m_hWnd) != FALSE;
}

CWindow* CWindow::FromHandle(HWND window) {
    if (window == nullptr) return nullptr;
    return static_cast<CWindow*>(GetPropA(window, BindingPropertyName()));
}

bool CWindow::Bind(HWND window, WNDPROC previous, bool ownWindow) {
    // The property is set first because it can fail; the members then still say that the object
    // has no window.
    if (!SetPropA(window, BindingPropertyName(), this)) return false;
    m_hWnd = window;
    m_previousProc = previous;
    m_ownWindow = ownWindow;
    return true;
}

void CWindow::Unbind() {
    if (m_hWnd == nullptr) return;
    RemovePropA(m_hWnd, BindingPropertyName());
    // Null for a window the object created: its procedure stays StaticWndProc, which finds no
    // object any more and falls back to DefWindowProc.
    if (m_previousProc != nullptr) {
        // Only our own procedure can be taken out again; a later subclass on top keeps its chain.
        const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
        TARVEK_ASSERT(current == StaticWndProc);
        if (current == StaticWndProc)
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
    }
    m_hWnd = nullptr;
    m_previousProc = nullptr;
    m_ownWindow = false;
}

LRESULT CALLBACK CWindow::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWindow* self = FromHandle(window);
    if (self == nullptr && message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // Create passes its this pointer as a CWindow*, so the cast back is exact for derived
        // classes too. Code that creates a window of a layer class directly must pass null or a
        // CWindow* here.
        self = static_cast<CWindow*>(create->lpCreateParams);
        if (self != nullptr && !self->Bind(window, nullptr, true)) self = nullptr;
    }
    // Reached by messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, and by those that
    // arrive after Unbind.
    if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return self->Dispatch(window, message, wParam, lParam);
}

LRESULT CWindow::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const CLifeCheck life(*this);
    // Handlers nest: a WM_LBUTTONDOWN handler that calls SetFocus may get WM_SETFOCUS before it
    // ends. Restoring the outer message lets a later Default() pass on the button message, not the
    // focus one.
    const SMessage outer = m_current;
    m_current = SMessage{message, wParam, lParam};
    ++m_dispatchDepth;
    LRESULT result = 0;
    // An exception must not unwind through the system code that called the window procedure. The
    // failed message is logged and answered with 0.
    try {
        result = WindowProc(message, wParam, lParam);
    } catch (const std::exception& error) {
        OutputDebugStringA("window handler failed: ");
        OutputDebugStringA(error.what());
        OutputDebugStringA("\n");
    } catch (...) {
        OutputDebugStringA("window handler failed\n");
    }
    // The handler may have deleted the object (directly or in a nested loop): touch nothing.
    if (!life.IsAlive()) return result;
    m_current = outer;
    --m_dispatchDepth;
    // Unbinding waits until the handler has run, so Default() could still reach the window's
    // procedure. The handle test skips this when the handler has already unbound the object.
    if (message == WM_NCDESTROY && m_hWnd == window) {
        Unbind();
        m_finalPending = true;
    }
    // A window destroyed inside one of its own handlers is finished only when that handler ends.
    if (m_finalPending && m_dispatchDepth == 0) {
        // Cleared before the call, since OnFinalMessage may delete the object; after it only
        // locals are used.
        m_finalPending = false;
        OnFinalMessage(window);
    }
    return result;
}

// Passes on the message as Dispatch stored it, so a hook that changes its own parameters doesn't
// alter what the window's procedure sees. It has meaning only while a message is being handled,
// and returns 0 once a handler has unbound the object.
LRESULT CWindow::Default() {
    if (m_hWnd == nullptr) return 0;
    if (m_previousProc != nullptr)
        return CallWindowProcA(m_previousProc, m_hWnd, m_current.message, m_current.wParam,
                               m_current.lParam);
    return DefWindowProcA(m_hWnd, m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // A result of -1 makes the system destroy the window and the creation fail.
            return OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam));
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
        case WM_PRINTCLIENT:
            return OnPrintClient(reinterpret_cast<HDC>(wParam), static_cast<UINT>(lParam));
        case WM_SIZE:
            OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(static_cast<UINT>(wParam), PointFromLParam(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(static_cast<UINT>(wParam), PointFromLParam(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(static_cast<UINT>(wParam), PointFromLParam(lParam));
            return 0;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(static_cast<UINT>(wParam), PointFromLParam(lParam));
            return 0;
        case WM_RBUTTONDOWN:
            OnRButtonDown(static_cast<UINT>(wParam), PointFromLParam(lParam));
            return 0;
        case WM_RBUTTONUP:
            OnRButtonUp(static_cast<UINT>(wParam), PointFromLParam(lParam));
            return 0;
        case WM_MOUSELEAVE:
            OnMouseLeave();
            return 0;
        case WM_SETFOCUS:
            OnSetFocus(reinterpret_cast<HWND>(wParam));
            return 0;
        case WM_KILLFOCUS:
            OnKillFocus(reinterpret_cast<HWND>(wParam));
            return 0;
        case WM_COMMAND: {
            const auto control = reinterpret_cast<HWND>(lParam);
            const UINT code = HIWORD(wParam);
            CWindow* child = FromHandle(control);
            // The control's own object gets the first chance, then this window's OnCommand, then
            // Default(). Menu and accelerator commands carry no control handle, so they find no
            // child and go straight to OnCommand.
            if (child != nullptr && child != this && child->OnReflectedCommand(code)) return 0;
            if (OnCommand(LOWORD(wParam), code, control)) return 0;
            return Default();
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            LRESULT result = 0;
            CWindow* child = FromHandle(header->hwndFrom);
            if (child != nullptr && child != this && child->OnReflectedNotify(header, &result))
                return result;
            // A tooltip asks the window of a whole-window tool for its text through the owner.
            CWindow* tool = ToolOfTextRequest(header);
            if (tool != nullptr && tool != this && tool->OnNotify(header, &result)) return result;
            if (OnNotify(header, &result)) return result;
            return Default();
        }
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            // For a menu, hwndItem holds a menu handle, which must not be looked up as a window.
            if (item->CtlType != ODT_MENU) {
                CWindow* child = FromHandle(item->hwndItem);
                if (child != nullptr && child != this && child->DrawItem(*item)) return TRUE;
            }
            return OnDrawItem(static_cast<UINT>(wParam), item);
        }
        case WM_MEASUREITEM: {
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (item->CtlType != ODT_MENU) {
                // The measure request carries no window handle, so the control is found by its id.
                // A control may send it while still being created, before an object is bound to
                // it; OnMeasureItem then answers.
                CWindow* child = FromHandle(::GetDlgItem(m_hWnd, static_cast<int>(item->CtlID)));
                if (child != nullptr && child != this && child->MeasureItem(*item)) return TRUE;
            }
            return OnMeasureItem(static_cast<UINT>(wParam), item);
        }
        default:
            return Default();
    }
}

int CWindow::OnCreate(CREATESTRUCTA*) { return static_cast<int>(Default()); }
void CWindow::OnDestroy() { Default(); }
void CWindow::OnClose() { Default(); }
void CWindow::OnPaint() { Default(); }
LRESULT CWindow::OnEraseBkgnd(HDC) { return Default(); }
LRESULT CWindow::OnPrintClient(HDC, UINT) { return Default(); }
void CWindow::OnSize(UINT, int, int) { Default(); }
void CWindow::OnTimer(UINT_PTR) { Default(); }
void CWindow::OnMouseMove(UINT, POINT) { Default(); }
void CWindow::OnLButtonDown(UINT, POINT) { Default(); }
void CWindow::OnLButtonUp(UINT, POINT) { Default(); }
void CWindow::OnLButtonDblClk(UINT, POINT) { Default(); }
void CWindow::OnRButtonDown(UINT, POINT) { Default(); }
void CWindow::OnRButtonUp(UINT, POINT) { Default(); }
void CWindow::OnMouseLeave() { Default(); }
void CWindow::OnSetFocus(HWND) { Default(); }
void CWindow::OnKillFocus(HWND) { Default(); }
// The bool hooks report false instead of calling Default(), because WindowProc then tries the next
// taker and ends with Default() or the parent's hook. An override that returns false must not call
// Default() itself, or the message is handled twice.
bool CWindow::OnCommand(UINT, UINT, HWND) { return false; }
bool CWindow::OnNotify(NMHDR*, LRESULT*) { return false; }
LRESULT CWindow::OnDrawItem(UINT, DRAWITEMSTRUCT*) { return Default(); }
LRESULT CWindow::OnMeasureItem(UINT, MEASUREITEMSTRUCT*) { return Default(); }
bool CWindow::DrawItem(const DRAWITEMSTRUCT&) { return false; }
bool CWindow::MeasureItem(MEASUREITEMSTRUCT&) { return false; }
bool CWindow::OnReflectedCommand(UINT) { return false; }
bool CWindow::OnReflectedNotify(NMHDR*, LRESULT*) { return false; }
void CWindow::OnFinalMessage(HWND) {}

RECT CWindow::GetClientRect() const {
    RECT client = {0, 0, 0, 0};
    if (m_hWnd != nullptr) ::GetClientRect(m_hWnd, &client);
    return client;
}

std::string CWindow::GetWindowText() const {
    if (m_hWnd == nullptr) return std::string();
    const int length = GetWindowTextLengthA(m_hWnd);
    // One byte more for the terminator: a title of 4 bytes needs a buffer of 5. The reported
    // length may exceed the real one, so the string is cut to the count actually copied.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(m_hWnd, text.data(), length + 1);
    return std::string(text.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

void CWindow::CenterWindow(HWND centreOn) {
    if (m_hWnd == nullptr) return;
    RECT self;
    GetWindowRect(m_hWnd, &self);
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;

    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    // The monitor is that of centreOn when given, so the window moves to the screen its owner is
    // on.
    GetMonitorInfoA(MonitorFromWindow(centreOn ? centreOn : m_hWnd, MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT area = monitor.rcWork;
    RECT target = area;
    if (centreOn != nullptr && IsWindowVisible(centreOn) && !IsIconic(centreOn))
        GetWindowRect(centreOn, &target);

    // For a target from 100 to 900 and a width of 300, x is 100 + (800 - 300) / 2 = 350.
    int x = target.left + (target.right - target.left - width) / 2;
    int y = target.top + (target.bottom - target.top - height) / 2;
    // The left and top limits are applied last and so win for a window larger than the work area.
    // With an area from 0 to 1000 and a width of 1200, x goes from -100 to -200 and then to 0,
    // which keeps the top left corner visible.
    if (x + width > area.right) x = area.right - width;
    if (x < area.left) x = area.left;
    if (y + height > area.bottom) y = area.bottom - height;
    if (y < area.top) y = area.top;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
