/*
 * Runs the staged developer tool plutil with -lint in a clean environment and checks its exit
 * status, standard output and standard error. The inputs cover readable XML, binary, project and
 * strings files, broken, empty and missing files, standard input and bad arguments. The last test
 * lints each file both through plutil and in process through XAPropertyListLintFile, and requires
 * the same verdict and message from each.
 */
#include "platform/XAStagedProgramSupport.h"

#include "core/XAPropertyList.h"
#include "core/XAPropertyListLint.h"
#include "core/XAString.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace XAStagedPrograms;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Every call uses cleanEnvironment(), so the tool's output does not depend on the caller's
// environment.
XATaskResults plutil(const std::vector<std::string> &arguments) {
    return run(developerTool("plutil"), arguments, cleanEnvironment());
}

// A well-formed XML property list: a valid file in its own right, and also a strings table written
// as XML.
const char *const kXMLPlist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                              "<plist version=\"1.0\">\n<dict>\n\t<key>CFBundleName</key>\n\t<string>Shop</string>\n"
                              "</dict>\n</plist>\n";

} // namespace

TEST(PlutilStandInTest, ReadableFilesOfEveryFormatAreOK) {
    TemporaryFolder folder;
    XAError error;
    // The binary file is produced by the library's own writer, so the binary format is covered
    // without a stored fixture.
    const std::optional<std::string> binary =
        XABinaryPropertyListData(XAValue(XADictionary{{"a", XAValue(1)}}), &error);
    ASSERT_TRUE(binary) << error.message;
    // The UTF-16 entry passes its length explicitly so that the embedded zero bytes stay in the
    // string. "Empty.STRINGS" checks that the extension is matched without regard to case.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Info.plist", kXMLPlist},
        {"Binary.plist", *binary},
        {"project.pbxproj", "// !$*UTF8*$!\n{ archiveVersion = 1; objects = { }; }\n"},
        {"Localizable.strings", "/* greeting */\n\"hello\" = \"Hallo\";\n\"bye\";\n"},
        {"UTF16.strings", std::string("\xFF\xFE\"\0k\0\"\0=\0\"\0v\0\"\0;\0", 18)},
        {"Empty.STRINGS", ""},        // an empty table is a valid table
        {"Table.strings", kXMLPlist}, // so is one written as an XML property list
    };
    // All files go to one run; the expected output is one "<path>: OK" line per file, in argument
    // order.
    std::vector<std::string> arguments = {"-lint"};
    std::string expectedOutput;
    for (const auto &[name, contents] : files) {
        writeFile(folder.path() + "/" + name, contents);
        arguments.push_back(folder.path() + "/" + name);
        expectedOutput += folder.path() + "/" + name + ": OK\n";
    }
    XATaskResults results = plutil(arguments);
    EXPECT_EQ(results.exitStatus, 0) << standardError(results);
    EXPECT_EQ(standardOutput(results), expectedOutput);
    EXPECT_EQ(standardError(results), "");

    // With -s inserted right after -lint, valid files print nothing and the status stays 0.
    arguments.insert(arguments.begin() + 1, "-s");
    results = plutil(arguments);
    EXPECT_EQ(results.exitStatus, 0);
    EXPECT_EQ(standardOutput(results), "");
}

TEST(PlutilStandInTest, AFileThatCannotBeReadIsReportedWithTheLineAndStatusOne) {
    TemporaryFolder folder;
    struct Case {
        std::string name;
        std::string contents;
        std::string reportStart; // after "<file>: "; a line number is followed by the reader's message
    };
    // reportStart is what must follow "<path>: ". For Damaged.plist it is empty, so the check
    // below only requires that some message follows the path.
    const std::vector<Case> cases = {
        {"BrokenXML.plist",
         "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n<key>a</key>\n<strin>x</string>\n", "line 5: "},
        {"Broken.pbxproj", "{\n\tobjects = {\n\t\tA = B C;\n\t};\n}\n", "line 3: "},
        {"Truncated.strings", "\"a\" = \"1\";\n\"b\" = \"2", "line 2: "},
        {"Array.strings", "(\"a\", \"b\")\n", "line 1: "}, // a table must be a dictionary
        {"ArrayList.strings", "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<array/>\n</plist>\n", "line 1: "},
        {"JSON.plist", "{\n  \"CFBundleName\": \"Shop\"\n}\n", "line 2: "}, // JSON is no property list
        {"Empty.plist", "", "the file is empty"},
        {"Damaged.plist", "bplist00\x01\x02", ""},
    };
    std::vector<std::string> arguments = {"-lint"};
    for (const Case &testCase : cases) {
        writeFile(folder.path() + "/" + testCase.name, testCase.contents);
        arguments.push_back(folder.path() + "/" + testCase.name);
    }
    writeFile(folder.path() + "/Good.plist", kXMLPlist);
    // Placed after every broken file, it shows that one failure does not stop the checking of
    // later arguments.
    arguments.push_back(folder.path() + "/Good.plist"); // later files are still checked

    const XATaskResults results = plutil(arguments);
    EXPECT_EQ(results.exitStatus, 1);
    const std::vector<std::string> lines = xa_lines(standardOutput(results));
    // One line per case, one for Good.plist, and an empty last element because the output ends
    // with a newline.
    ASSERT_EQ(lines.size(), cases.size() + 2) << standardOutput(results); // the last line is empty
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string prefix = folder.path() + "/" + cases[index].name + ": ";
        EXPECT_THAT(lines[index], StartsWith(prefix + cases[index].reportStart));
        // A line number ("line N: ") or an empty start must be followed by the reader's message.
        // "the file is empty" is a whole message, so it gets no length check.
        if (cases[index].reportStart.empty() || cases[index].reportStart.ends_with(": ")) {
            EXPECT_GT(lines[index].size(), prefix.size() + cases[index].reportStart.size()) << lines[index];
        }
        EXPECT_THAT(lines[index], ::testing::Not(HasSubstr(": OK")));
    }
    EXPECT_EQ(lines[cases.size()], folder.path() + "/Good.plist: OK");
}

TEST(PlutilStandInTest, MissingFilesAndFoldersSaySo) {
    TemporaryFolder folder;
    // A missing path and a directory give the same message and status 1.
    for (const std::string &path : {folder.path() + "/Missing.plist", folder.path()}) {
        const XATaskResults results = plutil({"-lint", path});
        EXPECT_EQ(results.exitStatus, 1) << path;
        EXPECT_EQ(standardOutput(results),
                  path + ": file does not exist or is not readable or is not a regular file\n");
    }
}

TEST(PlutilStandInTest, ReadsStandardInputForADash) {
    for (const auto &[input, status, output] : std::vector<std::tuple<std::string, int, std::string>>{
             {"{ a = b; }", 0, "-: OK\n"}, {"{ a = ", 1, "-: line 1: "}}) {
        // xa_execute is used instead of the plutil helper because the input has to be piped in;
        // "-" names standard input, reported as "-".
        const XATaskResults results =
            XATask::xa_execute(developerTool("plutil"), {"-lint", "-"}, std::nullopt, input,
                               [](XATaskSetup &setup) { setup.environment = cleanEnvironment(); });
        EXPECT_EQ(results.exitStatus, status) << input;
        EXPECT_THAT(standardOutput(results), StartsWith(output)) << input;
    }
}

TEST(PlutilStandInTest, WithoutFilesOrWithAnUnknownOptionItPrintsItsUsage) {
    // Exit status 64 with usage on standard error for: no arguments, -lint with no file, -lint -s
    // with no file, and an option other than -lint.
    for (const std::vector<std::string> &arguments :
         std::vector<std::vector<std::string>>{{}, {"-lint"}, {"-lint", "-s"}, {"-convert", "xml1", "Info.plist"}}) {
        const XATaskResults results = plutil(arguments);
        EXPECT_EQ(results.exitStatus, 64);
        EXPECT_EQ(standardOutput(results), "");
        EXPECT_THAT(standardError(results), HasSubstr("Usage: plutil"));
    }
    TemporaryFolder folder;
    writeFile(folder.path() + "/-s", kXMLPlist);
    // "--" ends the options, so a file literally named "-s" is linted rather than read as the
    // silent flag.
    const XATaskResults results = plutil({"-lint", "--", folder.path() + "/-s"});
    EXPECT_EQ(results.exitStatus, 0);
}

// The checker validates string tables in process rather than by running plutil: every verdict and every message must
// be the one this plutil prints.
TEST(PlutilStandInTest, TheInProcessCheckGivesPlutilsVerdictsAndMessages) {
    TemporaryFolder folder;
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Valid.strings", "/* greeting */\n\"hello\" = \"Hallo\";\n\"bye\";\n"},
        {"UTF16.strings", std::string("\xFF\xFE\"\0k\0\"\0=\0\"\0v\0\"\0;\0", 18)},
        {"UTF16Broken.strings", std::string("\xFF\xFE\"\0k\0\"\0=\0\"\0v\0\"\0", 16)},
        {"Empty.strings", ""},
        {"Blank.strings", " \n\t\n"},
        {"Comments.strings", "/* only */\n// comments\n"},
        {"MissingSemicolon.strings", "\"a\" = \"1\";\n\"b\" = \"2\"\n\"c\" = \"3\";\n"},
        {"Truncated.STRINGS", "\"a\" = \"1\";\n\"b\" = \"2"},
        {"Unterminated.strings", "/* never closed\n\"a\" = \"1\";\n"},
        {"Latin1.strings", "\"a\" = \"Gr\xFC\xDF"
                           "e\";"},
        {"Array.strings", "(\"a\", \"b\")\n"},
        {"Plist.strings", kXMLPlist},
        {"JSON.plist", "{\n  \"CFBundleName\": \"Shop\"\n}\n"},
        {"Empty.plist", ""},
        {"Damaged.plist", "bplist00\x01\x02"},
        {"Info.plist", kXMLPlist},
    };
    std::vector<std::string> paths;
    for (const auto &[name, contents] : files) {
        paths.push_back(folder.path() + "/" + name);
        writeFile(paths.back(), contents);
    }
    paths.push_back(folder.path() + "/Missing.strings");
    paths.push_back(folder.path());
    std::size_t invalid = 0;
    for (const std::string &path : paths) {
        SCOPED_TRACE(path);
        const XATaskResults results = plutil({"-lint", "-s", path});
        const std::optional<std::string> inProcess = XAPropertyListLintFile(path);
        // XAPropertyListLintFile returns a message only for an invalid file. Under -s plutil
        // prints only failures, so its standard output must be that message plus a newline, or
        // empty.
        EXPECT_EQ(inProcess.has_value(), results.exitStatus != 0);
        EXPECT_EQ(inProcess.value_or("") + (inProcess ? "\n" : ""), standardOutput(results));
        invalid += inProcess ? 1 : 0;
    }
    // Guards the comparison itself: the files must include both valid and invalid ones, at least
    // ten invalid and at least one valid.
    EXPECT_GE(invalid, 10u) << "the table holds both verdicts";
    EXPECT_LT(invalid, paths.size());
}
