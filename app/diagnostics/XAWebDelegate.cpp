#include "app/diagnostics/XAWebDelegate.h"

#include "app/controls/XAAlerts.h"
#include "app/diagnostics/XAPageLoader.h"
#include "app/diagnostics/XAWebBridge.h"
#include "app/diagnostics/XAWebView.h"
#include "app/integrations/XADesktopDevEnvironment.h"
#include "app/integrations/XADesktopOpenerSafety.h"
#include "app/integrations/XAFileRevealer.h"
#include "app/integrations/XAURLOpener.h"
#include "app/shell/XANotificationCenter.h"
#include "core/XALog.h"
#include "core/XAPaths.h"

#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <filesystem>

namespace {

const QString kBridgeScriptName = QStringLiteral("tessary-script-bridge");

void showErrorAlert(const XAError &error) {
    XAAlertPresenter::shared().present(
        {QString::fromStdString(error.message), QString(), XAAlertStyle::Warning, {QStringLiteral("OK")}}, nullptr,
        nullptr);
}

QWebEngineScript bridgeScript() {
    QWebEngineScript script;
    script.setName(kBridgeScriptName);
    script.setSourceCode(XAWebBridgeScriptSource());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// The reference that a symbol link's type makes from its text; no value for a text that does not parse, and for
// types that are not symbols.
std::optional<XACodeSymbolRef> symbolRefForLink(const QString &type, const QString &linkText, bool *isSymbolType) {
    const std::string text = linkText.toStdString();
    *isSymbolType = true;
    if (type == QLatin1String("objcmethod")) {
        return XACodeSymbolRef::withObjCMethodDisplayName(text);
    }
    if (type == QLatin1String("objcclass")) {
        return XACodeSymbolRef::withObjCClassName(text);
    }
    if (type == QLatin1String("objcprotocol")) {
        return XACodeSymbolRef::withObjCProtocolName(text);
    }
    if (type == QLatin1String("objcproperty")) {
        return XACodeSymbolRef::withObjCPropertyDisplayName(text);
    }
    if (type == QLatin1String("cfunction")) {
        return XACodeSymbolRef::withFunctionDisplayName(text);
    }
    if (type == QLatin1String("cmacro")) {
        return XACodeSymbolRef::withMacroDisplayName(text);
    }
    if (type == QLatin1String("typedef")) {
        return XACodeSymbolRef::withTypedefDisplayName(text);
    }
    *isSymbolType = false;
    return std::nullopt;
}

} // namespace

XAWebDelegate &XAWebDelegate::sharedDelegate() {
    static XAWebDelegate delegate;
    return delegate;
}

// ---- Bridging a view ----

void XAWebDelegate::activateInWebView(XAWebView *webView) {
    if (!webView || isActiveInWebView(webView)) {
        return;
    }
    XAWebPage *page = webView->webPage();
    auto *channel = new QWebChannel(page);
    channel->registerObject(QString::fromLatin1(XAWebBridgeObjectName), new XAWebBridgeObject(channel));
    page->setWebChannel(channel, QWebEngineScript::MainWorld);
    page->scripts().insert(bridgeScript());
    // A document that is already there gets the bridge now; every later one at its creation.
    page->runJavaScript(XAWebBridgeScriptSource(), QWebEngineScript::MainWorld);
    page->setNavigationPolicy(&XAWebDelegate::decidePolicyForNavigation);
    webView->setContextMenuPolicy(Qt::NoContextMenu);
}

void XAWebDelegate::deactivateInWebView(XAWebView *webView) {
    if (!webView || !isActiveInWebView(webView)) {
        return;
    }
    XAWebPage *page = webView->webPage();
    for (const QWebEngineScript &script : page->scripts().find(kBridgeScriptName)) {
        page->scripts().remove(script);
    }
    page->runJavaScript(QStringLiteral("delete window.tessaryNativeApp;"), QWebEngineScript::MainWorld);
    QWebChannel *channel = page->webChannel();
    page->setWebChannel(nullptr);
    delete channel;
    page->setNavigationPolicy(nullptr);
    webView->setContextMenuPolicy(Qt::DefaultContextMenu);
}

bool XAWebDelegate::isActiveInWebView(const XAWebView *webView) const {
    return webView && !webView->webPage()->scripts().find(kBridgeScriptName).isEmpty();
}

// ---- Calls from the page ----

void XAWebDelegate::invokeGenericAction(const XAScriptValue &actionName, const XAScriptValue &parameter) {
    XADictionary userInfo;
    userInfo.set(XAWebDelegateGenericActionNameKey, XAValue(actionName.toString().toStdString()));
    userInfo.set(XAWebDelegateGenericActionParamKey, XAValue(parameter.toString().toStdString()));
    XANotificationCenter::defaultCenter().post({XAWebDelegateGenericActionNotificationName, this, userInfo});
}

void XAWebDelegate::openLink(const XAScriptValue &linkText, const XAScriptValue &type, const XAScriptValue &ref,
                             const XAScriptValue &line, const XAScriptValue &column) {
    XALog(XALogLevelDebug, "openLink:%s ofType:%s ref:%s line:%s column:%s", linkText.toString().toUtf8().constData(),
          type.toString().toUtf8().constData(), ref.toString().toUtf8().constData(),
          line.toString().toUtf8().constData(), column.toString().toUtf8().constData());
    if (linkText.isUndefined() || type.isUndefined()) {
        return;
    }
    const QString text = linkText.toString();
    const QString typeName = type.toString();
    // A reference of the page wins over the link's text, but only a documentation reference.
    const QString reference = ref.toString();
    if (!reference.isEmpty()) {
        if (!reference.startsWith(QLatin1String("//apple_ref"))) {
            return;
        }
        XACodeSymbolRef symbol = XACodeSymbolRef::withAppleRef(reference.toStdString());
        openDocumentationRef(symbol.type() == XACodeSymbolTypeUnknown ? std::nullopt : std::optional(symbol), typeName,
                             text);
        return;
    }
    if (typeName == QLatin1String("filepath")) {
        openFileLink(text, line, column);
        return;
    }
    bool isSymbolType = false;
    const std::optional<XACodeSymbolRef> symbol = symbolRefForLink(typeName, text, &isSymbolType);
    if (isSymbolType) {
        openDocumentationRef(symbol, typeName, text);
    }
}

// The path comes from the checked project, so it may name anything. A text file, and a path that does not exist or
// is not absolute, go to the editor as its arguments (the editor names a missing file; the desktop's default
// application takes only plain documents, never programs or desktop entries). Folders and every other file are shown
// selected in the file manager, which runs nothing.
void XAWebDelegate::openFileLink(const QString &path, const XAScriptValue &line, const XAScriptValue &column) {
    const std::string filePath = path.toStdString();
    if (filePath.empty()) {
        return; // the page named no file
    }
    const bool absolute = filePath.front() == '/';
    const XAFileOpeningKind kind = absolute ? XAFileOpeningKindOfPath(filePath) : XAFileOpeningKind::Missing;
    const bool toEditor =
        kind == XAFileOpeningKind::Missing ||
        ((kind == XAFileOpeningKind::Document || kind == XAFileOpeningKind::Launchable) && xa_fileIsTextFile(filePath));
    if (!toEditor) {
        XARevealPathOrExplain(filePath);
        return;
    }
    XAError error;
    // A relative path would be taken relative to wherever the editor runs, and may read as one of its options.
    const bool opened = absolute && XADesktopDevEnvironment::shared().openFileInEditor(
                                        filePath, line.toUnsignedInteger(), column.toUnsignedInteger(), &error);
    if (!opened) {
        if (error.message.empty()) {
            error.message = absolute ? "Could not open the file." : "Cannot find file: " + filePath;
        }
        showErrorAlert(error);
    }
}

void XAWebDelegate::openDocumentationRef(const std::optional<XACodeSymbolRef> &ref, const QString &,
                                         const QString &originalLinkText) {
    const QString title = QStringLiteral("Could not find documentation");
    if (!ref) {
        xa_showOKTitle(title,
                       QStringLiteral("We could not find documentation for %1. Please search for it manually in Xcode.")
                           .arg(originalLinkText));
        return;
    }
    const QString displayName = QString::fromStdString(ref->displayName().value_or(originalLinkText.toStdString()));
    XADesktopDevEnvironment::shared().openDocsForCodeSymbol(
        *ref, [title, displayName](const std::optional<XAError> &error) {
            if (!error) {
                return;
            }
            if (error->code == 100) {
                xa_showOKTitle(title, QStringLiteral("We could not find documentation for %1.").arg(displayName));
            } else {
                showErrorAlert(*error);
            }
        });
}

// ---- Navigation ----

XAWebDelegate::NavigationDecision
XAWebDelegate::decisionForNavigation(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
    const QString scheme = url.scheme();
    const bool ownPage = scheme == QLatin1String("about") || scheme == QLatin1String(XAPageSchemeName);
    // A page may hold frames of its own making, but none that loads from elsewhere.
    if (!isMainFrame) {
        return ownPage ? NavigationDecision::LoadInPlace : NavigationDecision::Refuse;
    }
    // The application's own loads: pages given as text arrive as "data" addresses or under the page loader's
    // scheme; the placeholder is "about:blank"; a page may be loaded from its file. Going back or reloading
    // repeats one of them.
    const bool applicationLoad = type == QWebEnginePage::NavigationTypeTyped ||
                                 type == QWebEnginePage::NavigationTypeReload ||
                                 type == QWebEnginePage::NavigationTypeBackForward;
    const bool localPage = scheme == QLatin1String("file") || scheme == QLatin1String("data");
    if (ownPage || (applicationLoad && localPage)) {
        return NavigationDecision::LoadInPlace;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        return NavigationDecision::OpenOutside;
    }
    // Links to files, scripts and every other scheme stay where they are.
    return NavigationDecision::Refuse;
}

bool XAWebDelegate::navigationLoadsInPlace(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
    return decisionForNavigation(url, type, isMainFrame) == NavigationDecision::LoadInPlace;
}

bool XAWebDelegate::decidePolicyForNavigation(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
    switch (decisionForNavigation(url, type, isMainFrame)) {
    case NavigationDecision::LoadInPlace:
        return true;
    case NavigationDecision::OpenOutside:
        openURLOutside(url);
        return false;
    case NavigationDecision::Refuse:
        break;
    }
    XALog(XALogLevelDebug, "Refusing navigation to: %s", url.toString().toUtf8().constData());
    return false;
}

void XAWebDelegate::openURLOutside(const QUrl &url) {
    XALog(XALogLevelDebug, "Opening URL: %s", url.toString().toUtf8().constData());
    if (!XAURLOpener::shared().openURL(url)) {
        xa_showOKTitle(QStringLiteral("Error"), QStringLiteral("Can not open URL:\n\n%1").arg(url.toString()));
    }
}
