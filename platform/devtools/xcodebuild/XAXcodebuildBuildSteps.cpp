#include "platform/devtools/xcodebuild/XAXcodebuildBuildSteps.h"

#include "core/XAFileKind.h"
#include "core/XAHashing.h"
#include "core/XAHeaderMap.h"
#include "core/XAPathComponentNames.h"
#include "core/XAPaths.h"
#include "core/XAPropertyList.h"
#include "core/XAString.h"
#include "platform/devtools/buildsettings/XABuildSettingsResolver.h"
#include "platform/devtools/support/XAStandInPlatforms.h"
#include "platform/devtools/xcodebuild/XACoreDataModel.h"
#include "platform/devtools/xcodebuild/XACoreDataSwiftFiles.h"
#include "platform/devtools/xcodebuild/XADTraceProvider.h"
#include "platform/devtools/xcodebuild/XAGeneratedInfoPlist.h"
#include "platform/devtools/xcodebuild/XAIntentDefinition.h"
#include "platform/devtools/xcodebuild/XALocalSwiftPackages.h"
#include "platform/devtools/xcodebuild/XAMachInterfaceDefinition.h"
#include "platform/devtools/xcodebuild/XASwiftInterfaceGeneration.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildCompiler.h"
#include "project/XAPhaseBuildFiles.h"
#include "project/XAProjectBuildPhase.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"
#include "project/XATargetHeaders.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

// The longest path a file can have (PATH_MAX).
constexpr std::size_t kLongestFilePath = 4096;

namespace fs = std::filesystem;

// The symbol of an asset's name: its words, split at every character that is not an ASCII letter or digit, each begun
// with a capital letter ("unread_header" is "UnreadHeader", "Sidebar/smartFolder" is "SidebarSmartFolder"); a symbol
// that would begin with a digit begins with an underscore.
std::string assetSymbol(const std::string &name) {
    std::string symbol;
    bool wordStart = true;
    for (char character : name) {
        const bool alphanumeric = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                                  (character >= '0' && character <= '9');
        if (!alphanumeric) {
            wordStart = true;
            continue;
        }
        symbol +=
            wordStart && character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
        wordStart = false;
    }
    if (!symbol.empty() && symbol.front() >= '0' && symbol.front() <= '9') {
        symbol.insert(symbol.begin(), '_');
    }
    return symbol;
}

// Whether the folder of a catalog gives its assets' names its own name as a prefix ("provides-namespace" among the
// properties of its Contents.json).
bool providesNamespace(const std::filesystem::path &folder) {
    const std::string contents =
        XAContentsOfFile((folder / "Contents.json").string(), nullptr, XAFileKindAssetCatalogDescription).value_or("");
    const std::size_t key = contents.find("\"provides-namespace\"");
    if (key == std::string::npos) {
        return false;
    }
    const std::size_t value = contents.find_first_not_of(" \t\r\n:", key + 20);
    return value != std::string::npos && contents.compare(value, 4, "true") == 0;
}

// The image and colour sets below a folder of a catalog, by name (with the prefixes of namespace folders), in name
// order: image sets in `images`, colour sets in `colors`.
void collectAssets(const std::filesystem::path &folder, const std::string &prefix, std::set<std::string> &images,
                   std::set<std::string> &colors) {
    std::error_code error;
    std::vector<std::filesystem::path> children;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        // A link is not followed: one to "/" or to a folder above would lead the search through the file system.
        std::error_code kind;
        if (entry.symlink_status(kind).type() == std::filesystem::file_type::directory) {
            children.push_back(entry.path());
        }
    }
    for (const std::filesystem::path &child : children) {
        const std::string extension = child.extension().string();
        const std::string name = prefix + child.stem().string();
        if (extension == ".imageset") {
            images.insert(name);
        } else if (extension == ".colorset") {
            colors.insert(name);
        } else if (extension.empty()) {
            collectAssets(child, providesNamespace(child) ? name + "/" : prefix, images, colors);
        }
    }
}

constexpr const char *kCompilerIdentifier = "com.apple.compilers.llvm.clang.1_0.compiler";

struct XASourceBuildFile {
    std::shared_ptr<XAProjectFile> file;
    std::string compilerFlags;           // the build file's COMPILER_FLAGS, as written
    std::vector<std::string> attributes; // the build file's ATTRIBUTES ("Client", "Server" of an interface definition)
};

// The files of a Sources phase with their per-file compiler flags. Build files that name no file of the project's
// tree (variant groups, sub-project products, broken references) have nothing to compile.
// A build file's ATTRIBUTES ("Client", "no_codegen", ...), from its settings.
std::vector<std::string> attributesOf(const XAValue *settings) {
    std::vector<std::string> attributes;
    const XAValue *list = settings ? settings->get("ATTRIBUTES") : nullptr;
    if (const XAValue::Array *values = list ? list->array() : nullptr) {
        for (const XAValue &attribute : *values) {
            if (const std::string *text = attribute.string()) {
                attributes.push_back(*text);
            }
        }
    }
    return attributes;
}

std::vector<XASourceBuildFile> sourceBuildFiles(const XAProjectBuildPhase &phase) {
    std::vector<XASourceBuildFile> files;
    for (const XAPhaseBuildFile &buildFile : XAPhaseBuildFiles(phase)) {
        const std::string *flags = buildFile.settings ? buildFile.settings->stringForKey("COMPILER_FLAGS") : nullptr;
        files.push_back({buildFile.file, flags ? *flags : std::string(), attributesOf(buildFile.settings)});
    }
    return files;
}

// The setting that names the product's folder for headers of the visibility; none for project headers.
const char *headersFolderSetting(XAHeaderVisibility visibility) {
    switch (visibility) {
    case XAHeaderVisibility::Public:
        return "PUBLIC_HEADERS_FOLDER_PATH";
    case XAHeaderVisibility::Private:
        return "PRIVATE_HEADERS_FOLDER_PATH";
    case XAHeaderVisibility::Project:
        break;
    }
    return nullptr;
}

std::optional<std::string> fileType(const XAProjectFile &file) {
    const XAValue *own = file.pbx_ownObject();
    const std::string *explicitType = own ? own->stringForKey("explicitFileType") : nullptr;
    return explicitType ? std::optional<std::string>(*explicitType) : file.lastKnownFileType();
}

// 28 lower-case letters from a digest, as Xcode names the folders of shared precompiled headers.
std::string precompiledHeaderHash(const std::string &text) {
    const std::string digest = xa_SHA256Hash(text);
    std::string letters;
    for (std::size_t index = 0; index + 1 < digest.size() && letters.size() < 28; index += 2) {
        const int byte = std::stoi(digest.substr(index, 2), nullptr, 16);
        letters.push_back(static_cast<char>('a' + byte % 26));
    }
    return letters;
}

class XATargetPlanner {
public:
    XATargetPlanner(const XAStandInProject &project, const XAProjectTarget &target,
                    const XATargetBuildSettingsInput &input)
        : project_(project), target_(target) {
        XATargetBuildSettings resolved = XAResolveTargetBuildSettings(project, target, input);
        settings_ = std::move(resolved.settings);
        build_.warnings = std::move(resolved.warnings);
        build_.projectName = project.name();
        build_.targetName = target.name();
        build_.configurationName = input.configurationName;
        const std::string *isa = target.pbx_isa();
        build_.aggregate = isa && *isa == "PBXAggregateTarget";
        build_.completionFolder = completionFolder();
        build_.modulesCacheFolder = modulesCacheFolder(input);
        build_.buildRoots = {setting("OBJROOT"), setting("SYMROOT")};
        build_.productsFolder = setting("BUILT_PRODUCTS_DIR");
        build_.projectHeaderFolders = project.headerFolders();
    }

    XAStandInTargetBuild plan() && {
        collectScriptOutputs();
        if (!build_.aggregate) {
            planProductStructure();
            planInfoPlist();
        }
        planPackageModules();
        planDataModels();
        planInterfaceDefinitions();
        planIntentDefinitions();
        planDTraceProviders();
        planGeneratedFilesHeaderMap();
        const std::size_t swiftInterfacePosition = build_.steps.size();
        for (const auto &phase : target_.buildPhases()) {
            if (phase->phaseType() == XAProjectBuildPhaseTypeFrameworks) {
                planXCFrameworks(*phase);
            }
        }
        for (const auto &phase : target_.buildPhases()) {
            if (XAIsHeadersBuildPhase(*phase)) {
                planHeaders(*phase);
            }
            switch (phase->phaseType()) {
            case XAProjectBuildPhaseTypeSources:
                planSources(*phase);
                break;
            case XAProjectBuildPhaseTypeResources:
                planResources(*phase);
                break;
            case XAProjectBuildPhaseTypeShellScript:
                planScript(*phase);
                break;
            case XAProjectBuildPhaseTypeCopyFiles:
                planCopyFiles(*phase);
                break;
            default:
                break;
            }
        }
        planAssetSymbols();
        planSwiftInterface(swiftInterfacePosition);
        planFrameworkModule();
        planVersionLinks();
        if (isBundle()) {
            XAStandInBuildStep &step = addStep({"Touch", productPath()}, {"/usr/bin/touch", "-c", productPath()});
            step.effect = XAProductEffect::Touch;
            step.destination = productPath();
        }
        return std::move(build_);
    }

private:
    // The target's intermediates folder, where the SDK completion keeps what it makes; under OBJROOT even when the
    // project empties a temporary folder's setting (CONFIGURATION_TEMP_DIR = ""), which would put it at the root.
    std::string completionFolder() const {
        const std::string objroot = setting("OBJROOT");
        const std::string temporary = setting("TARGET_TEMP_DIR");
        if (!objroot.empty() && !temporary.starts_with(objroot + "/")) {
            return objroot + "/" + xa_pathComponentForName(setting("PROJECT_NAME")) + ".build/" +
                   xa_pathComponentForName(setting("CONFIGURATION")) + "/" +
                   xa_pathComponentForName(setting("TARGET_NAME")) + ".build/SDKCompletion";
        }
        return temporary + "/SDKCompletion";
    }

    std::string modulesCacheFolder(const XATargetBuildSettingsInput &input) const {
        const bool given = std::any_of(input.commandLineSettings.begin(), input.commandLineSettings.end(),
                                       [](const auto &entry) { return entry.first == "MODULE_CACHE_DIR"; });
        return given ? setting("MODULE_CACHE_DIR") : setting("OBJROOT") + "/ModuleCache.noindex";
    }

    std::string setting(const std::string &key) const {
        auto found = settings_.find(key);
        return found == settings_.end() ? std::string() : found->second;
    }

    bool isBundle() const { return !build_.aggregate && !setting("WRAPPER_NAME").empty(); }
    std::string productPath() const { return setting("TARGET_BUILD_DIR") + "/" + setting("FULL_PRODUCT_NAME"); }
    std::string resourcesFolder() const {
        return setting("TARGET_BUILD_DIR") + "/" + setting("UNLOCALIZED_RESOURCES_FOLDER_PATH");
    }
    std::string projectFolder() const { return project_.folder(); }

    std::vector<std::pair<std::string, std::string>> toolEnvironment() const {
        return {{"LANG", "en_US.US-ASCII"},
                {"PATH", setting("PLATFORM_DEVELOPER_DIR") + "/usr/bin:" + setting("DEVELOPER_DIR") +
                             "/usr/bin:/usr/bin:/bin:/usr/sbin:/sbin"}};
    }

    XAStandInBuildStep &addStep(std::vector<std::string> header, std::vector<std::string> command,
                                std::vector<std::pair<std::string, std::string>> environment = {}) {
        XAStandInBuildStep step;
        step.header = std::move(header);
        step.workingDirectory = projectFolder();
        step.environment = environment.empty() ? toolEnvironment() : std::move(environment);
        step.command = std::move(command);
        build_.steps.push_back(std::move(step));
        return build_.steps.back();
    }

    // A path of the project as a command gets it: absolute and standardised, references to settings expanded. The
    // project's own folder is a path, never settings text: a folder named "a $(HOME) b" stays as it is.
    std::string absolutePath(const std::string &path) {
        const std::string &folder = projectFolder();
        const std::size_t literal = XAPathIsInsideOrEqual(path, folder) ? folder.size() : 0;
        std::string expanded = path.find('$', literal) == std::string::npos
                                   ? path
                                   : path.substr(0, literal) + expander().expand(path.substr(literal));
        if (!xa_isAbsolutePath(expanded)) {
            expanded = xa_stringByAppendingPathComponent(projectFolder(), expanded);
        }
        return xa_stringByStandardizingPath(expanded);
    }

    // Paths of the project folder as xcodebuild names resources: relative to the folder the steps run in.
    std::string pathFromProjectFolder(const std::string &path) const {
        return XAPathIsInsideOrEqual(path, projectFolder()) ? xa_relativePathFromPath(path, projectFolder()) : path;
    }

    XABuildSettingsResolver &expander() {
        if (!expander_) {
            expander_.emplace();
            for (const auto &[key, value] : settings_) {
                expander_->setFixedValue(key, value);
            }
        }
        return *expander_;
    }

    std::optional<std::string> diskPath(const XAProjectFile &file) {
        if (!file.pathOnDisk() || file.pathOnDisk()->empty()) {
            build_.warnings.push_back("The file '" + file.name() + "' of target '" + target_.name() +
                                      "' has no location on disk and is left out of the build.");
            return std::nullopt;
        }
        return absolutePath(*file.pathOnDisk());
    }

    // Whether a step's input is on disk. A build only prints or lays out what it would do, so a missing input (a
    // file that a script phase or a generator would write, a broken reference) is a warning in Xcode's words and
    // the step is printed all the same; files a script phase of the target declares as its outputs are expected to
    // be missing.
    bool inputExists(const std::string &path) {
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            return true;
        }
        if (!scriptOutputs_.contains(path) && !generatedFiles_.contains(path)) {
            build_.warnings.push_back("Build input file cannot be found: '" + path + "'");
        }
        return false;
    }

    // Each text of a path is expanded once however often the phases name it, and a path longer than any file's path
    // is not kept: a reference to a setting of a mebibyte, named many times, would otherwise take the memory.
    void collectScriptOutputs() {
        std::set<std::string> expanded;
        for (const auto &phase : target_.buildPhases()) {
            if (phase->phaseType() == XAProjectBuildPhaseTypeShellScript) {
                for (const std::string &output : phase->outputPaths()) {
                    if (!expanded.insert(output).second) {
                        continue;
                    }
                    if (std::string path = absolutePath(output); path.size() <= kLongestFilePath) {
                        scriptOutputs_.insert(std::move(path));
                    }
                }
            }
        }
    }

    void planProductStructure() {
        if (!isBundle()) {
            return;
        }
        const std::string productsFolder = setting("TARGET_BUILD_DIR");
        build_.productFolders.push_back(productPath());
        for (const char *key :
             {"CONTENTS_FOLDER_PATH", "EXECUTABLE_FOLDER_PATH", "UNLOCALIZED_RESOURCES_FOLDER_PATH"}) {
            const std::string folder = productsFolder + "/" + setting(key);
            if (!setting(key).empty() && std::find(build_.productFolders.begin(), build_.productFolders.end(),
                                                   folder) == build_.productFolders.end()) {
                build_.productFolders.push_back(folder);
            }
        }
    }

    void planInfoPlist() {
        const std::string infoPlist = setting("INFOPLIST_FILE");
        if (!isBundle() || (infoPlist.empty() && setting("GENERATE_INFOPLIST_FILE") != "YES")) {
            return;
        }
        std::string source;
        if (infoPlist.empty()) {
            source = planGeneratedInfoPlist();
        } else {
            source = absolutePath(infoPlist);
            inputExists(source);
        }
        const std::string destination = setting("TARGET_BUILD_DIR") + "/" + setting("INFOPLIST_PATH");
        std::vector<std::string> command{"builtin-infoPlistUtility", source};
        if (setting("PRODUCT_TYPE") == "com.apple.product-type.application") {
            command.insert(command.end(), {"-genpkginfo", setting("TARGET_BUILD_DIR") + "/" + setting("PKGINFO_PATH")});
        }
        command.insert(command.end(), {"-expandbuildsettings", "-format", "binary", "-platform",
                                       setting("PLATFORM_NAME"), "-o", destination});
        XAStandInBuildStep &step = addStep({"ProcessInfoPlistFile", destination, source}, std::move(command));
        step.effect = XAProductEffect::Copy;
        step.source = source;
        step.destination = destination;
    }

    // Xcode processes an empty property list it writes among the intermediates when the target has no Info.plist of
    // its own, adding the keys it generates; the stand-in writes those keys into that file (dry runs too), so that
    // the list the processing step reads is the one the bundle would hold.
    std::string planGeneratedInfoPlist() {
        const std::string path =
            setting("TARGET_TEMP_DIR") + "/empty-" + xa_pathComponentForName(setting("PRODUCT_NAME")) + ".plist";
        XAStandInBuildStep &step = addStep({"WriteAuxiliaryFile", path}, {"write-file", path});
        step.effect = XAProductEffect::Write;
        step.destination = path;
        step.contents = XAGeneratedInfoPlist(settings_);
        return path;
    }

    // ---- Headers ----

    // Public and private headers are copied into the product (a framework's Headers and PrivateHeaders folders, a
    // static library's include folder under the products folder), where the target's users find them as
    // <ProductName/Header.h>; project headers stay where they are. They are laid out as links, so that a dry run
    // makes them visible too.
    void planHeaders(const XAProjectBuildPhase &phase) {
        std::vector<XATargetHeader> headers = XAHeadersOfBuildPhase(phase);
        if (!synchronizedHeadersPlanned_) {
            // The headers of the target's synchronized folders are copied in its (first) Headers phase.
            synchronizedHeadersPlanned_ = true;
            std::vector<XATargetHeader> synchronized = XASynchronizedFolderHeaders(target_);
            headers.insert(headers.end(), synchronized.begin(), synchronized.end());
        }
        for (const XATargetHeader &header : headers) {
            const char *folderSetting = headersFolderSetting(header.visibility);
            std::optional<std::string> source = folderSetting ? diskPath(*header.file) : std::nullopt;
            if (!source || setting(folderSetting).empty()) {
                continue;
            }
            inputExists(*source);
            const std::string folder = setting("TARGET_BUILD_DIR") + "/" + setting(folderSetting);
            const std::string destination = folder + "/" + xa_lastPathComponent(*source);
            XAStandInBuildStep &step =
                addStep({"CpHeader", destination, *source},
                        {"builtin-copy", "-exclude", ".DS_Store", "-exclude", "CVS", "-exclude", ".svn", "-exclude",
                         ".git", "-exclude", ".hg", "-resolve-src-symlinks", *source, folder});
            step.effect = XAProductEffect::Link;
            step.source = *source;
            step.destination = destination;
            frameworkFolders_.insert(folder);
            if (header.visibility == XAHeaderVisibility::Public) {
                publicHeaderNames_.insert(xa_lastPathComponent(*source));
            }
        }
    }

    // A Copy Files phase copies its files into a folder of the product or of the products folder. Headers among them
    // (a static library's, typically, under include/) are laid out as links, as the Headers phase lays out its own.
    void planCopyFiles(const XAProjectBuildPhase &phase) {
        const std::optional<std::string> folder = copyFilesDestination(phase);
        if (!folder) {
            return;
        }
        for (const auto &file : phase.phaseFiles()) {
            std::optional<std::string> source = diskPath(*file);
            if (!source) {
                continue;
            }
            inputExists(*source);
            const std::string destination = *folder + "/" + xa_lastPathComponent(*source);
            XAStandInBuildStep &step =
                addStep({"PBXCp", *source, destination},
                        {"builtin-copy", "-exclude", ".DS_Store", "-exclude", "CVS", "-exclude", ".svn", "-exclude",
                         ".git", "-exclude", ".hg", "-resolve-src-symlinks", *source, *folder});
            step.effect = isHeader(*source) ? XAProductEffect::Link : XAProductEffect::Copy;
            step.source = *source;
            step.destination = inCurrentVersion(destination);
            linkHeadersOfFolder(*source, step.destination);
        }
    }

    // A path into a versioned framework's top-level Headers, PrivateHeaders or Modules, which are links into the
    // current version, as the path inside that version: what is laid out at the top would be replaced by the link.
    std::string inCurrentVersion(const std::string &path) {
        const std::string version = setting("FRAMEWORK_VERSION");
        if (!isFramework() || version.empty() || setting("CONTENTS_FOLDER_PATH") == setting("WRAPPER_NAME")) {
            return path;
        }
        const std::string top = absolutePath(setting("TARGET_BUILD_DIR") + "/" + setting("WRAPPER_NAME"));
        for (const char *folder : {"Headers", "PrivateHeaders", "Modules"}) {
            const std::string prefix = top + "/" + folder;
            if (path == prefix || path.starts_with(prefix + "/")) {
                const std::string current = top + "/Versions/" + version + "/" + folder;
                frameworkFolders_.insert(setting("TARGET_BUILD_DIR") + "/" + setting("WRAPPER_NAME") + "/Versions/" +
                                         version + "/" + folder);
                return current + path.substr(prefix.size());
            }
        }
        return path;
    }

    // A folder of headers copied into the product (libgit2's include/git2 into a framework's Headers, which its module
    // map names) is laid out as links to each of its headers, in folders of their own: a link to the folder itself
    // would let a later phase that copies into it write into the project.
    void linkHeadersOfFolder(const std::string &source, const std::string &destination) {
        linkFilesOfFolder(source, destination, [](const std::string &path) { return isHeader(path); });
    }

    // Every file below a folder that `wanted` accepts, as a link of its own under the destination folder.
    void linkFilesOfFolder(const std::string &source, const std::string &destination,
                           const std::function<bool(const std::string &)> &wanted) {
        constexpr std::size_t kMostEntries = 10000; // a folder of resources is no folder of headers
        std::error_code error;
        if (!fs::is_directory(source, error)) {
            return;
        }
        std::size_t entries = 0;
        for (fs::recursive_directory_iterator entry(source, error), end; !error && entry != end;
             entry.increment(error)) {
            if (++entries > kMostEntries) {
                return;
            }
            std::error_code kind;
            if (entry->is_regular_file(kind) && wanted(entry->path().string())) {
                build_.frameworkLinks.emplace_back(
                    destination + "/" + entry->path().lexically_relative(source).string(), entry->path().string());
            }
        }
    }

    // ---- XCFrameworks ----

    // An XCFramework the target links is processed before anything of the target compiles: of the libraries its
    // Info.plist lists, the one built for the target's platform (and variant: simulator, Mac Catalyst) is copied into
    // the products folder, a framework as it is, a library with its headers copied into the products folder's include
    // folder, which every compile line searches. Both are laid out as links, so that a dry run makes them visible too.
    void planXCFrameworks(const XAProjectBuildPhase &phase) {
        for (const XAPhaseBuildFile &buildFile : XAPhaseBuildFiles(phase)) {
            const std::optional<std::string> path =
                buildFile.file->pathOnDisk() ? std::optional<std::string>(absolutePath(*buildFile.file->pathOnDisk()))
                                             : std::nullopt;
            if (path && xa_pathExtension(*path) == "xcframework" && inputExists(*path)) {
                planXCFramework(*path);
            }
        }
    }

    // The platform and variant an XCFramework names the target's platform with ("macos", "ios" and "simulator").
    std::pair<std::string, std::string> xcframeworkPlatform() const {
        if (setting("IS_MACCATALYST") == "YES") {
            return {"ios", "maccatalyst"};
        }
        const std::string name = setting("PLATFORM_NAME");
        for (const XAStandInPlatform &platform : XAStandInPlatforms()) {
            if (platform.name == name) {
                return {platform.tripleOS, platform.tripleSuffix == "-simulator" ? "simulator" : ""};
            }
        }
        return {name.empty() ? "macos" : name, ""};
    }

    void planXCFramework(const std::string &path) {
        const std::optional<XAValue> information = XAPropertyListFromFile(path + "/Info.plist", nullptr);
        const XAValue *libraries = information ? information->get("AvailableLibraries") : nullptr;
        if (!libraries || !libraries->array()) {
            build_.warnings.push_back("The XCFramework '" + path +
                                      "' has no readable Info.plist and is not processed.");
            return;
        }
        const auto [platform, variant] = xcframeworkPlatform();
        for (const XAValue &library : *libraries->array()) {
            const std::string *identifier = library.stringForKey("LibraryIdentifier");
            const std::string *libraryPath = library.stringForKey("LibraryPath");
            const std::string *supported = library.stringForKey("SupportedPlatform");
            const std::string *supportedVariant = library.stringForKey("SupportedPlatformVariant");
            if (!identifier || !libraryPath || !supported || *supported != platform ||
                (supportedVariant ? *supportedVariant : std::string()) != variant) {
                continue;
            }
            const std::string productsFolder = setting("BUILT_PRODUCTS_DIR");
            const std::string source = path + "/" + *identifier + "/" + *libraryPath;
            const std::string destination = productsFolder + "/" + xa_lastPathComponent(*libraryPath);
            std::vector<std::string> command{"builtin-process-xcframework", "--xcframework", path, "--platform",
                                             platform};
            if (!variant.empty()) {
                command.insert(command.end(), {"--environment", variant});
            }
            command.insert(command.end(), {"--target-path", productsFolder});
            std::vector<std::string> header{"ProcessXCFramework", path, destination, platform};
            if (!variant.empty()) {
                header.back() += "-" + variant;
            }
            addStep(std::move(header), std::move(command));
            if (xa_pathExtension(*libraryPath) == "framework") {
                build_.frameworkLinks.emplace_back(destination, source);
            } else if (const std::string *headers = library.stringForKey("HeadersPath")) {
                linkFilesOfFolder(path + "/" + *identifier + "/" + *headers, productsFolder + "/include",
                                  [](const std::string &) { return true; }); // headers and module maps
            }
            return;
        }
        build_.warnings.push_back("The XCFramework '" + path + "' holds no library for the platform " + platform +
                                  (variant.empty() ? std::string() : "-" + variant) + ".");
    }

    // The folder a Copy Files phase copies into: its destination (dstSubfolderSpec) and its subpath; none for a phase
    // that only runs when installing, or whose destination is unknown.
    std::optional<std::string> copyFilesDestination(const XAProjectBuildPhase &phase) {
        static const std::map<std::string, std::string> kFolderSettings = {
            {"1", "WRAPPER_NAME"},
            {"6", "EXECUTABLE_FOLDER_PATH"},
            {"7", "UNLOCALIZED_RESOURCES_FOLDER_PATH"},
            {"10", "FRAMEWORKS_FOLDER_PATH"},
            {"11", "SHARED_FRAMEWORKS_FOLDER_PATH"},
            {"12", "SHARED_SUPPORT_FOLDER_PATH"},
            {"13", "PLUGINS_FOLDER_PATH"},
            {"15", "JAVA_FOLDER_PATH"},
            {"16", ""},
        };
        const XAValue *own = phase.pbx_ownObject();
        const std::string *subfolder = own ? own->stringForKey("dstSubfolderSpec") : nullptr;
        const std::string *subpath = own ? own->stringForKey("dstPath") : nullptr;
        if (!subfolder || phase.runsOnlyWhenInstalling()) {
            return std::nullopt;
        }
        std::string folder;
        if (*subfolder == "0") {
            folder = subpath ? *subpath : "";
        } else {
            auto found = kFolderSettings.find(*subfolder);
            if (found == kFolderSettings.end() || (!found->second.empty() && setting(found->second).empty())) {
                return std::nullopt;
            }
            folder = setting("TARGET_BUILD_DIR");
            if (!found->second.empty()) {
                folder += "/" + setting(found->second);
            }
            if (subpath && !subpath->empty()) {
                folder += "/" + *subpath;
            }
        }
        return folder.empty() ? std::nullopt : std::optional<std::string>(absolutePath(folder));
    }

    static bool isHeader(const std::string &path) {
        static const std::set<std::string> kExtensions = {"h", "hh", "hpp", "hxx", "inc"};
        return kExtensions.contains(xa_pathExtension(path));
    }

    bool isFramework() const { return !build_.aggregate && setting("WRAPPER_EXTENSION") == "framework"; }

    // The module map of a framework that defines a module: its own MODULEMAP_FILE, else the one Xcode writes over the
    // umbrella header, which only exists when the public headers hold <PRODUCT_NAME>.h; and its own private one.
    void planFrameworkModule() {
        const std::string ownModuleMap = setting("MODULEMAP_FILE");
        if (!isFramework() || (setting("DEFINES_MODULE") != "YES" && ownModuleMap.empty())) {
            return;
        }
        const std::string folder = setting("TARGET_BUILD_DIR") + "/" + setting("MODULES_FOLDER_PATH");
        const std::string path = folder + "/module.modulemap";
        const std::string umbrella = setting("PRODUCT_NAME") + ".h";
        if (!ownModuleMap.empty()) {
            const std::string source = absolutePath(ownModuleMap);
            if (!inputExists(source)) {
                return;
            }
            build_.frameworkLinks.emplace_back(path, source);
        } else if (publicHeaderNames_.contains(umbrella)) {
            build_.moduleMap.emplace(path, "framework module " + setting("PRODUCT_MODULE_NAME") +
                                               " {\n  umbrella header \"" + umbrella +
                                               "\"\n\n  export *\n  module * { export * }\n}\n");
            if (!publicSwiftInterface_.empty()) {
                build_.moduleMap->second +=
                    XASwiftInterfaceSubmodule(setting("PRODUCT_MODULE_NAME"), publicSwiftInterface_);
            }
        } else if (!publicSwiftInterface_.empty()) {
            // A framework of Swift code alone: its module is the interface of that code.
            build_.moduleMap.emplace(path, "framework module " + setting("PRODUCT_MODULE_NAME") + " {\n  header \"" +
                                               publicSwiftInterface_ + "\"\n  requires objc\n}\n");
        } else {
            return;
        }
        if (hasSwiftSources_) {
            build_.placeholderFolders.push_back(folder + "/" + setting("PRODUCT_MODULE_NAME") + ".swiftmodule");
        }
        // Its private module (Name_Private, over the private headers) comes from MODULEMAP_PRIVATE_FILE.
        if (const std::string privateMap = setting("MODULEMAP_PRIVATE_FILE"); !privateMap.empty()) {
            const std::string source = absolutePath(privateMap);
            if (inputExists(source)) {
                build_.frameworkLinks.emplace_back(folder + "/module.private.modulemap", source);
            }
        }
        frameworkFolders_.insert(folder);
    }

    // A versioned framework (macOS) shows its current version's folders at its top level, where the compiler looks
    // for <Name/Header.h>.
    void planVersionLinks() {
        const std::string wrapper = setting("WRAPPER_NAME");
        const std::string version = setting("FRAMEWORK_VERSION");
        if (!isFramework() || version.empty() || setting("CONTENTS_FOLDER_PATH") == wrapper) {
            return;
        }
        const std::string top = setting("TARGET_BUILD_DIR") + "/" + wrapper;
        const std::string current = top + "/Versions/" + version + "/";
        bool linked = false;
        for (const char *folder : {"Headers", "PrivateHeaders", "Modules"}) {
            if (frameworkFolders_.contains(current + folder)) {
                build_.frameworkLinks.emplace_back(top + "/" + folder, std::string("Versions/Current/") + folder);
                linked = true;
            }
        }
        if (linked) {
            build_.frameworkLinks.emplace_back(top + "/Versions/Current", version);
        }
    }

    // ---- The Objective-C interface of Swift code ----

    // The files each Sources phase compiles, by phase; the first phase also compiles those of the synchronized
    // folders.
    std::vector<std::pair<std::shared_ptr<XAProjectBuildPhase>, std::vector<std::shared_ptr<XAProjectFile>>>>
    sourcesPhaseFiles() {
        std::vector<std::pair<std::shared_ptr<XAProjectBuildPhase>, std::vector<std::shared_ptr<XAProjectFile>>>>
            phases;
        for (const auto &phase : target_.buildPhases()) {
            if (phase->phaseType() != XAProjectBuildPhaseTypeSources) {
                continue;
            }
            std::vector<std::shared_ptr<XAProjectFile>> files;
            for (const XASourceBuildFile &buildFile : sourceBuildFiles(*phase)) {
                files.push_back(buildFile.file);
            }
            if (phases.empty()) {
                files.insert(files.end(), target_.synchronizedFolderFiles().begin(),
                             target_.synchronizedFolderFiles().end());
            }
            phases.emplace_back(phase, std::move(files));
        }
        return phases;
    }

    std::vector<std::string> swiftSources() {
        std::vector<std::string> sources;
        for (const auto &[phase, files] : sourcesPhaseFiles()) {
            for (const auto &file : files) {
                const std::optional<std::string> type = fileType(*file);
                if ((type && *type == "sourcecode.swift") || xa_pathExtension(file->name()) == "swift") {
                    if (std::optional<std::string> path = diskPath(*file)) {
                        sources.push_back(*path);
                    }
                }
            }
        }
        return sources;
    }

    // Swift's compiler writes the Objective-C interface of the target's Swift code (<Module>-Swift.h) before the
    // Objective-C files compile: into DERIVED_FILE_DIR, which their compile lines search, and for a framework into
    // its public headers too, where the module map's Swift submodule names it. The interface of a module with a
    // bridging header shows its internal declarations, any other only its public ones. Dry runs write it too, since the
    // target's sources import it.
    void planSwiftInterface(std::size_t position) {
        std::vector<std::string> sources = swiftSources();
        if (sources.empty() && generatedSwiftSources_.empty()) {
            return;
        }
        hasSwiftSources_ = true;
        XASwiftInterfaceOptions options;
        options.moduleName =
            setting("SWIFT_MODULE_NAME").empty() ? setting("PRODUCT_MODULE_NAME") : setting("SWIFT_MODULE_NAME");
        const std::string headerName = setting("SWIFT_OBJC_INTERFACE_HEADER_NAME").empty()
                                           ? options.moduleName + "-Swift.h"
                                           : setting("SWIFT_OBJC_INTERFACE_HEADER_NAME");
        const std::string umbrella = setting("PRODUCT_NAME") + ".h";
        if (isFramework() && hasPublicHeader(umbrella)) {
            options.umbrellaHeader = setting("PRODUCT_NAME") + "/" + umbrella;
        }
        if (const std::string bridging = setting("SWIFT_OBJC_BRIDGING_HEADER"); !bridging.empty() && !isFramework()) {
            options.bridgingHeader = absolutePath(bridging);
        }
        // Swift's compiler writes the internal declarations too only for a module that imports a bridging header
        // (an app, a static library, a test bundle); a framework cannot have one.
        options.publicOnly = options.bridgingHeader.empty();
        const std::string derivedHeader = setting("DERIVED_FILE_DIR") + "/" + headerName;
        const std::string objectsHeader =
            setting("OBJECT_FILE_DIR_normal") + "/" + clang().architecture() + "/" + headerName;
        std::vector<std::string> command{setting("DEVELOPER_DIR") +
                                             "/Toolchains/XcodeDefault.xctoolchain/usr/bin/swiftc",
                                         "-module-name",
                                         options.moduleName,
                                         "-emit-objc-header",
                                         "-emit-objc-header-path",
                                         objectsHeader};
        command.insert(command.end(), sources.begin(), sources.end());
        for (const auto &[path, text] : generatedSwiftSources_) {
            command.push_back(path);
        }
        XAStandInBuildStep step;
        step.header = {"CompileSwiftSources", "normal", clang().architecture(), "com.apple.xcode.tools.swift.compiler"};
        step.workingDirectory = projectFolder();
        step.environment = toolEnvironment();
        step.command = std::move(command);
        step.effect = XAProductEffect::WriteFiles;
        const std::string text =
            XAGenerateSwiftInterface({std::move(sources), generatedSwiftSources_, setting("SDKROOT"),
                                      setting("BUILT_PRODUCTS_DIR"), project_.headerFolders(),
                                      XASwiftBuildConditions::forPlatform(
                                          setting("PLATFORM_NAME"), setting("SWIFT_ACTIVE_COMPILATION_CONDITIONS")),
                                      clang().frameworkSearchPaths()},
                                     options);
        step.files.emplace_back(derivedHeader, text);
        if (isFramework() && setting("SWIFT_INSTALL_OBJC_HEADER") != "NO" &&
            !setting("PUBLIC_HEADERS_FOLDER_PATH").empty()) {
            const std::string folder = setting("TARGET_BUILD_DIR") + "/" + setting("PUBLIC_HEADERS_FOLDER_PATH");
            step.files.emplace_back(folder + "/" + headerName, text);
            frameworkFolders_.insert(folder);
            publicSwiftInterface_ = headerName;
        }
        generatedFiles_.insert(derivedHeader);
        build_.steps.insert(build_.steps.begin() + static_cast<std::ptrdiff_t>(position), std::move(step));
    }

    // Whether a Headers phase of the target makes the header public.
    bool hasPublicHeader(const std::string &name) const {
        for (const auto &phase : target_.buildPhases()) {
            if (!XAIsHeadersBuildPhase(*phase)) {
                continue;
            }
            for (const XATargetHeader &header : XAHeadersOfBuildPhase(*phase)) {
                if (header.visibility == XAHeaderVisibility::Public && header.file->name() == name) {
                    return true;
                }
            }
        }
        return false;
    }

    // ---- Local Swift packages ----

    // The header folders and module maps of the local packages' modules the target uses. Xcode writes the module map
    // of a module without one of its own among its intermediates, where the compile lines name it.
    void planPackageModules() {
        for (const XALocalPackageModule &module :
             XALocalPackageModules(target_, setting("SRCROOT"), project_.referencedPackageFolders())) {
            packageHeaderFolders_.push_back(module.headerFolder);
            if (!module.ownModuleMap.empty()) {
                packageModuleMaps_.push_back(module.ownModuleMap);
            } else if (module.definesModule) {
                const std::string path = setting("OBJROOT") + "/GeneratedModuleMaps" +
                                         setting("EFFECTIVE_PLATFORM_NAME") + "/" + module.name + ".modulemap";
                XAStandInBuildStep &step = addStep({"WriteAuxiliaryFile", path}, {"write-file", path});
                step.effect = XAProductEffect::Write;
                step.destination = path;
                step.contents = XAGeneratedModuleMap(module);
                packageModuleMaps_.push_back(path);
            }
        }
    }

    // ---- Core Data models ----

    static bool isDataModel(const XAProjectFile &file) {
        const std::string type = fileType(file).value_or("");
        const std::string extension = xa_pathExtension(file.name());
        return type == "wrapper.xcdatamodel" || type == "wrapper.xcdatamodeld" || extension == "xcdatamodel" ||
               extension == "xcdatamodeld";
    }

    // The models of the Sources phases (the first one also compiles those of the synchronized folders) generate
    // their classes before anything compiles; the implementation files are compiled with the phase's own files.
    void planDataModels() {
        for (const auto &[phase, files] : sourcesPhaseFiles()) {
            std::vector<std::string> models = XAPhaseVersionGroupPaths(*phase);
            for (const auto &file : files) {
                if (isDataModel(*file)) {
                    if (std::optional<std::string> path = diskPath(*file)) {
                        models.push_back(*path);
                    }
                }
            }
            for (const std::string &model : models) {
                planDataModel(absolutePath(model), generatedSources_[phase.get()]);
            }
        }
    }

    void planDataModel(const std::string &model, std::vector<std::string> &sources) {
        const std::string folder = setting("DERIVED_FILE_DIR") + "/CoreDataGenerated/" +
                                   xa_stringByDeletingPathExtension(xa_lastPathComponent(model));
        std::vector<std::string> command{setting("DEVELOPER_DIR") + "/usr/bin/momc", "--action", "generate",
                                         "--sdkroot", setting("SDKROOT")};
        if (const std::string minimum = deploymentTarget(); !minimum.empty()) {
            // MACOSX_DEPLOYMENT_TARGET gives --macosx-deployment-target.
            std::string option = "--" + xa_asciiLowercased(setting("DEPLOYMENT_TARGET_SETTING_NAME"));
            std::replace(option.begin(), option.end(), '_', '-');
            command.insert(command.end(), {option, minimum});
        }
        command.insert(command.end(), {"--module", setting("PRODUCT_MODULE_NAME"), model, folder});
        XAStandInBuildStep &step = addStep({"DataModelCodegen", model}, std::move(command));
        if (!inputExists(model)) {
            return;
        }
        std::string reason;
        const std::optional<XACoreDataModel> read = XAReadCoreDataModel(model, &reason);
        if (!read) {
            build_.warnings.push_back("The data model '" + model + "' cannot be read (" + reason +
                                      "): no classes are generated from it.");
            return;
        }
        for (XAGeneratedSourceFile &file : XACoreDataGeneratedFiles(*read)) {
            const std::string path = folder + "/" + file.name;
            generatedFiles_.insert(path);
            if (xa_pathExtension(file.name) == "m") {
                sources.push_back(path);
            } else {
                generatedHeaders_.emplace(file.name, path);
            }
            step.files.emplace_back(path, std::move(file.contents));
        }
        // The Swift classes compile with the target's Swift files, whose Objective-C interface declares them.
        for (XAGeneratedSourceFile &file : XACoreDataGeneratedSwiftFiles(*read)) {
            const std::string path = folder + "/" + file.name;
            generatedSwiftSources_.emplace_back(path, file.contents);
            step.files.emplace_back(path, std::move(file.contents));
        }
        if (!step.files.empty()) {
            step.effect = XAProductEffect::WriteFiles;
        }
    }

    // ---- Mach interface definitions ----

    static bool isInterfaceDefinition(const XAProjectFile &file) {
        const std::optional<std::string> type = fileType(file);
        return type ? *type == "sourcecode.mig" : xa_pathExtension(file.name()) == "defs";
    }

    // The Mach interface generator runs on the .defs files of the Sources phases before anything compiles: for the
    // client side (the default, or the build file's "Client" attribute) it writes <name>.h and <name>User.c, for the
    // server side ("Server") <name>Server.h and <name>Server.c, all into DERIVED_FILE_DIR, which every compile line
    // searches; the .c files are compiled with the phase's own files. The client header the generator writes for a
    // definition of the SDK (usr/include/mach/mach_exc.defs) is the interface the SDK's header of that name declares
    // (<mach/mach_exc.h>), so the generated header includes it. The headers of the project's own definitions are
    // written from their routines; their .c files are left unwritten and uncompiled, as are the server side's of the
    // SDK's definitions.
    void planInterfaceDefinitions() {
        for (const auto &phase : target_.buildPhases()) {
            if (phase->phaseType() != XAProjectBuildPhaseTypeSources) {
                continue;
            }
            for (const XASourceBuildFile &buildFile : sourceBuildFiles(*phase)) {
                if (!isInterfaceDefinition(*buildFile.file)) {
                    continue;
                }
                const std::optional<std::string> definition = diskPath(*buildFile.file);
                if (!definition) {
                    continue;
                }
                const auto has = [&](const char *attribute) {
                    return std::find(buildFile.attributes.begin(), buildFile.attributes.end(), attribute) !=
                           buildFile.attributes.end();
                };
                const bool server = has("Server");
                const bool client = has("Client") || !server;
                planInterfaceDefinition(*definition, client, server, generatedSources_[phase.get()]);
            }
        }
    }

    void planInterfaceDefinition(const std::string &definition, bool client, bool server,
                                 std::vector<std::string> &sources) {
        const std::string folder = setting("DERIVED_FILE_DIR");
        const std::string name = xa_stringByDeletingPathExtension(xa_lastPathComponent(definition));
        const std::string none = "/dev/null";
        const std::string clientHeader = client ? folder + "/" + name + ".h" : none;
        const std::string clientSource = client ? folder + "/" + name + "User.c" : none;
        const std::string serverHeader = server ? folder + "/" + name + "Server.h" : none;
        const std::string serverSource = server ? folder + "/" + name + "Server.c" : none;
        std::vector<std::string> header{"Mig"};
        for (const std::string &output : {clientHeader, clientSource, serverHeader, serverSource}) {
            if (output != none) {
                header.push_back(output);
            }
        }
        header.insert(header.end(), {definition, "normal", clang().architecture()});
        std::vector<std::string> command{setting("DEVELOPER_DIR") + "/usr/bin/mig", "-arch", clang().architecture()};
        command.insert(command.end(), {"-header", clientHeader, "-user", clientSource, "-sheader", serverHeader,
                                       "-server", serverSource, definition});
        XAStandInBuildStep &step = addStep(std::move(header), std::move(command));
        const std::string sdk = setting("SDKROOT");
        const std::string sdkHeader = xa_stringByDeletingPathExtension(definition) + ".h";
        std::error_code error;
        const std::string sdkHeaders = sdk + "/usr/include";
        const bool ofTheSDK =
            !sdk.empty() && XAPathIsInsideOrEqual(definition, sdkHeaders) && fs::exists(sdkHeader, error);
        if (!ofTheSDK) {
            writeInterfaceHeaders(step, definition, client ? clientHeader : none, server ? serverHeader : none);
            return;
        }
        if (!client) {
            return;
        }
        const std::string headerName = xa_lastPathComponent(clientHeader);
        generatedFiles_.insert(clientHeader);
        generatedFiles_.insert(clientSource);
        step.files.emplace_back(clientHeader, "/* " + headerName + ": the client interface of " +
                                                  xa_lastPathComponent(definition) + " of the SDK. */\n#include <" +
                                                  xa_relativePathFromPath(sdkHeader, sdkHeaders) + ">\n");
        step.files.emplace_back(clientSource, "#include \"" + headerName + "\"\n");
        sources.push_back(clientSource);
        step.effect = XAProductEffect::WriteFiles;
    }

    // The headers of a definition of the project's own, from its routines: the client's, the server's or both (none
    // where the path is /dev/null).
    void writeInterfaceHeaders(XAStandInBuildStep &step, const std::string &definition, const std::string &clientHeader,
                               const std::string &serverHeader) {
        const std::optional<std::string> text = XAContentsOfFile(definition, nullptr);
        if (!text) {
            inputExists(definition);
            return;
        }
        const XAMachInterfaceDefinition interface = XAReadMachInterfaceDefinition(*text);
        for (const auto &[path, server] : {std::pair(clientHeader, false), std::pair(serverHeader, true)}) {
            if (path != "/dev/null") {
                generatedFiles_.insert(path);
                step.files.emplace_back(path, XAMachInterfaceHeader(interface, server, xa_lastPathComponent(path)));
            }
        }
        step.effect = XAProductEffect::WriteFiles;
    }

    // ---- Intent definitions ----

    // The intent definitions of the Sources phases (a localised one through its variant group; not those whose build
    // file says "no_codegen") generate the classes of their intents before anything compiles, in Objective-C unless
    // INTENTS_CODEGEN_LANGUAGE says Swift, or leaves the choice to Xcode ("Automatic") in a target with Swift files:
    // headers only, reached by name through the map of generated files, as Core Data's classes are. Their
    // implementation files are left unwritten and uncompiled.
    void planIntentDefinitions() {
        const std::string language = setting("INTENTS_CODEGEN_LANGUAGE");
        if (language == "Swift" || ((language.empty() || language == "Automatic") && !swiftSources().empty())) {
            return;
        }
        std::vector<std::string> definitions;
        std::set<std::string> planned;
        for (const auto &[phase, files] : sourcesPhaseFiles()) {
            std::set<std::string> withoutCodegen;
            std::vector<std::shared_ptr<XAProjectFile>> candidates = files;
            bool variantsAdded = false;
            for (const XAPhaseBuildFileName &buildFile : XAPhaseBuildFileNames(*phase)) {
                if (xa_pathExtension(buildFile.name) != "intentdefinition") {
                    continue;
                }
                const std::vector<std::string> attributes = attributesOf(buildFile.settings);
                if (std::find(attributes.begin(), attributes.end(), "no_codegen") != attributes.end()) {
                    withoutCodegen.insert(buildFile.name);
                } else if (!variantsAdded) {
                    // A localised definition is a variant group, whose files only the phase's own list expands.
                    const std::vector<std::shared_ptr<XAProjectFile>> phaseFiles = phase->phaseFiles();
                    candidates.insert(candidates.end(), phaseFiles.begin(), phaseFiles.end());
                    variantsAdded = true;
                }
            }
            for (const auto &file : candidates) {
                // Only definitions are looked up on disk, so that other files are not warned about again.
                if (xa_pathExtension(file->name()) != "intentdefinition") {
                    continue;
                }
                const std::optional<std::string> path = diskPath(*file);
                if (path && !withoutCodegen.contains(xa_lastPathComponent(*path)) &&
                    planned.insert(absolutePath(*path)).second) {
                    definitions.push_back(absolutePath(*path));
                }
            }
        }
        for (const std::string &definition : definitions) {
            planIntentDefinition(definition);
        }
    }

    void planIntentDefinition(const std::string &definition) {
        const std::string folder = setting("DERIVED_FILE_DIR") + "/IntentDefinitionGenerated/" +
                                   xa_stringByDeletingPathExtension(xa_lastPathComponent(definition));
        XAStandInBuildStep &step =
            addStep({"IntentDefinitionCodegen", definition},
                    {setting("DEVELOPER_DIR") + "/usr/bin/intentbuilderc", "generate", "-input", definition, "-output",
                     folder, "-language", "Objective-C", "-moduleName", setting("PRODUCT_MODULE_NAME")});
        if (!inputExists(definition)) {
            return;
        }
        std::string reason;
        const std::optional<XAIntentDefinition> read = XAReadIntentDefinition(definition, &reason);
        if (!read) {
            build_.warnings.push_back("The intent definition '" + definition + "' cannot be read (" + reason +
                                      "): no classes are generated from it.");
            return;
        }
        for (XAGeneratedSourceFile &file : XAIntentDefinitionGeneratedHeaders(*read)) {
            const std::string path = folder + "/" + file.name;
            generatedFiles_.insert(path);
            generatedHeaders_.emplace(file.name, path);
            step.files.emplace_back(path, std::move(file.contents));
        }
        if (!step.files.empty()) {
            step.effect = XAProductEffect::WriteFiles;
        }
    }

    // ---- DTrace providers ----

    static bool isDTraceProvider(const XAProjectFile &file) {
        const std::optional<std::string> type = fileType(file);
        return type ? *type == "sourcecode.dtrace" : xa_pathExtension(file.name()) == "d";
    }

    // The DTrace provider definitions of the Sources phases give, before anything compiles, the header of their probes
    // (`dtrace -h`): <name>.h in DERIVED_FILE_DIR, which every compile line searches, and in the map of generated
    // files, as the sources import it by its name. A definition that cannot be read is a warning and gives no header.
    void planDTraceProviders() {
        std::set<std::string> planned;
        for (const auto &[phase, files] : sourcesPhaseFiles()) {
            for (const auto &file : files) {
                if (!isDTraceProvider(*file)) {
                    continue;
                }
                if (std::optional<std::string> path = diskPath(*file); path && planned.insert(*path).second) {
                    planDTraceProvider(*path);
                }
            }
        }
    }

    void planDTraceProvider(const std::string &definition) {
        const std::string headerName = xa_stringByDeletingPathExtension(xa_lastPathComponent(definition)) + ".h";
        const std::string header = setting("DERIVED_FILE_DIR") + "/" + headerName;
        XAStandInBuildStep &step =
            addStep({"Dtrace", header, definition}, {"/usr/sbin/dtrace", "-h", "-s", definition, "-o", header});
        if (!inputExists(definition)) {
            return;
        }
        XAError error;
        const std::optional<std::string> text = XAContentsOfFile(definition, &error);
        std::string reason = error.message;
        const std::optional<std::vector<XADTraceProvider>> providers =
            text ? XAReadDTraceProviders(*text, &reason) : std::nullopt;
        if (!providers) {
            build_.warnings.push_back("The DTrace provider definition '" + definition + "' cannot be read (" + reason +
                                      "): no header is generated from it.");
            return;
        }
        generatedFiles_.insert(header);
        generatedHeaders_.emplace(headerName, header);
        step.files.emplace_back(header, XADTraceProviderHeader(*providers, headerName));
        step.effect = XAProductEffect::WriteFiles;
    }

    // The map of the generated headers, which the compile lines search first for quoted imports: Xcode writes it
    // with the other header maps, before anything compiles.
    void planGeneratedFilesHeaderMap() {
        const std::string prefix = XAHeaderMapPathPrefix(settings_);
        if (generatedHeaders_.empty() || prefix.empty()) {
            return;
        }
        const std::string path = prefix + "-generated-files.hmap";
        XAStandInBuildStep &step = addStep({"WriteAuxiliaryFile", path}, {"write-file", path});
        step.effect = XAProductEffect::Write;
        step.destination = path;
        step.contents = XAHeaderMapFileContents(generatedHeaders_);
    }

    // ---- Sources ----

    struct XAPrecompiledHeader {
        std::string includePath; // what -include names
        std::string outputPath;  // what the ProcessPCH step writes: the include path and ".pch"
    };

    // The precompiled prefix header for files of the language compiled with these per-file flags: one for each
    // distinct pair, as Xcode makes them, since a header only serves compilations whose options match its own (a
    // file compiled without ARC in an ARC target needs a header made without ARC). Planned before its first use.
    std::optional<XAPrecompiledHeader> precompiledHeader(XASourceLanguage language,
                                                         const std::vector<std::string> &fileFlags) {
        const auto key = std::make_pair(language, fileFlags);
        if (auto known = precompiledHeaders_.find(key); known != precompiledHeaders_.end()) {
            return known->second;
        }
        const std::string &prefixPath = prefixHeaderToPrecompile();
        if (prefixPath.empty()) {
            return std::nullopt;
        }
        std::vector<std::string> arguments = clang().languageArguments(language, true);
        arguments.insert(arguments.end(), fileFlags.begin(), fileFlags.end());
        std::string fingerprint = prefixPath + "\n" + XALanguageDialectName(language);
        for (const std::string &argument : arguments) {
            fingerprint += "\n" + argument;
        }
        const std::string name = xa_lastPathComponent(prefixPath);
        const std::string folder = setting("SHARED_PRECOMPS_DIR") + "/" + xa_stringByDeletingPathExtension(name) + "-" +
                                   precompiledHeaderHash(fingerprint);
        XAPrecompiledHeader header{folder + "/" + name, folder + "/" + name + ".pch"};
        precompiledHeaders_.emplace(key, header);
        build_.prefixHeaderSources.emplace(header.includePath, prefixPath);
        std::vector<std::string> command{clang().compilerPath()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        appendOutputArguments(command, prefixPath, header.outputPath, header.outputPath);
        addStep({XAIsCPlusPlusLanguage(language) ? "ProcessPCH++" : "ProcessPCH", header.outputPath, prefixPath,
                 "normal", clang().architecture(), XALanguageDialectName(language), kCompilerIdentifier},
                std::move(command));
        return header;
    }

    // The prefix header's path when it is set, to be precompiled and on disk; else empty. A missing header has
    // nothing to precompile: the compilations include it as it is, and each reports it missing.
    const std::string &prefixHeaderToPrecompile() {
        if (!prefixHeaderToPrecompile_) {
            const std::string prefix = setting("GCC_PREFIX_HEADER");
            const bool precompiled = !prefix.empty() && setting("GCC_PRECOMPILE_PREFIX_HEADER") == "YES";
            const std::string path = precompiled ? prefixHeaderPath() : std::string();
            prefixHeaderToPrecompile_ = precompiled && inputExists(path) ? path : std::string();
        }
        return *prefixHeaderToPrecompile_;
    }

    // GCC_PREFIX_HEADER as a path. A system header named by its absolute path (/System/Library/Frameworks/...) is the
    // SDK's, as on a Mac whose /System holds the same headers. A path that differs from the header on disk in letter
    // case only names that header, as on the case-insensitive volumes of a Mac (STTwitter's iOS demo spells its folder
    // and header "STTwitterDemoiOS", the disk "STTwitterDemoIOS").
    std::string prefixHeaderPath() {
        const std::string path = absolutePath(setting("GCC_PREFIX_HEADER"));
        const std::string sdk = setting("SDKROOT");
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            return path;
        }
        if (!sdk.empty() && (path.starts_with("/System/") || path.starts_with("/usr/")) &&
            std::filesystem::exists(sdk + path, error)) {
            return sdk + path;
        }
        return xa_existingPathIgnoringCase(path).value_or(path);
    }

    static void appendOutputArguments(std::vector<std::string> &command, const std::string &source,
                                      const std::string &output, const std::string &stem) {
        command.insert(command.end(), {"-MMD", "-MT", "dependencies", "-MF", stem + ".d", "--serialize-diagnostics",
                                       stem + ".dia", "-c", source, "-o", output});
    }

    XAClangArguments &clang() {
        if (!clang_) {
            clang_.emplace(settings_, packageHeaderFolders_, packageModuleMaps_);
        }
        return *clang_;
    }

    void planSources(const XAProjectBuildPhase &phase) {
        struct Compilation {
            std::string source;
            XASourceLanguage language;
            std::string compilerFlags;
        };
        std::vector<Compilation> compilations;
        std::map<std::string, int> stemCounts;
        if (auto generated = generatedSources_.find(&phase); generated != generatedSources_.end()) {
            for (const std::string &source : generated->second) {
                ++stemCounts[xa_stringByDeletingPathExtension(xa_lastPathComponent(source))];
                compilations.push_back(
                    {source, XASourceLanguageForFile(std::nullopt, source).value_or(XASourceLanguage::ObjectiveC),
                     std::string()});
            }
        }
        std::vector<XASourceBuildFile> buildFiles = sourceBuildFiles(phase);
        if (!synchronizedSourcesPlanned_) {
            // The files of the target's synchronized folders are compiled in its (first) Sources phase.
            synchronizedSourcesPlanned_ = true;
            for (const auto &file : target_.synchronizedFolderFiles()) {
                buildFiles.push_back({file, target_.synchronizedFileAttributes(*file).compilerFlags, {}});
            }
        }
        for (const XASourceBuildFile &buildFile : buildFiles) {
            hasSwiftSources_ = hasSwiftSources_ || xa_pathExtension(buildFile.file->name()) == "swift";
            std::optional<XASourceLanguage> language =
                XASourceLanguageForFile(fileType(*buildFile.file), buildFile.file->name());
            std::optional<std::string> source = language ? diskPath(*buildFile.file) : std::nullopt;
            if (source) {
                ++stemCounts[xa_stringByDeletingPathExtension(xa_lastPathComponent(*source))];
                compilations.push_back({*source, *language, buildFile.compilerFlags});
            }
        }
        const std::string objectFolder = setting("OBJECT_FILE_DIR_normal") + "/" + clang().architecture();
        for (const Compilation &compilation : compilations) {
            std::string stem = xa_stringByDeletingPathExtension(xa_lastPathComponent(compilation.source));
            if (stemCounts[stem] > 1) {
                stem += "-" + xa_SHA1Hash(compilation.source).substr(0, 8); // files of one name in several folders
            }
            planCompilation(compilation.source, compilation.language, compilation.compilerFlags,
                            objectFolder + "/" + stem);
        }
    }

    // The file's COMPILER_FLAGS: split first, then expanded word by word, so that a setting whose value holds a
    // blank stays one argument.
    std::vector<std::string> fileFlags(const std::string &compilerFlags) {
        std::vector<std::string> flags = XABuildSettingWords(compilerFlags);
        for (std::string &flag : flags) {
            if (flag.find('$') != std::string::npos) {
                flag = expander().expand(flag);
            }
        }
        return flags;
    }

    void planCompilation(const std::string &source, XASourceLanguage language, const std::string &compilerFlags,
                         const std::string &objectStem) {
        inputExists(source);
        const std::vector<std::string> flags = fileFlags(compilerFlags);
        std::optional<XAPrecompiledHeader> header = precompiledHeader(language, flags);
        const std::vector<std::string> &arguments = clang().languageArguments(language, false);
        std::vector<std::string> command;
        command.reserve(arguments.size() + 24);
        command.push_back(clang().compilerPath());
        command.insert(command.end(), arguments.begin(), arguments.end());
        if (header) {
            command.insert(command.end(), {"-include", header->includePath});
        } else if (!setting("GCC_PREFIX_HEADER").empty()) {
            command.insert(command.end(), {"-include", prefixHeaderPath()});
        }
        command.insert(command.end(), flags.begin(), flags.end());
        const std::string object = objectStem + ".o";
        appendOutputArguments(command, source, object, objectStem);
        addStep({"CompileC", object, source, "normal", clang().architecture(), XALanguageDialectName(language),
                 kCompilerIdentifier},
                std::move(command));
    }

    // ---- Resources ----

    std::vector<std::string> interfaceBuilderDevices() const {
        if (setting("PLATFORM_NAME") == "macosx") {
            return {"--target-device", "mac"};
        }
        std::vector<std::string> devices;
        for (const std::string &family : xa_componentsSeparatedByString(setting("TARGETED_DEVICE_FAMILY"), ",")) {
            const std::string trimmed = xa_trimmed(family);
            if (trimmed == "1" || trimmed == "2") {
                devices.insert(devices.end(), {"--target-device", trimmed == "1" ? "iphone" : "ipad"});
            }
        }
        return devices;
    }

    std::string deploymentTarget() const { return setting(setting("DEPLOYMENT_TARGET_SETTING_NAME")); }

    std::vector<std::pair<std::string, std::string>> interfaceBuilderEnvironment() const {
        return {{"XCODE_DEVELOPER_USR_PATH", setting("DEVELOPER_DIR") + "/usr/bin/.."}};
    }

    void planResources(const XAProjectBuildPhase &phase) {
        std::vector<std::shared_ptr<XAProjectFile>> files = phase.phaseFiles();
        if (!synchronizedResourcesPlanned_) {
            // The resources of the target's synchronized folders are copied in its (first) Resources phase.
            synchronizedResourcesPlanned_ = true;
            const auto &synchronized = target_.synchronizedFolderResources();
            files.insert(files.end(), synchronized.begin(), synchronized.end());
        }
        for (const auto &file : files) {
            std::optional<std::string> source = diskPath(*file);
            if (!source) {
                continue;
            }
            inputExists(*source);
            const std::string resourcePath = file->pathAsResource().value_or(file->name());
            const std::string extension = xa_pathExtension(*source);
            const std::string type = fileType(*file).value_or("");
            if (extension == "xib" || type == "file.xib") {
                planInterfaceFile(
                    "CompileXIB", *source,
                    xa_stringByAppendingPathExtension(xa_stringByDeletingPathExtension(resourcePath), "nib"));
            } else if (extension == "storyboard" || type == "file.storyboard") {
                planInterfaceFile(
                    "CompileStoryboard", *source,
                    xa_stringByAppendingPathExtension(xa_stringByDeletingPathExtension(resourcePath), "storyboardc"));
            } else if (extension == "xcassets" || type == "folder.assetcatalog") {
                planAssetCatalog(*source);
            } else if (extension == "strings" || type == "text.plist.strings") {
                planStringsFile(*source, resourcesFolder() + "/" + resourcePath);
            } else {
                const std::string destination = resourcesFolder() + "/" + resourcePath;
                XAStandInBuildStep &step =
                    addStep({"CpResource", pathFromProjectFolder(*source), destination},
                            {"builtin-copy", "-exclude", ".DS_Store", "-exclude", "CVS", "-exclude", ".svn", "-exclude",
                             ".git", "-exclude", ".hg", "-resolve-src-symlinks", *source,
                             xa_stringByDeletingLastPathComponent(destination)});
                step.effect = XAProductEffect::Copy;
                step.source = *source;
                step.destination = destination;
            }
        }
    }

    void planInterfaceFile(const char *stepName, const std::string &source, const std::string &resourcePath) {
        const std::string output = resourcesFolder() + "/" + resourcePath;
        std::vector<std::string> command{setting("DEVELOPER_DIR") + "/usr/bin/ibtool",
                                         "--errors",
                                         "--warnings",
                                         "--notices",
                                         "--module",
                                         setting("PRODUCT_MODULE_NAME")};
        for (std::string &device : interfaceBuilderDevices()) {
            command.push_back(std::move(device));
        }
        if (const std::string minimum = deploymentTarget(); !minimum.empty()) {
            command.insert(command.end(), {"--minimum-deployment-target", minimum});
        }
        command.insert(command.end(), {"--output-format", "human-readable-text", "--compile", output, source});
        XAStandInBuildStep &step = addStep({stepName, source}, std::move(command), interfaceBuilderEnvironment());
        step.effect = std::string_view(stepName) == "CompileXIB" ? XAProductEffect::PlaceholderFile
                                                                 : XAProductEffect::PlaceholderFolder;
        step.destination = output;
    }

    void planAssetCatalog(const std::string &source) {
        const std::string output = resourcesFolder();
        std::vector<std::string> command{setting("DEVELOPER_DIR") + "/usr/bin/actool",
                                         "--output-format",
                                         "human-readable-text",
                                         "--notices",
                                         "--warnings",
                                         "--output-partial-info-plist",
                                         setting("TARGET_TEMP_DIR") + "/assetcatalog_generated_info.plist"};
        if (const std::string icon = setting("ASSETCATALOG_COMPILER_APPICON_NAME"); !icon.empty()) {
            command.insert(command.end(), {"--app-icon", icon});
        }
        for (std::string &device : interfaceBuilderDevices()) {
            command.push_back(std::move(device));
        }
        if (const std::string minimum = deploymentTarget(); !minimum.empty()) {
            command.insert(command.end(), {"--minimum-deployment-target", minimum});
        }
        command.insert(command.end(), {"--platform", setting("PLATFORM_NAME"), "--compile", output, source});
        XAStandInBuildStep &step =
            addStep({"CompileAssetCatalog", output, source}, std::move(command), interfaceBuilderEnvironment());
        step.effect = XAProductEffect::PlaceholderFile;
        step.destination = output + "/Assets.car";
        assetCatalogs_.push_back(source);
    }

    // The header of the catalogs' symbols, which the sources may import as "GeneratedAssetSymbols.h" (found in
    // DERIVED_FILE_DIR, which every compile line searches).
    void planAssetSymbols() {
        if (assetCatalogs_.empty() || setting("ASSETCATALOG_COMPILER_GENERATE_ASSET_SYMBOLS") == "NO") {
            return;
        }
        const std::string path = setting("DERIVED_FILE_DIR") + "/GeneratedAssetSymbols.h";
        std::vector<std::string> header{"GenerateAssetSymbols"};
        std::vector<std::string> command{setting("DEVELOPER_DIR") + "/usr/bin/actool", "--output-format",
                                         "human-readable-text", "--notices", "--warnings"};
        for (const std::string &catalog : assetCatalogs_) {
            header.push_back(catalog);
        }
        command.insert(command.end(), {"--generate-objc-asset-symbols", path, "--platform", setting("PLATFORM_NAME")});
        command.insert(command.end(), assetCatalogs_.begin(), assetCatalogs_.end());
        XAStandInBuildStep &step = addStep(std::move(header), std::move(command), interfaceBuilderEnvironment());
        step.effect = XAProductEffect::Write;
        step.destination = path;
        step.contents = XAGeneratedAssetSymbolsHeader(assetCatalogs_, setting("PRODUCT_BUNDLE_IDENTIFIER"));
    }

    void planStringsFile(const std::string &source, const std::string &destination) {
        XAStandInBuildStep &step =
            addStep({"CopyStringsFile", destination, pathFromProjectFolder(source)},
                    {"builtin-copyStrings", "--validate", "--inputencoding", "utf-8", "--outputencoding", "binary",
                     "--outdir", xa_stringByDeletingLastPathComponent(destination), "--", source});
        step.effect = XAProductEffect::Copy;
        step.source = source;
        step.destination = destination;
    }

    // ---- Scripts ----

    void planScript(const XAProjectBuildPhase &phase) {
        if (phase.runsOnlyWhenInstalling()) {
            return;
        }
        std::set<std::string> expanded; // each text once, as for the outputs
        for (const std::string &input : phase.inputPaths()) {
            if (expanded.insert(input).second) {
                if (const std::string path = absolutePath(input); path.size() <= kLongestFilePath) {
                    inputExists(path);
                }
            }
        }
        const XAValue *own = phase.pbx_ownObject();
        const std::string *name = own ? own->stringForKey("name") : nullptr;
        const std::string script = setting("TARGET_TEMP_DIR") + "/Script-" + phase.objectID().value_or("") + ".sh";
        std::vector<std::pair<std::string, std::string>> environment(settings_.begin(), settings_.end());
        addStep({"PhaseScriptExecution", name && !name->empty() ? *name : "Run Script", script},
                {"/bin/sh", "-c", script}, std::move(environment));
    }

    const XAStandInProject &project_;
    const XAProjectTarget &target_;
    std::map<std::string, std::string> settings_;
    XAStandInTargetBuild build_;
    std::optional<XAClangArguments> clang_;
    std::vector<std::string> packageHeaderFolders_;
    std::vector<std::string> packageModuleMaps_;
    std::vector<std::string> assetCatalogs_; // the target's asset catalogs, in the order its Resources phases name them
    std::optional<XABuildSettingsResolver> expander_;
    std::map<std::pair<XASourceLanguage, std::vector<std::string>>, XAPrecompiledHeader> precompiledHeaders_;
    std::optional<std::string> prefixHeaderToPrecompile_;
    bool synchronizedSourcesPlanned_ = false;
    bool hasSwiftSources_ = false; // the Sources phases compile Swift files (which the stand-in does not compile)
    bool synchronizedResourcesPlanned_ = false;
    bool synchronizedHeadersPlanned_ = false;
    std::set<std::string> scriptOutputs_;  // what the target's script phases write, as absolute paths
    std::set<std::string> generatedFiles_; // what the target's models generate
    std::map<const XAProjectBuildPhase *, std::vector<std::string>> generatedSources_; // to compile, by phase
    XAHeaderMapEntries generatedHeaders_;     // the headers the target's models generate, by name
    std::set<std::string> publicHeaderNames_; // the names of a framework's public headers
    std::vector<std::pair<std::string, std::string>> generatedSwiftSources_; // path and text, of Core Data models
    std::string publicSwiftInterface_;       // the name of a framework's Swift interface among its public headers
    std::set<std::string> frameworkFolders_; // the folders of a framework that its headers or module map go to
};

} // namespace

std::string XAGeneratedAssetSymbolsHeader(const std::vector<std::string> &catalogPaths,
                                          const std::string &bundleIdentifier) {
    std::set<std::string> images;
    std::set<std::string> colors;
    for (const std::string &catalog : catalogPaths) {
        collectAssets(catalog, "", images, colors);
    }
    std::string text = "#import <Foundation/Foundation.h>\n\n"
                       "#if __has_attribute(swift_private)\n"
                       "#define AC_SWIFT_PRIVATE __attribute__((swift_private))\n"
                       "#else\n"
                       "#define AC_SWIFT_PRIVATE\n"
                       "#endif\n\n"
                       "/// The resource bundle ID.\n"
                       "static NSString * const ACBundleID AC_SWIFT_PRIVATE = @\"" +
                       bundleIdentifier + "\";\n";
    for (const std::string &color : colors) {
        text += "\n/// The \"" + color + "\" asset catalog color resource.\nstatic NSString * const ACColorName" +
                assetSymbol(color) + " AC_SWIFT_PRIVATE = @\"" + color + "\";\n";
    }
    for (const std::string &image : images) {
        text += "\n/// The \"" + image + "\" asset catalog image resource.\nstatic NSString * const ACImageName" +
                assetSymbol(image) + " AC_SWIFT_PRIVATE = @\"" + image + "\";\n";
    }
    return text + "\n#undef AC_SWIFT_PRIVATE\n";
}

XAStandInTargetBuild XAPlanTargetBuild(const XAStandInProject &project, const XAProjectTarget &target,
                                       const XATargetBuildSettingsInput &input) {
    return XATargetPlanner(project, target, input).plan();
}
