/*
 * Provides the fakes and helpers that desktop tests share. XAScriptedAlertPresenter,
 * XAScriptedFilePanels and XAFakeXcodeProjectsQuery each answer a request from queued or preset
 * data. Each can answer at once, or hold the callback until the test releases it with a zero
 * timer, finishPending or answer. XADesktopTestEnvironment points the XDG folders into its own
 * folder, resets user defaults and installs the alert presenter and a URL opener as the shared
 * services; its destructor clears the shared services again. The free functions cover screenshots,
 * pixel and contrast measurement, layout checks, timer and console recording, and XAWaitFor, which
 * polls a condition while processing events.
 */
#include "support/XADesktopTestSupport.h"
#include "app/project/XAProjectWindowServices.h"

#include "app/integrations/XADesktopDevEnvironment.h"
#include "core/XATimeBoundTestSupport.h"
#include "core/XAUserDefaults.h"
#include "support/XATestPaths.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

// Every alert is recorded with whether it came as a sheet. The next scripted answer, if any,
// chooses the button by its title. indexOf gives -1 for a title the alert lacks, which clamps to
// 0. For example, with buttons {"Save", "Cancel"} an answer of "Cancel" gives index 1, so the
// response is XAAlertFirstButtonReturn + 1. An answer of "Delete", or no answer at all, gives the
// first button.
void XAScriptedAlertPresenter::present(const XAAlert &alert, QWidget *window, Handler handler) {
    shown_.push_back({alert, window != nullptr});
    int index = 0;
    XAAlert answered = alert;
    if (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        index = std::max<qsizetype>(0, alert.buttons.indexOf(answer.buttonTitle));
        if (answer.changes) {
            // The changes edit the copy passed to the handler, so shown_ keeps the alert as it was
            // presented.
            answer.changes(answered);
        }
    }
    // The scripted answer is used up even when nobody listens, so later answers stay in step with
    // later alerts.
    if (!handler) {
        return;
    }
    const int response = XAAlertFirstButtonReturn + index;
    // Only alerts shown on a window are delayed to the next turn of the event loop. The withdrawn
    // flag is shared between laterAnswers_ and the queued lambda, so withdrawSheet can still stop
    // the handler after this method has returned.
    if (answersSheetsLater_ && window) {
        auto withdrawn = std::make_shared<bool>(false);
        laterAnswers_.push_back({window, alert.title, withdrawn});
        QTimer::singleShot(0, [handler, answered, response, withdrawn] {
            if (!*withdrawn) {
                handler(answered, response);
            }
        });
    } else {
        handler(answered, response);
    }
}

// The title is recorded even if nothing matches. Every delayed answer with the same window and
// title is marked, so its queued handler skips. Answers already delivered are not affected.
void XAScriptedAlertPresenter::withdrawSheet(QWidget *window, const QString &title) {
    withdrawn_ << title;
    for (const LaterAnswer &later : laterAnswers_) {
        if (later.window == window && later.title == title) {
            *later.withdrawn = true;
        }
    }
}

// Deriving from enable_shared_from_this lets begin park a weak_ptr to the panel. That requires the
// panel to be owned by a shared_ptr, as makePanel does.
class XAScriptedFilePanels::Panel : public XAFilePanel, public std::enable_shared_from_this<Panel> {
public:
    explicit Panel(XAScriptedFilePanels *owner) : owner_(owner) {}

    // A scripted answer completes the panel at once, in order. Without one, the panel reports
    // itself visible and its completion waits in the owner's pending_. The completion captures
    // this, and finishPending only calls it while the weak_ptr still locks.
    void begin(const XAFilePanelRequest &request, QWidget *window, Completion completion) override {
        owner_->begun_.push_back({request, window != nullptr});
        if (owner_->answers_.empty()) {
            visible_ = true;
            owner_->pending_.emplace_back(std::weak_ptr<XAFilePanel>(shared_from_this()),
                                          [this, completion](const std::optional<std::string> &path) {
                                              visible_ = false;
                                              completion(path);
                                          });
            return;
        }
        const std::optional<std::string> answer = owner_->answers_.front();
        owner_->answers_.pop_front();
        completion(answer);
    }
    bool isVisible() const override { return visible_; }
    void orderFront() override { ++owner_->ordersFront; }

private:
    // begin and orderFront dereference this, so the owning XAScriptedFilePanels must outlive any
    // use of the panel.
    XAScriptedFilePanels *owner_;
    bool visible_ = false;
};

std::shared_ptr<XAFilePanel> XAScriptedFilePanels::makePanel() {
    ++panelsMade_;
    return std::make_shared<Panel>(this);
}

void XAScriptedFilePanels::finishPending(const std::optional<std::string> &path) {
    // The list is taken out before any completion runs. A completion that begins a new panel
    // therefore adds to a fresh pending_ and is not finished in this same pass. The clear puts the
    // moved-from vector into a known empty state.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto &[panel, completion] : pending) {
        // Completions of panels whose last shared_ptr is gone are dropped without being called.
        if (std::shared_ptr<XAFilePanel> alive = panel.lock()) {
            completion(path);
        }
    }
}

void XAFakeXcodeProjectsQuery::getPathsOfProjectsCurrentlyOpenInXcodeWithHandler(Handler handler) {
    // queryCount counts every call, whether it is answered now or deferred.
    ++queryCount;
    if (deferred_) {
        pending_.push_back(std::move(handler));
    } else if (handler) {
        handler(paths_);
    }
}

// Swapping first means that handlers which query again are held for the next answer() rather than
// this loop. Each handler receives the paths_ held at this moment.
void XAFakeXcodeProjectsQuery::answer() {
    std::vector<Handler> pending;
    pending.swap(pending_);
    for (Handler &handler : pending) {
        handler(paths_);
    }
}

XADesktopTestEnvironment::XADesktopTestEnvironment() {
    // Each variable gets a subfolder of the same name under folder_, for example
    // folder_/XDG_CONFIG_HOME. setenv's last argument of 1 overwrites any value already inherited.
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = folder_.path() + QLatin1Char('/') + QString::fromLatin1(variable);
        QDir().mkpath(folder);
        ::setenv(variable, folder.toUtf8().constData(), 1);
    }
    // Defaults are reset only after the variables point at the new folders.
    XAUserDefaults::resetForTesting();
    // A real message box waits for a click that never comes without a display; an alert no test scripted is
    // answered with its first button instead.
    XAAlertPresenter::setShared(alerts_);
    // Nor does a test open a browser.
    XAURLOpener::setShared(std::make_shared<XARecordingURLOpener>());
}

XADesktopTestEnvironment::~XADesktopTestEnvironment() {
    // The presenter is replaced by a fresh scripted one rather than cleared, so alerts after the
    // environment ends are still answered with their first button. The other services are set to
    // null.
    XAAlertPresenter::setShared(std::make_shared<XAScriptedAlertPresenter>());
    XAXcodeProjectsQuery::setShared(nullptr);
    XAFileRevealer::setShared(nullptr);
    XAFilePanelFactory::setShared(nullptr);
    XAURLOpener::setShared(nullptr);
    XADesktopDevEnvironment::setShared(nullptr);
    XADevEnvironmentSetUp::setShared(nullptr);
    XAProjectWindowEngine::setShared(nullptr);
    XAUserNotifier::setShared(nullptr);
    XAUserDefaults::resetForTesting();
}

// Makes <folder>/<relativeFolder>/<name>.xcodeproj with a minimal project.pbxproj inside it. For
// example, ("a/b", "App") gives folder_/a/b/App.xcodeproj, and that bundle path is returned.
std::string XADesktopTestEnvironment::makeProject(const std::string &relativeFolder, const std::string &name) const {
    const QString project =
        folder_.path() +
        QStringLiteral("/%1/%2.xcodeproj").arg(QString::fromStdString(relativeFolder), QString::fromStdString(name));
    QDir().mkpath(project);
    QFile file(project + QStringLiteral("/project.pbxproj"));
    file.open(QIODevice::WriteOnly);
    file.write("// !$*UTF8*$!\n{}\n");
    return project.toStdString();
}

// Writes <name>.png into the "screenshots" stage folder and returns its path.
QString XASaveScreenshot(QWidget *widget, const QString &name) {
    const QString folder = QString::fromStdString(XATestStagePath("screenshots"));
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path, "PNG");
    return path;
}

// Grabs the part of the window that covers the widget, mapped into window coordinates. Anything
// the window paints over the widget is therefore included.
QImage XAPictureWhere(QWidget *window, QWidget *widget) {
    return window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
}

// Only the overlapping area is compared, so a 10×10 and a 12×8 image compare their common 10×8
// pixels. Extra size is not counted.
int XADifferingPixels(const QImage &first, const QImage &second) {
    int count = 0;
    for (int y = 0; y < std::min(first.height(), second.height()); ++y) {
        for (int x = 0; x < std::min(first.width(), second.width()); ++x) {
            count += first.pixel(x, y) != second.pixel(x, y);
        }
    }
    return count;
}

// grab does not paint child widgets that are their own windows. Each visible one is drawn on top
// at its offset from the window's frame.
QString XASaveWindowScreenshot(QWidget *window, const QString &name) {
    const QString folder = QString::fromStdString(XATestStagePath("screenshots"));
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    QList<QWidget *> owned = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // A menu of the window's menu bar belongs to the application; it is open over the window only while it pops up.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && !owned.contains(popup)) {
        owned << popup;
    }
    for (QWidget *child : owned) {
        if (child->isWindow() && child->isVisible()) {
            painter.drawPixmap(child->geometry().topLeft() - window->geometry().topLeft(), child->grab());
        }
    }
    painter.end();
    picture.save(path, "PNG");
    return path;
}

namespace {

// Messages reach the handler on the threads that log them.
QMutex scriptConsoleMutex;
// Lines are collected across recorders; the constructor clears them and messages joins them with
// newlines.
QStringList scriptConsoleMessages;
bool scriptConsoleRecording = false;
// Saved when a recorder installs its handler and reinstalled by its destructor. handleMessage
// forwards every message to it.
QtMessageHandler handlerBeforeScriptConsoleRecorder = nullptr;

} // namespace

// The buffer is cleared and recording switched on before the handler goes in, so nothing from an
// earlier recorder remains.
XAScriptConsoleRecorder::XAScriptConsoleRecorder() {
    {
        const QMutexLocker lock(&scriptConsoleMutex);
        scriptConsoleMessages.clear();
        scriptConsoleRecording = true;
    }
    handlerBeforeScriptConsoleRecorder = qInstallMessageHandler(&XAScriptConsoleRecorder::handleMessage);
}

// The previous handler is reinstalled first; recording then stops under the lock.
XAScriptConsoleRecorder::~XAScriptConsoleRecorder() {
    qInstallMessageHandler(handlerBeforeScriptConsoleRecorder);
    const QMutexLocker lock(&scriptConsoleMutex);
    scriptConsoleRecording = false;
}

QString XAScriptConsoleRecorder::messages() const {
    const QMutexLocker lock(&scriptConsoleMutex);
    return scriptConsoleMessages.join(QLatin1Char('\n'));
}

// Only messages of the "js" category are kept, as "file:line: message", for example "page.js:12:
// hello". Every message, kept or not, goes on to the previous handler after the lock is released.
void XAScriptConsoleRecorder::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    {
        const QMutexLocker lock(&scriptConsoleMutex);
        if (scriptConsoleRecording && context.category && qstrcmp(context.category, "js") == 0) {
            scriptConsoleMessages.append(
                QStringLiteral("%1:%2: %3").arg(QString::fromUtf8(context.file)).arg(context.line).arg(message));
        }
    }
    // Qt hands back its default handler when no other was installed.
    handlerBeforeScriptConsoleRecorder(type, context, message);
}

namespace {

// Gives the class name and up to 40 characters of the widget's text, for example QPushButton "OK".
// A line edit with no text shows its placeholder. Other widgets give empty quotes.
QString describedWidget(const QWidget *widget) {
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        text = button->text();
    } else if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        text = field->text().isEmpty() ? field->placeholderText() : field->text();
    }
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), text.left(40));
}

} // namespace

// Each visible descendant that is not its own window is checked for two things. The first is
// whether its rectangle lies outside its parent's, unless the parent or grandparent is a scroll
// area. The second is whether a word-wrapped label is shorter than its heightForWidth. For
// example, a label 20 high that needs 34 gives "… 20 pixels high, needs 34".
QStringList XACutWidgets(QWidget *window) {
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow()) {
            continue;
        }
        const QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QWidget *parent = widget->parentWidget();
        // Both rectangles are in window coordinates. A direct child's room is therefore the
        // window's own rect, starting at 0,0.
        const QRect room =
            parent == window ? window->rect() : QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        // Views that scroll show only part of their content by design.
        const bool scrolled = qobject_cast<QAbstractScrollArea *>(parent) ||
                              (parent->parentWidget() && qobject_cast<QAbstractScrollArea *>(parent->parentWidget()));
        if (!scrolled && !room.contains(shown)) {
            cut << QStringLiteral("%1 out of its parent").arg(describedWidget(widget));
        }
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (label && label->wordWrap() && !label->text().isEmpty() &&
            label->height() < label->heightForWidth(label->width())) {
            cut << QStringLiteral("%1 %2 pixels high, needs %3")
                       .arg(describedWidget(widget))
                       .arg(label->height())
                       .arg(label->heightForWidth(label->width()));
        }
    }
    return cut;
}

// The sheet is drawn centred horizontally at the top edge. For example, a window 800 wide and a
// sheet 400 wide give x = 200. The outline starts at y = -1 so that its top line falls outside the
// picture and only the sides and bottom show.
QString XASaveSheetScreenshot(QWidget *window, QWidget *sheet, const QString &name) {
    const QString path = XASaveScreenshot(window, name);
    QImage picture(path);
    QPainter painter(&picture);
    const int x = (picture.width() - sheet->width()) / 2;
    painter.drawPixmap(x, 0, sheet->grab());
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawRect(x, -1, sheet->width() - 1, sheet->height());
    painter.end();
    picture.save(path, "PNG");
    return path;
}

namespace {

// Notes every timer event of the application's thread, by receiver.
class XATimerEventRecorder : public QObject {
public:
    QStringList receivers;

protected:
    // Returning false lets every event go on to its receiver, so recording changes nothing.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Timer) {
            QString receiver = QString::fromLatin1(watched->metaObject()->className());
            if (const QObject *owner = watched->parent()) {
                receiver += QStringLiteral(" of ") + QString::fromLatin1(owner->metaObject()->className());
            }
            receivers << receiver;
        }
        return false;
    }
};

} // namespace

// A cursor flash time of 0 stops the blinking caret's timer, which would otherwise show up on
// every idle check. The caller's flash time is put back afterwards.
QStringList XATimerEventsWhileIdle(int milliseconds) {
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    XATimerEventRecorder recorder;
    qApp->installEventFilter(&recorder);
    QTest::qWait(milliseconds);
    qApp->removeEventFilter(&recorder);
    QApplication::setCursorFlashTime(flashTime);
    return recorder.receivers;
}

// Sends the close event to the window handle, as a title-bar close does. It reports whether the
// window accepted it; QCloseEvent starts out accepted.
bool XACloseFromTitleBar(QWidget *window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
    return close.isAccepted();
}

// Polls until the condition holds or the time runs out. The limit is XATimeBound of three times
// the timeout, so 3000 ms becomes XATimeBound(9000). Events are processed between polls so that
// queued work, such as a sheet's completion, can run.
bool XAWaitFor(const std::function<bool()> &condition, int timeoutMilliseconds) {
    constexpr double kBusyMachineFactor = 3;
    const double bound = XATimeBound(kBusyMachineFactor * timeoutMilliseconds);
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (static_cast<double>(timer.elapsed()) > bound) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

namespace {

// Each sRGB channel is linearised and then weighted. White comes to 1 and black to 0.
double relativeLuminance(const QColor &color) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

} // namespace

// Returns true only when "iiii", "WWWW" and "0.;m" all have the same advance and it is above zero,
// that is, the font's glyphs are equally wide.
bool XAHasEqualAdvances(const QFont &font) {
    const QFontMetricsF metrics(font);
    const qreal narrow = metrics.horizontalAdvance(QStringLiteral("iiii"));
    return narrow > 0 && narrow == metrics.horizontalAdvance(QStringLiteral("WWWW")) &&
           narrow == metrics.horizontalAdvance(QStringLiteral("0.;m"));
}

// Computes (lighter + 0.05) / (darker + 0.05). White on black gives 1.05 / 0.05 = 21, and two
// equal colours give 1.
double XAContrastRatio(const QColor &first, const QColor &second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The background is the picture's most frequent colour. The bounds are the union of every pixel
// with a contrast of at least 1.5 against it, and stay an empty QRect when there is none.
QRect XAInkBounds(const QImage &picture) {
    const QColor background = XAMeasureTextContrast(picture, picture.rect()).background;
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (XAContrastRatio(picture.pixelColor(x, y), background) >= 1.5) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// The window itself is included when it is a label. Labels set to Qt::AutoText are listed with
// their text.
QStringList XALabelsGuessingTheirFormat(QWidget *window) {
    QList<QLabel *> labels = window->findChildren<QLabel *>();
    if (auto *label = qobject_cast<QLabel *>(window)) {
        labels << label;
    }
    QStringList guessing;
    for (const QLabel *label : labels) {
        if (label->textFormat() == Qt::AutoText) {
            guessing << QStringLiteral("%1 “%2”").arg(QString::fromLatin1(label->metaObject()->className()),
                                                      label->text());
        }
    }
    return guessing;
}

XAMeasuredContrast XAMeasureTextContrast(const QImage &picture, const QRect &area) {
    // The area is clipped to the picture, so an area outside it yields a default result.
    const QRect inside = area.intersected(picture.rect());
    std::unordered_map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Alpha is forced to opaque so that colours which differ only in alpha count as one.
            ++counts[picture.pixel(x, y) | 0xff000000u];
        }
    }
    if (counts.empty()) {
        return {};
    }
    // The background is the most frequent colour. When several colours tie, whichever the map
    // visits first is used.
    const QRgb background = std::ranges::max_element(counts, {}, [](const auto &entry) { return entry.second; })->first;
    // Starting at ratio 1 with the text set to the background means a single-colour area reports
    // no contrast.
    XAMeasuredContrast measured{1, QColor(background), QColor(background)};
    for (const auto &[colour, count] : counts) {
        const double ratio = XAContrastRatio(QColor(colour), measured.background);
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.text = QColor(colour);
        }
    }
    return measured;
}
