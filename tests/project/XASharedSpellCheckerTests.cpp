#include "project/XASharedSpellChecker.h"

#include "project/XAProjectModelTestSupport.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Words as the spelling rule meets them: cases, apostrophes, the parts that camel-case names split into, prefixed
// words, a word with a letter outside ASCII, and the empty word.
const std::vector<std::string> &kWords() {
    static const std::vector<std::string> words = {
        "color", "Color",    "COLOR",  "colour",     "Colour",  "don't",  "dont",    "Don't",   "it's",
        "URL",   "String",   "string", "Recieve",    "recieve", "Adress", "address", "refetch", "fetch",
        "iOS",   "Xyzzorpt", "naïve",  "initialise", "Widht",   "width",  "o'clock", "",        "Seperate"};
    return words;
}

} // namespace

// The shared checker and its kept verdicts answer every word as a thread's own checker of the language does, on
// the first asking and on later ones, from several threads at once.
TEST(XASharedSpellChecker, AnswersAsAThreadsOwnCheckerDoesFromEveryThread) {
    for (const std::string language : {XASpellChecker::kEnglishLanguage, XASpellChecker::kBritishEnglishLanguage}) {
        const XASpellChecker &own = XASpellChecker::spellCheckerForCurrentThreadWithLanguage(language);
        ASSERT_TRUE(own.hasDictionary()) << language;
        XASharedSpellChecker shared(language);
        std::vector<std::vector<bool>> answers(4);
        std::vector<std::thread> threads;
        for (std::size_t thread = 0; thread < answers.size(); ++thread) {
            threads.emplace_back([&, thread] {
                for (int round = 0; round < 3; ++round) {
                    for (const std::string &word : kWords()) {
                        answers[thread].push_back(shared.isSpelledCorrectly(word));
                    }
                }
            });
        }
        for (std::thread &thread : threads) {
            thread.join();
        }
        std::vector<bool> expected;
        for (int round = 0; round < 3; ++round) {
            for (const std::string &word : kWords()) {
                expected.push_back(own.isSpelledCorrectly(word));
            }
        }
        for (const std::vector<bool> &threadAnswers : answers) {
            EXPECT_EQ(threadAnswers, expected) << language;
        }
    }
}

// The verdicts depend on the word's case, so that a word is never judged by another spelling of it.
TEST(XASharedSpellChecker, KeepsVerdictsByTheWordAsAsked) {
    XASharedSpellChecker &american =
        XASharedSpellChecker::sharedSpellCheckerWithLanguage(XASpellChecker::kEnglishLanguage);
    EXPECT_EQ(&american, &XASharedSpellChecker::sharedSpellCheckerWithLanguage("en_US"));
    EXPECT_NE(&american, &XASharedSpellChecker::sharedSpellCheckerWithLanguage("en_GB"));
    EXPECT_TRUE(american.isSpelledCorrectly("Paris"));
    EXPECT_FALSE(american.isSpelledCorrectly("paris")) << "a name in lower case";
    EXPECT_TRUE(american.isSpelledCorrectly("PARIS"));
    EXPECT_TRUE(american.isSpelledCorrectly("Paris"));
    EXPECT_TRUE(american.isSpelledCorrectly("don't"));
    EXPECT_FALSE(american.isSpelledCorrectly("dont")) << "the apostrophe counts";
    EXPECT_TRUE(american.isSpelledCorrectly("color"));
    EXPECT_FALSE(american.isSpelledCorrectly("colour"));
    EXPECT_FALSE(XASharedSpellChecker::sharedSpellCheckerWithLanguage("en_GB").isSpelledCorrectly("colr"));
}

// Without dictionary files nothing can be judged misspelled, as with a thread's own checker.
TEST(XASharedSpellChecker, AMissingDictionaryJudgesNothingMisspelled) {
    XALogCapture log;
    XASharedSpellChecker missing("xx_NOWHERE");
    EXPECT_TRUE(missing.isSpelledCorrectly("qwzrtx"));
    EXPECT_EQ(log.lines().size(), 1u);
}
