#pragma once

// Qt's own messages (the web engine's graphics information, the widgets' warnings, the pages' script consoles) speak
// to the application's developers, not to its user, who meets everything worth knowing in the project window's log.
// Routed, they become log lines of the debugging level: nothing reaches the terminal on a normal run, and verbose
// logging shows them on standard error and in the log window. A fatal message still ends the process as Qt's own
// handler does.

#include <QtGlobal>

void XAInstallQtMessageRouting();
// The routing itself, installed by the function above (tests call it directly).
void XARouteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
