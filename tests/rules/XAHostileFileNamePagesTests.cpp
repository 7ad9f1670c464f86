// File names and strings are project text: a project whose sources, resources, localisation files and XIB are named
// with HTML in them, and whose code holds it in a translation key and a text shown to the user, is checked with every
// rule, and the diagnostics page made from its findings gets no element or attribute from those texts.

#include "XAFixtureCheckSupport.h"
#include "core/XAString.h"
#include "core/XAUserFolders.h"
#include "core/XAXMLText.h"
#include "engine/XARuleRegistry.h"
#include "project/XAProjectModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <kainjow/mustache.hpp>

#include <algorithm>
#include <regex>
#include <set>

namespace {

// An element with an event attribute, a break out of an attribute, and the checker's own tag names left open.
const std::string kHostile = "<img src=x onerror=alert(1)>\"><script><p><li>";

std::string xibNamingImage(const std::string &imageName) {
    const std::string name = xa_escapedForXML(imageName);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<document type=\"com.apple.InterfaceBuilder3.CocoaTouch.XIB\" version=\"3.0\" toolsVersion=\"21701\" "
           "targetRuntime=\"iOS.CocoaTouch\" propertyAccessControl=\"none\" useAutolayout=\"YES\">\n"
           "  <objects>\n"
           "    <placeholder placeholderIdentifier=\"IBFilesOwner\" id=\"-1\" userLabel=\"File's Owner\"/>\n"
           "    <view contentMode=\"scaleToFill\" id=\"V-1\">\n"
           "      <rect key=\"frame\" x=\"0.0\" y=\"0.0\" width=\"320\" height=\"480\"/>\n"
           "      <subviews>\n"
           "        <imageView contentMode=\"scaleToFill\" image=\"" +
           name +
           "\" id=\"V-2\">\n"
           "          <rect key=\"frame\" x=\"0.0\" y=\"0.0\" width=\"10\" height=\"10\"/>\n"
           "        </imageView>\n"
           "      </subviews>\n"
           "    </view>\n"
           "  </objects>\n"
           "  <resources><image name=\"" +
           name + "\" width=\"10\" height=\"10\"/></resources>\n</document>\n";
}

const char *kStringsdict = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<plist version=\"1.0\"><dict><key>count</key><dict>"
                           "<key>NSStringLocalizedFormatKey</key><string>%#@n@</string>"
                           "<key>n</key><dict><key>NSStringFormatSpecTypeKey</key>"
                           "<string>NSStringPluralRuleType</string><key>NSStringFormatValueTypeKey</key>"
                           "<string>d</string><key>other</key><string>%d</string></dict></dict></dict></plist>\n";

// One application target whose files are all named after the hostile text: a source whose header comment names
// another file, two equal resources, a resource both global and localised, a stringsdict without its strings file, a
// language folder whose strings file lacks a key the code uses, and a XIB that names a missing image.
std::string writeHostileProject(const XAScratchFolder &scratch) {
    // The hostile text as an Objective-C string literal: a translation key and a text shown to the user.
    const std::string literal = R"(@"<img src=x onerror=alert(1)>\"><script><p><li>")";
    scratch.write("main.m", "#import <UIKit/UIKit.h>\n"
                            "NSString *greeting(void) { return NSLocalizedString(@\"greeting\", nil); }\n"
                            "NSString *hostileKey(void) { return NSLocalizedString(" +
                                literal +
                                ", nil); }\n"
                                "void show(UILabel *label) { label.text = " +
                                literal +
                                "; }\n"
                                "int main(void) { return 0; }\n");
    scratch.write("en.lproj/Localizable.strings", "\"greeting\" = \"Hello\";\n");
    scratch.write(kHostile + ".lproj/Localizable.strings", "\"other\" = \"Other\";\n");
    scratch.write(kHostile + ".m", "//\n//  Other.m\n//  App\n//\n\nint hostile(void) { return 1; }\n");
    scratch.write(kHostile + ".txt", "same contents\n");
    scratch.write("Copy " + kHostile + ".txt", "same contents\n");
    scratch.write("en.lproj/" + kHostile + ".txt", "localised contents\n");
    scratch.write("en.lproj/" + kHostile + ".stringsdict", kStringsdict);
    scratch.write(kHostile + ".xib", xibNamingImage(kHostile + ".png"));

    XATestProjectBuilder builder;
    const std::vector<std::pair<std::string, std::string>> sources = {{"main.m", "sourcecode.c.objc"},
                                                                      {kHostile + ".m", "sourcecode.c.objc"}};
    const std::vector<std::pair<std::string, std::string>> resources = {
        {kHostile + ".txt", "text"},
        {"Copy " + kHostile + ".txt", "text"},
        {"en.lproj/" + kHostile + ".txt", "text"},
        {"en.lproj/" + kHostile + ".stringsdict", "text.plist.stringsdict"},
        {"en.lproj/Localizable.strings", "text.plist.strings"},
        {kHostile + ".lproj/Localizable.strings", "text.plist.strings"},
        {kHostile + ".xib", "file.xib"}};
    std::vector<std::string> children, sourceFiles, resourceFiles;
    int next = 0;
    for (const auto &[list, files] : {std::pair{&sourceFiles, &sources}, std::pair{&resourceFiles, &resources}}) {
        for (const auto &[path, type] : *files) {
            const std::string number = std::to_string(next++);
            children.push_back(builder.fileReference("F" + number, path, type));
            list->push_back(builder.buildFile("B" + number, "F" + number));
        }
    }
    builder.group("G_MAIN", children);
    builder.phase("P_SRC", "PBXSourcesBuildPhase", sourceFiles);
    builder.phase("P_RES", "PBXResourcesBuildPhase", resourceFiles);
    const XADictionary settings{{"SDKROOT", "iphoneos"}, {"PRODUCT_BUNDLE_IDENTIFIER", "org.example.app"}};
    builder.configurationList("L_APP", {builder.configuration("C_APP_D", "Debug", settings),
                                        builder.configuration("C_APP_R", "Release", settings)});
    builder.target("T_APP", "App", "com.apple.product-type.application", {"P_SRC", "P_RES"}, "L_APP");
    builder.configurationList(
        "L_PROJ", {builder.configuration("C_D", "Debug", settings), builder.configuration("C_R", "Release", settings)});
    builder.project("G_MAIN", {"T_APP"}, "L_PROJ");
    return builder.write(scratch, "App");
}

// The page of one finding, made from the diagnostics page template as the desktop fills it: the markup texts go in as
// HTML, every other text through the template's escaping.
std::string pageOf(const std::string &pageTemplate, const XADiagnostic &diagnostic) {
    using kainjow::mustache::data;
    data finding;
    finding.set("ruleName", diagnostic.ruleName().htmlString());
    finding.set("ruleShortName", diagnostic.ruleShortName());
    finding.set("ruleDescription", diagnostic.ruleDescription().htmlString());
    if (diagnostic.ruleWarning()) {
        finding.set("ruleWarning", diagnostic.ruleWarning()->htmlString());
    }
    finding.set("diagnosticDescription", diagnostic.diagnosticDescription().htmlString());
    if (diagnostic.filePath()) {
        finding.set("filePath", *diagnostic.filePath());
        finding.set("fileDisplayName", diagnostic.fileDisplayName().value_or(""));
    }
    if (const std::optional<std::string> snippet = diagnostic.fileSnippetHTML()) {
        finding.set("fileSnippetHTML", *snippet);
    }
    data list = data::type::list;
    list.push_back(finding);
    data page;
    page.set("representative", finding);
    page.set("diagnostics", list);
    page.set("groupInstanceInfo", diagnostic.instanceInfo() ? diagnostic.instanceInfo()->htmlString() : std::string());
    page.set("allDiagnosticsHaveSameInstanceInfo", false);
    kainjow::mustache::mustache compiled(pageTemplate);
    return compiled.render(page);
}

// What is wrong with a markup text's HTML: a tag that is not one of the checker's elements, or an element that a
// project text opened or closed, which shows as one ending out of turn or never ending.
std::vector<std::string> markupProblems(const std::string &html) {
    static const std::regex checkerElement(R"re(</?(p|ul|ol|li|pre|div|code|em|strong)( class="tessary-[a-z]+")?>)re",
                                           std::regex::icase);
    std::vector<std::string> problems, open;
    for (std::size_t start = html.find('<'); start != std::string::npos; start = html.find('<', start + 1)) {
        const std::size_t end = html.find('>', start);
        const std::string tag = html.substr(start, end == std::string::npos ? end : end + 1 - start);
        std::smatch match;
        if (!std::regex_match(tag, match, checkerElement)) {
            problems.push_back("a tag the checker did not write: " + tag);
        } else if (!tag.starts_with("</")) {
            open.push_back(xa_lowercased(match[1].str()));
        } else if (open.empty() || open.back() != xa_lowercased(match[1].str())) {
            problems.push_back("an element ended out of turn: " + tag);
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) {
        problems.push_back("an element left open: <" + open.back() + ">");
    }
    return problems;
}

} // namespace

TEST(XAHostileFileNamePagesTest, NamesFromTheProjectReachThePageAsText) {
    XAScratchFolder scratch;
    const std::string xcodeproj = writeHostileProject(scratch);
    std::vector<std::string> everyRule;
    for (const XARuleDescriptor *rule : XARuleRegistry::shared().allRules()) {
        everyRule.push_back(rule->shortName);
    }
    const XAFixtureCheck check = XACheckProject(xcodeproj, everyRule);

    // The rules that quote file names and strings did report, so the pages below hold the texts.
    std::set<std::string> reporting;
    for (const XADiagnostic &diagnostic : check.diagnostics) {
        reporting.insert(diagnostic.ruleShortName());
    }
    EXPECT_THAT(reporting,
                ::testing::IsSupersetOf({"DuplicateResource", "GlobalAndLocalizedResource", "SourceFileHeaderComment",
                                         "StringsdictWithoutStrings", "UnknownResourceXIBReference",
                                         "MissingTranslation", "HardcodedUIString"}));
    EXPECT_TRUE(std::any_of(check.diagnostics.begin(), check.diagnostics.end(), [](const XADiagnostic &diagnostic) {
        return diagnostic.ruleShortName() == "MissingTranslation" &&
               xa_containsSubstring(diagnostic.diagnosticDescription().plainString(), "&lt;img src=x");
    })) << "no finding quotes the hostile translation key";

    const std::optional<std::string> pageTemplate = xa_contentsOfResource("Templates/diagnosticsinfo.mustache");
    ASSERT_TRUE(pageTemplate);
    for (const XADiagnostic &diagnostic : check.diagnostics) {
        SCOPED_TRACE(diagnostic.ruleShortName() + ": " + diagnostic.diagnosticDescription().plainString());
        std::vector<XAXMLString> markups = {diagnostic.ruleName(), diagnostic.ruleDescription(),
                                            diagnostic.diagnosticDescription()};
        if (diagnostic.ruleWarning()) {
            markups.push_back(*diagnostic.ruleWarning());
        }
        for (const XAXMLString &markup : markups) {
            EXPECT_THAT(markupProblems(markup.htmlString()), ::testing::IsEmpty()) << markup.htmlString();
        }
        // The whole page: the names' elements and attributes never stand as markup.
        const std::string page = pageOf(*pageTemplate, diagnostic);
        for (const char *raw : {"<img src=x", "<script>", "<p><li>"}) {
            EXPECT_FALSE(xa_containsSubstring(page, raw)) << raw << " in " << page;
        }
    }
}
