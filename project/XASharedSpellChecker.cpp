/*
 * Hands out one checker per language for the whole process and answers spell queries through it
 * under a lock, caching each word's verdict. The static map is locked only while a language's
 * entry is found or added. The checker itself is built through that entry's once flag, so threads
 * asking for the same language wait for one construction while other languages go on.
 */
#include "project/XASharedSpellChecker.h"

#include <map>
#include <memory>

// Each language's checker is made under a guard of its own, so that loading one dictionary keeps no thread from the
// checker of another.
XASharedSpellChecker &XASharedSpellChecker::sharedSpellCheckerWithLanguage(const std::string &language) {
    struct Entry {
        std::once_flag made;
        std::unique_ptr<XASharedSpellChecker> checker;
    };
    static std::mutex entriesLock;
    static std::map<std::string, std::unique_ptr<Entry>> entries;
    Entry *entry = nullptr;
    {
        std::lock_guard lock(entriesLock);
        // Entries are never erased and each is held by unique_ptr, so the raw pointer taken below
        // stays valid after the map lock is released.
        std::unique_ptr<Entry> &slot = entries[language];
        if (!slot) {
            slot = std::make_unique<Entry>();
        }
        entry = slot.get();
    }
    std::call_once(entry->made, [&] { entry->checker = std::make_unique<XASharedSpellChecker>(language); });
    return *entry->checker;
}

XASharedSpellChecker::XASharedSpellChecker(std::string language) : checker_(std::move(language)) {}

bool XASharedSpellChecker::isSpelledCorrectly(std::string_view word) {
    std::lock_guard lock(mutex_);
    // A cached verdict answers without touching the Hunspell handle. The lock is also held across
    // a miss, so only one thread calls the checker at a time.
    const auto known = verdicts_.find(std::string(word));
    if (known != verdicts_.end()) {
        return known->second;
    }
    const bool correct = checker_.isSpelledCorrectly(word);
    verdicts_.emplace(std::string(word), correct);
    return correct;
}
