/*
 * Keeps observers as a flat list of token-tagged entries and matches each posted notification by
 * name and, for entries registered with an object, by object identity. Posting delivers at once on
 * the calling thread, while postOnMainThread and XAPostLogMessage hop to the GUI thread first. Log
 * forwarding installs XAPostLogMessage as XALog's notification handler.
 */
#include "app/shell/XANotificationCenter.h"

#include "app/shell/XADispatch.h"
#include "core/XALog.h"

XANotificationCenter &XANotificationCenter::defaultCenter() {
    static XANotificationCenter center;
    return center;
}

std::uint64_t XANotificationCenter::addObserver(std::string name, const void *object, Observer observer) {
    // Tokens start at 1 and only grow, so 0 never names a registration and a removed token is not
    // handed out again.
    const std::uint64_t token = nextToken_++;
    entries_.push_back({token, std::move(name), object, std::move(observer)});
    return token;
}

void XANotificationCenter::removeObserver(std::uint64_t token) {
    // An unknown or already removed token matches nothing and leaves the list as it was.
    std::erase_if(entries_, [token](const Entry &entry) { return entry.token == token; });
}

void XANotificationCenter::post(const XANotification &notification) {
    // A copy: an observer may add or remove observers.
    const std::vector<Entry> entries = entries_;
    for (const Entry &entry : entries) {
        // An entry with a null object hears every notification of its name; one with an object
        // hears only those posted about that object.
        if (entry.name == notification.name && (!entry.object || entry.object == notification.object)) {
            entry.observer(notification);
        }
    }
}

void XANotificationCenter::postOnMainThread(XANotification notification) {
    // The notification is moved into the task, so the caller's copy is consumed here and the task
    // owns its own.
    XADispatchToMain([this, notification = std::move(notification)] { post(notification); });
}

void XAPostLogMessage(int level, const std::string &trimmedMessage) {
    if (trimmedMessage.empty()) {
        return;
    }
    XADictionary userInfo;
    userInfo.set(XALogMessageNotificationLogLevelKey, XAValue(static_cast<std::int64_t>(level)));
    userInfo.set(XALogMessageNotificationMessageKey, XAValue(trimmedMessage));
    XANotificationCenter::defaultCenter().postOnMainThread({XALogMessageNotificationName, nullptr, userInfo});
}

void XAInstallLogNotificationForwarding() { XASetLogNotificationHandler(XAPostLogMessage); }
