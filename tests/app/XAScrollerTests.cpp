// The dark scrollers and their scroll view: orientation, the drag flag, markers and the corner square.

#include "app/controls/XAQtConversions.h"
#include "app/controls/XAScrollView.h"
#include "app/controls/XAScroller.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

class XAScrollerTests : public QObject {
    Q_OBJECT

private slots:
    void orientationFollowsTheInitialiser() {
        XAScroller vertical;
        QVERIFY(!vertical.isHorizontal());
        std::unique_ptr<XAScroller> horizontal(XAScroller::initHorizontal());
        QVERIFY(horizontal->isHorizontal());
        QCOMPARE(vertical.xa_backgroundColor(), XAQColor(XAColor::white(0.2)));
        QCOMPARE(vertical.xa_knobColor(), XAQColor(XAColor::white(0.8, 0.7)));
    }

    // A range of 1000 with a page step of 100 on a 300-pixel track gives the knob a finite height,
    // so a press at its centre lands on the knob and not in the slot; the flag is checked after
    // the press, during the move and after the release.
    void theDragFlagHoldsWhileTheKnobIsPressed() {
        XAScroller scroller;
        scroller.setRange(0, 1000);
        scroller.setPageStep(100);
        scroller.resize(15, 300);
        scroller.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scroller));
        const QPoint knobCentre = scroller.knobRect().center();
        QTest::mousePress(&scroller, Qt::LeftButton, {}, knobCentre);
        QVERIFY(scroller.xa_isBeingDragged());
        // A 30-pixel drag downward must carry the value above the range's start of 0, which is
        // checked once the button is released.
        QTest::mouseMove(&scroller, knobCentre + QPoint(0, 30));
        QVERIFY(scroller.xa_isBeingDragged());
        QTest::mouseRelease(&scroller, Qt::LeftButton, {}, knobCentre + QPoint(0, 30));
        QVERIFY(!scroller.xa_isBeingDragged());
        QVERIFY(scroller.value() > 0);
    }

    void markersAreBarsAcrossTheSlot() {
        XAScroller scroller;
        scroller.resize(15, 200);
        const QRectF slot(0, 0, 15, 200);
        // Marker fractions scale onto the slot's height: 0.25 to 0.75 of 200 gives a bar from y
        // 50, 100 high, across the full 15-pixel width.
        const QRectF half = scroller.markerRect({0.25, 0.75, Qt::red}, slot);
        QCOMPARE(half, QRectF(0, 50, 15, 100));
        // A single line of a long document still shows, also at the very end.
        const QRectF thin = scroller.markerRect({0.5, 0.5001, Qt::red}, slot);
        // The span 0.5 to 0.5001 is only 0.02 pixels of 200, yet the bar comes out 2 pixels high
        // and starts at 100.
        QCOMPARE(thin.height(), 2.0);
        QCOMPARE(thin.top(), 100.0);
        // A marker at the very end would start at 200, below the slot, so the 2-pixel bar is
        // pulled up to start at 198.
        const QRectF atEnd = scroller.markerRect({1.0, 1.0, Qt::red}, slot);
        QCOMPARE(atEnd, QRectF(0, 198, 15, 2));

        scroller.xa_addMarkerWithColor(QColor(189, 83, 81), 0.25, 0.5);
        scroller.xa_addMarkerWithColor(QColor(122, 122, 97), 0.6, 0.7);
        QCOMPARE(scroller.markers().size(), std::size_t(2));
        QCOMPARE(scroller.markers()[1].fromFraction, 0.6);
        const QImage painted = scroller.grab().toImage();
        const QRect slotRect = scroller.slotRect();
        // The probe row at 30% of the slot lies inside the first marker (0.25 to 0.5) and outside
        // the second (0.6 to 0.7), so it must show the first marker's colour.
        const int markerY = slotRect.top() + int(slotRect.height() * 0.3);
        QCOMPARE(painted.pixelColor(slotRect.center().x(), markerY).rgb(), QColor(189, 83, 81).rgb());
        scroller.xa_clearMarkers();
        QVERIFY(scroller.markers().empty());
        // A fresh grab after clearing must no longer show the marker colour at the same point.
        QVERIFY(scroller.grab().toImage().pixelColor(slotRect.center().x(), markerY) != QColor(189, 83, 81));
    }

    void theCornerIsPaintedOnlyBetweenTwoShownScrollers() {
        // Each pass builds a new view, once with a horizontal scroller and once without, over a
        // document of 200 'x' characters.
        for (const bool hasHorizontal : {true, false}) {
            XAScrollView scrollView;
            scrollView.setDocumentView(new QPlainTextEdit(QString(200, QLatin1Char('x'))));
            scrollView.setHasHorizontalScroller(hasHorizontal);
            scrollView.resize(200, 150);
            scrollView.show();
            QVERIFY(QTest::qWaitForWindowExposed(&scrollView));
            const QRect corner = scrollView.cornerRect();
            const QImage painted = scrollView.grab().toImage();
            const QColor cornerColor = XAQColor(XAColor::white(0.2));
            if (hasHorizontal) {
                QVERIFY(!corner.isEmpty());
                // The square must reach the view's last pixel column and row, and its centre is
                // painted white 0.2.
                QCOMPARE(corner.right(), scrollView.width() - 1);
                QCOMPARE(corner.bottom(), scrollView.height() - 1);
                QCOMPARE(painted.pixelColor(corner.center()).rgb(), cornerColor.rgb());
            } else {
                // No square: the vertical scroller runs down to the bottom edge.
                QVERIFY(corner.isEmpty());
                XAScroller *vertical = scrollView.verticalScroller();
                // The vertical scroller's bottom edge, mapped into the scroll view, must land
                // exactly on the view's height.
                QCOMPARE(vertical->mapTo(&scrollView, QPoint(0, vertical->height())).y(), scrollView.height());
            }
        }
    }

    // A QLabel is not a scroll area, so setDocumentView wraps it: documentView still returns the
    // label, and the wrapping area's vertical scroll bar is the view's own vertical scroller.
    void aPlainWidgetIsWrappedInAScrollArea() {
        XAScrollView scrollView;
        auto *label = new QLabel(QStringLiteral("content"));
        scrollView.setDocumentView(label);
        QCOMPARE(scrollView.documentView(), label);
        QVERIFY(scrollView.scrollArea() != nullptr);
        QCOMPARE(scrollView.scrollArea()->verticalScrollBar(), scrollView.verticalScroller());
    }
};

XA_DESKTOP_TEST_MAIN(XAScrollerTests)
#include "XAScrollerTests.moc"
