#pragma once

// One spell checker per language for the whole process, shared by every thread. Loading a Hunspell dictionary takes
// about a tenth of a second of one processor and tens of megabytes; a checker per thread (XASpellChecker) paid that
// on every parsing thread of a check, and once more on the thread of the pass after the code. The shared checker is
// made on first use (callers that meet it being made wait for it), answers one thread at a time, since a Hunspell
// handle must not be used by two threads at once, and keeps its verdict on each word it was asked about.

#include "project/XASpellChecker.h"

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

class XASharedSpellChecker {
public:
    // The process's checker for the language (a dictionary of the folder XASpellChecker reads).
    static XASharedSpellChecker &sharedSpellCheckerWithLanguage(const std::string &language);

    explicit XASharedSpellChecker(std::string language);
    XASharedSpellChecker(const XASharedSpellChecker &) = delete;
    XASharedSpellChecker &operator=(const XASharedSpellChecker &) = delete;

    // The verdict of the language's checker on the word, as XASpellChecker::isSpelledCorrectly gives it.
    bool isSpelledCorrectly(std::string_view word);

private:
    std::mutex mutex_;
    XASpellChecker checker_;
    std::unordered_map<std::string, bool> verdicts_; // by the word as asked
};
