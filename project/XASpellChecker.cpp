/*
 * Wraps a Hunspell handle opened from a language's .aff and .dic files in the resource dictionary
 * folder, and keeps one such wrapper per language per thread. It also lists the languages the
 * folder holds and tests English words against the process-wide shared checkers of American and
 * British English. A checker whose files are missing keeps a null handle and then accepts every
 * word.
 */
#include "project/XASpellChecker.h"

#include "project/XASharedSpellChecker.h"

#include "core/XALog.h"
#include "core/XAUserFolders.h"

#include <hunspell.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr const char *kDictionaryFolder = "SpellCheckDictionaries";

bool isFile(const std::string &path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

XASpellChecker::XASpellChecker(std::string language) : language_(std::move(language)) {
    const std::optional<std::string> folder = xa_pathForResourcePath(kDictionaryFolder);
    // Both paths are built even without a folder, but the test below opens the dictionary only
    // when the folder exists and both files are regular files.
    const std::string affixPath = folder.value_or("") + "/" + language_ + ".aff";
    const std::string wordsPath = folder.value_or("") + "/" + language_ + ".dic";
    if (folder && isFile(affixPath) && isFile(wordsPath)) {
        handle_ = Hunspell_create(affixPath.c_str(), wordsPath.c_str());
    }
    // Reached whenever no handle was made, whether the folder or either file is missing.
    if (!handle_) {
        XALog(XALogLevelError, "Cannot create spell checker for language '%s': dictionary file(s) not found",
              language_.c_str());
    }
}

XASpellChecker::~XASpellChecker() {
    if (handle_) {
        Hunspell_destroy(handle_);
    }
}

bool XASpellChecker::isSpelledCorrectly(std::string_view word) const {
    // The word is copied into a std::string because Hunspell takes a null-terminated string, which
    // a string_view need not be. Hunspell_spell returns nonzero for an accepted word.
    return !handle_ || Hunspell_spell(handle_, std::string(word).c_str()) != 0;
}

XASpellChecker &XASpellChecker::spellCheckerForCurrentThreadWithLanguage(const std::string &language) {
    // operator[] inserts an empty pointer on a language's first request, and the check below fills
    // it. Checkers are never removed before the thread ends.
    thread_local std::map<std::string, std::unique_ptr<XASpellChecker>> checkers;
    std::unique_ptr<XASpellChecker> &checker = checkers[language];
    if (!checker) {
        checker = std::make_unique<XASpellChecker>(language);
    }
    return *checker;
}

std::vector<std::string> XASpellChecker::availableLanguages() {
    std::vector<std::string> languages;
    const std::optional<std::string> folder = xa_pathForResourcePath(kDictionaryFolder);
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) {
        return languages;
    }
    // With the error_code overload, an unreadable folder gives an empty iteration instead of
    // throwing, so the list comes back empty.
    for (const auto &entry : std::filesystem::directory_iterator(*folder, error)) {
        const std::filesystem::path &path = entry.path();
        // A language counts only if its .dic and the .aff of the same stem are both regular files.
        // For en_US.dic the stem en_US is listed.
        if (path.extension() == ".dic" && isFile(path.string()) &&
            isFile(std::filesystem::path(path).replace_extension(".aff").string())) {
            languages.push_back(path.stem().string());
        }
    }
    std::sort(languages.begin(), languages.end());
    return languages;
}

XASpellChecker &XASpellChecker::spellCheckerForCurrentThreadWithEnglishLanguage() {
    return spellCheckerForCurrentThreadWithLanguage(kEnglishLanguage);
}

bool xa_wordIsMisspelledInEnglish(std::string_view word) {
    // British English is asked only when American English rejects the word. The first acceptance
    // ends the loop.
    for (const char *language : {XASpellChecker::kEnglishLanguage, XASpellChecker::kBritishEnglishLanguage}) {
        if (XASharedSpellChecker::sharedSpellCheckerWithLanguage(language).isSpelledCorrectly(word)) {
            return false;
        }
    }
    return true;
}

bool xa_wordIsSpelledCorrectlyInEnglish(std::string_view word) { return !xa_wordIsMisspelledInEnglish(word); }
