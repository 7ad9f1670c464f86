/*
 * Sorts a path into a kind, and lets only plain documents reach the desktop's opener.
 * XAFileOpeningKindOfPath decides first by the file's status (missing, directory, not regular) and
 * reads the first bytes only for regular files, where execute bits, desktop entries and program
 * headers mark a launchable file. XAMayHandToDesktopOpener turns each kind into a yes or a
 * message. XAIsDesktopOpenerProgram matches a program by its file name alone, so a bare name and a
 * path both match.
 */
#include "app/integrations/XADesktopOpenerSafety.h"

#include "core/XAString.h"

#include <QString>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// How much of a file is read to recognise a program or a desktop entry.
constexpr std::size_t kProbeSize = 4096;

// Reads at most kProbeSize bytes and shrinks the buffer to what gcount reports, so a shorter file
// gives fewer bytes and a file that cannot be opened gives an empty string.
std::string leadingBytes(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(kProbeSize, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

// A desktop entry is known to the desktop by its name or by its first group, after comments and blank lines.
bool isDesktopEntry(const std::string &path, std::string_view bytes) {
    // These extensions decide alone, whatever the contents; otherwise only the first line that is
    // neither blank nor a '#' comment is looked at.
    const std::string extension = xa_lowercased(fs::path(path).extension().string());
    if (extension == ".desktop" || extension == ".directory") {
        return true;
    }
    std::size_t lineStart = 0;
    while (lineStart < bytes.size()) {
        // A last line without a newline ends at bytes.size(), and lineEnd + 1 then passes the end
        // and stops the loop.
        const std::size_t lineEnd = std::min(bytes.find('\n', lineStart), bytes.size());
        const std::string line = xa_trimmed(std::string(bytes.substr(lineStart, lineEnd - lineStart)));
        if (!line.empty() && line.front() != '#') {
            return line.starts_with("[Desktop Entry]");
        }
        lineStart = lineEnd + 1;
    }
    // Only blank or comment lines within the probe: not a desktop entry.
    return false;
}

// Programs by their first bytes: scripts, ELF, Windows executables (which emulators register to run) and
// Java archives.
bool startsLikeAProgram(std::string_view bytes) {
    constexpr std::array<std::string_view, 4> kMagic = {"#!", "\177ELF", "MZ", "PK\003\004"};
    for (const std::string_view magic : kMagic) {
        if (bytes.starts_with(magic)) {
            return true;
        }
    }
    return false;
}

bool isExecutable(const fs::file_status &status) {
    // Any one execute bit, for owner, group or others, makes the file launchable, even when this
    // user could not run it.
    const fs::perms executeBits = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & executeBits) != fs::perms::none;
}

} // namespace

XAFileOpeningKind XAFileOpeningKindOfPath(const std::string &path) {
    std::error_code error;
    // The error_code form keeps status from throwing, and a path that cannot be examined counts as
    // missing; status follows symbolic links, so a link to a directory is a Folder.
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) {
        return XAFileOpeningKind::Missing;
    }
    if (fs::is_directory(status)) {
        return XAFileOpeningKind::Folder;
    }
    if (!fs::is_regular_file(status)) {
        return XAFileOpeningKind::Special;
    }
    const std::string bytes = leadingBytes(path);
    // The permission check needs no read; both byte tests share the one probe read above.
    if (isExecutable(status) || isDesktopEntry(path, bytes) || startsLikeAProgram(bytes)) {
        return XAFileOpeningKind::Launchable;
    }
    return XAFileOpeningKind::Document;
}

bool XAMayHandToDesktopOpener(const std::string &path, XAError *error) {
    const QString shown = QString::fromStdString(path);
    switch (XAFileOpeningKindOfPath(path)) {
    case XAFileOpeningKind::Document:
        return true;
    case XAFileOpeningKind::Missing:
        XASetError(error, QStringLiteral("Cannot find file: %1").arg(shown).toStdString());
        return false;
    case XAFileOpeningKind::Launchable:
        XASetError(error, QStringLiteral("%1 is a program or a desktop entry, which the desktop's default application "
                                         "could run. Choose a code editor in Preferences, Integrations, to open it.")
                              .arg(shown)
                              .toStdString());
        return false;
    // These fall through to the shared "not a regular file" message below.
    case XAFileOpeningKind::Folder:
    case XAFileOpeningKind::Special:
        break;
    }
    XASetError(error, QStringLiteral("%1 is not a regular file.").arg(shown).toStdString());
    return false;
}

bool XAIsDesktopOpenerProgram(const std::string &program) {
    constexpr std::array<std::string_view, 9> kOpeners = {
        "xdg-open", "gio", "gnome-open", "kde-open", "kde-open5", "kde-open6", "exo-open", "mimeopen", "handlr"};
    // Only the last path component is compared: "/usr/bin/xdg-open" and "xdg-open" both match,
    // "xdg-open.sh" does not.
    const std::string name = fs::path(program).filename().string();
    return std::find(kOpeners.begin(), kOpeners.end(), name) != kOpeners.end();
}
