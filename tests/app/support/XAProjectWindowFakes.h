/*
 * Fakes the project window's services for its tests. XAFakeProjectWindowEngine hands out prepared
 * XAFakeProjectDocument objects; each document makes an XAFakeCheckingRun for every
 * operationWithTarget() call and keeps it in runs, and the test then drives that run through
 * send() and finish() as a checking thread would. The fakes count calls and keep what they were
 * given in public fields that tests set beforehand and read afterwards. Members that a loading or
 * checking thread touches are atomics or guarded by a mutex; the rest are plain fields.
 */
#pragma once

// Fakes of the project window's project, checking runs, engine and notifier: a project whose load reports scripted
// messages, runs that the test drives message by message, and a notifier that records what it was given.

#include "app/project/XAProjectWindowServices.h"
#include "engine/XAOperationProgress.h"
#include "engine/XARuleSet.h"

#include <QColor>
#include <QImage>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

class XAFakeCheckingRun : public XACheckingRun {
public:
    // Only stores the handlers and marks the run started and running; nothing is reported until
    // the test calls send() or finish().
    void applyRulesWithProgress(XAProgressHandler progress, std::function<void()> complete) override {
        std::lock_guard lock(mutex_);
        progress_ = std::move(progress);
        complete_ = std::move(complete);
        started = true;
        running = true;
    }
    // A cancelled run reports that it is not running even before finish() is called.
    bool isRunning() const override { return running && !cancelled; }
    bool isCancelled() const override { return cancelled; }
    void cancel() override { cancelled = true; }
    std::optional<XADiagnostics> diagnostics() const override { return finishedDiagnostics; }
    XAOperationProgress *progress() override { return &progressObject_; }
    // Fixed texts, so tests can compare them word for word.
    std::string formattedStatsMessage() const override { return "Checked total 12 code statements."; }
    bool shouldShowSuggestionsForFailedOperation() const override { return showSuggestions; }
    std::string formattedSuggestionsForFailedOperation() const override { return "• Try a clean build."; }
    bool hasFailed() const override { return false; }

    // What the run sends, as a checking thread would.
    void send(const XAProgressMessage &message) {
        // send() and finish() take the same lock, so a progress message and the completion never
        // run at the same time.
        std::lock_guard lock(mutex_);
        progress_(message);
    }
    void finish(XADiagnostics diagnostics) {
        // Diagnostics and running are set before complete_ runs, so the completion handler already
        // sees diagnostics() filled in and isRunning() false.
        finishedDiagnostics = std::move(diagnostics);
        running = false;
        std::lock_guard lock(mutex_);
        complete_();
    }
    // Calls the completion a second time, for tests of a run that completes twice.
    void finishAgain() { complete_(); }

    // Atomic, so tests can poll these flags while another thread starts or cancels the run.
    std::atomic<bool> started{false};
    std::atomic<bool> running{false};
    std::atomic<bool> cancelled{false};
    bool showSuggestions = false;
    std::optional<XADiagnostics> finishedDiagnostics;
    // Copied in by operationWithTarget(), so tests can check which target, build configuration and
    // settings each run was made for.
    std::string targetID;
    std::string buildConfigurationName;
    XAConfiguration configuration;

private:
    std::mutex mutex_;
    XAProgressHandler progress_;
    std::function<void()> complete_;
    XAOperationProgress progressObject_;
};

class XAFakeProjectDocument : public XAProjectDocument {
public:
    // Delivers every scripted message synchronously before counting the load, so by the time a
    // test sees loadCount rise, all messages have been delivered.
    bool loadProjectWithProgress(const XAProgressHandler &progress) override {
        for (const XAProgressMessage &message : loadMessages) {
            progress(message);
        }
        ++loadCount;
        return loadSucceeds;
    }
    std::string xcodeprojPath() const override { return path; }
    std::string projectName() const override { return name; }
    std::optional<std::string> organizationName() const override { return organization; }
    std::optional<std::string> projectHash() const override {
        // Guarded by mutex_, so setHash() on the test thread and reads from another thread do not
        // race.
        std::lock_guard lock(mutex_);
        return hash;
    }
    void setHash(std::string newHash) {
        std::lock_guard lock(mutex_);
        hash = std::move(newHash);
    }
    std::vector<XAProjectTargetItem> targets() const override { return targetItems; }
    std::vector<std::string> buildConfigurationNames() const override { return configurationNames; }
    std::string typeDescriptionForTarget(const std::string &targetID, const std::string &) const override {
        const auto found = typeDescriptions.find(targetID);
        return found == typeDescriptions.end() ? std::string() : found->second;
    }
    QImage representativeIconForTarget(const std::optional<std::string> &targetID,
                                       const std::optional<std::string> &configuration) const override {
        // Icons are keyed "<target>/<configuration>" with a missing part left empty: target "T1"
        // with no configuration looks up "T1/". A miss gives defaultIcon, and every call is
        // counted.
        ++iconLookups;
        const auto found = icons.find(targetID.value_or("") + "/" + configuration.value_or(""));
        return found == icons.end() ? defaultIcon : found->second;
    }
    QImage defaultProjectIcon() const override { return defaultIcon; }
    std::optional<std::string> determineTargetID(const XAConfiguration &configuration) const override {
        // With no target name in the configuration, the first target wins ("T1" with the
        // defaults); with a name, the first target of that name wins, and the result is empty if
        // no target has it.
        for (const XAProjectTargetItem &target : targetItems) {
            if (configuration.targetName() ? target.name == *configuration.targetName() : true) {
                return target.objectID;
            }
        }
        return std::nullopt;
    }
    std::optional<std::string> determineBuildConfigName(const std::optional<std::string> &,
                                                        const XAConfiguration &configuration) const override {
        // The configuration's own build configuration wins; otherwise the first of
        // configurationNames ("Debug" by default), or none when that list is empty.
        if (configuration.buildConfigName()) {
            return *configuration.buildConfigName();
        }
        return configurationNames.empty() ? std::nullopt : std::optional(configurationNames.front());
    }
    std::shared_ptr<XACheckingRun> operationWithTarget(const std::string &targetID, const std::string &buildConfig,
                                                       std::shared_ptr<const XARuleSet>,
                                                       const XAConfiguration &configuration) override {
        auto run = std::make_shared<XAFakeCheckingRun>();
        run->targetID = targetID;
        run->buildConfigurationName = buildConfig;
        run->configuration = configuration;
        runs.push_back(run);
        return run;
    }
    std::optional<std::string> primaryTessaryConfigFilePath() const override { return configFilePath; }
    bool hasProjectSpecificTessaryConfigFile() const override { return configFilePath.has_value(); }
    std::uint64_t lastNotificationRuleIntroOrderNumber() const override { return announcedRuleNumber; }
    void markNewRulesNotified() override {
        // Replaces the starting 110 with 999 and counts the call.
        announcedRuleNumber = 999;
        ++markCount;
    }
    std::vector<std::string> newRulesToNotifyAboutWithRuleSet(const XARuleSet &ruleSet) const override {
        // Keeps, in newRules' order, the names that no descriptor in the rule set has as its
        // shortName; a name listed twice in newRules is returned twice.
        std::vector<std::string> missing;
        for (const std::string &rule : newRules) {
            bool inSet = false;
            for (const XARuleDescriptor *descriptor : ruleSet.rules()) {
                inSet = inSet || descriptor->shortName == rule;
            }
            if (!inSet) {
                missing.push_back(rule);
            }
        }
        return missing;
    }
    bool containsAnnotationHeader() const override { return hasAnnotationHeader; }
    std::string annotationHeaderInstallDirPath() const override { return installDirectory; }
    bool hasAnyCachedBuildLogInfo() const override { return hasCachedLogs; }
    void clearAllCachedBuildLogInfoWithProgress(const XAProgressHandler &progress) override {
        // Counts the clear and reports one info message through the handler before returning.
        ++clearCount;
        progress(XAProgressMessage(XAProgressMessageKindInfo, "Removed the build log cache."));
    }

    std::string path = "/work/Demo/Demo.xcodeproj";
    std::string name = "Demo";
    std::optional<std::string> organization = "Quenby";
    std::string hash = "hash-1";
    std::vector<XAProgressMessage> loadMessages;
    bool loadSucceeds = true;
    std::vector<XAProjectTargetItem> targetItems{{"T1", "DemoApp", "Debug"}, {"T2", "DemoTests", "Debug"}};
    std::vector<std::string> configurationNames{"Debug", "Release"};
    std::map<std::string, std::string> typeDescriptions{{"T1", "iOS Application"}};
    std::map<std::string, QImage> icons;
    QImage defaultIcon;
    std::optional<std::string> configFilePath;
    std::uint64_t announcedRuleNumber = 110;
    std::vector<std::string> newRules;
    bool hasAnnotationHeader = false;
    std::string installDirectory;
    bool hasCachedLogs = true;
    std::atomic<int> loadCount = 0; // counted on the thread that loads, read by the tests
    int markCount = 0;
    int clearCount = 0;
    mutable std::atomic<int> iconLookups{0};
    std::vector<std::shared_ptr<XAFakeCheckingRun>> runs;

private:
    mutable std::mutex mutex_;
};

// Hands out the prepared projects in order (the last one again when they run out).
class XAFakeProjectWindowEngine : public XAProjectWindowEngine {
public:
    std::shared_ptr<XAProjectDocument> projectWithXcodeproj(const std::string &path) override {
        std::lock_guard lock(mutex_);
        requestedPaths.push_back(path);
        // Takes the front project while more than one is queued; the last one stays and is handed
        // out for every later request. With {A, B} the requests get A, then B, then B again.
        std::shared_ptr<XAFakeProjectDocument> project = projects.size() > 1 ? projects.front() : projects.back();
        if (projects.size() > 1) {
            projects.pop_front();
        }
        return project;
    }
    void clearModuleCachesWithProgress(const XAProgressHandler &progress) override {
        ++moduleCacheClears;
        // Always reports an error, so tests can check how a failed cache clear is shown.
        progress(XAProgressMessage(XAProgressMessageKindError, "Could not remove modules cache dir at '/x': denied"));
    }
    bool openProjectInXcode(const std::string &path, XAError *error) override {
        // Records every path asked for; when openSucceeds is false, it also fills the error with a
        // fixed message and returns false.
        openedInXcode.push_back(path);
        if (!openSucceeds) {
            XASetError(error, "Xcode could not open the project.");
        }
        return openSucceeds;
    }
    QImage xcodeIcon() const override { return QImage(); }

    std::deque<std::shared_ptr<XAFakeProjectDocument>> projects;
    std::vector<std::string> requestedPaths;
    std::vector<std::string> openedInXcode;
    bool openSucceeds = true;
    int moduleCacheClears = 0;

private:
    std::mutex mutex_;
};

class XARecordingUserNotifier : public XAUserNotifier {
public:
    void deliverNotification(const QString &title, const QString &subtitle) override {
        // Keeps each title and subtitle pair in delivery order.
        delivered.emplace_back(title, subtitle);
    }
    std::vector<std::pair<QString, QString>> delivered;
};

// A square image of one colour.
inline QImage XAFilledIcon(const QColor &color) {
    // 32 by 32 pixels in ARGB32, so the colour's alpha is kept.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}
