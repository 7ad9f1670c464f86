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

// A long name is cut, and ends in a digest of the whole, so that different long names stay different and a folder
// named after it (with what a build appends) fits the file system's 255 bytes.
TEST(XAPathComponentForNameTest, LongNamesAreCutAndKeptApart) {
    std::string climbing;
    for (int level = 0; level < 40; ++level) {
        climbing += "../";
    }
    const std::vector<std::string> names = {climbing + "tmp/x",
                                            climbing + "tmp/y",
                                            std::string(300, 'a'),
                                            std::string(299, 'a') + "b",
                                            std::string(150, 'a') + "\xC3\xA9" + "z",
                                            std::string(120, 'n')};
    std::set<std::string> components;
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        const std::string component = xa_pathComponentForName(name);
        EXPECT_LE(component.size(), 120u);
        EXPECT_EQ(component.find('/'), std::string::npos);
        components.insert(component);
    }
    EXPECT_EQ(components.size(), names.size());
    EXPECT_EQ(xa_pathComponentForName(std::string(120, 'n')), std::string(120, 'n')) << "short enough: as it is";
    EXPECT_TRUE(xa_pathComponentForName(climbing + "tmp/x").starts_with("..%2F..%2F"));
}
