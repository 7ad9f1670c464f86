/*
 * Supplies the real project-window services: an engine that makes model-backed project documents
 * and hands module-cache clearing, opening in the IDE and the IDE's icon to the build and
 * desktop-environment layers, and a notifier that posts a freedesktop desktop notification over
 * the D-Bus session bus. Each lives in an XASharedService holder, and the static shared() and
 * setShared() only forward to its get and set, so a test can install a fake and later restore the
 * real service.
 */
#include "app/project/XAProjectWindowServices.h"

#include "app/integrations/XADesktopDevEnvironment.h"
#include "app/project/XAModelProjectDocument.h"
#include "codemodel/XABuild.h"
#include "core/XALog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

class XAModelProjectWindowEngine : public XAProjectWindowEngine {
public:
    std::shared_ptr<XAProjectDocument> projectWithXcodeproj(const std::string &path) override {
        return std::make_shared<XAModelProjectDocument>(path);
    }
    void clearModuleCachesWithProgress(const XAProgressHandler &progress) override {
        XABuild::clearModuleCachesWithProgress(progress);
    }
    bool openProjectInXcode(const std::string &xcodeprojPath, XAError *error) override {
        return XADesktopDevEnvironment::shared().openProjectInXcode(xcodeprojPath, error);
    }
    QImage xcodeIcon() const override { return XADesktopDevEnvironment::shared().xcodeIcon(); }
};

class XADBusUserNotifier : public XAUserNotifier {
public:
    void deliverNotification(const QString &title, const QString &subtitle) override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // With no session bus the notification degrades to a debug log line of title and subtitle,
        // and nothing is sent.
        if (!bus.isConnected()) {
            // The window shows the outcome itself: without a notification service it is a debugging line.
            XALog(XALogLevelDebug, "%s: %s", title.toStdString().c_str(), subtitle.toStdString().c_str());
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
        // Notify's arguments follow the freedesktop order: application name, replaces-id 0 for a
        // new notification, no icon, summary, body, no actions, no hints, and an expiry of -1 to
        // leave the timeout to the server.
        call << QStringLiteral("Tessary") << uint(0) << QString() << title << subtitle << QStringList() << QVariantMap()
             << int(-1);
        // NoBlock sends without waiting, so the returned notification id and any bus error are
        // dropped and the GUI thread never stalls.
        bus.call(call, QDBus::NoBlock);
    }
};

using SharedEngine = XASharedService<XAProjectWindowEngine, XAModelProjectWindowEngine>;
using SharedNotifier = XASharedService<XAUserNotifier, XADBusUserNotifier>;

} // namespace

XAProjectWindowEngine &XAProjectWindowEngine::shared() { return SharedEngine::get(); }
void XAProjectWindowEngine::setShared(std::shared_ptr<XAProjectWindowEngine> engine) {
    SharedEngine::set(std::move(engine));
}

XAUserNotifier &XAUserNotifier::shared() { return SharedNotifier::get(); }
void XAUserNotifier::setShared(std::shared_ptr<XAUserNotifier> notifier) { SharedNotifier::set(std::move(notifier)); }
