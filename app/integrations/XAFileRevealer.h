#pragma once

// Shows a file in the desktop's file manager, selected. The real revealer asks the file manager over D-Bus
// (org.freedesktop.FileManager1.ShowItems) and nothing else: it never hands a folder to the desktop's opener.

#include <QString>

#include <memory>
#include <string>

// The name of the desktop's file manager for menu and button texts ("Show in %1"): the name of the application the
// desktop opens folders with (inode/directory in the XDG mimeapps.list files), or "File Manager" when none is set.
QString XAFileManagerName();
// "Show in <file manager>": the text of every action that reveals a file.
QString XAShowInFileManagerTitle();

// Shows the path in the file manager; when none can show it, an alert says so and what to change.
void XARevealPathOrExplain(const std::string &path);

class XAFileRevealer {
public:
    virtual ~XAFileRevealer() = default;
    // Whether a file manager took the path.
    virtual bool revealPath(const std::string &path) = 0;

    static XAFileRevealer &shared();
    static void setShared(std::shared_ptr<XAFileRevealer> revealer); // an empty pointer restores the real one
};
