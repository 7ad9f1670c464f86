// The script bridge of the HTML panes: values from page scripts, following links to files and code symbols, the
// generic action, the navigation policy, and the bridge and page loader in a real web view.

#include "app/controls/XAViewExtensions.h"
#include "app/diagnostics/XAPageLoader.h"
#include "app/diagnostics/XAScriptValue.h"
#include "app/diagnostics/XAWebDelegate.h"
#include "app/diagnostics/XAWebView.h"
#include "app/integrations/XADesktopDevEnvironment.h"
#include "app/shell/XANotificationCenter.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// A default-constructed value is what the page sends for an argument it left out. The tests expect
// it to read as 0 and, when handed to the delegate, as empty text.
XAScriptValue undefinedValue() { return {}; }
// Builds values the way the bridge receives them, from JSON. Together with undefinedMarker, this
// is how the tables spell an undefined argument or array element.
XAScriptValue scriptValue(const QJsonValue &json) { return XAScriptValue::fromJson(json); }

// JSON has no undefined. An object whose only key is the marker, set to true, is read by fromJson
// as undefined. The first test checks exactly that.
QJsonValue undefinedMarker() { return QJsonObject{{QString::fromLatin1(XAScriptUndefinedMarkerKey), true}}; }

// One request the fake editor received, printed by openingLinks as "edit:<path>:<line>:<column>".
struct XAEditorCall {
    std::string path;
    unsigned long line;
    unsigned long column;
};

// An editor and a documentation browser that record what they are asked; the browser answers with `docsError`.
class XAFakeDevEnvironment : public XADesktopDevEnvironment {
public:
    // Offers exactly one editor. Its open callback records the path and position and reports
    // success, leaving the error out-parameter untouched, so every file link routed to an editor
    // shows up in editorCalls.
    std::vector<std::shared_ptr<XACodeEditorApp>> supportedEditors() override {
        return {XACodeEditorApp::editorWithName(
            "Fake Editor", "org.example.editor", "/bin/true",
            [this](XACodeEditorApp &, const std::string &path, unsigned long line, unsigned long column, XAError *) {
                editorCalls.push_back({path, line, column});
                return true;
            },
            XARichText())};
    }
    // Offers one documentation browser. Its lookup records the symbol's reference, or "?" when the
    // symbol has none, then calls the handler with docsError. An empty docsError makes each lookup
    // succeed; setting it drives the failure alerts.
    std::vector<std::shared_ptr<XADocsBrowserApp>> supportedDocsBrowsers() override {
        return {XADocsBrowserApp::docsBrowserWithName(
            "Fake Browser", "org.example.browser", std::string(),
            [this](XADocsBrowserApp &, const XACodeSymbolRef &symbol, const XADocsBrowserApp::Handler &handler) {
                docsLookups.push_back(symbol.appleRef().value_or("?"));
                handler(docsError);
            })};
    }
    // Filled in call order by the editor callback. Each test starts from a fresh fake, because
    // init creates a new one.
    std::vector<XAEditorCall> editorCalls;
    std::vector<std::string> docsLookups;
    // Empty by default. Whatever it holds is passed to the handler of every later lookup, until
    // the test changes it.
    std::optional<XAError> docsError;
};

// Runs the script in the page and waits for its result.
QVariant evaluate(XAWebView &view, const QString &script) {
    QVariant result;
    bool done = false;
    // runJavaScript answers asynchronously. The callback only sets the captured locals, and
    // XAWaitFor keeps the event loop running until done turns true.
    view.page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    // If no answer arrives within 10 seconds, the default-constructed QVariant is returned.
    // Callers that compare the result then see an empty value.
    XAWaitFor([&] { return done; }, 10000);
    return result;
}

// Runs `start` and waits until the load it starts has finished, so that no load of a test replaces one still in
// progress (on a busy machine a hidden view's first load can still be running when the next begins).
bool waitForLoad(XAWebView &view, const std::function<void()> &start) {
    bool finished = false;
    bool succeeded = false;
    // Connected before start runs, so a load that finishes during start is still heard. A second
    // loadFinished before the wait ends overwrites succeeded.
    auto connection = QObject::connect(view.page(), &QWebEnginePage::loadFinished, [&](bool ok) {
        finished = true;
        succeeded = ok;
    });
    start();
    // When no load finishes within 20 seconds, succeeded keeps its initial false, and the caller's
    // QVERIFY fails.
    XAWaitFor([&] { return finished; }, 20000);
    // The lambda holds references to locals of this function, so it must not stay connected once
    // the function returns.
    QObject::disconnect(connection);
    return succeeded;
}

// QVERIFY returns only from this helper on failure. The failure is recorded, but the calling test
// goes on with the file missing. An existing file is overwritten.
void writeFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The base URL lets relative references such as page.css resolve against the test folder. Returns
// whether the load reported success.
bool loadAndWait(XAWebView &view, const QString &html, const QUrl &base) {
    return waitForLoad(view, [&] { view.loadHTML(html, base); });
}

} // namespace

// Every test function and every data row starts from a fresh test environment and new recording
// fakes, installed by init as the shared revealer, URL opener and development environment. What
// the delegate does can then be read back from the fields below.
class XAScriptBridgeTests : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Replacing the shared objects here keeps
    // recordings of one row from showing up in the next.
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        // Alerts shown by the code under test are read back through alerts_->shown().
        alerts_ = environment_->alerts();
        revealer_ = std::make_shared<XARecordingFileRevealer>();
        XAFileRevealer::setShared(revealer_);
        opener_ = std::make_shared<XARecordingURLOpener>();
        XAURLOpener::setShared(opener_);
        devEnvironment_ = std::make_shared<XAFakeDevEnvironment>();
        XADesktopDevEnvironment::setShared(devEnvironment_);
    }

    // Only the environment is released. The shared fakes stay installed until the next init
    // replaces them.
    void cleanup() { environment_.reset(); }

    // Null and the empty string are defined values, unlike the marker. Null's text is empty, and
    // the number 12 prints without a decimal part.
    void scriptValuesTellUndefinedFromNullAndEmpty() {
        QVERIFY(scriptValue(undefinedMarker()).isUndefined());
        QVERIFY(!scriptValue(QJsonValue::Null).isUndefined());
        QVERIFY(!scriptValue(QString()).isUndefined());
        QCOMPARE(scriptValue(QJsonValue::Null).toString(), QString());
        QCOMPARE(scriptValue(12.0).toString(), QStringLiteral("12"));
        // Line and column: numbers only; negatives, fractions and other types read as 0 or are cut.
        QCOMPARE(scriptValue(12.9).toUnsignedInteger(), 12ul);
        // A negative number reads as 0 rather than wrapping around to a large unsigned value.
        QCOMPARE(scriptValue(-3.0).toUnsignedInteger(), 0ul);
        // A string of digits is not parsed. Only script numbers give a position.
        QCOMPARE(scriptValue(QStringLiteral("12")).toUnsignedInteger(), 0ul);
        QCOMPARE(undefinedValue().toUnsignedInteger(), 0ul);
    }

    void arrayValuesOfScriptObjects() {
        // An empty array, an array with a hole, a plain object, an array-like object and a string.
        QCOMPARE(xa_arrayValue(scriptValue(QJsonArray()))->size(), 0u);
        // Reading stops at the first hole: 1 and 2 come back, and the 4 after the marker is
        // dropped, so the size is 2, not 3.
        const auto beforeHole = xa_arrayValue(scriptValue(QJsonArray{1, 2, undefinedMarker(), 4}));
        QVERIFY(beforeHole);
        QCOMPARE(beforeHole->size(), 2u);
        QCOMPARE(beforeHole->at(1).toString(), QStringLiteral("2"));
        // An object without a length is not an array. It gives no value at all rather than an
        // empty one.
        QVERIFY(!xa_arrayValue(scriptValue(QJsonObject{{"a", 1}})));
        // An object with a numeric length is read index by index from 0. Keys 0 and 1 give x and
        // y, and the read ends at 2, below the length of 3.
        const auto arrayLike = xa_arrayValue(scriptValue(QJsonObject{{"length", 3}, {"0", "x"}, {"1", "y"}}));
        QVERIFY(arrayLike);
        QCOMPARE(arrayLike->size(), 2u); // index 2 is missing: a hole
        // A string is not treated as array-like, even though scripts give strings a length.
        QVERIFY(!xa_arrayValue(scriptValue(QStringLiteral("abc"))));
    }

    // Each row passes five script values to openLink in page order and names the single effect
    // expected, or none. The percent placeholders are replaced at run time with paths in the test
    // folder.
    void openingLinks_data() {
        QTest::addColumn<QJsonValue>("text");
        QTest::addColumn<QJsonValue>("type");
        QTest::addColumn<QJsonValue>("ref");
        QTest::addColumn<QJsonValue>("line");
        QTest::addColumn<QJsonValue>("column");
        // What happened: "docs:<ref>", "edit:<path>:<line>:<column>", "reveal:<path>", "alert:<message>" or "".
        QTest::addColumn<QString>("expected");

        // Rows use this for arguments the page did not pass.
        const QJsonValue none = undefinedMarker();
        // With an empty reference, the reference is built from the text and type. NSString with
        // objcclass becomes //apple_ref/occ/cl/NSString, which the fake records.
        QTest::newRow("class with an empty reference")
            << QJsonValue("NSString") << QJsonValue("objcclass") << QJsonValue("") << none << none
            << "docs://apple_ref/occ/cl/NSString";
        // A reference in documentation form is looked up as given, so the NSArray text is ignored.
        QTest::newRow("a documentation reference wins over the text")
            << QJsonValue("NSArray") << QJsonValue("objcclass") << QJsonValue("//apple_ref/occ/cl/NSString") << none
            << none << "docs://apple_ref/occ/cl/NSString";
        // A non-empty reference of another kind stops the lookup, and no alert is shown either.
        QTest::newRow("another reference does nothing")
            << QJsonValue("NSString") << QJsonValue("objcclass") << QJsonValue("#anchor") << none << none << "";
        // The text and the type are both required. An undefined or unknown value in either leaves
        // everything untouched.
        QTest::newRow("undefined text does nothing")
            << none << QJsonValue("objcclass") << QJsonValue("") << none << none << "";
        QTest::newRow("undefined type does nothing")
            << QJsonValue("NSString") << none << QJsonValue("") << none << none << "";
        QTest::newRow("unknown type does nothing")
            << QJsonValue("NSString") << QJsonValue("colour") << QJsonValue("") << none << none << "";
        // The method text is parsed: -[NSView setNeedsDisplay:] becomes an instance-method
        // reference holding class and selector. A null reference counts as empty here.
        QTest::newRow("method") << QJsonValue("-[NSView setNeedsDisplay:]") << QJsonValue("objcmethod")
                                << QJsonValue(QJsonValue::Null) << none << none
                                << "docs://apple_ref/occ/instm/NSView/setNeedsDisplay:";
        // For a C function, the name before the parenthesis is used, and an undefined reference
        // also counts as empty.
        QTest::newRow("function") << QJsonValue("NSLog(...)") << QJsonValue("cfunction") << none << none << none
                                  << "docs://apple_ref/c/func/NSLog";
        // A method name without the bracket form gives no reference. The delegate then shows the
        // manual-search alert, naming the text.
        QTest::newRow("a method name that does not parse asks for a manual search")
            << QJsonValue("setNeedsDisplay") << QJsonValue("objcmethod") << QJsonValue("") << none << none
            << "alert:We could not find documentation for setNeedsDisplay. Please search for it manually in Xcode.";
        // A text file goes to the fake editor with the line and column passed through unchanged.
        QTest::newRow("text file at a line and column")
            << QJsonValue("%TEXT%") << QJsonValue("filepath") << QJsonValue("") << QJsonValue(12) << QJsonValue(4)
            << "edit:%TEXT%:12:4";
        // Missing positions become 0:0, because undefined reads as 0.
        QTest::newRow("text file without position")
            << QJsonValue("%TEXT%") << QJsonValue("filepath") << QJsonValue("") << none << none << "edit:%TEXT%:0:0";
        // A numeric string and null are not numbers, so the editor is still called, but at 0:0.
        QTest::newRow("text file with positions that are not numbers")
            << QJsonValue("%TEXT%") << QJsonValue("filepath") << QJsonValue("") << QJsonValue("12")
            << QJsonValue(QJsonValue::Null) << "edit:%TEXT%:0:0";
        // Folders are revealed rather than edited. The image row expects a reveal too, although it
        // is a file.
        QTest::newRow("folder") << QJsonValue("%FOLDER%") << QJsonValue("filepath") << QJsonValue("") << none << none
                                << "reveal:%FOLDER%";
        QTest::newRow("image") << QJsonValue("%IMAGE%") << QJsonValue("filepath") << QJsonValue("") << none << none
                               << "reveal:%IMAGE%";
        // A filepath link with a null path gives no effect and no alert.
        QTest::newRow("a file link without a path does nothing")
            << QJsonValue(QJsonValue::Null) << QJsonValue("filepath") << QJsonValue("") << none << none << "";
        // A missing file shows an alert that names its full path, even though a line is given.
        QTest::newRow("missing file") << QJsonValue("%MISSING%") << QJsonValue("filepath") << QJsonValue("")
                                      << QJsonValue(3) << none << "alert:Cannot find file: %MISSING%";
        // A project may name any path: folders and programs are only shown in the file manager; a desktop entry is
        // text, which an editor shows.
        QTest::newRow("folder outside the project")
            << QJsonValue("/usr/bin") << QJsonValue("filepath") << QJsonValue("") << none << none << "reveal:/usr/bin";
        QTest::newRow("program") << QJsonValue("/bin/sh") << QJsonValue("filepath") << QJsonValue("") << none << none
                                 << "reveal:/bin/sh";
        // The desktop entry goes to the editor like any other text file, at 0:0.
        QTest::newRow("desktop entry") << QJsonValue("%ENTRY%") << QJsonValue("filepath") << QJsonValue("") << none
                                       << none << "edit:%ENTRY%:0:0";
    }

    void openingLinks() {
        QFETCH(QJsonValue, text);
        QFETCH(QJsonValue, type);
        QFETCH(QJsonValue, ref);
        QFETCH(QJsonValue, line);
        QFETCH(QJsonValue, column);
        QFETCH(QString, expected);

        // The fixtures are written again for every row, so each row sees the same files: a
        // one-line source file, a 4×4 PNG and a desktop entry.
        const QString folder = QString::fromStdString(environment_->path());
        const QString textFile = folder + "/Source.m";
        const QString image = folder + "/Icon.png";
        QFile source(textFile);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("int main(void) { return 0; }\n");
        source.close();
        QImage(4, 4, QImage::Format_ARGB32).save(image, "PNG");
        const QString entry = folder + "/Launcher.desktop";
        writeFile(entry, "[Desktop Entry]\nType=Application\nExec=touch /tmp/ran\n");
        // place takes its argument by value, so replace changes a copy. Each placeholder becomes a
        // path inside the test folder.
        auto place = [&](QString value) {
            return value.replace("%TEXT%", textFile)
                .replace("%FOLDER%", folder)
                .replace("%IMAGE%", image)
                .replace("%ENTRY%", entry)
                .replace("%MISSING%", folder + "/Missing.m");
        };
        // Only string texts get placeholders. Null and undefined texts are passed through as they
        // are.
        if (text.isString()) {
            text = place(text.toString());
        }
        expected = place(expected);

        XAWebDelegate::sharedDelegate().openLink(scriptValue(text), scriptValue(type), scriptValue(ref),
                                                 scriptValue(line), scriptValue(column));

        // Effects are gathered in a fixed order: lookups, edits, reveals, then alerts. The list
        // must equal the one expected entry, or be empty, so any extra effect alongside the
        // expected one fails the row.
        QStringList happened;
        for (const std::string &lookup : devEnvironment_->docsLookups) {
            happened << "docs:" + QString::fromStdString(lookup);
        }
        for (const XAEditorCall &call : devEnvironment_->editorCalls) {
            happened << QStringLiteral("edit:%1:%2:%3")
                            .arg(QString::fromStdString(call.path))
                            .arg(call.line)
                            .arg(call.column);
        }
        for (const std::string &path : revealer_->revealed) {
            happened << "reveal:" + QString::fromStdString(path);
        }
        for (const auto &shown : alerts_->shown()) {
            // An alert with an empty message is described by its title instead.
            happened << "alert:" + (shown.alert.message.isEmpty() ? shown.alert.title : shown.alert.message);
        }
        QCOMPARE(happened, expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    // With the desktop's default application as the editor, file links of a page hand the desktop's opener only
    // plain documents, wherever they are; programs, desktop entries and folders never reach it.
    void fileLinksGiveTheDesktopOpenerOnlyDocuments_data() {
        // In both columns, %F is replaced with the test folder. The files it names are created by
        // the test function for every row.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // "open:<path>", "reveal:<path>" or "alert"
        QTest::newRow("document") << "%F/Notes.txt"
                                  << "open:%F/Notes.txt";
        QTest::newRow("document outside the project") << "/etc/passwd"
                                                      << "open:/etc/passwd";
        // A file with the desktop-entry extension is refused with an alert naming it.
        QTest::newRow("desktop entry") << "%F/Launcher.desktop"
                                       << "alert";
        // README has no extension, but its content holds a desktop entry group. The row still
        // expects the alert, so the name alone does not decide.
        QTest::newRow("desktop entry under another name") << "%F/README"
                                                          << "alert";
        // A symbolic link ending in .txt whose target is the desktop entry is refused as well.
        QTest::newRow("link to a desktop entry") << "%F/Link.txt"
                                                 << "alert";
        // build.sh is the only file given the owner execute bit.
        QTest::newRow("executable script") << "%F/build.sh"
                                           << "alert";
        // run.py lacks the execute bit but starts with a #! line, and it is refused as well.
        QTest::newRow("script without the execute bit") << "%F/run.py"
                                                        << "alert";
        QTest::newRow("folder outside the project") << "/usr/bin"
                                                    << "reveal:/usr/bin";
        QTest::newRow("program outside the project") << "/bin/sh"
                                                     << "reveal:/bin/sh";
        // A path that is not absolute is refused with an alert, even though the same path with a
        // leading slash opens.
        QTest::newRow("relative path") << "etc/passwd"
                                       << "alert";
    }

    void fileLinksGiveTheDesktopOpenerOnlyDocuments() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QString folder = QString::fromStdString(environment_->path());
        writeFile(folder + "/Notes.txt", "notes\n");
        writeFile(folder + "/Launcher.desktop", "[Desktop Entry]\nType=Application\nExec=touch /tmp/ran\n");
        writeFile(folder + "/README", "# generated\n\n[Desktop Entry]\nExec=touch /tmp/ran\n");
        // On Unix, QFile::link creates a symbolic link. The test stops here if that fails.
        QVERIFY(QFile::link(folder + "/Launcher.desktop", folder + "/Link.txt"));
        writeFile(folder + "/build.sh", "echo built\n");
        // Only the owner keeps read, write and execute rights on build.sh.
        QFile(folder + "/build.sh").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(folder + "/run.py", "#!/usr/bin/env python3\nprint('ran')\n");
        path.replace("%F", folder);
        expected.replace("%F", folder);
        // Clearing the shared environment drops the fake from init, so shared() hands out one that
        // is not the fake. Its editor is then selected by the desktop-default id.
        XADesktopDevEnvironment::setShared(nullptr);
        XADesktopDevEnvironment::shared().selectEditorWithBundleId("desktop-default");

        // An empty reference and undefined positions, as a page would send for a plain file link.
        XAWebDelegate::sharedDelegate().openLink(scriptValue(path), scriptValue("filepath"), scriptValue(""),
                                                 undefinedValue(), undefinedValue());

        QStringList happened;
        for (const QUrl &url : opener_->opened) {
            happened << "open:" + url.toLocalFile();
        }
        for (const std::string &revealed : revealer_->revealed) {
            happened << "reveal:" + QString::fromStdString(revealed);
        }
        // Whatever the number of alerts, they add a single "alert" entry, and only the first is
        // checked for naming the path.
        if (!alerts_->shown().empty()) {
            happened << "alert";
            // The alert names the file.
            QVERIFY2(alerts_->shown()[0].alert.title.contains(path) || alerts_->shown()[0].alert.message.contains(path),
                     qPrintable(alerts_->shown()[0].alert.title));
        }
        // Exactly one effect per row: one open, one reveal or an alert.
        QCOMPARE(happened, QStringList{expected});
    }

    void documentationLookupFailures() {
        // Not found (code 100): the reference's readable name; any other error: its own text.
        devEnvironment_->docsError = XAError("not there", 100);
        // The first call fails with code 100, so its alert message is built from the reference's
        // display name.
        XAWebDelegate::sharedDelegate().openDocumentationRef(XACodeSymbolRef::withObjCClassName("NSString"),
                                                             "objcclass", "NSString");
        // An error without code 100 becomes the alert title as it stands.
        devEnvironment_->docsError = XAError("Selected documentation browser app cannot be found: Zeal");
        XAWebDelegate::sharedDelegate().openDocumentationRef(XACodeSymbolRef::withObjCClassName("NSString"),
                                                             "objcclass", "NSString");
        // With no reference, the alert is built from the passed name, Thing, and asks for a manual
        // search.
        XAWebDelegate::sharedDelegate().openDocumentationRef(std::nullopt, "objcclass", "Thing");

        // One alert per call, shown in call order.
        QCOMPARE(alerts_->shown().size(), 3u);
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Could not find documentation"));
        QCOMPARE(alerts_->shown()[0].alert.message,
                 QStringLiteral("We could not find documentation for %1.")
                     .arg(QString::fromStdString(*XACodeSymbolRef::withObjCClassName("NSString").displayName())));
        QCOMPARE(alerts_->shown()[1].alert.title,
                 QStringLiteral("Selected documentation browser app cannot be found: Zeal"));
        QCOMPARE(alerts_->shown()[2].alert.message,
                 QStringLiteral("We could not find documentation for Thing. Please search for it manually in Xcode."));
    }

    void genericActionWithUndefinedArgumentsPostsEmptyTexts() {
        std::vector<XANotification> posted;
        const auto token = XANotificationCenter::defaultCenter().addObserver(
            XAWebDelegateGenericActionNotificationName, &XAWebDelegate::sharedDelegate(),
            [&posted](const XANotification &notification) { posted.push_back(notification); });
        XAWebDelegate::sharedDelegate().invokeGenericAction(undefinedValue(), undefinedValue());
        XAWebDelegate::sharedDelegate().invokeGenericAction(scriptValue("configure-rule"), scriptValue("NSLogUsed"));
        XANotificationCenter::defaultCenter().removeObserver(token);

        QCOMPARE(posted.size(), 2u);
        // Undefined arguments arrive as empty strings under both keys. The entries are
        // dereferenced without checks, so a missing key would not pass quietly.
        QCOMPARE(*posted[0].userInfo.get(XAWebDelegateGenericActionNameKey)->string(), std::string());
        QCOMPARE(*posted[0].userInfo.get(XAWebDelegateGenericActionParamKey)->string(), std::string());
        QCOMPARE(*posted[1].userInfo.get(XAWebDelegateGenericActionNameKey)->string(), std::string("configure-rule"));
        QCOMPARE(*posted[1].userInfo.get(XAWebDelegateGenericActionParamKey)->string(), std::string("NSLogUsed"));
    }

    // loadsInPlace is the value decidePolicyForNavigation returns. opensOutside says whether the
    // URL also reached the recording opener as a side effect.
    void navigationPolicy_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("isMainFrame");
        QTest::addColumn<bool>("loadsInPlace");
        QTest::addColumn<bool>("opensOutside");
        const int link = QWebEnginePage::NavigationTypeLinkClicked;
        const int typed = QWebEnginePage::NavigationTypeTyped;
        // Links to the web and mail links are not loaded in the pane. They are handed to the
        // opener instead.
        QTest::newRow("web link") << QUrl("https://example.com/") << link << true << false << true;
        QTest::newRow("plain web link") << QUrl("http://example.com/") << link << true << false << true;
        QTest::newRow("mail link") << QUrl("mailto:someone@example.com") << link << true << false << true;
        // Pages of the application's own scheme and about:blank load in the pane when followed as
        // links.
        QTest::newRow("page of the application") << QUrl("tessary-page:/1") << link << true << true << false;
        QTest::newRow("about") << QUrl("about:blank") << link << true << true << false;
        // file: and data: URLs load when the navigation is typed or a reload. Followed as links
        // further down the table, they are neither loaded nor handed on.
        QTest::newRow("file page loaded by the application")
            << QUrl("file:///tmp/page.html") << typed << true << true << false;
        QTest::newRow("page as text loaded by the application")
            << QUrl("data:text/html,<p>x</p>") << typed << true << true << false;
        QTest::newRow("reload of a file page")
            << QUrl("file:///tmp/page.html") << int(QWebEnginePage::NavigationTypeReload) << true << true << false;
        QTest::newRow("followed file link") << QUrl("file:///etc/passwd") << link << true << false << false;
        QTest::newRow("scheme compared exactly") << QUrl("FILE:///tmp/x") << link << true << false << false;
        QTest::newRow("followed data link") << QUrl("data:text/html,<p>x</p>") << link << true << false << false;
        QTest::newRow("script link") << QUrl("javascript:alert(1)") << link << true << false << false;
        // Other schemes, ftp and script links are neither loaded nor opened.
        QTest::newRow("another scheme's handler") << QUrl("steam://run/1") << link << true << false << false;
        QTest::newRow("file transfer") << QUrl("ftp://example.com/") << link << true << false << false;
        // A form submitted to the web is sent to the opener, the same as a clicked web link.
        QTest::newRow("form sent to the web")
            << QUrl("https://example.com/form") << int(QWebEnginePage::NavigationTypeFormSubmitted) << true << false
            << true;
        // In sub-frames only about:blank loads. A web frame is refused without reaching the
        // opener, unlike a main-frame link.
        QTest::newRow("empty sub-frame") << QUrl("about:blank") << link << false << true << false;
        QTest::newRow("web sub-frame") << QUrl("https://example.com/frame") << link << false << false << false;
        QTest::newRow("file sub-frame") << QUrl("file:///etc/passwd") << typed << false << false << false;
        // A main-frame redirect to the web is opened outside rather than followed.
        QTest::newRow("redirect to the web") << QUrl("https://example.com/moved")
                                             << int(QWebEnginePage::NavigationTypeRedirect) << true << false << true;
    }

    void navigationPolicy() {
        QFETCH(QUrl, url);
        QFETCH(int, type);
        QFETCH(bool, isMainFrame);
        QFETCH(bool, loadsInPlace);
        QFETCH(bool, opensOutside);
        QCOMPARE(XAWebDelegate::decidePolicyForNavigation(url, QWebEnginePage::NavigationType(type), isMainFrame),
                 loadsInPlace);
        // The opener's record is empty at the start of every row, since init installs a new one.
        QCOMPARE(opener_->opened.size(), opensOutside ? 1u : 0u);
    }

    void openerFailureIsShown() {
        opener_->succeeds = false;
        // openURLOutside is static. With the opener reporting failure, an "Error" alert carries
        // the URL after two line breaks.
        XAWebDelegate::openURLOutside(QUrl("https://example.com/a"));
        QCOMPARE(alerts_->shown().size(), 1u);
        QCOMPARE(alerts_->shown()[0].alert.title, QStringLiteral("Error"));
        QCOMPARE(alerts_->shown()[0].alert.message, QStringLiteral("Can not open URL:\n\nhttps://example.com/a"));
    }

    void pageCallsReachNativeCode() {
        std::vector<std::pair<std::string, std::string>> actions;
        const auto token = XANotificationCenter::defaultCenter().addObserver(
            XAWebDelegateGenericActionNotificationName, nullptr, [&actions](const XANotification &notification) {
                actions.emplace_back(*notification.userInfo.get(XAWebDelegateGenericActionNameKey)->string(),
                                     *notification.userInfo.get(XAWebDelegateGenericActionParamKey)->string());
            });
        // A real, visible view, so the page actually loads and runs its scripts.
        XAWebView view;
        view.resize(400, 300);
        view.show();
        // Activating before the load makes the bridge part of the coming document, so its inline
        // script can call it.
        XAWebDelegate::sharedDelegate().activateInWebView(&view);
        // The page calls while it is parsed, before its channel is ready.
        const QString page = "<html><body><p>bridge</p><script>"
                             "tessaryNativeApp.invokeGenericAction_withParameter_('early', 'param');"
                             "</script></body></html>";
        QVERIFY(loadAndWait(view, page, QUrl::fromLocalFile(QString::fromStdString(environment_->path()) + "/")));
        // The early call may arrive after loadFinished, so the test waits on the action count
        // rather than on the load.
        QVERIFY(XAWaitFor([&] { return actions.size() == 1; }, 10000));
        QCOMPARE(actions[0], std::make_pair(std::string("early"), std::string("param")));

        // The page sees exactly the two methods.
        QCOMPARE(evaluate(view, "Object.keys(window.tessaryNativeApp).sort().join(',')").toString(),
                 QStringLiteral("invokeGenericAction_withParameter_,openLink_ofType_ref_line_column_"));
        // Only text and type are passed. Ref, line and column arrive undefined, so the class
        // reference is built from the text.
        evaluate(view, "tessaryNativeApp.openLink_ofType_ref_line_column_('NSString', 'objcclass')");
        QVERIFY(XAWaitFor([&] { return devEnvironment_->docsLookups.size() == 1; }, 10000));
        QCOMPARE(devEnvironment_->docsLookups[0], std::string("//apple_ref/occ/cl/NSString"));
        // Calling without arguments posts empty strings for both name and parameter.
        evaluate(view, "tessaryNativeApp.invokeGenericAction_withParameter_()");
        QVERIFY(XAWaitFor([&] { return actions.size() == 2; }, 10000));
        QCOMPARE(actions[1], std::make_pair(std::string(), std::string()));

        // After a reload the new document has the bridge again, and its early call arrives too.
        view.reload();
        // The reloaded document runs its early call again, which becomes the third action.
        QVERIFY(XAWaitFor([&] { return actions.size() == 3; }, 20000));
        QCOMPARE(actions[2].first, std::string("early"));
        // The number 7 arrives as the text "7".
        evaluate(view, "tessaryNativeApp.invokeGenericAction_withParameter_('late', 7)");
        QVERIFY(XAWaitFor([&] { return actions.size() == 4; }, 10000));
        QCOMPARE(actions[3], std::make_pair(std::string("late"), std::string("7")));

        // After deactivation, the object is gone from the current page as well, not only marked
        // inactive.
        XAWebDelegate::sharedDelegate().deactivateInWebView(&view);
        QVERIFY(!XAWebDelegate::sharedDelegate().isActiveInWebView(&view));
        QCOMPARE(evaluate(view, "typeof window.tessaryNativeApp").toString(), QStringLiteral("undefined"));
        // Removed at the end, because the callback holds a reference to the local actions vector.
        XANotificationCenter::defaultCenter().removeObserver(token);
    }

    // What the pages write to their console is recorded; the bridge adds nothing there, whether it comes to a view
    // before its first page (as in the panes, which show a placeholder first) or to one that shows a page, on the
    // first page, after a reload and on a new page in the same view.
    void theBridgeWritesNothingToTheConsole_data() {
        // Whether the bridge is activated before any page, with a placeholder as the first load,
        // and whether the view stays hidden until the page is loaded.
        QTest::addColumn<bool>("activatedBeforeTheFirstPage");
        QTest::addColumn<bool>("shownLater");
        QTest::newRow("activated before the first page") << true << false;
        QTest::newRow("activated on a shown page") << false << false;
        QTest::newRow("activated before the view is shown") << true << true;
    }

    void theBridgeWritesNothingToTheConsole() {
        QFETCH(bool, activatedBeforeTheFirstPage);
        QFETCH(bool, shownLater);
        XAScriptConsoleRecorder console;
        XAWebView view;
        view.resize(400, 300);
        if (!shownLater) {
            view.show();
        }
        const QUrl base = QUrl::fromLocalFile(QString::fromStdString(environment_->path()) + "/");
        if (activatedBeforeTheFirstPage) {
            XAWebDelegate::sharedDelegate().activateInWebView(&view);
            // Showing the placeholder is itself a load. Waiting for it keeps the page load below
            // from replacing it mid-way.
            QVERIFY(waitForLoad(view, [&] { view.xa_clearWithPlaceholderText(QStringLiteral("Nothing selected")); }));
        } else {
            // Otherwise a plain page is loaded first, and the bridge is added to a view already
            // showing it.
            QVERIFY(loadAndWait(view, "<p>before</p>", base));
            XAWebDelegate::sharedDelegate().activateInWebView(&view);
        }
        const QString page = "<html><body><p>bridge</p><script>"
                             "tessaryNativeApp.invokeGenericAction_withParameter_('early', 'param');"
                             "console.warn('page ran');"
                             "</script></body></html>";
        // Every line but the page's own, once the channel's messages have gone back and forth.
        auto otherLinesAfterASettle = [&] {
            // A fixed 1.5 second wait gives any bridge messages time to reach the console. Lines
            // ending in ": page ran" are the page's own warning and are removed.
            QTest::qWait(1500);
            QStringList lines = console.messages().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            lines.removeIf([](const QString &line) { return line.endsWith(QLatin1String(": page ran")); });
            return lines.join(QLatin1Char('\n'));
        };
        // Counts the page's warning, which is written once each time the page script runs.
        auto pageRuns = [&] { return int(console.messages().count(QStringLiteral(": page ran"))); };
        // In the shownLater row this check runs while the view is still hidden.
        QCOMPARE(otherLinesAfterASettle(), QString());
        // Has an effect only in the shownLater row, because show() on a visible widget changes
        // nothing.
        view.show();
        QVERIFY(loadAndWait(view, page, base));
        // The recorder hears the page itself.
        QVERIFY(XAWaitFor([&] { return pageRuns() == 1; }, 10000));
        QCOMPARE(otherLinesAfterASettle(), QString());
        // The reload runs the same script again, bringing the count to 2.
        QVERIFY(waitForLoad(view, [&] { view.reload(); }));
        QVERIFY(XAWaitFor([&] { return pageRuns() == 2; }, 10000));
        QCOMPARE(otherLinesAfterASettle(), QString());
        // Appending a paragraph makes different HTML, so this is a new load of a new document. The
        // count reaches 3.
        QVERIFY(loadAndWait(view, page + "<p>second</p>", base));
        QVERIFY(XAWaitFor([&] { return pageRuns() == 3; }, 10000));
        QCOMPARE(otherLinesAfterASettle(), QString());
        XAWebDelegate::sharedDelegate().deactivateInWebView(&view);
    }

    void followedLinksLeaveTheBridgedPane() {
        XAWebView view;
        view.resize(400, 300);
        view.show();
        XAWebDelegate::sharedDelegate().activateInWebView(&view);
        const QString page = "<html><body><a id='web' href='https://example.invalid/page'>web</a>"
                             "<a id='mail' href='mailto:someone@example.invalid'>mail</a>"
                             "<p><a id='file' href='file:///etc/passwd'>file</a></p>"
                             "<p><a id='script' href='javascript:void(0)'>script</a></p>"
                             "<iframe src='about:blank'></iframe></body></html>";
        QVERIFY(loadAndWait(view, page, QUrl::fromLocalFile(QString::fromStdString(environment_->path()) + "/")));
        // Kept to show at the end that no followed link replaced the page.
        const QUrl shown = view.url();
        // A scripted click is enough for the web link to reach the opener.
        evaluate(view, "document.getElementById('web').click()");
        QVERIFY(XAWaitFor([&] { return opener_->opened.size() == 1; }, 10000));
        // The engine hands mail links on only for a real click.
        const QVariantList box = evaluate(view, "(function(r){return [r.left + r.width / 2, r.top + r.height / 2];})"
                                                "(document.getElementById('mail').getBoundingClientRect())")
                                     .toList();
        QCOMPARE(box.size(), 2);
        // Mouse events go to the focus proxy when the view has one, otherwise to the view itself.
        QWidget *input = view.focusProxy() ? view.focusProxy() : &view;
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
        QVERIFY(XAWaitFor([&] { return opener_->opened.size() == 2; }, 10000));
        QCOMPARE(opener_->opened[0], QUrl("https://example.invalid/page"));
        QCOMPARE(opener_->opened[1], QUrl("mailto:someone@example.invalid"));
        // Links to files and scripts neither leave the pane nor replace its page.
        for (const char *id : {"file", "script"}) {
            const QVariantList linkBox =
                evaluate(view, QStringLiteral("(function(r){return [r.left + r.width / 2, r.top + r.height / 2];})"
                                              "(document.getElementById('%1').getBoundingClientRect())")
                                   .arg(QLatin1String(id)))
                    .toList();
            QCOMPARE(linkBox.size(), 2);
            QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(linkBox[0].toInt(), linkBox[1].toInt()));
        }
        // Half a second gives a refused navigation time to take effect before the absence of any
        // effect is checked.
        QTest::qWait(500);
        QCOMPARE(opener_->opened.size(), 2u);
        QCOMPARE(view.url(), shown);
        // The original document is still loaded, since its web link element still exists.
        QCOMPARE(evaluate(view, "document.getElementById('web') !== null").toBool(), true);
        XAWebDelegate::sharedDelegate().deactivateInWebView(&view);
    }

    // Each paragraph is 3 + 96 + 5 = 104 characters, so 30000 of them make about 3.1 MB. That page
    // is expected under the loader's own scheme; the small page, at about 1 KB, is not.
    void pagesLoadWithTheirStyleSheet_data() {
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<bool>("servedByTheLoader");
        QTest::newRow("small page") << 10 << false;
        QTest::newRow("3 MB page") << 30000 << true;
    }

    void pagesLoadWithTheirStyleSheet() {
        QFETCH(int, paragraphs);
        QFETCH(bool, servedByTheLoader);
        const QString folder = QString::fromStdString(environment_->path());
        QFile css(folder + "/page.css");
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("body { background-color: rgb(1, 2, 3); }\n");
        css.close();
        // The style sheet is linked by a relative path, so it only applies if relative references
        // still resolve against the test folder, whichever way the page is served.
        QString html = "<html><head><link rel='stylesheet' href='page.css'></head><body>";
        const QString paragraph = "<p>" + QString(96, QLatin1Char('x')) + "</p>\n";
        for (int index = 0; index < paragraphs; ++index) {
            html += paragraph;
        }
        html += "<p id='end'>end</p></body></html>";

        XAWebView view;
        view.resize(400, 300);
        view.show();
        QVERIFY(loadAndWait(view, html, QUrl::fromLocalFile(folder + "/")));
        // Only large pages are expected to carry the loader's scheme in the view's URL.
        QCOMPARE(view.url().scheme() == QLatin1String(XAPageSchemeName), servedByTheLoader);
        QCOMPARE(evaluate(view, "document.getElementById('end') !== null").toBool(), true);
        // Every generated paragraph plus the end marker: 10 + 1 or 30000 + 1.
        QCOMPARE(evaluate(view, "document.getElementsByTagName('p').length").toInt(), paragraphs + 1);
        // The computed style is polled, because the style sheet may apply after loadFinished.
        QVERIFY(XAWaitFor(
            [&] {
                return evaluate(view, "getComputedStyle(document.body).backgroundColor").toString() == "rgb(1, 2, 3)";
            },
            10000));
    }

    void placeholderGoesAwayWhenAPageLoads() {
        XAWebView view;
        view.resize(400, 300);
        view.show();
        view.xa_clearWithPlaceholderText("No diagnostics");
        // A QPointer becomes null if the label is deleted, so the waits below accept either a
        // deleted or a hidden label.
        QPointer<QLabel> label = xa_placeholderLabel(&view);
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("No diagnostics"));
        // The empty page's own load does not take the label away.
        QTest::qWait(500);
        QVERIFY(label->isVisible());
        // An empty base URL is enough here, since the page refers to nothing else.
        QVERIFY(loadAndWait(view, "<p>page</p>", QUrl()));
        QVERIFY(XAWaitFor([&] { return !label || !label->isVisible(); }));

        // A page that the view goes to by its address takes the label away too.
        const QString file = QString::fromStdString(environment_->path()) + "/page.html";
        QFile page(file);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<p>file page</p>");
        page.close();
        // A new placeholder. The label is fetched again, because the earlier one may have been
        // deleted.
        view.xa_clearWithPlaceholderText("Nothing selected");
        label = xa_placeholderLabel(&view);
        QVERIFY(label && label->isVisible());
        // load() by file URL, not HTML text, which is the other way a page can replace the
        // placeholder.
        view.load(QUrl::fromLocalFile(file));
        QVERIFY(XAWaitFor([&] { return !label || !label->isVisible(); }, 10000));
    }

private:
    // Created in init and released in cleanup for each test function and data row.
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    // Comes from the environment and records every alert shown while a test runs.
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    std::shared_ptr<XARecordingFileRevealer> revealer_;
    std::shared_ptr<XARecordingURLOpener> opener_;
    // The same object init installs as the shared development environment, kept here to read its
    // recordings and set docsError.
    std::shared_ptr<XAFakeDevEnvironment> devEnvironment_;
};

XA_DESKTOP_TEST_MAIN(XAScriptBridgeTests)
#include "XAScriptBridgeTests.moc"
