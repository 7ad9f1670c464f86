/*
 * Builds the widgets of three preference panes and keeps them in step with user defaults. Each
 * pane creates its widgets in loadView and fills them in viewWillAppear. Pop-ups are bound through
 * xa_bindToUserDefault to a defaults key with a parallel list of values. The Integrations pane's
 * text fields store their trimmed text through a callback per field when editing ends, then show
 * every command field again from storage. The Updates pane subscribes to a notification when it
 * appears, to refresh its last-check label, and removes that subscription when it disappears or is
 * destroyed.
 */
#include "app/config/XAPreferencesPanes.h"

#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/controls/XAUserDefaultPopUp.h"
#include "app/integrations/XADesktopDevEnvironment.h"
#include "app/integrations/XAIntegrationSettings.h"
#include "app/integrations/XAUpdater.h"
#include "app/shell/XANotificationCenter.h"
#include "core/XAUserDefaults.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A row of the form whose title is plain text (the labels the layout makes itself would guess).
void addPlainRow(QFormLayout *layout, const QString &title, QWidget *field) {
    // Taking the field's parent makes the label a sibling of the field. An empty title passes a
    // null label, so the row holds the field alone.
    layout->addRow(title.isEmpty() ? nullptr : xa_plainLabel(title, field->parentWidget()), field);
}

// Keeps the order, so value i and title i still line up when handed to xa_bindToUserDefault.
QStringList toQStringList(const std::vector<std::string> &strings) {
    QStringList list;
    for (const std::string &string : strings) {
        list << QString::fromStdString(string);
    }
    return list;
}

// Identifiers are in vector order, the same order in which itemModifierFor dresses the items.
template <typename App> QStringList bundleIdentifiers(const std::vector<std::shared_ptr<App>> &apps) {
    QStringList identifiers;
    for (const std::shared_ptr<App> &app : apps) {
        identifiers << QString::fromStdString(app->bundleId());
    }
    return identifiers;
}

// Shows the app that is in use, which is the stored choice or, without one, the app chosen from what is installed.
void selectAppInUse(QComboBox *popUp, const std::shared_ptr<XAExternalApp> &app) {
    // Looks for the item whose data is the app's bundle id. With no app, or no such item, the
    // index is -1 and the current item is left as it is.
    const int index = app ? popUp->findData(QString::fromStdString(app->bundleId())) : -1;
    if (index >= 0) {
        popUp->setCurrentIndex(index);
    }
}

// An app that is not installed, and what is said about it: fainter than the rest, still readable.
QColor secondaryTextColor() {
    const QPalette palette = QApplication::palette();
    return xa_secondaryTextColor(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
}

// Dresses item i with app i: its icon at 16 × 16 and its name, greyed when the app is not installed.
template <typename App> XAPopUpItemModifier itemModifierFor(const std::vector<std::shared_ptr<App>> &apps) {
    // apps is captured by value, so the modifier keeps its own list after the caller's vector is
    // gone.
    return [apps](QComboBox *popUp, int index) {
        // Indexes beyond the list, or -1, are left undressed.
        if (index < 0 || static_cast<std::size_t>(index) >= apps.size()) {
            return;
        }
        const XAExternalApp &app = *apps[static_cast<std::size_t>(index)];
        popUp->setItemText(index, QString::fromStdString(app.name()));
        const QImage icon = app.appIcon();
        if (!icon.isNull()) {
            // Keeps the aspect ratio inside 16 × 16: a 32 × 64 icon becomes 8 × 16. A null icon
            // leaves the item without one.
            popUp->setItemIcon(index,
                               QPixmap::fromImage(icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
        // Installed apps get the normal text colour explicitly, so the colour is always set,
        // whichever way the app's state goes.
        popUp->setItemData(
            index, app.isInstalled() ? QApplication::palette().color(QPalette::WindowText) : secondaryTextColor(),
            Qt::ForegroundRole);
    };
}

QComboBox *newPopUp(QWidget *parent) {
    auto *popUp = new QComboBox(parent);
    popUp->setMinimumWidth(220);
    return popUp;
}

} // namespace

// ---- General ----

QIcon XAGeneralPrefsViewController::toolbarItemImage() const {
    return QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
}

QWidget *XAGeneralPrefsViewController::loadView() {
    auto *view = new QWidget;
    crashReportPolicyPopupButton_ = newPopUp(view);
    auto *layout = new QFormLayout(view);
    addPlainRow(layout, QStringLiteral("Crash reports:"), crashReportPolicyPopupButton_);
    return view;
}

void XAGeneralPrefsViewController::viewWillAppear() {
    // Wraps each display name in an optional, as the binding expects. Title i names value i of
    // xa_crashReportPolicyValues().
    QList<std::optional<QString>> titles;
    for (const QString &title : toQStringList(xa_crashReportPolicyDisplayNames())) {
        titles << title;
    }
    // Bound to "CrashReportingPolicy", with no item modifier and no change callback.
    xa_bindToUserDefault(crashReportPolicyPopupButton(), QStringLiteral("CrashReportingPolicy"),
                         toQStringList(xa_crashReportPolicyValues()), titles, {}, nullptr);
}

// ---- Integrations ----

QIcon XAIntegrationsViewController::toolbarItemImage() const {
    return QApplication::style()->standardIcon(QStyle::SP_DesktopIcon);
}

QWidget *XAIntegrationsViewController::loadView() {
    auto *view = new QWidget;
    codeEditorPopupButton_ = newPopUp(view);
    codeEditorInfoField_ = xa_plainLabel(QString(), view);
    codeEditorInfoField_->setWordWrap(true);
    docsBrowserPopupButton_ = newPopUp(view);
    // All four fields store into the standard defaults object.
    XAUserDefaults &defaults = XAUserDefaults::standard();
    projectCommandField_ = newSettingField(view, [&defaults](const std::string &text) {
        xa_setXcodeProjectCommand(defaults, XACommandTemplateFromText(text));
    });
    fileCommandField_ = newSettingField(view, [&defaults](const std::string &text) {
        xa_setXcodeFileCommand(defaults, XACommandTemplateFromText(text));
    });
    customEditorCommandField_ = newSettingField(view, [this, &defaults](const std::string &text) {
        xa_setCustomCodeEditorCommand(defaults, XACommandTemplateFromText(text));
        setUpCodeEditorSelectionUI(); // the user's own editor comes or goes
    });
    docsSearchAddressField_ = newSettingField(view, [&defaults](const std::string &text) {
        // An empty field stores no address at all, rather than an empty one.
        xa_setDocsWebSearchAddress(defaults, text.empty() ? std::nullopt : std::optional(text));
    });
    // This placeholder stays, because setUpCommandFields passes the field's own placeholder back
    // for this field.
    customEditorCommandField_->setPlaceholderText(QStringLiteral("myeditor --line {line} --column {column} {file}"));
    auto *layout = new QFormLayout(view);
    addPlainRow(layout, QStringLiteral("Code editor:"), codeEditorPopupButton_);
    addPlainRow(layout, QString(), codeEditorInfoField_);
    addPlainRow(layout, QStringLiteral("Custom editor command:"), customEditorCommandField_);
    addPlainRow(layout, QStringLiteral("Documentation browser:"), docsBrowserPopupButton_);
    addPlainRow(layout, QStringLiteral("Documentation search address:"), docsSearchAddressField_);
    addPlainRow(layout, QStringLiteral("Open projects with:"), projectCommandField_);
    addPlainRow(layout, QStringLiteral("Open files in Xcode with:"), fileCommandField_);
    auto *help =
        xa_plainLabel(QStringLiteral("Commands run without a shell. {project} is the .xcodeproj, {projectFolder} "
                                     "its folder, {file}, {line} and {column} the place to open; %@ in the "
                                     "address is the search term."),
                      view);
    help->setWordWrap(true);
    QFont small = help->font();
    // One point smaller, but never below 8: 13 becomes 12, and 8 stays 8. A font sized in pixels
    // reports -1 here and gets 8.
    small.setPointSize(std::max(small.pointSize() - 1, 8));
    help->setFont(small);
    addPlainRow(layout, QString(), help);
    return view;
}

QLineEdit *XAIntegrationsViewController::newSettingField(QWidget *parent,
                                                         std::function<void(const std::string &text)> store) {
    auto *field = new QLineEdit(parent);
    field->setMinimumWidth(320);
    field->setClearButtonEnabled(true);
    QPalette palette = field->palette();
    // The placeholder is drawn fainter than the typed text.
    palette.setColor(QPalette::PlaceholderText,
                     xa_secondaryTextColor(palette.color(QPalette::Text), palette.color(QPalette::Base)));
    field->setPalette(palette);
    // editingFinished fires both on Return and on focus loss. The isModified check skips the store
    // when nothing was typed.
    QObject::connect(field, &QLineEdit::editingFinished, this, [this, field, store = std::move(store)] {
        if (!field->isModified()) {
            return;
        }
        // Cleared before storing, so a second editingFinished without new typing stores nothing.
        field->setModified(false);
        // Surrounding spaces are dropped: "  open {file} " is stored as "open {file}".
        store(field->text().trimmed().toStdString());
        // Shows every field again from what is stored, so a value equal to its default comes back
        // as an empty field with that default as placeholder.
        setUpCommandFields();
    });
    return field;
}

void XAIntegrationsViewController::viewWillAppear() {
    setUpCodeEditorSelectionUI();
    setUpDocsBrowserSelectionUI();
    setUpCommandFields();
}

void XAIntegrationsViewController::setUpCommandFields() {
    const XAUserDefaults &defaults = XAUserDefaults::standard();
    auto show = [](QLineEdit *field, const std::optional<std::string> &stored, const QString &placeholder) {
        field->setText(QString::fromStdString(stored.value_or("")));
        // Cleared after setText, so the redisplay itself is never taken for an edit.
        field->setModified(false);
        field->setPlaceholderText(placeholder);
    };
    const std::optional<XACommandTemplate> storedProject = xa_xcodeProjectCommand(defaults);
    // The default is looked up only when nothing is stored. If none is found, the placeholder says
    // that no candidate is installed.
    const std::optional<XACommandTemplate> defaultProject =
        storedProject ? std::nullopt : XADesktopDevEnvironment::shared().projectCommand();
    show(projectCommandField(), storedProject ? std::optional(XACommandTemplateText(*storedProject)) : std::nullopt,
         defaultProject ? QString::fromStdString(XACommandTemplateText(*defaultProject))
                        : QStringLiteral("No IDE or editor that opens a folder is installed"));
    const XACommandTemplate fileCommand = xa_xcodeFileCommand(defaults);
    // A stored command equal to the default shows as an empty field, so typing the default makes
    // the field empty.
    show(fileCommandField(),
         fileCommand == XADefaultXcodeFileCommand() ? std::nullopt : std::optional(XACommandTemplateText(fileCommand)),
         QString::fromStdString(XACommandTemplateText(XADefaultXcodeFileCommand())));
    const std::optional<XACommandTemplate> custom = xa_customCodeEditorCommand(defaults);
    show(customEditorCommandField(), custom ? std::optional(XACommandTemplateText(*custom)) : std::nullopt,
         customEditorCommandField()->placeholderText());
    const std::string address = xa_docsWebSearchAddress(defaults);
    show(docsSearchAddressField(), address == XADefaultDocsWebSearchAddress() ? std::nullopt : std::optional(address),
         QString::fromStdString(XADefaultDocsWebSearchAddress()));
}

void XAIntegrationsViewController::setUpCodeEditorSelectionUI() {
    // Refreshed on each appearance. It must follow the pop-up's item order, because
    // updateCodeEditorInfoField indexes it by currentIndex.
    editors_ = XADesktopDevEnvironment::shared().supportedEditors();
    // Changing the pop-up updates the info line through the callback.
    xa_bindToUserDefault(codeEditorPopupButton(), QStringLiteral("codeEditorBundleId"), bundleIdentifiers(editors_),
                         itemModifierFor(editors_), [this] { updateCodeEditorInfoField(); });
    // The app in use is selected after binding, which has just rebuilt the items.
    selectAppInUse(codeEditorPopupButton(), XADesktopDevEnvironment::shared().selectedEditor());
    updateCodeEditorInfoField();
}

void XAIntegrationsViewController::setUpDocsBrowserSelectionUI() {
    // The modifier keeps its own copy of this list, so nothing needs storing here.
    const std::vector<std::shared_ptr<XADocsBrowserApp>> browsers =
        XADesktopDevEnvironment::shared().supportedDocsBrowsers();
    xa_bindToUserDefault(docsBrowserPopupButton(), QStringLiteral("docsBrowserBundleId"), bundleIdentifiers(browsers),
                         itemModifierFor(browsers), nullptr);
    selectAppInUse(docsBrowserPopupButton(), XADesktopDevEnvironment::shared().selectedDocsBrowser());
}

void XAIntegrationsViewController::updateCodeEditorInfoField() {
    QLabel *field = codeEditorInfoField();
    const int index = codeEditorPopupButton()->currentIndex();
    // The index is -1 on an empty pop-up, and the field is cleared.
    if (index < 0 || static_cast<std::size_t>(index) >= editors_.size()) {
        field->clear();
        return;
    }
    const XACodeEditorApp &editor = *editors_[static_cast<std::size_t>(index)];
    QPalette palette = field->palette();
    // Starts from the application font each time, so the 11-point size does not stick after
    // switching to an installed editor.
    QFont font = QApplication::font(field);
    if (editor.isInstalled()) {
        xa_setRichText(field, editor.infoText());
        palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    } else {
        xa_setPlainText(field,
                        QStringLiteral("%1 doesn't seem to be installed.").arg(QString::fromStdString(editor.name())));
        palette.setColor(QPalette::WindowText, secondaryTextColor());
        font.setPointSize(11);
    }
    field->setPalette(palette);
    field->setFont(font);
}

// ---- Updates ----

XASparklePrefsViewController::~XASparklePrefsViewController() { viewDidDisappear(); }

QIcon XASparklePrefsViewController::toolbarItemImage() const {
    return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
}

QWidget *XASparklePrefsViewController::loadView() {
    auto *view = new QWidget;
    lastCheckedTextField_ = xa_plainLabel(QString(), view);
    updateAddressInfoField_ = xa_plainLabel(
        QStringLiteral("No address is configured for update checks in this installation, so none can be made. Your "
                       "distribution's package manager brings updates."),
        view);
    updateAddressInfoField_->setWordWrap(true);
    checkNowButton_ = new QPushButton(QStringLiteral("Check Now"), view);
    // Connected to this pane, so the connection goes away together with it.
    QObject::connect(checkNowButton_, &QPushButton::clicked, this,
                     [] { XAUpdater::sharedUpdater().checkForUpdates(nullptr); });
    auto *layout = new QVBoxLayout(view);
    layout->addWidget(lastCheckedTextField_);
    layout->addWidget(updateAddressInfoField_);
    // Aligned left, so the button keeps its own width instead of spanning the pane.
    layout->addWidget(checkNowButton_, 0, Qt::AlignLeft);
    layout->addStretch();
    return view;
}

void XASparklePrefsViewController::viewWillAppear() {
    // The guard keeps repeated appearances to a single observer.
    if (!updateObservation_) {
        updateObservation_ = XANotificationCenter::defaultCenter().addObserver(
            XAUpdateDriverFinishedNotificationName, nullptr,
            [this](const XANotification &) { sparkleDidFinishUpdating(); });
    }
    updateLastCheckedLabel();
    updateCheckAvailability();
}

// A check is offered only where it can be made.
void XASparklePrefsViewController::updateCheckAvailability() {
    // Checked on every appearance. The button and the explanation are never shown together.
    const bool canCheck = XAUpdater::canCheckForUpdates();
    checkNowButton()->setVisible(canCheck);
    updateAddressInfoField()->setVisible(!canCheck);
}

void XASparklePrefsViewController::viewDidDisappear() {
    // Zero means no observer. Resetting it makes a second call harmless, which matters because the
    // destructor calls this too, and it lets the next viewWillAppear subscribe again.
    if (updateObservation_) {
        XANotificationCenter::defaultCenter().removeObserver(updateObservation_);
        updateObservation_ = 0;
    }
}

void XASparklePrefsViewController::sparkleDidFinishUpdating() { updateLastCheckedLabel(); }

void XASparklePrefsViewController::updateLastCheckedLabel() {
    const auto date = XAUpdater::sharedUpdater().lastUpdateCheckDate();
    // With no recorded check, the label reads "Last checked: Never".
    QString text = QStringLiteral("Never");
    if (date) {
        // Converts the time point to milliseconds since the epoch for QDateTime, then formats it
        // in the short format of the current locale.
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(date->time_since_epoch()).count();
        text = QLocale().toString(QDateTime::fromMSecsSinceEpoch(milliseconds), QLocale::ShortFormat);
    }
    lastCheckedTextField()->setText(QStringLiteral("Last checked: %1").arg(text));
}
