#include "app/controls/XAAlerts.h"
#include "app/shell/XASharedService.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QMessageBox::Icon iconForStyle(XAAlertStyle style) {
    switch (style) {
    case XAAlertStyle::Critical:
        return QMessageBox::Critical;
    case XAAlertStyle::Informational:
        return QMessageBox::Information;
    case XAAlertStyle::Warning:
        break;
    }
    return QMessageBox::Warning;
}

// The alert's check boxes in the message box: the suppression box as its own check box, the accessory below it.
struct CheckBoxes {
    QPointer<QCheckBox> suppression;
    QPointer<QCheckBox> accessory;

    CheckBoxes(QMessageBox *box, const XAAlert &alert) {
        if (alert.suppressionButtonTitle) {
            suppression = new QCheckBox(*alert.suppressionButtonTitle, box);
            suppression->setChecked(alert.suppressionButtonChecked);
            box->setCheckBox(suppression);
        }
        if (alert.accessoryCheckBoxTitle) {
            accessory = new QCheckBox(*alert.accessoryCheckBoxTitle, box);
            accessory->setChecked(alert.accessoryCheckBoxChecked);
            if (suppression) {
                accessory->setFont(suppression->font());
            }
            if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
                grid->addWidget(accessory, grid->rowCount(), 1);
            }
        }
    }
    XAAlert statesInto(XAAlert alert) const {
        if (suppression) {
            alert.suppressionButtonChecked = suppression->isChecked();
        }
        if (accessory) {
            alert.accessoryCheckBoxChecked = accessory->isChecked();
        }
        return alert;
    }
};

// Set on a message box that was withdrawn: it answers nothing, even where hiding it reports it finished.
constexpr const char *kWithdrawnProperty = "xa_alertWithdrawn";

bool wasWithdrawn(const QMessageBox *box) { return box->property(kWithdrawnProperty).toBool(); }

// Ends the message box as Cancel whenever it is dismissed without a button: by Escape, by the title bar's close or
// by the window manager. QMessageBox alone ignores a close when it finds no escape button among buttons of one role,
// and a window-modal box closed from the title bar reports finished() before it records its escape button, so the box
// would seem answered by no button at all.
class XAAlertDismissal : public QObject {
public:
    explicit XAAlertDismissal(QMessageBox *box) : QObject(box), box_(box) { box->installEventFilter(this); }
    bool happened() const { return happened_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
        if (!escape && (event->type() != QEvent::Close || box_->clickedButton())) {
            return false;
        }
        happened_ = true;
        box_->reject();
        return true;
    }

private:
    QMessageBox *box_;
    bool happened_ = false;
};

class XAMessageBoxPresenter : public XAAlertPresenter {
public:
    void withdrawSheet(QWidget *window, const QString &title) override {
        for (QMessageBox *box : window->findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly)) {
            if (box->isVisible() && box->text() == title && !wasWithdrawn(box)) {
                box->setProperty(kWithdrawnProperty, true);
                box->hide();
                box->deleteLater();
            }
        }
    }

    void present(const XAAlert &alert, QWidget *window, Handler handler) override {
        // The title is the alert's first line; window managers show a window's title in its frame, where the
        // application's name is all an alert needs.
        auto *box = new QMessageBox(iconForStyle(alert.style), QGuiApplication::applicationDisplayName(), alert.title,
                                    QMessageBox::NoButton, window);
        box->setInformativeText(alert.message);
        // Alerts quote names of files and projects: never read as markup.
        box->setTextFormat(Qt::PlainText);
        for (QLabel *label : box->findChildren<QLabel *>()) {
            label->setTextFormat(Qt::PlainText);
        }
        box->setAttribute(Qt::WA_DeleteOnClose);
        const CheckBoxes checkBoxes(box, alert);
        const QStringList titles = alert.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : alert.buttons;
        QList<QAbstractButton *> buttons;
        for (const QString &title : titles) {
            buttons.append(box->addButton(title, QMessageBox::AcceptRole));
        }
        const qsizetype cancelIndex = titles.indexOf(QStringLiteral("Cancel"));
        auto *dismissal = new XAAlertDismissal(box);
        auto responseOf = [buttons, box, cancelIndex, dismissal] {
            const qsizetype index = dismissal->happened() ? cancelIndex : buttons.indexOf(box->clickedButton());
            return index < 0 ? XAAlertDismissedReturn : XAAlertFirstButtonReturn + static_cast<int>(index);
        };
        if (window) {
            box->setWindowModality(Qt::WindowModal);
            QObject::connect(box, &QMessageBox::finished, box, [box, alert, handler, responseOf, checkBoxes](int) {
                if (handler && !wasWithdrawn(box)) {
                    handler(checkBoxes.statesInto(alert), responseOf());
                }
            });
            box->open();
            return;
        }
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->exec();
        const int response = responseOf();
        const XAAlert answered = checkBoxes.statesInto(alert);
        delete box;
        if (handler) {
            handler(answered, response);
        }
    }
};

using SharedPresenter = XASharedService<XAAlertPresenter, XAMessageBoxPresenter>;

} // namespace

XAAlertPresenter &XAAlertPresenter::shared() { return SharedPresenter::get(); }

void XAAlertPresenter::setShared(std::shared_ptr<XAAlertPresenter> presenter) {
    SharedPresenter::set(std::move(presenter));
}

XAAlert xa_alertWithTitle(const QString &title, const QString &message, XAAlertStyle style,
                          const QVariantList &buttons) {
    XAAlert alert{title, message, style, {}};
    for (const QVariant &button : buttons) {
        if (button.typeId() == QMetaType::QString) {
            alert.buttons.append(button.toString());
        }
    }
    return alert;
}

void xa_showOKTitle(const QString &title, const QString &message) {
    XAAlertPresenter::shared().present({title, message, XAAlertStyle::Informational, {QStringLiteral("OK")}}, nullptr,
                                       nullptr);
}

void xa_showInWindow(QWidget *window, const QString &title, const QString &message, XAAlertStyle style,
                     const QVariantList &buttons, XAAlertPresenter::Handler handler) {
    XAAlertPresenter::shared().present(xa_alertWithTitle(title, message, style, buttons), window, std::move(handler));
}

void xa_showInWindow(QWidget *window, const QString &title, const QString &message, const QVariantList &buttons,
                     XAAlertPresenter::Handler handler) {
    xa_showInWindow(window, title, message, XAAlertStyle::Informational, buttons, std::move(handler));
}
