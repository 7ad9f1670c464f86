// The filter field's tokens and hint popovers: token pills, their fonts and colours, the field's fixed text colour
// and plain pasting, and popovers that show until dismissed once.

#include "app/controls/XAButtons.h"
#include "app/controls/XAInfoPopover.h"
#include "app/controls/XAQtConversions.h"
#include "app/diagnostics/XATokenField.h"
#include "core/XALog.h"
#include "core/XAUserDefaults.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// Draws the cell with its frame on a black image four pixels wider and taller than the cell, then
// reads one pixel; a pixel the cell does not paint stays black, and toPoint rounds the fractional
// point to the pixel it samples.
QColor pixelAt(const XATokenTextAttachmentCell &cell, QPointF point) {
    QImage image(cell.cellSize().toSize() + QSize(4, 4), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    cell.drawTokenWithFrame(&painter, QRectF(QPointF(0, 0), cell.cellSize()));
    painter.end();
    return image.pixelColor(point.toPoint());
}

// The field's editing format after typing: the colour the typed text gets.
QColor typedTextColor(XATokenField &field) {
    // Takes the first run of the document's first block, which is where typed or pasted text lands
    // in a field that holds no token before it.
    const QTextBlock block = field.document()->begin();
    return block.begin().fragment().charFormat().foreground().color();
}

} // namespace

// Each slot builds its own cells, fields or popovers, so no slot depends on state left by another,
// except remembered hint flags under distinct identifiers.
class XATokenFieldTests : public QObject {
    Q_OBJECT

private slots:
    // Index 0 of each colour list is the plain drawing mode; the kind text compares upper-cased,
    // and both kind and value are taken apart from the one "Rule=X" string.
    void ruleTokensDrawTheirKindOnDarkGreenAndTheValueOnGrey() {
        XATokenTextAttachmentCell cell(QStringLiteral("Rule=X"));
        QCOMPARE(cell.kindString().toUpper(), QStringLiteral("RULE="));
        QCOMPARE(QString::fromStdString(cell.diagnosticFilterValue().string()), QStringLiteral("X"));
        const QColor kind = cell.kindPillFillColors().at(0);
        QVERIFY(kind.valueF() <= 0.31);
        // Hue is a fraction of the colour circle, so 0.2 to 0.5 spans the greens and cyan-greens,
        // and a value of 0.31 or less keeps the pill dark.
        QVERIFY2(kind.hueF() > 0.2 && kind.hueF() < 0.5, qPrintable(kind.name())); // green
        QCOMPARE(cell.valuePillFillColors().at(0), QColor(74, 77, 81));
        // Drawn: the kind pill's middle is its colour, the value pill's middle grey.
        const QSizeF kindPill = cell.kindCellPillSize();
        // Sampled two pixels down at the kind pill's horizontal middle; green must outweigh both
        // red and blue there.
        const QColor kindPixel = pixelAt(cell, {kindPill.width() / 2, 2});
        QVERIFY2(kindPixel.green() > kindPixel.red() && kindPixel.green() > kindPixel.blue(),
                 qPrintable(kindPixel.name()));
        // Sampled three pixels in from the value pill's right end at half height, where only the
        // value pill's fill shows.
        QCOMPARE(pixelAt(cell, {kindPill.width() + cell.valueCellPillSize().width() - 3, kindPill.height() / 2}),
                 QColor(74, 77, 81));
        // "and" follows every token, so the cell reserves room for it.
        QCOMPARE(cell.cellSize().width(),
                 kindPill.width() + cell.valueCellPillSize().width() + cell.suffixTextSize().width() + 3);
    }

    // Text without a recognised key gets "?" as its kind and keeps all of its text, here "bogus",
    // as the value.
    void unknownTextIsAQuestionMarkOnDarkRedWithTheWholeTextAsValue() {
        XATokenTextAttachmentCell cell(QStringLiteral("bogus"));
        QCOMPARE(cell.kindString(), QStringLiteral("?"));
        QCOMPARE(QString::fromStdString(cell.diagnosticFilterValue().string()), QStringLiteral("bogus"));
        const QColor kind = cell.kindPillFillColors().at(2);
        // Index 2 is the selected mode; the kind fill there has only a red channel and stays dark.
        QVERIFY(kind.red() > 0 && kind.green() == 0 && kind.blue() == 0 && kind.valueF() <= 0.31);
        XATokenTextAttachmentCell empty;
        // A default-constructed cell, which has no text, draws its kind in the same dark red as a
        // token that is not understood.
        QCOMPARE(empty.kindPillFillColors().at(0), kind);
    }

    // A token's tool tip says what it filters, or why it is not understood and names the keys that are.
    void everyTokenExplainsItselfInItsToolTip() {
        // Every explanation of a token that is not understood ends with this same list of keys.
        const QString keys =
            QStringLiteral(" Keys: file, rule, impact, severity, confidence. This token filters nothing.");
        const struct {
            const char *token;
            QString explanation;
        } cases[] = {
            {"file=App*",
             QString::fromUtf8("Shows only diagnostics whose file name contains “App*” (a * stands for any text).")},
            {"Rule=NSLog used",
             QString::fromUtf8("Shows only diagnostics whose rule name contains “NSLog used” (a * stands "
                               "for any text).")},
            {"severity=Warning",
             QString::fromUtf8("Shows only diagnostics whose severity contains “Warning” (a * stands for "
                               "any text).")},
            {"impact=", QString::fromUtf8("Shows no diagnostic: give the impact to show after “=”.")},
            {"AppDelegate", QString::fromUtf8("“AppDelegate” is not understood: a filter is a key, “=” and a value, "
                                              "such as file=AppDelegate.m or severity=Warning.") +
                                keys},
            {"=x", QString::fromUtf8("“=x” is not understood: it names no key before “=”.") + keys},
            {"path=a.m", QString::fromUtf8("“path” is not a key.") + keys},
        };
        // One field is reused; setTokens replaces its tokens on each round, so the token under
        // test is always the document's first character.
        XATokenField field;
        for (const auto &c : cases) {
            // The cell's own explanation and the field's tool tip must both match, so the tip is
            // built from the explanation.
            QCOMPARE(XATokenTextAttachmentCell(QString::fromUtf8(c.token)).explanation(), c.explanation);
            field.setTokens({QString::fromUtf8(c.token)});
            QTextCursor token(field.document());
            // With the selection running from 0 to 1, charFormat reports the format of the
            // character before the cursor, which is the token's.
            token.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            // Styled text, so that the tip wraps instead of running across the screen.
            const QString toolTip = token.charFormat().toolTip();
            QVERIFY(Qt::mightBeRichText(toolTip));
            // Converting the tip back to plain text must give the explanation exactly, so the
            // curly quotes, "=" and "*" in it survive the markup.
            QCOMPARE(QTextDocumentFragment::fromHtml(toolTip).toPlainText(), c.explanation);
        }
    }

    void kindFontsAreThreePointsSmallerButNeverBelowTen() {
        // Pairs of cell size and expected kind size: 12 gives 9, raised to 10; 13 gives exactly
        // 10; 15 gives 12.
        const std::vector<std::pair<double, double>> cases = {{12, 10}, {13, 10}, {15, 12}};
        for (const auto &[cellSize, kindSize] : cases) {
            XATokenTextAttachmentCell cell(QStringLiteral("file=a"));
            QFont font;
            font.setPointSizeF(cellSize);
            cell.setFont(font);
            QCOMPARE(cell.kindTextFont().pointSizeF(), kindSize);
            // Only the kind text shrinks; the value keeps the cell's own size.
            QCOMPARE(cell.valueTextFont().pointSizeF(), cellSize);
        }
    }

    void anEmptyValueStillHasAPillTenPointsWide() {
        // With nothing after "=", the value pill keeps a 10-point width rather than collapsing to
        // zero.
        XATokenTextAttachmentCell cell(QStringLiteral("file="));
        QCOMPARE(cell.valueCellPillSize().width(), 10.0);
    }

    void theSelectedModeDarkensOnlyTheValuePill() {
        XATokenTextAttachmentCell cell(QStringLiteral("impact=style"));
        // Mode 2 darkens the value fill from 74,77,81 to 45,48,51 and dims the value text from 0.8
        // to 0.7 grey.
        QCOMPARE(cell.valuePillFillColors().at(2), QColor(45, 48, 51));
        QCOMPARE(cell.valueTextColors().at(2), QColor::fromRgbF(0.7f, 0.7f, 0.7f));
        QCOMPARE(cell.valueTextColors().at(0), QColor::fromRgbF(0.8f, 0.8f, 0.8f));
        // The kind fill does not change with the mode.
        QCOMPARE(cell.kindPillFillColors().at(2), cell.kindPillFillColors().at(0));
        cell.setTokenDrawingMode(2);
        const QSizeF kindPill = cell.kindCellPillSize();
        // The same sample point as in the green-pill test now shows the darker fill once the cell
        // is drawn in mode 2.
        QCOMPARE(pixelAt(cell, {kindPill.width() + cell.valueCellPillSize().width() - 3, kindPill.height() / 2}),
                 QColor(45, 48, 51));
    }

    // The completion list is as wide as its widest entry, so that no entry is cut; an entry wider than the screen
    // makes it as wide as the screen.
    void theCompletionListIsAsWideAsItsWidestEntry() {
        // Returns the same entries whatever has been typed, so each round controls exactly what
        // the completion list holds.
        struct Completions : XATokenFieldDelegate {
            QStringList entries;
            QStringList completionsForSubstring(const QString &) override { return entries; }
        } completions;
        XATokenField field;
        field.setDelegate(&completions);
        field.resize(200, 24);
        field.show();
        field.activateWindow();
        // The popup is awaited below, so the field is shown, made active and focused before any
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setFocus();
        QAbstractItemView *list = field.completer()->popup();
        const int screenWidth = field.screen()->availableGeometry().width();
        const QString path = QStringLiteral("file=Sources/Networking/Authentication/OAuthTokenRefreshCoordinator.m");
        // As many "W" characters as the screen is wide in pixels, so this entry's text is wider
        // than the screen.
        const QString endless = QStringLiteral("file=") + QString(screenWidth, QLatin1Char('W'));
        // The first round has a long path as its widest entry; the second has an entry too wide to
        // fit at all.
        for (const QStringList &entries : {QStringList{"file=a.m", path}, QStringList{"file=b.m", endless}}) {
            completions.entries = entries;
            field.clear();
            // Clearing and retyping "file=" on each round asks the delegate again and brings the
            // list up anew.
            QTest::keyClicks(&field, "file=");
            QVERIFY(XAWaitFor([&] { return list->isVisible(); }));
            // Either the viewport holds the widest entry, or the list has been clamped to the
            // screen's width.
            QVERIFY2(list->viewport()->width() >= list->sizeHintForColumn(0) || list->width() == screenWidth,
                     qPrintable(QStringLiteral("%1 for %2").arg(list->width()).arg(list->sizeHintForColumn(0))));
            // The path's width is a lower bound in both rounds, because in the second the endless
            // entry is wider still.
            QVERIFY(list->width() >= list->fontMetrics().horizontalAdvance(path));
            QVERIFY(list->width() <= screenWidth);
            // Hidden so that the next round waits for a fresh appearance rather than the current
            // one.
            list->hide();
        }
    }

    void theFieldsTextStaysWhiteAndPastedTextArrivesPlain() {
        XATokenField field;
        field.show();
        // Asking for red here must have no effect: the checks below expect the field's fixed light
        // grey.
        field.setTextColor(Qt::red);
        auto *styled = new QMimeData;
        // The HTML is bold, italic and red, while the plain text carries the same characters
        // unstyled.
        styled->setHtml(QStringLiteral("<b style=\"color:red\">rule=</b><i>Unused</i>"));
        styled->setText(QStringLiteral("rule=Unused"));
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(styled);
        field.setFocus();
        field.paste();
        QCOMPARE(field.toPlainText(), QStringLiteral("rule=Unused"));
        const QTextCharFormat format = field.document()->begin().begin().fragment().charFormat();
        // Pasting keeps only the text: neither the bold nor the italic from the HTML arrives.
        QVERIFY(!format.font().bold() && !format.font().italic());
        QVERIFY(typedTextColor(field) != QColor(Qt::red));
        // Text is 0.9 grey and the selection highlight is 57,81,133, whatever setTextColor was
        // given.
        QCOMPARE(field.palette().color(QPalette::Text), QColor::fromRgbF(0.9f, 0.9f, 0.9f));
        QCOMPARE(field.palette().color(QPalette::Highlight), QColor(57, 81, 133));
        QCOMPARE(XATokenField::textColor(), QColor::fromRgbF(0.9f, 0.9f, 0.9f));

        // Return turns the text into a token drawn by a cell; the text typed after it is still editing text.
        QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClicks(&field, "file=a");
        QCOMPARE(field.tokens(), QStringList{"rule=Unused"});
        QCOMPARE(field.editingText(), QStringLiteral("file=a"));
        // The object value lists the tokens first, then the text still being edited.
        QCOMPARE(field.objectValue(), (QStringList{"rule=Unused", "file=a"}));
        // Position 0 of the document holds the cell that draws the token, and the cell keeps the
        // token's full string.
        QVERIFY(field.cellAtPosition(0));
        QCOMPARE(field.cellAtPosition(0)->stringValue(), QStringLiteral("rule=Unused"));
        // Tab also commits the editing text as a token, leaving nothing to edit.
        QTest::keyClick(&field, Qt::Key_Tab);
        QCOMPARE(field.tokens(), (QStringList{"rule=Unused", "file=a"}));
        QVERIFY(field.editingText().isEmpty());
    }

    void hintsShownUntilDismissedAreRememberedAndNeverShowAgain() {
        XADesktopTestEnvironment environment;
        QWidget anchor;
        anchor.resize(200, 40);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        // One round dismisses with the button and one with Escape, each under its own identifier,
        // so the flag remembered in the first round cannot hide the second hint.
        for (const bool byEscape : {false, true}) {
            const QString identifier = byEscape ? QStringLiteral("ByEscape") : QStringLiteral("ByButton");
            // Frequency 2 makes the button offer "Don't show this again" and remembers the
            // dismissal, unlike frequency 1 in the last test.
            XAInfoPopover *popover = XAInfoPopover::showWithID(identifier, "Title", "Text", 2, &anchor, 3);
            QVERIFY(popover && popover->isVisible());
            QVERIFY(XAInfoPopover::visiblePopovers().contains(popover));
            // Asking again for a hint that is already showing returns the same popover rather than
            // opening a second one.
            QCOMPARE(XAInfoPopover::showWithID(identifier, "Title", "Text", 2, &anchor, 3), popover); // not stacked
            QCOMPARE(XAInfoPopover::visiblePopovers().size(), 1);
            XAButton *button = popover->contentViewController()->dismissButton();
            QCOMPARE(button->text(), QStringLiteral("  Okay! (Don't show this again)  "));
            QVERIFY(popover->contentViewController()->textField()->text().contains("Title"));
            // Closing the widget directly leaves the hint on screen; only the button or Escape
            // dismisses it.
            static_cast<QWidget *>(popover)->close(); // a close from outside does not dismiss
            QVERIFY(popover->isVisible());
            if (byEscape) {
                QTest::keyClick(popover, Qt::Key_Escape);
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
            // Dismissal takes effect through the event loop, so the list of visible popovers is
            // polled until it is empty.
            QVERIFY(XAWaitFor([&] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
            // The remembered flag is stored under "PopoverShown-" followed by the identifier.
            QVERIFY(XAUserDefaults::standard().boolForKey("PopoverShown-" + identifier.toStdString()));
            // Once the flag is set, showing returns null and nothing appears.
            QVERIFY(!XAInfoPopover::showWithID(identifier, "Title", "Text", 2, &anchor, 3));
            QVERIFY(XAInfoPopover::visiblePopovers().isEmpty());
        }
    }

    // A hint leaves the keyboard with the field it points at: the field's window stays active and keeps its focus,
    // so what is typed arrives in the field. Escape typed there dismisses the hint (before a shortcut of the window
    // can take it) and, once the hint is gone, reaches the window's own Escape again.
    void aHintNeverTakesTheKeyboardFromItsWindow() {
        XADesktopTestEnvironment environment;
        QWidget window;
        // The field sits near the bottom of the window, at y 170 of 210.
        auto *field = new XATokenField(&window);
        field->setGeometry(10, 170, 300, 24);
        window.resize(340, 210);
        int windowEscapes = 0;
        // A window-wide Escape shortcut, counted, so the test can tell whether the hint or the
        // window received each Escape.
        auto *cancel = new QShortcut(Qt::Key_Escape, &window);
        connect(cancel, &QShortcut::activated, &window, [&windowEscapes] { ++windowEscapes; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);

        XAInfoPopover *popover = XAInfoPopover::showWithID("Typing", "Filter", "Type here", 2, field, XARectEdgeTop);
        QVERIFY(popover && popover->isVisible());
        // Any activation of the popover's own window would arrive as an event, so the checks below
        // wait for the loop to run first.
        QTest::qWait(100); // an activation would arrive through the event loop
        XASaveWindowScreenshot(&window, QStringLiteral("InfoPopoverOverFocusedField"));
        QCOMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), field);
        // Keys go to whatever holds focus; "rule" landing in the field proves that the field kept
        // the keyboard.
        QTest::keyClicks(QApplication::focusWidget(), "rule");
        QCOMPARE(field->editingText(), QStringLiteral("rule"));

        // The first Escape dismisses the hint, leaves the shortcut count at 0, sets the remembered
        // flag and leaves focus and editing text as they were.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(XAWaitFor([&] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
        QCOMPARE(windowEscapes, 0);
        QVERIFY(XAUserDefaults::standard().boolForKey("PopoverShown-Typing"));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->editingText(), QStringLiteral("rule"));
        // With the hint gone, the same key reaches the window's shortcut.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(windowEscapes, 1);
    }

    // A hint's window is shaped to its bubble, at whichever edge its arrow is: an X server without a compositing
    // manager shows a translucent window's transparent pixels black, so the corners and the room beside the arrow
    // must lie outside the window, and the body and the arrow inside it.
    void aHintsWindowIsShapedToItsBubbleAtEveryEdge() {
        XADesktopTestEnvironment environment;
        QWidget anchor;
        anchor.resize(200, 40);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        // Each edge is requested in turn; the checks below follow the edge the popover reports,
        // not the edge it was given.
        for (const int edge : {XARectEdgeLeft, XARectEdgeBottom, XARectEdgeRight, XARectEdgeTop}) {
            // Frequency 1 is not remembered, so the same identifier shows again in every round.
            XAInfoPopover *popover = XAInfoPopover::showWithID("Shaped", "Title", "Text", 1, &anchor, edge);
            QVERIFY(popover && popover->isVisible());
            const QRegion shape = popover->mask();
            const QRect frame = popover->rect();
            const QPoint centre = frame.center();
            // The arrow's tip is in the middle of the side that faces the anchor, one step inside the window; beside
            // it, on the same side, lies the room the arrow leaves free.
            QPoint tip, beside;
            // The requested edge names the side of the anchor, so the arrow sits on the popover's
            // opposite side; for XARectEdgeLeft it is on the right. Tip points are 2 pixels in
            // from that side, and beside points are 4 pixels from the side's first corner. The
            // default branch covers XARectEdgeTop.
            switch (popover->arrowEdge()) {
            case XARectEdgeLeft:
                tip = {frame.right() - 2, centre.y()}, beside = {frame.right() - 2, frame.top() + 4};
                break;
            case XARectEdgeRight:
                tip = {frame.left() + 2, centre.y()}, beside = {frame.left() + 2, frame.top() + 4};
                break;
            case XARectEdgeBottom:
                tip = {centre.x(), frame.top() + 2}, beside = {frame.left() + 4, frame.top() + 2};
                break;
            default:
                tip = {centre.x(), frame.bottom() - 2}, beside = {frame.left() + 4, frame.bottom() - 2};
                break;
            }
            QVERIFY(shape.contains(centre));
            QVERIFY2(shape.contains(tip), qPrintable(QStringLiteral("edge %1").arg(popover->arrowEdge())));
            QVERIFY2(!shape.contains(beside), qPrintable(QStringLiteral("edge %1").arg(popover->arrowEdge())));
            // All four frame corners must lie outside the mask, so the bubble's corners are cut
            // away.
            for (const QPoint &corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
                QVERIFY(!shape.contains(corner));
            }
            if (edge == XARectEdgeTop) {
                XASaveScreenshot(popover, QStringLiteral("InfoPopoverShaped"));
            }
            // Dismissed at the end of each round, so the next round starts with no popover
            // visible.
            QTest::mouseClick(popover->contentViewController()->dismissButton(), Qt::LeftButton);
            QVERIFY(XAWaitFor([&] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
        }
    }

    // A hint's title and text are plain: what looks like a tag or an entity in them is shown as written.
    void hintTitleAndTextShowAsWritten() {
        XADesktopTestEnvironment environment;
        QWidget anchor;
        anchor.resize(200, 40);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        // The title holds a tag and an entity, and the text holds a bare "<", a quoted tag and a
        // bare "&".
        const QString title = QStringLiteral("Keys <em>a</em> &amp; b");
        const QString text = QStringLiteral("Type x<y or \"<img src=x>\" & more");
        XAInfoPopover *popover = XAInfoPopover::showWithID("Literal", title, text, 1, &anchor, 0);
        QVERIFY(popover && popover->isVisible());
        QTextDocument shown;
        // The text field holds markup; once it is parsed, the plain text must contain the title
        // and the text exactly as given, which needs them escaped.
        shown.setHtml(popover->contentViewController()->textField()->text());
        QVERIFY2(shown.toPlainText().contains(title), qPrintable(shown.toPlainText()));
        QVERIFY2(shown.toPlainText().contains(text), qPrintable(shown.toPlainText()));
        QTest::mouseClick(popover->contentViewController()->dismissButton(), Qt::LeftButton);
        QVERIFY(XAWaitFor([&] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
    }

    void hintsOfOtherFrequenciesShowEachTimeAndAnchorsOutsideWindowsShowNothing() {
        XADesktopTestEnvironment environment;
        QWidget anchor;
        anchor.setObjectName("filterField");
        std::vector<std::string> logged;
        // Logging is routed to a handler that collects messages, then returned to standard error,
        // so exactly the one warning from the failed show is captured.
        XASetLogTargets(XALogTargetNotification);
        XASetLogNotificationHandler([&logged](int, const std::string &message) { logged.push_back(message); });
        // The anchor has never been shown, so it has no window; the call returns null and logs the
        // anchor's object name and the hint's identifier.
        QVERIFY(!XAInfoPopover::showWithID("Hidden", "T", "X", 2, &anchor, 0));
        XASetLogNotificationHandler(nullptr);
        XASetLogTargets(XALogTargetStandardError);
        QCOMPARE(logged.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(logged.front()),
                 QString::fromUtf8("<QWidget: filterField> has no window — not showing popover 'Hidden'."));

        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        // Frequency 1 shows the hint on both rounds, its button reads only "  Okay!  ", and no
        // flag is stored.
        for (int time = 0; time < 2; ++time) {
            XAInfoPopover *popover = XAInfoPopover::showWithID("Always", "T", "X", 1, &anchor, 0);
            QVERIFY(popover && popover->isVisible());
            QCOMPARE(popover->contentViewController()->dismissButton()->text(), QStringLiteral("  Okay!  "));
            QTest::mouseClick(popover->contentViewController()->dismissButton(), Qt::LeftButton);
            QVERIFY(XAWaitFor([&] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
        }
        QVERIFY(!XAUserDefaults::standard().boolForKey("PopoverShown-Always"));

        // A hint goes with its anchor, and is not counted as dismissed.
        auto *shortLived = new QWidget;
        shortLived->show();
        QVERIFY(QTest::qWaitForWindowExposed(shortLived));
        // Frequency 2, so a flag would be stored had this counted as a dismissal.
        QVERIFY(XAInfoPopover::showWithID("Orphan", "T", "X", 2, shortLived, 0));
        // Deleting the anchor takes the hint with it, and that removal does not count as a
        // dismissal.
        delete shortLived;
        QVERIFY(XAWaitFor([&] { return XAInfoPopover::visiblePopovers().isEmpty(); }));
        QVERIFY(!XAUserDefaults::standard().boolForKey("PopoverShown-Orphan"));
    }
};

XA_DESKTOP_TEST_MAIN(XATokenFieldTests)
#include "XATokenFieldTests.moc"
