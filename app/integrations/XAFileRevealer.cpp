/*
 * Reveals a file in the desktop's file manager through a blocking D-Bus call, and finds that file
 * manager's display name by reading the XDG mimeapps.list and desktop entry files.
 * XAFileManagerName takes the first mimeapps.list that names an inode/directory handler and looks
 * up that desktop entry's Name in the application folders. XARevealPathOrExplain goes through the
 * shared revealer, which setShared can replace. It shows an alert only when revealPath returns
 * false.
 */
#include "app/integrations/XAFileRevealer.h"
#include "app/controls/XAAlerts.h"
#include "app/shell/XASharedService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace {

// The value of the first line "<key>=<value>" in a group ("[Default Applications]") of an INI-style file of the
// XDG specifications (mimeapps.list, desktop entries); keys with a locale ("Name[de]") are other keys.
std::optional<QString> valueInGroup(const QString &path, const QString &group, const QString &key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A group header switches inGroup on or off, so only lines between the wanted header and
        // the next header can match. The whole trimmed line must equal the group text.
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == group;
        } else if (inGroup && line.startsWith(key + QLatin1Char('='))) {
            // The first matching line wins. For key "Name", the line "Name=Files" gives mid(5),
            // which is "Files". The line "Name[de]=X" does not start with "Name=", so it is
            // skipped.
            return line.mid(key.size() + 1).trimmed();
        }
    }
    // A file that cannot be opened, a missing group and a missing key all end here with no value.
    return std::nullopt;
}

// The desktop entry that the mimeapps.list file names first for opening folders.
std::optional<QString> defaultFolderHandlerIn(const QString &mimeappsPath) {
    const std::optional<QString> handlers =
        valueInGroup(mimeappsPath, QStringLiteral("[Default Applications]"), QStringLiteral("inode/directory"));
    // The value is a semicolon list, and section keeps the text before the first ';'. For example,
    // "a.desktop;b.desktop;" gives "a.desktop". A blank first entry counts as no handler.
    const QString first = handlers ? handlers->section(QLatin1Char(';'), 0, 0).trimmed() : QString();
    return first.isEmpty() ? std::nullopt : std::optional(first);
}

bool showItemsInFileManager(const std::string &path) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus no file manager can be asked, so the reveal fails at once and the
    // caller shows its alert.
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id. One URI is sent, and the id is sent
    // empty.
    call << QStringList{QUrl::fromLocalFile(QString::fromStdString(path)).toString()} << QString();
    // Blocks the calling thread for up to 3000 ms while it waits for the reply.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    // An error reply or a timeout counts as not shown.
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Only the file manager's own interface: the desktop's opener would hand a folder to whatever opens folders, and the
// paths shown come from checked projects.
class XADesktopFileRevealer : public XAFileRevealer {
public:
    bool revealPath(const std::string &path) override { return showItemsInFileManager(path); }
};

using SharedRevealer = XASharedService<XAFileRevealer, XADesktopFileRevealer>;

} // namespace

QString XAFileManagerName() {
    const QStringList configFolders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QStringList applicationFolders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList mimeappsFiles;
    // The config folders are searched before the application folders, and each location list comes
    // in Qt's order from the user's own folder to the system ones. So the first mimeapps.list
    // found takes precedence.
    for (const QString &folder : configFolders + applicationFolders) {
        mimeappsFiles << folder + QStringLiteral("/mimeapps.list");
    }
    for (const QString &mimeapps : mimeappsFiles) {
        const std::optional<QString> handler = defaultFolderHandlerIn(mimeapps);
        // A missing mimeapps.list, or one that names no folder handler, is skipped, and the search
        // goes on with the next file.
        if (!handler) {
            continue;
        }
        // The handler's desktop entry is tried in each application folder in turn. If none yields
        // a Name, the outer loop moves to the next mimeapps.list instead of giving up.
        for (const QString &folder : applicationFolders) {
            if (const std::optional<QString> name = valueInGroup(
                    folder + QLatin1Char('/') + *handler, QStringLiteral("[Desktop Entry]"), QStringLiteral("Name"))) {
                return *name;
            }
        }
    }
    return QStringLiteral("File Manager");
}

QString XAShowInFileManagerTitle() { return QStringLiteral("Show in %1").arg(XAFileManagerName()); }

void XARevealPathOrExplain(const std::string &path) {
    // Any false from the revealer shows the alert, including a false from a revealer installed
    // through setShared.
    if (XAFileRevealer::shared().revealPath(path)) {
        return;
    }
    xa_showOKTitle(QStringLiteral("Could not show the file"),
                   QStringLiteral("No file manager could show %1: none answered on the session bus. Install a file "
                                  "manager that shows files on request (org.freedesktop.FileManager1), such as Files, "
                                  "Dolphin, Nemo, Caja or Thunar.")
                       .arg(QString::fromStdString(path)));
}

XAFileRevealer &XAFileRevealer::shared() { return SharedRevealer::get(); }

void XAFileRevealer::setShared(std::shared_ptr<XAFileRevealer> revealer) { SharedRevealer::set(std::move(revealer)); }
