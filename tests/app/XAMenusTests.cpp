// The menus: items that show only while Alt is held, also when Alt changes while the menu is open, the project
// window's menu items, enabled as the window answers when a menu opens and sent to it when chosen, and the keyboard's
// way through the menus: underlined letters, F10 and the items' own keys.

#include "app/shell/XAAppDelegate.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAMainNaviWindowController.h"
#include "app/shell/XAMenuUpdatingDelegate.h"
#include "app/shell/XAProjectWindow.h"
#include "app/shell/XAWindow.h"
#include "app/shell/XAWindowController.h"
#include "core/XALaunchMode.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>

#include <set>

namespace {

// Answers the menu's questions from `available` and records every action sent to it in
// `performed`, so a test decides which project-window items may be enabled and sees which ones
// reach the window.
class XAAnsweringProjectWindow : public XAProjectWindow {
public:
    // Hands out a reference to the member `controller`, so the reference stays valid only as long
    // as this object lives.
    XAWindowController &windowController() override { return controller; }
    void openProject(const std::string &) override {}
    bool closeProjectWithPossibleUserPromptAndCompletion(std::function<void(bool)>) override { return true; }
    bool respondsToSelector(const std::string &selector) const override { return available.contains(selector); }
    void performAction(const std::string &selector) override { performed.push_back(selector); }

    XAWindowController controller;
    std::set<std::string> available;
    std::vector<std::string> performed;
};

// Members are initialized in declaration order, so `menu` has to stay declared first: the three
// addAction initializers below run on it.
struct XATaggedMenu {
    QMenu menu;
    QAction *plain = menu.addAction(QStringLiteral("Always"));
    QAction *tagged = menu.addAction(QStringLiteral("With Alt"));
    QAction *otherTag = menu.addAction(QStringLiteral("Other tag"));
    XATaggedMenu() {
        tagged->setData(7);
        otherTag->setData(8);
        // Of the listed tags only 7 belongs to an item here, so only `tagged` depends on Alt;
        // `otherTag` carries 8, which is not listed, and stays visible, while 99 matches no item.
        xa_makeItemsWithTagsVisibleOnlyWhenOptionKeyDepressed(&menu, {7, 99});
    }
};

// The menu's titles that have no underlined letter or share one with another title of the menu.
QStringList titlesWithoutALetterOfTheirOwn(const QList<QAction *> &actions) {
    // Titles are grouped by their Alt key, so "&File" and "&Find" both land under Alt+F and are
    // reported together as "&File / &Find".
    QMap<QKeySequence, QStringList> titlesByLetter;
    QStringList faulty;
    for (const QAction *action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        // The key is Alt plus the character after the '&'; a title without one gives an empty
        // sequence and is reported on its own.
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (letter.isEmpty()) {
            faulty << action->text();
        } else {
            titlesByLetter[letter] << action->text();
        }
    }
    // Shared letters can only be judged once every title is grouped, hence this second pass over
    // the map.
    for (const QStringList &titles : titlesByLetter) {
        if (titles.size() > 1) {
            faulty << titles.join(QStringLiteral(" / "));
        }
    }
    return faulty;
}

} // namespace

class XAMenusTests : public QObject {
    Q_OBJECT

private slots:
    // Each test installs its own modifiers provider; resetting it here keeps one test's Alt state
    // from leaking into the next.
    void cleanup() { XAMenuUpdatingDelegate::setKeyboardModifiersProvider(nullptr); }

    void taggedItemsShowWhileAltIsHeldWhenTheMenuOpens_data() {
        QTest::addColumn<bool>("altHeld");
        QTest::newRow("without Alt") << false;
        QTest::newRow("with Alt") << true;
    }

    void taggedItemsShowWhileAltIsHeldWhenTheMenuOpens() {
        QFETCH(bool, altHeld);
        // The delegate reads the modifiers through this provider when the menu opens, so the
        // result does not depend on the real keyboard.
        XAMenuUpdatingDelegate::setKeyboardModifiersProvider(
            [altHeld] { return altHeld ? Qt::AltModifier : Qt::NoModifier; });
        XATaggedMenu tagged;
        tagged.menu.popup(QPoint(10, 10));
        QVERIFY(XAWaitFor([&] { return tagged.menu.isVisible(); }));
        // Only the item whose tag was listed follows Alt; the plain item and the one with tag 8
        // are visible in both rows.
        QCOMPARE(tagged.tagged->isVisible(), altHeld);
        QVERIFY(tagged.plain->isVisible());
        QVERIFY(tagged.otherTag->isVisible());
        tagged.menu.hide();
    }

    void altPressedOrReleasedWhileTheMenuIsOpenUpdatesIt() {
        XAMenuUpdatingDelegate::setKeyboardModifiersProvider([] { return Qt::NoModifier; });
        XATaggedMenu tagged;
        tagged.menu.popup(QPoint(10, 10));
        QVERIFY(XAWaitFor([&] { return tagged.menu.isVisible(); }));
        XAMenuUpdatingDelegate *delegate = xa_updatingDelegate(&tagged.menu);
        // While the menu is open its delegate must be watching it, or the key presses below would
        // change nothing.
        QVERIFY(delegate && delegate->isObservingMenu());
        QVERIFY(!tagged.tagged->isVisible());
        // Alt shows the tagged item, releasing it hides the item again, and Shift, being another
        // modifier, leaves it hidden.
        QTest::keyPress(&tagged.menu, Qt::Key_Alt);
        QVERIFY(tagged.tagged->isVisible());
        QTest::keyRelease(&tagged.menu, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!tagged.tagged->isVisible());
        QTest::keyPress(&tagged.menu, Qt::Key_Shift);
        QVERIFY(!tagged.tagged->isVisible());
        tagged.menu.hide();
        // Hiding the menu ends the observation, which the next Alt press then checks.
        QVERIFY(!delegate->isObservingMenu());
        // A closed menu no longer follows the key.
        QTest::keyPress(&tagged.menu, Qt::Key_Alt);
        QVERIFY(!tagged.tagged->isVisible());
    }

    void aRemovedDelegateNoLongerUpdatesTheMenu() {
        XATaggedMenu tagged;
        // Without a delegate nothing hides the tagged item, so it stays visible even though the
        // provider reports no Alt.
        xa_removeUpdatingDelegate(&tagged.menu);
        QVERIFY(!xa_updatingDelegate(&tagged.menu));
        XAMenuUpdatingDelegate::setKeyboardModifiersProvider([] { return Qt::NoModifier; });
        tagged.menu.popup(QPoint(10, 10));
        QVERIFY(XAWaitFor([&] { return tagged.menu.isVisible(); }));
        QVERIFY(tagged.tagged->isVisible());
        tagged.menu.hide();
    }

    // Every menu title of the bar and every item of each menu has an underlined letter that no neighbour shares, and
    // no two items claim one key.
    void everyMenuAndItemHasALetterOfItsOwn() {
        XAMainMenu menus;
        // The crash item is added before the bar is built so that its title and key are checked as
        // well.
        menus.addCrashAction();
        QWidget window;
        window.setLayout(new QVBoxLayout);
        QMenuBar *bar = menus.createMenuBar(&window);
        QStringList faulty = titlesWithoutALetterOfTheirOwn(bar->actions());
        QMap<QKeySequence, QStringList> itemsByKey;
        for (const QAction *title : bar->actions()) {
            // Each menu's items are checked only against one another, while shortcuts are
            // collected across all menus, so the same key in two different menus is still caught.
            faulty << titlesWithoutALetterOfTheirOwn(title->menu()->actions());
            for (const QAction *item : title->menu()->actions()) {
                for (const QKeySequence &key : item->shortcuts()) {
                    itemsByKey[key] << item->text();
                }
            }
        }
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(QStringLiteral(", "))));
        for (auto shared = itemsByKey.cbegin(); shared != itemsByKey.cend(); ++shared) {
            // A key must belong to exactly one item and must not be one of the window's close
            // shortcuts.
            QVERIFY2(shared->size() == 1 && !XAWindow::closeShortcuts().contains(shared.key()),
                     qPrintable(shared->join(QStringLiteral(" / "))));
        }
        QCOMPARE(menus.actionForSelector("saveConfiguration:")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    // F10 opens the bar's first menu with its first item chosen; the arrows walk along the bar, Escape closes, Alt
    // and a title's letter open that menu, and an item's letter chooses it. The open menu is saved as a picture.
    void f10OpensTheFirstMenuAndTheKeysGoOnFromThere() {
        XAMainMenu menus;
        std::vector<std::string> chosen;
        for (const auto &[selector, action] : menus.projectWindowActions()) {
            // The action is the connection's context, so the lambda is dropped with the action;
            // the selector is captured by value because the loop variable ends with each pass.
            QObject::connect(action, &QAction::triggered, action, [&chosen, selector] { chosen.push_back(selector); });
        }
        QWidget window;
        window.setLayout(new QVBoxLayout);
        window.layout()->setMenuBar(menus.createMenuBar(&window));
        // The line edit gives the window a focus widget, which receives the Alt+C press further
        // down.
        window.layout()->addWidget(new QLineEdit(&window));
        window.resize(520, 320);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto openMenu = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };

        QTest::keyClick(&window, Qt::Key_F10);
        QVERIFY(XAWaitFor([&] { return openMenu() == menus.fileMenu(); }));
        // F10 opens the File menu with the About item already active.
        QCOMPARE(menus.fileMenu()->activeAction(), menus.aboutAction());
        XASaveWindowScreenshot(&window, QStringLiteral("menu-opened-by-f10"));
        QTest::keyClick(openMenu(), Qt::Key_Right);
        QVERIFY(XAWaitFor([&] { return openMenu() == menus.projectMenu(); }));
        QTest::keyClick(openMenu(), Qt::Key_Escape);
        // The second Escape goes to a menu if one is still open and otherwise to the window, so
        // the check below passes however the first Escape left the bar.
        QTest::keyClick(openMenu() ? static_cast<QWidget *>(openMenu()) : &window, Qt::Key_Escape);
        QVERIFY(XAWaitFor([&] { return !openMenu(); }));

        // Alt+C opens the Configuration menu through its underlined letter, and S then triggers
        // Save, which closes the menu and records "saveConfiguration:".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QVERIFY(XAWaitFor([&] { return openMenu() == menus.configurationMenu(); }));
        QTest::keyClick(openMenu(), Qt::Key_S);
        QVERIFY(XAWaitFor([&] { return !openMenu(); }));
        QCOMPARE(chosen, std::vector<std::string>{"saveConfiguration:"});
    }

    void projectWindowItemsFollowTheWindowsAnswerWhenTheMenuOpens() {
        XADesktopTestEnvironment environment;
        XADevEnvironmentSetUp::setShared(std::make_shared<XAFakeDevEnvironmentSetUp>());
        XAXcodeProjectsQuery::setShared(std::make_shared<XAFakeXcodeProjectsQuery>(std::nullopt));
        auto window = std::make_shared<XAAnsweringProjectWindow>();
        // Only these two selectors are answered with yes, so every other project-window item must
        // come out disabled.
        window->available = {"reloadProjectFromDisk:", "loadConfiguration:"};
        XAAppDelegate delegate;
        delegate.setProjectWindowFactory([window] { return window; });
        XASetRunningUnitTests(false);
        delegate.setQuitHandler([] {});
        delegate.applicationDidFinishLaunching();
        QVERIFY(XAWaitFor([&] { return delegate.userInterfaceEnabled(); }));
        XAMainMenu &menus = delegate.mainMenu();
        // Emitting aboutToShow runs the menus' update without showing anything; both menus are
        // updated because the project-window actions are spread over them.
        emit menus.projectMenu()->aboutToShow();
        emit menus.configurationMenu()->aboutToShow();
        for (const auto &[selector, action] : menus.projectWindowActions()) {
            QCOMPARE(action->isEnabled(), window->available.contains(selector));
        }
        // The answers change and only the Project menu is updated again, so reload turns off and
        // Open in Xcode turns on.
        window->available = {"openProjectInXcode:"};
        emit menus.projectMenu()->aboutToShow();
        QVERIFY(!menus.actionForSelector("reloadProjectFromDisk:")->isEnabled());
        QVERIFY(menus.actionForSelector("openProjectInXcode:")->isEnabled());
        menus.actionForSelector("openProjectInXcode:")->trigger();
        QCOMPARE(window->performed, std::vector<std::string>{"openProjectInXcode:"});
        // Clearing caches is one of the Alt items.
        XAMenuUpdatingDelegate::setKeyboardModifiersProvider([] { return Qt::NoModifier; });
        emit menus.projectMenu()->aboutToShow();
        QVERIFY(!menus.actionForSelector("clearProjectCaches:")->isVisible());
        // Each aboutToShow is paired with aboutToHide, as when a menu really opens and closes,
        // before the next one is emitted.
        emit menus.projectMenu()->aboutToHide();
        XAMenuUpdatingDelegate::setKeyboardModifiersProvider([] { return Qt::AltModifier; });
        emit menus.projectMenu()->aboutToShow();
        QVERIFY(menus.actionForSelector("clearProjectCaches:")->isVisible());
        emit menus.projectMenu()->aboutToHide();
        // Closed, the items' keys reach the window again, which answers for itself: reload was disabled in the menu.
        QVERIFY(menus.actionForSelector("reloadProjectFromDisk:")->isEnabled());
        menus.actionForSelector("reloadProjectFromDisk:")->trigger();
        QCOMPARE(window->performed, std::vector<std::string>{"openProjectInXcode:"});
        // The project list load has to end before the delegate and the environment are destroyed
        // at the end of this scope.
        QVERIFY(XAWaitFor([] { return !XAMainNaviWindowController::isProjectListLoadInProgress(); }));
    }
};

XA_DESKTOP_TEST_MAIN(XAMenusTests)
#include "XAMenusTests.moc"
