// String resource files of the checked target that are not stored as UTF-8. Git treats some other encodings, such as
// UTF-16, as binary and shows no line differences for them.

#include "core/XAFileKind.h"
#include "core/XALog.h"
#include "core/XAPaths.h"
#include "core/XATextEncoding.h"
#include "engine/XARule.h"
#include "project/XAProject.h"
#include "project/XAProjectFile.h"
#include "project/XAProjectTarget.h"

struct XARuleStringsFileEncoding : XAProjectRule<XARuleStringsFileEncoding> {
    static XAXMLString ruleName() { return XAXMLString("String resource file is not UTF-8"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("Git prefers UTF-8 and handles some other encodings, such as UTF-16, badly: it takes "
                           "UTF-16 files for binary files and shows no line differences for them.");
    }
    // Only projects whose version control system is Git are checked. A context without a project
    // does not apply at all.
    static bool appliesToContext(XARuleContext &context) {
        return context.project() && context.project()->versionControlSystem() == XAVersionControlSystemGit;
    }
    static std::string applicationConditionDescription() { return "Applies to projects under Git version control."; }
    static std::vector<std::string> tags() { return {"Recommended", "VCS", "Localization", "BestPractice"}; }

    // The encoding of the file's contents; no value (logged) when it cannot be read.
    static std::optional<XATextEncoding> encodingOfFile(const XAProjectFile &file) {
        // A file without a path on disk is read using the empty string as its path.
        const std::string path = file.pathOnDisk().value_or("");
        XAError error;
        const std::optional<std::string> contents = XAContentsOfFile(path, &error, XAFileKindStringsTable);
        if (!contents) {
            // A read failure is logged with its path and message. The caller then skips the file
            // silently, without a diagnostic.
            XALog(XALogLevelError, "Error reading file %s: %s", path.c_str(), error.message.c_str());
            return std::nullopt;
        }
        // The encoding is judged from the file's bytes alone, and that result alone decides
        // whether a finding is made.
        return XADetectTextEncoding(*contents);
    }

    static XADiagnostics applyWithContext(XARuleContext &context) {
        XADiagnostics diagnostics;
        if (!context.projectTarget()) {
            return diagnostics;
        }
        // Only resource files that report themselves as strings files are read. Source files and
        // all other resources are never opened.
        for (const std::shared_ptr<XAProjectFile> &file : context.projectTarget()->resourceFiles()) {
            if (!file->isStringsFile()) {
                continue;
            }
            const std::optional<XATextEncoding> encoding = encodingOfFile(*file);
            // Both an unreadable file and a UTF-8 file end here without a finding. Any other
            // detected encoding is reported.
            if (!encoding || *encoding == XATextEncoding::UTF8) {
                continue;
            }
            // The message names the encoding by its display name. The confidence is absolute
            // because the encoding was detected from the contents.
            diagnostics.push_back(diagnosticWithFile(*file->pathOnDisk(),
                                                     "This encoding used for this file is \u201c" +
                                                         XAXMLString::text(XATextEncodingDisplayName(*encoding)) +
                                                         "\u201d",
                                                     std::nullopt, XADiagnosticImpactMaintainability,
                                                     XADiagnosticSeverityConcern, XADiagnosticConfidenceAbsolute));
        }
        return diagnostics;
    }
};

TESSARY_REGISTER_RULE(XARuleStringsFileEncoding)
