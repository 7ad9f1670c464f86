/*
 * Shows a list of items to choose from in a web view whose HTML page draws them, and keeps native
 * state in step with that page. setItems and selectItems store their values and, once loadFinished
 * has reported success, send them to the page by running one of its script functions with a JSON
 * array. Before that, items wait in items_ and a selection waits in pendingSelectedItems_. The
 * page answers through a web channel: a bridge object registered under one name forwards each user
 * selection to the control, which stores it and tells the delegate. After items change, after
 * loading and after a resize, a single-shot timer measures the page's items, and that height
 * becomes the height in sizeHint.
 */
#include "app/config/XAMultiItemSelectionControl.h"

#include "app/controls/XAButtonCell.h"
#include "app/controls/XAViewExtensions.h"
#include "app/controls/XAViewLayout.h"
#include "app/diagnostics/XAWebBridge.h"
#include "core/XALog.h"
#include "core/XAUserFolders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <algorithm>
#include <cstdlib>

namespace {

// The page resource is read by loadPage through xa_contentsOfResource.
constexpr const char *kPageResource = "multiItemSelectionControl.html";
// One line of items.
constexpr int kOneLineHeight = 28;
// The page lays itself out again after the view's size changes; it is measured once that has happened.
constexpr int kMeasureDelayMilliseconds = 60;
// The renderer learns of a new size asynchronously, late on a busy machine: a page still as wide as before is
// measured again, this many times at most.
constexpr int kMeasureAttempts = 100;

// Keeps the order of the strings. An empty vector gives an empty array, which callPage sends as
// [].
QJsonArray jsonArray(const std::vector<std::string> &strings) {
    QJsonArray array;
    for (const std::string &string : strings) {
        array.append(QString::fromStdString(string));
    }
    return array;
}

// The channel's client script, then "tessaryNativeApp": calls made before the channel is ready wait for it.
QString channelBootstrapScript() {
    // The stub queues each selection the page reports before QWebChannel's callback has run. The
    // callback then replaces the stub with the real channel object and replays the queue in order,
    // so early changes still arrive. The script is injected at DocumentCreation, so the stub
    // exists before the page's own scripts run.
    return XAWebChannelClientScript() + QStringLiteral(R"JS(
(function () {
    var queued = [];
    window.tessaryNativeApp = {
        multiItemSelectionControlSelectedItemsDidChange_: function (items) { queued.push(items); }
    };
    new QWebChannel(qt.webChannelTransport, function (channel) {
        window.tessaryNativeApp = channel.objects.tessaryNativeApp;
        queued.forEach(function (items) {
            window.tessaryNativeApp.multiItemSelectionControlSelectedItemsDidChange_(items);
        });
        queued = [];
    });
})();
)JS");
}

} // namespace

// Elements that are not strings are skipped, not converted: ["a", 3, "b"] gives {"a", "b"}. A
// value that is not a list gives an empty vector, because toList() returns an empty list for it.
std::vector<std::string> XAStringsFromPageValue(const QVariant &value) {
    std::vector<std::string> strings;
    for (const QVariant &element : value.toList()) {
        if (element.typeId() == QMetaType::QString) {
            strings.push_back(element.toString().toStdString());
        }
    }
    return strings;
}

// The control is the bridge's QObject parent, so the bridge is deleted together with the control.
XAMultiItemSelectionPageBridge::XAMultiItemSelectionPageBridge(XAMultiItemSelectionControl *control)
    : QObject(control), control_(control) {}

// Called by the page through the web channel. The raw QVariant is passed on unchanged, and the
// control does the conversion.
void XAMultiItemSelectionPageBridge::multiItemSelectionControlSelectedItemsDidChange_(const QVariant &selectedItems) {
    control_->multiItemSelectionControlSelectedItemsDidChange(selectedItems);
}

XAMultiItemSelectionControl::XAMultiItemSelectionControl(QWidget *parent)
    : QWidget(parent), itemsHeight_(kOneLineHeight) {
    performOwnInit();
}

XAMultiItemSelectionControl::~XAMultiItemSelectionControl() {
    // Deregisters the bridge and disconnects the page's signals from this control, so that neither
    // the channel nor loadFinished reaches a control that is being destroyed.
    if (channel_) {
        channel_->deregisterObject(bridge_);
    }
    // webView_ is a QPointer and is null if the view is already gone.
    if (webView_) {
        webView_->page()->disconnect(this);
    }
}

void XAMultiItemSelectionControl::performOwnInit() {
    webView_ = new QWebEngineView(this);
    webView_->setGeometry(0, 0, width(), height());
    webView_->page()->setBackgroundColor(Qt::transparent);
    webView_->setAttribute(Qt::WA_TranslucentBackground);
    // The explicit geometry sizes the view at once; the helper keeps it covering the control on
    // later resizes.
    xa_makeAndKeepFullSizeOfSuperview(webView_);
    // Stays hidden until the page has loaded; webViewDidFinishLoad then fades it in.
    webView_->hide();

    bridge_ = new XAMultiItemSelectionPageBridge(this);
    channel_ = new QWebChannel(this);
    // Registered under the same name that the bootstrap script swaps its stub for.
    channel_->registerObject(QStringLiteral("tessaryNativeApp"), bridge_);
    webView_->page()->setWebChannel(channel_);
    QWebEngineScript bootstrap;
    bootstrap.setName(QStringLiteral("tessaryNativeApp"));
    bootstrap.setSourceCode(channelBootstrapScript());
    bootstrap.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bootstrap.setWorldId(QWebEngineScript::MainWorld);
    webView_->page()->scripts().insert(bootstrap);
    connect(webView_->page(), &QWebEnginePage::loadFinished, this, [this](bool ok) { webViewDidFinishLoad(ok); });
    // The fixed vertical policy makes layouts use the height from sizeHint, which follows the
    // measured items.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    measureTimer_ = new QTimer(this);
    // Single-shot, and start() restarts a running timer, so several changes in quick succession
    // lead to one measurement.
    measureTimer_->setSingleShot(true);
    measureTimer_->setInterval(kMeasureDelayMilliseconds);
    connect(measureTimer_, &QTimer::timeout, this, [this] { measureItemsHeight(); });

    menu_ = new QMenu(this);
    menu_->addAction(QStringLiteral("Select All"), this, [this] { selectAllItems(); });
    menu_->addAction(QStringLiteral("Deselect All"), this, [this] { deselectAllItems(); });
    // Replaces the web view's own context menu with menu_, shown at the click point mapped to
    // global coordinates.
    webView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(webView_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { menu_->popup(webView_->mapToGlobal(position)); });

    // Loaded last, after the channel and the bootstrap script are in place for this load.
    loadPage();
}

void XAMultiItemSelectionControl::loadPage() {
    const std::optional<std::string> page = xa_contentsOfResource(kPageResource);
    // If the page cannot be read, the view stays hidden and webViewLoaded_ stays false, so items
    // and selections are only ever stored.
    if (!page) {
        XALog(XALogLevelWarning, "Cannot read the page of the selection control: %s", kPageResource);
        return;
    }
    // Uses the resource folder plus a trailing slash as the base URL, so relative references in
    // the page resolve inside that folder. With no folder, the base becomes "/".
    const std::string folder = xa_pathForResourcePath("").value_or("");
    webView_->setHtml(QString::fromStdString(*page), QUrl::fromLocalFile(QString::fromStdString(folder + "/")));
}

void XAMultiItemSelectionControl::setItems(const std::vector<std::string> &items) {
    items_ = items;
    if (webViewLoaded_) {
        pushItemsToPage();
    }
}

void XAMultiItemSelectionControl::pushItemsToPage() {
    callPage(QStringLiteral("setItems"), jsonArray(items_));
    // New items can wrap onto a different number of lines, so the height is measured again.
    measureTimer_->start();
    if (!delegate_) {
        return;
    }
    // Tool tips are sent as [item, tip] pairs, with "" when there is none. Items {"a","b"} with a
    // tip only for "b" give [["a",""],["b","tip"]].
    QJsonArray pairs;
    for (const std::string &item : items_) {
        const std::optional<std::string> tip = delegate_->multiItemSelectionControlToolTipForItem(this, item);
        pairs.append(QJsonArray{QString::fromStdString(item), QString::fromStdString(tip.value_or(""))});
    }
    callPage(QStringLiteral("setTooltipsForItems"), pairs);
}

void XAMultiItemSelectionControl::selectItems(const std::vector<std::string> &items, bool withDelegateCallback) {
    // Before the page has loaded, the selection is kept both as pending and as current, so
    // selectedItems() answers at once. The delegate is not told, even if asked.
    if (!webViewLoaded_) {
        pendingSelectedItems_ = items;
        selectedItems_ = items;
        return;
    }
    selectedItems_ = items;
    callPage(QStringLiteral("setSelectedItems"), jsonArray(items));
    if (withDelegateCallback && delegate_) {
        delegate_->multiItemSelectionControlDidChangeSelection(this, items);
    }
}

// Both menu actions go through selectItems with the callback on, so the delegate hears of them
// just as it hears of clicks on the page.
void XAMultiItemSelectionControl::selectAllItems() { selectItems(items_, true); }

void XAMultiItemSelectionControl::deselectAllItems() { selectItems({}, true); }

void XAMultiItemSelectionControl::multiItemSelectionControlSelectedItemsDidChange(const QVariant &selectedItems) {
    // The page's report replaces the stored selection, and the delegate is always told.
    selectedItems_ = XAStringsFromPageValue(selectedItems);
    if (delegate_) {
        delegate_->multiItemSelectionControlDidChangeSelection(this, selectedItems_);
    }
}

void XAMultiItemSelectionControl::webViewDidFinishLoad(bool ok) {
    if (!ok) {
        XALog(XALogLevelWarning, "The page of the selection control did not load.");
        return;
    }
    webViewLoaded_ = true;
    // Items go first, so the page already has them when the selection arrives.
    if (!items_.empty()) {
        pushItemsToPage();
    }
    if (!pendingSelectedItems_.empty()) {
        // std::exchange empties the pending selection so it is sent only once, with no delegate
        // callback. An empty pending selection is not sent at all.
        selectItems(std::exchange(pendingSelectedItems_, {}), false);
    }
    xa_fadeInWithDuration(webView_, 0.1);
    // Measures even when there are no items, so the one-line floor is confirmed.
    measureTimer_->start();
}

QSize XAMultiItemSelectionControl::sizeHint() const { return {QWidget::sizeHint().width(), itemsHeight_}; }

// A resize before loading triggers no measurement, since loading starts one anyway. Resetting the
// attempt count gives each resize the full number of retries.
void XAMultiItemSelectionControl::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (webViewLoaded_) {
        measureAttempts_ = 0;
        measureTimer_->start();
    }
}

void XAMultiItemSelectionControl::measureItemsHeight() {
    // runJavaScript answers asynchronously. The guard drops the answer if the control has been
    // destroyed in the meantime.
    QPointer<XAMultiItemSelectionControl> guard(this);
    webView_->page()->runJavaScript(
        QStringLiteral("(function () { var items = document.getElementById('items');"
                       "return [window.innerWidth, items ? Math.ceil(items.getBoundingClientRect().height) : 0]; })()"),
        [guard](const QVariant &value) {
            if (guard) {
                guard->pageDidMeasure(value.toList());
            }
        });
}

void XAMultiItemSelectionControl::pageDidMeasure(const QVariantList &widthAndHeight) {
    const int pageWidth = widthAndHeight.value(0).toInt();
    // The width the page should report in CSS pixels: a 300-pixel view at zoom 1.5 gives 200.
    const int expectedWidth = qRound(webView_->width() / webView_->page()->zoomFactor());
    // A difference of more than 1 means the page has not laid itself out at the new width yet.
    // Expected 200: 198 is retried, 199 is accepted. After the last attempt, the height is taken
    // as it is.
    if (std::abs(pageWidth - expectedWidth) > 1 && ++measureAttempts_ < kMeasureAttempts) {
        measureTimer_->start();
        return;
    }
    measureAttempts_ = 0;
    // A missing "items" element measures as 0, which is raised to one line (28).
    const int height = std::max(kOneLineHeight, widthAndHeight.value(1).toInt());
    // updateGeometry runs only when the height changes, so layouts ask for sizeHint again only
    // then.
    if (height != itemsHeight_) {
        itemsHeight_ = height;
        updateGeometry();
    }
}

void XAMultiItemSelectionControl::callPage(const QString &function, const QJsonArray &argument) {
    // QJsonDocument escapes the strings, giving for example
    // multiItemSelectionControl.setItems(["a","b"]);.
    const QString json = QString::fromUtf8(QJsonDocument(argument).toJson(QJsonDocument::Compact));
    webView_->page()->runJavaScript(QStringLiteral("multiItemSelectionControl.%1(%2);").arg(function, json));
}

void XAMultiItemSelectionControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    // Draws a rounded rectangle of radius 3 in XAWhite(0.0, 0.3), which shows through the web
    // view's transparent background.
    background.addRoundedRect(QRectF(rect()), 3.0, 3.0);
    painter.fillPath(background, XAWhite(0.0, 0.3));
}
