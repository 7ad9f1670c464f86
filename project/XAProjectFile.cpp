/*
 * Describes one project file reference and answers questions about it. XABuildProjectFileTree
 * supplies its disk, group, resource and source-tree paths through fileWithPbxObjectID, which then
 * derives the locale and resource reference path once. The kind checks read the reference's
 * "lastKnownFileType" through pbx_ownObject, fall back to a type table keyed by extension, or test
 * the disk path's extension. The remaining methods read the file from disk on each call, as text,
 * a strings table or xcconfig statements, and keep nothing between calls.
 */
#include "project/XAProjectFile.h"

#include "core/XAFileKind.h"
#include "core/XALocales.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAPropertyListText.h"
#include "core/XAString.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>

namespace {

// The type Xcode gives a file by its extension (lower case), for files without a reference object of their own: those
// of a folder synchronized with the file system.
std::optional<std::string> fileTypeOfExtension(const std::string &extension) {
    // Keys are lower case, so callers must lowercase the extension first. An extension not listed
    // here gives no type.
    static const std::map<std::string, std::string, std::less<>> kTypes = {
        {"a", "archive.ar"},
        {"c", "sourcecode.c.c"},
        {"cc", "sourcecode.cpp.cpp"},
        {"cpp", "sourcecode.cpp.cpp"},
        {"cxx", "sourcecode.cpp.cpp"},
        {"dylib", "compiled.mach-o.dylib"},
        {"entitlements", "text.plist.entitlements"},
        {"framework", "wrapper.framework"},
        {"gif", "image.gif"},
        {"h", "sourcecode.c.h"},
        {"hh", "sourcecode.cpp.h"},
        {"hpp", "sourcecode.cpp.h"},
        {"jpeg", "image.jpeg"},
        {"jpg", "image.jpeg"},
        {"json", "text.json"},
        {"m", "sourcecode.c.objc"},
        {"metal", "sourcecode.metal"},
        {"mm", "sourcecode.cpp.objcpp"},
        {"otf", "file"},
        {"pch", "sourcecode.c.h"},
        {"pdf", "image.pdf"},
        {"plist", "text.plist.xml"},
        {"png", "image.png"},
        {"s", "sourcecode.asm"},
        {"storyboard", "file.storyboard"},
        {"strings", "text.plist.strings"},
        {"stringsdict", "text.plist.stringsdict"},
        {"swift", "sourcecode.swift"},
        {"ttf", "file"},
        {"xcassets", "folder.assetcatalog"},
        {"xcconfig", "text.xcconfig"},
        {"xib", "file.xib"},
    };
    // For example, "swift" gives "sourcecode.swift", and "txt" gives no value.
    auto found = kTypes.find(extension);
    return found == kTypes.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool isValidUTF8(std::string_view text) {
    size_t offset = 0;
    while (offset < text.size()) {
        const XAUTF8Char character = XADecodeUTF8(text, offset);
        // A zero length is rejected as well, because the offset would otherwise never advance and
        // the loop would not end.
        if (!character.valid || character.length == 0) {
            return false;
        }
        offset += character.length;
    }
    return true;
}

// The pieces of `text` between the occurrences of `separator`, empty pieces included.
std::vector<std::string> piecesSeparatedBy(std::string_view text, char separator) {
    // For example, "a~~b" gives "a", "" and "b", and "" gives a single empty piece. The result is
    // never empty.
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t position = text.find(separator); position != std::string_view::npos;
         position = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, position - start));
        start = position + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void removeAllOccurrences(std::string &text, std::string_view needle) {
    // After an erase the search resumes at the same position, so adjacent repeats such as "@2x@2x"
    // are both removed.
    for (size_t position = text.find(needle); position != std::string::npos; position = text.find(needle, position)) {
        text.erase(position, needle.size());
    }
}

bool isLprojComponent(const std::string &component) { return xa_pathExtension(component) == "lproj"; }

// The truth value of a property-list string as Xcode writes it ("0", "1", "YES"): a leading "Y", "y", "T", "t" or
// a non-zero digit after blanks, a sign and zeros.
bool truthValueOfString(std::string_view text) {
    // Walking " -0012" skips the blank, the sign and both zeros, then stops at '1', which gives
    // true. "000" runs off the end and gives false, and "NO" stops at 'N' and gives false.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    while (i < text.size() && text[i] == '0') {
        ++i;
    }
    if (i >= text.size()) {
        return false;
    }
    const char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

} // namespace

std::optional<std::string> XATextOfFile(const std::string &path, XAError *error) {
    return XATextOfFile(path, error, XAFileKindAny);
}

// Fails with no value when XAContentsOfFile fails, having left its own error in `error`.
std::optional<std::string> XATextOfFile(const std::string &path, XAError *error, const XAFileKind &kind) {
    auto bytes = XAContentsOfFile(path, error, kind);
    if (!bytes) {
        return std::nullopt;
    }
    std::string storage;
    // `storage` holds the converted text whenever conversion is needed. The view may refer to
    // local buffers, so it is copied into the returned string.
    const std::string_view text = XAPropertyListTextAsUTF8(*bytes, storage);
    if (!isValidUTF8(text)) {
        XASetError(error, "Cannot read " + path + ": the file is not UTF-8 or UTF-16 text");
        return std::nullopt;
    }
    return std::string(text);
}

std::string XABaseResourceNameOfResourceFilename(const std::string &filename) {
    // For example, "Default@3x~iphone.png" has extension "png" and base "Default@3x~iphone". Once
    // the modifiers are stripped the base is "Default", and the result is "Default.png". A name
    // without an extension comes back as the stripped base alone.
    const std::string extension = xa_pathExtension(filename);
    std::string base = xa_stringByDeletingPathExtension(filename);
    for (std::string_view modifier : {"@2x", "@3x", "~iphone", "~ipad"}) {
        removeAllOccurrences(base, modifier);
    }
    return extension.empty() ? base : xa_stringByAppendingPathExtension(base, extension);
}

XAProjectFile::XAProjectFile(std::string objectID, std::shared_ptr<const XAProjectData> projectData)
    : XAPbxprojElement(std::move(objectID), std::move(projectData)) {}

std::shared_ptr<XAProjectFile>
XAProjectFile::fileWithPbxObjectID(std::string objectID, std::shared_ptr<const XAProjectData> projectData,
                                   std::optional<std::string> xcodePath, std::optional<std::string> diskPath,
                                   std::optional<std::string> resourcePath, std::optional<std::string> pathRefRoot) {
    // The paths must be stored before name() is called, because name() reads pathOnDisk_.
    // cacheCompositeValues must come last, because it derives its values from those paths.
    auto file = std::make_shared<XAProjectFile>(std::move(objectID), std::move(projectData));
    file->pathOnDisk_ = std::move(diskPath);
    file->pathInXcode_ = std::move(xcodePath);
    file->pathAsResource_ = std::move(resourcePath);
    file->pathReferenceRoot_ = std::move(pathRefRoot);
    const std::string name = file->name();
    // For example, group path "App/Resources" with disk path ".../Main.storyboard" becomes
    // "App/Resources/Main.storyboard". A group path that already ends in "Main.storyboard" is left
    // as it is.
    if (file->pathInXcode_ && !name.empty() && xa_lastPathComponent(*file->pathInXcode_) != name) {
        file->pathInXcode_ = xa_stringByAppendingPathComponent(*file->pathInXcode_, name);
    }
    file->cacheCompositeValues();
    return file;
}

void XAProjectFile::cacheCompositeValues() {
    localeIdentifier_.reset();
    if (pathOnDisk_) {
        // Only the first component ending in ".lproj" counts, and the comparison is case
        // sensitive. "/P/en.lproj/Main.strings" gives "en".
        for (const auto &component : xa_pathComponents(*pathOnDisk_)) {
            if (component.ends_with(".lproj")) {
                localeIdentifier_ = component.substr(0, component.size() - std::string_view(".lproj").size());
                break;
            }
        }
    }
    resourceReferencePath_.reset();
    if (pathAsResource_) {
        std::string joined;
        for (const auto &component : xa_pathComponentsWithoutSlashes(*pathAsResource_)) {
            // Every ".lproj" component and every empty component is dropped, not only the first.
            // "de.lproj/Sub/Main.strings" gives "Sub/Main.strings". A path made only of ".lproj"
            // components gives an empty string, which is still a value.
            if (component.empty() || isLprojComponent(component)) {
                continue;
            }
            joined += (joined.empty() ? "" : "/") + component;
        }
        resourceReferencePath_ = joined;
    }
}

// ---- Read from the file reference object ----

std::optional<std::string> XAProjectFile::lastKnownFileType() const {
    // A file from a synchronized folder has no reference object, so its type comes from its
    // lowercased extension. "View.SWIFT" gives "sourcecode.swift". With neither an object nor a
    // disk path, the answer is no value.
    const XAValue *own = pbx_ownObject();
    if (!own && pathOnDisk_) {
        return fileTypeOfExtension(xa_asciiLowercased(xa_pathExtension(*pathOnDisk_)));
    }
    const std::string *type = own ? own->stringForKey("lastKnownFileType") : nullptr;
    return type ? std::optional<std::string>(*type) : std::nullopt;
}

std::optional<std::string> XAProjectFile::sourceTree() const {
    const XAValue *own = pbx_ownObject();
    const std::string *tree = own ? own->stringForKey("sourceTree") : nullptr;
    return tree ? std::optional<std::string>(*tree) : std::nullopt;
}

bool XAProjectFile::isBuiltProduct() const { return sourceTree() == "BUILT_PRODUCTS_DIR"; }

bool XAProjectFile::isIncludedInXcodeIndex() const {
    // An absent key counts as included. A string is read by truthValueOfString, a boolean as it
    // is, and an integer as non-zero. A value of any other type also counts as included.
    const XAValue *own = pbx_ownObject();
    const XAValue *value = own ? own->get("includeInIndex") : nullptr;
    if (!value) {
        return true;
    }
    if (const std::string *text = value->string()) {
        return truthValueOfString(*text);
    }
    if (auto flag = value->boolean()) {
        return *flag;
    }
    if (auto number = value->integer()) {
        return *number != 0;
    }
    return true;
}

std::string XAProjectFile::name() const {
    // The disk path is preferred, so files of synchronized folders, which have no object, still
    // have a name.
    if (pathOnDisk_) {
        return xa_lastPathComponent(*pathOnDisk_);
    }
    const XAValue *own = pbx_ownObject();
    const std::string *path = own ? own->stringForKey("path") : nullptr;
    return path ? xa_lastPathComponent(*path) : std::string();
}

std::string XAProjectFile::description() const {
    // Missing parts are written as "(null)".
    return std::string(className()) + " (pbx ID " + objectID().value_or("(null)") +
           "): " + lastKnownFileType().value_or("(null)") + " - " + name();
}

// ---- Kinds ----

std::string XAProjectFile::extension() const { return pathOnDisk_ ? xa_pathExtension(*pathOnDisk_) : std::string(); }

bool XAProjectFile::isFolder() const { return lastKnownFileType() == "folder"; }

bool XAProjectFile::isXIB() const { return lastKnownFileType() == "file.xib"; }

bool XAProjectFile::isStoryboard() const { return lastKnownFileType() == "file.storyboard"; }

bool XAProjectFile::isXIBType() const { return isXIB() || isStoryboard(); }

bool XAProjectFile::isFontFile() const {
    // Only this check lowercases the extension. extension() keeps letter case, so the other
    // extension tests match only the exact spelling.
    const std::string lowered = xa_asciiLowercased(extension());
    return lowered == "otf" || lowered == "ttf" || lowered == "ttc";
}

bool XAProjectFile::isStringsFile() const {
    return lastKnownFileType() == "text.plist.strings" || extension() == "strings";
}

bool XAProjectFile::isStringsDictFile() const { return extension() == "stringsdict"; }

bool XAProjectFile::isXcodeConfigFile() const {
    return lastKnownFileType() == "text.xcconfig" || extension() == "xcconfig";
}

bool XAProjectFile::isPrefixHeader() const { return xa_pathExtension(basename()) == "pch"; }

bool XAProjectFile::isHeaderFile() const {
    // This check comes first because the type table maps "pch" to "sourcecode.c.h", which would
    // otherwise pass the type test below.
    if (isPrefixHeader()) {
        return false;
    }
    if (auto type = lastKnownFileType()) {
        return type->starts_with("sourcecode.") && type->ends_with(".h");
    }
    // When there is no type, the extension is taken from name(), so a handle without a disk path
    // can still be classified by its object's "path".
    const std::string extension = xa_pathExtension(basename());
    return extension == "h" || extension == "hh" || extension == "hpp" || extension == "hxx" || extension == "ipp";
}

bool XAProjectFile::isSourceCodeFile() const {
    auto type = lastKnownFileType();
    return type && type->starts_with("sourcecode.");
}

bool XAProjectFile::isSwiftSourceCodeFile() const {
    return lastKnownFileType() == "sourcecode.swift" || extension() == "swift";
}

bool XAProjectFile::isPropertyListFile() const {
    auto type = lastKnownFileType();
    return type && type->find(".plist") != std::string::npos;
}

bool XAProjectFile::isDylibFile() const { return lastKnownFileType() == "compiled.mach-o.dylib"; }

bool XAProjectFile::isLibraryArchiveFile() const { return lastKnownFileType() == "archive.ar" || extension() == "a"; }

bool XAProjectFile::isFramework() const { return lastKnownFileType() == "wrapper.framework"; }

bool XAProjectFile::isEntitlementsFile() const { return extension() == "entitlements"; }

bool XAProjectFile::isIconset() const { return lastKnownFileType() == "folder.iconset"; }

bool XAProjectFile::isAssetCatalog() const {
    return lastKnownFileType() == "folder.assetcatalog" || extension() == "xcassets";
}

bool XAProjectFile::isImage() const {
    static constexpr std::array<std::string_view, 13> imageExtensions = {
        "png", "jpg", "jpeg", "tiff", "tif", "gif", "bmp", "bmpf", "ico", "cur", "xbm", "icns", "pdf"};
    auto type = lastKnownFileType();
    // A type beginning with "image." decides the case. Otherwise the lowercased extension is
    // checked against the list, or the exact name "iTunesArtwork".
    if (type && type->starts_with("image.")) {
        return true;
    }
    const std::string name = basename();
    const std::string lowered = xa_asciiLowercased(xa_pathExtension(name));
    return std::find(imageExtensions.begin(), imageExtensions.end(), lowered) != imageExtensions.end() ||
           name == "iTunesArtwork";
}

bool XAProjectFile::isVectorImage() const {
    const std::string ext = extension();
    return ext == "pdf" || ext == "eps" || ext == "svg";
}

// ---- Resource naming and locale ----

std::optional<std::string> XAProjectFile::deviceTypeSpecifier() const {
    const auto parts = piecesSeparatedBy(xa_stringByDeletingPathExtension(basename()), '~');
    if (parts.size() < 2) {
        return std::nullopt;
    }
    for (const char *device : {"iphone", "ipad"}) {
        if (parts[1].starts_with(device)) {
            return device;
        }
    }
    return std::nullopt;
}

bool XAProjectFile::coversDeviceTypeSpecifier(const std::string &specifier) const {
    auto own = deviceTypeSpecifier();
    // A file with no specifier covers every device.
    return !own || own->empty() || *own == specifier;
}

std::optional<std::string> XAProjectFile::baseResourceName() const {
    if (!pathOnDisk_) {
        return std::nullopt;
    }
    return XABaseResourceNameOfResourceFilename(xa_lastPathComponent(*pathOnDisk_));
}

std::optional<std::string> XAProjectFile::humanReadableRegionCode() const {
    if (!localeIdentifier_) {
        return std::nullopt;
    }
    // The display name is given in the process's default ICU locale.
    return xa_displayNameForBundleLocaleIdentifier(icu::Locale::getDefault(), *localeIdentifier_);
}

int XAProjectFile::localeSpecificity() const {
    // Without a locale, the empty identifier is passed.
    return xa_specificityOfLocaleIdentifier(localeIdentifier_.value_or(""));
}

// ---- Contents ----

std::optional<std::string> XAProjectFile::textContentsIfTextFile() const {
    // These kinds are excluded without any read. Because a null error is passed, a failed read
    // gives no value and no reason.
    if (isDylibFile() || isImage() || isFolder() || isFontFile() || !pathOnDisk_) {
        return std::nullopt;
    }
    return XATextOfFile(*pathOnDisk_, nullptr);
}

std::optional<XAValue> XAProjectFile::stringsFileDictionary(XAError *error) const {
    if (!pathOnDisk_) {
        XASetError(error, "The strings file " + name() + " has no path on disk");
        return std::nullopt;
    }
    // The strings-table file kind is passed to XAContentsOfFile, so a file that is not a regular
    // file of that kind, or exceeds its size, fails there with an error.
    auto bytes = XAContentsOfFile(*pathOnDisk_, error, XAFileKindStringsTable);
    if (!bytes) {
        return std::nullopt;
    }
    return XAStringsTableFromData(*bytes, *pathOnDisk_, error);
}

std::optional<std::vector<XCConfigFileStatement>> XAProjectFile::xcConfigFileStatements() const {
    if (!pathOnDisk_) {
        return std::nullopt;
    }
    auto data = projectData();
    // The folder that holds the `.xcodeproj` is also searched for relative includes. Without
    // project data it is empty.
    const std::string containerRootPath = data ? xa_stringByDeletingLastPathComponent(data->xcodeprojPath) : "";
    return XAReadXcconfigStatements(*pathOnDisk_, containerRootPath);
}

std::map<std::string, std::string> XAProjectFile::xcConfigBuildSettings() const {
    auto statements = xcConfigFileStatements();
    return statements ? XAXcconfigBuildSettings(*statements) : std::map<std::string, std::string>();
}
