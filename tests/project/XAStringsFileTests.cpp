/*
 * Checks the reader of old-style strings tables: scanned texts with their entries and line
 * numbers, UTF-16 files with a byte order mark, files that are not strings files or cannot be
 * read, and the plutil-style validity check with its message. Expected entries are compared whole,
 * with key, optional value and line, so a wrong line number fails a case as surely as a wrong
 * value. Each project file is built with the object ID "F1" and a path, and every other attribute
 * is left empty.
 */
#include "project/XAProjectFile.h"
#include "project/XAStringsFileEntry.h"

#include "core/XAPathsTestSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;
using ::testing::StartsWith;

namespace {

using Entries = std::vector<XAStringsFileEntry>;

// The line is the one on which the entry's key starts, not the value or the semicolon, as the
// multi-line and split-entry cases below rely on.
XAStringsFileEntry entry(std::string key, std::optional<std::string> value, std::size_t line) {
    return XAStringsFileEntry(std::move(key), std::move(value), line);
}

// A null path gives a file with no location, which the validity test expects to be invalid without
// any message.
std::shared_ptr<XAProjectFile> stringsFile(const std::optional<std::string> &path) {
    return XAProjectFile::fileWithPbxObjectID("F1", nullptr, std::nullopt, path, std::nullopt, std::nullopt);
}

} // namespace

// Lets gtest print a failing entry through its description rather than as raw bytes.
void PrintTo(const XAStringsFileEntry &entry, std::ostream *out) { *out << entry.description(); }

TEST(XAStringsFileScanner, LineNumbersAndTexts) {
    struct Case {
        const char *name;
        std::string text;
        Entries expected;
    } cases[] = {
        {"block comment and blank line before an entry",
         "/* one\n   two\n   three */\n\n\"a\" = \"1\";\n",
         {entry("a", "1", 5)}},
        {"a value spanning two lines moves the next entry down",
         "\"a\" = \"x\ny\";\n\"b\" = \"2\";\n",
         {entry("a", "x\ny", 1), entry("b", "2", 3)}},
        {"two entries on one line",
         "\"a\" = \"1\"; \"b\" = \"2\";\n\"c\" = \"3\";",
         {entry("a", "1", 1), entry("b", "2", 1), entry("c", "3", 2)}},
        {"escaped quotes and backslashes",
         "\"say \\\"hi\\\"\" = \"back\\\\slash \\n\";",
         {entry("say \"hi\"", "back\\slash n", 1)}},
        {"unquoted key and value", "key1 = value2;\nk=v;", {entry("key1", "value2", 1), entry("k", "v", 2)}},
        {"line comments",
         "// first\n\"a\" = \"1\"; // trailing\n// \"b\" = \"2\";\n\"c\" = \"3\";",
         {entry("a", "1", 2), entry("c", "3", 4)}},
        {"unicode escapes in either case", "\"\\U00e9t\\u00E9\" = \"\\u2603\";", {entry("été", "☃", 1)}},
        {"an empty unquoted value is none, an empty quoted one is empty",
         "\"a\" = ;\n\"b\" = \"\";",
         {entry("a", std::nullopt, 1), entry("b", "", 2)}},
        {"an empty key adds nothing", "\"\" = \"x\";\n\"a\" = \"1\";", {entry("a", "1", 2)}},
        {"CRLF line ends count once",
         "\"a\" = \"1\";\r\n\r\n\"b\" = \"x\r\ny\";\r\n\"c\" = \"3\";",
         {entry("a", "1", 1), entry("b", "x\r\ny", 3), entry("c", "3", 5)}},
        {"line breaks between key, \"=\" and value are counted",
         "\"a\"\n=\n\"1\";\n\"b\" = \"2\";",
         {entry("a", "1", 1), entry("b", "2", 4)}},
        {"only comments and white space", "/* nothing */\n  // here\n\n", {}},
        {"a missing semicolon costs the entry after it",
         "\"a\" = \"1\"\n\"b\" = \"2\";\n\"c\" = \"3\";",
         {entry("a", "1", 1), entry("c", "3", 3)}},
    };
    // The case name goes into each failure to tell the thirteen cases apart; in the escape case a
    // backslash before n decodes to a plain n, not a newline.
    for (const Case &c : cases) {
        EXPECT_EQ(XAProjectFile::entriesFromOldStylePlist(c.text), c.expected) << c.name;
    }
}

TEST(XAStringsFileScanner, ReadsUTF16FilesWithByteOrderMark) {
    for (const char *name : {"Localizable-utf16le-bom.strings", "Localizable-utf16be-bom.strings"}) {
        auto file = stringsFile(XATestFixturePath("plist/") + name);
        auto entries = file->stringsFileEntries();
        ASSERT_TRUE(entries) << name;
        ASSERT_FALSE(entries->empty()) << name;
        EXPECT_GT(entries->front().lineNumber(), 1u) << name; // after the leading comment
    }
    auto utf16 = stringsFile(XATestSourcePath("examples/TessaryDemo/TessaryDemo/de.lproj/Localizable.strings"));
    EXPECT_THAT(utf16->stringsFileEntries(),
                Optional(ElementsAre(entry("greeting.title", "Hallo, Welt", 2),
                                     entry("greeting.tapped", "Du hast „Grüßen“ getippt", 5))));
}

// A file without the .strings extension, an empty strings file and one whose bytes are not valid
// UTF-8 each give no entries at all rather than an empty list.
TEST(XAStringsFile, EntriesOfFilesThatAreNoStringsFilesOrCannotBeRead) {
    XAScratchFolder folder;
    EXPECT_EQ(stringsFile(folder.write("a.txt", "\"a\" = \"1\";"))->stringsFileEntries(), std::nullopt);
    EXPECT_EQ(stringsFile(folder.write("empty.strings", ""))->stringsFileEntries(), std::nullopt);
    XAError error;
    // The literal is split after the escapes so that the following e is not read as another hex
    // digit of the last escape.
    auto latin1 = stringsFile(folder.write("latin1.strings", "\"a\" = \"Gr\xFC\xDF"
                                                             "e\";"));
    EXPECT_EQ(latin1->stringsFileEntries(&error), std::nullopt);
    // Only the unreadable-encoding case is checked to name the file in its error.
    EXPECT_THAT(error.message, HasSubstr("latin1.strings"));
}

// Validity follows plutil, not the entry reader: blank and comment-only files pass, and one error
// object is reused throughout, so each message check sees only the latest failure.
TEST(XAStringsFile, ValidityAndTheProblemAsPlutilNamesIt) {
    XAScratchFolder folder;
    auto good = stringsFile(folder.write("good.strings", "\"a\" = \"1\";\n"));
    auto blank = stringsFile(folder.write("blank.strings", "  \n\t\n"));
    auto comments = stringsFile(folder.write("comments.strings", "/* only */\n// comments\n"));
    auto broken = stringsFile(folder.write("broken.strings", "\"a\" = \"1\";\n\"b\" = \"2\"\n\"c\" = \"3\";\n"));
    auto latin1 = stringsFile(folder.write("latin1.strings", "\"a\" = \"\xFC\";"));
    auto missing = stringsFile(folder / "missing.strings");
    XAError error;
    EXPECT_TRUE(good->stringsFileIsValidWithError(&error));
    EXPECT_TRUE(blank->stringsFileIsValidWithError(&error));
    EXPECT_TRUE(comments->stringsFileIsValidWithError(&error));
    // A file with no path is invalid, yet the message stays empty, as it does after the three
    // valid files.
    EXPECT_FALSE(stringsFile(std::nullopt)->stringsFileIsValidWithError(&error));
    EXPECT_EQ(error.message, "");

    EXPECT_FALSE(broken->stringsFileIsValidWithError(&error));
    EXPECT_EQ(error.message, folder / "broken.strings: line 3: expected ';' after the value of key \"b\" but found a "
                                      "quoted string");
    // plutil reads a table that is not UTF-8 all the same (its encoding is another rule's concern).
    EXPECT_TRUE(latin1->stringsFileIsValidWithError(&error));
    // A path with nothing behind it fails with a message that covers missing, unreadable and
    // non-regular files alike.
    EXPECT_FALSE(missing->stringsFileIsValidWithError(&error));
    EXPECT_EQ(error.message,
              folder / "missing.strings: file does not exist or is not readable or is not a regular file");
}
