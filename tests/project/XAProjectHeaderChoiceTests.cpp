/*
 * Checks XAAddProjectHeaders, which enters one path per header name into an existing name-to-path
 * map. Names are compared without regard to case, and names already in the map are left alone. Of
 * several headers with one name, it takes the one whose folder is a source folder or the nearest
 * folder above one; failing that, it takes the first in project order.
 */
#include "project/XAProjectHeaderChoice.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Gives both fields of each header the same path; the second test shows that the second field is
// what the map receives.
std::vector<XAProjectHeader> headersAt(const std::vector<std::string> &paths) {
    std::vector<XAProjectHeader> headers;
    for (const std::string &path : paths) {
        headers.push_back({path, path});
    }
    return headers;
}

} // namespace

// A header in a folder below a source folder does not count as near. A folder matches a source
// folder only at whole path components, as /p/Application against /p/App shows.
TEST(XAProjectHeaderChoiceTest, OfHeadersOfOneNameTheOneNearestTheSourcesIsTaken) {
    struct Case {
        const char *name;
        std::vector<std::string> headers; // in the project's order
        std::vector<std::string> sourceFolders;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"beside the sources, though listed last",
         {"/p/XCStringsDummyApp/AppDelegate.h", "/p/Helper/AppDelegate.h", "/p/App/AppDelegate.h"},
         {"/p/App", "/p/App/Update"},
         "/p/App/AppDelegate.h"},
        {"above a source folder",
         {"/p/Other/AppDelegate.h", "/p/App/AppDelegate.h"},
         {"/p/App/Update/Sparkle"},
         "/p/App/AppDelegate.h"},
        {"of two folders holding the sources, the deeper",
         {"/p/AppDelegate.h", "/p/App/AppDelegate.h"},
         {"/p/App/Update"},
         "/p/App/AppDelegate.h"},
        {"in a folder of its own beside the sources: not near them, the first is taken",
         {"/p/include/support.h", "/p/src/cpu/core_full/support.h"},
         {"/p/src/cpu", "/p/src/dos"},
         "/p/include/support.h"},
        {"no sources: the first", {"/p/B/AppDelegate.h", "/p/A/AppDelegate.h"}, {}, "/p/B/AppDelegate.h"},
        {"equally near: the first", {"/p/B/AppDelegate.h", "/p/A/AppDelegate.h"}, {"/p/C"}, "/p/B/AppDelegate.h"},
        {"a folder whose name only begins like the sources' is not nearer",
         {"/p/B/AppDelegate.h", "/p/Application/AppDelegate.h"},
         {"/p/App"},
         "/p/B/AppDelegate.h"},
        {"names differing in case are one name",
         {"/p/B/appdelegate.h", "/p/App/AppDelegate.h"},
         {"/p/App"},
         "/p/App/AppDelegate.h"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        XAHeaderMapEntries entries;
        XAAddProjectHeaders(entries, headersAt(testCase.headers), testCase.sourceFolders);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries.begin()->second, testCase.expected);
    }
}

// Kit.h keeps its existing entry. Widget.h is decided by the first field, /p/App/Widget.h, which
// is nearest /p/App, but the map stores its second field, Kit/Widget.h.
TEST(XAProjectHeaderChoiceTest, NamesTheMapHoldsAlreadyAreLeftAndEachNameHasItsOwnChoice) {
    XAHeaderMapEntries entries = {{"Kit.h", "/p/Kit/Kit.h"}};
    XAAddProjectHeaders(entries,
                        {{"/p/Other/Kit.h", "/p/Other/Kit.h"},
                         {"/p/App/Model.h", "/p/App/Model.h"},
                         {"/p/App/Widget.h", "Kit/Widget.h"}, // a module framework's header: its framework include
                         {"/p/Kit/Widget.h", "/p/Kit/Widget.h"}},
                        {"/p/App"});
    const XAHeaderMapEntries expected = {
        {"Kit.h", "/p/Kit/Kit.h"}, {"Model.h", "/p/App/Model.h"}, {"Widget.h", "Kit/Widget.h"}};
    EXPECT_EQ(entries, expected);
}
