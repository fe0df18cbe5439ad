// Owned icons, libraries and kernel handles: closed once when replaced or gone, kept when released.
#include "Gdi.h"
#include "Handles.h"

#include <gtest/gtest.h>

namespace {

HICON MakeIcon() {
    // One bit per pixel: 32 pixels make 4 bytes a row, and 32 rows make 128 bytes for each mask.
    const BYTE andMask[32 * 4] = {};
    const BYTE xorMask[32 * 4] = {};
    return CreateIcon(nullptr, 32, 32, 1, 1, andMask, xorMask);
}

bool IsIcon(HICON icon) {
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info)) return false;
    // GetIconInfo creates new bitmaps that the caller must delete. The two owners do so on return;
    // without them every check would leak GDI objects.
    const CBitmap colour(info.hbmColor), mask(info.hbmMask);
    return true;
}

bool IsKernelHandle(HANDLE handle) {
    // The flags are not used: the call serves only because it fails on a closed handle.
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != FALSE;
}

TEST(Handles, IconsAreDestroyedWhenReplacedOrGoneAndKeptWhenReleased) {
    const HICON first = MakeIcon();
    const HICON second = MakeIcon();
    ASSERT_TRUE(IsIcon(first) && IsIcon(second));
    HICON kept = nullptr;
    {
        CIcon icon(first);
        icon.Reset(second);
        EXPECT_FALSE(IsIcon(first));
        // Reset must compare before destroying, or it would destroy the icon it is about to keep.
        icon.Reset(second);  // the same handle again stays
        EXPECT_TRUE(IsIcon(second));
        CIcon moved(std::move(icon));
        EXPECT_FALSE(icon);
        EXPECT_EQ(moved.Get(), second);
        CIcon released(MakeIcon());
        kept = released.Release();
        EXPECT_FALSE(released);
    }
    EXPECT_FALSE(IsIcon(second));
    EXPECT_TRUE(IsIcon(kept));
    DestroyIcon(kept);
}

// Loading the same DLL twice returns the same module handle and raises its count to 2. Resetting
// first lowers it to 1, and the end of the block to 0, which unloads it.
TEST(Handles, EachLibraryOwnerFreesItsOwnReference) {
    const char* const name = "win_layer_test_dll.dll";
    // The count has to start at zero: a DLL still loaded from elsewhere would make the last check
    // fail.
    ASSERT_EQ(GetModuleHandleA(name), nullptr);
    {
        CLibrary first(LoadLibraryA(name));
        ASSERT_TRUE(first);
        CLibrary second;
        second = CLibrary(LoadLibraryA(name));
        EXPECT_EQ(first.Get(), second.Get());
        first.Reset();
        EXPECT_NE(GetModuleHandleA(name), nullptr);  // the second reference holds it
    }
    EXPECT_EQ(GetModuleHandleA(name), nullptr);
}

TEST(Handles, KernelHandlesAreClosedOnceAndFailureValuesHoldNothing) {
    const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(IsKernelHandle(event));
    {
        CKernelHandle owner(event);
        EXPECT_TRUE(owner);
        CKernelHandle moved(std::move(owner));
        EXPECT_FALSE(owner);
        // The event is still open after the move; it is closed when moved goes at the end of the
        // block.
        EXPECT_TRUE(IsKernelHandle(event));
    }
    EXPECT_FALSE(IsKernelHandle(event));

    // CreateFile fails with INVALID_HANDLE_VALUE, CreateMutex with null: neither is closed.
    const CKernelHandle missing(CreateFileA("C:\\no such folder\\no such file", GENERIC_READ, 0,
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                            nullptr));
    // Get returns the failure value as it came, so callers test the owner itself and not the
    // handle against null.
    EXPECT_EQ(missing.Get(), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(CKernelHandle());
}

}  // namespace
