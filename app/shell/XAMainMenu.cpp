/*
 * Builds the application's four menus once and keeps their items in guarded pointers, so accessors
 * return null for an item that has been deleted. Each project or configuration item is stored with
 * a selector string in projectWindowActions_, and no handler is connected here: actionForSelector
 * and projectWindowActions let the project window attach its own actions. createMenuBar gives
 * every window a bar of its own that reuses the same shared menus, and leaves out the project
 * menus when asked. xa_openMenusWithF10 adds the F10 key to any such bar.
 */
#include "app/shell/XAMainMenu.h"

#include "app/shell/XAWindow.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QPalette>

#include <algorithm>

// Every menu and item has an underlined letter (unique within its menu), so that the keyboard reaches all of them
// from F10 or Alt and a letter; the items people use often have the keys they have in other Linux applications.
XAMainMenu::XAMainMenu()
    : fileMenu_(std::make_unique<QMenu>(QStringLiteral("&File"))),
      projectMenu_(std::make_unique<QMenu>(QStringLiteral("&Project"))),
      configurationMenu_(std::make_unique<QMenu>(QStringLiteral("&Configuration"))),
      helpMenu_(std::make_unique<QMenu>(QStringLiteral("&Help"))) {
    about_ = fileMenu_->addAction(QStringLiteral("&About Tessary"));
    preferences_ = fileMenu_->addAction(QStringLiteral("&Preferences…"));
    preferences_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    checkForUpdates_ = fileMenu_->addAction(QStringLiteral("Check for &Updates…"));
    installCLITools_ = fileMenu_->addAction(QStringLiteral("&Install Command-Line Tools…"));
    fileMenu_->addSeparator();
    openDocument_ = fileMenu_->addAction(QStringLiteral("&Open…"));
    openDocument_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Every window has the close shortcut itself (the window that has the focus closes); the item shows it and does
    // the same, so the key is not claimed twice in one window.
    close_ = fileMenu_->addAction(
        QStringLiteral("&Close\t%1").arg(XAWindow::closeShortcuts().first().toString(QKeySequence::NativeText)));
    fileMenu_->addSeparator();
    quit_ = fileMenu_->addAction(QStringLiteral("&Quit Tessary"));
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    help_ = helpMenu_->addAction(QStringLiteral("Tessary &Help"));
    help_->setShortcut(QKeySequence(Qt::Key_F1));
    license_ = helpMenu_->addAction(QStringLiteral("&License Agreement"));
    helpMenu_->addSeparator();
    feedback_ = helpMenu_->addAction(QStringLiteral("Send &Feedback…"));
    issueTracker_ = helpMenu_->addAction(QStringLiteral("&Issue Tracker"));
    // The item is recorded with its selector and is not connected to anything here. Passing two
    // key sequences makes both Ctrl+R and F5 trigger it.
    addProjectWindowAction(projectMenu_.get(), QStringLiteral("&Reload Project"),
                           "reloadProjectFromDisk:", {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)});
    addProjectWindowAction(projectMenu_.get(), QStringLiteral("&Open in Xcode"), "openProjectInXcode:");
    projectMenu_->addSeparator();
    addProjectWindowAction(projectMenu_.get(), QStringLiteral("&Add Annotations Header to Project…"),
                           "addAnnotationsHeaderToProject:");
    addProjectWindowAction(projectMenu_.get(), QStringLiteral("&Clear Project Caches"), "clearProjectCaches:");
    // Looks the item up again by its selector and stores kOptionKeyItemTag as its data. Its
    // visibility is not changed here.
    actionForSelector("clearProjectCaches:")->setData(kOptionKeyItemTag);
    addProjectWindowAction(configurationMenu_.get(), QStringLiteral("Select &Rules…"), "showRuleSelection:");
    addProjectWindowAction(configurationMenu_.get(), QStringLiteral("Configure &Options…"),
                           "showProjectConfiguration:");
    addProjectWindowAction(configurationMenu_.get(), QStringLiteral("Configuration &Wizard…"),
                           "showProjectConfigurationWizard:");
    configurationMenu_->addSeparator();
    addProjectWindowAction(configurationMenu_.get(), QStringLiteral("&Load Configuration…"), "loadConfiguration:");
    addProjectWindowAction(configurationMenu_.get(), QStringLiteral("&Save Configuration"),
                           "saveConfiguration:", {QKeySequence(Qt::CTRL | Qt::Key_S)});
    addProjectWindowAction(configurationMenu_.get(), QStringLiteral("Save Configuration &As…"),
                           "saveConfigurationAs:", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // Their windows come later.
    for (QAction *action : {help_.data(), license_.data()}) {
        action->setVisible(false);
    }
}

XAMainMenu::~XAMainMenu() = default;

// Each call makes a new bar whose parent is the window, so the bar is deleted with that window.
// The menus themselves stay owned by this object and appear in every bar.
QMenuBar *XAMainMenu::createMenuBar(QWidget *window, bool withProjectMenus) const {
    auto *bar = new QMenuBar(window);
    for (QMenu *menu : {fileMenu_.get(), projectMenu_.get(), configurationMenu_.get(), helpMenu_.get()}) {
        // With withProjectMenus false, only File and Help pass this test. The order of the list
        // above fixes the order of the titles.
        if (withProjectMenus || (menu != projectMenu_.get() && menu != configurationMenu_.get())) {
            bar->addAction(menu->menuAction());
        }
    }
    // The titles are drawn in the button text colour: on a dark window they take the window's own light text.
    QPalette palette = bar->palette();
    // The window's WindowText colour is copied into the bar's ButtonText, so on a window with a
    // dark palette the titles use its light text colour.
    palette.setColor(QPalette::ButtonText, window->palette().color(QPalette::WindowText));
    bar->setPalette(palette);
    xa_openMenusWithF10(bar);
    return bar;
}

// The shortcut action is owned by the bar but added to the bar's window with a window-wide
// context, so F10 works wherever the focus is in that window. bar->window() is read at this point,
// so the bar must already have its window as a parent, as createMenuBar ensures.
void xa_openMenusWithF10(QMenuBar *bar) {
    auto *open = new QAction(bar);
    open->setShortcut(QKeySequence(Qt::Key_F10));
    open->setShortcutContext(Qt::WindowShortcut);
    bar->window()->addAction(open);
    QObject::connect(open, &QAction::triggered, bar, [bar] {
        const QList<QAction *> titles = bar->actions();
        // Skips titles that have no menu or are hidden or disabled. If none qualifies, F10 does
        // nothing.
        const auto first = std::find_if(titles.begin(), titles.end(), [](const QAction *title) {
            return title->menu() && title->isVisible() && title->isEnabled();
        });
        if (first == titles.end()) {
            return;
        }
        // Making the title active opens its menu. Separators and hidden or disabled items are then
        // skipped, for example the hidden Help items, so the highlight lands on an item the user
        // can choose.
        bar->setActiveAction(*first);
        QMenu *menu = (*first)->menu();
        const QList<QAction *> items = menu->actions();
        const auto item = std::find_if(items.begin(), items.end(), [](const QAction *action) {
            return !action->isSeparator() && action->isVisible() && action->isEnabled();
        });
        if (item != items.end()) {
            menu->setActiveAction(*item);
        }
    });
}

// Creates the item at most once, at the end of Help. Later calls return the same action.
QAction *XAMainMenu::addCrashAction() {
    if (!crash_) {
        crash_ = helpMenu_->addAction(QStringLiteral("&Crash The App"));
    }
    return crash_;
}

// Items are appended to projectWindowActions_ in the order they are built. An empty shortcut list
// leaves the item with no key.
void XAMainMenu::addProjectWindowAction(QMenu *menu, const QString &title, const std::string &selector,
                                        const QList<QKeySequence> &shortcuts) {
    QAction *action = menu->addAction(title);
    action->setShortcuts(shortcuts);
    projectWindowActions_.emplace_back(selector, action);
}

// A linear search that returns the first item with a matching selector, or nullptr when the
// selector is unknown.
QAction *XAMainMenu::actionForSelector(const std::string &selector) const {
    for (const auto &[actionSelector, action] : projectWindowActions_) {
        if (actionSelector == selector) {
            return action;
        }
    }
    return nullptr;
}
