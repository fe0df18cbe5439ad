// Drawing plans of the skin painters: which piece goes where for a bar (caps and tiled middle,
// inset, grip, stretched) and for a frame (fill, corners, tiled edges, top overlay), and when a
// frame's cached picture must be rendered again. CBar_Bitmaps and CFrame_Bitmaps execute them.
#pragma once

#include <vector>

struct SPlanRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

// One unscaled copy of part of a piece: from (srcX, srcY) of the piece to (x, y), width x height.
struct SPieceCopy {
    int piece = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int srcX = 0;
    int srcY = 0;
};

enum EBarPiece { kBarFirst = 0, kBarSecond = 1, kBarThird = 2 };

// A bar of width W at (x, y) from pieces of pieceWidth x pieceHeight: the first piece, the third
// at the right end, the second tiled between them, the last tile cut at the right cap. Tiles of
// width 0 or less are left out. inset: the first piece's first three pixel columns are not
// painted. Empty when the pieces have no size.
std::vector<SPieceCopy> PlanBarTiled(int x, int y, int width, int pieceWidth, int pieceHeight,
                                     bool inset);

// The grip mark of a bar at (x, y), width W: 40 x 2 pixels around the middle.
SPlanRect PlanBarGrip(int x, int y, int width);

// The stretched bar: the first piece's columns (all of them, height rows) stretched over
// (x, y, width, height), then the second piece (when there is one) centred, width2 x height.
struct SBarStretchPlan {
    SPlanRect destination;
    int sourceWidth = 0;
    int sourceHeight = 0;
    bool hasOverlay = false;
    SPieceCopy overlay;
};
SBarStretchPlan PlanBarStretched(int x, int y, int width, int height, int firstWidth,
                                 bool hasSecond, int secondWidth);

enum EFramePiece {
    kFrameTopLeft = 0,
    kFrameTopRight,
    kFrameBottomLeft,
    kFrameBottomRight,
    kFrameLeftEdge,
    kFrameTopEdge,
    kFrameRightEdge,
    kFrameBottomEdge,
    kFrameTopOverlay,
};

struct SFramePlan {
    SPlanRect fill;  // the interior, in the fill colour, painted first
    std::vector<SPieceCopy> copies;
};

// A frame at (x, y), width x height, from pieces of pieceWidth x pieceHeight, with an optional
// top overlay of overlayWidth x overlayHeight centred on the top edge. Edge tiles run from the
// corners inwards, the last one cut at the far corner; tiles of length 0 or less are left out.
// The interior is filled 5 pixels inside the frame on every side.
SFramePlan PlanFrame(int x, int y, int width, int height, int pieceWidth, int pieceHeight,
                     bool hasOverlay, int overlayWidth, int overlayHeight);

// The cached picture of a frame: rendered again when the frame's size changes or the frame
// changed (new pieces, another fill colour).
class CFrameCacheState {
public:
    // True when a picture of width x height must be rendered now; a size of 0 or less is never
    // rendered.
    bool NeedsRender(int width, int height) const {
        return width > 0 && height > 0 && (!m_valid || width != m_width || height != m_height);
    }
    void Rendered(int width, int height) {
        m_valid = true;
        m_width = static_cast<short>(width);
        m_height = static_cast<short>(height);
    }
    void Drop() { m_valid = false; }
    bool IsValid() const { return m_valid; }

private:
    bool m_valid = false;
    short m_width = 0;
    short m_height = 0;
};
