// Every reader of a project's files refuses, at once and with a message naming the file, what is no regular file or
// is larger than a file of its kind may be: a link to /dev/zero (which never ends), a named pipe (which blocks whoever
// opens it until a writer comes) and a file past its kind's bound (made sparse, so it costs no disk).

#include "core/XAFileKind.h"
#include "core/XALogTestSupport.h"
#include "core/XAPaths.h"
#include "core/XAPathsTestSupport.h"
#include "core/XAPropertyList.h"
#include "project/XAAssetCatalogSet.h"
#include "project/XAPbxprojReader.h"
#include "project/XAProjectFile.h"
#include "project/XAXIB.h"
#include "project/XAXcconfigFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// One reader of a kind of project file: reads the file at the path and returns what it says went wrong (empty when
// it read the file).
struct XAProjectFileReader {
    // File name written under each shape's folder, matching what that reader expects to find.
    const char *fileName;
    // Kind whose size bound the too-large shape goes one byte past.
    XAFileKind kind;
    // Returns the error text, or an empty string on success. The test then looks in it for the
    // path and the reason.
    std::function<std::string(const std::string &path)> read;
};

// Joins captured log lines one per line and drops their levels, for a reader that reports failure
// only through the log.
std::string strings(const std::vector<std::pair<int, std::string>> &lines) {
    std::string text;
    for (const auto &[level, line] : lines) {
        text += line + "\n";
    }
    return text;
}

// Info.plist files and entitlements are property lists, read alike.
std::string readPropertyList(const std::string &path) {
    XAError error;
    return XAPropertyListFromFile(path, &error) ? std::string() : error.message;
}

// Built on the first call and kept for the rest of the process. Each entry calls its kind's reader
// and turns a failure into text. Info.plist and App.entitlements share one reader.
const std::vector<XAProjectFileReader> &readers() {
    static const std::vector<XAProjectFileReader> list = {
        {"project.pbxproj", XAFileKindProjectFile,
         [](const std::string &path) {
             XAError error;
             return XAReadPbxproj(path, &error) ? std::string() : error.message;
         }},
        {"Info.plist", XAFileKindPropertyList, readPropertyList},
        {"App.entitlements", XAFileKindPropertyList, readPropertyList},
        {"Localizable.strings", XAFileKindStringsTable,
         [](const std::string &path) {
             // A file object made from an identifier and a disk path alone, with no project data,
             // is enough to read a strings table.
             const auto file =
                 XAProjectFile::fileWithPbxObjectID("FILE", nullptr, std::nullopt, path, std::nullopt, std::nullopt);
             XAError error;
             return file->stringsFileDictionary(&error) ? std::string() : error.message;
         }},
        {"Base.xcconfig", XAFileKindBuildSettingsFile,
         [](const std::string &path) {
             // The xcconfig reader returns no error object, so its complaint is taken from the log
             // captured during the call.
             XALogCapture log;
             return XAReadXcconfigStatements(path, "") ? std::string() : strings(log.lines());
         }},
        {"Main.storyboard", XAFileKindInterfaceFile,
         [](const std::string &path) {
             // The XIB reader keeps its error on the object. Log output produced while reading is
             // captured and not checked.
             XALogCapture log;
             const XAXIB xib(path);
             return xib.readError() ? xib.readError()->message : std::string();
         }},
        {"Contents.json", XAFileKindAssetCatalogDescription,
         [](const std::string &path) {
             // The set is rooted at the folder holding Contents.json, which is why each file sits
             // inside an imageset folder.
             XAAssetCatalogSet set(xa_stringByDeletingLastPathComponent(path));
             XAError error;
             return set.updateFromContentsJSONFile(path, &error) ? std::string() : error.message;
         }},
    };
    return list;
}

class XAProjectFileReadingTest : public ::testing::Test {
protected:
    XAScratchFolder scratch_;
};

} // namespace

// Each of the 7 readers meets each of the 3 shapes, 21 files in all.
TEST_F(XAProjectFileReadingTest, EveryReaderRefusesWhatIsNoRegularFileOrTooLargeAndNamesIt) {
    struct Shape {
        const char *name;
        std::function<bool(const std::string &path, const XAFileKind &kind)> make;
        const char *reason;
    };
    const std::vector<Shape> shapes = {
        {"link to /dev/zero",
         [](const std::string &path, const XAFileKind &) { return ::symlink("/dev/zero", path.c_str()) == 0; },
         "it is a character device, not a regular file"},
        {"named pipe", [](const std::string &path, const XAFileKind &) { return ::mkfifo(path.c_str(), 0644) == 0; },
         "it is a named pipe, not a regular file"},
        {"file larger than its kind may be",
         [](const std::string &path, const XAFileKind &kind) {
             // Starts from an empty file. The error_code overload of resize_file reports failure
             // instead of throwing, and make returns that result so a failed setup stops the case.
             std::error_code error;
             std::ofstream(path).close();
             fs::resize_file(path, kind.maximumSize + 1, error);
             return !error;
         },
         "MB it is larger than the"},
    };
    for (const XAProjectFileReader &reader : readers()) {
        for (const Shape &shape : shapes) {
            // Each shape gets its own folder, because the same file name is made once per shape
            // and a link or pipe cannot be turned into another shape.
            const fs::path folder = fs::path(scratch_.path()) / shape.name / "App.xcassets/Icon.imageset";
            fs::create_directories(folder);
            const std::string path = (folder / reader.fileName).string();
            ASSERT_TRUE(shape.make(path, reader.kind)) << shape.name;
            bool blocked = false;
            // The read goes through xa_readNamedPipeWithoutHanging together with the path, and
            // blocked is checked next, so a reader that waits on the pipe fails the test instead
            // of stopping it.
            const std::string message = xa_readNamedPipeWithoutHanging<std::string>(
                [&reader, &path] { return reader.read(path); }, path, blocked);
            EXPECT_FALSE(blocked) << reader.fileName << " as " << shape.name << " made its reader wait";
            // The message must contain the exact path, so a reader that reports a shortened or
            // different path fails here.
            EXPECT_THAT(message, AllOf(HasSubstr(path), HasSubstr(shape.reason)))
                << reader.fileName << " as " << shape.name;
        }
    }
}

// The bound is inclusive: a strings table exactly maximumSize bytes long is read whole. The same
// file is refused under the asset catalog kind, whose 4 MB bound it exceeds, and the message
// states that bound.
TEST_F(XAProjectFileReadingTest, AFileAtItsKindsBoundIsReadWhole) {
    const std::string path = scratch_ / "Localizable.strings";
    // A few bytes of real content come first; resize_file then pads the file with zero bytes up to
    // the bound.
    std::ofstream(path) << "\"a\" = \"b\";\n";
    std::error_code resizeError;
    fs::resize_file(path, XAFileKindStringsTable.maximumSize, resizeError);
    ASSERT_FALSE(resizeError);
    XAError error;
    const std::optional<std::string> contents = XAContentsOfFile(path, &error, XAFileKindStringsTable);
    ASSERT_TRUE(contents) << error.message;
    EXPECT_EQ(contents->size(), XAFileKindStringsTable.maximumSize);
    // Only the kind passed in changes, so the bound applied depends on the kind, not on the file.
    EXPECT_FALSE(XAContentsOfFile(path, &error, XAFileKindAssetCatalogDescription));
    EXPECT_THAT(error.message, HasSubstr("larger than the 4 MB an asset catalog description may have"));
}
