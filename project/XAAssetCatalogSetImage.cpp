/*
 * Reads one image entry of an asset catalog set, either from its "Contents.json" dictionary or
 * from an icon file whose name follows the "icon_<w>x<h>[@2x|@3x]" form, into filename, path on
 * disk, scale, point size, idiom, subtype, orientation and extent. The static converters turn JSON
 * values into numbers and enum values leniently: a missing, null or unknown value gives a default
 * rather than an error, and only wrongly typed values are logged. Both factories set the path,
 * scale and point size first and then call setPixelResolutionsFromPointResolution, which derives
 * the pixel size and reads the real file's first-frame size. The queries then answer counts,
 * presence on disk, vector format, device coverage and readable labels from those fields.
 */
#include "project/XAAssetCatalogSetImage.h"

#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "project/XAProjectFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

// A value of "Contents.json" that counts as present: neither missing nor a JSON null.
const XAValue *presentValue(const XAValue *value) { return value && !value->isNull() ? value : nullptr; }

// The value's text in lower case looked up in a table of lower-case names; 0 when absent or not listed.
template <typename Enum, std::size_t N>
Enum lookedUp(const XAValue *value, const std::pair<const char *, Enum> (&table)[N]) {
    const std::string *text = presentValue(value) ? value->string() : nullptr;
    if (!text) {
        return static_cast<Enum>(0);
    }
    // Table names must be written in lower case, because only the value's text is lowered:
    // "iPhone" becomes "iphone" and matches.
    const std::string lowered = xa_asciiLowercased(*text);
    for (const auto &[name, result] : table) {
        if (lowered == name) {
            return result;
        }
    }
    return static_cast<Enum>(0);
}

// The leading integer of a text ("83.5" gives 83), kept inside 32 bits; 0 when there is none.
std::int32_t leadingInt32(const std::string &text) {
    const std::int64_t value = xa_numberFromDecimalIntString(text).value_or(0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// "<width>x<height>" with exactly one "x"; 0 x 0 otherwise.
XAImageResolution resolutionFromSizeText(const std::string &text) {
    const std::vector<std::string> parts = xa_componentsSeparatedByString(text, "x");
    if (parts.size() != 2) {
        return {};
    }
    return {leadingInt32(parts[0]), leadingInt32(parts[1])};
}

// Points times the scale (a scale of 0 counts as 1), kept inside 32 bits.
std::int32_t scaled(std::int32_t points, std::uint64_t scale) {
    // The factor is at most INT32_MAX and points fits in 32 bits, so the product always fits in 64
    // bits before it is clamped. For example, 40 points at scale 3 gives 120, and at scale 0 it
    // gives 40.
    const std::int64_t factor = static_cast<std::int64_t>(std::clamp<std::uint64_t>(scale, 1, INT32_MAX));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(points * factor, INT32_MIN, INT32_MAX));
}

// Size of the file's first frame as reported by XAProjectFile; 0 x 0 when there is no path, no
// result or an empty list.
XAImageResolution firstFrameResolution(const std::optional<std::string> &path) {
    if (!path) {
        return {};
    }
    auto resolutions = XAProjectFile::resolutionsOfImageAtPath(*path);
    return resolutions && !resolutions->empty() ? resolutions->front() : XAImageResolution{};
}

bool isTouchBarValue(const XAValue *value) {
    const std::string *text = presentValue(value) ? value->string() : nullptr;
    // Exact and case-sensitive "touch-bar", unlike the idiom table, which compares the lowered
    // text with "touchbar".
    return text && *text == "touch-bar";
}

void removeAll(std::string &text, std::string_view needle) {
    // The search resumes at the same index, because the characters after an erased match shift
    // into it.
    for (std::size_t found = text.find(needle); found != std::string::npos; found = text.find(needle, found)) {
        text.erase(found, needle.size());
    }
}

} // namespace

// ---- Value conversions ----

XAImageResolution XAAssetCatalogSetImage::resolutionFromString(const XAValue *value) {
    // A missing or null value gives 0 x 0 silently; only a non-string value is logged.
    if (!presentValue(value)) {
        return {};
    }
    if (!value->string()) {
        XALog(XALogLevelError, "XAAssetCatalogSetImage: resolution value is not a string: " + value->description());
        return {};
    }
    return resolutionFromSizeText(*value->string());
}

std::uint64_t XAAssetCatalogSetImage::scaleFromString(const XAValue *value) {
    if (!presentValue(value)) {
        return 1;
    }
    const std::string *text = value->string();
    if (!text) {
        XALog(XALogLevelError, "XAAssetCatalogSetImage: scale value is not a string: " + value->description());
        return 1;
    }
    // Only a lower-case trailing "x" counts, so "2x" gives 2 while "2X" or "2" gives 1.
    if (!text->ends_with("x")) {
        return 1;
    }
    // "1.5x" gives 1, because only the leading integer is kept. A negative scale such as "-2x"
    // gives 0, which scaled() treats as 1 for pixels but identificationString shows as "x0".
    return static_cast<std::uint64_t>(std::max(0, leadingInt32(text->substr(0, text->size() - 1))));
}

XAAssetCatalogImageIdiom XAAssetCatalogSetImage::idiomFromString(const XAValue *value) {
    // "watch-marketing" is folded into the plain watch idiom. Any text not listed gives the enum's
    // zero value.
    static const std::pair<const char *, XAAssetCatalogImageIdiom> table[] = {
        {"universal", XAAssetCatalogImageIdiomUniversal},
        {"iphone", XAAssetCatalogImageIdiomIPhone},
        {"ipad", XAAssetCatalogImageIdiomIPad},
        {"mac", XAAssetCatalogImageIdiomMac},
        {"watch", XAAssetCatalogImageIdiomWatch},
        {"watch-marketing", XAAssetCatalogImageIdiomWatch},
        {"tv", XAAssetCatalogImageIdiomTV},
        {"car", XAAssetCatalogImageIdiomCar},
        {"vision", XAAssetCatalogImageIdiomVision},
        {"touchbar", XAAssetCatalogImageIdiomTouchBar}};
    return lookedUp(value, table);
}

XAAssetCatalogImageSubType XAAssetCatalogSetImage::subTypeFromString(const XAValue *value) {
    static const std::pair<const char *, XAAssetCatalogImageSubType> table[] = {
        {"retina4", XAAssetCatalogImageSubTypeRetina4Inch}};
    return lookedUp(value, table);
}

XAAssetCatalogImageOrientation XAAssetCatalogSetImage::orientationFromString(const XAValue *value) {
    static const std::pair<const char *, XAAssetCatalogImageOrientation> table[] = {
        {"portrait", XAAssetCatalogImageOrientationPortrait}, {"landscape", XAAssetCatalogImageOrientationLandscape}};
    return lookedUp(value, table);
}

XAAssetCatalogImageExtent XAAssetCatalogSetImage::extentFromString(const XAValue *value) {
    static const std::pair<const char *, XAAssetCatalogImageExtent> table[] = {
        {"full-screen", XAAssetCatalogImageExtentFullScreen}, {"to-status-bar", XAAssetCatalogImageExtentToStatusBar}};
    return lookedUp(value, table);
}

std::string XAAssetCatalogSetImage::descriptionForIdiom(XAAssetCatalogImageIdiom idiom) {
    // Only these four idioms have a label. The rest give "", which identificationString leaves
    // out.
    switch (idiom) {
    case XAAssetCatalogImageIdiomUniversal:
        return "Universal";
    case XAAssetCatalogImageIdiomIPhone:
        return "iPhone";
    case XAAssetCatalogImageIdiomIPad:
        return "iPad";
    case XAAssetCatalogImageIdiomMac:
        return "Mac";
    default:
        return "";
    }
}

std::string XAAssetCatalogSetImage::descriptionForSubtype(XAAssetCatalogImageSubType subType) {
    return subType == XAAssetCatalogImageSubTypeRetina4Inch ? "Retina 4-inch" : "";
}

std::string XAAssetCatalogSetImage::descriptionForOrientation(XAAssetCatalogImageOrientation orientation) {
    switch (orientation) {
    case XAAssetCatalogImageOrientationPortrait:
        return "Portrait";
    case XAAssetCatalogImageOrientationLandscape:
        return "Landscape";
    default:
        return "";
    }
}

// ---- Making images ----

void XAAssetCatalogSetImage::setPixelResolutionsFromPointResolution() {
    // Pixel size is point size times scale: a 20x20 entry at scale 3 gives 60x60.
    pixelResolution_ = {scaled(pointResolution_.width, scale_), scaled(pointResolution_.height, scale_)};
    // Reads the file, so pathOnDisk_ must already be set. An entry without a filename gets 0 x 0
    // here.
    pixelResolutionOfActualFile_ = firstFrameResolution(pathOnDisk_);
}

std::optional<XAAssetCatalogSetImage> XAAssetCatalogSetImage::setImageWithDictionary(const XAValue &dictionary,
                                                                                     const std::string &rootPath) {
    // Anything other than a dictionary is logged and yields no image.
    if (!dictionary.isDictionary()) {
        XALog(XALogLevelError, "XAAssetCatalogSetImage: argument is not a dictionary: " + dictionary.description());
        return std::nullopt;
    }
    XAAssetCatalogSetImage image;
    if (const XAValue *filename = presentValue(dictionary.get("filename")); filename && filename->string()) {
        image.filename_ = *filename->string();
        // An empty filename is kept as the filename but gives no path, so existsOnDisk and
        // isVectorImage report false.
        if (!image.filename_.empty()) {
            image.pathOnDisk_ = xa_stringByAppendingPathComponent(rootPath, image.filename_);
        }
    }
    if (const XAValue *version = presentValue(dictionary.get("minimum-system-version")); version && version->string()) {
        image.minimumSystemVersion_ = *version->string();
    }
    // Scale and size must be set before the call on the next lines, which multiplies them.
    image.scale_ = scaleFromString(dictionary.get("scale"));
    image.pointResolution_ = resolutionFromString(dictionary.get("size"));
    image.setPixelResolutionsFromPointResolution();
    image.idiom_ = idiomFromString(dictionary.get("idiom"));
    // A Mac entry whose subtype or display is "touch-bar" becomes the touch bar idiom. That
    // subtype is not in the subtype table, so subType_ stays at zero.
    if (image.idiom_ == XAAssetCatalogImageIdiomMac &&
        (isTouchBarValue(dictionary.get("subtype")) || isTouchBarValue(dictionary.get("display")))) {
        image.idiom_ = XAAssetCatalogImageIdiomTouchBar;
    }
    image.subType_ = subTypeFromString(dictionary.get("subtype"));
    image.orientation_ = orientationFromString(dictionary.get("orientation"));
    image.extent_ = extentFromString(dictionary.get("extent"));
    return image;
}

std::optional<XAAssetCatalogSetImage>
XAAssetCatalogSetImage::setImageWithConventionBasedFilePath(const std::string &path) {
    const std::string filename = xa_lastPathComponent(path);
    // Only file names starting with "icon_" are understood. Any other name yields no image.
    if (!filename.starts_with("icon_")) {
        return std::nullopt;
    }
    XAAssetCatalogSetImage image;
    image.filename_ = filename;
    image.pathOnDisk_ = path;
    const std::string base = xa_stringByDeletingPathExtension(filename);
    image.scale_ = base.ends_with("@2x") ? 2 : base.ends_with("@3x") ? 3 : 1;
    std::string sizeText = base.substr(std::string_view("icon_").size());
    removeAll(sizeText, "@2x");
    removeAll(sizeText, "@3x");
    image.pointResolution_ = resolutionFromSizeText(sizeText);
    image.setPixelResolutionsFromPointResolution();
    return image;
}

// ---- Queries ----

std::uint64_t XAAssetCatalogSetImage::pointCount() const {
    // A negative area, possible with negative sizes in "Contents.json", counts as 0.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(pointResolution_.area(), 0));
}

std::uint64_t XAAssetCatalogSetImage::pixelCount() const {
    return static_cast<std::uint64_t>(std::max<std::int64_t>(pixelResolution_.area(), 0));
}

bool XAAssetCatalogSetImage::existsOnDisk() const {
    // The error_code overload makes a filesystem error give false instead of throwing.
    std::error_code ignored;
    return pathOnDisk_ && std::filesystem::exists(*pathOnDisk_, ignored);
}

bool XAAssetCatalogSetImage::isVectorImage() const {
    const std::string extension = pathOnDisk_ ? xa_pathExtension(*pathOnDisk_) : std::string();
    // The comparison is exact, and an image without a path is never a vector image.
    return extension == "pdf" || extension == "eps" || extension == "svg";
}

bool XAAssetCatalogSetImage::isForIOSDevice() const {
    return idiom_ == XAAssetCatalogImageIdiomUnspecified || idiom_ == XAAssetCatalogImageIdiomUniversal ||
           idiom_ == XAAssetCatalogImageIdiomIPhone || idiom_ == XAAssetCatalogImageIdiomIPad;
}

bool XAAssetCatalogSetImage::coversDeviceFamily(std::int64_t family) const {
    // A family of 0 or INT64_MAX counts as every family.
    if (family == 0 || family == INT64_MAX) {
        return true;
    }
    // An iPhone image covers only family 1 and an iPad image only family 2. Universal and
    // unspecified images cover any family, and other idioms cover none.
    switch (idiom_) {
    case XAAssetCatalogImageIdiomIPhone:
        return family == 1;
    case XAAssetCatalogImageIdiomIPad:
        return family == 2;
    default:
        return isForIOSDevice();
    }
}

std::string XAAssetCatalogSetImage::identificationString() const {
    // For example, scale 2, iPhone, Retina 4-inch and portrait give "x2 scale, iPhone, Retina
    // 4-inch, Portrait"; parts without a label are skipped.
    std::string text = "x" + std::to_string(scale_) + " scale";
    for (const std::string &part :
         {descriptionForIdiom(idiom_), descriptionForSubtype(subType_), descriptionForOrientation(orientation_)}) {
        if (!part.empty()) {
            text += ", " + part;
        }
    }
    return text;
}

std::string XAAssetCatalogSetImage::description() const {
    char address[32];
    // The object's address printed with "%p" tells instances apart; 32 bytes hold any pointer
    // printed this way.
    std::snprintf(address, sizeof address, "%p", static_cast<const void *>(this));
    return "<XAAssetCatalogSetImage: " + std::string(address) + "> " +
           (pathOnDisk_ ? xa_lastPathComponent(*pathOnDisk_) : std::string("(null)"));
}
