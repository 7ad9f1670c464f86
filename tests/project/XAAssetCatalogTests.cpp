/*
 * Tests the reading of asset catalogs: how one Contents.json image entry becomes a point size,
 * scale, idiom and pixel size, which device families an image covers, and how a project file finds
 * set folders in an .xcassets tree. The fixture writes a scratch catalog to disk in SetUp, and
 * each TEST_F starts from a fresh copy. Folder tests create the catalog file only after the layout
 * is written. XALogCapture gathers log lines so tests can check which folders were reported and at
 * what level.
 */
#include "project/XAAssetCatalogSet.h"
#include "project/XAAssetCatalogSetImage.h"
#include "project/XAProjectFile.h"

#include "core/XAPathsTestSupport.h"
#include "project/XAProjectModelTestSupport.h"
#include "project/XATestImages.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Builds a project file with object ID "F1" for the given path and leaves every other argument
// null or empty; the tests only query its set lists.
std::shared_ptr<XAProjectFile> catalogFile(const std::string &path) {
    return XAProjectFile::fileWithPbxObjectID("F1", nullptr, std::nullopt, path, std::nullopt, std::nullopt);
}

// Keeps the order of the sets, so ElementsAre checks both which sets were found and the order they
// were found in.
std::vector<std::string> basenames(const std::vector<std::shared_ptr<const XAAssetCatalogSet>> &sets) {
    std::vector<std::string> names;
    for (const auto &set : sets) {
        names.push_back(set->basename());
    }
    return names;
}

XAImageResolution size(int width, int height) { return {width, height}; }

// A catalog with an app icon set, an image set in a group folder, a launch image, a macOS icon set, a set whose
// Contents.json is broken and a folder whose extension differs only in letter case.
class XAAssetCatalogFolderTest : public ::testing::Test {
protected:
    // The AppIcon set has four entries. The string entry is expected to be dropped, and the entry
    // with a null filename is expected to get an empty name. ipad-pro.png is written at 167
    // pixels, while 83.5 points at 2x truncates to 166, so the declared size and the file size
    // differ. marketing.png is never written. Broken's JSON is cut off, Upper's extension differs
    // only in case, and the Mac icon files are written out of order next to a non-icon README.
    void SetUp() override {
        folder_.write("Assets.xcassets/Contents.json", R"({"info": {"version": 1}})");
        folder_.write("Assets.xcassets/AppIcon.appiconset/Contents.json", R"({"images": [
            {"filename": "ipad-pro.png", "idiom": "ipad", "scale": "2x", "size": "83.5x83.5"},
            {"idiom": "iphone", "scale": "3x", "size": "60x60", "filename": null},
            {"filename": "marketing.png", "idiom": "ios-marketing", "size": "1024x1024"},
            "not a dictionary"
        ]})");
        XAWriteTestImage(folder_ / "Assets.xcassets/AppIcon.appiconset/ipad-pro.png", XATestImageFormat::PNG, 167, 167);
        folder_.write("Assets.xcassets/Group/Nested.imageset/Contents.json",
                      R"({"images": [{"idiom": "universal", "filename": "n.pdf"}]})");
        folder_.write("Assets.xcassets/Launch.launchimage/Contents.json", R"({"images": [
            {"idiom": "iphone", "subtype": "Retina4", "orientation": "PORTRAIT", "extent": "full-screen",
             "scale": "2x", "minimum-system-version": "7.0"}]})");
        folder_.write("Assets.xcassets/Broken.imageset/Contents.json", "{\"images\": [");
        folder_.write("Assets.xcassets/Upper.IMAGESET/Contents.json", R"({"images": []})");
        for (const char *name : {"icon_32x32.png", "icon_16x16@2x.png", "icon_16x16.png"}) {
            folder_.write(std::string("Assets.xcassets/Mac.iconset/") + name, "");
        }
        folder_.write("Assets.xcassets/Mac.iconset/README", "");
    }

    XAScratchFolder folder_;
};

} // namespace

// Sizes truncate to whole points: "83.5x83.5" gives 83x83. Three parts, a single number, a
// non-string, null and a null pointer all give 0x0. Scale reads the integer before "x", so "1.5x"
// gives 1, and a missing "x" or a non-string falls back to 1. Idioms match without regard to case
// ("iPad"), and unknown text gives Unspecified.
TEST(XAAssetCatalogSetImage, ValueConversions) {
    struct ResolutionCase {
        XAValue value;
        XAImageResolution expected;
    } resolutions[] = {{"83.5x83.5", size(83, 83)}, {"20x40", size(20, 40)},   {"20x40x2", size(0, 0)},
                       {"20", size(0, 0)},          {XAValue(20), size(0, 0)}, {XAValue(nullptr), size(0, 0)}};
    for (const auto &c : resolutions) {
        EXPECT_EQ(XAAssetCatalogSetImage::resolutionFromString(&c.value), c.expected) << c.value.description();
    }
    EXPECT_EQ(XAAssetCatalogSetImage::resolutionFromString(nullptr), size(0, 0));

    struct ScaleCase {
        XAValue value;
        std::uint64_t expected;
    } scales[] = {{"2x", 2}, {"3x", 3}, {"1.5x", 1}, {"2", 1}, {XAValue(2), 1}, {XAValue(nullptr), 1}};
    for (const auto &c : scales) {
        EXPECT_EQ(XAAssetCatalogSetImage::scaleFromString(&c.value), c.expected) << c.value.description();
    }
    const XAValue iPad("iPad");
    const XAValue watch("watch");
    const XAValue unknown("toaster");
    EXPECT_EQ(XAAssetCatalogSetImage::idiomFromString(&iPad), XAAssetCatalogImageIdiomIPad);
    EXPECT_EQ(XAAssetCatalogSetImage::idiomFromString(&watch), XAAssetCatalogImageIdiomWatch);
    EXPECT_EQ(XAAssetCatalogSetImage::idiomFromString(&unknown), XAAssetCatalogImageIdiomUnspecified);
    EXPECT_EQ(XAAssetCatalogSetImage::idiomFromString(nullptr), XAAssetCatalogImageIdiomUnspecified);
}

// Pixel size is the truncated point size times the scale: 83 × 2 = 166, not 83.5 × 2 = 167.
// pixelResolutionOfActualFile reads the written 166-pixel PNG.
TEST(XAAssetCatalogSetImage, PixelSizesFollowFromPointSizeAndScale) {
    XAScratchFolder folder;
    XAWriteTestImage(folder / "icon.png", XATestImageFormat::PNG, 166, 166);
    auto image = XAAssetCatalogSetImage::setImageWithDictionary(
        XAValue(XADictionary{{"filename", "icon.png"}, {"size", "83.5x83.5"}, {"scale", "2x"}, {"idiom", "ipad"}}),
        folder.path());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pointResolution(), size(83, 83));
    EXPECT_EQ(image->pixelResolution(), size(166, 166));
    EXPECT_EQ(image->pixelResolutionOfActualFile(), size(166, 166));
    EXPECT_EQ(image->pathOnDisk(), folder / "icon.png");
    EXPECT_TRUE(image->existsOnDisk());

    // An entry with no filename still gets a pixel size from its size and scale: 60 × 3 = 180.
    auto threeTimes = XAAssetCatalogSetImage::setImageWithDictionary(
        XAValue(XADictionary{{"size", "60x60"}, {"scale", "3x"}}), folder.path());
    ASSERT_TRUE(threeTimes);
    EXPECT_EQ(threeTimes->pixelResolution(), size(180, 180));

    // With no filename, no path is formed from the base folder, nothing exists on disk and the
    // actual file size is 0x0.
    auto noScale = XAAssetCatalogSetImage::setImageWithDictionary(XAValue(XADictionary{{"size", "60x60"}}), "/x");
    ASSERT_TRUE(noScale);
    EXPECT_EQ(noScale->scale(), 1u);
    EXPECT_EQ(noScale->pixelResolution(), size(60, 60));
    EXPECT_EQ(noScale->pathOnDisk(), std::nullopt);
    EXPECT_FALSE(noScale->existsOnDisk());
    EXPECT_EQ(noScale->pixelResolutionOfActualFile(), size(0, 0));
}

// Family 1 is checked as iPhone and 2 as iPad. "universal" and "other" cover both, and every other
// idiom covers neither. Families 0 and INT64_MAX count as covered for every idiom.
TEST(XAAssetCatalogSetImage, DeviceFamiliesAndIdentification) {
    auto withIdiom = [](const char *idiom) {
        // Dereferenced without a check, because an entry holding only an idiom is expected to
        // yield an image.
        return *XAAssetCatalogSetImage::setImageWithDictionary(XAValue(XADictionary{{"idiom", idiom}}), "/x");
    };
    struct Case {
        const char *idiom;
        bool coversIPhone;
        bool coversIPad;
    } cases[] = {{"universal", true, true}, {"iphone", true, false},   {"ipad", false, true}, {"other", true, true},
                 {"mac", false, false},     {"watch", false, false},   {"tv", false, false},  {"car", false, false},
                 {"vision", false, false},  {"touchbar", false, false}};
    for (const Case &c : cases) {
        const auto image = withIdiom(c.idiom);
        EXPECT_EQ(image.coversDeviceFamily(1), c.coversIPhone) << c.idiom;
        EXPECT_EQ(image.coversDeviceFamily(2), c.coversIPad) << c.idiom;
        EXPECT_TRUE(image.coversDeviceFamily(0)) << c.idiom;
        EXPECT_TRUE(image.coversDeviceFamily(INT64_MAX)) << c.idiom;
    }
    // A "mac" image is a Touch Bar image when "touch-bar" appears under either the subtype or the
    // display key; the "touchbar" idiom counts on its own.
    const auto touchBar = [](const char *key) {
        return XAAssetCatalogSetImage::setImageWithDictionary(
                   XAValue(XADictionary{{"idiom", "mac"}, {key, "touch-bar"}, {"scale", "2x"}}), "/x")
            ->isTouchBarImage();
    };
    EXPECT_TRUE(touchBar("subtype"));
    EXPECT_TRUE(touchBar("display"));
    EXPECT_TRUE(withIdiom("touchbar").isTouchBarImage());
    EXPECT_FALSE(withIdiom("mac").isTouchBarImage());
    auto launch = XAAssetCatalogSetImage::setImageWithDictionary(
        XAValue(
            XADictionary{{"idiom", "iphone"}, {"subtype", "retina4"}, {"orientation", "portrait"}, {"scale", "2x"}}),
        "/x");
    // Scale comes first, then idiom, subtype and orientation, joined by ", ". The "other" idiom
    // adds nothing after the scale.
    EXPECT_EQ(launch->identificationString(), "x2 scale, iPhone, Retina 4-inch, Portrait");
    EXPECT_EQ(withIdiom("other").identificationString(), "x1 scale");
}

// Nested is found inside the Group folder and is listed between AppIcon and Launch, which matches
// sorted folder names. Broken is left out because its JSON does not parse, and it is logged at
// level 4 with its folder name. Upper.IMAGESET is left out silently.
TEST_F(XAAssetCatalogFolderTest, FindsEverySetIncludingNestedOnesAndSkipsBrokenAndMisnamedFolders) {
    XALogCapture log;
    auto catalog = catalogFile(folder_ / "Assets.xcassets");
    EXPECT_THAT(basenames(catalog->assetCatalogSets()), ElementsAre("AppIcon", "Nested", "Launch", "Mac"));
    EXPECT_THAT(basenames(catalog->imageSets()), ElementsAre("Nested"));
    EXPECT_THAT(basenames(catalog->appIcons()), ElementsAre("AppIcon"));
    EXPECT_THAT(basenames(catalog->launchImages()), ElementsAre("Launch"));
    EXPECT_THAT(basenames(catalog->OSXIcons()), ElementsAre("Mac"));
    bool brokenReported = false;
    for (const auto &[level, line] : log.lines()) {
        brokenReported |= level == 4 && line.find("Cannot read asset catalog set") != std::string::npos &&
                          line.find("Broken.imageset") != std::string::npos;
    }
    EXPECT_TRUE(brokenReported);
}

// The null-filename entry keeps its place at index 1 with an empty name and a 60 × 3 = 180 pixel
// size. The marketing entry at index 2 names a file that was never written.
TEST_F(XAAssetCatalogFolderTest, ReadsImagesOfContentsJSON) {
    XALogCapture log;
    auto set = XAAssetCatalogSet::setWithPath(folder_ / "Assets.xcassets/AppIcon.appiconset");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->setKind(), XAAssetCatalogSetKindAppIconSet);
    ASSERT_EQ(set->images().size(), 3u); // the entry that is no dictionary is left out
    const XAAssetCatalogSetImage &iPadPro = set->images()[0];
    EXPECT_EQ(iPadPro.idiom(), XAAssetCatalogImageIdiomIPad);
    EXPECT_EQ(iPadPro.pixelResolution(), size(166, 166));
    EXPECT_EQ(iPadPro.pixelResolutionOfActualFile(), size(167, 167));
    const XAAssetCatalogSetImage &empty = set->images()[1];
    EXPECT_EQ(empty.filename(), "");
    EXPECT_EQ(empty.pathOnDisk(), std::nullopt);
    EXPECT_EQ(empty.pixelResolution(), size(180, 180));
    EXPECT_FALSE(set->images()[2].existsOnDisk());
    ASSERT_TRUE(set->contentsDictionary());
    EXPECT_TRUE(set->contentsDictionary()->get("images"));

    // Launch image fields map from lower- and mixed-case JSON text, such as "PORTRAIT", to enum
    // values. The minimum system version stays a string.
    auto launch = XAAssetCatalogSet::setWithPath(folder_ / "Assets.xcassets/Launch.launchimage");
    ASSERT_TRUE(launch);
    ASSERT_EQ(launch->images().size(), 1u);
    const XAAssetCatalogSetImage &portrait = launch->images()[0];
    EXPECT_EQ(portrait.subType(), XAAssetCatalogImageSubTypeRetina4Inch);
    EXPECT_EQ(portrait.orientation(), XAAssetCatalogImageOrientationPortrait);
    EXPECT_EQ(portrait.extent(), XAAssetCatalogImageExtentFullScreen);
    EXPECT_EQ(portrait.minimumSystemVersion(), "7.0");

    // A folder that does not exist yields nullptr, and the failure is the last line logged.
    EXPECT_EQ(XAAssetCatalogSet::setWithPath(folder_ / "Assets.xcassets/Missing.imageset"), nullptr);
    EXPECT_THAT(log.lines().back().second, HasSubstr("Cannot read asset catalog set"));
}

// With no Contents.json, images come from file names of the form icon_WxH[@Nx].png. README does
// not match and is skipped. The images are sorted by point size, then scale, whatever order the
// files were written in.
TEST_F(XAAssetCatalogFolderTest, IconSetImagesComeFromFileNamesInSizeThenScaleOrder) {
    auto set = XAAssetCatalogSet::setWithPath(folder_ / "Assets.xcassets/Mac.iconset");
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->contentsDictionary());
    std::vector<std::tuple<std::string, XAImageResolution, std::uint64_t, XAImageResolution>> images;
    for (const auto &image : set->images()) {
        images.emplace_back(image.filename(), image.pointResolution(), image.scale(), image.pixelResolution());
    }
    EXPECT_THAT(images, ElementsAre(std::tuple("icon_16x16.png", size(16, 16), 1u, size(16, 16)),
                                    std::tuple("icon_16x16@2x.png", size(16, 16), 2u, size(32, 32)),
                                    std::tuple("icon_32x32.png", size(32, 32), 1u, size(32, 32))));
}

// Reads the example project's catalog from the source tree. Its Logo set has entries at scales 1,
// 2 and 3 whose files are not found on disk.
TEST(XAAssetCatalog, ExampleProjectCatalogHoldsTheAppIconAndTheLogo) {
    auto catalog = catalogFile(XATestSourcePath("examples/TessaryDemo/TessaryDemo/Assets.xcassets"));
    EXPECT_THAT(basenames(catalog->appIcons()), ElementsAre("AppIcon"));
    auto logos = catalog->imageSets();
    ASSERT_THAT(basenames(logos), ElementsAre("Logo"));
    std::vector<std::uint64_t> scales;
    for (const auto &image : logos[0]->images()) {
        scales.push_back(image.scale());
        EXPECT_FALSE(image.existsOnDisk());
    }
    EXPECT_THAT(scales, ElementsAre(1u, 2u, 3u));
}

// A set whose images lie in "Save.imageset" and whose Contents.json lies in "save.imageset" (one folder on a Mac, two
// in a checkout on Linux) is one set named "Save", whose images are found, with a warning naming both folders; so is
// an icon set split the same way, inside group folders split the same way.
TEST_F(XAAssetCatalogFolderTest, SetFoldersThatDifferOnlyInCaseAreOneSet) {
    // The PNGs sit in the capitalized folder and Contents.json in the lowercase one, so the images
    // resolve only if both folders are treated as one.
    std::filesystem::create_directories(folder_ / "Assets.xcassets/Save.imageset");
    XAWriteTestImage(folder_ / "Assets.xcassets/Save.imageset/Save.png", XATestImageFormat::PNG, 20, 20);
    XAWriteTestImage(folder_ / "Assets.xcassets/Save.imageset/Save@2x.png", XATestImageFormat::PNG, 40, 40);
    folder_.write("Assets.xcassets/save.imageset/Contents.json", R"({"images": [
        {"idiom": "universal", "filename": "Save.png", "scale": "1x"},
        {"idiom": "universal", "filename": "Save@2x.png", "scale": "2x"}]})");
    // Splits an icon set across case twins of both the group folder and the set folder, one image
    // file in each.
    folder_.write("Assets.xcassets/Group/Dock.iconset/icon_16x16.png", "");
    folder_.write("Assets.xcassets/group/dock.iconset/icon_16x16@2x.png", "");
    XALogCapture log;
    auto catalog = catalogFile(folder_ / "Assets.xcassets");
    const auto imageSets = catalog->imageSets();
    // Save appears once, taking its name from the capitalized folder, and is listed after Nested.
    EXPECT_THAT(basenames(imageSets), ElementsAre("Nested", "Save"));
    ASSERT_EQ(imageSets.size(), 2u);
    std::vector<std::uint64_t> scales;
    for (const XAAssetCatalogSetImage &image : imageSets[1]->images()) {
        scales.push_back(image.scale());
        // The image paths must point into the folder that holds the PNGs, not the one holding
        // Contents.json.
        EXPECT_TRUE(image.existsOnDisk()) << image.pathOnDisk().value_or("");
    }
    EXPECT_THAT(scales, ElementsAre(1u, 2u));
    const auto icons = catalog->OSXIcons();
    EXPECT_THAT(basenames(icons), ElementsAre("Dock", "Mac"));
    ASSERT_FALSE(icons.empty());
    // Dock merges the images of both twin folders into a single two-image set.
    EXPECT_EQ(icons[0]->images().size(), 2u);
    bool twinsNamed = false;
    for (const auto &[level, line] : log.lines()) {
        // "ave.imageset" matches both spellings, so neither twin may be reported as unreadable.
        EXPECT_FALSE(line.find("Cannot read") != std::string::npos && line.find("ave.imageset") != std::string::npos)
            << line;
        // The warning names the capitalized folder first and the lowercase one second, each as a
        // full path.
        twinsNamed |= line.find(folder_ / "Assets.xcassets/Save.imageset and " + (folder_ / "Assets.xcassets") +
                                "/save.imageset differ only in case") != std::string::npos;
    }
    EXPECT_TRUE(twinsNamed) << testing::PrintToString(log.lines());
}
