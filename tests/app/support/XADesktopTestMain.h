#pragma once

// The main function of a desktop test program.

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// Runs the tests of `Tests` as QTEST_MAIN would, but never destroys the application and ends the process without
// running the libraries' static destructors. Once a test has shown a web page (itself, or through a window that
// holds one), the web engine's threads run until the process ends: destroying the application shuts the engine
// down without joining its task pool's workers (ThreadSanitizer reports them as leaked threads, now and then), and
// the libraries' static destructors, run by a normal exit, free what those threads still use (on a busy machine the
// heap was found corrupted at exit, and the abort then hung). The test object is destroyed first, as under QTEST_MAIN;
// a build with AddressSanitizer looks for leaks before the process ends, and a ThreadSanitizer build's desktop tests
// end at their first report (see tests/CMakeLists.txt), so ending early hides nothing from the sanitizers.
template <typename Tests> int XARunDesktopTests(int argc, char **argv) {
    // The web engine shares its graphics contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    auto *application = new QApplication(argc, argv);
    application->setAttribute(Qt::AA_Use96Dpi, true);
    int status = 0;
    {
        Tests tests;
        status = QTest::qExec(&tests, argc, argv);
    }
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

#define XA_DESKTOP_TEST_MAIN(Tests)                                                                                    \
    int main(int argc, char **argv) { return XARunDesktopTests<Tests>(argc, argv); }
