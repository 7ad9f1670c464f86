// Build settings whose value refers to the setting itself ("OTHER_LDFLAGS = $(OTHER_LDFLAGS) -ObjC"). In the project
// file "$(inherited)" extends an inherited value; in an `.xcconfig` file an earlier value cannot be extended this way
// at all.

#include "core/XAString.h"
#include "engine/XADiagnosticPosition.h"
#include "engine/XARule.h"
#include "project/XAProject.h"
#include "project/XAProjectBuildConfiguration.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

namespace {

// The value of a raw setting as one string: an array's strings joined with single spaces.
std::string rawSettingText(const XAValue &value) {
    // A string value is returned unchanged.
    if (value.isString()) {
        return *value.string();
    }
    std::vector<std::string> pieces;
    // Array elements that are not strings are skipped. A value that is neither a string nor an
    // array contributes no pieces.
    if (value.isArray()) {
        for (const XAValue &element : *value.array()) {
            if (element.isString()) {
                pieces.push_back(*element.string());
            }
        }
    }
    // Example: ["$(OTHER_LDFLAGS)", "-ObjC"] becomes "$(OTHER_LDFLAGS) -ObjC", which
    // refersToItself then flags for OTHER_LDFLAGS.
    return xa_componentsJoinedByString(pieces, " ");
}

bool refersToItself(const std::string &key, const std::string &value) {
    // A plain substring search for the parenthesised form of the exact key. For OTHER_LDFLAGS,
    // "$(OTHER_LDFLAGS)" matches, while "$(inherited)" and a reference to any other key do not.
    return xa_containsSubstring(value, "$(" + key + ")");
}

} // namespace

struct XARuleBuildSettingSelfReference : XAProjectRule<XARuleBuildSettingSelfReference> {
    static XAXMLString ruleName() { return XAXMLString("Xcode build setting refers to itself"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Build settings should not refer to themselves. Use <code>$(inherited)</code> to append to "
                           "an inherited value, and custom intermediate setting keys to compose a value from several "
                           "definitions in an .xcconfig file.");
    }
    static std::vector<std::string> tags() { return {"Recommended", "Config"}; }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        diagnostics.reserve(10);
        if (!context.project()) {
            return diagnostics;
        }
        // Project-level configurations pass false, so their message leaves out the $(inherited)
        // advice, which speaks of values inherited from the project settings.
        for (const auto &configuration : context.project()->buildConfigurations()) {
            checkConfiguration(*configuration,
                               "Project build settings, build configuration <buildconfig>" +
                                   XAXMLString::text(configuration->name()) + "</buildconfig>",
                               false, diagnostics);
        }
        // Every configuration of every target is checked, each with a text naming both the target
        // and the configuration.
        for (const auto &target : context.project()->targets()) {
            for (const auto &configuration : target->buildConfigurations()) {
                checkConfiguration(*configuration,
                                   "Target <target>" + XAXMLString::text(target->name()) +
                                       "</target> build settings, build configuration <buildconfig>" +
                                       XAXMLString::text(configuration->name()) + "</buildconfig>",
                                   true, diagnostics);
            }
        }
        return diagnostics;
    }

private:
    static void checkConfiguration(const XAProjectBuildConfiguration &configuration,
                                   const XAXMLString &configurationText, bool targetLevel, XADiagnostics &diagnostics) {
        // Stored settings are checked first and the based-on .xcconfig file second, so for each
        // configuration the raw findings come before the file findings.
        checkRawSettings(configuration.buildSettings(), configurationText, targetLevel, diagnostics);
        if (const std::shared_ptr<XAProjectFile> configFile = configuration.configFile()) {
            checkXcconfigFile(*configFile, targetLevel, diagnostics);
        }
    }

    // The first paragraph names the key. Target-level findings add a second paragraph about
    // $(inherited); callers may append more paragraphs.
    static XAXMLString selfReferenceInfo(const std::string &key, bool targetLevel) {
        XAXMLString info = "<p>Value for build setting <code>" + XAXMLString::text(key) +
                           "</code> contains a reference to itself.</p>";
        if (targetLevel) {
            info += "<p>If you want to append something to the value inherited from the project settings, use the "
                    "<code>$(inherited)</code> keyword instead.</p>";
        }
        return info;
    }

    // Raw findings carry no file, and their position context is not part of their identity: the configuration is
    // named in the text too, so that a self-reference in two configurations gives two findings.
    static void checkRawSettings(const XADictionary &settings, const XAXMLString &configurationText, bool targetLevel,
                                 XADiagnostics &diagnostics) {
        // Each key is checked only against its own value, so a setting that uses a different key's
        // value is never reported here.
        for (const auto &[key, value] : settings) {
            if (!refersToItself(key, rawSettingText(value))) {
                continue;
            }
            // The configuration text is appended as the last paragraph as well as being passed as
            // the position context below.
            const XAXMLString info = selfReferenceInfo(key, targetLevel) + "<p>" + configurationText + "</p>";
            diagnostics.push_back(diagnosticWithFile(
                std::nullopt, std::nullopt, std::nullopt, configurationText.xmlString(), info, std::nullopt,
                XADiagnosticImpactMaintainability, XADiagnosticSeverityWarning, XADiagnosticConfidenceAbsolute));
        }
    }

    static void checkXcconfigFile(const XAProjectFile &file, bool targetLevel, XADiagnostics &diagnostics) {
        // A file whose statements are not available (no value) is treated as having none.
        for (const XCConfigFileStatement &statement :
             file.xcConfigFileStatements().value_or(std::vector<XCConfigFileStatement>{})) {
            // Statements without a value are skipped, because only a value can contain a
            // reference.
            if (!statement.xcValue || !refersToItself(statement.xcKey, *statement.xcValue)) {
                continue;
            }
            const XAXMLString info =
                selfReferenceInfo(statement.xcKey, targetLevel) +
                " <p>If you want to append something to a value previously set in this or any included .xcconfig "
                "file, you must use an intermediate user-defined setting for the base value.</p>";
            // Each statement carries its own file path and line, so the finding is placed in the
            // file where the statement stands. If no positions are found, the finding still names
            // that file but has no range.
            const auto positions =
                XADiagnosticPosition::startAndEndPositionsForLine(statement.xcLineNumber, statement.xcFilePath);
            diagnostics.push_back(diagnosticWithFile(
                statement.xcFilePath, positions ? std::optional(positions->first()) : std::nullopt,
                positions ? std::optional(positions->second()) : std::nullopt, std::nullopt, info, std::nullopt,
                XADiagnosticImpactMaintainability, XADiagnosticSeverityWarning, XADiagnosticConfidenceAbsolute));
        }
    }
};

TESSARY_REGISTER_RULE(XARuleBuildSettingSelfReference)
