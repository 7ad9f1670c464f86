#pragma once

// Answers about the cursors and files of one translation unit that rules ask again and again for the same cursor (is
// this method a property's accessor, is this variable marked unused, which categories has this class) or file (is it
// a system header) or about the whole unit (its methods by selector), kept while the unit is checked. The check of a
// file opens a memo for its unit on its thread; a question asked outside one, or about a cursor of another unit, is
// worked out each time. The memo is closed before its unit is disposed of, so no answer outlives the cursors it holds.

#include "codemodel/XALibclang.h"

#include <any>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

class XATranslationUnitMemo {
public:
    using Answer = std::variant<bool, CXCursor, std::vector<CXCursor>>;

    // Opens the memo of `unit` on this thread until the object ends; a memo opened before it is set aside meanwhile.
    explicit XATranslationUnitMemo(CXTranslationUnit unit);
    ~XATranslationUnitMemo();
    XATranslationUnitMemo(const XATranslationUnitMemo &) = delete;
    XATranslationUnitMemo &operator=(const XATranslationUnitMemo &) = delete;

    // The open memo of this thread when the cursor belongs to its unit; null otherwise.
    static XATranslationUnitMemo *memoForCursor(CXCursor cursor);
    // The open memo of this thread when it is that of `unit`; null otherwise.
    static XATranslationUnitMemo *memoForUnit(CXTranslationUnit unit);

    const Answer *find(std::string_view question, CXCursor cursor) const;
    void store(std::string_view question, CXCursor cursor, Answer answer);
    // Answers about a file of the unit: a file's handle stands for it while its unit lives.
    const Answer *find(std::string_view question, CXFile file) const;
    void store(std::string_view question, CXFile file, Answer answer);
    // A value about the whole unit (an index of its declarations) of any type, kept as a shared pointer to it.
    const std::any *findUnitValue(std::string_view question) const;
    void storeUnitValue(std::string_view question, std::any value);

private:
    struct Key {
        std::string_view question; // a string literal, which lives as long as the program
        CXCursor cursor;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const;
    };
    struct KeyEqual {
        bool operator()(const Key &left, const Key &right) const;
    };

    struct FileKeyHash {
        std::size_t operator()(const std::pair<std::string_view, CXFile> &key) const;
    };

    CXTranslationUnit unit_;
    XATranslationUnitMemo *previous_;
    std::unordered_map<Key, Answer, KeyHash, KeyEqual> answers_;
    std::unordered_map<std::pair<std::string_view, CXFile>, Answer, FileKeyHash> fileAnswers_;
    std::unordered_map<std::string_view, std::any> unitValues_;
};

// The answer found in `memo`, else the one `compute` gives, which an open memo then remembers.
template <typename T, typename Subject, typename Compute>
T XAMemoisedAnswerIn(XATranslationUnitMemo *memo, std::string_view question, Subject subject, Compute compute) {
    if (!memo) {
        return compute();
    }
    if (const XATranslationUnitMemo::Answer *known = memo->find(question, subject)) {
        if (const T *answer = std::get_if<T>(known)) {
            return *answer;
        }
    }
    const T answer = compute();
    memo->store(question, subject, answer);
    return answer;
}

// The answer of `question` (a string literal naming it) about `cursor`: computed by `compute` the first time it is
// asked while the cursor's unit has an open memo, then remembered. T is bool, CXCursor or a list of cursors.
template <typename T, typename Compute>
T XAMemoisedAnswer(std::string_view question, CXCursor cursor, Compute compute) {
    return XAMemoisedAnswerIn<T>(XATranslationUnitMemo::memoForCursor(cursor), question, cursor, compute);
}

// The same for a question about `file` of `unit`.
template <typename T, typename Compute>
T XAMemoisedFileAnswer(std::string_view question, CXTranslationUnit unit, CXFile file, Compute compute) {
    return XAMemoisedAnswerIn<T>(XATranslationUnitMemo::memoForUnit(unit), question, file, compute);
}

// The value of `question` (a string literal naming it) about the whole of `unit`: built by `build`, which returns a T,
// the first time it is asked while the unit has an open memo, then shared; built anew each time otherwise.
template <typename T, typename Build>
std::shared_ptr<const T> XAMemoisedUnitValue(std::string_view question, CXTranslationUnit unit, Build build) {
    XATranslationUnitMemo *memo = XATranslationUnitMemo::memoForUnit(unit);
    if (memo) {
        if (const std::any *known = memo->findUnitValue(question)) {
            if (const auto *value = std::any_cast<std::shared_ptr<const T>>(known)) {
                return *value;
            }
        }
    }
    auto value = std::make_shared<const T>(build());
    if (memo) {
        memo->storeUnitValue(question, value);
    }
    return value;
}
