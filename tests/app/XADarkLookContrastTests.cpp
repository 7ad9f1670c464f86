// The dark look's texts read as well as the rest of the window: every text of the dark windows, measured in the
// rendered window against what it is drawn on, has a contrast of at least 4.5:1. Labels, buttons, pop-ups, fields,
// the menu bar and every visible cell of the tables are read from the window's picture; the log's lines and the
// filter's tokens from the colours they are drawn with.

#include "app/config/XAConfigurationViewController.h"
#include "app/config/XAPreferencesWindowController.h"
#include "app/config/XARuleSelectionWindowController.h"
#include "app/config/XAStringArrayEditorWindowController.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATableView.h"
#include "app/diagnostics/XACheckingOperationLogView.h"
#include "app/diagnostics/XADiagnosticPageView.h"
#include "app/diagnostics/XADiagnosticsTableModel.h"
#include "app/diagnostics/XADiagnosticsViewController.h"
#include "app/diagnostics/XATokenField.h"
#include "app/diagnostics/XATokenTextAttachmentCell.h"
#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAMainMenu.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XAProjectList.h"
#include "app/shell/XAWindow.h"
#include "app/shell/XAWrapperWindowController.h"
#include "core/XAUserDefaults.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"
#include "support/XAProjectWindowTestBase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <fstream>
#include <tuple>
#include <utility>

namespace {

// Each test slot shows one window of the app and collects where its texts are drawn, by walking
// the window's visible, enabled widgets and taking each kind's text area. It then grabs what the
// screen shows of the window and measures each area with XAMeasureTextContrast, or takes a label's
// known colours where the picture cannot show them. Any text below kLeastContrast becomes one line
// of the failure. The log and the filter's tokens are checked from the colours their code draws
// with instead. init and cleanup set up and tear down the project test around every slot, which
// provides recent_, environment_ and project_.
constexpr double kLeastContrast = 4.5;

// One text of a window: what names it in a failure, and where it is drawn in the window.
struct XATextPlace {
    // knownColours defaults to none, so a place is measured from the picture unless a caller gives
    // colours; in the shown code only labels with a graphics effect do.
    XATextPlace(QString name, QRect area, std::optional<std::pair<QColor, QColor>> knownColours = std::nullopt)
        : name(std::move(name)), area(area), knownColours(knownColours) {}
    // The widget's class and the start of its text, plus row and column for a table cell; each
    // failure line begins with it.
    QString name;
    // In the window's coordinates; it is empty when none of the text is on screen, and textPlaces
    // drops its own places that are under 4 pixels either way.
    QRect area;
    // The text's and background's colours where the picture cannot show them: the offscreen screen draws a widget
    // with a graphics effect (a shadow, a fade) black or not at all.
    std::optional<std::pair<QColor, QColor>> knownColours;
};

// A QLabel whose text is “Rules” gives QLabel “Rules”; texts longer than 50 characters are cut to
// their first 50.
QString describe(const QWidget *widget, const QString &text) {
    return QStringLiteral("%1 “%2”").arg(QString::fromLatin1(widget->metaObject()->className()), text.left(50));
}

// The part of the widget's area that is on screen, in the window's coordinates.
QRect shownArea(const QWidget *widget, const QWidget *window, const QRect &area) {
    // visibleRegion leaves out what siblings cover or parents clip, and its bounding box keeps a
    // partly hidden area whole. An area with nothing on screen gives a null QRect of width 0,
    // which the 4-pixel filter then drops.
    const QRect visible = area.intersected(widget->visibleRegion().boundingRect());
    return visible.isEmpty() ? QRect() : QRect(widget->mapTo(window, visible.topLeft()), visible.size());
}

// Adds one place per cell of the root's rows and columns that has non-blank display text. Cells
// scrolled out of the viewport become empty once clipped to it, so they fail the 8-pixel test and
// are skipped.
void addCells(QAbstractItemView *view, const QWidget *window, QList<XATextPlace> &places) {
    QAbstractItemModel *model = view->model();
    if (!model) {
        return;
    }
    // With an icon size 16 wide, a decorated cell's text is taken to begin 22 pixels in (16 + 6);
    // a view with no valid icon size also uses 22.
    const int iconSpace = view->iconSize().isValid() ? view->iconSize().width() + 6 : 22;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
            if (text.trimmed().isEmpty() || cell.width() < 8 || cell.height() < 8) {
                continue;
            }
            // Only cells with a decoration lose the icon's width at their left, so that the icon's
            // pixels are counted neither as text nor as background.
            if (!index.data(Qt::DecorationRole).isNull()) {
                cell.setLeft(cell.left() + iconSpace);
            }
            // The cell shrinks by one pixel on every side, which keeps its outer pixels out of the
            // measure.
            places.append({describe(view, text) + QStringLiteral(" row %1 column %2").arg(row).arg(column),
                           shownArea(view->viewport(), window, cell.adjusted(1, 1, -1, -1))});
        }
    }
}

// Adds one place per section that is shown and has a title. sectionViewportPosition follows the
// header's scrolling, and the area is inset 2 pixels all round: a section at 100, 80 wide, in a
// header 24 high gives QRect(102, 2, 76, 20).
void addHeaderSections(QHeaderView *header, const QWidget *window, QList<XATextPlace> &places) {
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (header->isSectionHidden(section) || text.isEmpty()) {
            continue;
        }
        const QRect area(header->sectionViewportPosition(section) + 2, 2, header->sectionSize(section) - 4,
                         header->height() - 4);
        places.append({describe(header, text), shownArea(header->viewport(), window, area)});
    }
}

// The texts of one widget (not of its children) and where they are drawn.
void addTextsOfWidget(QWidget *widget, const QWidget *window, QList<XATextPlace> &places) {
    // Only the first matching branch is taken, so the order matters. QCheckBox and QRadioButton
    // are QAbstractButtons and must come before the general button branch. QHeaderView is a
    // QAbstractItemView and must come before the view branch, or a header would be measured as
    // cells.
    if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().trimmed().isEmpty()) {
        // A label paints no background of its own: it shows its parent's.
        const QWidget *behind = label->parentWidget();
        // contentsRect leaves out the frame and margins. With a graphics effect, the colours are
        // the label's foreground role on its parent's background role, not the picture.
        places.append({describe(label, label->text()), shownArea(label, window, label->contentsRect()),
                       label->graphicsEffect()
                           ? std::optional(std::pair(label->palette().color(label->foregroundRole()),
                                                     behind->palette().color(behind->backgroundRole())))
                           : std::nullopt});
    } else if (auto *check = qobject_cast<QCheckBox *>(widget); check && !check->text().isEmpty()) {
        // The indicator's width plus 4 pixels is cut from the left so that the box is not measured
        // as text: a 16-pixel indicator leaves the text from x = 20.
        const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) + 4;
        places.append(
            {describe(check, check->text()), shownArea(check, window, check->rect().adjusted(indicator, 0, 0, 0))});
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget); radio && !radio->text().isEmpty()) {
        // The same as for check boxes, with the width of the round indicator.
        const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) + 4;
        places.append(
            {describe(radio, radio->text()), shownArea(radio, window, radio->rect().adjusted(indicator, 0, 0, 0))});
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().trimmed().isEmpty()) {
        // Any other button with visible text is measured 4 pixels in from every edge.
        places.append(
            {describe(button, button->text()), shownArea(button, window, button->rect().adjusted(4, 4, -4, -4))});
    } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        // An empty field is measured by its placeholder, so placeholders must stand out as well; a
        // field with neither text nor placeholder adds nothing.
        const QString text = field->text().isEmpty() ? field->placeholderText() : field->text();
        if (!text.isEmpty()) {
            places.append(
                {describe(field, text), shownArea(field, window, field->contentsRect().adjusted(3, 3, -3, -3))});
        }
    } else if (auto *popUp = qobject_cast<QComboBox *>(widget); popUp && !popUp->currentText().isEmpty()) {
        // The right side loses 22 pixels, where the pop-up's arrow is drawn, and the other sides
        // lose 4.
        places.append(
            {describe(popUp, popUp->currentText()), shownArea(popUp, window, popUp->rect().adjusted(4, 4, -22, -4))});
    } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        // Each visible item of the bar with a non-empty geometry is a place of its own.
        for (QAction *action : bar->actions()) {
            if (action->isVisible() && !bar->actionGeometry(action).isEmpty()) {
                places.append({describe(bar, action->text()), shownArea(bar, window, bar->actionGeometry(action))});
            }
        }
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        // Each tab with text is measured 4 pixels in from the edges of its tab rectangle.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->tabText(tab).isEmpty()) {
                places.append({describe(tabs, tabs->tabText(tab)),
                               shownArea(tabs, window, tabs->tabRect(tab).adjusted(4, 4, -4, -4))});
            }
        }
    } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
        addHeaderSections(header, window, places);
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        addCells(view, window, places);
    }
}

// Every text the window shows, with where it is drawn.
QList<XATextPlace> textPlaces(QWidget *window) {
    QList<XATextPlace> places;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Inactive controls need not stand out (they say so by being faint), as with the usual measure of contrast.
        if (widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled()) {
            addTextsOfWidget(widget, window, places);
        }
    }
    // This drops the null areas that shownArea gives for texts that are not on screen, along with
    // slivers too small to measure.
    places.removeIf([](const XATextPlace &place) { return place.area.width() < 4 || place.area.height() < 4; });
    return places;
}

// The window's texts below the least contrast, one line each, read from its picture.
QStringList textsThatDoNotStandOut(QWidget *window, const QList<XATextPlace> &morePlaces = {}) {
    // Widgets faded out entirely are not seen; the offscreen screen would draw them black over what lies below.
    QList<QWidget *> fadedOut;
    // Only widgets at opacity 0 that are currently visible are hidden, so partly faded widgets are
    // grabbed just as they are shown. They are shown again right after the grab.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
        if (opacity && opacity->opacity() == 0 && widget->isVisible()) {
            fadedOut << widget;
            widget->hide();
        }
    }
    // Lets the hidden widgets repaint out of the window before its picture is taken.
    QCoreApplication::processEvents();
    // What the screen shows: a widget's own grab paints graphics effects (fading, shadows) wrongly.
    const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
    for (QWidget *widget : fadedOut) {
        widget->show();
    }
    QStringList faint;
    // The extra places from the caller are added after the size filter, so they are kept whatever
    // their size.
    const QList<XATextPlace> places = textPlaces(window) + morePlaces;
    for (const XATextPlace &place : places) {
        // Finds the text's and background's colours in the area of the picture, along with their
        // ratio.
        XAMeasuredContrast measured = XAMeasureTextContrast(picture, place.area);
        if (place.knownColours) {
            // Known colours replace what the picture shows, and the ratio is computed again from
            // them.
            std::tie(measured.text, measured.background) = *place.knownColours;
            measured.ratio = XAContrastRatio(measured.text, measured.background);
        }
        if (measured.ratio < kLeastContrast) {
            // Each failure reads like “name: 3.20:1, #rrggbb on #rrggbb”, with the ratio to two
            // decimals.
            faint << QStringLiteral("%1: %2:1, %3 on %4")
                         .arg(place.name)
                         .arg(measured.ratio, 0, 'f', 2)
                         .arg(measured.text.name(), measured.background.name());
        }
    }
    // A window with no texts found fails too, so a window drawn blank or not found cannot pass.
    if (places.isEmpty()) {
        faint << QStringLiteral("no text found in the window");
    }
    return faint;
}

// Builds a diagnostic whose rule name is the short name followed by " rule", reported in the given
// file.
XADiagnostic diagnosticOfRule(const std::string &shortName, const std::string &file) {
    return XADiagnostic::diagnosticWithRuleName(XAXMLString::text(shortName) + " rule", shortName, XAXMLString("d"),
                                                std::nullopt, {}, XAXMLString("instance"), std::nullopt, file,
                                                std::nullopt, std::nullopt, std::nullopt, 1, 5, 8);
}

} // namespace

class XADarkLookContrastTests : public XAProjectWindowTestBase {
    Q_OBJECT

private slots:
    void init() { setUpProjectWindowTest(); }

    void cleanup() { tearDownProjectWindowTest(); }

    // The start window with two recent projects, with the shared Xcode-project query replaced by a
    // fake one that finds none. The test waits until the project list has loaded and the window is
    // exposed, then measures with row 2 selected, so the selection's colours are part of the
    // picture.
    void theStartWindowsTextsStandOut() {
        recent_->addProjectWithPath(environment_->makeProject("a", "Alpha"), QImage());
        recent_->addProjectWithPath(environment_->makeProject("b", "Beta"), QImage());
        XAXcodeProjectsQuery::setShared(std::make_shared<XAFakeXcodeProjectsQuery>(std::vector<std::string>{}));
        auto controller = std::make_shared<XAMainNaviWindowController>(recent_.get());
        controller->window();
        controller->hideLoadingUI();
        controller->showWindow(nullptr);
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
        QVERIFY(QTest::qWaitForWindowExposed(controller->window()));
        controller->recentProjectsTable()->selectRow(2);
        const QStringList faint = textsThatDoNotStandOut(controller->window());
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    // The project window after a check: its header, tool bar and pop-ups, menu bar, filter field and the table of
    // groups with a selected row, then its log.
    void theProjectWindowsTextsStandOut() {
        auto controller = std::make_shared<XAProjectWindowController>(recent_.get());
        XAMainMenu menu;
        XAWindow *window = controller->window();
        // The menu bar is set into the window's layout so that it is drawn inside the window and
        // read from its picture.
        window->layout()->setMenuBar(menu.createMenuBar(window));
        QVERIFY(openConfiguredProject(*controller));
        controller->runButtonPressed();
        QVERIFY(!project_->runs.empty());
        std::shared_ptr<XAFakeCheckingRun> run = project_->runs.back();
        // The run must have started before it can take the warning message and its result.
        QVERIFY(XAWaitFor([run] { return run->started.load(); }));
        run->send(XAProgressMessage(XAProgressMessageKindWarning, "A warning of the build."));
        // Two diagnostics of Unused in different files and one of NSLogUsed give the groups table
        // its rows; the wait below needs more than one.
        run->finish({diagnosticOfRule("NSLogUsed", "/work/Demo/main.m"), diagnosticOfRule("Unused", "/work/Demo/a.m"),
                     diagnosticOfRule("Unused", "/work/Demo/b.m")});
        XADiagnosticsViewController *diagnostics = controller->diagnosticsVC();
        QVERIFY(XAWaitFor([&] { return diagnostics->tableModel()->rowCount() > 1; }));
        QTest::qWait(500); // the progress bar's fade
        QStringList faint = textsThatDoNotStandOut(window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
        // A second measure with row 1 selected and the table focused, so the focused selection's
        // colours are checked as well.
        diagnostics->tableView()->selectRow(1);
        diagnostics->tableView()->setFocus();
        faint = textsThatDoNotStandOut(window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));

        controller->showOperationLogView();
        // Flushing the queued messages puts the warning into the log's text before the window is
        // grabbed.
        controller->logView()->flushQueuedMessages();
        faint = textsThatDoNotStandOut(window);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    // Every kind of line the log shows, read from the colours it is drawn with, against its own background or the
    // log's.
    void everyKindOfLogLineStandsOut() {
        XACheckingOperationLogView log;
        // One line without a colour of its own, and one each in red, yellow and gray.
        const std::optional<XAColor> colours[] = {std::nullopt, XAColor::redColor(), XAColor::yellowColor(),
                                                  XAColor::grayColor()};
        for (const std::optional<XAColor> &colour : colours) {
            log.logMessage("A line of the log.", colour);
        }
        log.flushQueuedMessages();
        const QColor base = log.textView()->palette().color(QPalette::Base);
        int lines = 0;
        for (QTextBlock block = log.textView()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (fragment.fragment().text().trimmed().isEmpty()) {
                    continue;
                }
                ++lines;
                // A fragment without a foreground brush is drawn in the palette's Text colour, and
                // one without a background brush on the log's Base colour.
                const QColor text = format.foreground().style() == Qt::NoBrush
                                        ? log.textView()->palette().color(QPalette::Text)
                                        : format.foreground().color();
                const QColor background =
                    format.background().style() == Qt::NoBrush ? base : format.background().color();
                QVERIFY2(
                    XAContrastRatio(text, background) >= kLeastContrast,
                    qPrintable(QStringLiteral("line %1: %2 on %3").arg(lines).arg(text.name(), background.name())));
            }
        }
        // Each of the four messages must give exactly one non-blank fragment, so a missing line or
        // a line split into parts fails here.
        QCOMPARE(lines, 4);
    }

    // The filter's tokens of every key and of a word it does not understand, plain, highlighted and selected:
    // their key and value on their pills, and the "and" between them on the field.
    void theFiltersTokensStandOut() {
        XATokenField field;
        // The field's own grab, 300 wide; its background is taken from the measure of the whole
        // picture and serves both for the placeholder and for the "and".
        field.resize(300, field.height());
        const QImage fieldPicture = field.grab().toImage();
        const QColor fieldBackground = XAMeasureTextContrast(fieldPicture, fieldPicture.rect()).background;
        const QColor placeholder = field.palette().color(QPalette::PlaceholderText);
        QVERIFY2(XAContrastRatio(placeholder, fieldBackground) >= kLeastContrast,
                 qPrintable(placeholder.name() + " on " + fieldBackground.name()));
        // A token for each of the five keys, and a word with no key.
        for (const char *text :
             {"file=main", "rule=NSLog", "impact=Style", "severity=Warning", "confidence=High", "word"}) {
            XATokenTextAttachmentCell token{QString::fromUtf8(text)};
            // The message is kept as a QByteArray inside the pair, so its constData stays valid
            // while QVERIFY2 uses it.
            const auto contrast = [&](const QString &part, const QColor &colour, const QColor &background) {
                const double ratio = XAContrastRatio(colour, background);
                return std::make_pair(ratio >= kLeastContrast,
                                      QStringLiteral("%1 %2: %3 on %4 (%5:1)")
                                          .arg(QString::fromUtf8(text), part, colour.name(), background.name())
                                          .arg(ratio, 0, 'f', 2)
                                          .toUtf8());
            };
            // Each mode indexes the key and value colour lists in step, so colours of one mode are
            // only ever paired with each other.
            for (int mode : {0, 1, 2}) {
                const auto key = contrast(QStringLiteral("key in mode %1").arg(mode), token.kindTextColors().at(mode),
                                          token.kindPillFillColors().at(mode));
                QVERIFY2(key.first, key.second.constData());
                const auto value = contrast(QStringLiteral("value in mode %1").arg(mode),
                                            token.valueTextColors().at(mode), token.valuePillFillColors().at(mode));
                QVERIFY2(value.first, value.second.constData());
            }
            // The suffix colour is static, so it is the same for every token and is checked
            // against the field's background.
            const auto suffix =
                contrast(QStringLiteral("and"), XATokenTextAttachmentCell::suffixColor(), fieldBackground);
            QVERIFY2(suffix.first, suffix.second.constData());
        }
    }

    // The configuration sheet's table of options, its string-list editor and the rule selection.
    void theConfigurationSheetsTextsStandOut() {
        auto controller = std::make_shared<XAProjectWindowController>(recent_.get());
        QVERIFY(openConfiguredProject(*controller));
        controller->performAction("showProjectConfiguration:");
        std::shared_ptr<XAWindowController> sheet = controller->configurationController().presentedSheet();
        QVERIFY(sheet);
        QVERIFY(QTest::qWaitForWindowExposed(sheet->window()));
        auto *options = dynamic_cast<XAConfigurationViewController *>(
            static_cast<XAWrapperWindowController *>(sheet.get())->viewController().get());
        QVERIFY(options);
        QList<XATextPlace> placeholders;
        // A value cell whose text field is empty shows its placeholder, which is not display text,
        // so addCells skips it; such cells are added by hand as extra places, inset one pixel like
        // the cells.
        for (int row = 0; row < options->numberOfRows(); ++row) {
            const XAOptionValueCell cell = options->dataCell(XAConfigurationViewController::ValueColumn, row);
            const QModelIndex index =
                options->tableView()->model()->index(row, XAConfigurationViewController::ValueColumn);
            const QRect area =
                options->tableView()->visualRect(index).intersected(options->tableView()->viewport()->rect());
            if (cell.kind == XAOptionValueCell::Kind::TextField && !cell.placeholder.isEmpty() &&
                index.data(Qt::DisplayRole).toString().isEmpty() && area.height() > 8) {
                placeholders.append(
                    {QStringLiteral("placeholder “%1”").arg(cell.placeholder),
                     shownArea(options->tableView()->viewport(), sheet->window(), area.adjusted(1, 1, -1, -1))});
            }
        }
        // At least one placeholder must be found, or the check above would pass without measuring
        // any.
        QVERIFY(!placeholders.isEmpty());
        QStringList faint = textsThatDoNotStandOut(sheet->window(), placeholders);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
        // The sheet is closed before the next windows are shown.
        sheet->xa_endSelfSheetWithReturnCode(0);

        // The string-list editor with two entries and no parent.
        XAStringArrayEditorWindowController editor(QStringLiteral("Excluded files"),
                                                   std::vector<std::string>{"AppDelegate", "Main*"}, nullptr);
        editor.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.window()));
        faint = textsThatDoNotStandOut(editor.window());
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));

        // The rule selection for an empty configuration, sized 900 by 600 so that its lists have
        // room.
        XARuleSelectionWindowController rules{XAConfiguration()};
        rules.window()->resize(900, 600);
        rules.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(rules.window()));
        faint = textsThatDoNotStandOut(rules.window());
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }

    void thePreferencesPanesTextsStandOut() {
        XAPreferencesWindowController controller;
        controller.showWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        // Each pane is selected by its identifier and given 50 ms to be laid out and drawn; a
        // failure names the pane it is in.
        for (const char *pane : {"general", "integrations", "sparkle"}) {
            controller.selectControllerWithIdentifier(QString::fromUtf8(pane));
            QTest::qWait(50);
            const QStringList faint = textsThatDoNotStandOut(controller.window());
            QVERIFY2(faint.isEmpty(), qPrintable(QString::fromUtf8(pane) + ": " + faint.join('\n')));
        }
    }

    // The wizard a project without configuration opens with.
    void theWizardsTextsStandOut() {
        auto controller = std::make_shared<XAProjectWindowController>(recent_.get());
        controller->window()->resize(1100, 700);
        controller->showWindow(nullptr);
        controller->openProject(project_->path);
        QVERIFY(XAWaitFor([&] { return bool(controller->projectState()); }));
        // With no configuration file set for the project, the sheet presented on opening is the
        // wizard.
        std::shared_ptr<XAWindowController> wizard = controller->configurationController().presentedSheet();
        QVERIFY(wizard);
        QVERIFY(QTest::qWaitForWindowExposed(wizard->window()));
        const QStringList faint = textsThatDoNotStandOut(wizard->window());
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
        // The wizard is closed so that cleanup does not find a sheet still open.
        wizard->xa_endSelfSheetWithReturnCode(0);
    }

private:
    // Opens the project with a configuration file of its own, so that no wizard comes first, and waits until the
    // header has faded in.
    bool openConfiguredProject(XAProjectWindowController &controller) {
        // Writes an empty JSON object as the project's configuration file in the test's directory,
        // so opening the project skips the wizard.
        const std::string configuration = environment_->path() + "/main.tessary.json";
        std::ofstream(configuration) << "{}";
        project_->configFilePath = configuration;
        controller.window()->resize(1100, 700);
        controller.showWindow(nullptr);
        controller.openProject(project_->path);
        // Returns false if the project never gets a state within XAWaitFor's time; the 600 ms
        // after it let the header's fade end.
        if (!XAWaitFor([&] { return bool(controller.projectState()); })) {
            return false;
        }
        QTest::qWait(600);
        return true;
    }
};

XA_DESKTOP_TEST_MAIN(XADarkLookContrastTests)
#include "XADarkLookContrastTests.moc"
