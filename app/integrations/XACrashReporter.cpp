/*
 * Finds crash reports left on disk and, when a backend is configured, sends, keeps or trashes them
 * according to the user's stored policy. offerToSendCrashReportsIfAny acts only when crash capture
 * recorded the system crash-log mechanism. It lists the report files by name prefix, then sends
 * them at once, does nothing, or asks the user. Sending splits the files into groups of
 * reportsPerRequest and reads each one as UTF-8 text. A group is trashed only after the backend
 * accepts it. A function-local static holds the bundle name that decides which files match, and
 * setBundleName can change it.
 */
#include "app/integrations/XACrashReporter.h"

#include "app/controls/XAAlerts.h"
#include "app/integrations/XABackendClient.h"
#include "core/XAAppVersion.h"
#include "core/XACrashCapture.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "core/XAUserDefaults.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// The stored crash-report policy values; any stored value other than these is handled as Ask.
constexpr int kPolicyAsk = 0;
constexpr int kPolicyAlways = 1;
constexpr int kPolicyNever = 2;

std::string &bundleNameStorage() {
    // Initialised once, on first use, with the application's name.
    static std::string name = XAApplicationName;
    return name;
}

// The report as UTF-8 text; no value when it cannot be read or is not UTF-8.
std::optional<std::string> readReport(const std::string &path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    // Stateless decoding with an error check rejects any bytes that are not valid UTF-8, so a
    // binary or damaged file yields no value instead of replacement characters.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text.toStdString();
}

std::vector<std::vector<std::string>> groupsOf(const std::vector<std::string> &paths, std::size_t size) {
    std::vector<std::vector<std::string>> groups;
    // Consecutive slices of at most size paths; for 5 paths and size 2 the groups are [0,1], [2,3]
    // and [4].
    for (std::size_t start = 0; start < paths.size(); start += size) {
        groups.emplace_back(paths.begin() + start, paths.begin() + std::min(paths.size(), start + size));
    }
    return groups;
}

bool moveToTrash(const std::string &path) { return QFile::moveToTrash(QString::fromStdString(path)); }

void showError(const XAError &error) {
    XAAlertPresenter::shared().present(
        {QString::fromStdString(error.message), QString(), XAAlertStyle::Warning, {QStringLiteral("OK")}}, nullptr,
        nullptr);
}

} // namespace

void XACrashReporter::startForAppLaunchWithMechanism(int mechanism) { XACrashCaptureStart(mechanism); }

void XACrashReporter::offerToSendCrashReportsIfAny() {
    if (XACrashCaptureRecordedMechanism() == XACrashCaptureMechanismSystemCrashLogs) {
        offerToSendSystemCrashReportsIfAny();
    }
}

std::string XACrashReporter::bundleName() { return bundleNameStorage(); }

void XACrashReporter::setBundleName(const std::string &name) { bundleNameStorage() = name; }

std::vector<std::string> XACrashReporter::crashLogFilePaths() {
    const QDir folder(QString::fromStdString(XACrashReportsDirectoryPath()));
    const QString prefix = QString::fromStdString(XACrashReportFileNamePrefix(bundleName()));
    std::vector<std::string> paths;
    // Hidden files are included and the list is sorted by name, so the paths come out in name
    // order.
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(prefix)) {
            paths.push_back(folder.absoluteFilePath(name).toStdString());
        }
    }
    return paths;
}

bool XACrashReporter::trashCrashLogFiles() {
    bool allMoved = true;
    for (const std::string &path : crashLogFilePaths()) {
        // A failure is logged and the loop goes on, so one stuck file does not stop the rest from
        // being trashed; the result is false if any single move failed.
        if (!moveToTrash(path)) {
            XALog(XALogLevelError, "Error: could not trash " + path);
            allMoved = false;
        }
    }
    return allMoved;
}

void XACrashReporter::offerToSendSystemCrashReportsIfAny() {
    const std::vector<std::string> paths = crashLogFilePaths();
    if (paths.empty()) {
        return;
    }
    // With nowhere to send them, the reports stay on disk, so a later call can still offer them.
    if (!XABackendClient::sharedClient()) {
        XALog(XALogLevelDebug, "Crash reports found, but no backend is configured to send them to.");
        return;
    }
    switch (xa_crashReportPolicy(XAUserDefaults::standard())) {
    case kPolicyNever:
        return;
    case kPolicyAlways:
        sendSystemCrashReports(paths);
        return;
    default:
        askAboutSystemCrashReports(paths);
    }
}

void XACrashReporter::askAboutSystemCrashReports(const std::vector<std::string> &paths) {
    XAAlert alert = xa_alertWithTitle(
        QStringLiteral("Send Crash Reports?"),
        QStringLiteral("We found some crash reports. Do you want to send them to the developer of this application, so "
                       "that they can investigate the issue?\n\nYou can change this option later in the preferences."),
        XAAlertStyle::Informational, {QStringLiteral("Send"), QStringLiteral("Don't send"), QStringLiteral("Delete")});
    alert.suppressionButtonTitle = QStringLiteral("Remember my choice");
    alert.accessoryCheckBoxTitle = QStringLiteral("Send my contact info with crash reports");
    alert.accessoryCheckBoxChecked = xa_sendContactInfoInCrashReports(XAUserDefaults::standard());
    XAAlertPresenter::shared().present(alert, nullptr, [paths](const XAAlert &answered, int response) {
        if (response == XAAlertDismissedReturn) {
            return; // closed without an answer: nothing is remembered, sent or deleted
        }
        // Buttons in order: 0 is Send, 1 is Don't send, 2 is Delete.
        const int button = response - XAAlertFirstButtonReturn;
        XAUserDefaults &defaults = XAUserDefaults::standard();
        if (answered.suppressionButtonChecked) {
            // With "Remember my choice" ticked, Send stores Always, while both Don't send and
            // Delete store Never.
            xa_setCrashReportPolicy(defaults, button == 0 ? kPolicyAlways : kPolicyNever);
        }
        // The contact-info box is saved for every answer except a dismissal, even when nothing is
        // sent.
        xa_setSendContactInfoInCrashReports(defaults, answered.accessoryCheckBoxChecked);
        if (button == 0) {
            sendSystemCrashReports(paths);
        } else if (button == 2) {
            confirmTrashing();
        }
    });
}

void XACrashReporter::confirmTrashing() {
    const XAAlert alert =
        xa_alertWithTitle(QStringLiteral("Move Crash Reports to Trash?"),
                          QStringLiteral("Are you sure you want to move the crash reports into the trash?"),
                          XAAlertStyle::Warning, {QStringLiteral("Trash"), QStringLiteral("Don't Trash")});
    XAAlertPresenter::shared().present(alert, nullptr, [](const XAAlert &, int response) {
        // Declining goes back through offerToSendCrashReportsIfAny, which, under the Ask policy,
        // asks about the same reports again.
        if (response != XAAlertFirstButtonReturn) {
            offerToSendCrashReportsIfAny();
            return;
        }
        if (!trashCrashLogFiles()) {
            // The list is read again after trashing, so it names only the files still left.
            const std::string remaining = xa_componentsJoinedByString(crashLogFilePaths(), ", ");
            xa_showOKTitle(QStringLiteral("Error"),
                           QStringLiteral("We could not move the crash report files to the trash: %1")
                               .arg(QString::fromStdString(remaining)));
        }
    });
}

void XACrashReporter::sendSystemCrashReports(const std::vector<std::string> &paths) {
    // The groups go out at once, each on its own; each group is trashed when the backend has taken it.
    for (const std::vector<std::string> &group : groupsOf(paths, reportsPerRequest)) {
        std::vector<std::string> texts;
        for (const std::string &path : group) {
            // An unreadable or non-UTF-8 file is sent as unreadableReportText, which keeps one
            // text per path in the group.
            texts.push_back(readReport(path).value_or(unreadableReportText));
        }
        sendCrashLogs(
            texts,
            [group] {
                bool allMoved = true;
                for (const std::string &path : group) {
                    // moveToTrash comes first in the expression, so every file is tried even after
                    // one fails.
                    allMoved = moveToTrash(path) && allMoved;
                }
                if (!allMoved) {
                    XALog(XALogLevelError, "Error trashing sent crash log files. Tag: %li", -1L);
                }
            },
            [](const XAError &error) {
                XALog(XALogLevelError, "Error sending crash logs: " + error.message);
                // A failure leaves the group's files in place, so they can be offered again.
                showError(error);
            });
    }
}

void XACrashReporter::sendCrashLogs(const std::vector<std::string> &texts, std::function<void()> success,
                                    std::function<void(const XAError &error)> failure) {
    const std::shared_ptr<XABackendClient> client = XABackendClient::sharedClient();
    // Without a backend, the failure handler, if there is one, gets an error at once, and success
    // is never called.
    if (!client) {
        if (failure) {
            failure(XAError("No backend is configured for crash reports."));
        }
        return;
    }
    XALog(XALogLevelDebug, "Sending %lu crash reports…", static_cast<unsigned long>(texts.size()));
    // The contact-info setting is read here, each time a request is made.
    client->sendCrashLogs(
        texts, xa_sendContactInfoInCrashReports(XAUserDefaults::standard()),
        [success](const XAHTTPResponse &response) {
            XALog(XALogLevelDebug, "Crash reports sent to: " + response.url);
            if (success) {
                success();
            }
        },
        [failure](const XAHTTPResponse &response, const XAError &error) {
            XALog(XALogLevelDebug, "Response:\n" + response.body);
            if (failure) {
                failure(error);
            }
        });
}
