#pragma once

// The main function of a desktop test program.

#include <QApplication>
#include <QTest>

// Runs the tests of `Tests` as QTEST_MAIN would, but never destroys the application. Once a test has shown a web
// page (itself, or through a window that holds one), destroying the application shuts the web engine down, and that
// shutdown stops Chromium's task pool without joining the pool's worker threads: a worker that ends during it is left
// finished and unjoined, which ThreadSanitizer reports as a leaked thread, now and then, in a program whose own
// threads are all joined. Left alone, the engine's threads are still running when the process ends, as they would be
// in any program that exits with the engine started. The test object is destroyed first, as under QTEST_MAIN, and
// the process ends normally: static destructors and the sanitizers' final checks still run.
template <typename Tests> int XARunDesktopTests(int argc, char **argv) {
    // The web engine shares its graphics contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto *application = new QApplication(argc, argv);
    application->setAttribute(Qt::AA_Use96Dpi, true);
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

#define XA_DESKTOP_TEST_MAIN(Tests)                                                                                    \
    int main(int argc, char **argv) { return XARunDesktopTests<Tests>(argc, argv); }
