// Texts that come from a project or the file system are shown as plain text: an alert or a title that quotes a
// file named like markup shows the name, not a picture or a heading.

#include "app/controls/XAAlerts.h"
#include "app/controls/XAViewExtensions.h"
#include "app/shell/XAWindowController.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace {

const QString kImageName = QStringLiteral("<img src=x onerror=alert(1)>.m");
const QString kHeading = QStringLiteral("<h1>BIG</h1>");

} // namespace

class XAPlainTextTests : public QObject {
    Q_OBJECT

private slots:
    void init() { environment_ = std::make_unique<XADesktopTestEnvironment>(); }
    void cleanup() { environment_.reset(); }

    void alertsShowTheirTextsAsTheyAre() {
        XAAlertPresenter::setShared(nullptr); // the real message box
        QWidget window;
        window.resize(400, 300);
        window.show();
        const QString title = QStringLiteral("The desktop has no application that opens %1").arg(kImageName);
        XAAlertPresenter::shared().present({title, kHeading, XAAlertStyle::Warning, {QStringLiteral("OK")}}, &window,
                                           nullptr);
        QMessageBox *box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        QStringList texts;
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().isEmpty()) {
                continue; // the icon
            }
            QCOMPARE(label->textFormat(), Qt::PlainText);
            texts << label->text();
        }
        texts.sort();
        QCOMPARE(texts, (QStringList{kHeading, title}));
        XASaveScreenshot(box, "alert-with-markup-in-names");
        box->done(0);
    }

    // Window titles, the loading overlay and placeholders show names of projects and files.
    void labelsShowNamesAsTheyAre() {
        auto controller = std::make_shared<XAWindowController>();
        controller->showLoadingUIWithMessage(kHeading, kImageName);
        QLabel title;
        xa_setTitle(&title, kHeading, std::nullopt, Qt::black);
        QWidget view;
        QLabel *placeholder = xa_addPlaceholderLabelWithText(&view, kImageName);
        for (QLabel *label :
             {controller->loadingViewTextField(), controller->loadingViewSubtitleTextField(), &title, placeholder}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        controller->hideLoadingUI();
    }

private:
    std::unique_ptr<XADesktopTestEnvironment> environment_;
};

XA_DESKTOP_TEST_MAIN(XAPlainTextTests)
#include "XAPlainTextTests.moc"
