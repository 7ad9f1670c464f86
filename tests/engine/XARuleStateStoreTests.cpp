/*
 * Tests the rule state store, which keeps sets, lists, dictionaries and plain values under string
 * keys. Eight threads add concurrently, and exactly one add of each value counts as new. Asking
 * whether a set holds a value creates no set. Copies stay fixed as the store changes, while the
 * non-copying reference sees later writes. Sets keep sorted order and dictionaries keep sorted
 * keys. A plain value replaces whatever was under its key. An operation on a value of the wrong
 * type logs a line and changes nothing.
 */
#include "engine/XARuleStateStore.h"

#include "core/XALogTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using testing::ElementsAre;

TEST(XARuleStateStoreTest, OnlyTheFirstOfManyConcurrentAddsIsNew) {
    XARuleStateStore store;
    constexpr int kThreads = 8;
    constexpr int kValues = 200;
    std::atomic<int> newCount{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // All eight threads add the same 200 strings, so 1600 adds race over 200 distinct values.
        threads.emplace_back([&] {
            for (int value = 0; value < kValues; ++value) {
                // A false result means the value was not there yet, so this add counts as new.
                if (!store.addValueAndReturnWhetherItAlreadyExisted("-[C m" + std::to_string(value) + "]", "Seen")) {
                    ++newCount;
                }
                store.addValueToStateList(value, "AllCalls");
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    // Exactly one add per value reports it as new, giving 200 rather than anything up to 1600. The
    // list keeps every append: 8 × 200 = 1600.
    EXPECT_EQ(newCount, kValues);
    EXPECT_EQ(store.copyOfStateSet<std::string>("Seen")->size(), std::size_t(kValues));
    EXPECT_EQ(store.copyOfStateList<int>("AllCalls")->size(), std::size_t(kThreads * kValues));
}

TEST(XARuleStateStoreTest, ASetIsAskedWhetherItHoldsAValueWithoutChangingIt) {
    XARuleStateStore store;
    EXPECT_FALSE(store.stateSetContainsValue<std::string>("a.h:12", "Places")) << "no set yet";
    EXPECT_FALSE(store.containsObjectForStateKey("Places")) << "asking makes no set";
    store.addValueToStateSet<std::string>("a.h:12", "Places");
    EXPECT_TRUE(store.stateSetContainsValue<std::string>("a.h:12", "Places"));
    EXPECT_FALSE(store.stateSetContainsValue<std::string>("a.h:13", "Places"));
    EXPECT_EQ(store.copyOfStateSet<std::string>("Places")->size(), 1u);
    store.addValueToStateList<std::string>("a.h:12", "List");
    // The capture is opened before the list is queried as a set, so the line that the mismatch
    // logs goes to it.
    XALogCapture log;
    EXPECT_FALSE(store.stateSetContainsValue<std::string>("a.h:12", "List")) << "a list is no set";
}

TEST(XARuleStateStoreTest, CopiesDoNotChangeWhenTheStoreDoes) {
    XARuleStateStore store;
    // A key that was never written gives nullopt, not an empty list.
    EXPECT_EQ(store.copyOfStateList<std::string>("Includes"), std::nullopt);
    store.addValuesFromArrayToStateList<std::string>({"a.h", "b.h"}, "Includes");
    std::optional<std::vector<std::string>> copy = store.copyOfStateList<std::string>("Includes");
    store.addValueToStateList<std::string>("c.h", "Includes");
    // The copy was taken before c.h was added, so it still holds two items.
    EXPECT_THAT(*copy, ElementsAre("a.h", "b.h"));
    EXPECT_THAT(*store.copyOfStateList<std::string>("Includes"), ElementsAre("a.h", "b.h", "c.h"));
    // The live reference sees later changes.
    const auto *live = store.dangerousNonCopyingReferenceToObjectFromStateKey<std::vector<std::string>>("Includes");
    store.addValueToStateList<std::string>("d.h", "Includes");
    EXPECT_EQ(live->size(), 4u);
}

TEST(XARuleStateStoreTest, SetsAndDictionariesKeepAStableOrder) {
    XARuleStateStore store;
    store.addValuesFromSetToStateSet<std::string>({"b", "a"}, "Names");
    store.addValueToStateSet<std::string>("c", "Names");
    // "b" and "a" are added before "c", yet the set reads back sorted.
    EXPECT_THAT(*store.copyOfStateSet<std::string>("Names"), ElementsAre("a", "b", "c"));

    store.addValueForKeyToStateDict<std::string, int>(2, std::string("two"), "Counts");
    store.addValueForKeyToStateDict<std::string, int>(1, std::string("one"), "Counts");
    store.addValueForKeyToStateDict<std::string, int>(9, std::nullopt, "Counts"); // no key: nothing happens
    // A second value for the key "two" replaces 2 with 3. The nullopt key above adds nothing, so
    // the dictionary has two entries.
    store.addValueForKeyToStateDict<std::string, int>(3, std::string("two"), "Counts");
    std::map<std::string, int> expected = {{"one", 1}, {"two", 3}};
    EXPECT_EQ((store.copyOfStateDict<std::string, int>("Counts")), expected);
}

TEST(XARuleStateStoreTest, PlainValuesShareTheKeySpace) {
    XARuleStateStore store;
    store.setObject(std::string("first"), "Value");
    EXPECT_TRUE(store.containsObjectForStateKey("Value"));
    EXPECT_EQ(store.copyOfObjectFromStateKey<std::string>("Value"), "first");
    // Storing an int under a key that held a string replaces it, type and all.
    store.setObject(42, "Value");
    EXPECT_EQ(store.copyOfObjectFromStateKey<int>("Value"), 42);
    store.removeObjectForStateKey("Value");
    EXPECT_FALSE(store.containsObjectForStateKey("Value"));
    EXPECT_EQ(store.copyOfObjectFromStateKey<int>("Value"), std::nullopt);
}

TEST(XARuleStateStoreTest, AnOperationOfTheWrongTypeIsLoggedAndChangesNothing) {
    XARuleStateStore store;
    store.addValueToStateList(1, "Key");
    XALogCapture log;
    // Key holds an int list, so adding to it as a set returns false and logs. Appending a string
    // to it logs, and reading it as a set gives nullopt and logs: three lines in all. The list
    // still holds just 1.
    EXPECT_FALSE(store.addValueAndReturnWhetherItAlreadyExisted(1, "Key"));
    store.addValueToStateList<std::string>("text", "Key");
    EXPECT_EQ(store.copyOfStateSet<int>("Key"), std::nullopt);
    EXPECT_THAT(*store.copyOfStateList<int>("Key"), ElementsAre(1));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_THAT(log.lines()[0].second, testing::StartsWith("Rule state 'Key' holds a "));
}

} // namespace
