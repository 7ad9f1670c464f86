/*
 * Shows a log as a dark read-only text view. Lines given to logMessage, or progress messages from
 * any thread through the handler, are queued and appended together by a single-shot timer, each
 * with a character format built from its colour. Red and yellow lines carry a mark colour as a
 * format property. After the document's size changes, a second single-shot timer rebuilds the
 * vertical scroller's marks from runs of consecutive lines with one mark colour, placed as
 * fractions of the height. The view keeps to the end only if it was already there before a batch.
 */
#include "app/diagnostics/XACheckingOperationLogView.h"

#include "app/controls/XAFocusRing.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XAScrollView.h"
#include "app/controls/XAScroller.h"
#include "app/shell/XADispatch.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int XAFlushIntervalMilliseconds = 100;
constexpr int XAMarkerUpdateDelayMilliseconds = 10;

// The system's fixed-pitch font at 11 points, made once.
const QFont &XALogFont() {
    // Built once by the static initialiser and shared by every line format.
    static const QFont font = [] {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(11);
        return fixed;
    }();
    return font;
}

// Lightly saturated, and bright enough to stand out from the log's dark background by at least 4.5:1 (a grey line
// keeps its grey, lighter).
QColor XALogTextColor(const XAColor &color) {
    return XAQColor(
        xa_colorByModifyingHSBWithBlock(color, [](double &, double &saturation, double &brightness, double &) {
            saturation = std::min(saturation, 0.2);
            brightness = std::max(brightness, 0.62);
        }));
}

QTextCharFormat XALogLineFormat(const XALogLineStyle &style) {
    QTextCharFormat format;
    format.setFont(XALogFont());
    format.setForeground(style.textColor);
    if (style.backgroundColor) {
        format.setBackground(*style.backgroundColor);
    }
    if (style.markColor) {
        // The mark colour rides on the text itself, so updateScrollerMarkers finds marked lines
        // again by reading each fragment's format.
        format.setProperty(XAScrollerIndicatorColorProperty, *style.markColor);
    }
    return format;
}

std::optional<QColor> XAMarkColorOfFormat(const QTextCharFormat &format) {
    if (!format.hasProperty(XAScrollerIndicatorColorProperty)) {
        return std::nullopt;
    }
    return format.colorProperty(XAScrollerIndicatorColorProperty);
}

// A stretch of consecutive lines with one mark colour, in document coordinates.
struct XAMarkedRun {
    QColor color;
    // top and bottom are the y values of the run's first and last line in document pixels, before
    // scaling to fractions.
    double top = 0;
    double bottom = 0;
};

} // namespace

XALogLineStyle XALogLineStyleForColor(const std::optional<XAColor> &color) {
    // No colour gives white text with no background and no mark; red gets a dark red background
    // and a red mark, yellow only a mark, any other colour only its adjusted text colour.
    if (!color) {
        return {Qt::white, std::nullopt, std::nullopt};
    }
    if (*color == XAColor::redColor()) {
        return {XALogTextColor(*color), QColor(51, 37, 37), QColor(189, 83, 81)};
    }
    if (*color == XAColor::yellowColor()) {
        return {XALogTextColor(*color), std::nullopt, QColor(122, 122, 97)};
    }
    return {XALogTextColor(*color), std::nullopt, std::nullopt};
}

XACheckingOperationLogView::XACheckingOperationLogView(QWidget *parent) : QWidget(parent) {
    buildTextView();
    // The flush runs once after the first line of a batch is queued, and not at all while nothing arrives.
    messageQueueTimer_.setSingleShot(true);
    messageQueueTimer_.setInterval(XAFlushIntervalMilliseconds);
    connect(&messageQueueTimer_, &QTimer::timeout, this, [this] { flushQueuedMessages(); });
    markerUpdateThrottleTimer_.setSingleShot(true);
    markerUpdateThrottleTimer_.setInterval(XAMarkerUpdateDelayMilliseconds);
    connect(&markerUpdateThrottleTimer_, &QTimer::timeout, this, [this] { updateScrollerMarkers(); });
}

XACheckingOperationLogView::~XACheckingOperationLogView() = default;

void XACheckingOperationLogView::buildTextView() {
    textView_ = new QTextEdit;
    textView_->setReadOnly(true);
    textView_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selecting by keyboard keeps a cursor, but a read-only log shows no caret.
    textView_->setCursorWidth(0);
    textView_->setUndoRedoEnabled(false);
    xa_showFocusRingOver(textView_);
    textView_->setAcceptRichText(false);
    textView_->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette palette = textView_->palette();
    palette.setColor(QPalette::Base, xa_darkContentBackgroundColor());
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(57, 61, 107));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    textView_->setPalette(palette);
    // The text keeps clear of the sidebar and the window edge.
    textView_->document()->setDocumentMargin(8);

    scrollView_ = new XAScrollView(this);
    scrollView_->setDocumentView(textView_);
    scrollView_->setHasHorizontalScroller(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollView_);

    // The document's size changes as appended text is laid out, and this is what schedules the
    // mark update after each flush.
    connect(textView_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { textViewFrameDidChange(); });
}

void XACheckingOperationLogView::logMessage(const std::optional<std::string> &text,
                                            const std::optional<XAColor> &color) {
    if (!text) {
        return;
    }
    queuedMessages_.emplace_back(*text, color);
    // A running timer is not restarted for later lines, so a batch is flushed 100 ms after its
    // first line even while more keep arriving.
    if (!messageQueueTimer_.isActive()) {
        messageQueueTimer_.start();
    }
}

void XACheckingOperationLogView::logProgressMessage(const XAProgressMessage &message) {
    logMessage(message.logMessage(), message.logMessageColor());
}

XAProgressHandler XACheckingOperationLogView::standardProgressHandler() {
    QPointer<XACheckingOperationLogView> view(this);
    // The guarded pointer turns null when the view is destroyed; it is checked when the message is
    // delivered on the GUI thread, not when the handler is called.
    return [view](const XAProgressMessage &message) {
        auto deliver = [view, message] {
            if (view) {
                view->logProgressMessage(message);
            }
        };
        // On the GUI thread the line is queued at once; elsewhere a copy of the message is handed
        // to the main thread.
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            deliver();
        } else {
            XADispatchToMain(deliver);
        }
    };
}

void XACheckingOperationLogView::clearLog() {
    textView_->document()->clear();
    // Rebuilt at once from the now empty document, so no marks stay behind.
    updateScrollerMarkers();
}

bool XACheckingOperationLogView::scrollViewIsBeingManipulated() const {
    if (scrollView_->verticalScroller()->xa_isBeingDragged()) {
        return true;
    }
    return scrollView_->horizontalScroller()->xa_isBeingDragged();
}

bool XACheckingOperationLogView::shouldFollowEnd() const {
    const QScrollBar *scroller = textView_->verticalScrollBar();
    // With no scroll range, as for a short log, the view counts as following the end.
    const bool hasEnoughContentToScroll = scroller->maximum() > scroller->minimum();
    return !hasEnoughContentToScroll || scroller->value() >= scroller->maximum();
}

void XACheckingOperationLogView::scrollToEnd() {
    QTextDocument *document = textView_->document();
    // Lays the text out to its end, so that the scroller's range covers the new lines.
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    QScrollBar *scroller = textView_->verticalScrollBar();
    scroller->setValue(scroller->maximum());
}

void XACheckingOperationLogView::flushQueuedMessages() {
    if (queuedMessages_.empty()) {
        return;
    }
    // Taken out before anything is inserted; clear puts the moved-from vector back into a known
    // empty state.
    const std::vector<QueuedMessage> messages = std::move(queuedMessages_);
    queuedMessages_.clear();
    // Read before the insert, since afterwards the range has grown and the old position no longer
    // reads as the end.
    const bool follow = shouldFollowEnd();
    QTextCursor cursor(textView_->document());
    cursor.movePosition(QTextCursor::End);
    // One edit block makes the whole batch a single change of the document.
    cursor.beginEditBlock();
    for (const QueuedMessage &message : messages) {
        const QTextCharFormat format = XALogLineFormat(XALogLineStyleForColor(message.second()));
        // Each line ends in a newline, so the document always ends with an empty block after the
        // last line.
        cursor.insertText(QString::fromStdString(message.first()) + QLatin1Char('\n'), format);
    }
    cursor.endEditBlock();
    if (follow) {
        scrollToEnd();
    }
}

// start on a running single-shot timer restarts it, so a burst of size changes leads to one mark
// update, 10 ms after the last change.
void XACheckingOperationLogView::textViewFrameDidChange() { markerUpdateThrottleTimer_.start(); }

void XACheckingOperationLogView::updateScrollerMarkers() {
    XAScroller *scroller = scrollView_->verticalScroller();
    scroller->xa_clearMarkers();
    QTextDocument *document = textView_->document();
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // The larger of viewport and document height is the scale, so a short log's marks stay near
    // the top: a line from 100 to 115 in a 300-high document with a 600-high viewport gets 0.167
    // to 0.192.
    const double height = std::max<double>(textView_->viewport()->height(), layout->documentSize().height());
    if (height <= 0) {
        return;
    }
    std::optional<XAMarkedRun> run;
    auto closeRun = [&] {
        if (run) {
            scroller->xa_addMarkerWithColor(run->color, run->top / height, run->bottom / height);
            run.reset();
        }
    };
    // A fragment with the run's colour extends the run to its line's bottom; any other fragment,
    // marked with another colour or unmarked, closes the run, and a marked one starts a new run at
    // its line.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF lineRect = layout->blockBoundingRect(block);
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const std::optional<QColor> mark = XAMarkColorOfFormat(fragment.fragment().charFormat());
            if (run && mark && run->color == *mark) {
                run->bottom = lineRect.bottom();
                continue;
            }
            closeRun();
            if (mark) {
                run = XAMarkedRun{*mark, lineRect.top(), lineRect.bottom()};
            }
        }
    }
    // The last run is closed here, since no fragment follows it.
    closeRun();
}
