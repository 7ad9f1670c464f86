// The helpers the windows share: alerts in one call, colours, styled text as rich text, images, the placeholder
// label, centring and the throttle on the GUI thread.

#include "app/controls/XAAlerts.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XATextFieldCell.h"
#include "app/controls/XAViewExtensions.h"
#include "app/shell/XADispatch.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cmath>

// Each slot builds its own widgets and data. The shared alert presenter is the only state that
// outlives a slot, and cleanup resets it.
class XADesktopHelpersTests : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after every test function, so resetting the shared presenter here keeps
    // a scripted presenter installed by one slot from answering the alerts of the next.
    void cleanup() { XAAlertPresenter::setShared(nullptr); }

    void alertsKeepOnlyStringButtonsAndReportTheChosenOne() {
        // The button list has a number between two strings. The expected result holds only the two
        // strings, in their order, so anything that is not a string is dropped rather than
        // converted.
        const XAAlert alert = xa_alertWithTitle(QStringLiteral("Title"), QStringLiteral("Text"), XAAlertStyle::Critical,
                                                {QStringLiteral("Save"), 42, QStringLiteral("Cancel")});
        QCOMPARE(alert.buttons, QStringList({"Save", "Cancel"}));
        QCOMPARE(alert.title, QStringLiteral("Title"));
        QCOMPARE(alert.message, QStringLiteral("Text"));

        // Alerts go through the shared presenter. The scripted one answers with the button named
        // beforehand and records each alert it shows, with how it was shown, for the checks below
        // to read back.
        auto presenter = std::make_shared<XAScriptedAlertPresenter>();
        XAAlertPresenter::setShared(presenter);
        presenter->answerNextWith(QStringLiteral("Cancel"));
        int response = 0;
        xa_showInWindow(nullptr, QStringLiteral("Close?"), QStringLiteral("Unsaved"),
                        {QStringLiteral("Save"), QStringLiteral("Cancel")},
                        [&response](const XAAlert &, int code) { response = code; });
        // Cancel is the second of the two buttons and comes back as 1001. The handler must already
        // have run when the call returns, because response is read straight after it.
        QCOMPARE(response, 1001);
        // xa_showInWindow takes no style, and the recorded alert is Informational. With a null
        // window it is recorded as not shown as a sheet.
        QCOMPARE(presenter->shown().back().alert.style, XAAlertStyle::Informational);
        QVERIFY(!presenter->shown().back().asSheet);
        // A null handler and no buttons are accepted. The alert is still recorded, bringing the
        // count to 2, and nothing is called back.
        xa_showInWindow(nullptr, QStringLiteral("No handler"), QString(), {}, nullptr); // runs and does nothing after
        QCOMPARE(presenter->shown().size(), size_t(2));
    }

    void hsbChangesKeepTheOtherComponents() {
        const QColor red = QColor::fromRgbF(1, 0, 0);
        // Darkening red (brightness 1) gives red 0.3 with green still 0, so hue and saturation
        // stay and only brightness drops to 0.3.
        const QColor dark = xa_darkColor(red);
        QCOMPARE(qRound(dark.redF() * 255), qRound(0.3 * 255));
        QCOMPARE(dark.greenF(), 0.0);
        const QColor alreadyDark = QColor::fromRgbF(0.1, 0.1, 0.2);
        // This colour already has brightness 0.2, below the 0.3 that red was brought to, and comes
        // back unchanged.
        QCOMPARE(xa_darkColor(alreadyDark).rgb(), alreadyDark.rgb());
        // The block gets hue, saturation, brightness and alpha by reference and may change any of
        // them. Here blue (hue 2/3) becomes hue 1/3, pure green, at alpha 0.5.
        const QColor halfTransparent = xa_colorByModifyingHSBWithBlock(
            QColor::fromRgbF(0, 0, 1), [](double &hue, double &, double &, double &alpha) {
                hue = 1.0 / 3.0;
                alpha = 0.5;
            });
        QCOMPARE(halfTransparent.rgb(), QColor::fromRgbF(0, 1, 0).rgb());
        // 0.5 × 255 = 127.5, which qRound takes to 128.
        QCOMPARE(qRound(halfTransparent.alphaF() * 255), 128);
        // Compared through rgb(), which leaves alpha out.
        QCOMPARE(xa_darkContentBackgroundColor().rgb(), QColor::fromRgbF(0.13, 0.13, 0.13).rgb());
    }

    void styledTextBecomesEscapedRichText() {
        // "a < b" carries a bold 16-point font and red, and " & more" has no attributes. "link"
        // carries a link whose query holds an ampersand, plus an underline.
        XAAttributedString text = xa_string("a < b", XAFont::boldSystemFont(16), XAColor::rgb(1, 0, 0));
        text.append(" & more", {});
        XATextAttributes link;
        link.link = "https://example.org/?a=1&b=2";
        link.underline = true;
        text.append("link", link);
        // Each check below looks for one piece of the markup: the escaped < and &, the colour as
        // #ff0000, the bold weight, the size in pt, the anchor with its href escaped, and the
        // underline.
        const QString html = XARichTextFromAttributedString(text);
        QVERIFY2(html.contains(QStringLiteral("a &lt; b")), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("color: #ff0000")));
        QVERIFY(html.contains(QStringLiteral("font-weight: bold")));
        QVERIFY(html.contains(QStringLiteral("font-size: 16pt")));
        QVERIFY(html.contains(QStringLiteral(" &amp; more")));
        QVERIFY(html.contains(QStringLiteral("<a href=\"https://example.org/?a=1&amp;b=2\">")));
        QVERIFY(html.contains(QStringLiteral("text-decoration: underline")));
        // The text colour role is left to the palette.
        QVERIFY(!XARichTextFromAttributedString(xa_stringWithSystemFont("plain")).contains(QStringLiteral("color")));
    }

    void imagesKeepTheirPixelsAcrossTheBridgeAndShrinkWhole() {
        // A 4x2 ARGB image, opaque except pixel (3,1) at alpha 128. The round trip through
        // XAImageFromQImage and XAQImage must keep size, colour and per-pixel alpha.
        QImage image(4, 2, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30));
        image.setPixelColor(3, 1, QColor(200, 100, 50, 128));
        const QImage back = XAQImage(XAImageFromQImage(image));
        QCOMPARE(back.size(), QSize(4, 2));
        QCOMPARE(back.pixelColor(0, 0), QColor(10, 20, 30));
        QCOMPARE(back.pixelColor(3, 1).alpha(), 128);
        // 4x2 to 2x1 halves both sides, so the requested size comes back exactly.
        const QImage small = xa_imageResizedToSize(image, QSize(2, 1));
        QCOMPARE(small.size(), QSize(2, 1));
        // A monochrome pixel has equal red, green and blue. Which grey it is is not checked.
        const QColor grey = xa_monochromeImage(image).pixelColor(0, 0);
        QCOMPARE(grey.red(), grey.green());
        QCOMPARE(grey.green(), grey.blue());
    }

    void thePlaceholderLabelIsReusedAndCleared() {
        QWidget view;
        view.resize(300, 200);
        // Adding a second placeholder returns the same QLabel with its text replaced, so a view
        // holds at most one. In a 300x200 view its centre is at (150, 100), within one pixel for
        // rounding.
        QLabel *first = xa_addPlaceholderLabelWithText(&view, QStringLiteral("Loading…"));
        QLabel *second = xa_addPlaceholderLabelWithText(&view, QStringLiteral("Nothing here"));
        QCOMPARE(first, second);
        QCOMPARE(second->text(), QStringLiteral("Nothing here"));
        QVERIFY(std::abs(second->geometry().center().x() - 150) <= 1);
        QVERIFY(std::abs(second->geometry().center().y() - 100) <= 1);
        // After clearing, xa_placeholderLabel finds none. Adding one with std::nullopt gives a
        // label with empty text.
        xa_clearPlaceholderLabel(&view);
        QVERIFY(!xa_placeholderLabel(&view));
        QCOMPARE(xa_addPlaceholderLabelWithText(&view, std::nullopt)->text(), QString());
    }

    void thePlaceholderLabelStaysCentredWhenItsViewIsResized() {
        QWidget view;
        view.resize(120, 80);
        // The label is made while the view is 120x80, narrower than its text. It must follow the
        // resize to 600x400 and centre at (300, 200).
        QLabel *label = xa_addPlaceholderLabelWithText(&view, QStringLiteral("Select a rule to see its info"));
        view.resize(600, 400);
        view.show();
        QVERIFY(XAWaitFor([&] { return view.isVisible(); }));
        QVERIFY(std::abs(label->geometry().center().x() - 300) <= 1);
        QVERIFY(std::abs(label->geometry().center().y() - 200) <= 1);
        QVERIFY(label->x() >= 0); // the whole text is in view
        // Shrinking to 400x100 moves the centre to x 200, so the label follows every resize, not
        // only the first.
        view.resize(400, 100);
        QVERIFY(std::abs(label->geometry().center().x() - 200) <= 1);
    }

    // Values wrap between words only; what does not fit ends in an ellipsis instead of being cut off.
    void valuesFitTheirCellWithoutBreakingWords_data() {
        // Each row gives the text, the cell width in average character widths, and how many lines
        // tall the cell is. "too many lines" has 45 characters for 2 lines of 12, so part of it is
        // cut. The last row has a 34-character word in a 10-character cell.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInAverageCharacters");
        QTest::addColumn<int>("lines");
        QTest::newRow("fits on one line") << "Pods/, Vendor/" << 40 << 2;
        QTest::newRow("wraps between words") << "alpha beta gamma delta epsilon" << 12 << 4;
        QTest::newRow("too many lines") << "alpha beta gamma delta epsilon zeta eta theta" << 12 << 2;
        QTest::newRow("a word wider than the cell") << "NSLocalizedStringFromTableInBundle x" << 10 << 3;
    }

    void valuesFitTheirCellWithoutBreakingWords() {
        QFETCH(QString, text);
        QFETCH(int, widthInAverageCharacters);
        QFETCH(int, lines);
        const QFont font = QApplication::font();
        const QFontMetricsF metrics(font);
        // The height is lineSpacing × lines + 1, so exactly that many lines fit despite
        // floating-point rounding; 2 lines at 16.0 give 33.
        const QSizeF size(metrics.averageCharWidth() * widthInAverageCharacters, metrics.lineSpacing() * lines + 1);
        const QStringList shown = xa_textFittedToSize(text, font, size).split('\n');
        QVERIFY(shown.size() <= lines);
        const QStringList words = text.split(' ');
        QString rebuilt;
        for (const QString &line : shown) {
            // Each shown line must fit the width, with half a pixel allowed for rounding of the
            // advance.
            QVERIFY2(metrics.horizontalAdvance(line) <= size.width() + 0.5, qPrintable(line));
            // U+2026 is the ellipsis that marks a cut line.
            const bool cut = line.endsWith(QChar(0x2026));
            // Every line is whole words of the text, or whole words and the start of the next one before the ellipsis.
            const QStringList lineWords = QString(line).remove(QChar(0x2026)).split(' ', Qt::SkipEmptyParts);
            for (qsizetype index = 0; index < lineWords.size(); ++index) {
                // Only the last word of a cut line may be the start of a word of the text, such as
                // "NSLocalized" from the long identifier. Every other word must match a word of
                // the text exactly.
                const bool lastOfACutLine = cut && index + 1 == lineWords.size();
                QVERIFY2(lastOfACutLine
                             ? std::ranges::any_of(
                                   words, [&](const QString &word) { return word.startsWith(lineWords[index]); })
                             : words.contains(lineWords[index]),
                         qPrintable(line));
            }
            // Lines are joined with single spaces, since breaks fall only between words. With
            // nothing cut, the join must equal the input exactly.
            rebuilt += (rebuilt.isEmpty() ? "" : " ") + line;
        }
        if (!rebuilt.contains(QChar(0x2026))) {
            QCOMPARE(rebuilt, text); // nothing lost when nothing is cut
        }
    }

    void centringOnNoWindowUsesAZeroFrame() {
        QWidget window;
        window.resize(100, 60);
        // With no window the frame is zero, with its centre at the origin, so a 100x60 window's
        // frame moves to top-left (-50, -30).
        xa_centerOnWindow(&window, nullptr);
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(-50, -30));
    }

    void theThrottleRunsOnlyTheLastBlockOnce() {
        std::vector<int> runs;
        for (int call = 1; call <= 3; ++call) {
            // Three calls under "save" within 0.05 of each other. Only the block of call 3 is
            // expected to run, and only once.
            xa_throttleWithIdentifier("save", 0.05, [&runs, call] { runs.push_back(call); });
        }
        // A different identifier is throttled apart from "save", so 10 runs as well.
        xa_throttleWithIdentifier("other", 0.05, [&runs] { runs.push_back(10); });
        // The block given an empty identifier is expected never to run: 99 is not in the result.
        xa_throttleWithIdentifier("", 0.0, [&runs] { runs.push_back(99); });
        // Waits for the two expected runs, then 100 more so that a late extra run (a second save
        // block, or 99) would show up.
        QVERIFY(XAWaitFor([&runs] { return runs.size() >= 2; }));
        QTest::qWait(100);
        // Sorted because the order of blocks under different identifiers is not fixed.
        std::sort(runs.begin(), runs.end());
        QCOMPARE(runs, std::vector<int>({3, 10}));
    }
};

XA_DESKTOP_TEST_MAIN(XADesktopHelpersTests)
#include "XADesktopHelpersTests.moc"
