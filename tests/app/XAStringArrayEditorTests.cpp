// The list editor: starting values, adding and removing rows, validation with its alert, and reordering by dragging
// rows by their positions.

#include "app/config/XAStringArrayEditorWindowController.h"
#include "app/config/XAStringArrayModel.h"
#include "app/controls/XAQtConversions.h"
#include "app/shell/XAWindow.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

using Strings = std::vector<std::string>;

// Turns a data row's QStringList into the vector of std::string the editor takes, keeping the
// order.
Strings strings(const QStringList &list) {
    Strings result;
    for (const QString &text : list) {
        result.push_back(text.toStdString());
    }
    return result;
}

// Digits, or an empty element, which the editor leaves out of its value.
std::optional<std::string> digitsOrNothing(const std::optional<std::string> &element) {
    // An empty string passes as well, because find_first_not_of on it returns npos; a missing
    // element fails.
    if (element && element->find_first_not_of("0123456789") == std::string::npos) {
        return std::nullopt;
    }
    return std::string("Value must be a number");
}

// The same as digitsOrNothing, except that an empty string fails too.
std::optional<std::string> digitsOnly(const std::optional<std::string> &element) {
    if (element && !element->empty() && element->find_first_not_of("0123456789") == std::string::npos) {
        return std::nullopt;
    }
    return std::string("Value must be a number");
}

// An editor shown as a sheet on its own parent window; `returnCode` is set when the sheet ends.
struct ShownEditor {
    // Declared first, so it is destroyed after the editor shown on it.
    QWidget parent;
    std::shared_ptr<XAStringArrayEditorWindowController> editor;
    // Empty while the sheet is open. In these tests it becomes 1 on save and 0 on cancel.
    std::optional<int> returnCode;

    ShownEditor(const std::optional<Strings> &values, XAStringArrayEditorWindowController::Validator validator) {
        editor = std::make_shared<XAStringArrayEditorWindowController>(QStringLiteral("Allowed names"), values,
                                                                       std::move(validator));
        parent.resize(500, 400);
        parent.show();
        // The callback stores the code the sheet ended with.
        editor->xa_showModalInParent(&parent, [this](XAWindowController *, int code) { returnCode = code; });
    }
    // Index of a row in the list's single column.
    QModelIndex index(int row) const { return editor->tableView()->model()->index(row, 0); }
    // Clears the selection, then selects exactly the given rows.
    void select(const QList<int> &rows) {
        editor->tableView()->clearSelection();
        for (int row : rows) {
            editor->tableView()->selectionModel()->select(index(row), QItemSelectionModel::Select);
        }
    }
};

} // namespace

class XAStringArrayEditorTests : public QObject {
    Q_OBJECT

private slots:
    void init() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
    }
    void cleanup() { environment_.reset(); }

    // No starting values: the list is empty, and saving ends the sheet with 1 and an empty value,
    // without an alert.
    void noValuesGiveAnEmptyListThatSavesAsEmpty() {
        ShownEditor shown(std::nullopt, digitsOnly);
        QCOMPARE(shown.editor->optionNameField()->text(), QStringLiteral("Allowed names"));
        QCOMPARE(shown.editor->tableView()->model()->rowCount(), 0);
        shown.editor->saveButtonPressed();
        QCOMPARE(shown.returnCode, std::optional(1));
        QVERIFY(shown.editor->editedArrayValue().empty());
        QVERIFY(alerts_->shown().empty());
    }

    // "+" shows a new row in edit mode, also while another row is being edited; rows left empty are not part of the
    // saved value, and the view never loses track of its editors.
    void anAddedRowIsEditedAtOnceAndEmptyRowsAreNotSaved() {
        // Any warning mentioning closeEditor fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("closeEditor")));
        Strings values;
        // Thirty rows overflow the visible list, so the new row, index 30, must be scrolled into
        // view.
        for (int i = 1; i <= 30; ++i) { // more than the list shows: a new row is below its end
            values.push_back(std::to_string(i));
        }
        ShownEditor shown(values, digitsOrNothing);
        QVERIFY(QTest::qWaitForWindowExposed(shown.editor->window()));
        QCOMPARE(shown.editor->window()->windowTitle(), QStringLiteral("Allowed names")); // the option, in the frame
        QListView *table = shown.editor->tableView();
        // The row's line edit, but only if it exists and is visible; otherwise null.
        auto editorOfRow = [&](int row) {
            auto *field = qobject_cast<QLineEdit *>(table->indexWidget(shown.index(row)));
            return field && field->isVisible() ? field : nullptr;
        };
        QTest::mouseClick(shown.editor->addButton(), Qt::LeftButton);
        // The new row gets a visible editor with focus and becomes the current row.
        QVERIFY(XAWaitFor([&] { return editorOfRow(30) && editorOfRow(30)->hasFocus(); }));
        QCOMPARE(table->currentIndex().row(), 30);
        const QRect newRow = table->visualRect(shown.index(30));
        // The new row is at least one line of text high and lies wholly inside the viewport.
        QVERIFY2(newRow.height() >= table->fontMetrics().height() && table->viewport()->rect().contains(newRow),
                 qPrintable(QStringLiteral("row at %1,%2 of height %3 in a list %4 high")
                                .arg(newRow.x())
                                .arg(newRow.y())
                                .arg(newRow.height())
                                .arg(table->viewport()->height())));
        XASaveScreenshot(shown.editor->window(), QStringLiteral("list-editor-added-row"));

        // A new row left empty goes when its editing ends: here by the next "+".
        QTest::mouseClick(shown.editor->addButton(), Qt::LeftButton);
        QVERIFY(XAWaitFor([&] { return editorOfRow(30) && editorOfRow(30)->hasFocus(); }));
        // The empty row at index 30 was dropped and the new one took its place, so there are still
        // 31 rows.
        QCOMPARE(shown.editor->rows().size(), std::size_t(31));
        QTest::keyClicks(editorOfRow(30), "42");
        QTest::keyClick(editorOfRow(30), Qt::Key_Return);
        QVERIFY(XAWaitFor([&] { return shown.editor->rows().back() == "42"; })); // the editor commits queued
        QCOMPARE(shown.editor->rows().size(), std::size_t(31));
        QTest::mouseClick(shown.editor->addButton(), Qt::LeftButton);
        // Index 31 is the next new row; the alert counts from one, so it is "Item #32".
        QVERIFY(XAWaitFor([&] { return editorOfRow(31) != nullptr; }));
        QTest::keyClicks(editorOfRow(31), "x"); // invalid: the sheet must not end with it
        QTest::mouseClick(shown.editor->saveButton(), Qt::LeftButton);
        // An invalid row stops the save: no return code, and an alert.
        QVERIFY(!shown.returnCode);
        QCOMPARE(alerts_->shown().back().alert.message, QStringLiteral("Item #32: Value must be a number"));
        // Emptied and left, the row goes from the list too.
        shown.editor->setValueOfRow(31, "");
        QVERIFY(XAWaitFor([&] { return shown.editor->rows().size() == 31; }));
        QTest::mouseClick(shown.editor->saveButton(), Qt::LeftButton);
        QCOMPARE(shown.returnCode, std::optional(1));
        values.push_back("42");
        // The 30 starting values plus "42"; neither emptied row is in the value.
        QCOMPARE(shown.editor->editedArrayValue(), values); // the rows left empty are no elements
    }

    // Each data row gives the values, the alert title, which counts the invalid items in singular
    // or plural, and the full message.
    void invalidRowsAreListedInOneAlertAndKeepTheSheetOpen_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("two") << QStringList{"x", "1", "y"} << QStringLiteral("2 Invalid values")
                             << QStringLiteral("Item #1: Value must be a number\nItem #3: Value must be a number");
        QTest::newRow("one") << QStringList{"1", "2", "z"} << QStringLiteral("1 Invalid value")
                             << QStringLiteral("Item #3: Value must be a number");
    }
    // Every invalid row has its own line, numbered from one, in a single alert, and the sheet
    // stays open.
    void invalidRowsAreListedInOneAlertAndKeepTheSheetOpen() {
        QFETCH(QStringList, values);
        QFETCH(QString, title);
        QFETCH(QString, message);
        ShownEditor shown(strings(values), digitsOnly);
        shown.editor->saveButtonPressed();
        QCOMPARE(alerts_->shown().size(), std::size_t(1));
        QCOMPARE(alerts_->shown()[0].alert.title, title);
        QCOMPARE(alerts_->shown()[0].alert.message, message);
        QVERIFY(!shown.returnCode);
        QVERIFY(shown.editor->window()->isVisible());
    }

    void invalidRowsAreRedWithTheirMessageAsToolTipUntilCorrected() {
        // Before any edit the editor has no per-row messages yet.
        ShownEditor shown(Strings{"1", "x"}, digitsOnly);
        QAbstractItemModel *model = shown.editor->tableView()->model();
        QVERIFY(!shown.editor->validationErrorMessagesForRows());
        // An edit validates every row: row 0 gets an empty message and row 1 its error.
        QVERIFY(model->setData(shown.index(0), QStringLiteral("2"), Qt::EditRole));
        QCOMPARE(shown.editor->editedArrayValue(), (Strings{"2", "x"}));
        QCOMPARE(*shown.editor->validationErrorMessagesForRows(), (Strings{"", "Value must be a number"}));
        // Valid rows have no foreground colour. Invalid rows are red, with their message as a
        // plain-text tool tip.
        QVERIFY(!model->data(shown.index(0), Qt::ForegroundRole).isValid());
        QCOMPARE(model->data(shown.index(1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(model->data(shown.index(1), Qt::ToolTipRole).toString(),
                 XAPlainTextToolTip(QStringLiteral("Value must be a number")));

        // Correcting the row takes the red away, and all values are then valid.
        model->setData(shown.index(1), QStringLiteral("3"), Qt::EditRole);
        QVERIFY(!model->data(shown.index(1), Qt::ForegroundRole).isValid());
        QVERIFY(shown.editor->allValuesAreValid());
    }

    void theRemoveButtonFollowsTheSelectionAndRemovesEverySelectedRow() {
        // With no validator, no value is checked.
        ShownEditor shown(Strings{"a", "b", "c", "d"}, nullptr);
        // Remove is disabled with no selection. It removes every selected row, and afterwards the
        // selection is empty and the button is disabled again.
        QVERIFY(!shown.editor->removeButton()->isEnabled());
        shown.select({0, 2});
        QVERIFY(shown.editor->removeButton()->isEnabled());
        shown.editor->removeButtonPressed();
        QCOMPARE(shown.editor->editedArrayValue(), (Strings{"b", "d"}));
        QVERIFY(!shown.editor->removeButton()->isEnabled());
    }

    void cancellingEndsTheSheetWithZero() {
        ShownEditor shown(Strings{"a"}, nullptr);
        shown.editor->cancelButtonPressed();
        QCOMPARE(shown.returnCode, std::optional(0));
    }

    // dropRow counts rows of the list before the move; the dragged rows land before that row in
    // their old order. Example: in a b c d, dragging rows 0 and 3 to 2 takes out a and d, leaves
    // one row, b, before c, so they go in at 1: b a d c, with rows 1 and 2 selected.
    void droppedRowsMoveByPosition_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<int>>("dragged");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::newRow("onto its own place")
            << QStringList{"a", "b", "c"} << QList<int>{1} << 1 << QStringList{"a", "b", "c"} << QList<int>{1};
        QTest::newRow("just below its own place")
            << QStringList{"a", "b", "c"} << QList<int>{1} << 2 << QStringList{"a", "b", "c"} << QList<int>{1};
        QTest::newRow("duplicate to the end keeps the other copy")
            << QStringList{"a", "b", "a"} << QList<int>{0} << 3 << QStringList{"b", "a", "a"} << QList<int>{2};
        QTest::newRow("two rows to the top") << QStringList{"a", "b", "c", "d"} << QList<int>{1, 3} << 0
                                             << QStringList{"b", "d", "a", "c"} << QList<int>{0, 1};
        QTest::newRow("two rows into the middle") << QStringList{"a", "b", "c", "d"} << QList<int>{0, 3} << 2
                                                  << QStringList{"b", "a", "d", "c"} << QList<int>{1, 2};
    }
    void droppedRowsMoveByPosition() {
        QFETCH(QStringList, values);
        QFETCH(QList<int>, dragged);
        QFETCH(int, dropRow);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, selectedAfter);
        ShownEditor shown(strings(values), nullptr);
        QAbstractItemModel *model = shown.editor->tableView()->model();
        QModelIndexList indexes;
        // The indexes are passed in reverse to show that the model sorts them.
        for (auto row = dragged.rbegin(); row != dragged.rend(); ++row) { // any order: rows travel sorted
            indexes << shown.index(*row);
        }
        std::unique_ptr<QMimeData> data(model->mimeData(indexes));
        // The drag data carries the editor's own type.
        QVERIFY(data->hasFormat(QStringLiteral("org.quenby.tessary.optionvalues.pboardtype")));
        // The action is a copy, yet the rows move rather than being copied.
        QVERIFY(model->canDropMimeData(data.get(), Qt::CopyAction, dropRow, 0, {}));
        QVERIFY(model->dropMimeData(data.get(), Qt::CopyAction, dropRow, 0, {}));
        QCOMPARE(shown.editor->editedArrayValue(), strings(expected));
        QList<int> selected;
        for (const QModelIndex &index : shown.editor->tableView()->selectionModel()->selectedIndexes()) {
            selected.push_back(index.row());
        }
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, selectedAfter);
    }

    void foreignDragDataIsRefused() {
        // Plain text is refused by both calls and leaves the values unchanged.
        ShownEditor shown(Strings{"a", "b"}, nullptr);
        QMimeData text;
        text.setText(QStringLiteral("a"));
        QAbstractItemModel *model = shown.editor->tableView()->model();
        QVERIFY(!model->canDropMimeData(&text, Qt::CopyAction, 0, 0, {}));
        QVERIFY(!model->dropMimeData(&text, Qt::CopyAction, 0, 0, {}));
        QCOMPARE(shown.editor->editedArrayValue(), (Strings{"a", "b"}));
    }

    void theEditorWithAnInvalidRowIsSavedAsAPicture() {
        ShownEditor shown(Strings{"12", "many", "40"}, digitsOnly);
        // Validating marks "many" red without any edit; row 2 is selected so the picture shows
        // both looks.
        shown.editor->validateValues();
        shown.select({2});
        QVERIFY(QTest::qWaitForWindowExposed(shown.editor->window()));
        QCOMPARE(shown.index(1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        const QString path = XASaveScreenshot(shown.editor->window(), QStringLiteral("list-editor"));
        QVERIFY(!QImage(path).isNull());
    }

private:
    // Owns the scripted alerts the tests read through alerts_.
    std::unique_ptr<XADesktopTestEnvironment> environment_;
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
};

XA_DESKTOP_TEST_MAIN(XAStringArrayEditorTests)
#include "XAStringArrayEditorTests.moc"
