#pragma once

// The SDK completion of a target's build log. Real code uses far more of the SDK than the hand-written SDK stand-in
// declares, so when the xcodebuild stand-in prints a dry run's log it has the SDK completion tool
// (<developer>/usr/libexec/sdk-completion, completion/XACompletionRun.h) derive, from the target's own code, the
// declarations and headers the stand-in lacks, and hands them to the compiler through the compile lines it logs (of
// the targets the command line names, or of every target of a scheme's build):
//
// - the files that had compiler errors the completion addresses get "-Wno-incomplete-umbrella -include
//   <folder>/SDKCompletion.h" after their prefix header and flags (a file that parses gets nothing);
// - when the prefix header itself uses what the completion declares, those arguments go into the steps that
//   precompile it (every line that includes the precompiled header then has them), and before the prefix header on
//   lines that include it as it is;
// - every compile line of the target, precompiled headers' too, gets "-ivfsoverlay <folder>/overlay.yaml" when
//   SDK headers the stand-in lacks were made (inert for files that never include one); in a build that defers (below),
//   always, the overlay empty when the completion made none;
// - and "-ivfsoverlay <folder>/framework-aliases-overlay.yaml" when the target imports headers with another letter
//   case than they have (support/XAFrameworkAliases.h).
//
// The folder is the target's SDKCompletion folder under the OBJROOT the command line names (a dry run without one
// completes nothing, since it writes nothing), so the completion is kept with the build products
// the log names. A dry run of an unchanged target reuses the outcome of the last one instead of completing again:
// the job (every compile line) and the size and time of every source file must be what they were. A build into
// other folders reuses the outcome of an earlier build of the same job from the store (XASDKCompletionStore.h).
//
// No completion without the tool, for a target without compile steps, or when the environment variable
// TESSARY_SDK_COMPLETION is "NO".
//
// A checker that parses every file of the target anyway can have only the files whose own parse shows gaps completed,
// instead of the build parsing them all first. Two build settings of the command line ask for that:
//
// - TESSARY_SDK_COMPLETION_DEFERRED=YES: a target whose outcome is not known yet (neither from the last build nor from
//   the store) is not completed; its compile lines are printed as they are, naming of the completion only its two
//   overlays, laid out at once, that every later line of the target names as well (a compile line that changes after
//   the first build would have the checker's module cache build every module again): of the SDK headers, written
//   empty until the completion makes some, and of the target's framework aliases (support/XAFrameworkAliases.h). A
//   module built while the SDK headers' overlay is empty stays current once it is filled, since a module could not
//   include a header the stand-in lacks. A step "DeferredSDKCompletion <completion folder>" ends the target's
//   section, which tells the checker that it may ask;
// - TESSARY_SDK_COMPLETION_REQUEST=<file>: the file names a deferred target's completion folder on its first line and
//   the sources to complete on the others (each written as an argument of the build log); that target is completed with
//   only those sources parsed in the first round, and the outcome is kept as the whole job's, so that later builds of
//   the unchanged target reuse it. With none, nothing is parsed and nothing completed: the build itself writes the
//   target's record and outcome, as the tool would, without running it. The other targets stay deferred.
//
// A request that names no file needs nothing of the build but what the deferring build knew: that build writes the
// job (with no file to parse), its key and the outcome of no parse into the completion folder, and the request
// finishes the target from them alone (XAFinishDeferredSDKCompletionWithoutParse), without planning the build. It
// then logs no target: the compile lines of a target finished so are those its deferring build printed.

#include "core/XAHeaderMap.h"
#include "platform/devtools/support/XASDKCompletionJob.h"
#include "platform/devtools/support/XASDKCompletionStore.h"
#include "platform/devtools/xcodebuild/XAXcodebuildBuildSteps.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// How the build completes, from its command-line settings: all at once (neither setting), deferred, or on request.
struct XASDKCompletionDeferral {
    bool deferred = false;
    std::optional<std::string> requestedFolder;
    std::set<std::string> requestedSources;

    // A request file that cannot be read is a warning, and the build defers its targets.
    static XASDKCompletionDeferral
    fromCommandLineSettings(const std::vector<std::pair<std::string, std::string>> &settings,
                            std::vector<std::string> &warnings);
};

// Finishes the target of a request that names no file from what its deferring build wrote, and true; or true when an
// earlier request finished it so. False for any other build, or when the folder holds nothing to finish from (a build
// by other tools, or one that did not defer): the build then plans the target and completes it as above. The folder is
// read and written only when it lies below `buildRoots` (the OBJROOT and SYMROOT of the command line) with the links on
// its way resolved: a link there that leads elsewhere is none the build made, and the planned build refuses it too.
bool XAFinishDeferredSDKCompletionWithoutParse(const XASDKCompletionDeferral &deferral,
                                               const std::vector<std::string> &buildRoots);

// The completions of a build's targets, run together: `add` prepares a target's completion, reusing the outcome of
// the last one when its job is unchanged; `run` completes the targets that need it in one run of the tool, which runs
// them side by side, and applies each outcome to its target's compile steps. A target whose completion fails gets a
// warning and its compile lines as they are. The builds added must live until `run` returns.
class XASDKCompletionBatch {
public:
    explicit XASDKCompletionBatch(const std::string &developerDirectory, XASDKCompletionDeferral deferral = {});

    // `projectHeaders` gives the entries of the header map that the completion's parses read in place of the maps
    // the compile lines name (XAProjectHeaderMap.h); asked only when they name maps.
    void add(XAStandInTargetBuild &build, const std::function<XAHeaderMapEntries()> &projectHeaders);
    void run();

private:
    struct XAPendingCompletion {
        XAStandInTargetBuild *build;
        std::string key;
        XASDKCompletionStore store;
        std::optional<XACompletionOutcome> outcome; // known before the run when the job is unchanged or stored
        bool runsTool = true; // false when its outcome is written without the tool (a request that names no file)
    };

    std::string tool_;
    // The states of the completion tool and of the developer directory's version.plist (which laying out the SDK
    // headers anew touches): a completion made by other tools or for other SDK headers is not reused.
    std::string toolsStamp_;
    bool enabled_ = false;
    XASDKCompletionDeferral deferral_;
    std::vector<XAPendingCompletion> completions_;
};
