/*
 * Represents one Xcode project on disk. Loading reads project.pbxproj into shared project data,
 * builds its file tree, runs cacheAllBuildSettings and then reports format and naming warnings
 * through the progress handler. Most other methods read facts from that data's root object or from
 * the file maps the tree built. Targets and project-level build configurations are made lazily
 * under the instance lock on first request, and are reset when the file is read again. A
 * resource-path cache keyed by strings shares that lock.
 */
#include "project/XAProject.h"

#include "core/XAAppVersion.h"
#include "core/XAFileKind.h"
#include "core/XAHashing.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XATextOffsets.h"
#include "project/XAPbxprojReader.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectFileTree.h"
#include "project/XAProjectTarget.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unicode/locid.h>
#include <utility>

namespace {

// The English language names that old projects use as regions, which ICU does not know as identifiers.
constexpr std::pair<const char *, const char *> kLegacyRegionNames[] = {
    {"English", "en"},    {"French", "fr"},    {"German", "de"},    {"Italian", "it"},    {"Dutch", "nl"},
    {"Swedish", "sv"},    {"Spanish", "es"},   {"Danish", "da"},    {"Portuguese", "pt"}, {"Norwegian", "nb"},
    {"Hebrew", "he"},     {"Japanese", "ja"},  {"Arabic", "ar"},    {"Finnish", "fi"},    {"Greek", "el"},
    {"Icelandic", "is"},  {"Maltese", "mt"},   {"Turkish", "tr"},   {"Croatian", "hr"},   {"Chinese", "zh"},
    {"Urdu", "ur"},       {"Hindi", "hi"},     {"Thai", "th"},      {"Korean", "ko"},     {"Lithuanian", "lt"},
    {"Polish", "pl"},     {"Hungarian", "hu"}, {"Estonian", "et"},  {"Latvian", "lv"},    {"Russian", "ru"},
    {"Czech", "cs"},      {"Ukrainian", "uk"}, {"Slovak", "sk"},    {"Slovenian", "sl"},  {"Romanian", "ro"},
    {"Irish", "ga"},      {"Welsh", "cy"},     {"Catalan", "ca"},   {"Indonesian", "id"}, {"Malay", "ms"},
    {"Vietnamese", "vi"}, {"Persian", "fa"},   {"Bulgarian", "bg"}, {"Serbian", "sr"},    {"Afrikaans", "af"},
};

// Checks the legacy table first, so "English" gives "en" without asking ICU. Other identifiers get
// ICU's canonical form, and one that ICU marks bogus comes back exactly as given.
std::string canonicalLocaleIdentifier(const std::string &identifier) {
    for (const auto &[name, code] : kLegacyRegionNames) {
        if (identifier == name) {
            return code;
        }
    }
    icu::Locale locale = icu::Locale::createCanonical(identifier.c_str());
    return locale.isBogus() ? identifier : std::string(locale.getName());
}

// Decodes one character at a time. A zero length is treated as invalid as well, because it would
// stop the offset from advancing and loop forever. Empty text counts as valid.
bool isValidUTF8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        XAUTF8Char character = XADecodeUTF8(text, offset);
        if (!character.valid || character.length == 0) {
            return false;
        }
        offset += character.length;
    }
    return true;
}

// The integer value of a text as the project file's editor settings hold it; 0 when it does not start with one.
std::int64_t integerValueOfText(const std::string &text) { return xa_numberFromDecimalIntString(text).value_or(0); }

} // namespace

XAProject::XAProject(std::string xcodeprojPath) : xcodeprojPath_(std::move(xcodeprojPath)) {}

std::shared_ptr<XAProject> XAProject::projectWithXcodeproj(std::string xcodeprojPath) {
    return std::make_shared<XAProject>(std::move(xcodeprojPath));
}

// The mutex is a function-local static, so it is made on first use and shared by every XAProject
// in the process.
std::mutex &XAProject::classLock() {
    static std::mutex lock;
    return lock;
}

void XAProject::setXcodebuildRunnerForTesting(XAXcodebuildRunner runner) { xcodebuildRunner_ = std::move(runner); }

// Without a handler, messages are dropped.
void XAProject::send(const XAProgressHandler &progress, XAProgressMessageKind kind, const std::string &message) const {
    if (progress) {
        progress(XAProgressMessage(kind, message));
    }
}

// ---- Loading ----

bool XAProject::loadProject(const XAProgressHandler &progress) {
    // The steps run in order and stop at the first failure, so settings are cached only for a file
    // that was read, and warnings come only for a project that loaded.
    if (!readPbxproj(progress) || !cacheAllBuildSettings(progress)) {
        return false;
    }
    return validateProject(progress);
}

// Reports the message as an error and returns false, so each check can return its result directly.
bool XAProject::failRead(const XAProgressHandler &progress, const std::string &message) {
    send(progress, XAProgressMessageKindError, message);
    return false;
}

bool XAProject::readPbxproj(const XAProgressHandler &progress) {
    // An empty path is refused before any path is built from it; otherwise pbxprojPath would point
    // at "project.pbxproj" relative to the working directory.
    if (xcodeprojPath_.empty()) {
        return failRead(progress, "No path to xcodeproj given");
    }
    const std::string path = pbxprojPath();
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return failRead(progress, "The project.pbxproj file cannot be found: " + path);
    }
    if (std::filesystem::is_directory(path, ignored)) {
        return failRead(progress, "A directory exists where the project.pbxproj file should be: " + path);
    }
    auto record = std::make_shared<XAProjectData>();
    record->xcodeprojPath = xcodeprojPath_;
    {
        // A project read again starts its targets and configurations afresh from the new record.
        std::lock_guard lock(lock_);
        targetObjects_.reset();
        buildConfigObjects_.reset();
    }
    XAError error;
    record->projectDict = XAReadPbxproj(path, &error);
    // The record is installed even when the read fails, with no project dictionary. Readers such
    // as objectVersion test projectDict before using it.
    if (!record->projectDict) {
        setProjectData(record);
        // The reader's reason names the file and, when the text does not parse, the line and what was expected there
        // ("<path>:12: expected ';' ..."); users see it, not only verbose logs.
        const std::string &reason = error.message;
        // The reason is used as is when it already begins with the path. Otherwise the path is put
        // first, with ": reason" only when there is a reason. For example, reason "bad" gives
        // "<path>: bad", and an empty reason gives "<path>".
        return failRead(progress,
                        "The contents of the project.pbxproj file cannot be read: " +
                            (reason.starts_with(path) ? reason : path + (reason.empty() ? "" : ": " + reason)));
    }
    // The file tree is filled into the record before it is installed, so readers of the data find
    // the file maps complete.
    XABuildProjectFileTree(*record);
    setProjectData(std::move(record));
    return true;
}

bool XAProject::validateProject(const XAProgressHandler &progress) {
    // Without a handler no warning can be delivered, so the checks are skipped. Validation returns
    // true on every path; it only warns.
    if (!progress) {
        return true;
    }
    if (!isSupportedProjectFormatVersion()) {
        // A missing or blank compatibility version falls back to the object version. For example,
        // an object version 99 gives the format text "ObjectVersion 99".
        std::string version = XcodeCompatibilityVersion().value_or("");
        if (xa_trimmedOfWhitespace(version).empty()) {
            version = "ObjectVersion " + objectVersion();
        }
        send(progress, XAProgressMessageKindWarning,
             "The Xcode project format is \"" + version + "\". " + XAApplicationName +
                 " supports Xcode projects that are " + humanReadableSupportedProjectFormatVersions() +
                 ". Some features may not work correctly.");
    }
    // Kinds of names in the order they are reported; equal keys (two targets of one name) collapse into one.
    std::vector<std::pair<std::string, std::string>> names{{"project", projectName()}};
    // Only the first name under a key is kept, and the project's entry is placed first. Two
    // targets named "App" therefore produce one warning, not two.
    auto addName = [&names](std::string key, std::string name) {
        if (std::ranges::none_of(names, [&key](const auto &entry) { return entry.first == key; })) {
            names.emplace_back(std::move(key), std::move(name));
        }
    };
    for (const auto &target : targets()) {
        addName("target '" + target->name() + "'", target->name());
    }
    for (const auto &configuration : buildConfigurations()) {
        addName("build configuration '" + configuration->name() + "'", configuration->name());
    }
    for (const auto &[key, name] : names) {
        if (xa_containsNonASCIICodePoints(name)) {
            send(progress, XAProgressMessageKindWarning,
                 "The " + key + " name (" + name +
                     ") contains non-ASCII code points. Xcode developer tools such as xcodebuild contain bugs that may "
                     "be triggered by this. If you encounter problems, try changing this name to contain only ASCII "
                     "characters.");
        }
    }
    return true;
}

// ---- Paths and facts of the project file ----

std::string XAProject::projectName() const {
    // "/work/App.xcodeproj" gives "App".
    return xa_stringByDeletingPathExtension(xa_lastPathComponent(xcodeprojPath_));
}

// The folder that holds the .xcodeproj bundle, standardised; XAProject::targets passes it to each
// target.
std::string XAProject::projectDiskRootPath() const {
    return xa_stringByStandardizingPath(xa_stringByDeletingLastPathComponent(xcodeprojPath_));
}

std::string XAProject::pbxprojPath() const {
    return xa_stringByAppendingPathComponent(xcodeprojPath_, "project.pbxproj");
}

std::optional<std::chrono::system_clock::time_point> XAProject::projectModificationDate() const {
    struct stat status {};
    // A failed stat, such as for a missing file, gives no value. Otherwise the seconds and
    // nanoseconds of st_mtim are combined, so the time keeps sub-second precision.
    if (::stat(pbxprojPath().c_str(), &status) != 0) {
        return std::nullopt;
    }
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
}

std::optional<std::string> XAProject::projectHash() const {
    // Text that cannot be read, or that is not valid UTF-8, has no hash. Otherwise the SHA-1
    // covers the file's bytes exactly as read.
    std::optional<std::string> text = XAContentsOfFile(pbxprojPath(), nullptr, XAFileKindProjectFile);
    if (!text || !isValidUTF8(*text)) {
        return std::nullopt;
    }
    return xa_SHA1Hash(*text);
}

const XAValue *XAProject::rootObjectValue(const char *key) const {
    const XAValue *root = pbx_projectRootObject();
    return root ? root->get(key) : nullptr;
}

std::optional<std::string> XAProject::rootObjectString(const char *key) const {
    const XAValue *value = rootObjectValue(key);
    const std::string *text = value ? value->string() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::string XAProject::objectVersion() const {
    auto data = projectData();
    // "(null)" stands for no data, no dictionary or no key. A string is returned as written, an
    // integer in decimal, and any other value as its description.
    const XAValue *version = data && data->projectDict ? data->projectDict->get("objectVersion") : nullptr;
    if (!version) {
        return "(null)";
    }
    if (const std::string *text = version->string()) {
        return *text;
    }
    if (auto number = version->integer()) {
        return std::to_string(*number);
    }
    return version->description();
}

std::optional<std::string> XAProject::XcodeCompatibilityVersion() const {
    return rootObjectString("compatibilityVersion");
}

std::optional<std::string> XAProject::organizationName() const {
    const XAValue *root = pbx_projectRootObject();
    const XAValue *name = root ? xa_objectWithPath(*root, "attributes.ORGANIZATIONNAME") : nullptr;
    // A value under "attributes.ORGANIZATIONNAME" that is not a string counts as absent;
    // classPrefix below does the same.
    return name && name->string() ? std::optional<std::string>(*name->string()) : std::nullopt;
}

std::optional<std::string> XAProject::classPrefix() const {
    const XAValue *root = pbx_projectRootObject();
    const XAValue *prefix = root ? xa_objectWithPath(*root, "attributes.CLASSPREFIX") : nullptr;
    return prefix && prefix->string() ? std::optional<std::string>(*prefix->string()) : std::nullopt;
}

std::vector<std::string> XAProject::knownRegions() const {
    std::vector<std::string> regions;
    const XAValue *list = rootObjectValue("knownRegions");
    // Non-string entries of "knownRegions" are skipped. A missing key, or one that is not an
    // array, gives an empty list.
    if (const XAValue::Array *array = list ? list->array() : nullptr) {
        for (const XAValue &region : *array) {
            if (const std::string *text = region.string()) {
                regions.push_back(*text);
            }
        }
    }
    return regions;
}

std::optional<std::string> XAProject::developmentRegion() const { return rootObjectString("developmentRegion"); }

std::optional<std::string> XAProject::developmentRegionTwoCharISOCode() const {
    std::optional<std::string> region = developmentRegion();
    // A development region of "English" gives "en"; an unknown text that ICU rejects comes back
    // unchanged.
    return region ? std::optional<std::string>(canonicalLocaleIdentifier(*region)) : std::nullopt;
}

bool XAProject::localeIdentifierIsDevelopmentRegion(const std::string &localeIdentifier) const {
    // As written, or in the canonical form: folders and the project may name the region either way ("English.lproj"
    // is the region "en").
    const std::optional<std::string> region = developmentRegionTwoCharISOCode();
    // Any of three tests suffices. With a development region of "English", both "English" (the
    // first test) and "en" (the second) match. So does "English" written by a folder against a
    // region stored as "en" (the third).
    return localeIdentifier == developmentRegion() || localeIdentifier == region ||
           (region && canonicalLocaleIdentifier(localeIdentifier) == *region);
}

XAProjectFileTextSettings XAProject::editorTextSettings() const {
    XAProjectFileTextSettings settings;
    std::optional<std::string> mainGroupID = rootObjectString("mainGroup");
    const XAValue *mainGroup = mainGroupID ? pbx_dictForID(*mainGroupID) : nullptr;
    // A project with no main group keeps the default settings. Each key below changes its field
    // only when present as a string.
    if (!mainGroup) {
        return settings;
    }
    if (const std::string *indentWidth = mainGroup->stringForKey("indentWidth")) {
        // Text that does not start with a number gives 0, so an indentWidth of "abc" becomes 0.
        settings.indentWidth = integerValueOfText(*indentWidth);
    }
    if (const std::string *tabWidth = mainGroup->stringForKey("tabWidth")) {
        settings.tabWidth = integerValueOfText(*tabWidth);
    }
    if (const std::string *usesTabs = mainGroup->stringForKey("usesTabs")) {
        // A nonzero "usesTabs" maps to 1; zero or non-numeric text maps to 2. A missing key leaves
        // indentMode at its default.
        settings.indentMode = integerValueOfText(*usesTabs) != 0 ? 1 : 2;
    }
    if (const std::string *wrapsLines = mainGroup->stringForKey("wrapsLines")) {
        settings.wrapLines = integerValueOfText(*wrapsLines);
    }
    return settings;
}

// The object versions that the Xcode versions from 3.1 to 16 write, which the reader knows: 45 (Xcode 3.1), 46 (3.2),
// 47 (6.3), 48 (8.0), 50 (9.3), 51 (10.0), 52 (11.0), 53 (11.4), 54 (12.0), 55 (13.0), 56 (14.0), 60 (15.0),
// 63 (15.3), 70 (16.0) and 77 (16, with synchronized folders and no compatibility version).
std::vector<std::string> XAProject::supportedObjectVersions() {
    return {"45", "46", "47", "48", "50", "51", "52", "53", "54", "55", "56", "60", "63", "70", "77"};
}

// A newer Xcode writes a newer object version into a project that stays compatible with an older format; the format
// the project names counts too.
bool XAProject::isSupportedProjectFormatVersion() const {
    const auto versions = supportedObjectVersions();
    // The project's object version is compared as text, so an integer 46 matches through
    // objectVersion's decimal form.
    if (std::ranges::find(versions, objectVersion()) != versions.end()) {
        return true;
    }
    // The "compatibilityVersion" texts of the same formats.
    static const std::vector<std::string> formats = {
        "Xcode 3.1",  "Xcode 3.2",  "Xcode 6.3",  "Xcode 8.0",  "Xcode 9.3",  "Xcode 10.0", "Xcode 11.0",
        "Xcode 11.4", "Xcode 12.0", "Xcode 13.0", "Xcode 14.0", "Xcode 15.0", "Xcode 15.3", "Xcode 16.0"};
    // Leading and trailing blanks are ignored, so " Xcode 3.2 " counts; a missing version gives
    // "", which matches no entry.
    const std::string format = xa_trimmedOfWhitespace(XcodeCompatibilityVersion().value_or(""));
    return std::ranges::find(formats, format) != formats.end();
}

// The fixed phrase that validateProject places in its format warning.
std::string XAProject::humanReadableSupportedProjectFormatVersions() { return "Xcode 3.1 to 16 -compatible"; }

std::string XAProject::cacheKeyForTargetName(const std::string &targetName, const std::string &buildConfigurationName) {
    // Target "App" with configuration "Debug" gives "target-App__buildconfig-Debug".
    return "target-" + targetName + "__buildconfig-" + buildConfigurationName;
}

// ---- Files ----

std::vector<std::shared_ptr<XAProjectFile>> XAProject::files() const {
    std::vector<std::shared_ptr<XAProjectFile>> all;
    if (auto data = projectData()) {
        // The result holds the same shared file objects the map holds, not copies of the files. It
        // is empty without project data.
        all.reserve(data->fileReferenceObjects.size());
        for (const auto &[identifier, file] : data->fileReferenceObjects) {
            all.push_back(file);
        }
    }
    return all;
}

std::shared_ptr<XAProjectFile> XAProject::projectFileWithPath(const std::string &path) const {
    auto data = projectData();
    if (!data) {
        return nullptr;
    }
    // Both sides are standardised, so differently spelled paths to the same file find the same
    // entry.
    auto found = data->fileReferenceObjectsByStandardizedPath.find(xa_stringByStandardizingPath(path));
    return found == data->fileReferenceObjectsByStandardizedPath.end() ? nullptr : found->second;
}

bool XAProject::containsSwiftCode() const {
    return std::ranges::any_of(files(), [](const auto &file) { return file->isSwiftSourceCodeFile(); });
}

bool XAProject::isLocalized() const {
    return std::ranges::any_of(files(), [](const auto &file) { return file->isStringsFile(); });
}

bool XAProject::containsAnnotationHeader() const {
    return std::ranges::any_of(files(), [](const auto &file) { return file->basename() == "TessaryAnnotations.h"; });
}

std::string XAProject::annotationHeaderInstallDirPath() const {
    // Only the first file whose basename is main.m is considered. If its disk path exists, that
    // path's folder is returned. Otherwise the loop stops, and the project's root folder is used.
    for (const auto &file : files()) {
        if (file->basename() != "main.m") {
            continue;
        }
        std::error_code ignored;
        if (file->pathOnDisk() && std::filesystem::exists(*file->pathOnDisk(), ignored)) {
            return xa_stringByDeletingLastPathComponent(*file->pathOnDisk());
        }
        break;
    }
    return projectDiskRootPath();
}

// ---- Targets and build configurations ----

std::vector<std::shared_ptr<XAProjectTarget>> XAProject::targets() const {
    // The lock is held while the list is built, so callers that arrive together build it once.
    // Without data the cache stays unset, and a later call tries again.
    std::lock_guard lock(lock_);
    if (!targetObjects_) {
        if (!projectData()) {
            return {};
        }
        auto made = pbx_elementsOfClass<XAProjectTarget>(rootObjectValue("targets"));
        const std::string rootPath = projectDiskRootPath();
        for (const auto &target : made) {
            // Each target learns the project's root folder before it is cached, so later path work
            // on a target has it.
            target->setProjectDiskRootPath(rootPath);
        }
        targetObjects_ = std::move(made);
    }
    return *targetObjects_;
}

std::vector<std::shared_ptr<XAProjectBuildConfiguration>> XAProject::buildConfigurations() const {
    std::lock_guard lock(lock_);
    if (!buildConfigObjects_) {
        if (!projectData()) {
            return {};
        }
        // Project-level configurations come from the list named by the root object's
        // "buildConfigurationList". A missing list passes null to pbx_elementsOfClass, and
        // whatever that yields is cached.
        std::optional<std::string> listID = rootObjectString("buildConfigurationList");
        const XAValue *list = listID ? pbx_dictForID(*listID) : nullptr;
        buildConfigObjects_ =
            pbx_elementsOfClass<XAProjectBuildConfiguration>(list ? list->get("buildConfigurations") : nullptr);
    }
    return *buildConfigObjects_;
}

std::shared_ptr<XAProjectTarget> XAProject::targetForName(const std::string &name) const {
    for (const auto &target : targets()) {
        if (target->name() == name) {
            return target;
        }
    }
    return nullptr;
}

std::shared_ptr<XAProjectTarget> XAProject::primaryTarget() const {
    // The target named like the project wins, else the first target. For "App.xcodeproj" with
    // targets "Lib" and "App", "App" is returned.
    auto all = targets();
    if (all.empty()) {
        return nullptr;
    }
    const std::string name = projectName();
    auto named = std::ranges::find_if(all, [&name](const auto &target) { return target->name() == name; });
    return named != all.end() ? *named : all.front();
}

std::shared_ptr<XAProjectTarget> XAProject::primaryAppTarget() const {
    // The primary target is returned when it is an application. Otherwise the first application
    // target in target order is returned, and null when there is none.
    auto primary = primaryTarget();
    if (primary && primary->targetType() == XAProjectTargetTypeApplication) {
        return primary;
    }
    for (const auto &target : targets()) {
        if (target->targetType() == XAProjectTargetTypeApplication) {
            return target;
        }
    }
    return nullptr;
}

std::shared_ptr<XAProjectBuildConfiguration> XAProject::buildConfigurationForName(const std::string &name) const {
    for (const auto &configuration : buildConfigurations()) {
        if (configuration->name() == name) {
            return configuration;
        }
    }
    return nullptr;
}

std::shared_ptr<XAProjectBuildConfiguration> XAProject::defaultBuildConfiguration() const {
    // The name comes from the project-level list's "defaultConfigurationName" and is resolved
    // among project-level configurations only. A missing link, or no configuration of that name,
    // gives null.
    std::optional<std::string> listID = rootObjectString("buildConfigurationList");
    const XAValue *list = listID ? pbx_dictForID(*listID) : nullptr;
    const std::string *defaultName = list ? list->stringForKey("defaultConfigurationName") : nullptr;
    return defaultName ? buildConfigurationForName(*defaultName) : nullptr;
}

bool XAProject::usesBuildConfigurationFiles() const {
    // Project-level configurations are checked first, then every target's configurations; any one
    // with a configuration file is enough.
    auto hasConfigFile = [](const auto &configuration) { return configuration->configFile() != nullptr; };
    if (std::ranges::any_of(buildConfigurations(), hasConfigFile)) {
        return true;
    }
    return std::ranges::any_of(targets(), [&hasConfigFile](const auto &target) {
        return std::ranges::any_of(target->buildConfigurations(), hasConfigFile);
    });
}

// ---- Resource-path cache ----

std::shared_ptr<const std::set<std::string>> XAProject::cachedResourcePaths(const std::string &cacheKey) const {
    std::lock_guard lock(lock_);
    auto found = resourcePathsCache_.find(cacheKey);
    // The set is shared and immutable, so a caller can keep reading it after
    // setCachedResourcePaths has replaced the entry.
    return found == resourcePathsCache_.end() ? nullptr : found->second;
}

void XAProject::setCachedResourcePaths(const std::string &cacheKey, std::set<std::string> resourcePaths) const {
    std::lock_guard lock(lock_);
    // Replaces any earlier set under the same key; readers that still hold the old pointer keep
    // the old set.
    resourcePathsCache_[cacheKey] = std::make_shared<const std::set<std::string>>(std::move(resourcePaths));
}
