#include "app/config/XAPreferencesWindowController.h"

#include "app/shell/XAWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pane's picture filling the toolbar's icon square: the style's pictures come with margins of their own (the
// desktop picture sits small and high in its square), so the visible part is cut out and centred at full size.
QIcon toolbarIcon(const QIcon &icon, QSize size) {
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    QRect visible;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                visible |= QRect(x, y, 1, 1);
            }
        }
    }
    if (visible.isEmpty()) {
        return icon;
    }
    const QImage scaled = image.copy(visible).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage square(size, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    painter.end();
    return QIcon(QPixmap::fromImage(square));
}

} // namespace

XAPreferencesWindowController::XAPreferencesWindowController() {
    panes_.push_back(std::make_unique<XAGeneralPrefsViewController>());
    panes_.push_back(std::make_unique<XAIntegrationsViewController>());
    panes_.push_back(std::make_unique<XASparklePrefsViewController>());
}

XAPreferencesWindowController::~XAPreferencesWindowController() = default;

void XAPreferencesWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    window()->setWindowTitle(QStringLiteral("Preferences"));
    auto *content = new QWidget(window());
    toolbar_ = new QToolBar(content);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    stack_ = new QStackedWidget(content);
    auto *group = new QActionGroup(content);
    for (const std::unique_ptr<XAPreferencesPane> &pane : panes_) {
        QAction *item =
            toolbar_->addAction(toolbarIcon(pane->toolbarItemImage(), toolbar_->iconSize()), pane->toolbarItemLabel());
        item->setCheckable(true);
        item->setData(pane->identifier());
        group->addAction(item);
        stack_->addWidget(pane->view());
        XAPreferencesPane *selectedPane = pane.get();
        QObject::connect(item, &QAction::triggered, this, [this, selectedPane] { select(selectedPane); });
    }
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar_);
    layout->addWidget(stack_, 1);
    window()->setContentView(content);
    // Every pane in full.
    window()->resize(window()->sizeHint().expandedTo(QSize(480, 220)));
}

void XAPreferencesWindowController::showWindow(const void *sender) {
    if (!selected_) {
        select(panes_.front().get());
    } else {
        selected_->viewWillAppear(); // values changed elsewhere show up
        fitWindowToPanes();
    }
    XAWindowController::showWindow(sender);
}

void XAPreferencesWindowController::selectControllerWithIdentifier(const QString &identifier) {
    for (const std::unique_ptr<XAPreferencesPane> &pane : panes_) {
        if (pane->identifier() == identifier) {
            select(pane.get());
        }
    }
}

void XAPreferencesWindowController::select(XAPreferencesPane *pane) {
    window();
    if (selected_ == pane) {
        return;
    }
    if (selected_) {
        selected_->viewDidDisappear();
    }
    pane->viewWillAppear();
    stack_->setCurrentWidget(pane->view());
    for (QAction *item : toolbar_->actions()) {
        item->setChecked(item->data().toString() == pane->identifier());
    }
    selected_ = pane;
    fitWindowToPanes();
}

// The panes' texts are set as they appear, and wrapped texts grow downwards: the window grows to show every pane in
// full at its width, never shrinking, so that switching panes does not make it jump.
void XAPreferencesWindowController::fitWindowToPanes() {
    QWidget *content = window()->contentView();
    content->layout()->activate();
    const int width = std::max(window()->width(), content->minimumSizeHint().width());
    const int height = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    window()->resize(QSize(width, std::max(height, content->sizeHint().height())).expandedTo(window()->size()));
}
