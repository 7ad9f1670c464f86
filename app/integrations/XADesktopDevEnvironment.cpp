/*
 * Connects the program to the desktop's development tools: opening projects and files in the IDE,
 * in one of several code editors or in the desktop's default application, and looking up symbols
 * in a documentation browser. XASharedService holds one process-wide instance, which setShared can
 * replace. The lists of editors and browsers are rebuilt from the current settings on each call.
 * The selected entry is found by the bundle id stored in the settings, falling back to the first
 * suitable entry. Opening expands a command template with the path, line and column, then runs
 * either the program found on disk or the one named first in the template. Whenever that program
 * is the desktop's opener, XAMayHandToDesktopOpener must allow the path first.
 */
#include "app/integrations/XADesktopDevEnvironment.h"

#include "app/controls/XAQtConversions.h"
#include "app/integrations/XADesktopOpenerSafety.h"
#include "app/integrations/XAIntegrationSettings.h"
#include "app/integrations/XAURLOpener.h"
#include "app/shell/XASharedService.h"
#include "core/XATask.h"
#include "core/XAURLEncoding.h"
#include "core/XAUserDefaults.h"
#include "project/XADevEnvironment.h"

#include <QApplication>
#include <QPalette>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace {

QString qs(const std::string &text) { return QString::fromStdString(text); }

using SharedEnvironment = XASharedService<XADesktopDevEnvironment, XADesktopDevEnvironment>;

// An editor opened by a command template. Its tool counts columns from 1 or from 0 (callers pass them from 0).
struct XAEditorCommand {
    const char *name;
    const char *bundleId;
    // The first element is the program's name; the rest may hold {file}, {line} and {column}
    // placeholders.
    XACommandTemplate command;
    // When true, the zero-based column a caller passes is raised by one before it goes into the
    // template.
    bool countsColumnsFromOne;
};

std::shared_ptr<XACodeEditorApp> editorForCommand(const XAEditorCommand &row, const XARichText &infoText) {
    const bool fromOne = row.countsColumnsFromOne;
    const XACommandTemplate command = row.command;
    auto open = [command, fromOne](XACodeEditorApp &editor, const std::string &path, unsigned long line,
                                   unsigned long column, XAError *error) {
        // The program is looked up on disk each time a file is opened; if it is not found, opening
        // returns false.
        const std::optional<std::string> executable = editor.pathOnDisk();
        // When the resolved program is the desktop's opener, the path must first pass
        // XAMayHandToDesktopOpener.
        if (!executable || (XAIsDesktopOpenerProgram(*executable) && !XAMayHandToDesktopOpener(path, error))) {
            return false;
        }
        std::vector<std::string> arguments = XAExpandCommandTemplate(command, std::string(), path, std::to_string(line),
                                                                     std::to_string(fromOne ? column + 1 : column));
        // The template's own program name is dropped, and the path found on disk is run in its
        // place.
        arguments.erase(arguments.begin());
        return XACodeEditorApp::execute(*executable, arguments, error);
    };
    return XACodeEditorApp::editorWithName(row.name, row.bundleId, command.front(), open, infoText);
}

std::vector<XAEditorCommand> editorCommands() {
    std::vector<XAEditorCommand> rows = {
        {"Visual Studio Code", "com.microsoft.VSCode", {"code", "--goto", "{file}:{line}:{column}"}, true},
        {"VSCodium", "com.vscodium", {"codium", "--goto", "{file}:{line}:{column}"}, true},
        {"Sublime Text", "com.sublimetext.4", {"subl", "{file}:{line}:{column}"}, true},
        {"gedit", "org.gnome.gedit", {"gedit", "+{line}", "{file}"}, false},
        {"GVim", "org.vim.GVim", {"gvim", "+call cursor({line}, {column})", "--", "{file}"}, true},
        {"Emacs", "org.gnu.Emacs", {"emacsclient", "--no-wait", "+{line}:{column}", "{file}"}, true},
    };
    // The user's own editor, when the settings name one.
    if (std::optional<XACommandTemplate> custom = xa_customCodeEditorCommand(XAUserDefaults::standard())) {
        // A custom command counts columns from one, as five of the six built-in rows do, and it is
        // appended after them.
        rows.push_back({"Custom Editor", "custom", std::move(*custom), true});
    }
    return rows;
}

// The desktop's default application for the file, through the address opener; it cannot go to a line.
std::shared_ptr<XACodeEditorApp> desktopDefaultEditor(const XARichText &infoText) {
    // Built with an empty program name, which makes it the last-resort choice in preferredEditor.
    auto editor = XACodeEditorApp::editorWithName(
        "Default Application", "desktop-default", std::string(),
        [](XACodeEditorApp &, const std::string &path, unsigned long, unsigned long, XAError *error) {
            if (!XAMayHandToDesktopOpener(path, error)) {
                return false;
            }
            // The file is handed over as a local file address; success means the opener accepted
            // it.
            if (XAURLOpener::shared().openURL(QUrl::fromLocalFile(qs(path)))) {
                return true;
            }
            XASetError(error, QStringLiteral("The desktop has no application that opens %1 (xdg-open could not open "
                                             "it). Choose a code editor in Preferences, Integrations, or set a "
                                             "default application for this kind of file.")
                                  .arg(qs(path))
                                  .toStdString());
            return false;
        },
        infoText);
    // Marked as not opening at a line, so preferredEditor passes over it in its first search.
    editor->setOpensAtLine(false);
    return editor;
}

bool installed(const std::string &executable) {
    // Checked by the bare program name, given at once as the name, the bundle id and the program.
    return XAExternalApp(executable, executable, executable).isInstalled();
}

void openDocsAnswer(const XADocsBrowserApp::Handler &handler, bool opened, const std::string &browserName) {
    if (opened) {
        // An empty error means the documentation was opened.
        handler(std::nullopt);
    } else {
        handler(XAError(QStringLiteral("Could not open documentation in %1.").arg(qs(browserName)).toStdString()));
    }
}

// Text beside an editor in the preferences: the secondary text colour at 11 points.
XAAttributedString secondaryInfoString(const std::string &text) {
    const QPalette palette = QApplication::palette();
    // Derived from the palette's window-text and window colours, so the secondary colour follows
    // the current theme.
    const QColor secondary =
        xa_secondaryTextColor(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
    return xa_string(text, XAFont::systemFont(11), XAColorFromQColor(secondary));
}

} // namespace

XADesktopDevEnvironment &XADesktopDevEnvironment::shared() { return SharedEnvironment::get(); }

void XADesktopDevEnvironment::setShared(std::shared_ptr<XADesktopDevEnvironment> environment) {
    SharedEnvironment::set(std::move(environment));
}

// The term is URL-encoded, so a space or an ampersand cannot break the address after the fixed
// scheme prefix.
std::string XADashURLForSearchTerm(const std::string &searchTerm) { return "dash://" + xa_URLEncoded(searchTerm); }

// ---- The IDE ----

std::optional<XACommandTemplate> XADesktopDevEnvironment::projectCommand() {
    // A command stored in the settings wins. Otherwise the first default command whose program is
    // installed is used, and there is no value when none is installed.
    if (std::optional<XACommandTemplate> stored = xa_xcodeProjectCommand(XAUserDefaults::standard())) {
        return stored;
    }
    for (const XACommandTemplate &command : XADefaultProjectCommands()) {
        if (installed(command.front())) {
            return command;
        }
    }
    return std::nullopt;
}

bool XADesktopDevEnvironment::openProjectInXcode(const std::string &projectPath, XAError *error) {
    if (const std::optional<XACommandTemplate> command = projectCommand()) {
        // Only the project slot is filled; the file, line and column stay empty.
        std::vector<std::string> arguments =
            XAExpandCommandTemplate(*command, projectPath, std::string(), std::string(), std::string());
        const std::string executable = arguments.front();
        arguments.erase(arguments.begin());
        const XATaskResults results = XATask::xa_execute(executable, arguments);
        // Success needs both a started process and an exit status of zero. Any other outcome, like
        // having no command at all, falls through to the error below.
        if (!results.error && results.exitStatus == 0) {
            return true;
        }
    }
    XASetError(error, QStringLiteral("We could not open the project in Xcode: %1").arg(qs(projectPath)).toStdString());
    return false;
}

bool XADesktopDevEnvironment::openFileInXcode(const std::string &path, unsigned long line, unsigned long column,
                                              XAError *error) {
    // Line and column are passed on as given; the IDE editor in supportedEditors adds one to the
    // column before calling this.
    std::vector<std::string> arguments =
        XAExpandCommandTemplate(xa_xcodeFileCommand(XAUserDefaults::standard()), std::string(), path,
                                std::to_string(line), std::to_string(column));
    const std::string executable = arguments.front();
    // The default file command is the desktop's opener.
    if (XAIsDesktopOpenerProgram(executable) && !XAMayHandToDesktopOpener(path, error)) {
        return false;
    }
    // Unlike editorForCommand, the template's own first element is the program that runs.
    arguments.erase(arguments.begin());
    const XATaskResults results = XATask::xa_execute(executable, arguments);
    return !results.error && results.exitStatus == 0;
}

namespace {

XAExternalApp xcodeApp() {
    // Built fresh from the current file command, so its program name follows the settings; each
    // query below builds its own.
    return XAExternalApp("Xcode", "com.apple.dt.Xcode", xa_xcodeFileCommand(XAUserDefaults::standard()).front());
}

} // namespace

std::optional<std::string> XADesktopDevEnvironment::xcodeAppPath() { return xcodeApp().pathOnDisk(); }

bool XADesktopDevEnvironment::isXcodeInstalled() { return xcodeAppPath().has_value(); }

bool XADesktopDevEnvironment::isXcodeRunning() { return xcodeApp().isRunning(); }

QImage XADesktopDevEnvironment::xcodeIcon() { return xcodeApp().appIcon(); }

std::optional<std::string> XADesktopDevEnvironment::xcodeBundleVersion() {
    // Taken from the project-level environment rather than from the program found on disk.
    return XADevEnvironment::sharedEnvironment().xcodeBundleVersion();
}

// ---- Code editors ----

std::vector<std::shared_ptr<XACodeEditorApp>> XADesktopDevEnvironment::supportedEditors() {
    std::vector<std::shared_ptr<XACodeEditorApp>> editors;
    // The IDE's column counts from 1; its file command may or may not name the line.
    const XACommandTemplate fileCommand = xa_xcodeFileCommand(XAUserDefaults::standard());
    auto ide = XACodeEditorApp::editorWithName(
        "Xcode", "com.apple.dt.Xcode", fileCommand.front(),
        [](XACodeEditorApp &, const std::string &path, unsigned long line, unsigned long column, XAError *error) {
            return XADesktopDevEnvironment::shared().openFileInXcode(path, line, column + 1, error);
        },
        xcodeInfoText());
    // If no element contains {line}, the IDE is passed over by preferredEditor's first search.
    ide->setOpensAtLine(std::ranges::any_of(
        fileCommand, [](const std::string &element) { return element.find("{line}") != std::string::npos; }));
    editors.push_back(std::move(ide));
    // The IDE comes first, then the command editors in their listed order, then the desktop
    // default last; preferredEditor's choices depend on this order.
    for (const XAEditorCommand &row : editorCommands()) {
        editors.push_back(editorForCommand(row, XARichText()));
    }
    editors.push_back(desktopDefaultEditor(
        appInfoText(QStringLiteral("Opens the file in the application the desktop has for it, at its start."))));
    return editors;
}

std::shared_ptr<XACodeEditorApp>
XADesktopDevEnvironment::preferredEditor(const std::vector<std::shared_ptr<XACodeEditorApp>> &editors) {
    // First choice is the earliest editor in list order that both opens at a line and is
    // installed. In supportedEditors' list, that is the IDE when its command names the line and it
    // is installed.
    const auto atLine = std::ranges::find_if(
        editors, [](const auto &editor) { return editor->opensAtLine() && editor->isInstalled(); });
    if (atLine != editors.end()) {
        return *atLine;
    }
    // Otherwise the first editor with an empty program name, such as the desktop default built
    // here; with none, the result is null.
    const auto ownProgramless =
        std::ranges::find_if(editors, [](const auto &editor) { return editor->executableName().empty(); });
    return ownProgramless != editors.end() ? *ownProgramless : nullptr;
}

std::shared_ptr<XACodeEditorApp> XADesktopDevEnvironment::selectedEditor() {
    const std::vector<std::shared_ptr<XACodeEditorApp>> editors = supportedEditors();
    const std::optional<std::string> selected = xa_selectedCodeEditorBundleId(XAUserDefaults::standard());
    for (const auto &editor : editors) {
        // A stored id that matches no editor, for example a custom editor whose command was
        // removed from the settings, falls through to preferredEditor.
        if (selected && editor->bundleId() == *selected) {
            return editor;
        }
    }
    return preferredEditor(editors);
}

void XADesktopDevEnvironment::selectEditorWithBundleId(const std::optional<std::string> &bundleId) {
    xa_setSelectedCodeEditorBundleId(XAUserDefaults::standard(), bundleId);
}

bool XADesktopDevEnvironment::openFileInEditor(const std::string &path, unsigned long line, unsigned long column,
                                               XAError *error) {
    const std::shared_ptr<XACodeEditorApp> editor = selectedEditor();
    // With no editor at all, nothing is opened and false is returned.
    return editor && editor->openFile(path, line, column, error);
}

XARichText XADesktopDevEnvironment::appInfoText(const QString &text) const {
    return XARichText(secondaryInfoString(text.toStdString()));
}

XARichText XADesktopDevEnvironment::xcodeInfoText() const {
    // The note's address, appended after the secondary-coloured text as an underlined blue
    // 11-point link.
    const std::string bugReport = "https://tessary.invalid/issues/xcode-open-file-at-line";
    XAAttributedString text =
        secondaryInfoString("Xcode has poor support for selecting specific lines when opening files: ");
    XATextAttributes link = XATextAttributes::withFontAndColor(XAFont::systemFont(11), XAColor::blueColor());
    link.link = bugReport;
    link.underline = true;
    text.append(bugReport, link);
    return XARichText(text);
}

// ---- Documentation browsers ----

std::vector<std::shared_ptr<XADocsBrowserApp>> XADesktopDevEnvironment::supportedDocsBrowsers() {
    auto zeal = XADocsBrowserApp::docsBrowserWithName(
        "Zeal", "org.zealdocs.zeal", "zeal",
        [](XADocsBrowserApp &browser, const XACodeSymbolRef &symbol, const XADocsBrowserApp::Handler &handler) {
            // A program not found on disk counts as not opened; the symbol's search term, or an
            // empty one, becomes its single argument.
            const std::optional<std::string> executable = browser.pathOnDisk();
            // Zeal keeps running when it was not running before, so it is not waited for.
            const bool started =
                executable && QProcess::startDetached(qs(*executable),
                                                      {qs(XADashURLForSearchTerm(symbol.searchTerm().value_or("")))});
            openDocsAnswer(handler, started, browser.name());
        });
    auto webSearch = XADocsBrowserApp::docsBrowserWithName(
        "Web Search", "web-search", std::string(),
        [](XADocsBrowserApp &browser, const XACodeSymbolRef &symbol, const XADocsBrowserApp::Handler &handler) {
            QString address = qs(xa_docsWebSearchAddress(XAUserDefaults::standard()));
            // Every %@ in the address template is replaced by the URL-encoded search term.
            address.replace(QStringLiteral("%@"), qs(xa_URLEncoded(symbol.searchTerm().value_or(""))));
            openDocsAnswer(handler, XAURLOpener::shared().openURL(QUrl(address)), browser.name());
        });
    // Order matters: with no stored choice, selectedDocsBrowser takes the first installed entry.
    return {zeal, webSearch};
}

std::shared_ptr<XADocsBrowserApp> XADesktopDevEnvironment::selectedDocsBrowser() {
    const std::vector<std::shared_ptr<XADocsBrowserApp>> browsers = supportedDocsBrowsers();
    const std::optional<std::string> selected = xa_selectedDocsBrowserBundleId(XAUserDefaults::standard());
    for (const auto &browser : browsers) {
        if (selected && browser->bundleId() == *selected) {
            return browser;
        }
    }
    const auto installedBrowser =
        std::ranges::find_if(browsers, [](const auto &browser) { return browser->isInstalled(); });
    // With no stored match, the first installed browser is used; if none is installed there is no
    // browser.
    return installedBrowser != browsers.end() ? *installedBrowser : nullptr;
}

void XADesktopDevEnvironment::selectDocsBrowserWithBundleId(const std::optional<std::string> &bundleId) {
    xa_setSelectedDocsBrowserBundleId(XAUserDefaults::standard(), bundleId);
}

void XADesktopDevEnvironment::openDocsForCodeSymbol(const XACodeSymbolRef &symbol, XADocsBrowserApp::Handler handler) {
    if (const std::shared_ptr<XADocsBrowserApp> browser = selectedDocsBrowser()) {
        // With no browser, the handler is never called.
        browser->openDocsForCodeSymbol(symbol, std::move(handler));
    }
}
