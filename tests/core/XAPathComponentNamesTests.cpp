#include "core/XAPathComponentNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

// Names become path components that stay in their folder; ordinary names stay as they are and different names stay
// different.
TEST(XAPathComponentForNameTest, NamesBecomeComponentsThatCannotLeaveTheirFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"App", "App"},
        {"My App (iOS) 2.0", "My App (iOS) 2.0"},
        {"Release-Beta", "Release-Beta"},
        {"Grüße", "Grüße"},
        {".hidden", ".hidden"},
        {"...", "..."},
        {"../../../../tmp/x/escape_target", "..%2F..%2F..%2F..%2Ftmp%2Fx%2Fescape_target"},
        {"/../etc", "%2F..%2Fetc"},
        {"..", "%2E."},
        {".", "%2E"},
        {"-rf", "%2Drf"},
        {"a-b", "a-b"},
        {std::string("a\0b", 3), "a%00b"},
        {"100%", "100%25"},
        {"%2F", "%252F"},
        {"", ""},
    };
    std::set<std::string> components;
    for (const auto &[name, component] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(xa_pathComponentForName(name), component);
        EXPECT_EQ(component.find('/'), std::string::npos);
        EXPECT_EQ(component.find('\0'), std::string::npos);
        EXPECT_TRUE(component != "." && component != ".." && !component.starts_with("-"));
        components.insert(component);
    }
    EXPECT_EQ(components.size(), cases.size());
}
