// The table window frame's mouse handling as pure transitions: each event (press, move, release,
// leaving) changes the frame's pointer state and panes and returns what the window then does
// (callbacks, capture, drag line, repaint, window move). The window classes carry the actions out.
#pragma once

#include "FramePanes.h"
#include "TableFrameLayout.h"

// The drag state: what a press, a hover or a drag is about.
enum EFrameDrag : short {
    kDragNone = -1,
    kDragToggleTop = 0,  // 0 to 2: a press on pane i's toggle place; the release toggles it
    kDragToggleMiddle = 1,
    kDragToggleBottom = 2,
    kDragUpper = 3,  // dragging the upper splitter (pane 1's bar)
    kDragLower = 4,  // dragging the lower splitter (pane 2's bar)
    kHoverMiddleBar = 10,
    kHoverBottomBar = 11,
    kDragVertical = 14,  // over or dragging the vertical splitter
};

// Narrowest right column and table area a vertical drag leaves.
constexpr int kMinColumnWidth = 230;
constexpr int kMinTableAreaWidth = 400;
// A splitter follows only moves of more than this many pixels from the last accepted point.
constexpr int kDragThreshold = 5;
// The drag line's thickness.
constexpr int kDragLineThickness = 6;

// The pointer state the frame keeps between mouse messages.
struct SFramePointer {
    short drag = kDragNone;
    bool mouseDown = false;
    bool tracking = false;   // WM_MOUSELEAVE requested
    bool dragMoved = false;  // a splitter move was accepted since the press
    int lastX = 0, lastY = 0;
    SSplitterZones zones;
};

// How presses outside the caption buttons are read: the frame's own toggle box (a 16 x 16 square a
// third across pane 0's bar), or the labelled frames' toggles within 20 pixels of pane 0's and
// pane 1's tops and their two label click areas.
enum class EPressStyle { kToggleBox, kLabels };

// What the window sees around an event.
struct SFrameContext {
    const STableFrameSkin& skin;
    const STableFrameLayout& layout;  // the last layout (table area, labels, caption buttons)
    int clientWidth = 0;
    int clientHeight = 0;
    int frameWidth = 0;  // GetSystemMetrics(SM_CXFRAME)
    short barHeight = 0;
    short columnWidth = 0;
    bool maximized = false;   // the main window is maximised
    bool hasCapture = false;  // this window has the mouse capture
    EPressStyle press = EPressStyle::kLabels;
};

enum class EMainWindowCommand { kNone, kMinimize, kMaximize, kRestore };

// What the window does after an event, in this order: the callbacks, the main window, the capture
// and tracking, the panes' callbacks, the layout, the repaints, the drag line.
struct SFrameActions {
    bool onExit = false;
    bool onSetup = false;
    EMainWindowCommand mainWindow = EMainWindowCommand::kNone;
    bool startWindowMove = false;  // post WM_NCLBUTTONDOWN / HTCAPTION to the main window
    bool trackLeave = false;       // ask for WM_MOUSELEAVE; the pointer counts as tracking
    bool capture = false;
    bool releaseCapture = false;
    bool lowerMoved = false;    // OnLowerSplitterMoved (before the upper one)
    bool upperMoved = false;    // OnUpperSplitterMoved
    bool recalcLayout = false;  // RecalcLayout(0, 0, client size) with the new column width
    short columnWidth = 0;      // the new W when recalcLayout
    bool invalidateWindow = false;
    bool invalidatePanes = false;
    bool repaintBackBuffer = false;
    bool showDragLine = false;  // place and show the drag line at dragLine, redraw redrawBar first
    SFrameRect dragLine;
    int redrawBar = -1;  // the pane whose bar the drag feedback redraws, or -1
    bool hideDragLine = false;
};

// The press. A press that starts no toggle, no splitter and no caption or label action moves a
// restored main window (the move loop takes the mouse from then on, so the press ends there);
// any other press outside the caption buttons and labels captures the mouse until the release.
SFrameActions PressFrame(SFramePointer& pointer, const SFramePanes& panes,
                         const SFrameContext& context, int x, int y);
// A move: hover states with the button up, splitter drags with it down.
SFrameActions MoveFrame(SFramePointer& pointer, const SFramePanes& panes,
                        const SFrameContext& context, int x, int y);
// The release: toggles a pane or applies a splitter drag; the pointer state starts afresh.
SFrameActions ReleaseFrame(SFramePointer& pointer, SFramePanes& panes,
                           const SFrameContext& context);
// The mouse left the window: the drag state is dropped, the capture released.
SFrameActions LeaveFrame(SFramePointer& pointer);

enum class EFrameCursor { kArrow, kSizeWE, kSizeNS };
EFrameCursor CursorForDrag(short drag);
