// Code editors, documentation browsers and the IDE's commands, run against stub executables that write their
// arguments to a file, one per line.

#include "app/integrations/XADesktopDevEnvironment.h"
#include "app/integrations/XAIntegrationSettings.h"
#include "core/XAUserDefaults.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>

namespace {

// Converts the standard strings that the environment and error types use into QString for
// comparisons.
QString qs(const std::string &text) { return QString::fromStdString(text); }

} // namespace

// initTestCase writes a folder of shell stubs once and puts it at the front of PATH. Each test
// then gets a fresh environment folder, exported as STUB_OUTPUT, where every argument stub writes
// NAME.args, one argument per line. stubArguments reads those files back, so each test compares
// the command line an editor, browser or IDE command actually received. init also creates a real
// source file, because opening a missing file fails before any program is run.
class XAExternalAppsTests : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // One folder of stubs for the whole run: executable paths are looked up once per process.
        QVERIFY(stubs_.isValid());
        for (const char *name :
             {"subl", "gedit", "code", "codium", "gvim", "emacsclient", "xdg-open", "idestub", "mystub", "zeal"}) {
            // printf with '%s\n' and "$@" prints each argument on its own line, so an argument
            // that contains spaces still arrives as a single line. STUB_OUTPUT is expanded only
            // when the stub runs, so each test's init can change where it writes.
            writeStub(name, "printf '%s\\n' \"$@\" > \"$STUB_OUTPUT/" + QString::fromLatin1(name) + ".args\"\n");
        }
        // Writes its process id, then waits until it is terminated.
        writeStub("sleeper", "echo $$ > \"$STUB_OUTPUT/sleeper.pid\"\ntrap 'kill $child; exit 0' TERM\n"
                             "sleep 30 & child=$!\nwait\n");
        // Writes to standard error without a newline and exits with status 1; editorFailures
        // expects exactly this text and status in its message.
        writeStub("failing", "printf 'no such line' >&2\nexit 1\n");
        ::setenv("PATH", (stubs_.path() + ":" + qgetenv("PATH")).toUtf8().constData(), 1);
    }

    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        ::setenv("STUB_OUTPUT", environment_->path().c_str(), 1);
        // The space in the file's name checks that the path reaches each editor as a single
        // argument.
        file_ = environment_->path() + "/Sources/App Delegate.m";
        QDir().mkpath(qs(environment_->path() + "/Sources"));
        // The file must exist, because openFileInEditor reports a missing file before it tries any
        // editor.
        QFile source(qs(file_));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("@implementation AppDelegate\n@end\n");
    }

    void cleanup() { environment_.reset(); }

    void editorsGetTheirArguments_data() {
        QTest::addColumn<QString>("bundleId");
        QTest::addColumn<QString>("stub");
        QTest::addColumn<QStringList>("arguments"); // %F is the file
        QTest::newRow("Sublime Text counts columns from 1") << "com.sublimetext.4"
                                                            << "subl" << QStringList{"%F:12:5"};
        QTest::newRow("gedit") << "org.gnome.gedit"
                               << "gedit" << QStringList{"+12", "%F"};
        QTest::newRow("Visual Studio Code") << "com.microsoft.VSCode"
                                            << "code" << QStringList{"--goto", "%F:12:5"};
        QTest::newRow("GVim") << "org.vim.GVim"
                              << "gvim" << QStringList{"+call cursor(12, 5)", "--", "%F"};
        QTest::newRow("Emacs") << "org.gnu.Emacs"
                               << "emacsclient" << QStringList{"--no-wait", "+12:5", "%F"};
        // By default the IDE's row opens the file through the desktop opener, with the file as its
        // only argument.
        QTest::newRow("the IDE opens the file with the desktop by default") << "com.apple.dt.Xcode"
                                                                            << "xdg-open" << QStringList{"%F"};
        // Uses the custom template that editorsGetTheirArguments stores before each row: --line,
        // {line}, {column} and {file} become 12, 5 and the path.
        QTest::newRow("the user's own editor") << "custom"
                                               << "mystub" << QStringList{"--line", "12", "5", "%F"};
        QTest::newRow("VSCodium") << "com.vscodium"
                                  << "codium" << QStringList{"--goto", "%F:12:5"};
    }

    void editorsGetTheirArguments() {
        QFETCH(QString, bundleId);
        QFETCH(QString, stub);
        QFETCH(QStringList, arguments);
        // The custom command is stored for every row, but only the "custom" row selects it.
        xa_setCustomCodeEditorCommand(XAUserDefaults::standard(),
                                      XACommandTemplate{"mystub", "--line", "{line}", "{column}", "{file}"});
        XADesktopDevEnvironment &devEnvironment = XADesktopDevEnvironment::shared();
        devEnvironment.selectEditorWithBundleId(bundleId.toStdString());
        // Checks that the selection took effect before the command line is checked.
        QCOMPARE(qs(devEnvironment.selectedEditor()->bundleId()), bundleId);

        XAError error;
        QVERIFY2(devEnvironment.openFileInEditor(file_, 12, 4, &error), error.message.c_str());
        // The placeholder is replaced only after fetching, because the file's path comes from this
        // test's environment.
        arguments.replaceInStrings("%F", qs(file_));
        QCOMPARE(stubArguments(stub), arguments);
    }

    // The IDE opens files without a line by default, so the first installed editor that goes to the line is used.
    void absentOrUnknownEditorSelectsTheFirstInstalledThatOpensAtALine() {
        // In a fresh environment with no stored choice, an unknown bundle identifier leaves the
        // editor that was already preferred, and selecting nullopt clears the stored identifier.
        XADesktopDevEnvironment &devEnvironment = XADesktopDevEnvironment::shared();
        QCOMPARE(devEnvironment.selectedEditor()->name(), std::string("Visual Studio Code"));
        devEnvironment.selectEditorWithBundleId("org.example.unknown");
        QCOMPARE(devEnvironment.selectedEditor()->name(), std::string("Visual Studio Code"));
        devEnvironment.selectEditorWithBundleId(std::nullopt);
        QVERIFY(!xa_selectedCodeEditorBundleId(XAUserDefaults::standard()));
        // An IDE file command that names the line makes the IDE the first choice.
        xa_setXcodeFileCommand(XAUserDefaults::standard(), XACommandTemplate{"idestub", "{file}", "+{line}"});
        QCOMPARE(devEnvironment.selectedEditor()->name(), std::string("Xcode"));
        // The documentation browser whose stub is on PATH is the one selected when the user has
        // chosen none.
        QCOMPARE(devEnvironment.selectedDocsBrowser()->name(), std::string("Zeal"));
    }

    void thePreferredEditorIsChosenFromWhatIsInstalled_data() {
        // Each row lists editors in table order as "name:program:opensAtLine"; a program of "-"
        // gives an empty program.
        QTest::addColumn<QStringList>("editors"); // name:program:opensAtLine; "-" for no program of its own
        QTest::addColumn<QString>("preferred");
        const QString installed = stubs_.path() + "/gedit";
        // The IDE is installed but cannot open at a line, and "Gone" opens at a line but its
        // program does not exist. "Found" is the first installed editor that opens at a line, so
        // "Later", which is identical, must not be chosen.
        QTest::newRow("the first installed that opens at a line")
            << QStringList{"IDE:" + installed + ":0", "Gone:/nonexistent/editor:1", "Found:" + installed + ":1",
                           "Later:" + installed + ":1", "Default:-:0"}
            << "Found";
        // When no installed editor opens at a line, the choice falls back to the entry without a
        // program.
        QTest::newRow("else the desktop's default application")
            << QStringList{"IDE:" + installed + ":0", "Gone:/nonexistent/editor:1", "Default:-:0"} << "Default";
    }

    void thePreferredEditorIsChosenFromWhatIsInstalled() {
        QFETCH(QStringList, editors);
        QFETCH(QString, preferred);
        std::vector<std::shared_ptr<XACodeEditorApp>> table;
        for (const QString &row : editors) {
            const QStringList fields = row.split(':');
            const std::string program = fields[1] == "-" ? std::string() : fields[1].toStdString();
            // Name and bundle identifier are the same string, and the icon is null, since only the
            // name, the program and the line flag affect the choice.
            auto editor = XACodeEditorApp::editorWithName(fields[0].toStdString(), fields[0].toStdString(), program,
                                                          nullptr, XARichText());
            editor->setOpensAtLine(fields[2] == "1");
            table.push_back(editor);
        }
        // preferredEditor is static and works only on the table it is given, independent of the
        // shared environment's editors.
        QCOMPARE(qs(XADesktopDevEnvironment::preferredEditor(table)->name()), preferred);
    }

    // The desktop's default application opens the file through the address opener, at its start.
    void theDesktopsDefaultApplicationIsAlwaysThere() {
        // The recorder replaces the shared opener, so opening the file records its address instead
        // of launching a desktop application.
        auto opener = std::make_shared<XARecordingURLOpener>();
        XAURLOpener::setShared(opener);
        XADesktopDevEnvironment &devEnvironment = XADesktopDevEnvironment::shared();
        const auto editors = devEnvironment.supportedEditors();
        // The desktop default is the last supported editor and counts as installed even though it
        // has no program of its own.
        QCOMPARE(editors.back()->bundleId(), std::string("desktop-default"));
        QVERIFY(editors.back()->isInstalled());
        QVERIFY(!editors.back()->opensAtLine());
        devEnvironment.selectEditorWithBundleId("desktop-default");
        XAError error;
        QVERIFY(devEnvironment.openFileInEditor(file_, 12, 4, &error));
        QCOMPARE(opener->opened.size(), 1u);
        QCOMPARE(opener->opened[0], QUrl::fromLocalFile(qs(file_)));
        // Once the opener reports failure, opening the file fails and fills the error.
        opener->succeeds = false;
        QVERIFY(!devEnvironment.openFileInEditor(file_, 12, 4, &error));
        // The message says why and where to choose another editor.
        QVERIFY2(qs(error.message).contains(QStringLiteral("no application that opens ") + qs(file_)),
                 qPrintable(qs(error.message)));
        QVERIFY(qs(error.message).contains(QStringLiteral("Preferences, Integrations")));
    }

    // Without Zeal the documentation of a symbol is looked up with the web search.
    void withoutAnInstalledBrowserSymbolsGoToTheWebSearch() {
        // Overrides the browser list so that its first entry names a program that is not on PATH;
        // with nothing else installed, the choice falls to the web search.
        class NoZeal : public XADesktopDevEnvironment {
        public:
            std::vector<std::shared_ptr<XADocsBrowserApp>> supportedDocsBrowsers() override {
                std::vector<std::shared_ptr<XADocsBrowserApp>> browsers =
                    XADesktopDevEnvironment::supportedDocsBrowsers();
                // The default list's first entry is overwritten, which requires that list to be
                // non-empty.
                browsers.front() =
                    XADocsBrowserApp::docsBrowserWithName("Zeal", "org.zealdocs.zeal", "tessary-no-such-zeal", nullptr);
                return browsers;
            }
        } environment;
        QCOMPARE(environment.selectedDocsBrowser()->name(), std::string("Web Search"));
        auto opener = std::make_shared<XARecordingURLOpener>();
        XAURLOpener::setShared(opener);
        // The answer starts as an error, so the nullopt the callback stores is what proves
        // success. It is checked right after the call returns, so the web search must answer
        // synchronously.
        std::optional<XAError> answer = XAError("not answered");
        environment.openDocsForCodeSymbol(XACodeSymbolRef::withObjCClassName("NSString"),
                                          [&answer](const std::optional<XAError> &error) { answer = error; });
        QVERIFY(!answer);
        QCOMPARE(opener->opened.size(), 1u);
        // The class name is added as the query of the platform documentation search.
        QCOMPARE(opener->opened[0].toString(), QStringLiteral("https://developer.apple.com/search/?q=NSString"));
        // A browser the user chose is used, installed or not.
        environment.selectDocsBrowserWithBundleId("org.zealdocs.zeal");
        QCOMPARE(environment.selectedDocsBrowser()->name(), std::string("Zeal"));
    }

    void editorFailures() {
        XADesktopDevEnvironment &devEnvironment = XADesktopDevEnvironment::shared();
        // The custom editor is selected once; each step below only changes the command it runs.
        devEnvironment.selectEditorWithBundleId("custom");
        XAError error;

        // A missing file is reported before a missing editor.
        xa_setCustomCodeEditorCommand(XAUserDefaults::standard(), XACommandTemplate{"/nonexistent/editor", "{file}"});
        // The editor's program does not exist either, but the missing file is reported first.
        QVERIFY(!devEnvironment.openFileInEditor(environment_->path() + "/Gone.m", 1, 0, &error));
        QCOMPARE(qs(error.message), "Cannot find file: " + qs(environment_->path()) + "/Gone.m");
        QVERIFY(!devEnvironment.openFileInEditor(file_, 1, 0, &error));
        QCOMPARE(qs(error.message), QStringLiteral("Selected code editor app cannot be found: Custom Editor. Choose "
                                                   "another code editor in Preferences, Integrations."));

        // A tool that fails is reported with its status and what it wrote to standard error.
        xa_setCustomCodeEditorCommand(XAUserDefaults::standard(), XACommandTemplate{"failing", "{file}"});
        QVERIFY(!devEnvironment.openFileInEditor(file_, 1, 0, &error));
        // The stub's name is resolved through PATH, so the message names the full path inside the
        // stub folder, together with the exit status and the stub's standard error.
        QCOMPARE(qs(error.message), stubs_.path() + "/failing exited with status 1 and stderr: no such line");

        // A program that cannot be started fails with a message that begins with its path.
        QVERIFY(!XACodeEditorApp::execute("/nonexistent/tool", {}, &error));
        QVERIFY(qs(error.message).startsWith("/nonexistent/tool could not be executed: "));

        // The IDE's own command fails without an error of its own, and the table names the editor.
        devEnvironment.selectEditorWithBundleId("com.apple.dt.Xcode");
        // With the IDE selected, its failing file command produces the generic message for that
        // editor instead of the tool's status and standard error.
        xa_setXcodeFileCommand(XAUserDefaults::standard(), XACommandTemplate{"failing", "{file}"});
        QVERIFY(!devEnvironment.openFileInEditor(file_, 1, 0, &error));
        QCOMPARE(qs(error.message),
                 QStringLiteral("Could not open the file in Xcode. Choose another code editor in Preferences, "
                                "Integrations."));
    }

    // The IDE's default file command and a user's command may be the desktop's opener: it gets plain documents
    // only, never a desktop entry or a program, which it could run.
    void theDesktopsOpenerGetsNoProgramThroughAnEditor_data() {
        QTest::addColumn<QString>("bundleId");
        QTest::newRow("the IDE's default command") << "com.apple.dt.Xcode";
        QTest::newRow("a user's command") << "custom";
    }

    // Both rows end up with the desktop opener as their command: the custom template is set to it
    // here, and the IDE's default file command already uses it.
    void theDesktopsOpenerGetsNoProgramThroughAnEditor() {
        QFETCH(QString, bundleId);
        xa_setCustomCodeEditorCommand(XAUserDefaults::standard(), XACommandTemplate{"xdg-open", "{file}"});
        XADesktopDevEnvironment &devEnvironment = XADesktopDevEnvironment::shared();
        devEnvironment.selectEditorWithBundleId(bundleId.toStdString());
        const QString arguments = qs(environment_->path()) + "/xdg-open.args";
        // A desktop entry of the application type, with a command line, is the kind of file the
        // opener would run rather than open.
        const std::string entry = environment_->path() + "/Sources/Tool.desktop";
        QFile entryFile(qs(entry));
        QVERIFY(entryFile.open(QIODevice::WriteOnly));
        entryFile.write("[Desktop Entry]\nType=Application\nExec=touch /tmp/ran\n");
        entryFile.close();

        XAError error;
        QVERIFY(!devEnvironment.openFileInEditor(entry, 1, 0, &error));
        QVERIFY2(qs(error.message).contains("is a program or a desktop entry"), qPrintable(qs(error.message)));
        // The missing args file shows that the opener was never started for the entry.
        QVERIFY(!QFile::exists(arguments));
        QVERIFY(devEnvironment.openFileInEditor(file_, 1, 0, &error));
        // A plain source file still opens through the same command, so the refusal depends on the
        // file and not on the command.
        QVERIFY(QFile::exists(arguments));
    }

    void ideCommands() {
        XADesktopDevEnvironment &devEnvironment = XADesktopDevEnvironment::shared();
        const std::string project = environment_->path() + "/My App.xcodeproj";
        XAError error;
        // Without a command of the settings the first installed IDE or editor opens the project's folder.
        QCOMPARE(devEnvironment.projectCommand(), std::optional(XACommandTemplate{"code", "{projectFolder}"}));
        QVERIFY(devEnvironment.openProjectInXcode(project, &error));
        QCOMPARE(stubArguments("code"), QStringList{qs(environment_->path())});

        xa_setXcodeProjectCommand(XAUserDefaults::standard(), XACommandTemplate{"idestub", "--project", "{project}"});
        QVERIFY(devEnvironment.openProjectInXcode(project, &error));
        QCOMPARE(stubArguments("idestub"), QStringList({"--project", qs(project)}));

        xa_setXcodeProjectCommand(XAUserDefaults::standard(), XACommandTemplate{"failing", "{project}"});
        // The error is reset so that the message checked below can only come from this failure.
        error = XAError();
        QVERIFY(!devEnvironment.openProjectInXcode(project, &error));
        QCOMPARE(qs(error.message), "We could not open the project in Xcode: " + qs(project));

        // The IDE stands for its file command's program.
        xa_setXcodeFileCommand(XAUserDefaults::standard(), XACommandTemplate{"tessary-no-such-ide", "{file}"});
        // Whether the IDE counts as installed follows the file command's program: one that is not
        // on PATH means not installed and not running.
        QVERIFY(!devEnvironment.isXcodeInstalled());
        QVERIFY(!devEnvironment.xcodeIcon().isNull()); // our picture
        QVERIFY(!devEnvironment.isXcodeRunning());

        // Line 0 is still passed, as "0".
        xa_setXcodeFileCommand(XAUserDefaults::standard(),
                               XACommandTemplate{"idestub", "{file}", "--line", "{line}", "--column", "{column}"});
        // Once the file command names the idestub stub, the IDE counts as installed, and its
        // application path resolves into the stub folder.
        QVERIFY(devEnvironment.isXcodeInstalled());
        QCOMPARE(qs(*devEnvironment.xcodeAppPath()), stubs_.path() + "/idestub");
        QVERIFY(devEnvironment.openFileInXcode(file_, 0, 7, &error));
        QCOMPARE(stubArguments("idestub"), QStringList({qs(file_), "--line", "0", "--column", "7"}));
    }

    // The arguments are the template, the project, the file, the line and the column. Each
    // placeholder is replaced in a single pass, so the inserted file text "/a/{line}.m" keeps its
    // "{line}" while the template's own "{line}" becomes "3".
    void placeholdersAreReplacedOnce() {
        // A file whose name looks like a placeholder keeps its name.
        QCOMPARE(XAExpandCommandTemplate({"tool", "{file}:{line}", "x{column}y"}, "", "/a/{line}.m", "3", "0"),
                 std::vector<std::string>({"tool", "/a/{line}.m:3", "x0y"}));
        // {projectFolder} becomes the project's parent directory, so "/a/b/App.xcodeproj" gives
        // "/a/b".
        QCOMPARE(XAExpandCommandTemplate({"ide", "{projectFolder}", "{project}"}, "/a/b/App.xcodeproj", "", "", ""),
                 std::vector<std::string>({"ide", "/a/b", "/a/b/App.xcodeproj"}));
    }

    void commandsReadAsTheyAreTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("command");
        QTest::newRow("plain") << "code --goto {file}:{line}" << QStringList{"code", "--goto", "{file}:{line}"};
        // Double quotes keep spaces, commas and parentheses inside a single element.
        QTest::newRow("spaces") << "\"/opt/My Editor/bin/ed\" \"+call cursor({line}, {column})\" {file}"
                                << QStringList{"/opt/My Editor/bin/ed", "+call cursor({line}, {column})", "{file}"};
        // Inside quotes a doubled quote stands for one literal quote character, so the quoted text
        // reads as say "hi".
        QTest::newRow("quote") << "echo \"say \"\"\"hi\"\"\"\"" << QStringList{"echo", "say \"hi\""};
    }

    void commandsReadAsTheyAreTyped() {
        QFETCH(QString, text);
        QFETCH(QStringList, command);
        XACommandTemplate expected;
        for (const QString &element : command) {
            expected.push_back(element.toStdString());
        }
        QCOMPARE(XACommandTemplateFromText(text.toStdString()), std::optional(expected));
        // Turning the template back into text has to reproduce the typed line exactly, so the
        // parser and the printer are checked as a round trip.
        QCOMPARE(qs(XACommandTemplateText(expected)), text);
        // Text made only of spaces gives no command at all, not an empty one.
        QVERIFY(!XACommandTemplateFromText("   "));
    }

    void documentationBrowsers() {
        XADesktopDevEnvironment &devEnvironment = XADesktopDevEnvironment::shared();
        // The space and the ampersand both have to be percent-encoded: "Foo & Bar" becomes
        // "Foo%20%26%20Bar".
        const XACodeSymbolRef symbol = XACodeSymbolRef::withTypedefDisplayName("Foo & Bar");
        std::vector<std::optional<XAError>> answers;
        auto record = [&answers](const std::optional<XAError> &error) { answers.push_back(error); };

        // Zeal gets the percent-encoded term in a "dash://" address.
        devEnvironment.openDocsForCodeSymbol(symbol, record);
        // The stub runs asynchronously. The shell creates the args file before printf writes to
        // it, so the test waits first for the file and then for its content.
        QVERIFY(XAWaitFor([&] { return QFile::exists(qs(environment_->path() + "/zeal.args")); }, 10000));
        QVERIFY(XAWaitFor([&] { return !stubArguments("zeal").isEmpty(); }, 10000));
        QCOMPARE(stubArguments("zeal"), QStringList{"dash://Foo%20%26%20Bar"});

        // The web search fills the address of the settings.
        auto opener = std::make_shared<XARecordingURLOpener>();
        XAURLOpener::setShared(opener);
        // %@ in the stored address is where the encoded term goes.
        xa_setDocsWebSearchAddress(XAUserDefaults::standard(), "https://search.example/?q=%@");
        devEnvironment.selectDocsBrowserWithBundleId("web-search");
        devEnvironment.openDocsForCodeSymbol(symbol, record);
        QCOMPARE(opener->opened.size(), 1u);
        QCOMPARE(opener->opened[0].toEncoded(), QByteArray("https://search.example/?q=Foo%20%26%20Bar"));
        opener->succeeds = false;
        // With the opener failing, this third request answers with an error.
        devEnvironment.openDocsForCodeSymbol(symbol, record);

        // A browser that is not installed says so.
        auto missing = XADocsBrowserApp::docsBrowserWithName(
            "Missing Browser", "org.example.missing", "tessary-no-such-browser",
            [](XADocsBrowserApp &, const XACodeSymbolRef &, const XADocsBrowserApp::Handler &) { QFAIL("ran"); });
        // A browser whose program is missing reports that it cannot be found and never calls its
        // handler, which would fail the test.
        missing->openDocsForCodeSymbol(symbol, record);

        // Four answers in order: the browser stub, the web search that succeeded, the web search
        // that failed, and the missing browser.
        QCOMPARE(answers.size(), 4u);
        QVERIFY(!answers[0] && !answers[1]);
        QCOMPARE(qs(answers[2]->message), QStringLiteral("Could not open documentation in Web Search."));
        QCOMPARE(qs(answers[3]->message),
                 QStringLiteral("Selected documentation browser app cannot be found: Missing Browser. Choose another "
                                "documentation browser in Preferences, Integrations."));
    }

    void launchingAndRunning() {
        // The program is looked up on PATH, where the sleeper stub lives, so it counts as
        // installed.
        const XAExternalApp sleeper("Sleeper", "org.example.sleeper", "sleeper");
        QVERIFY(sleeper.isInstalled());
        QVERIFY(!sleeper.isRunning());
        XAError error;
        QVERIFY(sleeper.launchWithError(&error));
        const QString pidFile = qs(environment_->path()) + "/sleeper.pid";
        // A non-empty pid file shows that the script has started and written its process id.
        QVERIFY(XAWaitFor([&] { return QFile(pidFile).size() > 0; }, 10000));
        QVERIFY(sleeper.isRunning());
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reads back the process id that the stub wrote with echo $$, without the trailing
        // newline.
        const pid_t pid = file.readAll().trimmed().toInt();
        QVERIFY(pid > 0);
        ::kill(pid, SIGTERM);
        // Once TERM ends the script, isRunning has to turn false; the test waits because the
        // process exits asynchronously.
        QVERIFY(XAWaitFor([&] { return !sleeper.isRunning(); }, 10000));

        const XAExternalApp missing("Missing", "org.example.missing", "tessary-no-such-program");
        QVERIFY(!missing.launchWithError(&error));
        // A program that is not on PATH cannot be launched and gives a message with the
        // application's name.
        QCOMPARE(qs(error.message), QStringLiteral("Cannot start Missing."));
    }

    void iconsOfEditorsThatAreNotInstalled() {
        // Not installed: our own picture, named after the lower-cased identifier.
        const XAExternalApp editor("Sublime Text", "com.SublimeText.4", "tessary-no-such-editor");
        // The application is not installed, yet it still has a picture, found through its
        // lower-cased identifier.
        QVERIFY(!editor.isInstalled());
        QVERIFY(!editor.appIcon().isNull());
        // An identifier without a picture of its own gives a null icon.
        QVERIFY(XAExternalApp("Unknown", "org.example.none", "tessary-no-such-editor").appIcon().isNull());
    }

private:
    // Writes a shell script under the given name in the stub folder, prefixed with a shebang line,
    // and sets execute permission so it can be found and run through PATH.
    void writeStub(const char *name, const QString &body) {
        QFile stub(stubs_.path() + "/" + QString::fromLatin1(name));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write(("#!/bin/sh\n" + body).toUtf8());
        stub.close();
        stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    // Returns an empty list when the stub has not written its file. The trailing empty element
    // that the final newline leaves after the split is dropped, so "a\nb\n" gives two arguments.
    QStringList stubArguments(const QString &stub) const {
        QFile file(qs(environment_->path()) + "/" + stub + ".args");
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }

    // Kept for the whole run as a member of the test object, because the stub folder is put on
    // PATH once in initTestCase.
    QTemporaryDir stubs_;
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    // The source file that init creates in each test's environment; its name contains a space.
    std::string file_;
};

XA_DESKTOP_TEST_MAIN(XAExternalAppsTests)
#include "XAExternalAppsTests.moc"
