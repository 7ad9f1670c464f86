// The widget-tree, scroll-area, table and tab helpers, and the small views: the split view's divider, the title
// background box and the image-only cell.

#include "app/controls/XAImageButtonCell.h"
#include "app/controls/XAScrollAndTableExtensions.h"
#include "app/controls/XASplitView.h"
#include "app/controls/XATitleBackgroundBox.h"
#include "app/controls/XAViewExtensions.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// An opaque image of a single colour, so any differing pixel is one the cell has painted.
QImage filledImage(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Renders the widget into an image to read pixels back.
QImage grabbed(QWidget *widget) { return widget->grab().toImage(); }

} // namespace

class XAViewHelpersTests : public QObject {
    Q_OBJECT

private slots:
    // The tree is root with a and b, a with a1, b with b1, and a1 with a1x.
    void subviewsByIndexAndBreadthFirst() {
        QWidget root;
        auto *a = new QWidget(&root);
        auto *b = new QWidget(&root);
        auto *a1 = new QWidget(a);
        auto *b1 = new QWidget(b);
        auto *a1x = new QWidget(a1);
        a->setObjectName("a");
        b->setObjectName("b");
        a1->setObjectName("a1");
        b1->setObjectName("b1");
        a1x->setObjectName("a1x");

        QCOMPARE(xa_subviewAtIndex(&root, 1), b);
        // Indexes run from 0 to the child count minus one; the count itself and negative indexes
        // give null.
        QCOMPARE(xa_subviewAtIndex(&root, 2), nullptr); // at the count
        QCOMPARE(xa_subviewAtIndex(&root, -1), nullptr);

        QStringList order;
        // The walk is breadth-first, level by level, and does not visit the root itself.
        xa_recurseSubviewsWithBlock(&root, [&order](QWidget *view, bool &) { order << view->objectName(); });
        QCOMPARE(order, QStringList({"a", "b", "a1", "b1", "a1x"}));

        order.clear();
        // Setting stop ends the walk right after the visit that set it, so b1 and a1x are never
        // reached.
        xa_recurseSubviewsWithBlock(&root, [&order](QWidget *view, bool &stop) {
            order << view->objectName();
            stop = view->objectName() == QLatin1String("a1");
        });
        QCOMPARE(order, QStringList({"a", "b", "a1"}));

        bool called = false;
        // A widget without children never calls the block.
        xa_recurseSubviewsWithBlock(a1x, [&called](QWidget *, bool &) { called = true; });
        QVERIFY(!called);

        // Bringing a child to the front moves it to the last index.
        xa_bringSubviewToFront(&root, a);
        QCOMPARE(xa_subviewAtIndex(&root, 1), a);
    }

    void replacingAndRemovingSubviews() {
        QWidget root;
        auto *replacement = new QWidget;
        // With no child to replace, the view is simply added as the first child.
        xa_replaceFirstSubviewWithView(&root, replacement); // none there: added
        QCOMPARE(xa_subviewAtIndex(&root, 0), replacement);

        auto *second = new QWidget(&root);
        auto *newFirst = new QWidget;
        replacement->setGeometry(1, 2, 3, 4);
        QPointer<QWidget> old = replacement;
        // The old first child is deleted, and the new one takes its index and its geometry,
        // 1,2,3,4, leaving later children in place.
        xa_replaceFirstSubviewWithView(&root, newFirst);
        QVERIFY(old.isNull());
        QCOMPARE(xa_subviewAtIndex(&root, 0), newFirst);
        QCOMPARE(xa_subviewAtIndex(&root, 1), second);
        QCOMPARE(newFirst->geometry(), QRect(1, 2, 3, 4));

        xa_removeAllSubviews(&root);
        QCOMPARE(xa_subviewAtIndex(&root, 0), nullptr);
    }

    void centringOnAWindowUsesTheFramesMiddle() {
        QWidget other;
        other.setGeometry(100, 200, 400, 300);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QWidget window;
        window.resize(100, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Centring uses frame geometries, which include the window frame, and integer division; a
        // 400-wide frame and a 100-wide window give x + 150.
        xa_centerOnWindow(&window, &other);
        const QRect own = window.frameGeometry();
        const QRect frame = other.frameGeometry();
        QCOMPARE(own.x(), frame.x() + (frame.width() - own.width()) / 2);
        QCOMPARE(own.y(), frame.y() + (frame.height() - own.height()) / 2);
    }

    void focusNeedsTheActiveWindowAndNoSheetOnIt() {
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *other = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QVERIFY(XAWaitFor([&] { return field->hasFocus(); }));
        // Only the widget with focus in the active window counts as focused.
        QVERIFY(xa_isFocused(field));
        QVERIFY(!xa_isFocused(other));

        // A window-modal dialog over the window: focus inside the dialog counts, while the field
        // under it no longer does.
        QDialog sheet(&window);
        auto *sheetField = new QLineEdit(&sheet);
        sheet.setWindowModality(Qt::WindowModal);
        sheet.show();
        sheet.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        sheetField->setFocus();
        QVERIFY(XAWaitFor([&] { return sheetField->hasFocus(); }));
        QVERIFY(xa_isFocused(sheetField)); // inside the front-most dialog
        QVERIFY(!xa_isFocused(field));
    }

    void scrollQueriesFollowTheScrollBar() {
        QPlainTextEdit text;
        text.resize(200, 100);
        text.show();
        QVERIFY(QTest::qWaitForWindowExposed(&text));
        // With no text there is nothing to scroll, and an unscrolled view counts as at the top.
        QVERIFY(!xa_hasEnoughContentToScrollVertically(&text));
        QVERIFY(xa_isScrolledToTop(&text));
        QStringList lines;
        for (int line = 0; line < 200; ++line) {
            lines << QStringLiteral("line %1").arg(line);
        }
        text.setPlainText(lines.join(QLatin1Char('\n')));
        // Polled, as the scroll range follows layout of the 200 lines.
        QVERIFY(XAWaitFor([&] { return xa_hasEnoughContentToScrollVertically(&text); }));
        QVERIFY(!xa_hasEnoughContentToScrollHorizontally(&text));
        QVERIFY(xa_isScrolledToTop(&text));
        QVERIFY(!xa_isScrolledToBottom(&text));
        text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum());
        QVERIFY(xa_isScrolledToBottom(&text));
        QVERIFY(!xa_isScrolledToTop(&text));
        // One step short of the maximum is no longer at the bottom; the comparison allows only
        // 0.001.
        text.verticalScrollBar()->setValue(text.verticalScrollBar()->maximum() - 1); // more than 0.001 away
        QVERIFY(!xa_isScrolledToBottom(&text));
    }

    void rowHeightsAndTotals() {
        QStandardItemModel model(3, 1);
        QTableView table;
        table.setModel(&model);
        table.verticalHeader()->setDefaultSectionSize(20);
        table.verticalHeader()->resizeSection(1, 35);
        // Without the custom row size style, row heights read 0 even though section 1 was resized
        // to 35.
        QCOMPARE(xa_heightOfRow(&table, 1), 0.0); // without custom row heights
        xa_setIntercellSpacingHeight(&table, 2);
        // Three rows with 2 of spacing each give 6, with no row height added.
        QCOMPARE(xa_totalHeightOfAllRows(&table), 6.0); // only the spacing

        xa_setRowSizeStyle(&table, XATableRowSizeStyle::Custom);
        QCOMPARE(xa_heightOfRow(&table, 1), 35.0);
        // 20 + 35 + 20 for the rows plus 3 × 2 spacing gives 81.
        QCOMPARE(xa_totalHeightOfAllRows(&table), 20.0 + 35.0 + 20.0 + 3 * 2.0);
        const double header = table.horizontalHeader()->sizeHint().height();
        QVERIFY(header > 0);
        // The content height adds the horizontal header's height only while the header is visible.
        QCOMPARE(xa_totalContentHeight(&table), 81.0 + header);
        table.horizontalHeader()->hide();
        QCOMPARE(xa_totalContentHeight(&table), 81.0);

        QStandardItemModel empty(0, 1);
        table.setModel(&empty);
        // With no rows there is no spacing either, so the total is 0.
        QCOMPARE(xa_totalHeightOfAllRows(&table), 0.0);
    }

    void fadingOutHidesTheViewAtTheEnd() {
        QWidget parent;
        auto *view = new QWidget(&parent);
        parent.show();
        // The fade leaves the view visible at first, hides it at the end and removes its graphics
        // effect.
        xa_fadeOutWithDuration(view, 0.05);
        QVERIFY(view->isVisible());
        QVERIFY(XAWaitFor([view] { return !view->isVisible(); }));
        QCOMPARE(view->graphicsEffect(), nullptr);
        // Fading in shows the view at once and removes the effect when done, leaving the view
        // visible.
        xa_fadeInWithDuration(view, 0.05);
        QVERIFY(view->isVisible());
        QVERIFY(XAWaitFor([view] { return view->graphicsEffect() == nullptr; }));
        QVERIFY(view->isVisible());
    }

    void removingAllTabs() {
        QTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("One"));
        tabs.addTab(new QWidget, QStringLiteral("Two"));
        xa_removeAllTabViewItems(&tabs);
        QCOMPARE(tabs.count(), 0);
    }

    void theSplitViewsDividerIsBlackUnlessSet() {
        XASplitView split;
        split.addWidget(new QWidget);
        split.addWidget(new QWidget);
        // A width of 101 leaves a handle whose drawn part is one pixel wide; that pixel is sampled
        // at half height.
        split.resize(101, 50);
        split.show();
        QVERIFY(QTest::qWaitForWindowExposed(&split));
        const QSplitterHandle *handle = split.handle(1);
        QCOMPARE(handle->contentsRect().width(), 1);
        const int x = handle->x() + handle->contentsRect().x();
        // The divider is black until a colour is set, and then repaints in that colour.
        QCOMPARE(grabbed(&split).pixelColor(x, 25), QColor(Qt::black));
        split.setXa_dividerColor(QColor(200, 10, 10));
        QCOMPARE(grabbed(&split).pixelColor(x, 25), QColor(200, 10, 10));
    }

    void theTitleBoxFillsWithItsShade() {
        XATitleBackgroundBox box;
        box.resize(20, 10);
        // rgb() sets alpha to opaque, so only the fill's shade is compared: 0.2 grey normally,
        // 0.15 for a secondary title.
        QCOMPARE(grabbed(&box).pixelColor(5, 5).rgb(), QColor::fromRgbF(0.2, 0.2, 0.2).rgb());
        box.setXa_isSecondaryTitle(true);
        QCOMPARE(grabbed(&box).pixelColor(5, 5).rgb(), QColor::fromRgbF(0.15, 0.15, 0.15).rgb());
    }

    void theImageCellChoosesItsImageAndCentresIt() {
        XAImageButtonCell cell;
        const QImage plain = filledImage({4, 4}, Qt::red);
        cell.setImage(plain);
        // The two arguments are pressed and on a highlighted row; with only the plain image set,
        // every combination gives it.
        QCOMPARE(cell.imageFor(true, true), plain); // no special images: always the plain one
        const QImage pressed = filledImage({4, 4}, Qt::green);
        const QImage selected = filledImage({4, 4}, Qt::blue);
        cell.setXa_imageWhenPressed(pressed);
        cell.setXa_imageWhenOnHighlightedTableRow(selected);
        // Pressed wins over highlighted; the highlighted image is used only when not pressed.
        QCOMPARE(cell.imageFor(true, true), pressed);
        QCOMPARE(cell.imageFor(false, true), selected);
        QCOMPARE(cell.imageFor(false, false), plain);

        QImage canvas = filledImage({20, 10}, Qt::black);
        QPainter painter(&canvas);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 20, 10);
        // The selected state picks the highlighted-row image for painting.
        option.state = QStyle::State_Selected;
        cell.paint(&painter, option, QModelIndex());
        painter.end();
        // The 4×4 image centred in 20×10 covers x 8 to 11 and y 3 to 6; its corners are blue and
        // the pixels just outside stay black.
        QCOMPARE(canvas.pixelColor(8, 3), QColor(Qt::blue));
        QCOMPARE(canvas.pixelColor(11, 6), QColor(Qt::blue));
        QCOMPARE(canvas.pixelColor(7, 3), QColor(Qt::black));
        QCOMPARE(canvas.pixelColor(12, 6), QColor(Qt::black));
    }
};

XA_DESKTOP_TEST_MAIN(XAViewHelpersTests)
#include "XAViewHelpersTests.moc"
