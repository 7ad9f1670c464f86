/*
 * Shows an HTML page in a window of its own, with an incremental find bar above it and an Edit
 * menu of find commands. The page is either given as ready HTML or made by a render block run on a
 * background queue, whose result is stored under htmlMutex_ and loaded on the main thread.
 * windowDidLoad builds the content, then the menu, then loads the page. Menu items, find-bar
 * buttons and the Escape action all end in performTextFinderAction or findAgain, which drive the
 * find bar and the web view's findText.
 */
#include "app/diagnostics/XAHTMLWindowController.h"

#include "app/controls/XARichText.h"
#include "app/diagnostics/XAWebDelegate.h"
#include "app/diagnostics/XAWebView.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAMainMenu.h"
#include "app/shell/XAWindow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>

#include <tuple>

// With ready HTML no render block is kept, so loadPage loads html_ straight away.
XAHTMLWindowController::XAHTMLWindowController(const QString &title, const QString &html, const QUrl &baseURL)
    : title_(title), html_(html), baseURL_(baseURL) {}

// html_ stays a null QString here, which is how loadPage knows it must run the block.
XAHTMLWindowController::XAHTMLWindowController(const QString &title, HTMLRenderBlock htmlRenderBlock,
                                               const QUrl &baseURL)
    : title_(title), htmlRenderBlock_(std::move(htmlRenderBlock)), baseURL_(baseURL) {}

// Returns a copy taken under htmlMutex_, the same lock setHtml holds while assigning.
QString XAHTMLWindowController::html() const {
    std::lock_guard lock(htmlMutex_);
    return html_;
}

void XAHTMLWindowController::setHtml(const QString &html) {
    std::lock_guard lock(htmlMutex_);
    html_ = html;
}

// The order matters: buildEditMenu and loadPage use webView_ and the find bar that buildContent
// creates, and the menu bar goes into the layout of the content view set there.
void XAHTMLWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    window()->setWindowTitle(title_);
    buildContent();
    buildEditMenu();
    loadPage();
}

void XAHTMLWindowController::buildContent() {
    auto *content = new QWidget(window());
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The find bar stays hidden until the Show Find action opens it.
    findBar_ = new QWidget(content);
    auto *findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(6, 4, 6, 4);
    findField_ = new QLineEdit(findBar_);
    findField_->setPlaceholderText(QStringLiteral("Find"));
    findField_->setClearButtonEnabled(true);
    findStatus_ = xa_plainLabel(QString(), findBar_);
    auto *previous = new QPushButton(QStringLiteral("<"), findBar_);
    auto *next = new QPushButton(QStringLiteral(">"), findBar_);
    auto *done = new QPushButton(QStringLiteral("Done"), findBar_);
    findLayout->addWidget(findField_, 1);
    findLayout->addWidget(findStatus_);
    findLayout->addWidget(previous);
    findLayout->addWidget(next);
    findLayout->addWidget(done);
    findBar_->hide();

    webView_ = new XAWebView(content);
    webView_->setContextMenuPolicy(Qt::NoContextMenu);
    webView_->webPage()->setNavigationPolicy(
        [this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            // With openLinksInExternalBrowser_ unset every navigation is allowed inside the view;
            // with it set, XAWebDelegate decides each one.
            return !openLinksInExternalBrowser_ || XAWebDelegate::decidePolicyForNavigation(url, type, isMainFrame);
        });
    // A search that finds nothing says so, rather than leaving the bar as it was before any search.
    connect(webView_->page(), &QWebEnginePage::findTextFinished, findStatus_,
            [status = findStatus_, field = findField_](const QWebEngineFindTextResult &result) {
                if (result.numberOfMatches() > 0) {
                    status->setText(QStringLiteral("%1 of %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
                } else {
                    // An empty search text clears the status instead of reporting no match.
                    status->setText(field->text().isEmpty() ? QString() : QStringLiteral("Not found"));
                }
            });
    // Incremental searching: every change of the search text searches again.
    connect(findField_, &QLineEdit::textChanged, this, [this] { findAgain(false); });
    // Return searches forward from the current match, like the next button.
    connect(findField_, &QLineEdit::returnPressed, this, [this] { findAgain(false); });
    connect(next, &QPushButton::clicked, this, [this] { findAgain(false); });
    connect(previous, &QPushButton::clicked, this, [this] { findAgain(true); });
    connect(done, &QPushButton::clicked, this,
            [this] { performTextFinderAction(XATextFinderActionHideFindInterface); });
    // Escape in the find field ends the search, as "Done" does, and leaves the window open.
    auto *endFind = new QAction(findField_);
    endFind->setShortcut(QKeySequence(Qt::Key_Escape));
    // WidgetShortcut limits this Escape to the find field, so it does not clash with the web
    // view's Escape that closes the window.
    endFind->setShortcutContext(Qt::WidgetShortcut);
    findField_->addAction(endFind);
    connect(endFind, &QAction::triggered, this, [this] {
        performTextFinderAction(XATextFinderActionHideFindInterface);
        // The focus returns to the page, so a further Escape reaches the window-closing action
        // below.
        webView_->setFocus();
    });

    layout->addWidget(findBar_);
    layout->addWidget(webView_, 1);
    // The page takes every key it is given and hands Escape nowhere: from the page, Escape is the window's, as in
    // every other window (the find field keeps its own).
    auto *escape = new QAction(webView_);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    // WidgetWithChildrenShortcut lets the shortcut fire while the focus is in one of the web
    // view's child widgets.
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    webView_->addAction(escape);
    connect(escape, &QAction::triggered, this, [this] { window()->reject(); });
    window()->setContentView(content);
    window()->resize(800, 700);
}

void XAHTMLWindowController::buildEditMenu() {
    auto *menuBar = new QMenuBar(window());
    editMenu_ = menuBar->addMenu(QStringLiteral("&Edit"));
    // Each entry is a title, a shortcut and the finder action kept in the QAction's data, which
    // performFindAction reads back.
    const std::initializer_list<std::tuple<QString, QKeySequence, XATextFinderAction>> items = {
        {QStringLiteral("&Find…"), QKeySequence::Find, XATextFinderActionShowFindInterface},
        {QStringLiteral("Find &Next"), QKeySequence::FindNext, XATextFinderActionNextMatch},
        {QStringLiteral("Find &Previous"), QKeySequence::FindPrevious, XATextFinderActionPreviousMatch},
        {QStringLiteral("&Use Selection for Find"), QKeySequence(Qt::CTRL | Qt::Key_E),
         XATextFinderActionSetSearchString},
    };
    for (const auto &[title, shortcut, tag] : items) {
        QAction *action = editMenu_->addAction(title);
        action->setShortcut(shortcut);
        action->setData(int(tag));
        // The shortcuts work in the whole window, the web view and the find field included.
        action->setShortcutContext(Qt::WindowShortcut);
        // A WindowShortcut only fires for actions added to a widget of the window, so each action
        // is added to the window as well as to the menu.
        window()->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] { performFindAction(action); });
    }
    window()->layout()->setMenuBar(menuBar);
    xa_openMenusWithF10(menuBar);
}

void XAHTMLWindowController::loadPage() {
    const QString page = html();
    // A null string means no HTML is ready yet; an empty but non-null one is loaded as it is.
    if (!page.isNull()) {
        webView_->loadHTML(page, baseURL_);
        return;
    }
    if (!htmlRenderBlock_) {
        // Neither HTML nor a render block: the view stays empty.
        return;
    }
    // Rendering may take a while; the window stays responsive, and a window closed meanwhile loads nothing.
    HTMLRenderBlock render = htmlRenderBlock_;
    // The QPointer turns null if the controller is destroyed while the block runs, and is checked
    // on the main thread before anything is touched.
    QPointer<XAHTMLWindowController> controller(this);
    XADispatchToGlobal([render, controller] {
        const QString rendered = render();
        XADispatchToMain([rendered, controller] {
            if (controller && controller->webView_) {
                // Storing the result means later html() calls return it and another loadPage loads
                // it without rendering again.
                controller->setHtml(rendered);
                controller->webView_->loadHTML(rendered, controller->baseURL_);
            }
        });
    });
}

void XAHTMLWindowController::performFindAction(const QAction *sender) {
    if (!sender) {
        return;
    }
    const int tag = sender->data().toInt();
    // Show Find first copies the page's selection into the field, then opens the bar with the
    // field's text selected.
    if (tag == XATextFinderActionShowFindInterface) {
        performTextFinderAction(XATextFinderActionSetSearchString);
    }
    performTextFinderAction(tag);
}

void XAHTMLWindowController::performTextFinderAction(int action) {
    window();
    switch (action) {
    case XATextFinderActionShowFindInterface:
        findBar_->show();
        findField_->setFocus();
        findField_->selectAll();
        break;
    case XATextFinderActionNextMatch:
        findAgain(false);
        break;
    case XATextFinderActionPreviousMatch:
        findAgain(true);
        break;
    case XATextFinderActionSetSearchString:
        // With nothing selected in the page the field keeps its previous search text.
        if (!webView_->selectedText().isEmpty()) {
            findField_->setText(webView_->selectedText());
        }
        break;
    case XATextFinderActionHideFindInterface:
        findBar_->hide();
        // Searching for an empty string clears the page's match highlighting.
        webView_->findText(QString());
        break;
    default:
        break;
    }
}

void XAHTMLWindowController::findAgain(bool backwards) {
    // The default flags search forward; the match counts arrive later through findTextFinished,
    // which updates findStatus_.
    webView_->findText(findField_->text(), backwards ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}
