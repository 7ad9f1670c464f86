// The recent-projects list: order and length, cache files of bookmarks and icons, the list file and its failures.

#include "app/integrations/XAIcons.h"
#include "app/shell/XABookmark.h"
#include "app/shell/XAProjectList.h"
#include "core/XAPropertyList.h"
#include "support/XADesktopTestMain.h"
#include "support/XADesktopTestSupport.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QThreadPool>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

QImage redIcon() {
    QImage icon(80, 80, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    return icon;
}

QStringList filesIn(const std::string &folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name);
}

// Turns the asynchronous load into a blocking one: the completion sets the flag and XAWaitFor
// spins until it is set. A failing QVERIFY here returns only from this helper and marks the test
// failed. forced defaults to true; only anUnforcedLoadKeepsTheEntriesInMemory passes false.
void loadSynchronously(XAProjectList &list, bool forced = true) {
    bool done = false;
    list.loadFromDiskForced(forced, [&done] { done = true; });
    QVERIFY(XAWaitFor([&done] { return done; }));
}

} // namespace

class XAProjectListTests : public QObject {
    Q_OBJECT

private slots:
    // The exact file listings compared below rely on each test starting with the fresh environment
    // made here and dropped again in cleanup.
    void init() { environment_ = std::make_unique<XADesktopTestEnvironment>(); }
    void cleanup() { environment_.reset(); }

    // A window's list can go while its reading runs: the reading's end then touches nothing of it.
    void aListGoneBeforeItsReadingEndsTakesNoResult() {
        auto list = std::make_unique<XAProjectList>("test", 30);
        list->addProjectWithPath(environment_->makeProject("a", "First"), redIcon());
        bool completed = false;
        list->loadFromDiskForced(true, [&completed] { completed = true; });
        // The list is destroyed while its read may still run. waitForDone lets the background work
        // end, and sendPostedEvents then delivers anything it posted to the main thread. A
        // completion that still reached the gone list would therefore have run before the check
        // below.
        list.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!completed);
    }

    void theSamePathTwiceLeavesOneEntryOnTop() {
        XAProjectList list("test", 30);
        const std::string first = environment_->makeProject("a", "First");
        const std::string second = environment_->makeProject("b", "Second");
        list.addProjectWithPath(first, redIcon());
        list.addProjectWithPath(second, redIcon());
        // Adding the first path again moves it to the front without a duplicate, so the order
        // becomes first, then second.
        list.addProjectWithPath(first, redIcon());
        QCOMPARE(list.projectReferences().size(), size_t(2));
        QCOMPARE(list.projectReferences()[0].pathOnDisk(), first);
        QCOMPARE(list.projectReferences()[1].pathOnDisk(), second);

        // What was saved reads back in the same order, with resolved paths and the cached icons.
        XAProjectList reloaded("test", 30);
        // A second list with the same name "test" reads the file that the first list wrote on each
        // add.
        loadSynchronously(reloaded);
        QCOMPARE(reloaded.projectReferences().size(), size_t(2));
        QCOMPARE(reloaded.projectReferences()[0].pathOnDisk(), first);
        QCOMPARE(reloaded.projectReferences()[0].name(), std::string("First"));
        QVERIFY(!reloaded.projectReferences()[0].bookmarkResolvingError());
        // The icon was given at 80×80 and reads back at 50×50, with its centre pixel still red.
        QCOMPARE(reloaded.projectReferences()[0].icon().size(), QSize(50, 50));
        QCOMPARE(reloaded.projectReferences()[0].icon().pixelColor(25, 25), QColor(Qt::red));
    }

    void aThirtyFirstProjectDropsTheOldest() {
        XAProjectList list("test", 30);
        std::vector<std::string> paths;
        // Thirty-one adds to a list limited to 30 entries. paths[30] ends up in front, paths[1] is
        // the oldest entry kept, and paths[0] is dropped.
        for (int index = 0; index < 31; ++index) {
            paths.push_back(environment_->makeProject("p" + std::to_string(index), "P" + std::to_string(index)));
            list.addProjectWithPath(paths.back(), redIcon());
        }
        QCOMPARE(list.projectReferences().size(), size_t(30));
        QCOMPARE(list.projectReferences().front().pathOnDisk(), paths[30]);
        QCOMPARE(list.projectReferences().back().pathOnDisk(), paths[1]);
    }

    void projectsOfTheSameNameGetNumberedCacheFiles() {
        XAProjectList list("test", 30);
        // Two projects in different folders share the name "App". Their cache files are numbered
        // App-0 and App-1, so neither overwrites the other.
        list.addProjectWithPath(environment_->makeProject("one", "App"), redIcon());
        list.addProjectWithPath(environment_->makeProject("two", "App"), redIcon());
        QCOMPARE(filesIn(XAProjectReference::bookmarksDirectoryPath()),
                 QStringList({"App-0.bookmark", "App-1.bookmark"}));
        QCOMPARE(filesIn(XAProjectReference::iconsDirectoryPath()), QStringList({"App-0.png", "App-1.png"}));
    }

    void removingAnEntryDeletesItsFilesOnly() {
        XAProjectList list("test", 30);
        list.addProjectWithPath(environment_->makeProject("one", "Kept"), redIcon());
        const std::string removed = environment_->makeProject("two", "Gone");
        list.addProjectWithPath(removed, redIcon());
        // Index 0 holds the newest entry, "Gone", so removing it must leave "Kept" and only Kept's
        // bookmark and icon files.
        list.removeProject(XAProjectReference(list.projectReferences()[0]));
        QCOMPARE(list.projectReferences().size(), size_t(1));
        QCOMPARE(filesIn(XAProjectReference::bookmarksDirectoryPath()), QStringList({"Kept-0.bookmark"}));
        QCOMPARE(filesIn(XAProjectReference::iconsDirectoryPath()), QStringList({"Kept-0.png"}));
        list.removeProjectAtIndex(5); // outside the list: nothing
        QCOMPARE(list.projectReferences().size(), size_t(1));
    }

    void aMissingBookmarkGivesNoPathAndTheGenericIcon() {
        XAProjectList list("test", 30);
        list.addProjectWithPath(environment_->makeProject("one", "App"), redIcon());
        // Deleting both cache directories leaves the list file naming an entry whose bookmark and
        // icon no longer exist. The reload still keeps that entry under its saved name.
        fs::remove_all(XAProjectReference::bookmarksDirectoryPath());
        fs::remove_all(XAProjectReference::iconsDirectoryPath());
        XAProjectList reloaded("test", 30);
        loadSynchronously(reloaded);
        QCOMPARE(reloaded.projectReferences().size(), size_t(1));
        const XAProjectReference &reference = reloaded.projectReferences()[0];
        QCOMPARE(reference.name(), std::string("App"));
        QCOMPARE(reference.pathOnDisk(), std::string());
        QVERIFY(reference.bookmarkResolvingError());
        QCOMPARE(reference.bookmarkResolvingError()->message, std::string("Missing bookmark data"));
        // With no cached icon the entry falls back to the generic project file type icon.
        QCOMPARE(reference.icon(), XAProjectFileTypeIcon());
    }

    void aReplacedProjectMakesTheBookmarkStaleButKeepsThePath() {
        const std::string path = environment_->makeProject("one", "App");
        const std::optional<std::string> bookmark = XABookmarkDataForPath(path, nullptr);
        QVERIFY(bookmark);
        fs::rename(path, path + ".moved"); // keeps its inode busy, so the new project gets another one
        // A new project now sits at the original path, but it is not the bookmarked file.
        // Resolution still reports the path and marks the bookmark stale with an error.
        environment_->makeProject("one", "App");
        const XABookmarkResolution resolution = XAResolveBookmarkData(*bookmark);
        QCOMPARE(resolution.path, path);
        QVERIFY(resolution.stale);
        QCOMPARE(resolution.error->message, std::string("The bookmark data is stale"));

        // With nothing left at the path, resolution gives an empty path and an error.
        fs::remove_all(path);
        const XABookmarkResolution gone = XAResolveBookmarkData(*bookmark);
        QCOMPARE(gone.path, std::string());
        QVERIFY(gone.error);
    }

    void theListFileIsABinaryPropertyListOfThreeKeysPerEntry() {
        XAProjectList list("test", 30);
        list.addProjectWithPath(environment_->makeProject("one", "App"), redIcon());
        QFile file(QString::fromStdString(list.diskPath()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "bplist00" is the magic header of a binary property list.
        QVERIFY(file.readAll().startsWith("bplist00"));
        // The list's name, "test", is part of the file name, so lists of different names keep
        // separate files.
        QCOMPARE(QString::fromStdString(list.diskPath()).section('/', -1), QStringLiteral("ProjectList-test.plist"));
        const std::optional<XAValue> saved = XAPropertyListFromFile(list.diskPath(), nullptr);
        QVERIFY(saved && saved->array() && saved->array()->size() == 1);
        const XADictionary &entry = *saved->array()->front().dictionary();
        // Each entry holds only the name and the two cache file names and no path. The path on
        // disk comes from resolving the cached bookmark, as the missing-bookmark test shows.
        QCOMPARE(entry.size(), size_t(3));
        QCOMPARE(*entry.get("name")->string(), std::string("App"));
        QCOMPARE(*entry.get("bookmarkCacheID")->string(), std::string("App-0.bookmark"));
        QCOMPARE(*entry.get("iconCacheID")->string(), std::string("App-0.png"));
    }

    void aCorruptListFilePrunesNothing() {
        XAProjectList list("test", 30);
        list.addProjectWithPath(environment_->makeProject("one", "App"), redIcon());
        QFile file(QString::fromStdString(list.diskPath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The binary header is kept but the rest is garbage, so the file starts like a property
        // list yet fails to parse.
        file.write("bplist00 this is not a property list");
        file.close();
        XAProjectList reloaded("test", 30);
        loadSynchronously(reloaded);
        // A failed read still counts as loaded and yields no entries. The cache files are left in
        // place rather than pruned.
        QVERIFY(reloaded.isLoadedFromDisk());
        QVERIFY(reloaded.projectReferences().empty());
        QCOMPARE(filesIn(XAProjectReference::bookmarksDirectoryPath()), QStringList({"App-0.bookmark"}));
        QCOMPARE(filesIn(XAProjectReference::iconsDirectoryPath()), QStringList({"App-0.png"}));
    }

    void anAbsentListPrunesEveryCacheFileButOthers() {
        XAProjectList list("test", 30);
        list.addProjectWithPath(environment_->makeProject("one", "App"), redIcon());
        // With the list file gone, the load deletes every bookmark and icon cache file. notes.txt
        // in the icons folder is not named like a cache entry and must survive.
        QFile::remove(QString::fromStdString(list.diskPath()));
        QFile other(QString::fromStdString(XAProjectReference::iconsDirectoryPath() + "/notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        XAProjectList reloaded("test", 30);
        loadSynchronously(reloaded);
        QVERIFY(filesIn(XAProjectReference::bookmarksDirectoryPath()).isEmpty());
        QCOMPARE(filesIn(XAProjectReference::iconsDirectoryPath()), QStringList({"notes.txt"}));
    }

    void anUnforcedLoadKeepsTheEntriesInMemory() {
        XAProjectList list("test", 30);
        // The first load marks the list as loaded. Then an entry is added and the file is deleted,
        // and the unforced load that follows does not drop the entry held in memory.
        loadSynchronously(list);
        list.addProjectWithPath(environment_->makeProject("one", "App"), redIcon());
        QFile::remove(QString::fromStdString(list.diskPath()));
        loadSynchronously(list, false);
        QCOMPARE(list.projectReferences().size(), size_t(1));
    }

private:
    std::unique_ptr<XADesktopTestEnvironment> environment_;
};

// Expands to the test program's main for this class. The .moc include supplies the meta-object
// code that Q_OBJECT needs for a class declared in a .cpp file.
XA_DESKTOP_TEST_MAIN(XAProjectListTests)
#include "XAProjectListTests.moc"
