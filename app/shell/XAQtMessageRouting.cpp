#include "app/shell/XAQtMessageRouting.h"

#include "core/XALog.h"

#include <QString>

namespace {

QtMessageHandler gQtDefaultHandler = nullptr;
// Logging a line may itself make Qt speak (the log window's hand-over); such a message is dropped.
thread_local bool gRouting = false;

} // namespace

namespace {

// What keeps the application from showing any window (a platform plugin that is missing or fails to load) is the only
// thing a user can learn of on the terminal alone, so it stays there, with Qt's fatal messages.
bool belongsOnTheTerminal(QtMsgType type, const QMessageLogContext &context) {
    return type == QtFatalMsg || (type != QtDebugMsg && type != QtInfoMsg && context.category &&
                                  QLatin1String(context.category) == QLatin1String("qt.qpa.plugin"));
}

} // namespace

void XARouteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (belongsOnTheTerminal(type, context)) {
        if (gQtDefaultHandler) {
            gQtDefaultHandler(type, context, message);
        }
        return;
    }
    if (gRouting) {
        return;
    }
    gRouting = true;
    const char *category = context.category ? context.category : "default";
    XALog(XALogLevelDebug, "%s: %s", category, message.toUtf8().constData());
    gRouting = false;
}

void XAInstallQtMessageRouting() {
    QtMessageHandler previous = qInstallMessageHandler(&XARouteQtMessage);
    if (previous != &XARouteQtMessage) {
        gQtDefaultHandler = previous;
    }
}
