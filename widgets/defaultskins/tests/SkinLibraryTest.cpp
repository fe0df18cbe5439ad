// Checks the default resource libraries the build makes against inventory.txt: each opens as a data
// file and holds no code, and every string, bitmap, icon and sound the program reads is there, with
// the values and sizes the program expects; the scene 1 skin differs visibly from scene 0.
#include "DataLibrary.h"
#include "Inventory.h"
#include "SkinIds.h"
#include "SkinNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

namespace {

// Holds the built resource libraries to the inventory. CheckLibrary opens one inventory section
// and sends each line to the check for its kind, while the tests choose which library is paired
// with which section. Other tests work the opposite way, from the library's contents or the
// program's ids back to the inventory, or compare two skins with each other. The inventory is
// parsed once and shared read-only, and the head library can be located only after the picture
// library has been opened, because its name is stored there.
std::string DistFolder() { return ProgramFolder() + "\\generated\\dist"; }

// Parsed on first use and kept for the whole run, so references into it stay valid across tests.
const CInventory& Inventory() {
    static const CInventory inventory = ReadInventory(DistFolder() + "\\inventory.txt");
    return inventory;
}

// The scene digit comes before a fixed 1: scene 0 gives vornel01.dll and scene 1 gives
// vornel11.dll.
std::string SkinPath(int scene) {
    return DistFolder() + "\\vornel" + std::to_string(scene) + "1.dll";
}

std::string PicturePath() { return DistFolder() + "\\picture11.dll"; }

// Builds the name from string 1311 of the picture library plus the letter "a", so picture must be
// loaded for the result to mean anything.
std::string HeadPath(const CDataLibrary& picture) {
    return DistFolder() + "\\room\\" + picture.ReadString(1311, 20) + "a.dll";
}

std::string Where(const CInventoryLine& line) {
    return "inventory line " + std::to_string(line.m_nLine) + " (" + line.m_strKind + " " +
           line.m_strName + ")";
}

// For string kinds the name column holds a decimal id; atoi gives 0 when it is not a number.
UINT StringId(const CInventoryLine& line) {
    return static_cast<UINT>(std::atoi(line.m_strName.c_str()));
}

// The checks of one kind of inventory line against one library.
class CLineChecks {
public:
    // Keeps a reference only, so the library must outlive this object.
    explicit CLineChecks(const CDataLibrary& library) : m_library(library) {}

    void Number(const CInventoryLine& line) const {
        bool present = false;
        std::string text = m_library.ReadString(StringId(line), 20, &present);
        if (!present) {
            ADD_FAILURE() << Where(line) << ": no such string";
            return;
        }
        // Reading again with a larger buffer exposes truncation: a string of 20 digits gives 19
        // characters here and 20 there. The check then continues with the shortened text, which is
        // what a 20-byte read yields.
        if (text != m_library.ReadString(StringId(line), 256)) {
            ADD_FAILURE() << Where(line)
                          << ": longer than the 19 characters a 20-byte buffer holds";
        }
        // ParseSkinNumber takes leading digits, so trailing text would go unnoticed without this
        // stricter test of the whole string.
        if (!IsDecimalNumber(text)) {
            ADD_FAILURE() << Where(line) << ": '" << text << "' is not a decimal number";
            return;
        }
        long value = ParseSkinNumber(text);
        // For number lines the expected column names a range, not a value. A "colour" may be
        // 16777215 (0xFFFFFF) but not 16777216, and a "flag" is 0 or 1. A word outside this list
        // leaves ok false, so a misspelt range fails instead of passing unchecked.
        const std::string& kind = line.m_strExpected;
        bool ok = kind == "value" || (kind == "colour" && value >= 0 && value <= 0xFFFFFF) ||
                  (kind == "size" && value >= 0 && value <= 2000) ||
                  (kind == "flag" && (value == 0 || value == 1)) ||
                  (kind == "count" && value >= 1 && value <= 99);
        EXPECT_TRUE(ok) << Where(line) << ": " << value << " is not a " << kind;
    }

    void Text(const CInventoryLine& line) const {
        bool present = false;
        std::string text = m_library.ReadString(StringId(line), 256, &present);
        // Skips the five characters "len<=", so "len<=40" gives a limit of 40. The length compared
        // is in bytes, as std::string counts them, and a double-byte character therefore uses two.
        size_t limit = static_cast<size_t>(std::atoi(line.m_strExpected.c_str() + 5));  // "len<=N"
        EXPECT_TRUE(present) << Where(line) << ": no such string";
        EXPECT_LE(text.size(), limit) << Where(line) << ": '" << text << "'";
    }

    // The name is passed separately from the line because a "bitmapref" line names a string that
    // in turn holds the bitmap's name.
    void Bitmap(const CInventoryLine& line, const std::string& name) const {
        long width = 0, height = 0;
        if (!m_library.BitmapSize(name, width, height)) {
            ADD_FAILURE() << Where(line) << ": no bitmap named " << name;
            return;
        }
        // "*" asks only that the bitmap exists, whatever its size.
        if (line.m_strExpected == "*") return;
        long wantWidth = 0, wantHeight = 0;
        // A side written "@id" takes its value from the same library, so the bitmap is checked
        // against the size the skin itself declares.
        ASSERT_TRUE(ParseSize(line.m_strExpected, StringValue(), wantWidth, wantHeight))
            << Where(line);
        EXPECT_EQ(wantWidth, width) << Where(line) << ": width of " << name;
        EXPECT_EQ(wantHeight, height) << Where(line) << ": height of " << name;
    }

    void Icon(const CInventoryLine& line, const std::string& name) const {
        EXPECT_TRUE(m_library.HasIcon(name)) << Where(line) << ": no icon named " << name;
    }

    void Wave(const CInventoryLine& line) const {
        CWaveInfo info;
        if (!m_library.ReadWave(line.m_strName, info)) {
            ADD_FAILURE() << Where(line) << ": no readable WAVE resource";
            return;
        }
        EXPECT_TRUE(info.m_bPcm) << Where(line);
        EXPECT_EQ(16, info.m_nBits) << Where(line);
        EXPECT_GT(info.m_nMilliseconds, 0) << Where(line);
        // Skips the two characters "<=", so "<=1500" allows at most 1500 ms.
        EXPECT_LE(info.m_nMilliseconds, std::atol(line.m_strExpected.c_str() + 2))
            << Where(line);  // "<=N"
    }

    // Checks one pixel at the same offset in a run of cells. The expected column reads like "13x5
    // 3,4=#FFFFFF first=0 count=52": the grid, the offset and colour, then the run of cells. The
    // grid and the spot must be the first two words, while first and count are found by name.
    void CellSpot(const CInventoryLine& line) const {
        std::vector<std::string> words = SplitWords(line.m_strExpected);
        long cols = 0, rows = 0;
        int x = 0, y = 0;
        unsigned long colour = 0;
        ASSERT_GE(words.size(), 2u) << Where(line);
        size_t equals = words[1].find('=');
        ASSERT_TRUE(ParseSize(words[0], StringValue(), cols, rows) && equals != std::string::npos &&
                    ParsePoint(words[1].substr(0, equals), x, y) &&
                    ParseColour(words[1].substr(equals + 1), StringValue(), colour))
            << Where(line) << ": malformed";
        CBitmapPixels pixels;
        ASSERT_TRUE(m_library.ReadBitmap(line.m_strName, pixels))
            << Where(line) << ": no such bitmap";
        // The positive test comes first because the remainders would otherwise divide by zero.
        // Whole cells matter since the cell size below is an integer division, and a remainder
        // would shift the later cells.
        ASSERT_TRUE(cols > 0 && rows > 0 && pixels.m_nWidth % cols == 0 &&
                    pixels.m_nHeight % rows == 0)
            << Where(line) << ": " << pixels.m_nWidth << " x " << pixels.m_nHeight << " is not "
            << words[0] << " whole cells";
        int cellWidth = pixels.m_nWidth / cols, cellHeight = pixels.m_nHeight / rows;
        int first = std::atoi(WordValue(words, "first").c_str()),
            count = std::atoi(WordValue(words, "count").c_str());
        for (int cell = first; cell < first + count; ++cell) {
            // Cells are numbered along the rows. With 13 columns of 73 x 98 pixels and offset 3,4,
            // cell 14 is column 1, row 1, so the pixel is at 73 + 3 = 76 and 98 + 4 = 102.
            int px = (cell % cols) * cellWidth + x, py = (cell / cols) * cellHeight + y;
            // Must come before At, which does no bounds check: a run past the last cell would
            // index outside the pixels.
            ASSERT_LT(cell, cols * rows) << Where(line);
            EXPECT_EQ(colour, pixels.At(px, py))
                << Where(line) << ": cell " << cell << " at " << px << "," << py;
        }
    }

    // Compares the average colour of the whole bitmap with an expected "colour~tolerance".
    // "#008000~10" accepts a green average from 118 to 138, and red and blue averages up to 10.
    void Mean(const CInventoryLine& line) const {
        size_t tilde = line.m_strExpected.find('~');
        unsigned long colour = 0;
        ASSERT_TRUE(tilde != std::string::npos &&
                    ParseColour(line.m_strExpected.substr(0, tilde), StringValue(), colour))
            << Where(line) << ": malformed";
        int tolerance = std::atoi(line.m_strExpected.c_str() + tilde + 1);
        CBitmapPixels pixels;
        ASSERT_TRUE(m_library.ReadBitmap(line.m_strName, pixels))
            << Where(line) << ": no such bitmap";
        // Summed as doubles, so large bitmaps cannot overflow and the average keeps its fraction.
        double sum[3] = {0, 0, 0};
        for (int y = 0; y < pixels.m_nHeight; ++y) {
            for (int x = 0; x < pixels.m_nWidth; ++x) {
                COLORREF c = pixels.At(x, y);
                sum[0] += GetRValue(c);
                sum[1] += GetGValue(c);
                sum[2] += GetBValue(c);
            }
        }
        double n = static_cast<double>(pixels.m_nWidth) * pixels.m_nHeight;
        BYTE want[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
        for (int k = 0; k < 3; ++k) {
            // Each channel must be within the tolerance by itself, so an error in one cannot be
            // offset by another.
            EXPECT_NEAR(want[k], sum[k] / n, tolerance) << Where(line) << ": channel " << k;
        }
    }

    std::function<long(int)> StringValue() const {
        const CDataLibrary& library = m_library;
        // Captures the library, not this object, so the returned function may outlive the checks
        // but not the library.
        return [&library](int id) { return library.ReadNumber(static_cast<UINT>(id)); };
    }

private:
    const CDataLibrary& m_library;
};

// Runs every line of the library's inventory section through the checks of its kind.
void CheckLibrary(const CDataLibrary& library, const std::string& section) {
    SCOPED_TRACE(library.Path());
    // Stops before the lines are walked, so a library that did not open gives one failure instead
    // of one for each line.
    ASSERT_TRUE(library.IsLoaded()) << "cannot open " << library.Path() << " as a data file";
    CLineChecks check(library);
    for (const CInventoryLine& line : Inventory().Select(section, "")) {
        const std::string& kind = line.m_strKind;
        if (kind == "number") {
            check.Number(line);
        } else if (kind == "text") {
            check.Text(line);
        } else if (kind == "bitmap") {
            check.Bitmap(line, line.m_strName);
        } else if (kind == "icon") {
            check.Icon(line, line.m_strName);
        } else if (kind == "wave") {
            check.Wave(line);
        } else if (kind == "cellspot") {
            check.CellSpot(line);
        } else if (kind == "mean") {
            check.Mean(line);
        } else if (kind == "bitmapref" || kind == "iconref") {
            bool present = false;
            // These lines go through one more step: the string with this id holds the name of the
            // bitmap or icon to look up.
            std::string name = library.ReadString(StringId(line), 100, &present);
            // Unlike a failure inside a check method, this one ends the whole walk of the library.
            ASSERT_TRUE(present) << Where(line) << ": no such string";
            kind == "iconref" ? check.Icon(line, name) : check.Bitmap(line, name);
        } else if (kind == "iconlist") {
            long n = library.ReadNumber(StringId(line));
            EXPECT_TRUE(n >= 1 && n <= 99) << Where(line) << ": count " << n;
            // The string at the listed id is a count, and the names follow at the next ids: if
            // string 500 holds 3, the icons are named by strings 501, 502 and 503. Counting from 1
            // skips the count itself.
            for (long k = 1; k <= n; ++k) {
                bool present = false;
                std::string name =
                    library.ReadString(StringId(line) + static_cast<UINT>(k), 100, &present);
                EXPECT_TRUE(present) << Where(line) << ": no string " << StringId(line) + k;
                if (present) check.Icon(line, name);
            }
        } else if (kind == "iconseq") {
            long wantWidth = 0, count = 0;
            // Prefixing "0x" lets ParseSize read a single number or "@id": "@1290" becomes
            // "0x@1290", which splits at the first x into width 0 and the count taken from string
            // 1290. The width is not used.
            ASSERT_TRUE(ParseSize("0x" + line.m_strExpected, check.StringValue(), wantWidth, count))
                << Where(line);
            char name[32];
            for (long k = 0; k < count; ++k) {
                // The name column is a printf pattern with one int, filled in with 0 up to count -
                // 1. The result is cut to 31 characters.
                std::snprintf(name, sizeof name, line.m_strName.c_str(), static_cast<int>(k));
                check.Icon(line, name);
            }
            // The loader numbers icons across libraries by this count, so it must be exact.
            std::snprintf(name, sizeof name, line.m_strName.c_str(), static_cast<int>(count));
            EXPECT_FALSE(library.HasIcon(name))
                << Where(line) << ": more icons than the count says";
        } else if (kind != "differs") {
            ADD_FAILURE() << Where(line) << ": unknown kind";
        }
    }
}

// An empty kind gathers the names of every kind. Being a set, it folds names listed more than once
// into one.
std::set<std::string> InventoryNames(const std::string& section, const std::string& kind) {
    std::set<std::string> names;
    for (const CInventoryLine& line : Inventory().Select(section, kind))
        names.insert(line.m_strName);
    return names;
}

}  // namespace

TEST(SkinInventory, ReadsWithKnownLibrariesAndKinds) {
    const CInventory& inventory = Inventory();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(inventory.m_errors.empty()) << inventory.m_errors.front();
    // Guards against an inventory that parsed to almost nothing, with which the loops over its
    // lines would pass without checking much.
    ASSERT_GT(inventory.m_lines.size(), 100u);
    const std::set<std::string> libraries = {"skin",       "picture", "head",    "image",
                                             "skinfolder", "config",  "actions", "avatars"};
    for (const CInventoryLine& line : inventory.m_lines) {
        // Without this a misspelt section name would go unnoticed, because Select matches exactly
        // and no test would pick the line up.
        EXPECT_EQ(1u, libraries.count(line.m_strLibrary)) << Where(line) << ": unknown library";
    }
}

// Loading as data and inspecting the headers are separate checks: the first shows that resources
// can be read, the second that the file has neither an entry point nor imports.
TEST(SkinLibraries, OpenAsDataFilesAndHoldNoCode) {
    CDataLibrary picture(PicturePath());
    for (const std::string& path : {SkinPath(0), SkinPath(1), PicturePath(), HeadPath(picture)}) {
        CDataLibrary library(path);
        EXPECT_TRUE(library.IsLoaded()) << path << ": error " << GetLastError();
        std::string why;
        EXPECT_TRUE(IsResourceOnlyImage(path, why)) << path << ": " << why;
    }
}

TEST(SkinLibraries, BothScenesHoldEverythingTheProgramReads) {
    for (int scene : {0, 1}) {
        CDataLibrary skin(SkinPath(scene));
        // Both scenes are held to the same "skin" section, so an entry added for one must exist in
        // the other.
        CheckLibrary(skin, "skin");
    }
}

// Looks from the library towards the inventory, for scene 0 only. Resources with numeric ids do
// not appear in ResourceNames and so are not compared.
TEST(SkinLibraries, SkinHoldsNothingTheInventoryDoesNotList) {
    CDataLibrary skin(SkinPath(0));
    ASSERT_TRUE(skin.IsLoaded());
    const std::pair<LPCSTR, std::string> types[] = {
        {RT_BITMAP, "bitmap"}, {RT_GROUP_ICON, "icon"}, {"WAVE", "wave"}};
    for (const auto& type : types) {
        std::set<std::string> listed = InventoryNames("skin", type.second);
        std::vector<std::string> present = skin.ResourceNames(type.first);
        // Together with the lookup below, equal counts mean the two sets of names match exactly;
        // the count alone would miss a renamed resource.
        EXPECT_EQ(listed.size(), present.size()) << type.second;
        for (const std::string& name : present)
            EXPECT_EQ(1u, listed.count(name)) << type.second << " " << name;
    }
}

TEST(SkinLibraries, CardFaceSheetIsThirteenByFiveCards) {
    CDataLibrary skin(SkinPath(0));
    long width = 0, height = 0, backWidth = 0, backHeight = 0;
    ASSERT_TRUE(skin.BitmapSize("CARDS_LARGE", width, height));
    ASSERT_TRUE(skin.BitmapSize("CARDS_BACK", backWidth, backHeight));
    // The remainder is checked apart from the quotient because 950 / 13 is also 73. Together the
    // four checks fix the sheet at 949 x 490.
    EXPECT_EQ(0, width % 13);
    EXPECT_EQ(0, height % 5);
    EXPECT_EQ(73, width / 13);
    EXPECT_EQ(98, height / 5);
    // A face-down card is copied from the back's top-left card-size cell.
    EXPECT_GE(backWidth, width / 13);
    EXPECT_GE(backHeight, height / 5);
}

TEST(SkinLibraries, SceneOneDiffersVisiblyFromSceneZero) {
    CDataLibrary first(SkinPath(0)), second(SkinPath(1));
    ASSERT_TRUE(first.IsLoaded() && second.IsLoaded());
    for (const CInventoryLine& line : Inventory().Select("skin", "differs")) {
        int x = 0, y = 0;
        // The form of the expected column picks the comparison: "x,y" compares that pixel of the
        // named bitmap, and anything else treats the name as a string id and compares the two
        // texts.
        if (ParsePoint(line.m_strExpected, x, y)) {
            CBitmapPixels a, b;
            ASSERT_TRUE(first.ReadBitmap(line.m_strName, a) && second.ReadBitmap(line.m_strName, b))
                << Where(line);
            EXPECT_NE(a.At(x, y), b.At(x, y)) << Where(line);
        } else {
            EXPECT_NE(first.ReadString(StringId(line), 20), second.ReadString(StringId(line), 20))
                << Where(line);
        }
    }
    // Most of the table shows the other colour, not a few changed pixels.
    CBitmapPixels a, b;
    ASSERT_TRUE(first.ReadBitmap("CARDS_LARGE", a) && second.ReadBitmap("CARDS_LARGE", b));
    // The loop indexes both buffers with one counter, so their sizes must agree first.
    ASSERT_EQ(a.m_pixels.size(), b.m_pixels.size());
    size_t changed = 0;
    for (size_t k = 0; k < a.m_pixels.size(); ++k) changed += a.m_pixels[k] != b.m_pixels[k];
    // The threshold is a tenth of the pixels: a sheet of 949 x 490 has 465010, so more than 46501
    // must differ. Raw stored values are compared, so any difference in a channel counts.
    EXPECT_GT(changed, a.m_pixels.size() / 10);
}

// The ids and names the program's code reads (SkinIds.h) are the inventory's, and both skins hold
// them: a name the code uses that a library lacks fails here.
TEST(SkinLibraries, EveryIdTheProgramUsesIsListedAndPresent) {
    const std::set<std::string> numbers = InventoryNames("skin", "number");
    std::set<std::string> bitmaps = InventoryNames("skin", "bitmap");
    const std::set<std::string> icons = InventoryNames("skin", "icon");
    // Ids are compared as text, so the inventory must write them without leading zeros.
    for (unsigned id : kSkinNumberStrings) EXPECT_EQ(1u, numbers.count(std::to_string(id))) << id;
    std::vector<const char*> bitmapNames = {
        SkinNames::kTableCentre,     SkinNames::kSeparator, SkinNames::kDialogButtonBack,
        SkinNames::kTableBackground, SkinNames::kCardFaces, SkinNames::kCardFacesSmall,
        SkinNames::kCardBack};
    // Pointers keep the full array type, which std::begin and std::end need. The arrays in one
    // braced list must therefore share a length, and a group of another length needs a loop of its
    // own.
    for (const auto* group :
         {&SkinNames::kWindowBorder, &SkinNames::kTableBorder, &SkinNames::kColumnBorder})
        bitmapNames.insert(bitmapNames.end(), std::begin(*group), std::end(*group));
    for (const auto* group : {&SkinNames::kPaneBar, &SkinNames::kTitleBar, &SkinNames::kScoreList})
        bitmapNames.insert(bitmapNames.end(), std::begin(*group), std::end(*group));
    const std::vector<const char*> iconNames = {SkinNames::kCaptionClose, SkinNames::kCaptionMax,
                                                SkinNames::kCaptionMin, SkinNames::kCaptionRestore};
    for (int scene : {0, 1}) {
        CDataLibrary skin(SkinPath(scene));
        ASSERT_TRUE(skin.IsLoaded());
        for (unsigned id : kSkinNumberStrings) {
            bool present = false;
            // Only presence matters here, so the text is discarded; the values are judged by the
            // "number" lines in CheckLibrary.
            skin.ReadString(id, static_cast<int>(kSkinNumberBufferSize), &present);
            EXPECT_TRUE(present) << "scene " << scene << ": string " << id;
        }
        for (const char* name : bitmapNames) {
            EXPECT_EQ(1u, bitmaps.count(name)) << name;
            long width = 0, height = 0;
            EXPECT_TRUE(skin.BitmapSize(name, width, height)) << "scene " << scene << ": " << name;
        }
        for (const char* name : iconNames) {
            EXPECT_EQ(1u, icons.count(name)) << name;
            EXPECT_TRUE(skin.HasIcon(name)) << "scene " << scene << ": " << name;
        }
    }
    // Takes every kind, since these ids cover colours, counts and references to icons and bitmaps.
    // Only the listing is checked here; the test of the picture library then requires the listed
    // entries to exist.
    const std::set<std::string> picture = InventoryNames("picture", "");
    for (unsigned id :
         {kPictureCaptionIcon1, kPictureCaptionIcon2, kPictureCaptionIcon3, kPictureCaptionIcon4,
          kPictureCaptionIcon5, kPictureCaptionBitmapA, kPictureCaptionBitmapB, kPictureListColour1,
          kPictureListColour2, kPictureListColour3, kPictureListValue1284, kPictureListValue1285,
          kPictureListValue1286, kPictureListValue1287, kPictureListBitmap, kPictureListIconCount,
          kPictureHeadLibraryBase})
        EXPECT_EQ(1u, picture.count(std::to_string(id))) << id;
}

TEST(SkinLibraries, PictureLibraryHoldsEverythingTheProgramReads) {
    CDataLibrary picture(PicturePath());
    CheckLibrary(picture, "picture");
}

TEST(SkinLibraries, HeadIconLibraryIsNamedByThePictureLibrary) {
    CDataLibrary picture(PicturePath());
    // The head library's path is built from a string in this one, so stop here if it did not open.
    ASSERT_TRUE(picture.IsLoaded());
    CDataLibrary head(HeadPath(picture));
    CheckLibrary(head, "head");
    // The loader tries the letters in turn and stops at the first missing library.
    CDataLibrary second(DistFolder() + "\\room\\" + picture.ReadString(1311, 20) + "b.dll");
    EXPECT_FALSE(second.IsLoaded());
}
