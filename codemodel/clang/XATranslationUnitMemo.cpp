/*
 * Keeps a stack of open memos for each thread, held in one thread_local pointer: each constructor
 * pushes itself and its destructor puts back the memo it displaced, so memos must end in reverse
 * order of opening. The two lookups return the top memo only when the unit matches it. Answers sit
 * in three maps, keyed by a question with a cursor, with a file, or alone, and a later store
 * replaces an earlier answer.
 */
#include "codemodel/clang/XATranslationUnitMemo.h"

#include <functional>

namespace {

// The innermost open memo of this thread; null when none is open.
thread_local XATranslationUnitMemo *openMemo = nullptr;

} // namespace

XATranslationUnitMemo::XATranslationUnitMemo(CXTranslationUnit unit) : unit_(unit), previous_(openMemo) {
    openMemo = this;
}

// Putting back the displaced memo, rather than null, keeps an outer memo open after a nested one
// closes.
XATranslationUnitMemo::~XATranslationUnitMemo() { openMemo = previous_; }

XATranslationUnitMemo *XATranslationUnitMemo::memoForCursor(CXCursor cursor) {
    // An outer memo set aside by a nested one is not searched.
    if (!openMemo || XALibclang::fn().clang_Cursor_getTranslationUnit(cursor) != openMemo->unit_) {
        return nullptr;
    }
    return openMemo;
}

XATranslationUnitMemo *XATranslationUnitMemo::memoForUnit(CXTranslationUnit unit) {
    return openMemo && openMemo->unit_ == unit ? openMemo : nullptr;
}

const XATranslationUnitMemo::Answer *XATranslationUnitMemo::find(std::string_view question, CXCursor cursor) const {
    const auto found = answers_.find(Key{question, cursor});
    return found == answers_.end() ? nullptr : &found->second;
}

void XATranslationUnitMemo::store(std::string_view question, CXCursor cursor, Answer answer) {
    answers_.insert_or_assign(Key{question, cursor}, answer);
}

const XATranslationUnitMemo::Answer *XATranslationUnitMemo::find(std::string_view question, CXFile file) const {
    const auto found = fileAnswers_.find({question, file});
    return found == fileAnswers_.end() ? nullptr : &found->second;
}

void XATranslationUnitMemo::store(std::string_view question, CXFile file, Answer answer) {
    fileAnswers_.insert_or_assign({question, file}, answer);
}

const std::any *XATranslationUnitMemo::findUnitValue(std::string_view question) const {
    const auto found = unitValues_.find(question);
    return found == unitValues_.end() ? nullptr : &found->second;
}

void XATranslationUnitMemo::storeUnitValue(std::string_view question, std::any value) {
    unitValues_.insert_or_assign(question, std::move(value));
}

std::size_t XATranslationUnitMemo::FileKeyHash::operator()(const std::pair<std::string_view, CXFile> &key) const {
    // Questions are compared by their text, so two literals with the same text share answers.
    return std::hash<std::string_view>()(key.first) * 31 + std::hash<const void *>()(key.second);
}

std::size_t XATranslationUnitMemo::KeyHash::operator()(const Key &key) const {
    // Hash and equality both go through libclang, so cursors that clang_equalCursors treats as
    // equal land on the same entry.
    return std::hash<std::string_view>()(key.question) * 31 + XALibclang::fn().clang_hashCursor(key.cursor);
}

bool XATranslationUnitMemo::KeyEqual::operator()(const Key &left, const Key &right) const {
    return left.question == right.question && XALibclang::fn().clang_equalCursors(left.cursor, right.cursor) != 0;
}
