#include "app/shell/XAQtMessageRouting.h"

#include "core/XALog.h"

#include <QString>

namespace {

QtMessageHandler gQtDefaultHandler = nullptr;
// Logging a line may itself make Qt speak (the log window's hand-over); such a message is dropped.
thread_local bool gRouting = false;

} // namespace

void XARouteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg) {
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
