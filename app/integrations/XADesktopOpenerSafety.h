#pragma once

// What may be handed to the desktop's opener (xdg-open and its kin). The opener decides by the file's type what to
// do with it, and for some types that is to run it: a desktop entry starts the command it names, an executable or a
// script may be started, and a folder goes to whatever the desktop opens folders with. Paths that a checked project
// names reach the editors and the file manager, so only a plain regular file may go to the opener.

#include "core/XAError.h"

#include <string>

// What a path names, as far as opening it is concerned (symbolic links followed).
enum class XAFileOpeningKind {
    Missing,    // nothing there
    Folder,     // a directory
    Document,   // a regular file that is neither a program nor a desktop entry
    Launchable, // a regular file that could start a program: executable, a script, a binary or a desktop entry
    Special,    // a device, a pipe or a socket
};

XAFileOpeningKind XAFileOpeningKindOfPath(const std::string &path);

// Whether the path may be handed to the desktop's opener: a document. Otherwise false with an error that says why
// and what to choose instead.
bool XAMayHandToDesktopOpener(const std::string &path, XAError *error);

// Whether the program (a name or a path) is one of the desktop's openers, which hand a file on by its type.
bool XAIsDesktopOpenerProgram(const std::string &program);
