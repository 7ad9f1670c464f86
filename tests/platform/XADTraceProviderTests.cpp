// The providers the stand-in reads from DTrace provider definitions, and the header of probe macros it makes of them:
// each definition of the table gives its providers, probes and argument types, or a reason naming the line where it
// goes wrong; the macros are named as `dtrace -h` names them, and code that fires probes parses with the header.

#include "platform/devtools/xcodebuild/XADTraceProvider.h"

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

// A provider as a failed expectation shows it.
static std::ostream &operator<<(std::ostream &stream, const XADTraceProvider &provider) {
    // Shows the name, then each probe with its argument list in gtest's own printing of a vector,
    // so a failed EXPECT_EQ on providers points at the probe or argument that differs.
    stream << provider.name << " {";
    for (const XADTraceProbe &probe : provider.probes) {
        stream << " " << probe.name << ::testing::PrintToString(probe.arguments) << ";";
    }
    return stream << " }";
}

namespace {

// One definition text and what reading it must give: the providers when reason is empty, otherwise
// a refusal whose reason contains that text, with its line prefix where one is given.
struct DefinitionCase {
    const char *name;
    std::string text;
    std::vector<XADTraceProvider> providers; // expected when `reason` is empty
    std::string reason;                      // a part of the reason when the definition is refused
};

TEST(DTraceProviderTest, DefinitionsGiveTheirProvidersOrTheReasonTheyCannot) {
    const std::vector<DefinitionCase> cases = {
        {"several probes with arguments",
         "provider xyz_signal {\n  probe received(int, char *);\n  probe handled(int signal, uint64_t  elapsed);\n};\n",
         {{"xyz_signal", {{"received", {"int", "char *"}}, {"handled", {"int signal", "uint64_t elapsed"}}}}},
         ""},
        {"probes without arguments",
         "provider app { probe started(); probe stopped(void); probe queue__drained( ); };",
         {{"app", {{"started", {}}, {"stopped", {}}, {"queue__drained", {}}}}},
         ""},
        {"comments, pragmas, types and translated arguments",
         "/* Probes of the cache.\n   Fired on every lookup. */\n"
         "#pragma D attributes Evolving/Evolving/Common provider cache provider\n"
         "typedef struct entry { int size; } entry_t;\n"
         "provider cache { // the cache's own\n"
         "  probe lookup(char *, void (*)(int, int)) : (string, uintptr_t);\n"
         "  /* probe removed(int); */\n"
         "  ;\n"
         "};\n"
         "provider disk { probe read(entry_t *, size_t); };\n",
         {{"cache", {{"lookup", {"char *", "void (*)(int, int)"}}}}, {"disk", {{"read", {"entry_t *", "size_t"}}}}},
         ""},
        {"an empty provider and one without the closing ';'",
         "provider quiet {};\nprovider last { probe done(); }",
         {{"quiet", {}}, {"last", {{"done", {}}}}},
         ""},
        {"nothing but comments",
         "/* provider none { probe x(); }; */\n// provider other {};\n",
         {},
         "it declares no provider"},
        {"an empty file", "", {}, "it declares no provider"},
        {"a provider that does not end", "provider open {\n  probe a();\n", {}, "line 1: provider open does not end"},
        {"a probe without its ')'",
         "provider p {\n  probe a(int;\n};\n",
         {},
         "line 2: the arguments of probe a do not end"},
        {"a probe without its ';'",
         "provider p {\n  probe a(int)\n  probe b();\n};\n",
         {},
         "line 3: ';' expected after probe a, found 'probe'"},
        {"something else than a probe",
         "provider p {\n\n  int count;\n};\n",
         {},
         "line 3: a probe expected in provider p, found 'int'"},
        {"a provider without a name", "provider { probe a(); };", {}, "line 1: a provider without a name"},
        {"an empty argument", "provider p { probe a(int, , char *); };", {}, "probe a has an empty argument"},
        {"a stray brace", "typedef int t;\n}\nprovider p { probe a(); };", {}, "line 2: '}' without its '{'"},
    };
    // SCOPED_TRACE puts the case's name on every failure inside this iteration.
    for (const DefinitionCase &definitionCase : cases) {
        SCOPED_TRACE(definitionCase.name);
        std::string reason;
        const std::optional<std::vector<XADTraceProvider>> providers =
            XAReadDTraceProviders(definitionCase.text, &reason);
        // An unexpected refusal is fatal: ASSERT_TRUE leaves the whole test, so later cases are
        // not run, and the reader's reason is printed.
        if (definitionCase.reason.empty()) {
            ASSERT_TRUE(providers) << reason;
            EXPECT_EQ(*providers, definitionCase.providers);
        } else {
            EXPECT_FALSE(providers);
            // A substring match, so a reason may carry more text around the expected part.
            EXPECT_NE(reason.find(definitionCase.reason), std::string::npos) << reason;
        }
    }
}

// Provider and probe are upper-cased and joined by one '_', and each '__' of the probe becomes
// '_', scanning left to right without overlap. "a___b" takes its first two underscores as one pair
// and keeps the third, giving "P_A__B". Digits stay, as in NET2.
TEST(DTraceProviderTest, MacrosAreNamedInUpperCaseWithADoubleUnderscoreMadeOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"xyz_signal", "foo", "XYZ_SIGNAL_FOO"},
        {"myapp", "query__start", "MYAPP_QUERY_START"},
        {"Net2", "sendBytes", "NET2_SENDBYTES"},
        {"p", "a___b", "P_A__B"},
    };
    for (const auto &testCase : cases) {
        EXPECT_EQ(XADTraceProbeMacroName(testCase[0], testCase[1]), testCase[2]);
    }
}

// The header guards itself by its name and gives each probe its two macros; code that fires the probes in C and in
// Objective-C parses without a warning, a variable passed only to a probe included (the real header uses it too).
TEST(DTraceProviderTest, CodeThatFiresTheProbesParsesWithTheHeader) {
    // Two providers in one definition, so the header must carry the macros of both; queue__drained
    // checks the double underscore in a generated macro name.
    const std::string definition = "provider xyz_signal {\n"
                                   "  probe received(int, char *);\n"
                                   "  probe queue__drained();\n"
                                   "};\n"
                                   "provider xyz_timer { probe fired(uint64_t); };\n";
    // No place for a reason is given; a refusal here only fails the ASSERT below.
    const std::optional<std::vector<XADTraceProvider>> providers = XAReadDTraceProviders(definition, nullptr);
    ASSERT_TRUE(providers);
    // The guard comes from the file name, upper-cased with '.' as '_' and a leading '_':
    // "XYZSignalProvider.h" gives _XYZSIGNALPROVIDER_H, with a tab after each directive.
    const std::string header = XADTraceProviderHeader(*providers, "XYZSignalProvider.h");
    EXPECT_NE(header.find("#ifndef\t_XYZSIGNALPROVIDER_H\n#define\t_XYZSIGNALPROVIDER_H\n"), std::string::npos)
        << header;
    // Probe arguments are named arg0, arg1 and so on by position, and each _ENABLED macro takes
    // none.
    for (const char *macro :
         {"XYZ_SIGNAL_RECEIVED(arg0, arg1)", "XYZ_SIGNAL_RECEIVED_ENABLED()", "XYZ_SIGNAL_QUEUE_DRAINED()",
          "XYZ_SIGNAL_QUEUE_DRAINED_ENABLED()", "XYZ_TIMER_FIRED(arg0)", "XYZ_TIMER_FIRED_ENABLED()"}) {
        EXPECT_NE(header.find(std::string("#define\t") + macro), std::string::npos) << macro << "\n" << header;
    }

    TemporaryFolder folder;
    std::ofstream(folder.path() + "/XYZSignalProvider.h") << header;
    // The double include exercises the guard. The unbraced if/else parses only if
    // XYZ_TIMER_FIRED(now); works as a single statement before else.
    const std::string code = "#include \"XYZSignalProvider.h\"\n"
                             "#include \"XYZSignalProvider.h\"\n"
                             "#include <stdint.h>\n"
                             "void handle(int signal, uint64_t now) {\n"
                             "  char *name = \"hup\";\n"
                             "  if (XYZ_SIGNAL_RECEIVED_ENABLED()) {\n"
                             "    XYZ_SIGNAL_RECEIVED(signal, name);\n"
                             "  }\n"
                             "  XYZ_SIGNAL_QUEUE_DRAINED();\n"
                             "  if (now > 0) XYZ_TIMER_FIRED(now); else XYZ_SIGNAL_QUEUE_DRAINED();\n"
                             "}\n";
    for (const char *language : {"c", "objective-c"}) {
        SCOPED_TRACE(language);
        // Parses for a macOS arm64 target with the folder on the include path; -Wunused makes a
        // variable that no macro uses count as a problem.
        ParseSettings settings{"MacOSX", "arm64-apple-macosx12.0", language, false, false, {"-I", folder.path()}};
        settings.extraArguments.push_back("-Wunused");
        ParsedUnit unit(snippetPath(language), settings, &code);
        // Any diagnostic fails the case, and the header is printed to show what was parsed.
        EXPECT_EQ(unit.problems(), std::vector<std::string>()) << header;
    }
}

} // namespace
