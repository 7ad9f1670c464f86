/*
 * Resolves the backend settings declared in the header. Each public function is a thin query over
 * configuredValue, which takes a non-empty environment variable first and otherwise a non-empty
 * stored setting.
 */
#include "app/integrations/XABackendSettings.h"

#include "core/XAUserDefaults.h"

#include <cstdlib>

namespace {

// An empty environment variable or an empty stored string counts as unset, so a variable set to ""
// falls through to the setting. With a null variable name only the setting is read.
std::optional<std::string> configuredValue(const char *environmentVariable, const char *settingKey) {
    if (environmentVariable) {
        const char *value = std::getenv(environmentVariable);
        if (value && *value) {
            return std::string(value);
        }
    }
    std::optional<std::string> stored = XAUserDefaults::standard().stringForKey(settingKey);
    return stored && !stored->empty() ? stored : std::nullopt;
}

} // namespace

std::optional<XABackendSettings> XABackendSettings::current() {
    std::optional<std::string> base = configuredValue("TESSARY_BACKEND_URL", "BackendBaseURL");
    if (!base) {
        return std::nullopt;
    }
    // Only the base address is required; the user name may stay absent and a missing password
    // becomes an empty string.
    return XABackendSettings{*base, configuredValue("TESSARY_BACKEND_USER", "BackendUserName"),
                             configuredValue("TESSARY_BACKEND_PASSWORD", "BackendPassword").value_or("")};
}

std::optional<std::string> xa_updateCheckAddress() {
    return configuredValue("TESSARY_UPDATE_CHECK_URL", "UpdateCheckURL");
}

std::optional<std::string> xa_feedbackEmailAddress() {
    return configuredValue("TESSARY_FEEDBACK_EMAIL", "FeedbackEmailAddress");
}

std::optional<std::string> xa_issueTrackerAddress() {
    return configuredValue("TESSARY_ISSUE_TRACKER_URL", "IssueTrackerURL");
}

std::optional<XAContactCard> xa_crashReportContactCard() {
    const std::optional<std::string> name = configuredValue(nullptr, "CrashReportingContactName");
    const std::optional<std::string> email = configuredValue(nullptr, "CrashReportingContactEmail");
    if (!name && !email) {
        return std::nullopt;
    }
    // Either field alone is enough; the missing one becomes an empty string.
    return XAContactCard{name.value_or(""), email.value_or("")};
}

void xa_setCrashReportContactCard(const std::optional<XAContactCard> &card) {
    XAUserDefaults &defaults = XAUserDefaults::standard();
    defaults.setObject("CrashReportingContactName", card ? XAValue(card->name) : XAValue());
    defaults.setObject("CrashReportingContactEmail", card ? XAValue(card->email) : XAValue());
}
