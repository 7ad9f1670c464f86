/*
 * Runs the on-demand update check over the HTTP client and reports the outcome through a
 * completion, a notification and a stored last-check time. checkForUpdates first validates the
 * configured address, then sends a GET for the base address. Both the success and the failure
 * callbacks funnel into finish. finish clears checking_, stores the time only for answered
 * requests, calls the completion and posts the notification. resultOfAnswer turns a response body
 * into a result.
 */
#include "app/integrations/XAUpdater.h"

#include "app/integrations/XABackendSettings.h"
#include "app/integrations/XAHTTPClient.h"
#include "app/shell/XANotificationCenter.h"
#include "core/XAAppVersion.h"
#include "core/XAJSON.h"
#include "core/XAUserDefaults.h"
#include "core/XAVersionStrings.h"

namespace {

constexpr const char *kLastCheckTimeKey = "SULastCheckTime";

XAUpdateCheckResult resultOfAnswer(const std::string &body) {
    XAUpdateCheckResult result;
    // A body that is not JSON, or that has no non-empty "version" string, gives an error result
    // with no newest version.
    const std::optional<XAValue> answer = XAValueFromJSON(body, false, "update check", nullptr);
    const std::string *newest = answer ? answer->stringForKey("version") : nullptr;
    if (!newest || newest->empty()) {
        result.error = XAError("The update server's answer names no version.");
        return result;
    }
    result.newestVersion = *newest;
    // Only a strictly later version counts. With newest "2.1" and running "2.0", the comparison is
    // descending, so an update is available. An equal or older version gives false.
    result.updateAvailable = XACompareVersionStrings(*newest, xa_version()) == XAOrderedDescending;
    return result;
}

} // namespace

XAUpdater &XAUpdater::sharedUpdater() {
    static XAUpdater updater;
    return updater;
}

std::optional<std::chrono::system_clock::time_point> XAUpdater::lastUpdateCheckDate() const {
    const std::optional<XAValue> stored = XAUserDefaults::standard().objectForKey(kLastCheckTimeKey);
    // A stored value that is not a number counts as never checked.
    const std::optional<double> seconds = stored ? stored->real() : std::nullopt;
    if (!seconds) {
        return std::nullopt;
    }
    // The stored value is fractional seconds since the epoch, converted back into the system
    // clock's own tick type.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(*seconds)));
}

bool XAUpdater::canCheckForUpdates() {
    const std::optional<std::string> address = xa_updateCheckAddress();
    return address && XAHTTPClient::isAcceptableBaseAddress(*address, nullptr);
}

void XAUpdater::checkForUpdates(std::function<void(const XAUpdateCheckResult &result)> completion) {
    const std::optional<std::string> address = xa_updateCheckAddress();
    XAError error;
    if (!address || !XAHTTPClient::isAcceptableBaseAddress(*address, &error)) {
        XAUpdateCheckResult result;
        // Tells a missing address apart from one that the client rejects, and keeps the client's
        // own error for the rejected case.
        result.error = address ? error : XAError("No address is configured for update checks.");
        // Passes addressAnswered as false, so this attempt does not update the last-check time.
        finish(result, false, completion);
        return;
    }
    checking_ = true;
    // Both callbacks capture the shared client, so the client outlives this call.
    auto client = std::make_shared<XAHTTPClient>(*address);
    client->getPath(
        "", {},
        [this, client, completion](const XAHTTPResponse &response) {
            // Any successful response is recorded as an answered check, even when its body names
            // no version.
            finish(resultOfAnswer(response.body), true, completion);
        },
        [this, client, completion](const XAHTTPResponse &, const XAError &failure) {
            XAUpdateCheckResult result;
            result.error = failure;
            finish(result, false, completion);
        });
}

void XAUpdater::finish(const XAUpdateCheckResult &result, bool addressAnswered,
                       const std::function<void(const XAUpdateCheckResult &)> &completion) {
    checking_ = false;
    if (addressAnswered) {
        // Stored as fractional seconds since the epoch, the form that lastUpdateCheckDate reads
        // back.
        const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        XAUserDefaults::standard().setObject(kLastCheckTimeKey, XAValue(now));
    }
    if (completion) {
        completion(result);
    }
    // Posted after the completion on every path, including the early failure, with this updater as
    // the sender.
    XANotificationCenter::defaultCenter().post({XAUpdateDriverFinishedNotificationName, this, {}});
}
