/*
 * Builds a sheet of icon, bold title, wrapped message, progress bar and Cancel button, then runs
 * the shared operation on a global queue while the sheet is modal. Completion arrives either from
 * the operation's finished observer, which hops to the GUI thread, or from Cancel and a close
 * request. handleCompletion lets only the first of these through, removes the observer and ends
 * the sheet with a code taken from the operation's cancelled state.
 */
#include "app/shell/XAOperationWindowController.h"

#include "app/controls/XARichText.h"
#include "app/shell/XADispatch.h"
#include "app/shell/XAOperation.h"
#include "app/shell/XAWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

XAOperationWindowController::XAOperationWindowController(QString title, QString message, QImage icon,
                                                         std::shared_ptr<XAOperation> operation)
    : title_(std::move(title)), message_(std::move(message)), iconImage_(std::move(icon)),
      operation_(std::move(operation)) {}

XAOperationWindowController::~XAOperationWindowController() { stopObserving(); }

void XAOperationWindowController::windowDidLoad() {
    XAWindowController::windowDidLoad();
    QWidget *content = window()->contentView();
    imageView_ = xa_plainLabel(QString(), content);
    if (!iconImage_.isNull()) {
        // The icon is fitted inside 64×64 with its ratio kept, e.g. 128×32 becomes 64×16.
        imageView_->setPixmap(QPixmap::fromImage(iconImage_).scaled(64, 64, Qt::KeepAspectRatio));
    }
    titleField_ = xa_plainLabel(title_, content);
    QFont font = titleField_->font();
    font.setBold(true);
    titleField_->setFont(font);
    infoField_ = xa_plainLabel(message_, content);
    titleField_->setTextFormat(Qt::PlainText);
    infoField_->setTextFormat(Qt::PlainText);
    infoField_->setWordWrap(true);
    progressIndicator_ = new QProgressBar(content);
    // A range of 0..1 shows a still, empty bar; setting 0..0 later turns it into Qt's busy
    // indicator.
    progressIndicator_->setRange(0, 1);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), content);
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelPressed(); });
    auto *layout = new QGridLayout(content);
    layout->addWidget(imageView_, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(titleField_, 0, 1);
    layout->addWidget(infoField_, 1, 1);
    layout->addWidget(progressIndicator_, 2, 1);
    layout->addWidget(cancelButton_, 3, 1, Qt::AlignRight);
}

void XAOperationWindowController::xa_beginOperationModalInParent(QWidget *parent, SheetCallback callback) {
    xa_showModalInParent(parent, std::move(callback));
    QPointer<XAOperationWindowController> self(this);
    // The observer may fire on the operation's thread, so it only posts to the GUI thread; the
    // QPointer lets a controller deleted before that hop skip handleCompletion.
    finishedObservation_ = operation_->addFinishedObserver([self](XAOperation &) {
        XADispatchToMain([self] {
            if (self) {
                self->handleCompletion();
            }
        });
    });
    progressIndicator_->setRange(0, 0); // busy
    std::shared_ptr<XAOperation> operation = operation_;
    // The task holds its own shared pointer, so the operation outlives the controller if the sheet
    // goes first.
    XADispatchToGlobal([operation] { operation->start(); });
}

void XAOperationWindowController::cancelPressed() {
    operation_->cancel();
    // Cancel ends the sheet at once without waiting for the operation to stop; the return code is
    // read from operation_->isCancelled().
    handleCompletion();
}

bool XAOperationWindowController::windowShouldClose() {
    cancelPressed();
    return false; // the sheet has ended itself
}

void XAOperationWindowController::stopObserving() {
    // Zero means no observation, so a second call, or the destructor after completion, does
    // nothing.
    if (finishedObservation_) {
        operation_->removeFinishedObserver(finishedObservation_);
        finishedObservation_ = 0;
    }
}

void XAOperationWindowController::handleCompletion() {
    if (completed_) {
        return; // a finish after Cancel: the sheet has already ended
    }
    completed_ = true;
    stopObserving();
    progressIndicator_->setRange(0, 1);
    xa_endSelfSheetWithReturnCode(operation_->isCancelled() ? 0 : 1);
}
