#include "platform/devtools/xcodebuild/XAXcodebuildSDKCompletion.h"

#include "core/XAConfinedWrites.h"
#include "core/XAFileSystemOverlay.h"
#include "core/XAHashing.h"
#include "core/XAHeaderMap.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XATask.h"
#include "platform/devtools/support/XAFrameworkAliases.h"
#include "platform/devtools/support/XASDKCompletionJob.h"
#include "platform/devtools/support/XASDKCompletionStore.h"
#include "project/XAParsingArguments.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

// What a deferring build leaves for finishing its target without parsing a file
// (XAFinishDeferredSDKCompletionWithoutParse).
constexpr const char *kDeferredFinish = "deferred-finish.json";

// The files of a completion folder that belong to this build alone: the job and its key, the parses' caches, the
// header map made for them, and what finishing a deferred target takes.
const std::vector<std::string> kLocalFiles = {"job.json", "job.key", "Preambles", "ProjectHeaders.hmap",
                                              kDeferredFinish};

bool isCompileStep(const XAStandInBuildStep &step) {
    return !step.header.empty() && step.header.front() == "CompileC" && step.header.size() >= 6;
}

bool isCompilerStep(const XAStandInBuildStep &step) {
    return !step.header.empty() && (step.header.front() == "CompileC" || step.header.front() == "ProcessPCH" ||
                                    step.header.front() == "ProcessPCH++");
}

// Where the output options of a logged compile line start ("-MMD -MT dependencies ..."): what the completion adds
// goes before them, after the prefix header and the file's own flags.
std::vector<std::string>::iterator outputOptions(std::vector<std::string> &command) {
    auto found = std::find(command.rbegin(), command.rend(), "-MMD");
    return found == command.rend() ? command.end() : std::prev(found.base());
}

bool isMissingHeaderMap(const std::string &argument) {
    return argument.ends_with(".hmap") && !std::filesystem::exists(argument);
}

bool namesMissingHeaderMap(const XAStandInBuildStep &step) {
    return std::any_of(step.command.begin(), step.command.end(), [](const std::string &argument) {
        return isMissingHeaderMap(argument.starts_with("-I") ? argument.substr(2) : argument);
    });
}

// What stands in for the header maps that the logged lines name and a dry run does not write: one map of the
// project's headers (XAProjectHeaderMap.h) written into the completion folder, which finds them as the checker's
// stand-ins for the maps do, whatever the case of the name; and, after it, the folders of the project's headers.
// Quoted imports look in the map first, as in the project headers' map of Xcode; angled ones look in the map and the
// folders only after the SDK: a project header named as one of the SDK's (iSH's kernel/time.h, signal.h, errno.h)
// is not in the maps that angled imports search unless a Headers phase holds it, so it must not hide <time.h>.
std::vector<std::string> headerMapStandInArguments(const XAStandInTargetBuild &build, const XAHeaderMapEntries &entries,
                                                   std::string &mapContents) {
    std::vector<std::string> arguments;
    const std::string map = (std::filesystem::path(build.completionFolder) / "ProjectHeaders.hmap").string();
    mapContents = XAHeaderMapFileContents(entries);
    if (XAWriteHeaderMapFile(map, entries, nullptr)) {
        arguments.insert(arguments.end(), {"-iquote", map, "-idirafter", map});
    }
    for (const std::string &headerFolder : build.projectHeaderFolders) {
        arguments.insert(arguments.end(), {"-idirafter", headerFolder});
    }
    return arguments;
}

// The arguments a parse of the step's file needs: the line without the compiler, the output options and the source,
// with the prefix header itself in place of its precompiled header (a dry run makes none), and what stands in for
// the header maps in their place.
XACompletionCompilation compilationOf(const XAStandInBuildStep &step, const XAStandInTargetBuild &build,
                                      const std::vector<std::string> &mapStandIns) {
    std::vector<std::string> command = step.command;
    command.erase(outputOptions(command), command.end());
    XACompletionCompilation compilation{step.header[2], step.workingDirectory, {}, false, build.modulesCacheFolder};
    bool mapStandInsAdded = false;
    for (std::size_t index = 1; index < command.size(); ++index) {
        const std::string &argument = command[index];
        const bool quoted =
            argument == "-iquote" && index + 1 < command.size() && isMissingHeaderMap(command[index + 1]);
        if (quoted || (argument.starts_with("-I") && isMissingHeaderMap(argument.substr(2)))) {
            if (!mapStandInsAdded) {
                compilation.arguments.insert(compilation.arguments.end(), mapStandIns.begin(), mapStandIns.end());
                mapStandInsAdded = true;
            }
            index += quoted ? 1 : 0;
            continue;
        }
        compilation.arguments.push_back(argument);
        if (argument == "-include" && index + 1 < command.size()) {
            auto prefix = build.prefixHeaderSources.find(command[index + 1]);
            compilation.arguments.push_back(prefix != build.prefixHeaderSources.end() ? prefix->second
                                                                                      : command[index + 1]);
            ++index;
        }
    }
    compilation.objectiveC = step.header[5] == "objective-c" || step.header[5] == "objective-c++";
    // Response files are read here, as the checker reads them, so that the parse judges their options: the project's
    // flags may name where the compiler writes (a modules cache behind -Xclang), and the completion's parses admit
    // none of them and build their modules in the build's own cache (XACompletionParseArguments).
    compilation.arguments = XAExpandResponseFiles(compilation.arguments, compilation.workingDirectory);
    return compilation;
}

// A file of the completion folder; empty when it cannot be read (a first run has none).
std::string readFile(const std::filesystem::path &path) {
    return XAContentsOfFile(path.string(), nullptr).value_or("");
}

// A file's size and modification time, as a line of a job's key.
std::string fileStamp(const std::filesystem::path &path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const auto time = std::filesystem::last_write_time(path, error);
    return "\n" + path.string() + " " + std::to_string(error ? 0 : size) + " " +
           std::to_string(error ? 0 : time.time_since_epoch().count());
}

// A source file's line of a job's key: its stamp, or the digest of its contents for a file the build writes below its
// own folders (a class generated from a Core Data model), which every build writes afresh.
std::string sourceStamp(const std::string &source, const std::vector<std::string> &buildRoots) {
    for (const std::string &root : buildRoots) {
        if (!root.empty() && source.starts_with(root + "/")) {
            return "\n" + source + " " + xa_SHA256Hash(readFile(source));
        }
    }
    return fileStamp(source);
}

// What a completion depends on: the job, the header map it reads, each source file, and the headers in the project's
// header folders (a header that comes to declare a name the completion declared would clash with it); with the
// build's folders in place of their paths, so that builds into other folders share it.
std::string jobKey(const XACompletionJob &job, const std::string &jobText, const std::string &mapContents,
                   const XAStandInTargetBuild &build, const XASDKCompletionStore &store) {
    std::string key = jobText + mapContents;
    for (const XACompletionCompilation &compilation : job.compilations) {
        key += sourceStamp(compilation.source, build.buildRoots);
    }
    const std::vector<std::string> &headerFolders = build.projectHeaderFolders;
    std::set<std::filesystem::path> headers; // in a defined order
    for (const std::string &folder : headerFolders) {
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() == ".h") {
                headers.insert(entry.path());
            }
        }
    }
    for (const std::filesystem::path &header : headers) {
        key += fileStamp(header);
    }
    return xa_SHA256Hash(store.relocated(key));
}

void insertBeforeOutputOptions(XAStandInBuildStep &step, const std::vector<std::string> &arguments) {
    step.command.insert(outputOptions(step.command), arguments.begin(), arguments.end());
}

// The `-include` of the line's prefix header, precompiled or included as it is; the end when there is none.
std::vector<std::string>::iterator prefixHeaderInclude(std::vector<std::string> &command,
                                                       const XAStandInTargetBuild &build, bool precompiled) {
    for (auto argument = command.begin(); argument != command.end() && std::next(argument) != command.end();
         ++argument) {
        if (*argument == "-include" && build.prefixHeaderSources.count(*std::next(argument)) == (precompiled ? 1 : 0)) {
            return argument;
        }
    }
    return command.end();
}

// A line that reads the project's module maps as empty cannot use the precompiled prefix header, made with them as
// they are (clang refuses a precompiled header made under other file-system overlays): it includes the prefix header
// as it is instead.
void includePrefixHeaderAsItIs(std::vector<std::string> &command, const XAStandInTargetBuild &build) {
    const auto include = prefixHeaderInclude(command, build, true);
    if (include != command.end()) {
        *std::next(include) = build.prefixHeaderSources.at(*std::next(include));
    }
}

// The completion's arguments go where the prefix header can use what they declare: into the step that precompiles
// it (whose header then serves every line that includes it), or before a prefix header included as it is.
void applyOutcome(XAStandInTargetBuild &build, const XACompletionOutcome &outcome) {
    // The file arguments' own overlay is the one of the project's module maps (the SDK's goes to every line).
    const bool readsModuleMapsAsEmpty =
        std::find(outcome.arguments.begin(), outcome.arguments.end(), "-ivfsoverlay") != outcome.arguments.end();
    for (XAStandInBuildStep &step : build.steps) {
        if (!isCompilerStep(step)) {
            continue;
        }
        insertBeforeOutputOptions(step, outcome.targetArguments);
        if (!isCompileStep(step)) {
            if (outcome.prefixHeaderCompleted) {
                insertBeforeOutputOptions(step, outcome.arguments);
            }
            continue;
        }
        const auto prefix = prefixHeaderInclude(step.command, build, false);
        if (outcome.prefixHeaderCompleted && prefix != step.command.end()) {
            step.command.insert(prefix, outcome.arguments.begin(), outcome.arguments.end());
        } else if (outcome.completedSources.count(step.header[2])) {
            if (readsModuleMapsAsEmpty) {
                includePrefixHeaderAsItIs(step.command, build);
            }
            insertBeforeOutputOptions(step, outcome.arguments);
        }
    }
}

// The overlay of the SDK headers that the completion makes and the stand-in lacks (completion/XACompletionRun.h).
std::string sdkHeadersOverlay(const XAStandInTargetBuild &build) {
    return (std::filesystem::path(build.completionFolder) / "overlay.yaml").string();
}

// Writes the overlay of the SDK headers with no header in it, unless it is so already, and returns the arguments that
// name it; none when it cannot be written. A module built while it is empty stays current once the completion fills
// it: what it adds are headers the stand-in lacks, which no module built before could include (clang checks the
// inputs a module read, and builds again one whose inputs changed).
std::vector<std::string> emptySDKHeadersOverlay(const XAStandInTargetBuild &build) {
    const std::string overlay = sdkHeadersOverlay(build);
    if (!XAWriteFileIfChanged(overlay, XAOverlayText({}))) {
        return {};
    }
    return {"-ivfsoverlay", overlay};
}

// The target arguments of an outcome as a deferring build applies them: they name the overlay of the SDK headers, an
// empty one when the completion made none, as the target's deferred lines did.
XACompletionOutcome withSDKHeadersOverlay(XACompletionOutcome outcome, const XAStandInTargetBuild &build) {
    std::vector<std::string> &arguments = outcome.targetArguments;
    if (std::find(arguments.begin(), arguments.end(), sdkHeadersOverlay(build)) == arguments.end()) {
        const std::vector<std::string> overlay = emptySDKHeadersOverlay(build);
        arguments.insert(arguments.begin(), overlay.begin(), overlay.end());
    }
    return outcome;
}

// Every compiler step of a deferred target names the overlays that the completion's outcome will (its target
// arguments, as a deferring build applies them): of the SDK headers, empty until the completion makes some, and of
// its framework aliases, so that the compile lines a checker parses first are those of every later build. Returns the
// arguments of the aliases.
std::vector<std::string> applyDeferredOverlays(XAStandInTargetBuild &build,
                                               const std::vector<XACompletionCompilation> &compilations) {
    std::vector<std::string> arguments = emptySDKHeadersOverlay(build);
    const std::vector<std::string> aliases = XAWriteFrameworkAliases(compilations, build.completionFolder);
    arguments.insert(arguments.end(), aliases.begin(), aliases.end());
    for (XAStandInBuildStep &step : build.steps) {
        if (isCompilerStep(step)) {
            insertBeforeOutputOptions(step, arguments);
        }
    }
    return aliases;
}

// The step that ends a deferred target's section: the checker finds the folder to name in its request there.
XAStandInBuildStep deferredCompletionStep(const XAStandInTargetBuild &build, const std::string &tool) {
    XAStandInBuildStep step;
    step.header = {"DeferredSDKCompletion", build.completionFolder};
    const auto compile = std::find_if(build.steps.begin(), build.steps.end(), isCompileStep);
    step.workingDirectory = compile->workingDirectory;
    step.command = {tool, (std::filesystem::path(build.completionFolder) / "job.json").string(),
                    (std::filesystem::path(build.completionFolder) / "outcome.json").string()};
    return step;
}

// A completion whose first round parses no file (a checker's request that names none of the target's files: none
// showed gaps) ends with that round, as the tool's would: the target's record counts its files, none with errors, and
// its outcome completes no file and names the overlay of the target's framework aliases (given by their arguments).
// Made here, without the tool, whose start and reading of the job and of every file would only find that.
std::string recordOfNoParse(const XACompletionJob &job) {
    XACompletionRecord record;
    record.files = job.compilations.size();
    return XACompletionRecordText(record);
}

std::string outcomeOfNoParse(std::vector<std::string> aliases) {
    XACompletionOutcome outcome;
    outcome.targetArguments = std::move(aliases);
    return XACompletionOutcomeText(outcome);
}

void writeOutcomeOfNoParse(const XACompletionJob &job, const std::filesystem::path &folder) {
    XAWriteFileAtomically((folder / "record.json").string(), recordOfNoParse(job), nullptr);
    XAWriteFileAtomically((folder / "outcome.json").string(),
                          outcomeOfNoParse(XAWriteFrameworkAliases(job.compilations, folder)), nullptr);
}

// What finishing a deferred target without parsing a file takes, written by the build that defers it, which knows the
// whole job: the job with no file to parse (the one the deferred step names), and the job's key, the record and
// outcome of no parse and the roots of the store, so that a request that names no file ends the completion as a
// build would, without planning the target again (on a target of thousands of files, that planning, the stamps of
// every file and the log of every line would cost more than all the rest of the request).
void writeDeferredFinish(XACompletionJob job, std::vector<std::string> aliases, const std::string &key,
                         const std::vector<std::string> &storeRoots, const XAConfinedWrites &writes) {
    const std::filesystem::path folder(job.outputFolder);
    job.sources.emplace();
    nlohmann::json finish = nlohmann::json::object();
    finish["key"] = key;
    finish["storeRoots"] = storeRoots;
    finish["record"] = recordOfNoParse(job);
    finish["outcome"] = outcomeOfNoParse(std::move(aliases));
    std::string problem;
    // The key of an earlier job, which is not this one's, would tell a request that the target is finished.
    writes.remove((folder / "job.key").string(), problem);
    if (!writes.writeFile((folder / "job.json").string(), XACompletionJobText(job), problem) ||
        !writes.writeFile((folder / kDeferredFinish).string(), finish.dump(1), problem)) {
        writes.remove((folder / kDeferredFinish).string(), problem); // a request then plans the target
    }
}

// A path of the request file, written as a build log's argument.
std::string requestedPath(const std::string &line) {
    const std::vector<std::string> columns = xa_buildLogLineColumns(line);
    return columns.size() == 1 ? columns.front() : line;
}

} // namespace

XASDKCompletionDeferral
XASDKCompletionDeferral::fromCommandLineSettings(const std::vector<std::pair<std::string, std::string>> &settings,
                                                 std::vector<std::string> &warnings) {
    XASDKCompletionDeferral deferral;
    for (const auto &[name, value] : settings) {
        if (name == "TESSARY_SDK_COMPLETION_DEFERRED") {
            deferral.deferred = value == "YES";
        } else if (name == "TESSARY_SDK_COMPLETION_REQUEST" && !value.empty()) {
            deferral.deferred = true;
            XAError error;
            const std::optional<std::string> text = XAContentsOfFile(value, &error);
            if (!text) {
                warnings.push_back("The SDK completion request cannot be read: " + error.message);
                continue;
            }
            std::istringstream lines(*text);
            std::string line;
            if (std::getline(lines, line) && !line.empty()) {
                deferral.requestedFolder = requestedPath(line);
            }
            while (std::getline(lines, line)) {
                if (!line.empty()) {
                    deferral.requestedSources.insert(requestedPath(line));
                }
            }
        }
    }
    return deferral;
}

bool XAFinishDeferredSDKCompletionWithoutParse(const XASDKCompletionDeferral &deferral,
                                               const std::vector<std::string> &buildRoots) {
    if (!deferral.requestedFolder || !deferral.requestedSources.empty() ||
        !XAConfinedWrites(buildRoots).containsFolder(*deferral.requestedFolder)) {
        return false;
    }
    const std::filesystem::path folder(*deferral.requestedFolder);
    const nlohmann::json finish = nlohmann::json::parse(readFile(folder / kDeferredFinish), nullptr, false);
    if (!finish.is_object()) {
        // Finished by an earlier request: a deferring build leaves no key.
        return std::filesystem::exists(folder / "job.key") && std::filesystem::exists(folder / "outcome.json");
    }
    try {
        const std::string key = finish.at("key").get<std::string>();
        const XASDKCompletionStore store =
            XASDKCompletionStore::inCaches(finish.at("storeRoots").get<std::vector<std::string>>());
        // The outcome before the key, as the tool's run writes them: a key names a completed job.
        if (!XAWriteFileAtomically((folder / "record.json").string(), finish.at("record").get<std::string>(),
                                   nullptr) ||
            !XAWriteFileAtomically((folder / "outcome.json").string(), finish.at("outcome").get<std::string>(),
                                   nullptr) ||
            !XAWriteFileAtomically((folder / "job.key").string(), key, nullptr)) {
            return false;
        }
        store.save(key, folder.string(), kLocalFiles);
    } catch (const nlohmann::json::exception &) {
        return false;
    }
    std::error_code ignored;
    std::filesystem::remove(folder / kDeferredFinish, ignored);
    return true;
}

XASDKCompletionBatch::XASDKCompletionBatch(const std::string &developerDirectory, XASDKCompletionDeferral deferral)
    : tool_(developerDirectory + "/usr/libexec/sdk-completion"),
      toolsStamp_(fileStamp(tool_) + fileStamp(developerDirectory + "/version.plist")), deferral_(std::move(deferral)) {
    const char *enabled = std::getenv("TESSARY_SDK_COMPLETION");
    enabled_ = !(enabled && std::string(enabled) == "NO") && std::filesystem::exists(tool_);
}

void XASDKCompletionBatch::add(XAStandInTargetBuild &build, const std::function<XAHeaderMapEntries()> &projectHeaders) {
    if (!enabled_ || build.completionFolder.empty() ||
        std::none_of(build.steps.begin(), build.steps.end(), isCompileStep)) {
        return;
    }
    const std::filesystem::path folder(build.completionFolder);
    // The folder is named after the target and lies below the build's roots, links on the way resolved: the tool and
    // the store write there.
    const XAConfinedWrites writes(build.buildRoots);
    std::string problem;
    if (!writes.makeFolder(build.completionFolder, problem)) {
        build.warnings.push_back("The SDK completion cannot start: " + problem);
        return;
    }
    const bool namesHeaderMaps = std::any_of(build.steps.begin(), build.steps.end(), [](const auto &step) {
        return isCompileStep(step) && namesMissingHeaderMap(step);
    });
    std::string mapContents;
    const std::vector<std::string> mapStandIns =
        namesHeaderMaps ? headerMapStandInArguments(build, projectHeaders(), mapContents) : std::vector<std::string>{};
    XACompletionJob job;
    job.outputFolder = build.completionFolder;
    for (const XAStandInBuildStep &step : build.steps) {
        if (isCompileStep(step)) {
            job.compilations.push_back(compilationOf(step, build, mapStandIns));
        }
    }
    const std::string jobText = XACompletionJobText(job);
    std::vector<std::string> storeRoots = {build.completionFolder};
    storeRoots.insert(storeRoots.end(), build.buildRoots.begin(), build.buildRoots.end());
    XASDKCompletionStore store = XASDKCompletionStore::inCaches(storeRoots);
    const std::string key = jobKey(job, jobText + toolsStamp_, mapContents, build, store);
    XAPendingCompletion pending{&build, key, std::move(store), std::nullopt};
    if (readFile(folder / "job.key") == key) {
        pending.outcome = XACompletionOutcomeFromText(readFile(folder / "outcome.json"));
        if (pending.outcome) {
            pending.store.save(key, build.completionFolder, kLocalFiles);
        }
    } else if (pending.store.restore(key, build.completionFolder)) {
        pending.outcome = XACompletionOutcomeFromText(readFile(folder / "outcome.json"));
        if (pending.outcome) {
            XAWriteFileAtomically((folder / "job.key").string(), key, nullptr);
        }
    }
    std::string toolJobText = jobText;
    if (!pending.outcome && deferral_.deferred) {
        if (deferral_.requestedFolder != build.completionFolder) {
            writeDeferredFinish(job, applyDeferredOverlays(build, job.compilations), key, storeRoots, writes);
            build.steps.push_back(deferredCompletionStep(build, tool_));
            return;
        }
        // The first round parses the requested files of the job; the key stays the whole job's.
        job.sources.emplace();
        for (const XACompletionCompilation &compilation : job.compilations) {
            if (deferral_.requestedSources.count(compilation.source)) {
                job.sources->insert(compilation.source);
            }
        }
        toolJobText = XACompletionJobText(job);
    }
    writes.remove((folder / kDeferredFinish).string(), problem); // the target is completed or known now
    if (!pending.outcome) {
        XAError writeError;
        writes.remove((folder / "outcome.json").string(), problem); // what the tool writes tells that it completed
        if (!XAWriteFileAtomically((folder / "job.json").string(), toolJobText, &writeError)) {
            build.warnings.push_back("The SDK completion cannot start: " + writeError.message);
            return;
        }
        if (job.sources && job.sources->empty()) {
            pending.runsTool = false;
            writeOutcomeOfNoParse(job, folder);
        }
    }
    completions_.push_back(std::move(pending));
}

void XASDKCompletionBatch::run() {
    std::vector<std::string> arguments;
    for (const XAPendingCompletion &completion : completions_) {
        if (!completion.outcome && completion.runsTool) {
            const std::filesystem::path folder(completion.build->completionFolder);
            arguments.push_back((folder / "job.json").string());
            arguments.push_back((folder / "outcome.json").string());
        }
    }
    std::optional<std::string> failure;
    if (!arguments.empty()) {
        const XATaskResults results = XATask::xa_execute(tool_, arguments);
        if (results.exitStatus != 0) {
            failure = "The SDK completion failed with status " + std::to_string(results.exitStatus) + ": " +
                      results.standardError.value_or("");
        }
    }
    for (XAPendingCompletion &completion : completions_) {
        const std::filesystem::path folder(completion.build->completionFolder);
        if (!completion.outcome) {
            completion.outcome = XACompletionOutcomeFromText(readFile(folder / "outcome.json"));
            if (!completion.outcome) {
                completion.build->warnings.push_back(failure.value_or("The SDK completion wrote no outcome."));
                continue;
            }
            XAWriteFileAtomically((folder / "job.key").string(), completion.key, nullptr);
            completion.store.save(completion.key, completion.build->completionFolder, kLocalFiles);
        }
        applyOutcome(*completion.build, deferral_.deferred
                                            ? withSDKHeadersOverlay(*completion.outcome, *completion.build)
                                            : *completion.outcome);
    }
    completions_.clear();
}
