#include "platform/devtools/completion/XACompletionRun.h"

#include "core/XAParallelFor.h"
#include "core/XAPaths.h"
#include "platform/devtools/completion/XACompletionArguments.h"
#include "platform/devtools/completion/XACompletionFileAnalysis.h"
#include "platform/devtools/completion/XACompletionPreambles.h"
#include "platform/devtools/support/XACompletionProjectNames.h"
#include "platform/devtools/support/XAFrameworkAliases.h"
#include "platform/devtools/completion/XASDKHeaderNames.h"
#include "project/XAHeaderSearchLocations.h"
#include "project/XASDKCompletionCriterion.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace {

struct XAFileState {
    XAFileFindings findings;
    bool failedAtFirst = false;
    bool parsedWithCompletion = false; // a round parsed it with what the completion wrote
};

// Whether the compilation compiles C++ or Objective-C++: by its language option, else by the source's extension.
bool isCPlusPlus(const XACompletionCompilation &compilation) {
    const std::vector<std::string> &arguments = compilation.arguments;
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == "-x") {
            return arguments[index + 1].find("c++") != std::string::npos;
        }
    }
    static const std::set<std::string> kExtensions = {".mm", ".M", ".cpp", ".cc", ".cxx", ".cp", ".c++", ".C"};
    return kExtensions.count(std::filesystem::path(compilation.source).extension().string()) > 0;
}

bool writeFile(const std::filesystem::path &path, const std::string &text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return XAWriteFileAtomically(path.string(), text, nullptr);
}

std::vector<std::string> identifiersIn(const std::string &type) {
    std::vector<std::string> names;
    std::string name;
    for (char c : type + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            name.push_back(c);
        } else if (!name.empty()) {
            names.push_back(name);
            name.clear();
        }
    }
    return names;
}

class XACompletion {
public:
    explicit XACompletion(const XACompletionJob &job)
        : job_(job), folder_(job.outputFolder), headerPath_((folder_ / "SDKCompletion.h").string()),
          overlayPath_((folder_ / "overlay.yaml").string()),
          modulesOverlayPath_((folder_ / "modules-overlay.yaml").string()), states_(job.compilations.size()),
          preambles_(folder_ / "Preambles") {}

    XACompletionOutcome run() {
        const auto start = std::chrono::steady_clock::now();
        // The first round parses the files the job names, else all: what it finds of the others is that they need
        // nothing.
        std::vector<std::size_t> all;
        for (std::size_t index = 0; index < states_.size(); ++index) {
            if (!job_.sources || job_.sources->count(job_.compilations[index].source)) {
                all.push_back(index);
            }
        }
        projectNames_ = XAProjectHeaderNames(job_.compilations, developerRoot());
        for (const std::string &name : projectNames_) {
            if (name.size() > 1 && (name.front() == '-' || name.front() == '+')) {
                projectMethodKeywords_.insert(XAFirstSelectorKeyword(name));
            }
        }
        projectFrameworkFolders_ = XAProjectFrameworkFolders(job_.compilations, developerRoot());
        aliasArguments_ = XAWriteFrameworkAliases(job_.compilations, folder_);
        fileOverlayArguments_ = layOverFilesNotRegular();
        parse(all, false);
        std::vector<std::size_t> failing;
        for (std::size_t index : all) {
            collectNames(states_[index].findings, job_.compilations[index].objectiveC);
            states_[index].failedAtFirst = states_[index].findings.hasErrors;
            prefixHeaderFails_ = prefixHeaderFails_ || states_[index].findings.prefixHeaderErrors;
            if (needsCompletion(states_[index])) {
                failing.push_back(index);
            }
        }
        int rounds = 0;
        // Written at once: the headers are laid out for every line of the target, whether or not a round follows.
        if (addHeadersOfBlockedFiles()) {
            writeOutputs();
        }
        while (!failing.empty() && rounds < job_.maximumRounds && merge(failing)) {
            ++rounds;
            writeOutputs();
            // What the files of a round declare counts only for the next round's merge: the files that now parse are
            // read whole only when another round follows.
            parse(failing, true, false);
            const bool another = rounds < job_.maximumRounds &&
                                 std::any_of(failing.begin(), failing.end(),
                                             [this](std::size_t index) { return needsCompletion(states_[index]); });
            if (another && std::any_of(failing.begin(), failing.end(),
                                       [this](std::size_t index) { return !states_[index].findings.namesRead; })) {
                parse(failing, true);
            }
            std::vector<std::size_t> still;
            for (std::size_t index : failing) {
                // The SDK headers that the completion imports are read now.
                collectNames(states_[index].findings, job_.compilations[index].objectiveC);
                if (needsCompletion(states_[index])) {
                    still.push_back(index);
                }
            }
            failing = std::move(still);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return outcome(rounds, seconds);
    }

private:
    std::string developerRoot() const { return XACompletionDeveloperRoot(job_.compilations); }

    // A named pipe or a device where the target's lines look for headers is read as an empty file by every parse of
    // the completion (which would otherwise wait or read without end); the checker names them, the completion only
    // keeps clear of them. Its outcome does not name the overlay: the checker lays its own.
    std::vector<std::string> layOverFilesNotRegular() const {
        std::vector<XAHeaderSearchLocations> lines;
        std::vector<std::string> projectFolders;
        for (const XACompletionCompilation &compilation : job_.compilations) {
            lines.push_back(XAHeaderSearchLocationsOfCompileLine(compilation.source, compilation.arguments,
                                                                 compilation.workingDirectory));
            projectFolders.push_back(compilation.workingDirectory);
        }
        XASystemPathContext systemPaths;
        systemPaths.developerDirectory = developerRoot();
        std::vector<std::string> paths;
        for (const XAFileNotRegular &file : XAFilesNotRegularWhereCompilersLook(lines, projectFolders, systemPaths)) {
            paths.push_back(file.path);
        }
        return XAWriteEmptyFileOverlay(paths, folder_.string());
    }

    static bool needsCompletion(const XAFileState &state) {
        return state.findings.hasErrors && !state.findings.blockingHeader;
    }

    void collectNames(const XAFileFindings &findings, bool objectiveC) {
        projectNames_.insert(findings.projectNames.begin(), findings.projectNames.end());
        sdkNames_.insert(findings.sdkNames.begin(), findings.sdkNames.end());
        if (!objectiveC) {
            cSDKNames_.insert(findings.sdkNames.begin(), findings.sdkNames.end());
        }
    }

    std::vector<std::string> completionArguments() const {
        std::vector<std::string> arguments;
        if (!declarations_.headers().empty()) {
            arguments.insert(arguments.end(), {"-ivfsoverlay", overlayPath_, "-Wno-incomplete-umbrella"});
        }
        if (!projectModuleMaps_.empty()) {
            arguments.insert(arguments.end(), {"-ivfsoverlay", modulesOverlayPath_});
        }
        arguments.insert(arguments.end(), {"-include", headerPath_});
        return arguments;
    }

    XAParseRequest requestOf(const XACompletionCompilation &compilation, const std::vector<std::string> &extra,
                             const std::string &headerText) {
        // Every diagnostic that calls for completion is an error of this parse, and no other.
        std::vector<std::string> arguments = XASDKCompletionParseArguments(XACompletionParseArguments(compilation));
        arguments.insert(arguments.end(), aliasArguments_.begin(), aliasArguments_.end());
        arguments.insert(arguments.end(), fileOverlayArguments_.begin(), fileOverlayArguments_.end());
        // Before the prefix header, which may use what the completion declares.
        arguments.insert(std::find(arguments.begin(), arguments.end(), "-include"), extra.begin(), extra.end());
        const bool cPlusPlus = isCPlusPlus(compilation);
        XAParseRequest request{
            compilation.source,
            std::move(arguments),
            {compilation.objectiveC, cPlusPlus, XACompletionSDKRoot(compilation.arguments), headerPath_, headerText}};
        request.context.sdkHeaders = &sdkHeaders_;
        request.context.completedEnumerationConstants = &declarations_.enumerationConstants();
        request.context.projectFrameworkFolders = &projectFrameworkFolders_;
        return request;
    }

    // Parses the files, with what the completion wrote or without; a parse without gaps is read only when asked.
    void parse(const std::vector<std::size_t> &files, bool completed, bool readsParsesWithoutGaps = true) {
        const std::vector<std::string> extra = completed ? completionArguments() : std::vector<std::string>{};
        const std::string headerText = completed ? headerText_ : "";
        std::vector<XAParseRequest> requests;
        for (std::size_t index : files) {
            requests.push_back(requestOf(job_.compilations[index], extra, headerText));
        }
        const std::vector<XACompletionPreambles::XAPreambleOfRequest> preambles = preambles_.prepare(requests);
        XAParallelFor(files.size(), [&](std::size_t position) {
            XAParseRequest &request = requests[position];
            const XAPreamble *preamble = preambles[position].preamble;
            if (preamble) {
                request.arguments = XAArgumentsWithPreamble(request.arguments, *preamble);
                request.context.preamble = &preamble->findings;
            }
            request.context.readsParseWithoutGaps = readsParsesWithoutGaps; // after the preambles, read whole
            XAFileFindings findings = parseAndRead(request, preambles[position]);
            states_[files[position]].findings = std::move(findings);
            states_[files[position]].parsedWithCompletion = completed;
        });
        std::set<const XAPreamble *> made;
        for (const XACompletionPreambles::XAPreambleOfRequest &ofRequest : preambles) {
            if (ofRequest.preamble && made.insert(ofRequest.preamble).second) {
                collectNames(ofRequest.preamble->findings, true);
            }
        }
    }

    // A parse with a preamble reads only its own declarations when it loads no module the preamble does not: the
    // rest are the preamble's and its modules', which the preamble's findings hold and whose reading would
    // deserialise every declaration of those modules for each file again. A file that imports more than its preamble
    // is read whole at once; one that loads more all the same, or whose reading needs the other declarations after
    // all, is parsed again and read whole.
    static XAFileFindings parseAndRead(XAParseRequest &request,
                                       const XACompletionPreambles::XAPreambleOfRequest &ofRequest) {
        const XAPreamble *preamble = ofRequest.preamble;
        if (preamble && preamble->loadedASTBytes > 0 && ofRequest.importsOnlyThePreamble) {
            request.context.localDeclarationsOnly = true;
            if (std::optional<XAFileFindings> findings = parseAndReadOnce(request, preamble->loadedASTBytes)) {
                return std::move(*findings);
            }
            request.context.localDeclarationsOnly = false;
        }
        return parseAndReadOnce(request, 0).value();
    }

    // Null when a parse of local declarations only loaded more than the preamble's `loadedASTBytes` or its reading
    // needed the other declarations.
    static std::optional<XAFileFindings> parseAndReadOnce(const XAParseRequest &request, std::size_t loadedASTBytes) {
        const bool local = request.context.localDeclarationsOnly;
        CXIndex index = clang_createIndex(local ? 1 : 0, 0);
        CXTranslationUnit unit =
            XACompletionParse(index, request.source, request.arguments, CXTranslationUnit_KeepGoing);
        std::optional<XAFileFindings> findings;
        if (!unit) {
            findings.emplace();
            findings->hasErrors = true;
            findings->blockingHeader = "";
        } else if (!local || XALoadedASTBytes(unit) == loadedASTBytes) { // else it loaded a module of its own
            findings = XAAnalyseTranslationUnit(unit, request.context);
            findings->classes.clear(); // needed only while the parse is read
            findings->declaringFiles.clear();
            if (findings->needsEveryDeclaration) {
                findings.reset();
            }
        }
        if (unit) {
            clang_disposeTranslationUnit(unit);
        }
        clang_disposeIndex(index);
        return findings;
    }

    bool usable(const XACompletionUse &use) const {
        if (use.kind == XACompletionUse::Kind::Method) {
            // A method the project's headers declare: for a message to a class, one a category or protocol of the
            // project declares (a method of a class of the project never answers a message to a class of the SDK).
            return !use.method ||
                   (!projectNames_.count(use.receiverClass.empty() ? use.method->key()
                                                                   : XACategoryMethodName(use.method->key())) &&
                    !projectAPIChanged(use));
        }
        if (use.kind == XACompletionUse::Kind::Header) {
            return true;
        }
        return !projectNames_.count(use.name) && !sdkNames_.count(use.name);
    }

    // Whether a message to a class of the project that descends from NSObject alone sends a selector that the
    // project's headers do not declare, while they declare another method (of either kind) of its first keyword:
    // HandBrake's tests send -scanURL:titleIndex:previews:minDuration:keepPreviews:... to its core, whose headers have
    // -scanURLs:... and a remote core's -scanURL:...:hardwareDecoder:.... The message calls the project's own API under
    // a signature it no longer has, an error in Xcode as well, which a method completed in NSObject would hide.
    bool projectAPIChanged(const XACompletionUse &use) const {
        if (use.projectReceiverClass.empty() || use.receiverClass != "NSObject") {
            return false;
        }
        const std::string key = use.method->key();
        return !projectNames_.count(key) && projectMethodKeywords_.count(XAFirstSelectorKeyword(key)) > 0;
    }

    // The names of the Objective-C runtime's types stay usable though a project's header may declare them again
    // (`typedef struct objc_object *id;`).
    // A struct or union tag of the project is usable too: the header declares it ahead (`struct _group *`).
    bool usableType(const std::string &type) const {
        static const std::set<std::string> kRuntimeTypes = {"id", "Class", "SEL", "IMP", "BOOL", "instancetype"};
        const std::vector<std::string> names = identifiersIn(type);
        for (std::size_t index = 0; index < names.size(); ++index) {
            const bool tag = index > 0 && (names[index - 1] == "struct" || names[index - 1] == "union");
            if (!tag && projectNames_.count(names[index]) && !kRuntimeTypes.count(names[index])) {
                return false;
            }
        }
        return true;
    }

    // The generated header comes before the project's own headers, so a method's types never name what the project
    // declares: an object pointer is `id` instead, anything else an integer.
    XACompletionUse withoutProjectTypes(const XACompletionUse &use) const {
        XACompletionUse usable = use;
        if (usable.method) {
            auto replace = [this](std::string &type) {
                if (!usableType(type)) {
                    type = type.find('*') != std::string::npos ? "id" : "long";
                }
            };
            replace(usable.method->returnType);
            std::for_each(usable.method->parameterTypes.begin(), usable.method->parameterTypes.end(), replace);
        }
        return usable;
    }

    // A file that a missing project file or dependency blocks fails whatever is completed, but the SDK headers it
    // misses are laid out all the same: its first error then names what blocks it, not a header the SDK has.
    bool addHeadersOfBlockedFiles() {
        bool changed = false;
        for (const XAFileState &state : states_) {
            if (!state.findings.blockingHeader) {
                continue;
            }
            for (const XACompletionUse &use : state.findings.uses) {
                changed = (use.kind == XACompletionUse::Kind::Header && declarations_.add(use)) || changed;
            }
        }
        return changed;
    }

    // Adds what the failing files ask for; false when nothing changed.
    bool merge(const std::vector<std::size_t> &failing) {
        // A completed name that a parse with the completion shows the SDK or the project to declare (in a header the
        // completion imports): the real declaration wins.
        bool changed = declarations_.dropDeclared(
            [this](const std::string &name) { return projectNames_.count(name) > 0 || sdkNames_.count(name) > 0; });
        for (std::size_t index : failing) {
            const XAFileFindings &findings = states_[index].findings;
            for (const std::string &clash : findings.clashes) {
                changed = declarations_.drop(clash) || changed;
            }
            for (const std::string &value : findings.values) {
                changed = declarations_.markValue(value) || changed;
            }
            for (const auto &[name, bitFieldWidth] : findings.constantExpressions) {
                changed = declarations_.markConstantExpression(name, bitFieldWidth) || changed;
            }
            for (const std::string &module : findings.unbuiltModules) {
                changed = addProjectModule(module, job_.compilations[index].arguments) || changed;
            }
            const bool objectiveC = job_.compilations[index].objectiveC;
            for (const std::string &header : findings.unreachableHeaders) {
                changed = (objectiveC ? declarations_.addImport(header) : declarations_.addCInclude(header)) || changed;
            }
            for (const XACompletionUse &use : findings.uses) {
                // A name the SDK stand-in declares in a header the file does not reach: that header is imported (for
                // a C file, included, when a C file's parse showed it to be a C header).
                if (use.kind != XACompletionUse::Kind::Method) {
                    changed = importHeaderOf(use.name, objectiveC) || changed;
                }
                if (usable(use) && declarations_.add(withoutProjectTypes(use))) {
                    importHeadersOfTypes(use, objectiveC);
                    changed = true;
                }
                if (usable(use)) {
                    namesByFile_[use.kind == XACompletionUse::Kind::Header ? XASDKHeaderSpelling(use.name) : use.name]
                        .insert(index);
                }
            }
        }
        for (std::size_t index : failing) {
            for (const XACompletionTypeNeed &need : states_[index].findings.typeNeeds) {
                if (usableType(need.type) && refine(need)) {
                    importHeadersOfType(need.type, job_.compilations[index].objectiveC);
                    changed = true;
                }
            }
        }
        return changed;
    }

    // Imports the SDK header that declares a name, for an Objective-C file; for a C file, includes it where a C file's
    // parse read it. False when nothing changed.
    bool importHeaderOf(const std::string &name, bool objectiveC) {
        const std::map<std::string, std::string> &names = objectiveC ? sdkNames_ : cSDKNames_;
        auto declared = names.find(name);
        if (declared == names.end() || declared->second.empty()) {
            return false;
        }
        return objectiveC ? declarations_.addImport(declared->second) : declarations_.addCInclude(declared->second);
    }

    // The generated header comes before the file's own imports: it imports the SDK headers that declare the types
    // its declarations name (NSBindingName from AppKit, CFStringRef for a C file).
    void importHeadersOfType(const std::string &type, bool objectiveC) {
        for (const std::string &name : identifiersIn(type)) {
            importHeaderOf(name, objectiveC);
        }
    }

    // The same for the types of a use: a method's, a struct's fields', a typedef's, constant's or function's.
    void importHeadersOfTypes(const XACompletionUse &use, bool objectiveC) {
        importHeadersOfType(use.type, objectiveC);
        if (use.method) {
            importHeadersOfType(use.method->returnType, objectiveC);
            for (const std::string &type : use.method->parameterTypes) {
                importHeadersOfType(type, objectiveC);
            }
        }
        for (const auto &[path, type] : use.fields) {
            importHeadersOfType(type, objectiveC);
        }
    }

    // The module map of a framework of the project (found through the -F folders) whose module failed to build.
    bool addProjectModule(const std::string &module, const std::vector<std::string> &arguments) {
        if (XAIsAppleFrameworkName(module)) {
            return false;
        }
        bool added = false;
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            std::string folder = arguments[index].rfind("-F", 0) == 0 ? arguments[index].substr(2) : "";
            if (arguments[index] == "-F" && index + 1 < arguments.size()) {
                folder = arguments[index + 1];
            }
            const std::filesystem::path map =
                std::filesystem::path(folder) / (module + ".framework") / "Modules" / "module.modulemap";
            std::error_code error;
            if (!folder.empty() && std::filesystem::exists(map, error)) {
                added = projectModuleMaps_.insert(map.string()).second || added;
            }
        }
        return added;
    }

    bool refine(const XACompletionTypeNeed &need) {
        switch (need.target) {
        case XACompletionTypeNeed::Target::NameAtUse:
            return declarations_.refineType(need.name, need.type);
        case XACompletionTypeNeed::Target::MethodReturn:
            return declarations_.refineMethodReturn(need.name, need.type);
        case XACompletionTypeNeed::Target::MethodParameter:
            return declarations_.refineMethodParameter(need.name, need.parameterIndex, need.type);
        }
        return false;
    }

    void writeOutputs() {
        headerText_ = declarations_.headerText();
        writeFile(headerPath_, headerText_);
        if (!projectModuleMaps_.empty()) {
            const std::string empty = (folder_ / "empty.modulemap").string();
            writeFile(empty, "// A module map of the project read as empty: its headers are included as they are.\n");
            std::vector<std::pair<std::string, std::string>> files;
            for (const std::string &map : projectModuleMaps_) {
                files.emplace_back(map, empty);
            }
            writeFile(modulesOverlayPath_, XAOverlayText(files));
        }
        if (declarations_.headers().empty()) {
            return;
        }
        // Every header the SDK lacks becomes an empty file of its own, laid into the SDK's folders by the overlay.
        const std::string sdkRoot = job_.compilations.empty() ? "" : XACompletionSDKRoot(job_.compilations.front().arguments);
        std::vector<std::pair<std::string, std::string>> files;
        for (const std::string &header : declarations_.headers()) {
            const std::filesystem::path file = folder_ / "Headers" / header;
            writeFile(file, sdkFileText(header, sdkRoot));
            files.emplace_back((std::filesystem::path(sdkRoot) / header).string(), file.string());
        }
        writeFile(overlayPath_, XAOverlayText(files));
    }

    // The spelling of a framework header whose framework name or header name differs from an SDK framework's or a
    // framework of the project's in letter case only, with the framework's own name and the header's own name where
    // the SDK has it ("WebKit/WebView.h" for "Webkit/WebView.h", "AppKit/AppKit.h" for "Appkit/Appkit.h"), or of
    // a header of the SDK's usr/include spelt with another letter case ("libproc.h" for "Libproc.h"); no value for any
    // other header.
    std::optional<std::string> correctlyCasedSpelling(const std::string &path, const std::string &sdkRoot) const {
        if (path.starts_with("usr/include/")) {
            return XASDKSystemHeaderIgnoringCase(path.substr(std::string("usr/include/").size()), sdkRoot);
        }
        if (!path.starts_with("System/Library/Frameworks/")) {
            return std::nullopt;
        }
        const std::string spelling = XASDKHeaderSpelling(path);
        const std::size_t slash = spelling.find('/');
        if (slash == std::string::npos) {
            return std::nullopt;
        }
        if (XASDKFrameworkNameIgnoringCase(spelling.substr(0, slash), sdkRoot).empty()) {
            return XAProjectFrameworkHeaderIgnoringCase(spelling, projectFrameworkFolders_);
        }
        return XASDKFrameworkHeaderIgnoringCase(spelling, sdkRoot);
    }

    // An SDK file the stand-in lacks: a header is empty, or imports the header it names when its framework is spelt
    // with another letter case; a framework's module map has its umbrella header.
    std::string sdkFileText(const std::string &path, const std::string &sdkRoot) const {
        const std::size_t framework = path.find(".framework/Modules/module.modulemap");
        if (framework == std::string::npos) {
            if (const std::optional<std::string> spelling = correctlyCasedSpelling(path, sdkRoot)) {
                return XAFrameworkAliasText(*spelling);
            }
            return "// An SDK header the SDK stand-in lacks; what it declares is completed from use.\n";
        }
        const std::string name = std::filesystem::path(path.substr(0, framework)).filename().string();
        return "// A module the SDK stand-in lacks; what it declares is completed from use.\nframework module " + name +
               " {\n  umbrella header \"" + name + ".h\"\n  export *\n  module * { export * }\n}\n";
    }

    XACompletionOutcome outcome(int rounds, double seconds) {
        XACompletionOutcome outcome;
        std::size_t failedAtFirst = 0;
        std::size_t completed = 0;
        std::size_t stillFailing = 0;
        std::size_t blocked = 0;
        // A project module map read as empty completes a file as much as a declaration does.
        const bool completedAnything = !declarations_.empty() || !projectModuleMaps_.empty();
        for (std::size_t index = 0; index < states_.size(); ++index) {
            const XAFileState &state = states_[index];
            failedAtFirst += state.failedAtFirst ? 1 : 0;
            blocked += state.findings.blockingHeader ? 1 : 0;
            const bool completable = state.failedAtFirst && !state.findings.blockingHeader;
            stillFailing += completable && state.findings.hasErrors ? 1 : 0;
            // Only a file that a round parsed with the completion gets its arguments: one that no round reached
            // (nothing it asks for could be completed) has nothing to gain from them.
            if (completable && state.parsedWithCompletion && completedAnything) {
                outcome.completedSources.insert(job_.compilations[index].source);
                completed += state.findings.hasErrors ? 0 : 1;
            }
        }
        if (!outcome.completedSources.empty()) {
            outcome.prefixHeaderCompleted = prefixHeaderFails_;
            outcome.arguments = completionArguments();
            if (!declarations_.headers().empty()) {
                outcome.arguments.erase(outcome.arguments.begin(), outcome.arguments.begin() + 2);
            }
        }
        if (!declarations_.headers().empty()) {
            outcome.targetArguments = {"-ivfsoverlay", overlayPath_};
        }
        outcome.targetArguments.insert(outcome.targetArguments.end(), aliasArguments_.begin(), aliasArguments_.end());
        XACompletionRecord record{states_.size(), failedAtFirst, completed, stillFailing, blocked, rounds, seconds, {}};
        for (const std::string &name : declarations_.completedNames()) {
            std::string key = name.front() == '<' ? name.substr(1, name.size() - 2) : name;
            if (const std::size_t blank = key.find(' ');
                key.size() > 2 && key[1] == '[' && blank != std::string::npos) {
                key = key.substr(blank + 1, key.size() - blank - 2); // "-[NSWindow foo:]": the selector
            }
            auto files = namesByFile_.find(key);
            record.names[name] = files == namesByFile_.end() ? 1 : files->second.size();
        }
        writeFile(folder_ / "record.json", XACompletionRecordText(record));
        return outcome;
    }

    const XACompletionJob &job_;
    std::filesystem::path folder_;
    std::string headerPath_;
    std::string overlayPath_;
    std::string modulesOverlayPath_;
    std::vector<XAFileState> states_;
    XACompletionPreambles preambles_;
    XASDKHeaderDeclarations sdkHeaders_;      // what the SDK headers declare, read once for all parses
    std::set<std::string> projectModuleMaps_; // module maps of the project's frameworks, read as empty
    std::set<std::string> projectNames_;
    std::set<std::string> projectMethodKeywords_; // the first keywords of the project's methods ("scanURL:")
    std::vector<std::string> projectFrameworkFolders_;
    std::vector<std::string> aliasArguments_; // the overlay of the project's frameworks' miscased headers, or none
    std::vector<std::string> fileOverlayArguments_; // the overlay of the files that are not regular, or none
    std::map<std::string, std::string> sdkNames_;
    std::map<std::string, std::string> cSDKNames_; // those that C files' parses read
    XACompletionDeclarations declarations_;
    std::string headerText_;
    bool prefixHeaderFails_ = false; // a first parse had errors in the prefix header
    std::map<std::string, std::set<std::size_t>> namesByFile_;
};

} // namespace

XACompletionOutcome XARunCompletion(const XACompletionJob &job) { return XACompletion(job).run(); }
