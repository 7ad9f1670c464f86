// The dark look, checked by rendering into images and sampling pixels: the table's rows, group rows and selection,
// the header, the text and pill cells, buttons, check boxes and pop-ups; and a gallery of them all for a person to
// look at.

#include "app/controls/XAButtons.h"
#include "app/controls/XAControlCellDelegates.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/controls/XAScrollView.h"
#include "app/controls/XATableHeaderView.h"
#include "app/controls/XATableView.h"
#include "app/controls/XATextFieldCell.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>

namespace {

// Each render starts from an opaque black ARGB32 image unless another fill is given, so a pixel
// still equal to black shows that nothing was drawn there. The pop-up test passes transparent
// instead, so that it can read coverage from alpha.
QImage canvas(QSize size, QColor fill = Qt::black) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// Whether two colours differ by at most `tolerance` in each channel.
bool near(QColor a, QColor b, int tolerance = 3) {
    // Alpha is ignored, so a translucent colour with the right RGB still matches. Each channel is
    // compared on its own: for example, (10, 10, 10) and (13, 7, 10) match at the default
    // tolerance of 3.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Hex with alpha, used only in QVERIFY2 messages so that a failing sample prints the colour
// actually found.
QString describe(QColor color) { return color.name(QColor::HexArgb); }

// The model has four rows and two columns and is parented to the given object, so it is deleted
// with it. The Count column holds row * 7 + 3, that is 3, 10, 17 and 24, and the fixture treats
// rows 0 and 3 as group rows.
QStandardItemModel *tableModel(QObject *parent) {
    auto *model = new QStandardItemModel(4, 2, parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Rule"), QStringLiteral("Count")});
    const char *names[] = {"Memory", "retain cycle", "leaked object", "Style"};
    for (int row = 0; row < 4; ++row) {
        model->setItem(row, 0, new QStandardItem(QLatin1String(names[row])));
        model->setItem(row, 1, new QStandardItem(QString::number(row * 7 + 3)));
    }
    return model;
}

// A table of the style with rows 0 and 3 as group rows, 22 points per row, shown and painted.
struct XATableFixture {
    explicit XATableFixture(qint64 style) {
        table.xa_setStyle(style);
        table.setModel(tableModel(&table));
        table.setGroupRowPredicate([](int row) { return row == 0 || row == 3; });
        table.verticalHeader()->hide();
        // Rows are 22 high, which is why rowColor's default y of 11 lands in a row's middle and y
        // 21 on its last pixel row.
        table.verticalHeader()->setDefaultSectionSize(22);
        table.resize(240, 160);
        table.show();
    }
    // Grabs the viewport afresh on every call, so each sample sees the selection and focus as they
    // are at that moment. The x lies 5 pixels in from the viewport's right edge, and y is measured
    // from the row's own top edge as given by rowViewportPosition.
    QColor rowColor(int row, int y = 11) {
        const QImage image = table.viewport()->grab().toImage();
        return image.pixelColor(image.width() - 5, table.rowViewportPosition(row) + y);
    }
    XATableView table;
};

// Draws the cell over the whole black canvas with an empty title, so samples see only the bezel,
// fill and border. The default draw state is used unless one is passed.
QImage renderButton(XAButtonCell &cell, QSize size, XAButtonDrawState state = {}) {
    QImage image = canvas(size);
    QPainter painter(&image);
    cell.drawWithFrame(painter, QRectF(QPointF(0, 0), size), QString(), state);
    return image;
}

} // namespace

class XADarkControlsTests : public QObject {
    Q_OBJECT

private slots:
    // In style 1 a selected group row stays white like an ordinary row, while selecting row 1
    // changes its colour, so the predicate has no visible effect here; the table also reports no
    // group gradient.
    void theLightStylePaintsNoGroupRows() {
        XATableFixture fixture(1);
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.table));
        fixture.table.selectRow(0); // a selected group row: no selection either
        QVERIFY2(near(fixture.rowColor(0), Qt::white), qPrintable(describe(fixture.rowColor(0))));
        QVERIFY(near(fixture.rowColor(1), Qt::white));
        fixture.table.selectRow(1);
        QVERIFY(!near(fixture.rowColor(1), Qt::white));
        QVERIFY(!fixture.table.groupRowHighlightGradient());
    }

    void theDarkStylePaintsGroupRowsAndTheirSelectionWithTheirOwnGradient() {
        XATableFixture fixture(2);
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.table));
        const XAGradientColors group = *fixture.table.groupRowHighlightGradient();
        const XAGradientColors selectedGroup = *fixture.table.selectedGroupRowHighlightGradient();
        // Samples at y 0 and 21 hit the first and last pixel rows of a 22-high row and are checked
        // against the gradient's two ends, with tolerance 6 to allow for blending. Row 2, ordinary
        // and unselected, shows the 0.13 grey base.
        QVERIFY(near(fixture.rowColor(0, 0), group.top, 6));
        QVERIFY(near(fixture.rowColor(0, 21), group.bottom, 6));
        QVERIFY(near(fixture.rowColor(2), QColor::fromRgbF(0.13, 0.13, 0.13)));

        fixture.table.selectRow(0);
        const QColor top = fixture.rowColor(0, 0);
        QVERIFY2(near(top, selectedGroup.top, 6), qPrintable(describe(top)));
        // The selected group row must differ from both ordinary selection gradients by more than
        // 20 in some channel, so it cannot pass by matching either of them.
        QVERIFY(!near(top, fixture.table.selectedFocusedHighlightGradient().top, 20));
        QVERIFY(!near(top, fixture.table.selectedUnfocusedHighlightGradient().top, 20));

        // An ordinary selected row: the focused gradient while the table has the focus, else the unfocused one.
        fixture.table.selectRow(1);
        // Focus needs an active window, so the test waits for activation before focusing and then
        // polls until hasFocus is true; otherwise the sample could catch the unfocused gradient.
        fixture.table.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.table));
        fixture.table.setFocus();
        QVERIFY(XAWaitFor([&] { return fixture.table.hasFocus(); }));
        QVERIFY(near(fixture.rowColor(1, 0), fixture.table.selectedFocusedHighlightGradient().top, 6));
        fixture.table.clearFocus();
        QVERIFY(near(fixture.rowColor(1, 0), fixture.table.selectedUnfocusedHighlightGradient().top, 6));
        // Selecting row 1 took row 0 out of the selection, so row 0 is back on the plain group
        // gradient even after focus left.
        QVERIFY(near(fixture.rowColor(0, 0), group.top, 6));
    }

    // Style 7 lies outside the known styles: the table stores and reports it, but its gradients,
    // group rows and base colour stay as style 2 set them.
    void aStyleOutsideTheRangeKeepsTheColours() {
        XATableView table;
        table.xa_setStyle(2);
        const QColor focusedTop = table.selectedFocusedHighlightGradient().top;
        table.xa_setStyle(7);
        QCOMPARE(table.xa_style(), 7);
        QCOMPARE(table.selectedFocusedHighlightGradient().top, focusedTop);
        QVERIFY(table.groupRowHighlightGradient());
        QCOMPARE(table.palette().color(QPalette::Base), QColor::fromRgbF(0.13, 0.13, 0.13));
    }

    void theScrollersKnobFollowsTheTablesStyle() {
        // Styled before the scroll view takes the table, and restyled inside it.
        XAScrollView scrollView;
        auto *table = new XATableView;
        table->xa_setStyle(1);
        // The table was styled 1 before it became the document view, so the knob colour must be
        // taken up when the view is set, not only on a later style change.
        scrollView.setDocumentView(table);
        const QColor darkKnob = scrollView.verticalScroller()->xa_knobColor();
        // Style 1 gives a near-black knob with value below 0.1, and style 2 a light one above 0.7;
        // the horizontal and vertical scrollers show the same colour.
        QVERIFY(darkKnob.valueF() < 0.1);
        QCOMPARE(scrollView.horizontalScroller()->xa_knobColor(), darkKnob);
        table->xa_setStyle(2);
        QVERIFY(scrollView.verticalScroller()->xa_knobColor().valueF() > 0.7);
        QVERIFY(scrollView.horizontalScroller()->xa_knobColor().valueF() > 0.7);
        // Style 7 is out of range and, as with the table's own colours, leaves the light knob of
        // style 2 in place.
        table->xa_setStyle(7);
        QVERIFY(scrollView.verticalScroller()->xa_knobColor().valueF() > 0.7);
    }

    void theHeaderKeepsTitlesAndAPressedSectionIsATenthDarker() {
        XATableView table;
        table.setModel(tableModel(&table));
        // Swaps in the application's header class. The dynamic_cast shows the horizontal header is
        // now an XATableHeaderView, and the title check shows the model's header labels survive
        // the swap.
        table.xa_useHeaderCellClass();
        auto *header = dynamic_cast<XATableHeaderView *>(table.horizontalHeader());
        QVERIFY(header);
        QCOMPARE(header->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Count"));

        auto render = [header](bool pressed) {
            QImage image = canvas({100, 20});
            QPainter painter(&image);
            // Draws section 0 straight into a 100 by 20 image, pressed or not, without painting
            // any table.
            header->xa_drawSection(&painter, QRect(0, 0, 100, 20), 0, pressed);
            return image;
        };
        const QImage normal = render(false);
        const QImage pressed = render(true);
        QVERIFY(near(normal.pixelColor(90, 19), QColor::fromRgbF(0.3, 0.3, 0.3))); // bottom line
        QVERIFY(near(normal.pixelColor(99, 10), QColor::fromRgbF(0.3, 0.3, 0.3))); // separator
        // The pixel just left of the separator sits near 0.33 grey, with a wider tolerance of 8.
        QVERIFY(near(normal.pixelColor(98, 10), QColor::fromRgbF(0.33, 0.33, 0.33), 8));
        // The four points lie near the top, in the middle, on the separator and on the bottom
        // line. Each pressed red must be within 1 of 0.9 times the normal red: for example, 77
        // must become qRound(69.3) = 69, give or take 1.
        for (const QPoint point : {QPoint(90, 2), QPoint(90, 10), QPoint(99, 10), QPoint(90, 19)}) {
            const QColor before = normal.pixelColor(point);
            const QColor after = pressed.pixelColor(point);
            QVERIFY2(std::abs(after.red() - qRound(before.red() * 0.9)) <= 1,
                     qPrintable(describe(before) + " " + describe(after)));
        }
    }

    void runButtonStylesChangeOnlyColours() {
        XAButtonCell cell;
        cell.xa_setStyle(XAButtonStyleGreen);
        const QImage green = renderButton(cell, {80, 24});
        // Radius, font and bezel are recorded under the green style and compared after switching
        // to amber, so a style change that also moved the geometry or font fails here.
        const double radius = cell.xa_cornerRadius;
        const QFont font = cell.xa_textAttributes.font;
        const QRectF bezel = cell.bezelPath().boundingRect();
        cell.xa_setStyle(XAButtonStyleAmber);
        const QImage amber = renderButton(cell, {80, 24});
        QCOMPARE(cell.xa_cornerRadius, radius);
        QCOMPARE(cell.xa_textAttributes.font, font);
        QCOMPARE(cell.bezelPath().boundingRect(), bezel);
        // (40, 12) is the middle of the 80 by 24 button: green must be the stronger channel there
        // for the green style, and red for amber.
        const QColor greenMiddle = green.pixelColor(40, 12);
        const QColor amberMiddle = amber.pixelColor(40, 12);
        QVERIFY2(greenMiddle.green() > greenMiddle.red(), qPrintable(describe(greenMiddle)));
        QVERIFY2(amberMiddle.red() > amberMiddle.green(), qPrintable(describe(amberMiddle)));
        // The border on the left edge changes with the style too.
        QVERIFY(green.pixelColor(0, 12) != amber.pixelColor(0, 12));
    }

    void buttonStylesAndSizes() {
        XAButtonCell cell;
        // A fresh cell is regular-sized, with radius 3 and a 12-point font; the small size changes
        // these to 10 and 11.
        QCOMPARE(cell.xa_cornerRadius, 3.0);
        QCOMPARE(cell.xa_textAttributes.font.pointSizeF(), 12.0);
        cell.xa_setSize(XAButtonSizeSmall);
        QCOMPARE(cell.xa_cornerRadius, 10.0);
        QCOMPARE(cell.xa_textAttributes.font.pointSizeF(), 11.0);
        QVERIFY(cell.bezelPath().isEmpty()); // never drawn

        XAButtonCell unknown(9); // a new cell with an unknown style: no fill, no border
        QVERIFY(!unknown.xa_fillGradient);
        QVERIFY(!unknown.xa_borderColor);
        const QImage image = renderButton(unknown, {60, 24});
        // With neither fill nor border, the middle of the black canvas at (30, 14) stays black
        // within the default tolerance.
        QVERIFY(near(image.pixelColor(30, 14), Qt::black));
    }

    void onlyTheApplicationsButtonsHaveAStyledCell() {
        XAButton button(QStringLiteral("Run"));
        XACheckBox checkBox;
        QPushButton plain(QStringLiteral("Plain"));
        // xa_buttonCell returns the embedded cell of the application's button and check box and
        // null for a plain QPushButton; the check box's cell carries the CheckBox type.
        QCOMPARE(xa_buttonCell(&button), &button.cell());
        QCOMPARE(xa_buttonCell(&checkBox), &checkBox.cell());
        QCOMPARE(checkBox.cell().buttonType(), XAButtonType::CheckBox);
        QCOMPARE(xa_buttonCell(&plain), nullptr);
    }

    void disabledControlsAreDrawnAtSeventyPercent() {
        XAButtonCell button;
        button.xa_setStyle(XAButtonStyleGray);
        const QImage enabled = renderButton(button, {60, 24});
        XAButtonDrawState disabled;
        disabled.enabled = false;
        const QImage faded = renderButton(button, {60, 24}, disabled);
        // The sample at (30, 16) must have a disabled red of exactly qRound(0.7 × the enabled
        // red): for example, 120 becomes 84.
        const QColor full = enabled.pixelColor(30, 16);
        QCOMPARE(faded.pixelColor(30, 16).red(), qRound(full.red() * 0.7));

        // The pop-up's top row holds only its border, drawn once: 70 % of it covers a clear image.
        XAPopUpButtonCell popUp;
        auto renderPopUp = [&popUp](bool isEnabled) {
            QImage image = canvas({100, 22}, Qt::transparent);
            QPainter painter(&image);
            popUp.drawWithFrame(painter, QRectF(0, 0, 100, 22), QString(), isEnabled, false, false);
            return image;
        };
        QCOMPARE(renderPopUp(true).pixelColor(50, 0).alpha(), 255);
        // Enabled, the top row is fully opaque; disabled, its alpha must be qRound(255 × 0.7) =
        // 179, since 178.5 rounds up, give or take 1.
        QVERIFY(std::abs(renderPopUp(false).pixelColor(50, 0).alpha() - qRound(255 * 0.7)) <= 1);
    }

    void thePressedOverlayCoversTheBezelOutline() {
        XAButtonCell cell;
        const QImage normal = renderButton(cell, {60, 24});
        XAButtonDrawState pressedState;
        pressedState.highlighted = true;
        const QImage pressed = renderButton(cell, {60, 24}, pressedState);
        // A highlighted draw darkens the middle: the red at (30, 12) must equal qRound(0.7 × the
        // normal red) exactly.
        QCOMPARE(pressed.pixelColor(30, 12).red(), qRound(normal.pixelColor(30, 12).red() * 0.7));
        // Below the bezel (the drop-shadow row) stays as it was.
        QCOMPARE(pressed.pixelColor(30, 23), normal.pixelColor(30, 23));
    }

    void checkBoxesInTablesAreFifteenSquareAndMarked() {
        // In a table the box is 15 square, 3 in from the left and centred vertically: x = 10 + 3 =
        // 13 and y = 20 + (30 − 15) / 2 = 27.5.
        QCOMPARE(XAButtonCell::checkboxRect(QRectF(10, 20, 100, 30), true), QRectF(13, 27.5, 15, 15));
        XAButtonCell cell;
        cell.setButtonType(XAButtonType::CheckBox);
        // Each render draws the check box as in a table, on a 60 by 25 canvas the size of a row,
        // with a title that must not appear.
        auto render = [&cell](Qt::CheckState state) {
            XAButtonDrawState drawState;
            drawState.checkState = state;
            drawState.inTableView = true;
            QImage image = canvas({60, 25});
            QPainter painter(&image);
            cell.drawWithFrame(painter, QRectF(0, 0, 60, 25), QStringLiteral("never drawn"), drawState);
            return image;
        };
        const QImage off = render(Qt::Unchecked);
        const QImage mixed = render(Qt::PartiallyChecked);
        const QImage on = render(Qt::Checked);
        QVERIFY(off.pixelColor(40, 12) == Qt::black); // nothing right of the box: no title
        QVERIFY(off.pixelColor(1, 12) == Qt::black);  // left of x + 3
        QVERIFY(off.pixelColor(10, 12) != Qt::black); // the box
        // The bezel path starts at x 3.5, half a pixel right of the box's edge at 3.
        QCOMPARE(cell.bezelPath().boundingRect().x(), 3.5);
        // The dash: a light line across the middle row only.
        const QColor markColor = QColor::fromRgbF(0.78, 0.78, 0.78);
        // A match within 25 at the middle row, and no match even within 60 five rows higher, keep
        // the dash to a thin line.
        QVERIFY2(near(mixed.pixelColor(10, 12), markColor, 25), qPrintable(describe(mixed.pixelColor(10, 12))));
        QVERIFY(!near(mixed.pixelColor(10, 7), markColor, 60));
        // The check mark: its long stroke reaches the upper right; the dash does not.
        QVERIFY(on.pixelColor(16, 7).red() > off.pixelColor(16, 7).red() + 60);
        // At (16, 7) the dash must be dimmer than the check mark, so the partial and full states
        // cannot draw the same mark.
        QVERIFY(mixed.pixelColor(16, 7).red() < on.pixelColor(16, 7).red());
    }

    void aPopUpInATallRowIsTwentyTwoHighAndInset() {
        // In a table the frame is inset 3 on each side and held to 22 high, centred: for a 30-high
        // row y = (30 − 22) / 2 = 4 and width = 120 − 6 = 114. An 18-high row keeps its height at
        // y 0, and outside a table the frame is the whole rectangle.
        QCOMPARE(XAPopUpButtonCell::bezelFrame(QRectF(0, 0, 120, 30), true), QRectF(3, 4, 114, 22));
        QCOMPARE(XAPopUpButtonCell::bezelFrame(QRectF(0, 0, 120, 18), true), QRectF(3, 0, 114, 18));
        QCOMPARE(XAPopUpButtonCell::bezelFrame(QRectF(0, 0, 120, 30), false), QRectF(0, 0, 120, 30));
        XAPopUpButtonCell cell;
        QImage image = canvas({120, 30});
        QPainter painter(&image);
        // The last argument draws it as in a table, so afterwards the bezel path matches the inset
        // frame, and pixels above it at y 2 and left of it at x 1 stay black.
        cell.drawWithFrame(painter, QRectF(0, 0, 120, 30), QString(), true, false, true);
        painter.end();
        QCOMPARE(cell.bezelPath().boundingRect(), QRectF(3, 4, 114, 22));
        QVERIFY(image.pixelColor(60, 2) == Qt::black);
        QVERIFY(image.pixelColor(1, 15) == Qt::black);
        QVERIFY(image.pixelColor(60, 15) != Qt::black);
        // The chevrons: white strokes near the right end, upper pair above the lower.
        QVERIFY(image.pixelColor(120 - 3 - 13.5 + 3.75, 4 + 5.5 + 0).lightness() > 120);
        // The title colour is near white on black, and on a dark red it keeps a value of at least
        // 0.7, with room for rounding.
        QCOMPARE(XAPopUpButtonCell::titleColor(Qt::black).lightnessF() > 0.99, true);
        QVERIFY(XAPopUpButtonCell::titleColor(QColor::fromRgbF(0.5, 0, 0)).valueF() >= 0.699);
    }

    void theNoHighlightCellPaintsNoSelection() {
        XANoHighlightTextFieldCell cell;
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("x")));
        QStyleOptionViewItem option;
        // A selected, enabled state with showDecorationSelected and a red highlight is what makes
        // a standard delegate fill the whole rectangle, as the second half shows.
        option.showDecorationSelected = true;
        option.rect = QRect(0, 0, 80, 20);
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        option.palette.setColor(QPalette::Highlight, Qt::red);
        QImage image = canvas({80, 20});
        QPainter painter(&image);
        cell.paint(&painter, option, model.index(0, 0));
        painter.end();
        // (70, 10) lies well right of the one-letter text, so only a selection fill could colour
        // it.
        QCOMPARE(image.pixelColor(70, 10), QColor(Qt::black));

        // A plain delegate under the same conditions paints the highlight, so the check above can fail.
        QStyledItemDelegate plain;
        QImage plainImage = canvas({80, 20});
        QPainter plainPainter(&plainImage);
        plain.paint(&plainPainter, option, model.index(0, 0));
        plainPainter.end();
        QCOMPARE(plainImage.pixelColor(70, 10), QColor(Qt::red));
    }

    void theCentredTitleRectangle() {
        XATextFieldCell cell;
        QFont font;
        font.setPointSize(13);
        const QRectF bounds(10, 100, 200, 40);
        // Without vertical centring the rectangle is inset 2 on each side and keeps the full
        // height: 10 + 2 = 12 and 200 − 4 = 196.
        QCOMPARE(cell.titleRectForBounds(bounds, QStringLiteral("Text"), font), QRectF(12, 100, 196, 40));
        cell.setXa_centerVertically(true);
        const QRectF centred = cell.titleRectForBounds(bounds, QStringLiteral("Text"), font);
        // Centred, it shrinks to the text's height, between 10 and 40, about the bounds' middle
        // 100 + 40 / 2 = 120; an empty string gives a zero-height line at 120.
        QVERIFY(centred.height() > 10 && centred.height() < 40);
        QCOMPARE(centred.x(), 12.0);
        QCOMPARE(centred.width(), 196.0);
        QCOMPARE(centred.center().y(), 120.0); // the middle of the bounds, not of a padded rectangle
        QCOMPARE(cell.titleRectForBounds(bounds, QString(), font), QRectF(12, 120, 196, 0));
        // Text taller than the rectangle is not centred.
        const QRectF low(10, 100, 200, 5);
        // The 5-high bounds come back unchanged apart from the horizontal inset of 2.
        QCOMPARE(cell.titleRectForBounds(low, QStringLiteral("Text"), font), QRectF(12, 100, 196, 5));
    }

    // A value wider than its cell shows in full in a tool tip as plain text: a string as written, markup and all,
    // and the checker's styled text as its characters.
    void aTruncatedValueShowsInFullInAToolTip() {
        XATableView table;
        QStandardItemModel model(3, 1);
        const QString markup = QStringLiteral("<b>Long</b> name of a project &amp; more that does not fit");
        model.setItem(0, 0, new QStandardItem(markup));
        model.setData(model.index(1, 0), QVariant::fromValue(XARichText(
                                             xa_stringWithBoldSystemFont("Long styled name that does not fit"))));
        model.setItem(2, 0, new QStandardItem(QStringLiteral("Short")));
        table.setModel(&model);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        XATextFieldCell cell;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 60, 20);
        // The position (5, 5) lies inside the 60 by 20 option rectangle used for every row, so
        // only each row's text decides whether it is cut.
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), table.mapToGlobal(QPoint(5, 5)));
        const QString expected[] = {markup, QStringLiteral("Long styled name that does not fit")};
        for (int row = 0; row < 2; ++row) {
            // helpEvent returns true for each row, the short one included. For rows 0 and 1 a tip
            // must appear, equal to XAPlainTextToolTip of the raw markup and of the styled text's
            // characters.
            QVERIFY(cell.helpEvent(&event, &table, option, model.index(row, 0)));
            QVERIFY(XAWaitFor([] { return QToolTip::isVisible(); }));
            QCOMPARE(QToolTip::text(), XAPlainTextToolTip(expected[row]));
        }
        // For the short value the event is still handled, but the tip shown for row 1 must go
        // away.
        QVERIFY(cell.helpEvent(&event, &table, option, model.index(2, 0)));
        QVERIFY(XAWaitFor([] { return !QToolTip::isVisible(); }));
    }

    // Styled text too long for a one-line cell stays on its first line, centred and cut at the cell's edge, rather
    // than wrapping its end onto a line the cell cannot show.
    void styledTextTooLongForItsCellStaysOnItsFirstLine() {
        XATextFieldCell cell;
        cell.setXa_centerVertically(true);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QVariant::fromValue(XARichText(xa_stringWithSystemFont(
                                             "TessaryDemo — Other/TessaryDemo with words that go on past the edge"))));
        QStyleOptionViewItem option;
        // The 27-high cell and 13-pixel font leave room for one line, and 200 pixels is far short
        // of the string's width.
        option.rect = QRect(0, 0, 200, 27);
        option.font.setPixelSize(13);
        option.palette.setColor(QPalette::Text, Qt::white);
        QImage image = canvas({200, 27});
        QPainter painter(&image);
        cell.paint(&painter, option, model.index(0, 0));
        painter.end();
        // An ink rectangle no taller than one line means no wrapping, a right edge at 190 or
        // beyond means the text runs to the cell's edge, and a margin above and below means it is
        // centred rather than pinned.
        const QRect ink = XAInkBounds(image);
        QVERIFY2(ink.height() <= QFontMetrics(option.font).height(), qPrintable(QString::number(ink.height())));
        QVERIFY2(ink.right() >= 190, qPrintable(QString::number(ink.right())));
        QVERIFY(ink.top() > 0 && ink.bottom() < 26); // centred
    }

    // A string is drawn as written whatever it looks like; only the checker's styled text is drawn with its
    // styles: the bold word of the markup draws as wide as its characters, the styled one as the bold word.
    void aStringIsDrawnAsWrittenAndStyledTextWithItsStyles() {
        XATextFieldCell cell;
        QStandardItemModel model(2, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("<b>bold</b>")));
        model.setData(model.index(1, 0), QVariant::fromValue(XARichText(xa_stringWithBoldSystemFont("bold"))));
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 20);
        option.font.setPixelSize(13);
        option.palette.setColor(QPalette::Text, Qt::white);
        auto inkWidth = [&](int row) {
            QImage image = canvas({300, 20});
            QPainter painter(&image);
            cell.paint(&painter, option, model.index(row, 0));
            painter.end();
            return XAInkBounds(image).width();
        };
        const QFontMetrics metrics(option.font);
        // Row 0's ink must be nearly as wide, within 4, as the whole markup string, so the tags
        // are drawn as characters; row 1's must stay under 1.5 times the plain word, so only the
        // word is drawn.
        QVERIFY2(inkWidth(0) >= metrics.horizontalAdvance(QStringLiteral("<b>bold</b>")) - 4,
                 qPrintable(QString::number(inkWidth(0))));
        QVERIFY2(inkWidth(1) <= metrics.horizontalAdvance(QStringLiteral("bold")) * 1.5,
                 qPrintable(QString::number(inkWidth(1))));
    }

    void theFieldEditorIsWhiteOnBlueGrey() {
        XATextFieldCell cell;
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("value")));
        QWidget parent;
        // A default option is enough; the editor is created under the local parent widget. The
        // colours are compared as RGB, so alpha plays no part.
        QWidget *editor = cell.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0));
        QVERIFY(editor);
        QCOMPARE(editor->palette().color(QPalette::Base).rgb(), qRgb(57, 81, 133));
        QCOMPARE(editor->palette().color(QPalette::Text).rgb(), qRgb(255, 255, 255));
    }

    void pillRadiiFollowTheFontWithinHalfThePill() {
        // For a 13-point font in a 40 by 30 rectangle the radii are 10.7 and 11.7, compared within
        // 1e-9. In a 16 by 20 rectangle they are capped at half its width and height, 8 and 10.
        const QSizeF radii = XAPillTextFieldCell::pillRadii(13, QRectF(0, 0, 40, 30));
        QVERIFY(qAbs(radii.width() - 10.7) < 1e-9);
        QVERIFY(qAbs(radii.height() - 11.7) < 1e-9);
        const QSizeF limited = XAPillTextFieldCell::pillRadii(13, QRectF(0, 0, 16, 20));
        QCOMPARE(limited, QSizeF(8, 10));
        // pillRect grows the 16-high rectangle to 20 about the same centre: y = 10 − (20 − 16) / 2
        // = 8, with x and width unchanged.
        QCOMPARE(XAPillTextFieldCell::pillRect(QRectF(5, 10, 20, 16)), QRectF(5, 8, 20, 20));

        XAPillTextFieldCell cell;
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("12")));
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 40, 24);
        option.font.setPointSize(13);
        // Each render sets the state on the shared option before painting and reads (36, 12), near
        // the right end of the 40 by 24 cell; the pill is 0.5 grey unselected and 0.7 grey
        // selected.
        auto render = [&](bool selected) {
            option.state = selected ? QStyle::State_Selected : QStyle::State_None;
            QImage image = canvas({40, 24});
            QPainter painter(&image);
            cell.paint(&painter, option, model.index(0, 0));
            return image.pixelColor(36, 12);
        };
        QVERIFY2(near(render(false), QColor::fromRgbF(0.5, 0.5, 0.5)), qPrintable(describe(render(false))));
        QVERIFY(near(render(true), QColor::fromRgbF(0.7, 0.7, 0.7)));
    }

    void thePlaceholderIsGreyAndTurnsWhiteOnASelectedRow() {
        XATextFieldCell cell;
        // The placeholder is solid block characters, so its brightest pixel should carry the full
        // drawn colour rather than a blended edge.
        cell.setPlaceholderString(QStringLiteral("██████"));
        QStandardItemModel model(1, 1);
        QStyleOptionViewItem option;
        // The dark table's colours: the placeholder lies two thirds of the way from the background to the text.
        option.palette.setColor(QPalette::Text, XAWhite(0.8));
        option.palette.setColor(QPalette::Base, XAWhite(0.13));
        option.rect = QRect(0, 0, 120, 20);
        option.font.setPointSize(13);
        // Scans every pixel's red channel; with grey colours on a black canvas that is the
        // lightest drawn value.
        auto brightest = [&](bool selected) {
            option.state = selected ? QStyle::State_Selected : QStyle::State_None;
            QImage image = canvas({120, 20});
            QPainter painter(&image);
            cell.paint(&painter, option, model.index(0, 0));
            painter.end();
            int best = 0;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 120; ++x) {
                    best = std::max(best, image.pixelColor(x, y).red());
                }
            }
            return best;
        };
        QVERIFY(std::abs(brightest(false) - xa_secondaryTextColor(XAWhite(0.8), XAWhite(0.13)).red()) <= 2);
        // Selected, the placeholder is drawn at 0.9 white: qRound(229.5) = 230, within 2.
        QVERIFY(std::abs(brightest(true) - qRound(0.9 * 255)) <= 2);

        XATextFieldCell noPlaceholder;
        QImage image = canvas({120, 20});
        QPainter painter(&image);
        noPlaceholder.paint(&painter, option, model.index(0, 0));
        painter.end();
        // Comparing with a fresh black canvas checks every pixel at once.
        QCOMPARE(image, canvas({120, 20})); // an empty value without placeholder draws nothing
    }

    // Builds a screenshot for a person to look at; the only check is that the saved image loads
    // with a width.
    void aGalleryOfTheControls() {
        QWidget gallery;
        gallery.setAutoFillBackground(true);
        QPalette palette = gallery.palette();
        palette.setColor(QPalette::Window, QColor::fromRgbF(0.2, 0.2, 0.2));
        palette.setColor(QPalette::WindowText, QColor::fromRgbF(0.8, 0.8, 0.8));
        gallery.setPalette(palette);
        auto *grid = new QGridLayout(&gallery);
        const char *styleNames[] = {"Dark", "Grey", "Green", "Amber"};
        int row = 0;
        // Two sizes by four styles give rows 0 to 7, the counter rising with each style. Columns 1
        // to 3 hold the enabled, disabled and pressed buttons, the last shown pressed through
        // setDown.
        for (const qint64 size : {XAButtonSizeRegular, XAButtonSizeSmall}) {
            for (qint64 style = 1; style <= 4; ++style, ++row) {
                grid->addWidget(new QLabel(QLatin1String(styleNames[style - 1])), row, 0);
                for (int column = 1; column <= 3; ++column) {
                    const char *titles[] = {"", "Enabled", "Disabled", "Pressed"};
                    auto *button = new XAButton(QLatin1String(titles[column]));
                    button->cell().xa_setSize(size);
                    button->cell().xa_setStyle(style);
                    button->setEnabled(column != 2);
                    button->setDown(column == 3);
                    button->setFixedSize(100, size == XAButtonSizeSmall ? 20 : 24);
                    grid->addWidget(button, row, column);
                }
            }
        }
        for (const Qt::CheckState state : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
            auto *checkBox = new XACheckBox;
            checkBox->setTristate(true);
            checkBox->setCheckState(state);
            // The check states 0, 1 and 2 put the three boxes in columns 1, 2 and 3 of row 8.
            grid->addWidget(checkBox, row, 1 + int(state) / 1, Qt::AlignLeft);
        }
        // The increment after this label moves the pop-ups to row 9, and the one after the
        // disabled pop-up moves the table to row 10.
        grid->addWidget(new QLabel(QStringLiteral("Check boxes")), row++, 0);
        grid->addWidget(new QLabel(QStringLiteral("Pop-ups")), row, 0);
        // Pop-ups of styles 1 and 2 fill columns 1 and 2; the disabled one, left at its default
        // style, takes column 3.
        for (qint64 style = 1; style <= 2; ++style) {
            auto *popUp = new XAPopUpButton;
            popUp->cell().xa_setStyle(style);
            popUp->addItems({QStringLiteral("Debug"), QStringLiteral("Release")});
            popUp->setFixedSize(120, 22);
            grid->addWidget(popUp, row, int(style));
        }
        auto *disabledPopUp = new XAPopUpButton;
        disabledPopUp->addItem(QStringLiteral("Disabled"));
        disabledPopUp->setEnabled(false);
        disabledPopUp->setFixedSize(120, 22);
        grid->addWidget(disabledPopUp, row++, 3);

        auto *table = new XATableView;
        table->xa_setStyle(2);
        // The shared model is widened to four columns. The new ones hold check states, partly
        // checked on even rows and checked on odd ones, and a severity text.
        QStandardItemModel *model = tableModel(table);
        model->setColumnCount(4);
        model->setHorizontalHeaderLabels(
            {QStringLiteral("Rule"), QStringLiteral("Count"), QStringLiteral("On"), QStringLiteral("Severity")});
        for (int r = 0; r < 4; ++r) {
            auto *check = new QStandardItem;
            check->setData(r % 2 ? Qt::Checked : Qt::PartiallyChecked, Qt::CheckStateRole);
            model->setItem(r, 2, check);
            model->setItem(r, 3, new QStandardItem(r % 2 ? QStringLiteral("Warning") : QStringLiteral("Error")));
        }
        table->setModel(model);
        table->xa_useHeaderCellClass();
        table->setGroupRowPredicate([](int r) { return r == 0 || r == 3; });
        // Each column gets its own delegate, parented to the table so that it is deleted with it;
        // the name and count cells are centred vertically within the 26-high rows.
        auto *nameCell = new XATextFieldCell(table);
        nameCell->setXa_centerVertically(true);
        table->setItemDelegateForColumn(0, nameCell);
        auto *pill = new XAPillTextFieldCell(table);
        pill->setXa_centerVertically(true);
        table->setItemDelegateForColumn(1, pill);
        table->setItemDelegateForColumn(2, new XACheckBoxCellDelegate(table));
        table->setItemDelegateForColumn(3, new XAPopUpCellDelegate(table));
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(26);
        table->setColumnWidth(0, 140);
        table->setFixedHeight(140);
        // Selecting row 1 shows an ordinary selection between the group rows 0 and 3.
        table->selectRow(1);
        grid->addWidget(table, row, 0, 1, 4);

        gallery.resize(460, 560);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        // Loading the saved file back checks that the screenshot was written where the returned
        // path says.
        const QString path = XASaveScreenshot(&gallery, QStringLiteral("controls"));
        QVERIFY(QImage(path).width() > 0);
    }
};

XA_DESKTOP_TEST_MAIN(XADarkControlsTests)
#include "XADarkControlsTests.moc"
