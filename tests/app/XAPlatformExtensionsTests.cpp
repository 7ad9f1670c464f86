// The small additions to Qt's classes that windows, views and cells share: colours, rounded rectangles, keyboard
// shortcuts, alerts, screens, mask texts, the widget dump and the pop-up bound to a user default.

#include "app/controls/XAAlerts.h"
#include "app/controls/XAColorExtensions.h"
#include "app/controls/XAKeyboardShortcuts.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARoundedRectangles.h"
#include "app/controls/XAScreens.h"
#include "app/controls/XAUserDefaultPopUp.h"
#include "app/controls/XAViewDebugging.h"
#include "app/controls/XAViewLayout.h"
#include "core/XALog.h"
#include "core/XAUserDefaults.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

// A colour whose red, green and blue are all the same fraction.
QColor grey(double white) { return QColor::fromRgbF(white, white, white); }

// Reads one element of a path (a move, a line end or a Bézier control point) as a point.
QPointF elementPoint(const QPainterPath &path, int index) {
    const QPainterPath::Element element = path.elementAt(index);
    return {element.x, element.y};
}

} // namespace

class XAPlatformExtensionsTests : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { XAAlertPresenter::setShared(nullptr); }

    void colours_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("css");
        QTest::newRow("red") << QColor::fromRgbF(1, 0, 0) << "#ff0000";
        QTest::newRow("white") << grey(1) << "#ffffff";
        // 0.999 of 255 is 254.7; the expected fe (254) shows that the fraction is dropped, not
        // rounded.
        QTest::newRow("0.999 truncates") << QColor::fromRgbF(0.999, 0, 1) << "#fe00ff";
        // 0.5 of 255 is 127.5, which truncates to 127, or 7f.
        QTest::newRow("half grey") << grey(0.5) << "#7f7f7f";
        // The CSS text has six digits only, so the half alpha does not appear.
        QTest::newRow("alpha left out") << QColor::fromRgbF(0, 0, 1, 0.5) << "#0000ff";
    }
    void colours() {
        QFETCH(QColor, color);
        QFETCH(QString, css);
        QCOMPARE(xa_cssColor(color), css);
    }

    void hsbLimitsAndSettings() {
        const QColor alreadyDark = QColor::fromRgbF(0.2, 0.1, 0.05);
        // A colour that is already dark enough comes back unchanged.
        QCOMPARE(xa_darkColor(alreadyDark).rgb(), alreadyDark.rgb());

        const QColor saturated = QColor::fromHsvF(0.5, 0.9, 0.8);
        // A saturation of 0.9 is capped to 0.2, while the brightness of 0.8 is kept.
        QCOMPARE(qRound(xa_lightlySaturatedColor(saturated).hsvSaturationF() * 100), 20);
        QCOMPARE(qRound(xa_lightlySaturatedColor(saturated).valueF() * 100), 80);
        const QColor pale = QColor::fromHsvF(0.5, 0.1, 0.8);
        QCOMPARE(xa_lightlySaturatedColor(pale).rgb(), pale.rgb()); // below the cap: unchanged

        // The pastel keeps the hue (0.5) but takes saturation 0.1 and brightness 0.95, whatever
        // the input had.
        const QColor pastel = xa_lightPastelColor(saturated);
        QCOMPARE(qRound(pastel.hsvSaturationF() * 100), 10);
        QCOMPARE(qRound(pastel.valueF() * 100), 95);
        QCOMPARE(qRound(pastel.hsvHueF() * 100), 50);
        // Both saturation and brightness are set to 0.3.
        const QColor desaturated = xa_darkDesaturatedColor(saturated);
        QCOMPARE(qRound(desaturated.hsvSaturationF() * 100), 30);
        QCOMPARE(qRound(desaturated.valueF() * 100), 30);
    }

    void roundedRectanglesLimitTheRadiusAndRoundOnlyTheChosenCorners() {
        // Height 10 limits radius 6 to 5; mask 9 rounds the two corners at min x only.
        const QPainterPath left = xa_bezierPathWithRoundedRectangle(QRectF(0, 0, 40, 10), 9, 6);
        // 0.55228 times the radius is the usual distance of a cubic Bézier's control points from a
        // corner for a quarter circle; with the radius limited to 5, that is about 2.76.
        const double c = 0.55228 * 5;
        QCOMPARE(elementPoint(left, 0), QPointF(0, 5)); // move to (minX, maxY − r)
        // Elements 1 and 2 are the control points and element 3 is the end of the curve round the
        // corner at (minX, maxY).
        QCOMPARE(elementPoint(left, 1), QPointF(0, 5 + c));
        QCOMPARE(elementPoint(left, 2), QPointF(5 - c, 10));
        QCOMPARE(elementPoint(left, 3), QPointF(5, 10));
        QCOMPARE(elementPoint(left, 4), QPointF(40, 10)); // square corner at (maxX, maxY)
        QCOMPARE(elementPoint(left, 5), QPointF(40, 0));  // square corner at (maxX, minY)
        QCOMPARE(elementPoint(left, 6), QPointF(5, 0));
        // Element 9 ends the second rounded corner back at the start point, after elements 7 and 8
        // as its control points.
        QCOMPARE(elementPoint(left, 9), QPointF(0, 5));
        QCOMPARE(left.boundingRect(), QRectF(0, 0, 40, 10));

        // Mask 6 rounds the corners at max x: the corners at min x are sharp.
        const QPainterPath right = xa_bezierPathWithRoundedRectangle(QRectF(0, 0, 40, 10), 6, 4);
        // With the corners at min x left sharp, the path starts at the exact corner (minX, maxY)
        // instead of r above it.
        QCOMPARE(elementPoint(right, 0), QPointF(0, 10));
        QVERIFY(right.contains(QPointF(0.2, 0.2)));
        // A point just inside the rounded corner's bounding square lies outside the curve.
        QVERIFY(!right.contains(QPointF(39.8, 0.2)));

        // Mask 15 rounds all four corners, so both tested corners are cut and only the middle is
        // inside.
        const QPainterPath all = xa_bezierPathWithRoundedRectangle(QRectF(0, 0, 20, 20), 15, 4);
        QVERIFY(!all.contains(QPointF(0.2, 0.2)));
        QVERIFY(!all.contains(QPointF(19.8, 19.8)));
        QVERIFY(all.contains(QPointF(10, 10)));

        QPainterPath path;
        // A rectangle of zero width appends nothing, not even a move.
        xa_appendBezierPathWithRoundedRectangle(path, QRectF(5, 5, 0, 10), 15, 4);
        QCOMPARE(path.elementCount(), 0);
    }

    void keyboardShortcuts_data() {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("matches");
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int press = QEvent::KeyPress;
        const int release = QEvent::KeyRelease;
        QTest::newRow("key down") << "Cmd-F" << press << int(Qt::Key_F) << ctrl << true;
        QTest::newRow("key up") << "Cmd-F" << release << int(Qt::Key_F) << ctrl << true;
        // The modifiers must match exactly: an extra Shift fails.
        QTest::newRow("extra shift") << "Cmd-F" << press << int(Qt::Key_F) << (ctrl | shift) << false;
        QTest::newRow("no modifier") << "Cmd-F" << press << int(Qt::Key_F) << 0 << false;
        QTest::newRow("other key") << "Cmd-F" << press << int(Qt::Key_G) << ctrl << false;
        // Modifier names may come in any order.
        QTest::newRow("shift cmd") << "Shift-Cmd-F" << press << int(Qt::Key_F) << (ctrl | shift) << true;
        // Names and the key letter are matched regardless of case.
        QTest::newRow("lower case") << "cmd-shift-f" << press << int(Qt::Key_F) << (ctrl | shift) << true;
        // "Ctrl" is expected to match the Meta modifier, while "Cmd" matches Control in the rows
        // above.
        QTest::newRow("ctrl is meta") << "Ctrl-A" << press << int(Qt::Key_A) << int(Qt::MetaModifier) << true;
        QTest::newRow("alt") << "alt-1" << press << int(Qt::Key_1) << int(Qt::AltModifier) << true;
        // A shortcut made only of a modifier, even with a trailing dash, has no key and never
        // matches.
        QTest::newRow("only a modifier") << "cmd" << press << int(Qt::Key_Control) << ctrl << false;
        QTest::newRow("modifier and dash") << "cmd-" << press << int(Qt::Key_Control) << ctrl << false;
        // "fn" with a key does not match a plain F press without modifiers.
        QTest::newRow("fn has no key") << "fn-F" << press << int(Qt::Key_F) << 0 << false;
    }
    void keyboardShortcuts() {
        QFETCH(QString, shortcut);
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, matches);
        // The event's type, key and modifiers come straight from the row, so release rows test
        // KeyRelease as well.
        const QKeyEvent event(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(xa_matchesKeyboardShortcut(&event, shortcut), matches);
    }

    void aMouseEventNeverMatchesAShortcut() {
        const QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                                Qt::ControlModifier);
        QVERIFY(!xa_matchesKeyboardShortcut(&click, QStringLiteral("Cmd-F")));
        // A null event is expected to return false rather than fail.
        QVERIFY(!xa_matchesKeyboardShortcut(nullptr, QStringLiteral("Cmd-F")));
    }

    void charactersAndKeysMapBothWays() {
        QCOMPARE(XAVirtualKeyCodeForCharacter(u'f'), int(Qt::Key_F));
        // Upper and lower case letters map to the same key.
        QCOMPARE(XAVirtualKeyCodeForCharacter(u'F'), int(Qt::Key_F));
        QCOMPARE(XAVirtualKeyCodeForCharacter(u'7'), int(Qt::Key_7));
        // A character without a key gives the sentinel XANoVirtualKeyCode.
        QCOMPARE(XAVirtualKeyCodeForCharacter(u'\n'), XANoVirtualKeyCode);
        // Mapping back gives the lower-case letter.
        QCOMPARE(XACharacterForVirtualKeyCode(Qt::Key_F), std::optional<QString>(QStringLiteral("f")));
        QCOMPARE(XACharacterForVirtualKeyCode(Qt::Key_Escape), std::nullopt);
    }

    void alertsAnswerByButtonPosition() {
        auto presenter = std::make_shared<XAScriptedAlertPresenter>();
        XAAlertPresenter::setShared(presenter);
        // The 7 is not a string; the last assertion expects it to be left out of the buttons.
        const QVariantList buttons{QStringLiteral("One"), QVariant(7), QStringLiteral("Two"), QStringLiteral("Three")};
        QList<int> responses;
        for (const char *answer : {"One", "Two", "Three"}) {
            // The scripted presenter answers the next alert with the button of this title instead
            // of showing a box.
            presenter->answerNextWith(QLatin1String(answer));
            xa_showInWindow(nullptr, QStringLiteral("Pick"), QString(), XAAlertStyle::Warning, buttons,
                            [&responses](const XAAlert &, int response) { responses.append(response); });
        }
        // Responses count from 1000 by position among the kept buttons, so "Two" is 1001 even
        // though the 7 stood before it.
        QCOMPARE(responses, QList<int>({1000, 1001, 1002}));
        QCOMPARE(presenter->shown().front().alert.buttons, QStringList({"One", "Two", "Three"}));
    }

    void theRealAlertAsASheetReportsTheClickedButtonAndDefaultsToOK() {
        QWidget window;
        window.show();
        int response = 0;
        // A window is given, so the alert is shown as a sheet and the call returns before the
        // answer; the wait below covers that.
        xa_showInWindow(&window, QStringLiteral("Pick"), QStringLiteral("Text"),
                        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                        [&response](const XAAlert &, int code) { response = code; });
        auto *box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        // The title goes in the box; its frame names the application.
        QCOMPARE(box->text(), QStringLiteral("Pick"));
        QCOMPARE(box->windowTitle(), QGuiApplication::applicationDisplayName());
        QVERIFY(box->windowTitle() != QStringLiteral("Pick"));
        QCOMPARE(box->buttons().size(), 3);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QLatin1String("C")) {
                button->click();
            }
        }
        QVERIFY(XAWaitFor([&] { return response != 0; }));
        // C is the third button, so its response is 1000 plus 2.
        QCOMPARE(response, 1002);

        response = 0;
        xa_showInWindow(&window, QStringLiteral("Empty"), QString(), {},
                        [&response](const XAAlert &, int code) { response = code; });
        QMessageBox *emptyBox = nullptr;
        // The first box may still be a child of the window, so the new one is found by its text.
        for (QMessageBox *candidate : window.findChildren<QMessageBox *>()) {
            if (candidate->text() == QLatin1String("Empty")) {
                emptyBox = candidate;
            }
        }
        QVERIFY(emptyBox);
        // An alert without buttons gets a single OK, which answers as the first button.
        QCOMPARE(emptyBox->buttons().size(), 1);
        QCOMPARE(emptyBox->buttons().front()->text(), QStringLiteral("OK"));
        emptyBox->buttons().front()->click();
        QVERIFY(XAWaitFor([&] { return response != 0; }));
        QCOMPARE(response, 1000);
    }

    // Escape answers "Cancel" where the alert has one, wherever that button stands.
    void escapeOnTheRealAlertPressesCancel() {
        QWidget window;
        window.show();
        int response = 0;
        xa_showInWindow(&window, QStringLiteral("Save?"), QString(),
                        {QStringLiteral("Save…"), QStringLiteral("Cancel"), QStringLiteral("Don’t Save")},
                        [&response](const XAAlert &, int code) { response = code; });
        auto *box = window.findChild<QMessageBox *>();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(XAWaitFor([&] { return response != 0; }));
        // Cancel is the second button, so Escape gives 1001.
        QCOMPARE(response, 1001);
    }

    // Dismissing the real alert without a button (Escape, the title bar's close, which is also the window manager's)
    // is Cancel: the "Cancel" button's response where there is one, else the dismissal's own; never the first button.
    // The same for a sheet on a window and for an application-modal alert.
    void dismissingTheRealAlertIsCancel_data() {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("byTitleBar");
        QTest::addColumn<bool>("asSheet");
        QTest::addColumn<int>("response");
        const QStringList saveQuestion{QStringLiteral("Save…"), QStringLiteral("Don’t Save"), QStringLiteral("Cancel")};
        const QStringList reload{QStringLiteral("Reload"), QStringLiteral("Don't reload")};
        for (const bool asSheet : {true, false}) {
            const char *kind = asSheet ? "sheet" : "modal";
            // Cancel is the third button of the save question, so both ways of dismissing give
            // 1002.
            QTest::addRow("%s, title bar, with Cancel", kind) << saveQuestion << true << asSheet << 1002;
            QTest::addRow("%s, Escape, with Cancel", kind) << saveQuestion << false << asSheet << 1002;
            // Without a Cancel button the dismissal's own XAAlertDismissedReturn is expected,
            // never the first button's 1000.
            QTest::addRow("%s, title bar, without Cancel", kind) << reload << true << asSheet << XAAlertDismissedReturn;
            QTest::addRow("%s, Escape, without Cancel", kind) << reload << false << asSheet << XAAlertDismissedReturn;
        }
        // Even a lone OK is not pressed by closing the sheet from its title bar.
        QTest::newRow("sheet, title bar, one button")
            << QStringList{QStringLiteral("OK")} << true << true << XAAlertDismissedReturn;
    }

    void dismissingTheRealAlertIsCancel() {
        QFETCH(QStringList, buttons);
        QFETCH(bool, byTitleBar);
        QFETCH(bool, asSheet);
        QFETCH(int, response);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::optional<int> answered;
        // Finds the alert as the active modal widget and dismisses it the way the row chooses; it
        // returns false if no box is showing.
        auto dismiss = [byTitleBar] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                return false;
            }
            if (byTitleBar) {
                XACloseFromTitleBar(box);
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
            return true;
        };
        bool dismissed = false;
        // A modal alert blocks inside xa_showInWindow, so the dismissal must be queued before the
        // call and run from the alert's own loop.
        if (!asSheet) {
            // The modal alert runs its own loop: it is dismissed from inside it.
            QTimer::singleShot(100, [&] { dismissed = dismiss(); });
        }
        QVariantList titles;
        for (const QString &title : buttons) {
            titles.append(title);
        }
        // A null window makes the alert application-modal; otherwise it is a sheet on the window.
        xa_showInWindow(asSheet ? &window : nullptr, QStringLiteral("Question"), QString(), titles,
                        [&answered](const XAAlert &, int code) { answered = code; });
        if (asSheet) {
            // A sheet returns at once, so the test waits for it to become the active modal widget
            // before dismissing it.
            QVERIFY(XAWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
            dismissed = dismiss();
        }
        QVERIFY(dismissed);
        QVERIFY(XAWaitFor([&] { return answered.has_value(); }, 2000));
        QCOMPARE(*answered, response);
        // Waits for the alert to close so that the next row does not find this box as the active
        // modal widget.
        QVERIFY(XAWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    }

    void theGreatestScreenScaleWinsAndNeverFallsBelowOne() {
        QCOMPARE(xa_maxScaleFactor({1.0, 2.0}), 2.0);
        // With no screens the result is 1.0 rather than 0.
        QCOMPARE(xa_maxScaleFactor({}), 1.0);
        // A scale below one is raised to one.
        QCOMPARE(xa_maxScaleFactor({0.5}), 1.0);
        QVERIFY(xa_maxScreenScaleFactor() >= 1.0);
    }

    void masksAsText() {
        QCOMPARE(XAAutoresizingMaskDescription(0), QString());
        // 18 sets two bits, and each set bit is named, joined by " | ".
        QCOMPARE(XAAutoresizingMaskDescription(18), QStringLiteral("NSViewWidthSizable | NSViewHeightSizable"));
        QCOMPARE(XAAutoresizingMaskDescription(45),
                 QStringLiteral("NSViewMinXMargin | NSViewMaxXMargin | NSViewMinYMargin | NSViewMaxYMargin"));
        // The string always has 32 characters, with bit 0 printed first: 0b101 gives "101"
        // followed by 29 zeros.
        QCOMPARE(XABinaryStringFromMask(0b101), QStringLiteral("101") + QString(29, QLatin1Char('0')));
        // The highest bit comes last.
        QCOMPARE(XABinaryStringFromMask(0x80000000u), QString(31, QLatin1Char('0')) + QStringLiteral("1"));
    }

    void theWidgetDumpLogsEachWidgetIndentedAtLevelOne() {
        QWidget root;
        root.setGeometry(0, 0, 200, 100);
        auto *child = new QPushButton(&root);
        child->setGeometry(10, 20, 30, 40);
        // Gives the child the width and height flags that its line in the dump shows.
        xa_keepFullSizeOfSuperview(child);
        std::vector<std::pair<int, std::string>> lines;
        // The log's level, targets and handler are global, so they are saved here and restored
        // after the dump.
        const int previousLevel = XAMinimumLogLevel();
        const int previousTargets = XALogTargets();
        XASetMinimumLogLevel(0);
        XASetLogTargets(XALogTargetNotification);
        XASetLogNotificationHandler([&lines](int level, const std::string &line) { lines.emplace_back(level, line); });
        xa_printRecursiveDescription(&root);
        XASetLogNotificationHandler(nullptr);
        XASetMinimumLogLevel(previousLevel);
        XASetLogTargets(previousTargets);
        // One line for each widget: the root and its single child.
        QCOMPARE(lines.size(), size_t(2));
        // The dump logs at level 1.
        QCOMPARE(lines[0].first, 1);
        QCOMPARE(QString::fromStdString(lines[0].second), QStringLiteral("QWidget {{0, 0}, {200, 100}} ()"));
        // The log's observer sees lines trimmed, so the child's indent does not show here.
        QCOMPARE(QString::fromStdString(lines[1].second),
                 QStringLiteral("QPushButton {{10, 20}, {30, 40}} (NSViewWidthSizable | NSViewHeightSizable)"));
    }

    void resizeFollowingKeepsFullSizeOrCentre() {
        QWidget parent;
        parent.resize(100, 80);
        // Without show(), the resize below would not reach the followers and the geometries would
        // stay unchanged.
        parent.show(); // a hidden widget's resize reaches its children's followers only when it is shown
        auto *full = new QWidget(&parent);
        xa_makeAndKeepFullSizeOfSuperview(full);
        // Making it full size sets its geometry at once, before any resize of the parent.
        QCOMPARE(full->geometry(), QRect(0, 0, 100, 80));
        auto *centred = new QWidget(&parent);
        centred->resize(20, 10);
        xa_keepCenteredInSuperview(centred);
        parent.resize(200, 120);
        QCOMPARE(full->geometry(), QRect(0, 0, 200, 120));
        // Centred in 200 by 120: x = (200 − 20) / 2 = 90 and y = (120 − 10) / 2 = 55.
        QCOMPARE(centred->geometry(), QRect(90, 55, 20, 10));
        // The same four margin flags that masksAsText spells out for 45.
        QCOMPARE(xa_autoresizingMask(centred), 45u);
    }

    void aPopUpBoundToADefaultSelectsTheStoredOptionAndStoresPicks() {
        XADesktopTestEnvironment environment;
        // A stored value that matches none of the options.
        XAUserDefaults::standard().setString("editor", "unknown");
        QComboBox popUp;
        int changes = 0;
        QImage big(64, 32, QImage::Format_ARGB32);
        big.fill(Qt::red);
        xa_bindToUserDefault(&popUp, QStringLiteral("editor"), {"xcode", "vim", "emacs"},
                             {QStringLiteral("Xcode"), std::nullopt}, {big}, [&changes] { ++changes; });
        QCOMPARE(popUp.count(), 3);
        // The stored value is not an option, so the first entry is selected and the stored value
        // is left alone.
        QCOMPARE(popUp.currentIndex(), 0); // the stored value is not an option
        QCOMPARE(popUp.itemText(0), QStringLiteral("Xcode"));
        QCOMPARE(popUp.itemText(1), QString()); // no title given
        QCOMPARE(popUp.itemText(2), QString()); // beyond the titles
        // The 64 by 32 image becomes a 16 by 16 icon.
        QCOMPARE(popUp.itemIcon(0).availableSizes().front(), QSize(16, 16));
        QVERIFY(popUp.itemIcon(1).isNull());
        QCOMPARE(XAUserDefaults::standard().stringForKey("editor"), std::optional<std::string>("unknown"));

        // setCurrentIndex does not emit activated, so nothing is stored and the change callback is
        // not called.
        popUp.setCurrentIndex(1); // a selection from code writes nothing
        QCOMPARE(XAUserDefaults::standard().stringForKey("editor"), std::optional<std::string>("unknown"));
        QCOMPARE(changes, 0);

        // Only activated, emitted for a user's pick, writes the option's value and calls the
        // callback once.
        emit popUp.activated(2); // the user's pick
        QCOMPARE(XAUserDefaults::standard().stringForKey("editor"), std::optional<std::string>("emacs"));
        QCOMPARE(changes, 1);

        // Binding again selects the stored option, and only the new binding answers picks.
        int newChanges = 0;
        // This call has no titles or images, and it replaces the earlier binding's handler rather
        // than adding to it.
        xa_bindToUserDefault(&popUp, QStringLiteral("editor"), {"vim", "emacs"}, nullptr,
                             [&newChanges] { ++newChanges; });
        // The stored "emacs" is the second of the new options.
        QCOMPARE(popUp.currentIndex(), 1);
        emit popUp.activated(0);
        QCOMPARE(changes, 1);
        QCOMPARE(newChanges, 1);
        QCOMPARE(XAUserDefaults::standard().stringForKey("editor"), std::optional<std::string>("vim"));

        // Binding to no options empties the pop-up.
        xa_bindToUserDefault(&popUp, QStringLiteral("editor"), {}, nullptr, nullptr);
        QCOMPARE(popUp.count(), 0);
    }
};

XA_DESKTOP_TEST_MAIN(XAPlatformExtensionsTests)
#include "XAPlatformExtensionsTests.moc"
