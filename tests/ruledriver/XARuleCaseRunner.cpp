/*
 * Runs one rule case from start to finish and returns its problems, with an empty list meaning it
 * passed. XARunRuleCase makes a temporary CaseFolder and has XAMakeRuleCaseProject build the
 * project there, then builds the case's XAConfiguration from its options. buildCase loads and
 * builds that project, and runRule applies the rule in its phases, passing the per-file phase
 * through checkFiles. The errors the rule reported are then set against the case's expected
 * errors, and Comparison sets the findings against the case's markers and other expected findings,
 * then checks the markup each finding puts on its page. Every step appends to one shared problems
 * vector instead of stopping the run.
 */
#include "ruledriver/XARuleCaseRunner.h"

#include "codemodel/XABuild.h"
#include "core/XAMessageQueue.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XATemporaryFiles.h"
#include "engine/XACursorRulePhase.h"
#include "engine/XARuleContext.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectTarget.h"
#include "ruledriver/XARuleCaseProject.h"

#include <filesystem>
#include <regex>
#include <unordered_set>

namespace {

// A folder for one case's project, removed with everything in it when the case is done.
class CaseFolder {
public:
    // When no temporary directory can be made the path is empty, and XARunRuleCase stops on that.
    CaseFolder() : path_(XATemporaryDirectoryPath("tessary-rule-case-XXXXXX").value_or("")) {}
    // Removal errors are swallowed, so a destructor never throws while a case ends.
    ~CaseFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Not copyable: a copy would remove the same folder twice.
    CaseFolder(const CaseFolder &) = delete;
    CaseFolder &operator=(const CaseFolder &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// Each error message in the queue becomes one problem prefixed with `what`; warnings and other
// messages are not reported.
void addErrorsOf(const XAMessageQueue &queue, const std::string &what, std::vector<std::string> &problems) {
    for (const XAProgressMessage &message : queue.errorProgressMessages()) {
        problems.push_back(what + ": " + message.logMessage());
    }
}

// The errors the rule reported against those the case expects: each expected one must be there, and every one
// reported must be expected.
void compareErrors(const XARuleCase &ruleCase, const XAMessageQueue &ruleMessages, std::vector<std::string> &problems) {
    // One flag per expected error. A single reported error can satisfy several expectations, and
    // an expectation can be met by several errors.
    std::vector<bool> expectationMet(ruleCase.expectedErrors.size());
    for (const XAProgressMessage &message : ruleMessages.errorProgressMessages()) {
        bool expected = false;
        for (std::size_t i = 0; i < ruleCase.expectedErrors.size(); ++i) {
            if (xa_containsSubstring(message.logMessage(), ruleCase.expectedErrors[i].fragment)) {
                expectationMet[i] = expected = true;
            }
        }
        if (!expected) {
            problems.push_back("the rule reported an error: " + message.logMessage());
        }
    }
    for (std::size_t i = 0; i < ruleCase.expectedErrors.size(); ++i) {
        if (!expectationMet[i]) {
            problems.push_back("case file line " + std::to_string(ruleCase.expectedErrors[i].caseFileLine) +
                               ": no error containing \"" + ruleCase.expectedErrors[i].fragment + "\"");
        }
    }
}

// The configuration of the case: no build-log cache, and the case's rule options, each checked against the rule.
XAConfiguration caseConfiguration(const XARuleDescriptor &rule, const XARuleCase &ruleCase,
                                  std::vector<std::string> &problems) {
    XAConfiguration configuration;
    // Turns off the cache option before the case's options are applied.
    configuration.setValue(false, *XAConfiguration::appOptionWithLongName(XAConfiguration::kCacheBuildLog));
    for (const auto &[name, json] : ruleCase.options) {
        const XARuleOptionGroup *group = nullptr;
        // No break: when several groups have an option of that name, the last one in
        // rule.optionGroups wins.
        for (const XARuleOptionGroup &candidate : rule.optionGroups) {
            if (candidate.optionWithLongName(name)) {
                group = &candidate;
            }
        }
        if (!group) {
            problems.push_back("the rule " + rule.shortName + " has no option " + name);
            continue;
        }
        const XARuleOption &option = *group->optionWithLongName(name);
        // The value is checked against the option before it is stored. An invalid or unknown
        // option becomes a problem and is skipped, and the rest are still applied.
        const XAOptionValue value = XAOptionValue::fromValue(json);
        XAError error;
        if (!option.valueIsValid(value, &error)) {
            problems.push_back("the option " + name + " does not take " + json.description() + ": " + error.message);
            continue;
        }
        configuration.setValue(value, option, group->shortName);
    }
    return configuration;
}

// The checked project, target, configuration and build, or problems.
struct CheckedBuild {
    std::shared_ptr<XAProject> project;
    std::shared_ptr<XAProjectTarget> target;
    std::shared_ptr<XAProjectBuildConfiguration> buildConfiguration;
    std::shared_ptr<XABuild> build;
};

std::optional<CheckedBuild> buildCase(const XARuleCaseProject &made, const XAConfiguration &configuration,
                                      std::vector<std::string> &problems) {
    CheckedBuild checked;
    XAMessageQueue loading;
    checked.project = XAProject::projectWithXcodeproj(made.xcodeprojPath);
    // A project that does not load yields the loader's error messages as problems.
    if (!checked.project->loadProject(loading.progressHandler())) {
        addErrorsOf(loading, "the case's project does not load", problems);
        return std::nullopt;
    }
    checked.target = checked.project->primaryAppTarget();
    // A configuration the case names is looked up by name; otherwise the project's default is
    // used.
    checked.buildConfiguration = made.configurationName
                                     ? checked.project->buildConfigurationForName(*made.configurationName)
                                     : checked.project->defaultBuildConfiguration();
    if (!checked.target || !checked.buildConfiguration) {
        problems.push_back("the case's project has no app target or no such build configuration");
        return std::nullopt;
    }
    checked.build =
        std::make_shared<XABuild>(checked.project, checked.target, checked.buildConfiguration, configuration);
    // As a check does: only a file whose own parse shows gaps of the SDK stand-in is completed (checkFiles).
    checked.build->setDefersSDKCompletion(true);
    XAMessageQueue building;
    // A failed build reports the build queue's errors; on success the build is kept for the rule
    // context and checkFiles.
    if (!checked.build->processBuildWithPermissionToProcessPCHs(true, building.progressHandler())) {
        addErrorsOf(building, "the case's project does not build", problems);
        return std::nullopt;
    }
    // As the checking run does before the rules: the XIB and storyboard files of the build are read.
    checked.build->parseAndCacheXIBs();
    return checked;
}

void append(XADiagnostics &all, XADiagnostics found) {
    all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

// Every file of the target through the per-file phase of a checking run, the files with SDK gaps completed as a check
// completes them; a file that does not compile is a problem.
XADiagnostics checkFiles(const XARuleDescriptor &rule, XARuleContext &context, XABuild &build,
                         std::vector<std::string> &problems) {
    XACursorRulePhase::CompilationInfos infos;
    // Every compilation info of the build is passed to the phase, whatever the target's file
    // order.
    for (const auto &[path, info] : build.compilationInfosByFilePath()) {
        infos.push_back(info);
    }
    XAMessageQueue compiling;
    // The phase is made for this single rule.
    XACursorRulePhase phase({&rule}, context, 1);
    if (build.deferredSDKCompletionFolder()) {
        // Without files to complete the completion is not finished: nothing builds the case's project again.
        phase.setSDKGapCompletion(
            [completion = XACursorRulePhase::gapCompletionOfBuild(build)](
                const XACursorRulePhase::CompilationInfos &heldBack, const XAProgressHandler &progress) {
                // An empty hold-back set is returned as it is, without calling the build's
                // completion.
                return heldBack.empty() ? heldBack : completion(heldBack, progress);
            });
    }
    XACursorRulePhaseResult result = phase.run(infos, compiling.progressHandler());
    // Compile errors are recorded as problems, but the diagnostics found are still returned.
    addErrorsOf(compiling, "the case does not compile", problems);
    return std::move(result.diagnostics);
}

// The rule's findings in the case, in the order of its phases, without null and repeated ones.
XADiagnostics runRule(const XARuleDescriptor &rule, XARuleContext &context, XABuild &build,
                      std::vector<std::string> &problems) {
    XADiagnostics found;
    // A rule that does not apply to this context yields no findings at all. That counts as nothing
    // found, not as a failure.
    if (rule.appliesToContext && !rule.appliesToContext(context)) {
        return found;
    }
    if (rule.applyWithContext) {
        append(found, rule.applyWithContext(context));
    }
    // Cursor rules run before-code, per-file and after-code steps in that order, and that is the
    // order their findings keep.
    if (rule.isCursorRule) {
        append(found, rule.applyBeforeCodeWithContext(context));
        append(found, checkFiles(rule, context, build, problems));
        append(found, rule.applyAfterCodeWithContext(context));
    }
    XADiagnostics unique;
    // Duplicates are found through XADiagnostic's hash and equality. The first occurrence is kept
    // in its place, and null diagnostics are dropped.
    std::unordered_set<XADiagnostic> seen;
    for (XADiagnostic &diagnostic : found) {
        if (!diagnostic.isNullDiagnostic() && seen.insert(diagnostic).second) {
            unique.push_back(std::move(diagnostic));
        }
    }
    return unique;
}

// Holds the findings against the markers and expectations of the case.
class Comparison {
public:
    // The flag vectors have one entry per marker and per other expected finding, and each flag is
    // set once that expectation is used.
    Comparison(const XARuleCase &ruleCase, const std::string &projectFolder)
        : case_(ruleCase), projectFolder_(projectFolder),
          caseFolder_(xa_stringByAppendingPathComponent(projectFolder, kXARuleCaseFilesFolder)),
          markerMatched_(ruleCase.markers.size()), otherMatched_(ruleCase.otherFindings.size()) {}

    void compare(const XADiagnostics &findings, std::vector<std::string> &problems) {
        for (const XADiagnostic &finding : findings) {
            // A marker is tried first. Only a finding that matches none goes on to the other
            // expectations, and one matching neither is a problem.
            if (!matchMarker(finding) && !matchOtherFinding(finding)) {
                problems.push_back(describe(finding) + ": a finding without a marker or an expectation");
            }
        }
        for (std::size_t i = 0; i < case_.markers.size(); ++i) {
            const XARuleCaseMarker &marker = case_.markers[i];
            if (!markerMatched_[i]) {
                problems.push_back(marker.fileName + ":" + std::to_string(marker.line) + ":" +
                                   std::to_string(marker.column) + " (case file line " +
                                   std::to_string(marker.caseFileLine) + "): a marker without a finding" +
                                   (marker.identifier ? " with id=" + *marker.identifier : ""));
            }
        }
        for (std::size_t i = 0; i < case_.otherFindings.size(); ++i) {
            const XARuleCaseOtherFinding &expected = case_.otherFindings[i];
            if (!otherMatched_[i]) {
                problems.push_back("case file line " + std::to_string(expected.caseFileLine) + ": no finding " +
                                   (expected.path ? "in " + *expected.path : "without a file") +
                                   (expected.identifier ? " with id=" + *expected.identifier : ""));
            }
        }
        // Info and severity mismatches, gathered while matching, come after the unmatched markers
        // and expectations.
        problems.insert(problems.end(), infoProblems_.begin(), infoProblems_.end());
        for (const XADiagnostic &finding : findings) {
            checkPageMarkup(finding, problems);
        }
    }

private:
    // An expectation with no identifier matches any finding; one with an identifier needs the
    // finding's instanceIdentifier to be equal.
    static bool identifierMatches(const std::optional<std::string> &expected, const XADiagnostic &finding) {
        return !expected || expected == finding.instanceIdentifier();
    }

    // Gives the path relative to the case folder after standardizing it. It returns nullopt for no
    // path or for a path outside that folder.
    std::optional<std::string> caseFileName(const std::optional<std::string> &path) const {
        if (!path) {
            return std::nullopt;
        }
        const std::string standardized = xa_stringByStandardizingPath(*path);
        if (!XAPathIsInsideOrEqual(standardized, caseFolder_)) {
            return std::nullopt;
        }
        return xa_relativePathFromPath(standardized, caseFolder_);
    }

    bool matchMarker(const XADiagnostic &finding) {
        const std::optional<std::string> fileName = caseFileName(finding.filePath());
        // A marker needs a file of the case and a start position. Findings without either go to
        // matchOtherFinding.
        if (!fileName || !finding.startPositionBytes()) {
            return false;
        }
        // A marker that names the finding's identifier first, then one that names none.
        for (bool wantIdentifier : {true, false}) {
            for (std::size_t i = 0; i < case_.markers.size(); ++i) {
                const XARuleCaseMarker &marker = case_.markers[i];
                // Matching needs the same file, the same byte offset and an unused marker. Each
                // marker can be used by only one finding.
                if (!markerMatched_[i] && marker.fileName == *fileName &&
                    marker.offset == finding.startPositionBytes()->offset &&
                    marker.identifier.has_value() == wantIdentifier && identifierMatches(marker.identifier, finding)) {
                    markerMatched_[i] = true;
                    checkInfo(marker.infoFragments, marker.caseFileLine, finding);
                    // A severity is checked only when the marker gives one.
                    if (marker.severity && *marker.severity != finding.severity()) {
                        infoProblems_.push_back(describe(finding) + " (case file line " +
                                                std::to_string(marker.caseFileLine) + "): severity " +
                                                std::to_string(finding.severity()) + " instead of " +
                                                std::to_string(*marker.severity));
                    }
                    return true;
                }
            }
        }
        return false;
    }

    void checkInfo(const std::vector<std::string> &fragments, std::size_t caseFileLine, const XADiagnostic &finding) {
        // A finding without instance info is checked against an empty string, so any non-empty
        // fragment fails.
        const std::string info = finding.instanceInfo() ? finding.instanceInfo()->plainString() : "";
        for (const std::string &fragment : fragments) {
            if (!xa_containsSubstring(info, fragment)) {
                infoProblems_.push_back(describe(finding) + " (case file line " + std::to_string(caseFileLine) +
                                        "): the info \"" + info + "\" does not contain \"" + fragment + "\"");
            }
        }
    }

    // The texts of a finding reach the diagnostics page as HTML. Whatever a case's files hold, the page gets no
    // element and no attribute but those of the checker's markup: a few elements, each with at most its class. The
    // checker's elements nest, so an element that a project text opens or closes (a "</p>" in a literal) shows as
    // one that ends out of turn or is never ended.
    void checkPageMarkup(const XADiagnostic &finding, std::vector<std::string> &problems) const {
        // Matches a whole tag, either opening or closing, for one of the listed elements, with at
        // most one class attribute whose value is one of the listed tessary- classes, ignoring
        // case. Anything else, such as "<p >" or "<a>", fails regex_match.
        static const std::regex checkerElement(
            R"re(</?(p|ul|ol|li|pre|div|code|em|strong)( class="tessary-(string|codesymbol|cfunction|cmacro|typedef|)re"
            R"re(objcclass|objccategory|objcmethod|objcproperty|objcprotocol|filename|filepath|resourcepath|note|)re"
            R"re(accent|target|buildconfig|marker|docs)")?>)re",
            std::regex::icase);
        std::vector<std::string> pages = {finding.ruleName().htmlString(), finding.ruleDescription().htmlString(),
                                          finding.diagnosticDescription().htmlString()};
        if (finding.ruleWarning()) {
            pages.push_back(finding.ruleWarning()->htmlString());
        }
        for (const std::string &html : pages) {
            std::vector<std::string> open;
            // Every '<' starts a tag. When no '>' follows, the tag runs to the end of the text and
            // cannot match the pattern.
            for (std::size_t start = html.find('<'); start != std::string::npos; start = html.find('<', start + 1)) {
                const std::size_t end = html.find('>', start);
                const std::string tag = html.substr(start, end == std::string::npos ? end : end + 1 - start);
                std::smatch match;
                if (!std::regex_match(tag, match, checkerElement)) {
                    problems.push_back(describe(finding) + ": its page gets markup the checker did not write: " + tag);
                } else if (!tag.starts_with("</")) {
                    open.push_back(xa_lowercased(match[1].str()));
                } else if (open.empty() || open.back() != xa_lowercased(match[1].str())) {
                    problems.push_back(describe(finding) + ": its page ends an element out of turn: " + tag + " in " +
                                       html);
                } else {
                    open.pop_back();
                }
            }
            // Only the innermost element left open is named.
            if (!open.empty()) {
                problems.push_back(describe(finding) + ": its page leaves an element open: <" + open.back() + "> in " +
                                   html);
            }
        }
    }

    // A finding elsewhere, or one on a whole file of the case, which no marker can point at.
    bool matchOtherFinding(const XADiagnostic &finding) {
        // A finding a marker could point at never matches here, even if no marker took it.
        if (caseFileName(finding.filePath()) && finding.startPositionBytes()) {
            return false;
        }
        for (std::size_t i = 0; i < case_.otherFindings.size(); ++i) {
            const XARuleCaseOtherFinding &expected = case_.otherFindings[i];
            // A path expectation is relative to the project folder and compared after
            // standardizing both sides. An expectation without a path matches only findings
            // without a file.
            const bool sameFile =
                expected.path
                    ? finding.filePath() && xa_stringByStandardizingPath(*finding.filePath()) ==
                                                xa_stringByStandardizingPath(
                                                    xa_stringByAppendingPathComponent(projectFolder_, *expected.path))
                    : !finding.filePath();
            if (!otherMatched_[i] && sameFile && identifierMatches(expected.identifier, finding)) {
                otherMatched_[i] = true;
                checkInfo(expected.infoFragments, expected.caseFileLine, finding);
                return true;
            }
        }
        return false;
    }

    // Gives a place, an identifier and the description for problem messages. Files outside the
    // case folder are shown relative to the project folder, and findings without a file show "no
    // file".
    std::string describe(const XADiagnostic &finding) const {
        std::string place = "no file";
        if (finding.filePath()) {
            place = caseFileName(finding.filePath())
                        .value_or(
                            xa_relativePathFromPath(xa_stringByStandardizingPath(*finding.filePath()), projectFolder_));
            if (finding.startPositionBytes()) {
                place += ":" + std::to_string(finding.startPositionBytes()->line) + ":" +
                         std::to_string(finding.startPositionBytes()->column);
            }
        }
        return place + " id=" + finding.instanceIdentifier().value_or("(none)") + " \"" +
               finding.diagnosticDescription().plainString() + "\"";
    }

    const XARuleCase &case_;
    std::string projectFolder_;
    std::string caseFolder_;
    std::vector<bool> markerMatched_;
    std::vector<std::string> infoProblems_;
    std::vector<bool> otherMatched_;
};

} // namespace

std::vector<std::string> XARunRuleCase(const XARuleDescriptor *rule, const XARuleCase &ruleCase,
                                       const std::string &fixturesFolder) {
    // The case's own parse problems are reported without creating anything.
    std::vector<std::string> problems = ruleCase.problems;
    if (!rule) {
        problems.push_back("there is no rule named " + ruleCase.ruleShortName);
    }
    if (!problems.empty()) {
        return problems;
    }
    // Everything below runs inside this folder, which is removed when the function returns. That
    // is after every comparison has finished.
    const CaseFolder folder;
    if (folder.path().empty()) {
        return {"cannot create a folder for the case's project"};
    }
    const std::optional<XARuleCaseProject> made =
        XAMakeRuleCaseProject(ruleCase, folder.path(), fixturesFolder, problems);
    // Runs even when the project could not be made, so option problems are reported together with
    // project problems.
    const XAConfiguration configuration = caseConfiguration(*rule, ruleCase, problems);
    const std::optional<CheckedBuild> checked = made ? buildCase(*made, configuration, problems) : std::nullopt;
    // Any problem so far, including an invalid option, stops the case before the rule runs.
    if (!checked || !problems.empty()) {
        return problems;
    }
    XAMessageQueue ruleMessages;
    // Messages the rule reports go to ruleMessages, which compareErrors reads afterwards.
    XARuleContext context(checked->project, checked->target, checked->buildConfiguration, configuration, checked->build,
                          ruleMessages.progressHandler(), {rule});
    const XADiagnostics findings = runRule(*rule, context, *checked->build, problems);
    compareErrors(ruleCase, ruleMessages, problems);
    // The folder is standardized to match the standardized paths of the findings that caseFileName
    // and describe compare against it.
    Comparison(ruleCase, xa_stringByStandardizingPath(made->folder)).compare(findings, problems);
    return problems;
}
