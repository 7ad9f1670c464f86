// The painted progress bar: binding to a checking run's progress object, what it draws for each state, its colour
// schemes and the phase of its stripes.

#include "app/controls/XAProgressIndicator.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QTest>
#include <QVBoxLayout>

#include <thread>

namespace {

// Fills the image with white before painting, so any pixel the indicator leaves unpainted reads as
// white; the black seen in the tests therefore comes from the painted track itself.
QImage render(XAProgressIndicator &indicator) {
    QImage image(indicator.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    indicator.render(&image);
    return image;
}

// The bar's middle row, away from the shadow line at the top edge.
QColor barPixel(const QImage &image, int x) { return image.pixelColor(x, image.height() / 2 + 2); }

// Counts a colour as grey when red differs from green, and green from blue, by at most 2 each; for
// example (120, 122, 124) passes, so red and blue may differ by up to 4.
bool isGrey(const QColor &color) {
    return std::abs(color.red() - color.green()) <= 2 && std::abs(color.green() - color.blue()) <= 2;
}

} // namespace

class XAProgressIndicatorTests : public QObject {
    Q_OBJECT

private slots:
    // A null binding leaves the indicator unbound and not animating, and unbinding while unbound
    // does not stop an animation that was started by hand.
    void bindingToNothingChangesNothing() {
        XAProgressIndicator indicator;
        indicator.xa_bindToProgress(nullptr);
        QVERIFY(!indicator.isAnimating());
        QVERIFY(!indicator.isBoundToProgress());
        indicator.xa_unbindFromProgress(); // bound to nothing: no stop, no removal
        indicator.startAnimation();
        indicator.xa_unbindFromProgress();
        QVERIFY(indicator.isAnimating());
    }

    // The worker only sets values on the progress object; the indicator receives them later on its
    // own thread, so XAWaitFor has to poll until 10 of 40 has been delivered.
    void changesOnAWorkerThreadArriveOnTheGUIThread() {
        XAOperationProgress progress;
        XAProgressIndicator indicator;
        indicator.xa_bindToProgress(&progress);
        QVERIFY(indicator.isBoundToProgress());
        QVERIFY(indicator.isAnimating());
        std::thread worker([&progress] {
            progress.setTotalUnitCount(40);
            progress.setCompletedUnitCount(10);
        });
        worker.join();
        QCOMPARE(indicator.maxValue(), 0.0); // the state at binding; nothing changes on the worker's thread
        QVERIFY(XAWaitFor([&indicator] { return indicator.doubleValue() == 10.0; }));
        QCOMPARE(indicator.maxValue(), 40.0);
        QVERIFY(!indicator.isIndeterminate());

        // A total of -1 is how the progress object makes the bar indeterminate.
        progress.setTotalUnitCount(-1);
        QVERIFY(XAWaitFor([&indicator] { return indicator.isIndeterminate(); }));
        indicator.xa_unbindFromProgress();
        QVERIFY(!indicator.isAnimating());
        // After unbinding, a later total of 80 must not reach the indicator, so it is still
        // indeterminate after the 30 ms wait.
        progress.setTotalUnitCount(80);
        QTest::qWait(30);
        QVERIFY(indicator.isIndeterminate());
    }

    // Destroying the progress object at the end of the block ends the binding by itself, and the
    // later unbind must cope with a binding that is already gone.
    void aProgressObjectThatGoesAwayEndsTheBinding() {
        XAProgressIndicator indicator;
        {
            XAOperationProgress progress;
            indicator.xa_bindToProgress(&progress);
        }
        QVERIFY(!indicator.isBoundToProgress());
        indicator.xa_unbindFromProgress();
    }

    // With minimum, maximum and value all 5 there is no range to fill, so both the middle and the
    // edge sample show only the black track.
    void aMaximumEqualToTheMinimumDrawsOnlyTheTrack() {
        XAProgressIndicator indicator;
        indicator.resize(200, 14);
        indicator.setMinValue(5);
        indicator.setMaxValue(5);
        indicator.setDoubleValue(5);
        const QImage image = render(indicator);
        QCOMPARE(barPixel(image, 100), QColor(Qt::black));
        QCOMPARE(barPixel(image, 10), QColor(Qt::black));
    }

    void anIndeterminateBarIsFullAndGrey() {
        XAProgressIndicator indicator;
        indicator.resize(200, 14);
        indicator.setIndeterminate(true);
        const QImage image = render(indicator);
        // Samples near both ends and in the middle of the 200-pixel bar, so the whole width must
        // be filled with a light grey.
        for (int x : {3, 100, 196}) {
            const QColor pixel = barPixel(image, x);
            QVERIFY2(isGrey(pixel) && pixel.lightness() > 100, qPrintable(pixel.name()));
        }
        indicator.setXa_grayWhenIndeterminate(false);
        indicator.setIndeterminate(true);
        QVERIFY(!isGrey(barPixel(render(indicator), 100)));
        // Leaving the indeterminate state with greying switched back on brings back black as the
        // bar colour.
        indicator.setIndeterminate(false);
        indicator.setXa_grayWhenIndeterminate(true);
        indicator.setIndeterminate(false);
        QCOMPARE(indicator.xa_barColor(), QColor(Qt::black));
    }

    // A value of 5 out of 10 fills the left half: x = 50 falls in the green fill and x = 150 on
    // the bare track.
    void aHalfFullBarFillsHalfTheTrack() {
        XAProgressIndicator indicator;
        indicator.resize(200, 14);
        indicator.setMaxValue(10);
        indicator.setDoubleValue(5);
        const QImage image = render(indicator);
        QVERIFY(barPixel(image, 50).green() > 100);
        QCOMPARE(barPixel(image, 150), QColor(Qt::black));
    }

    // Scheme 1 gives the blue track (67, 85, 125), and scheme 4 leaves it as it is; scheme 3 sets
    // black even over a custom red.
    void anUnknownSchemeKeepsTheColours() {
        XAProgressIndicator indicator;
        indicator.setXa_colorScheme(1);
        const QColor blueTrack(67, 85, 125);
        QCOMPARE(indicator.xa_barColor(), blueTrack);
        indicator.setXa_colorScheme(4);
        QCOMPARE(indicator.xa_barColor(), blueTrack);
        indicator.setXa_barColor(Qt::red);
        indicator.setXa_colorScheme(3);
        QCOMPARE(indicator.xa_barColor(), QColor(Qt::black));
    }

    // Each render advances the phase by one, so 22 frames give 1 to 20, then 0 and 1, wrapping
    // after 20.
    void theStripePhaseRunsFromOneToTwentyThenZero() {
        XAProgressIndicator indicator;
        indicator.resize(100, 10);
        std::vector<double> phases;
        for (int frame = 0; frame < 22; ++frame) {
            render(indicator);
            phases.push_back(indicator.animationOffset());
        }
        std::vector<double> expected;
        for (int phase = 1; phase <= 20; ++phase) {
            expected.push_back(phase);
        }
        expected.push_back(0);
        expected.push_back(1);
        QCOMPARE(phases, expected);
    }

    // While the indicator is displayed when stopped, reaching the maximum keeps it animating; once
    // it is hidden when stopped, 9.9995 of 10 already counts as the end and stops it.
    void reachingTheMaximumStopsAnIndicatorHiddenWhenStopped() {
        XAProgressIndicator indicator;
        indicator.setMaxValue(10);
        indicator.startAnimation();
        indicator.setDoubleValue(10);
        QVERIFY(indicator.isAnimating()); // displayed when stopped: keeps going
        indicator.setDisplayedWhenStopped(false);
        indicator.setDoubleValue(9.9995);
        QVERIFY(!indicator.isAnimating());
    }

    void screenshotsOfTheThreeSchemes() {
        QWidget panel;
        auto *layout = new QVBoxLayout(&panel);
        panel.setStyleSheet(QStringLiteral("background: #333333;"));
        std::vector<XAProgressIndicator *> bars;
        for (int scheme = 1; scheme <= 3; ++scheme) {
            auto *bar = new XAProgressIndicator(&panel);
            bar->setFixedSize(320, 16);
            bar->setXa_cornerRadius(3);
            bar->setXa_inset(2);
            bar->setXa_colorScheme(scheme);
            bar->setMaxValue(100);
            // Gives each bar a different fill: 37.5, 62.5 and 87.5 out of 100 for schemes 1 to 3.
            bar->setDoubleValue(25.0 * (scheme + 0.5));
            layout->addWidget(bar);
            bars.push_back(bar);
        }
        panel.resize(360, 90);
        panel.show();
        // Gives the shown panel time to paint before the screenshots are taken.
        QTest::qWait(20);
        for (int scheme = 1; scheme <= 3; ++scheme) {
            XASaveScreenshot(bars[scheme - 1], QStringLiteral("progress-bar-scheme-%1").arg(scheme));
        }
        QVERIFY(!QImage(XASaveScreenshot(&panel, QStringLiteral("progress-bar-schemes"))).isNull());
    }
};

XA_DESKTOP_TEST_MAIN(XAProgressIndicatorTests)
#include "XAProgressIndicatorTests.moc"
