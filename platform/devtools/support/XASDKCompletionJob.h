#pragma once

// What the xcodebuild stand-in asks of the SDK completion tool (completion/XACompletionRun.h) for one target, and what
// the tool answers: both as JSON files in the target's completion folder, written by one and read by the other.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct XACompletionCompilation {
    std::string source;
    std::string workingDirectory;
    std::vector<std::string> arguments; // the compiler's arguments without the source and output options
    bool objectiveC = false;
    // Where the completion's parses build their modules: the build's own cache, whatever the arguments name.
    std::string modulesCache;
};

struct XACompletionJob {
    std::vector<XACompletionCompilation> compilations;
    std::string outputFolder;
    int maximumRounds = 3;
    // The files the first round parses, when not all: those whose own parse has shown gaps (the checker asks for
    // them). The others count as files that need nothing; what the completion finds still serves the whole job.
    std::optional<std::set<std::string>> sources;
};

struct XACompletionOutcome {
    std::set<std::string> completedSources;   // files whose compile lines get `arguments`
    std::vector<std::string> arguments;       // -include <header> and what goes with it
    std::vector<std::string> targetArguments; // for every compile line of the target: the header overlay, or none
    // The prefix header uses what the completion declares: `arguments` come before it on every compile line, and in
    // the steps that precompile it.
    bool prefixHeaderCompleted = false;
};

// What a completion did, which it writes as record.json beside its outcome: the job's files, those whose first parse
// had errors, those it completed, those that still fail and those a missing project file or dependency blocks, its
// rounds and seconds, and per completed name the number of files that use it.
struct XACompletionRecord {
    std::size_t files = 0;
    std::size_t filesWithErrors = 0;
    std::size_t filesCompleted = 0;
    std::size_t filesStillFailing = 0;
    std::size_t filesBlocked = 0;
    int rounds = 0;
    double seconds = 0;
    std::map<std::string, std::size_t> names;
};

std::string XACompletionJobText(const XACompletionJob &job);
std::optional<XACompletionJob> XACompletionJobFromText(const std::string &text);
std::string XACompletionOutcomeText(const XACompletionOutcome &outcome);
std::optional<XACompletionOutcome> XACompletionOutcomeFromText(const std::string &text);
std::string XACompletionRecordText(const XACompletionRecord &record);
