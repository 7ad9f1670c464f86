/*
 * Wraps a view controller's view in a dark window with a title area above it and a row of Cancel
 * and OK buttons below. windowDidLoad first runs the base setup, which builds the loading view,
 * then sets the autosave name and title, styles the window and creates the title label and buttons
 * before they are laid out and the window is sized. The height that resizeToFitContent computes is
 * the same sum of constants that addViewControllerViewToWindow lays out, so a change to one needs
 * the same change to the other.
 */
#include "app/shell/XAWrapperWindowController.h"

#include "app/controls/XAButtons.h"
#include "app/controls/XARichText.h"
#include "app/shell/XAViewController.h"
#include "app/shell/XAWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTitleAreaHeight = 65;
constexpr int kViewToButtonsSpacing = 10;
constexpr int kBottomMargin = 12;

} // namespace

XAWrapperWindowController::XAWrapperWindowController(std::shared_ptr<XAViewController> viewController, QString title,
                                                     const QString &autosaveName)
    : viewController_(std::move(viewController)), title_(std::move(title)), autosaveName_(autosaveName) {}

void XAWrapperWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    // The name is set before the window is first shown, so showEvent can replace the size that
    // resizeToFitContent sets with a saved size, if there is one.
    window()->setFrameAutosaveName(autosaveName_);
    window()->setWindowTitle(title_);
    xa_adoptDarkWindowStyle();
    QWidget *content = window()->contentView();
    titleTextField_ = xa_plainLabel(title_, content);
    QFont font = titleTextField_->font();
    font.setPointSize(15);
    titleTextField_->setFont(font);
    titleTextField_->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
    // The dialog buttons in the grey style of the dark controls.
    auto *okButton = new XAButton(QStringLiteral("OK"), content);
    auto *cancelButton = new XAButton(QStringLiteral("Cancel"), content);
    for (XAButton *button : {okButton, cancelButton}) {
        button->cell().xa_setStyle(XAButtonStyleGray);
        button->setMinimumWidth(80);
    }
    okButton_ = okButton;
    cancelButton_ = cancelButton;
    connect(okButton_, &QPushButton::clicked, this, [this] { okPressed(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelPressed(); });
    addViewControllerViewToWindow(content);
    resizeToFitContent();
}

void XAWrapperWindowController::resizeToFitContent() {
    // The title area, the view at the size it asks for, the gap and the button row with its bottom margin.
    constexpr int kMinimumWidth = 420;
    // A null view controller adds no view height, and a negative preferred size is clamped to
    // zero.
    const QSize view = viewController_ ? viewController_->preferredContentSize().expandedTo({0, 0}) : QSize();
    const int buttons = std::max(okButton_->sizeHint().height(), cancelButton_->sizeHint().height());
    // For example, a 300x200 preferred size with 30-point buttons gives 420 wide and
    // 65+200+10+30+12 = 317 high.
    window()->resize(std::max(kMinimumWidth, view.width()),
                     kTitleAreaHeight + view.height() + kViewToButtonsSpacing + buttons + kBottomMargin);
}

void XAWrapperWindowController::addViewControllerViewToWindow(QWidget *content) {
    // The title in the top 65 points, the view edge to edge below it, 10 points above the buttons.
    auto *layout = new QVBoxLayout(content);
    // Only the bottom margin is set: the title row and the button row carry their own 20-point
    // side insets, so the view runs edge to edge.
    layout->setContentsMargins(0, 0, 0, kBottomMargin);
    layout->setSpacing(0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 20, 0);
    titleRow->addWidget(titleTextField_);
    auto *titleArea = new QWidget(content);
    titleArea->setFixedHeight(kTitleAreaHeight);
    titleArea->setLayout(titleRow);
    layout->addWidget(titleArea);
    if (viewController_) {
        // Stretch 1 gives the view all the extra height when the window grows, since the title
        // area has a fixed height.
        layout->addWidget(viewController_->view(), 1);
    }
    layout->addSpacing(kViewToButtonsSpacing);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    // The stretch pushes the buttons to the right, with Cancel placed before OK.
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    layout->addLayout(buttons);
}
