/*
 * A one-line QTextEdit whose tokens are object replacement characters carrying a custom object
 * format with the token text as a property. TokenObject, registered as the layout handler for that
 * format, sizes and draws each token through a cell cached per token text and made by the
 * delegate. The text after the last token is the editing text: Return, Enter, Tab or Backtab pass
 * it to the delegate's shouldAddObjects and replace it with the tokens accepted. Each text change
 * resets the current character format to plain and asks the delegate for completions, shown in a
 * QCompleter popup whose Return keys the field filters itself. Backspace, Delete and Escape are
 * offered to the delegate before the field acts on them.
 */
#include "app/diagnostics/XATokenField.h"

#include "app/controls/XAFocusRing.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QCompleter>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextObjectInterface>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// The object type and property tie each token's character format to the handler registered in the
// constructor; tokens() and cellAtPosition recognise tokens by this type.
constexpr int kTokenObjectType = QTextFormat::UserObject + 43;
constexpr int kTokenTextProperty = QTextFormat::UserProperty + 43;
// updateCapsule rounds the corners by half of this fixed height.
constexpr int kFieldHeight = 24;

QColor selectionBackground() { return QColor(57, 81, 133); }

} // namespace

// Lays out and draws the tokens of the field's text through the cells its delegate makes.
class XATokenField::TokenObject : public QObject, public QTextObjectInterface {
public:
    // Parented to the field, so it is destroyed with it.
    explicit TokenObject(XATokenField *field) : QObject(field), field_(field) {}

    // registerHandler only accepts an object that qobject_cast resolves to QTextObjectInterface;
    // without Q_INTERFACES this override answers that interface id by hand.
    void *qt_metacast(const char *name) override {
        if (name && std::strcmp(name, qobject_interface_iid<QTextObjectInterface *>()) == 0) {
            return static_cast<QTextObjectInterface *>(this);
        }
        return QObject::qt_metacast(name);
    }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override {
        return cellFor(format.property(kTokenTextProperty).toString())->cellSize();
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int position,
                    const QTextFormat &format) override {
        XATokenTextAttachmentCell *cell = cellFor(format.property(kTokenTextProperty).toString());
        // Tokens inside the selection of the focused field get a different drawing mode from the
        // others.
        cell->setTokenDrawingMode(isSelected(position) ? 2 : 0);
        cell->drawTokenWithFrame(painter, rect);
    }

    // Cells are cached by token text, so equal tokens share one cell and its font is set once,
    // when it is made.
    XATokenTextAttachmentCell *cellFor(const QString &token) {
        auto found = cells_.find(token);
        if (found == cells_.end()) {
            std::unique_ptr<XATokenTextAttachmentCell> cell =
                field_->delegate() ? field_->delegate()->attachmentCellForRepresentedObject(token) : nullptr;
            // With no delegate, or a delegate that returns null, a plain cell for the token is
            // used.
            if (!cell) {
                cell = std::make_unique<XATokenTextAttachmentCell>(token);
            }
            cell->setFont(field_->font());
            found = cells_.emplace(token, std::move(cell)).first;
        }
        return found->second.get();
    }

    void forgetCells() { cells_.clear(); }

private:
    bool isSelected(int position) const {
        const QTextCursor cursor = field_->textCursor();
        // The range is half-open: a token at selectionEnd itself is not drawn selected.
        return field_->hasFocus() && cursor.hasSelection() && position >= cursor.selectionStart() &&
               position < cursor.selectionEnd();
    }

    XATokenField *field_;
    std::map<QString, std::unique_ptr<XATokenTextAttachmentCell>> cells_;
};

XATokenField::XATokenField(QWidget *parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab must reach keyPressEvent, where it turns the editing text into a token;
    // focusNextPrevChild decides when Tab moves the focus.
    setTabChangesFocus(false);
    setFixedHeight(kFieldHeight);
    document()->setDocumentMargin(3);
    tokenObject_ = new TokenObject(this);
    // From here on, every character whose format has kTokenObjectType is laid out and drawn by
    // tokenObject_.
    document()->documentLayout()->registerHandler(kTokenObjectType, tokenObject_);

    QPalette colours = palette();
    colours.setColor(QPalette::Text, textColor());
    colours.setColor(QPalette::Highlight, selectionBackground());
    colours.setColor(QPalette::HighlightedText, textColor());
    colours.setColor(QPalette::PlaceholderText, QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    setPalette(colours);
    setCursorWidth(1);
    updateCapsule();
    xa_showFocusRingOver(this, kFieldHeight / 2.0);

    completionModel_ = new QStringListModel(this);
    completer_ = new QCompleter(completionModel_, this);
    // The popup matches the delegate's list against the typed prefix, ignoring case.
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    completer_->setWidget(this);
    connect(completer_, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &completion) { insertCompletion(completion); });
    // Installed after the completer's own filter, so it sees the list's keys first.
    completer_->popup()->installEventFilter(this);
    // The format is reset before completions are looked up, so text typed right after a token is
    // plain.
    connect(this, &QTextEdit::textChanged, this, [this] {
        keepTextFormat();
        updateCompletions();
    });
}

XATokenField::~XATokenField() = default;

QColor XATokenField::textColor() { return QColor::fromRgbF(0.9f, 0.9f, 0.9f); }

void XATokenField::updateCapsule() {
    // A capsule: the corner radius is half the height, whatever the height.
    setStyleSheet(QStringLiteral("QTextEdit { background-color: rgb(20, 20, 20); border: 1px solid rgb(20, 20, 20);"
                                 " border-radius: %1px; padding-left: 4px; padding-right: 4px; }")
                      .arg(height() / 2));
}

void XATokenField::resizeEvent(QResizeEvent *event) {
    // Restyling after each resize keeps the corner radius at half the current height.
    QTextEdit::resizeEvent(event);
    updateCapsule();
}

QStringList XATokenField::tokens() const {
    QStringList result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().objectType() != kTokenObjectType) {
                continue;
            }
            // Adjacent tokens with equal formats may share one fragment: one token per replacement character.
            for (int i = 0; i < fragment.length(); ++i) {
                // For example, one fragment of length 2 carrying "error" yields "error" twice.
                result.append(fragment.charFormat().property(kTokenTextProperty).toString());
            }
        }
    }
    return result;
}

QString XATokenField::editingText() const {
    QString text = toPlainText();
    // All replacement characters are removed, so text typed between tokens also counts; " foo "
    // becomes "foo".
    text.remove(QChar::ObjectReplacementCharacter);
    return text.trimmed();
}

QStringList XATokenField::objectValue() const {
    QStringList value = tokens();
    if (!editingText().isEmpty()) {
        // For example, tokens "a" and "b" with "c" typed give {"a", "b", "c"}.
        value.append(editingText());
    }
    return value;
}

// Each token is one character of plain text, so a field holding only tokens has content.
bool XATokenField::hasContent() const { return !toPlainText().isEmpty(); }

void XATokenField::setTokens(const QStringList &tokens) {
    clear();
    QTextCursor cursor(document());
    for (const QString &token : tokens) {
        insertToken(cursor, token);
    }
    setTextCursor(cursor);
}

void XATokenField::insertToken(QTextCursor &cursor, const QString &token) {
    QTextCharFormat format;
    format.setObjectType(kTokenObjectType);
    format.setProperty(kTokenTextProperty, token);
    // As styled text the tool tip wraps at a readable width; plain text would make one line across the screen.
    format.setToolTip(QStringLiteral("<p>%1</p>").arg(XATokenTextAttachmentCell(token).explanation().toHtmlEscaped()));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    // Resetting the format keeps text typed after the token from becoming part of a token.
    cursor.setCharFormat(QTextCharFormat());
}

XATokenTextAttachmentCell *XATokenField::cellAtPosition(int position) const {
    // Selecting the one character after the position reads that character's format; plain text or
    // a position at the end gives null.
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat format = cursor.charFormat();
    if (format.objectType() != kTokenObjectType) {
        return nullptr;
    }
    return tokenObject_->cellFor(format.property(kTokenTextProperty).toString());
}

void XATokenField::tokenizeEditingText() {
    const QString text = editingText();
    if (text.isEmpty()) {
        return;
    }
    const QStringList finished{text};
    // The new tokens go at the end, so the index is the count of existing tokens.
    const int index = static_cast<int>(tokens().size());
    // A delegate may return fewer, none or changed tokens; with none the typed text is just
    // removed.
    const QStringList accepted = delegate_ ? delegate_->shouldAddObjects(finished, index) : finished;
    // The unfinished text is what follows the last token; it is replaced by the accepted tokens.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const QString plain = toPlainText();
    const int lastToken = static_cast<int>(plain.lastIndexOf(QChar::ObjectReplacementCharacter));
    cursor.setPosition(lastToken + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    for (const QString &token : accepted) {
        insertToken(cursor, token);
    }
    setTextCursor(cursor);
    // A list still open for the old text would stay over the new tokens.
    completer_->popup()->hide();
}

// One Return applies what is typed, also while the completion list is open: the completion chosen in the list, or
// else the text as it stands. Tab only takes the chosen completion, so that it can still be edited.
bool XATokenField::eventFilter(QObject *watched, QEvent *event) {
    if (!completer_ || watched != completer_->popup() || event->type() != QEvent::KeyPress) {
        // Events of other objects, and non-key events of the popup, take the base class's route.
        return QTextEdit::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        // Other keys go on to the completer, which moves through the list with them.
        return false;
    }
    const QModelIndex chosen = completer_->popup()->currentIndex();
    completer_->popup()->hide();
    // Without a current row the text is tokenized as typed.
    if (chosen.isValid()) {
        insertCompletion(chosen.data().toString());
    }
    tokenizeEditingText();
    // Consuming the key keeps the completer from also activating the row and inserting it a second
    // time.
    return true;
}

void XATokenField::keyPressEvent(QKeyEvent *event) {
    if (completer_->popup()->isVisible() && event->key() == Qt::Key_Tab) {
        event->ignore(); // the completer's popup takes the choice
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // These keys end the editing text as a token instead of inserting a line break or tab.
        tokenizeEditingText();
        return;
    case Qt::Key_Escape:
        // The completer hands its popup's keys to the field first: an open list takes the first Escape alone, and
        // only an Escape without a list empties the field. Escape stops here either way.
        if (completer_->popup()->isVisible()) {
            completer_->popup()->hide();
        } else if (hasContent() &&
                   !(delegate_ && delegate_->doCommandBySelector(this, XATokenFieldCommand::CancelOperation))) {
            clear();
        }
        event->accept();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        const XATokenFieldCommand command = event->key() == Qt::Key_Backspace ? XATokenFieldCommand::DeleteBackward
                                                                              : XATokenFieldCommand::DeleteForward;
        // A delegate that performed the deletion itself stops the field's own deletion.
        if (delegate_ && delegate_->doCommandBySelector(this, command)) {
            return;
        }
        break;
    }
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
}

// Tab and Shift+Tab end the typed text as a token first; only with nothing typed do they move the focus on.
bool XATokenField::focusNextPrevChild(bool next) {
    // Only with no editing text does the base class move the focus; otherwise false keeps the
    // focus in the field.
    return editingText().isEmpty() && QAbstractScrollArea::focusNextPrevChild(next);
}

void XATokenField::focusOutEvent(QFocusEvent *event) {
    QTextEdit::focusOutEvent(event);
    viewport()->update(); // tokens are drawn selected only while the field has the focus
}

// Only text is accepted; data without text cannot be dropped or pasted.
bool XATokenField::canInsertFromMimeData(const QMimeData *source) const { return source->hasText(); }

void XATokenField::insertFromMimeData(const QMimeData *source) {
    // Styled text loses its attributes; line breaks would leave the one line.
    QString text = source->text();
    // Both characters are replaced, so a CRLF break becomes two spaces.
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    QTextCursor cursor = textCursor();
    // An empty format keeps pasted text from taking the format of a neighbouring token.
    cursor.insertText(text, QTextCharFormat());
    setTextCursor(cursor);
}

void XATokenField::keepTextFormat() {
    QTextCharFormat format = currentCharFormat();
    // The format is replaced when the cursor has picked up a token's format or another foreground
    // colour.
    if (format.objectType() == kTokenObjectType || format.foreground().color() != textColor()) {
        QTextCharFormat plain;
        plain.setForeground(textColor());
        setCurrentCharFormat(plain);
    }
}

void XATokenField::updateCompletions() {
    // While insertCompletion edits the text, its textChanged must not reopen the list.
    if (updatingCompletions_ || !delegate_) {
        return;
    }
    const QString typed = editingText();
    if (typed.isEmpty()) {
        completer_->popup()->hide();
        return;
    }
    completionModel_->setStringList(delegate_->completionsForSubstring(typed));
    completer_->setCompletionPrefix(typed);
    // The list opens only with matches and while the field has the focus.
    if (completer_->completionCount() > 0 && hasFocus()) {
        // The popup is anchored at the cursor's x position, spanning the field's height.
        completer_->complete(QRect(cursorRect().left(), 0, completionListWidth(), height()));
    } else {
        completer_->popup()->hide();
    }
}

int XATokenField::completionListWidth() const {
    QAbstractItemView *list = completer_->popup();
    // For example, entries 180 wide with a frame of 1 give 182, which the clamp raises to 240.
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (completer_->completionCount() > completer_->maxVisibleItems()) {
        width += list->verticalScrollBar()->sizeHint().width();
    }
    return std::clamp(width, kMinimumCompletionListWidth, screen()->availableGeometry().width());
}

void XATokenField::insertCompletion(const QString &completion) {
    // The flag stops updateCompletions from reopening the list for the inserted completion.
    updatingCompletions_ = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const int lastToken = static_cast<int>(toPlainText().lastIndexOf(QChar::ObjectReplacementCharacter));
    // The completion replaces the editing text after the last token as plain text, not as a token,
    // so it can still be edited before Return.
    cursor.setPosition(lastToken + 1, QTextCursor::KeepAnchor);
    cursor.insertText(completion, QTextCharFormat());
    setTextCursor(cursor);
    updatingCompletions_ = false;
}
