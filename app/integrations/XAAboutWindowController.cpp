#include "app/integrations/XAAboutWindowController.h"

#include "app/controls/XAAlerts.h"
#include "app/controls/XAQtConversions.h"
#include "app/controls/XARichText.h"
#include "app/integrations/XAURLOpener.h"
#include "app/shell/XAWindow.h"
#include "codemodel/XAClangVersion.h"
#include "codemodel/XALibclangLoader.h"
#include "core/XAAppVersion.h"
#include "core/XAString.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace {

// Height added to the total of the table rows to give the window's fixed height, covering the rest
// of its content.
constexpr int kChromeHeight = 110;

QString bundleName() { return QString::fromUtf8(XAApplicationName); }

// Labels start empty and the caller sets the text. pointSizeDelta shifts the default label font: 8
// gives the large name and -2 the small detail lines.
QLabel *newLabel(QWidget *parent, int pointSizeDelta = 0, bool bold = false) {
    auto *label = xa_plainLabel(QString(), parent);
    QFont font = label->font();
    font.setPointSize(font.pointSize() + pointSizeDelta);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Shared look of the row buttons: auto-raised, on a white background with no border.
QToolButton *newRowButton(QWidget *parent, const QString &toolTip) {
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolTip(XAPlainTextToolTip(toolTip));
    button->setStyleSheet(QStringLiteral("QToolButton { background: white; border: none; }"));
    return button;
}

} // namespace

// Sixteen entries. licenseFile and licenseFileTitle are optional; when they are missing,
// infoButtonPressed derives a path or a title from the name.
std::vector<XAAcknowledgement> XAAboutWindowController::acknowledgements() {
    return {
        {"Clang/LLVM", "Clang/LLVM contributors", "https://llvm.org", "Licenses/LLVM.license.txt",
         "Clang/LLVM License"},
        {"Qt", "The Qt Company", "https://www.qt.io", "Licenses/Qt.license.txt", std::nullopt},
        {"libgit2", "libgit2 contributors", "https://libgit2.org", "Licenses/libgit2.license.txt", std::nullopt},
        {"ICU", "Unicode, Inc.", "https://icu.unicode.org", "Licenses/ICU.license.txt", std::nullopt},
        {"md4c", "Martin Mitáš", "https://github.com/mity/md4c", "Licenses/md4c.license.txt", std::nullopt},
        {"pugixml", "Arseny Kapoulkine", "https://pugixml.org", "Licenses/pugixml.license.txt", std::nullopt},
        {"libplist", "libimobiledevice", "https://libimobiledevice.org", "Licenses/libplist.license.txt", std::nullopt},
        {"JSON for Modern C++", "Niels Lohmann", "https://json.nlohmann.me", "Licenses/nlohmann-json.license.txt",
         std::nullopt},
        {"oneTBB", "Intel Corporation", "https://github.com/oneapi-src/oneTBB", "Licenses/oneTBB.license.txt",
         std::nullopt},
        {"Hunspell", "László Németh", "https://hunspell.github.io", "Licenses/Hunspell.license.txt", std::nullopt},
        {"Mustache", "Kevin Wojniak", "https://github.com/kainjow/Mustache", "Licenses/Mustache.license.txt",
         std::nullopt},
        {"curl", "Daniel Stenberg", "https://curl.se", "Licenses/curl.license.txt", std::nullopt},
        {"OpenSSL", "The OpenSSL Project", "https://www.openssl.org", "Licenses/OpenSSL.license.txt", std::nullopt},
        {"stb", "Sean Barrett", "https://github.com/nothings/stb", "Licenses/stb.license.txt", std::nullopt},
        {"Dancing Script font", "Pablo Impallari", "https://github.com/impallari/DancingScript", std::nullopt,
         std::nullopt},
        {"DejaVu fonts", "DejaVu fonts team", "https://dejavu-fonts.github.io", "Licenses/DejaVu.fonts.license.txt",
         std::nullopt},
    };
}

void XAAboutWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    window()->setWindowTitle(QStringLiteral("About %1").arg(bundleName()));
    auto *content = new QWidget(window());
    appNameField_ = newLabel(content, 8, true);
    appNameField_->setText(bundleName());
    appVersionField_ = newLabel(content);
    appVersionField_->setText(QStringLiteral("Version %1").arg(QString::fromStdString(xa_versionForPresentation())));
    clangVersionField_ = newLabel(content, -2);
    // Without a loaded libclang (its loading failed at start) there is no version to show.
    const std::optional<std::string> clangVersion = XALibclangHandle() ? XAClangVersionString() : std::nullopt;
    clangVersionField_->setText(QString::fromStdString(clangVersion.value_or("")));
    copyrightField_ = newLabel(content, -2);
    const XAValue *copyright = xa_appVersionDict() ? xa_appVersionDict()->get("copyright") : nullptr;
    copyrightField_->setText(copyright && copyright->string() ? QString::fromStdString(*copyright->string())
                                                              : QString());
    tableHeaderField_ = newLabel(content, 0, true);
    tableHeaderField_->setText(QStringLiteral("%1 ❤ (in random order)").arg(bundleName()));
    tableView_ = new QTableWidget(content);
    tableView_->setColumnCount(3);
    tableView_->horizontalHeader()->hide();
    tableView_->verticalHeader()->hide();
    // The default and minimum section sizes are both rowHeight, so every row is exactly that tall
    // and the height computed in setTableViewRows fits the table.
    tableView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    tableView_->verticalHeader()->setMinimumSectionSize(rowHeight);
    // The credit column takes the remaining width, and the two button columns are 24 wide each.
    tableView_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tableView_->setColumnWidth(1, 24);
    tableView_->setColumnWidth(2, 24);
    // The table is display only: no editing, no selection and no grid.
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setShowGrid(false);
    tableView_->setFrameShape(QFrame::NoFrame);
    websiteLinkButton_ = new QPushButton(QString::fromUtf8(XAVendorWebsiteAddress), content);
    websiteLinkButton_->setFlat(true);
    websiteLinkButton_->setToolTip(XAPlainTextToolTip(QString::fromUtf8(XAVendorWebsiteAddress)));
    // Connected with the controller as its context object, so the connection goes away when the
    // controller does.
    QObject::connect(websiteLinkButton_, &QPushButton::clicked, this, [this] { websiteLinkButtonPressed(); });

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);
    auto *header = new QHBoxLayout;
    auto *names = new QVBoxLayout;
    names->addWidget(appNameField_);
    names->addWidget(appVersionField_);
    auto *details = new QVBoxLayout;
    details->addWidget(clangVersionField_, 0, Qt::AlignRight);
    details->addWidget(copyrightField_, 0, Qt::AlignRight);
    header->addLayout(names);
    header->addStretch();
    header->addLayout(details);
    layout->addLayout(header);
    layout->addWidget(tableHeaderField_);
    layout->addWidget(tableView_, 1);
    layout->addWidget(websiteLinkButton_, 0, Qt::AlignHCenter);
    window()->setContentView(content);
    // Fills the table and sets the window's size from the number of acknowledgements.
    setTableViewRows(acknowledgements());
}

void XAAboutWindowController::setTableViewRows(std::vector<XAAcknowledgement> rows) {
    window();
    tableViewRows_ = std::move(rows);
    // The table is rebuilt at once, so each row's buttons, which hold only an index, open the
    // entry now at that index.
    reloadTable();
    // The table shows every row: its height follows the number of rows.
    const int height = static_cast<int>(tableViewRows_.size()) * rowHeight + kChromeHeight;
    // The width keeps whatever the window already has, but at least 480, and the fixed size stops
    // the user from resizing. With 16 rows and a rowHeight of 24, the height would be 16 × 24 +
    // 110 = 494.
    window()->setFixedSize(std::max(window()->width(), 480), height);
}

void XAAboutWindowController::showWindow(const void *sender) {
    window();
    std::vector<XAAcknowledgement> shuffled = tableViewRows_;
    // A freshly seeded generator on every call gives each opening a new order. What gets shuffled
    // is the rows already held, not a new list.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(std::random_device()()));
    setTableViewRows(std::move(shuffled));
    XAWindowController::showWindow(sender);
}

void XAAboutWindowController::reloadTable() {
    // Contents are cleared and the row count is reset from tableViewRows_, so a shorter list
    // leaves no stale rows behind.
    tableView_->clearContents();
    tableView_->setRowCount(static_cast<int>(tableViewRows_.size()));
    for (int row = 0; row < tableView_->rowCount(); ++row) {
        const XAAcknowledgement &acknowledgement = tableViewRows_[static_cast<std::size_t>(row)];
        XAAttributedString credit(acknowledgement.name.toStdString());
        // The author follows the name in 10-point grey after " / ", as in "Qt / The Qt Company";
        // an empty author leaves the name alone.
        if (!acknowledgement.author.isEmpty()) {
            credit.append(" / " + acknowledgement.author.toStdString(),
                          XATextAttributes::withFontAndColor(XAFont::systemFont(10), XAColor::grayColor()));
        }
        auto *text = new QLabel(tableView_);
        xa_setRichText(text, XARichText(credit));
        tableView_->setCellWidget(row, 0, text);
        QToolButton *info = newRowButton(tableView_, QStringLiteral("Show license"));
        info->setText(QStringLiteral("?"));
        QFont bold = info->font();
        bold.setBold(true);
        bold.setPointSize(12);
        info->setFont(bold);
        // The lambda captures the row index, not the entry; the handlers check it against
        // tableViewRows_ again before using it.
        QObject::connect(info, &QToolButton::clicked, this, [this, row] { infoButtonPressed(row); });
        tableView_->setCellWidget(row, 1, info);
        // The tool tip shows the link as QUrl renders it.
        QToolButton *navi = newRowButton(tableView_, QUrl(acknowledgement.link).toString());
        navi->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowForward));
        QObject::connect(navi, &QToolButton::clicked, this, [this, row] { naviButtonPressed(row); });
        tableView_->setCellWidget(row, 2, navi);
    }
}

void XAAboutWindowController::naviButtonPressed(int row) {
    // An out-of-range row, or an entry with no link, does nothing.
    if (row >= 0 && static_cast<std::size_t>(row) < tableViewRows_.size() &&
        !tableViewRows_[static_cast<std::size_t>(row)].link.isEmpty()) {
        openLink(tableViewRows_[static_cast<std::size_t>(row)].link);
    }
}

void XAAboutWindowController::websiteLinkButtonPressed() { openLink(QString::fromUtf8(XAVendorWebsiteAddress)); }

// A link that no browser opens says so, with the address to open by hand.
void XAAboutWindowController::openLink(const QString &address) {
    if (!XAURLOpener::shared().openURL(QUrl(address))) {
        xa_showOKTitle(QStringLiteral("Could not start a web browser"),
                       QStringLiteral("No web browser could be started to show %1. Choose a default web browser in "
                                      "your desktop's settings (or with xdg-settings), or open the address yourself.")
                           .arg(address));
    }
}

void XAAboutWindowController::infoButtonPressed(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= tableViewRows_.size()) {
        return;
    }
    const XAAcknowledgement &acknowledgement = tableViewRows_[static_cast<std::size_t>(row)];
    // Without a licenseFile, the path is built from the name with every space turned into a dot:
    // "Dancing Script font" gives "Licenses/Dancing.Script.font.license.txt".
    const QString path = acknowledgement.licenseFile.value_or(QStringLiteral("Licenses/%1.license.txt")
                                                                  .arg(acknowledgement.name)
                                                                  .replace(QLatin1Char(' '), QLatin1Char('.')));
    // Without a licenseFileTitle, the title is "<name> license" passed through xa_titleCase.
    const QString title = acknowledgement.licenseFileTitle.value_or(
        QString::fromStdString(xa_titleCase(QStringLiteral("%1 license").arg(acknowledgement.name).toStdString())));
    // Replaces the previous data source. showLicensePreview reads the title and text from it, so
    // it must be set first.
    licenseQLDataSource_ = XAResourceFileQLDataSource::dataSourceForResourceFile(path, title);
    showLicensePreview();
}

void XAAboutWindowController::showLicensePreview() {
    // The dialog and its text view are made once, parented to the About window, and reused for
    // every licence.
    if (!licensePreview_) {
        licensePreview_ = new QDialog(window());
        licensePreviewText_ = new QPlainTextEdit(licensePreview_);
        licensePreviewText_->setReadOnly(true);
        licensePreviewText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        auto *layout = new QVBoxLayout(licensePreview_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(licensePreviewText_);
        licensePreview_->resize(560, 520);
        // Closed by the close shortcut, as every other window is (Escape closes it as a dialog).
        auto *close = new QAction(QStringLiteral("Close"), licensePreview_);
        close->setShortcuts(XAWindow::closeShortcuts());
        close->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(close, &QAction::triggered, licensePreview_, &QWidget::close);
        licensePreview_->addAction(close);
    }
    // The title and text are replaced on each call, so an already open preview switches to the
    // newly chosen licence.
    licensePreview_->setWindowTitle(licenseQLDataSource_->title());
    licensePreviewText_->setPlainText(licenseQLDataSource_->previewText());
    // raise brings a preview that is already open to the front.
    licensePreview_->show();
    licensePreview_->raise();
}
