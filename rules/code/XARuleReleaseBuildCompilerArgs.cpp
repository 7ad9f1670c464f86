// The compiler arguments of release builds held against two lists: arguments every file must be compiled with (by
// default the definitions that switch assertions off) and arguments no file may be compiled with. Judged once per
// file at its translation unit; files compiled alike give equal findings, which the run shows once.

#include "codemodel/XACompilationInfo.h"
#include "engine/XARule.h"
#include "project/XAProjectBuildConfiguration.h"

#include <algorithm>

namespace {

constexpr const char *kRequiredArguments = "requiredArguments";
// The user-editable lists. Entries are matched against a file's compiler arguments by isUsed.
constexpr const char *kDisallowedArguments = "disallowedArguments";

// What is known of a required argument.
struct KnownArgument {
    const char *argument;
    XADiagnosticImpact impact;
    XADiagnosticSeverity severity;
    XAMarkupLiteral description;
};

// Only required arguments that match an entry here get an extra sentence and their own grading.
// Every other argument, and every disallowed one, is graded by the defaults in
// diagnosticForArgument.
constexpr KnownArgument kKnownRequiredArguments[] = {
    {"-DNS_BLOCK_ASSERTIONS", XADiagnosticImpactFunctionality, XADiagnosticSeverityError,
     "This argument disables Foundation assertion macros."},
    {"-DNDEBUG", XADiagnosticImpactFunctionality, XADiagnosticSeverityError,
     "This argument disables the C standard library assertion macro (as defined in <code>assert.h</code>)."},
};

// Lookup is by exact string. A required argument written as "-DNDEBUG=1" finds no entry and gets
// only the plain sentence.
const KnownArgument *knownRequiredArgument(const std::string &argument) {
    for (const KnownArgument &known : kKnownRequiredArguments) {
        if (argument == known.argument) {
            return &known;
        }
    }
    return nullptr;
}

// A definition without a value ("-DNDEBUG") is also given by the same definition with one ("-DNDEBUG=1"); anything
// else must appear exactly.
bool isUsed(const std::string &argument, const std::vector<std::string> &compilerArguments) {
    // Example: "-DNDEBUG" is satisfied by "-DNDEBUG" and by "-DNDEBUG=1", but not by "-DNDEBUGX".
    // "-DNDEBUG=1" is satisfied only by itself, not by "-DNDEBUG=0". A non-definition argument
    // such as "-O2" must appear exactly.
    const bool matchesWithValue = argument.starts_with("-D") && argument.find('=') == std::string::npos;
    return std::any_of(compilerArguments.begin(), compilerArguments.end(), [&](const std::string &used) {
        return used == argument || (matchesWithValue && used.starts_with(argument + "="));
    });
}

} // namespace

// Runs once per translation unit cursor. The same isUsed test serves both option lists with
// opposite sense: a required argument is reported when isUsed is false, and a disallowed one when
// it is true.
struct XARuleReleaseBuildCompilerArgs : XACursorRule<XARuleReleaseBuildCompilerArgs> {
    static XAXMLString ruleName() { return XAXMLString("Problematic release build compiler arguments"); }
    static XAXMLString ruleDescription() {
        return XAXMLString("For release builds, warns when some expected arguments are missing or some unexpected "
                           "arguments are present.");
    }
    // With no build configuration, or one that is not a release configuration, the rule does not
    // run.
    static bool appliesToContext(XARuleContext &context) {
        return context.projectBuildConfig() && context.projectBuildConfig()->isReleaseConfiguration();
    }
    static std::string applicationConditionDescription() { return "Applies to release builds."; }
    static std::vector<std::string> tags() { return {"Recommended", "Config"}; }
    static std::vector<XARuleOption> options() {
        return {XARuleOption::ruleOptionWithName(kRequiredArguments, "Required compiler arguments for all files",
                                                 "Warn whenever any of these arguments is not present.",
                                                 XAOptionValue::stringArray({"-DNS_BLOCK_ASSERTIONS", "-DNDEBUG"}),
                                                 XAOptionValueTypeStringArray),
                XARuleOption::ruleOptionWithName(kDisallowedArguments, "Disallowed compiler arguments for all files",
                                                 "Warn whenever any of these arguments is present.",
                                                 XAOptionValue::stringArray({}), XAOptionValueTypeStringArray)};
    }
    static std::vector<int> cursorKinds() { return {CXCursor_TranslationUnit}; }

    static XADiagnostics applyToCursor(CXCursor, int kind, XARuleContext &context,
                                       const XACompilationInfo &compilationInfo) {
        XADiagnostics diagnostics;
        if (kind != CXCursor_TranslationUnit) {
            return diagnostics;
        }
        // If the original arguments are unknown, the list is empty. Then every required argument
        // is reported as missing and no disallowed argument is found.
        const std::vector<std::string> compilerArguments =
            compilationInfo.originalCompilerArgs().value_or(std::vector<std::string>{});
        // One diagnostic is made for each missing argument, in the option list's order, and each
        // goes through the known-argument table.
        for (const std::string &argument : stringsForOption(kRequiredArguments, context)) {
            if (!isUsed(argument, compilerArguments)) {
                diagnostics.push_back(diagnosticForArgument(argument,
                                                            "Required compiler argument <code>" +
                                                                XAXMLString::text(argument) + "</code> is not used.",
                                                            knownRequiredArgument(argument)));
            }
        }
        for (const std::string &argument : stringsForOption(kDisallowedArguments, context)) {
            // A disallowed argument passes no table entry, so it always gets the default grading.
            if (isUsed(argument, compilerArguments)) {
                diagnostics.push_back(diagnosticForArgument(
                    argument, "Disallowed compiler argument <code>" + XAXMLString::text(argument) + "</code> is used.",
                    nullptr));
            }
        }
        return diagnostics;
    }

private:
    // About the release build's arguments rather than one file: no file.
    static XADiagnostic diagnosticForArgument(const std::string &argument, const XAXMLString &sentence,
                                              const KnownArgument *known) {
        const XAXMLString info = known ? sentence + " " + XAXMLString(known->description) : sentence;
        // Without a table entry, impact and severity fall back to functionality and error. These
        // are the same values that both table entries carry.
        return diagnosticWithFile(std::nullopt, info, argument, known ? known->impact : XADiagnosticImpactFunctionality,
                                  known ? known->severity : XADiagnosticSeverityError, XADiagnosticConfidenceAbsolute);
    }
};

TESSARY_REGISTER_RULE(XARuleReleaseBuildCompilerArgs)
