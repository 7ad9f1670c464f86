#include "platform/devtools/support/XASDKCompletionJob.h"

#include "core/XAString.h"

#include <nlohmann/json.hpp>

// Paths and arguments are bytes (a file name need not be UTF-8): they go into the JSON as record texts.
namespace {

nlohmann::json recordOf(const std::string &bytes) { return XAUTF8RecordText(bytes); }

// Works for any container of strings, so both the vectors and the sets of paths can be written
// with it.
template <typename Container> nlohmann::json recordOf(const Container &texts) {
    nlohmann::json array = nlohmann::json::array();
    array.get_ref<nlohmann::json::array_t &>().reserve(texts.size());
    for (const std::string &text : texts) {
        array.push_back(XAUTF8RecordText(text));
    }
    return array;
}

// Throws a json exception when the value is not a string. The readers catch it.
std::string bytesOf(const nlohmann::json &json) { return XABytesOfUTF8RecordText(json.get<std::string>()); }

std::vector<std::string> bytesOfAll(const nlohmann::json &json) {
    std::vector<std::string> texts = json.get<std::vector<std::string>>();
    for (std::string &text : texts) {
        text = XABytesOfUTF8RecordText(text);
    }
    return texts;
}

// Duplicate paths collapse into one set entry.
std::set<std::string> bytesOfSet(const nlohmann::json &json) {
    const std::vector<std::string> texts = bytesOfAll(json);
    return std::set<std::string>(texts.begin(), texts.end());
}

} // namespace

std::string XACompletionJobText(const XACompletionJob &job) {
    // Built in place: a target's job holds every compile line, and copies of it cost more than writing it.
    nlohmann::json compilations = nlohmann::json::array();
    compilations.get_ref<nlohmann::json::array_t &>().reserve(job.compilations.size());
    for (const XACompletionCompilation &compilation : job.compilations) {
        // emplace_back returns a reference to the new element, so each entry is filled in place
        // inside the array.
        nlohmann::json &entry = compilations.emplace_back(nlohmann::json::object());
        entry["source"] = recordOf(compilation.source);
        entry["workingDirectory"] = recordOf(compilation.workingDirectory);
        entry["arguments"] = recordOf(compilation.arguments);
        entry["objectiveC"] = compilation.objectiveC;
        entry["modulesCache"] = recordOf(compilation.modulesCache);
    }
    nlohmann::json json = nlohmann::json::object();
    json["compilations"] = std::move(compilations);
    json["outputFolder"] = recordOf(job.outputFolder);
    json["maximumRounds"] = job.maximumRounds;
    // The key is written only when the set is given. This lets the reader tell "every file" (no
    // key) apart from an empty set.
    if (job.sources) {
        json["sources"] = recordOf(*job.sources);
    }
    return json.dump(1);
}

std::optional<XACompletionJob> XACompletionJobFromText(const std::string &text) {
    // With exceptions off, a parse failure yields a discarded value, which is not an object and so
    // returns no value.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    try {
        XACompletionJob job;
        job.outputFolder = bytesOf(json.at("outputFolder"));
        // A missing maximumRounds falls back to 3, the struct's default. A missing objectiveC
        // falls back to false, and a missing modulesCache to an empty string.
        job.maximumRounds = json.value("maximumRounds", 3);
        if (json.contains("sources")) {
            job.sources = bytesOfSet(json.at("sources"));
        }
        // at() throws out_of_range, a json exception, when outputFolder, compilations or a field
        // of an entry is missing. The catch below turns that into no value.
        for (const nlohmann::json &entry : json.at("compilations")) {
            // The braced values follow the field order of XACompletionCompilation.
            job.compilations.push_back({bytesOf(entry.at("source")), bytesOf(entry.at("workingDirectory")),
                                        bytesOfAll(entry.at("arguments")), entry.value("objectiveC", false),
                                        entry.contains("modulesCache") ? bytesOf(entry.at("modulesCache")) : ""});
        }
        return job;
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    }
}

std::string XACompletionOutcomeText(const XACompletionOutcome &outcome) {
    return nlohmann::json{{"completedSources", recordOf(outcome.completedSources)},
                          {"arguments", recordOf(outcome.arguments)},
                          {"targetArguments", recordOf(outcome.targetArguments)},
                          {"prefixHeaderCompleted", outcome.prefixHeaderCompleted}}
        .dump(1);
}

std::optional<XACompletionOutcome> XACompletionOutcomeFromText(const std::string &text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    try {
        // Only prefixHeaderCompleted may be absent, and it falls back to false. Every other key is
        // required.
        return XACompletionOutcome{bytesOfSet(json.at("completedSources")), bytesOfAll(json.at("arguments")),
                                   bytesOfAll(json.at("targetArguments")), json.value("prefixHeaderCompleted", false)};
    } catch (const nlohmann::json::exception &) {
        return std::nullopt;
    }
}

std::string XACompletionRecordText(const XACompletionRecord &record) {
    nlohmann::json names = nlohmann::json::object();
    for (const auto &[name, files] : record.names) {
        // Names and counts are written as they are, not as record texts.
        names[name] = files;
    }
    const nlohmann::json json{{"files", record.files},
                              {"filesWithErrors", record.filesWithErrors},
                              {"filesCompleted", record.filesCompleted},
                              {"filesStillFailing", record.filesStillFailing},
                              {"filesBlocked", record.filesBlocked},
                              {"rounds", record.rounds},
                              {"seconds", record.seconds},
                              {"names", names}};
    // With the replace handler, an invalid UTF-8 name is written with replacement characters
    // instead of making dump throw.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}
