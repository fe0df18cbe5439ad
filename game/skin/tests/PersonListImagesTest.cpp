// The person-list control's image lists made from an element: one image per icon in the
// element's order, and a missing icon drawn as nothing so that the numbers after it stay right.
#include "PersonListImages.h"
#include "Table_PersonListShowElements.h"

#include "DibSection.h"
#include "Gdi.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Fixture(const std::string& name) {
    return PathBesideTestProgram(TARVEK_HEAD_FIXTURES_FROM_TEST) + "\\" + name + ".dll";
}

constexpr COLORREF kPaper = RGB(10, 200, 30);

// How many pixels of a paper-coloured square the image changes when drawn on it.
int ChangedPixels(HIMAGELIST list, int index) {
    constexpr int size = CPersonListImages::kImageSize;
    CDibSection picture(size, size);
    picture.Fill(RECT{0, 0, size, size}, kPaper);
    const CMemoryDC memory(nullptr);
    {
        const CSelectObject selected(memory.Get(), picture.Get());
        ImageList_Draw(list, index, memory.Get(), 0, 0, ILD_TRANSPARENT);
    }
    int changed = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (picture.Pixel(x, y) != kPaper) ++changed;
    return changed;
}

TEST(PersonListImagesTest, OneImagePerIconAndNothingDrawnForAMissingOne) {
    const std::string folder = MakeTestFolder("person-list-images");
    CreateDirectoryA((folder + "\\room").c_str(), nullptr);
    ASSERT_TRUE(CopyFileA(Fixture("three").c_str(), (folder + "\\room\\heada.dll").c_str(), FALSE));
    ASSERT_TRUE(
        CopyFileA(Fixture("continued").c_str(), (folder + "\\room\\headb.dll").c_str(), FALSE));
    CTable_PersonListShowElements element;
    element.SetHeadBaseName("head");
    element.SetHeadIconFolder(folder);
    element.LoadModules();
    ASSERT_EQ(element.GetHeadIcons().size(), 6u);  // IDI_5 is missing

    CPersonListImages images;
    EXPECT_FALSE(images.IsBuilt());
    images.Build(element);
    ASSERT_TRUE(images.IsBuilt());
    ASSERT_EQ(ImageList_GetImageCount(images.GetHeadImages()), 6);
    EXPECT_EQ(ImageList_GetImageCount(images.GetListImages()), 0);  // no picture library loaded
    for (int index = 0; index < 5; ++index)
        EXPECT_GT(ChangedPixels(images.GetHeadImages(), index), 20) << index;
    EXPECT_EQ(ChangedPixels(images.GetHeadImages(), 5), 0);

    // Built again, the lists are made anew from the element.
    images.Build(element);
    EXPECT_EQ(ImageList_GetImageCount(images.GetHeadImages()), 6);
}

TEST(PersonListImagesTest, AnEmptyElementGivesEmptyLists) {
    CTable_PersonListShowElements element;
    CPersonListImages images;
    images.Build(element);
    EXPECT_EQ(ImageList_GetImageCount(images.GetHeadImages()), 0);
    EXPECT_EQ(ImageList_GetImageCount(images.GetListImages()), 0);
    images.Clear();
    EXPECT_FALSE(images.IsBuilt());
}

}  // namespace
