/*
 * Tests how XABuild runs a project's CocoaPods resource script to learn which files the pods put
 * into the app bundle. The fixture builds a one-target project whose build settings come from the
 * map in settings_, read when makeBuild is called, so each test changes settings_ and writes the
 * script first. The script reports what it observes by touching empty files under record/ in the
 * bundle, and cocoaPodsResourcePathsWithProgress returns those names together with the real
 * resources, or nullopt with a warning. recordedValue reads a reported value back, and
 * leftTemporaryFolders checks that the temporary build root is gone. Most tests skip themselves
 * when confinement is unavailable.
 */
#include "codemodel/XABuild.h"

#include "core/XAConfinement.h"
#include "core/XAPaths.h"
#include "core/XAString.h"
#include "project/XAProjectModelTestSupport.h"
#include "support/XATestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

// A server on this machine's loopback interface that a script must not reach.
class XAListeningSocket {
public:
    // Binds to loopback with port zero so the kernel picks a free port, then reads that port back
    // with getsockname; if any step fails, port_ stays empty and the test that uses it stops at
    // its assertion.
    XAListeningSocket() : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // getsockname takes the buffer size in and writes the real address size back, so this must
        // be a variable.
        socklen_t length = sizeof address;
        // address.sin_port is still zero from the value-initialization above, which is what asks
        // bind for any free port.
        if (descriptor_ >= 0 && ::bind(descriptor_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
            ::listen(descriptor_, 4) == 0 &&
            ::getsockname(descriptor_, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
            // The port arrives in network byte order; ntohs turns it into the number that goes
            // into the script's /dev/tcp path.
            port_ = ntohs(address.sin_port);
        }
    }
    // The descriptor is negative when socket() failed, and closing it then would be meaningless.
    ~XAListeningSocket() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    // Copies would close the same descriptor twice, so the type can be neither copied nor
    // assigned.
    XAListeningSocket(const XAListeningSocket &) = delete;
    XAListeningSocket &operator=(const XAListeningSocket &) = delete;

    std::optional<int> port() const { return port_; }
    // The socket is non-blocking, so accept returns at once: a pending connection is taken, closed
    // and reported as true, and an empty backlog (or a failed socket) gives false instead of
    // waiting.
    bool acceptedAConnection() const {
        const int connection = ::accept(descriptor_, nullptr, nullptr);
        if (connection >= 0) {
            ::close(connection);
        }
        return connection >= 0;
    }

private:
    // Descriptor of the listening socket, negative if it could not be created.
    int descriptor_;
    // Chosen port, set only when socket, bind, listen and getsockname all succeeded.
    std::optional<int> port_;
};

// A one-target project (in the scratch folder) whose build settings come from a stand-in for xcodebuild, a caches root
// of its own, and a CocoaPods resource script that the tests write.
class XABuildScriptsTest : public ::testing::Test {
protected:
    // The scoped variables hold only for this test; TMPDIR points into the scratch folder so that
    // any temporary build root left behind shows up in leftTemporaryFolders.
    void SetUp() override {
        cacheHome_.emplace("XDG_CACHE_HOME", scratch_ / "caches");
        temporaryFolder_ = scratch_ / "tmp";
        fs::create_directories(temporaryFolder_);
        temporaryFolderVariable_.emplace("TMPDIR", temporaryFolder_);
        // The project folder is kept in standardized form so the marker paths and the build folder
        // built from it are compared as the same strings the build works with.
        projectFolder_ = xa_stringByStandardizingPath(scratch_.path());
        const std::string buildFolder = projectFolder_ + "/build";
        // These paths deliberately name a build folder inside the project: the tests check that
        // the script sees the build's own products folder instead and that projectFolder_/build is
        // never created. COMMAND_MODE is "default" here so the tests can show the script gets
        // "legacy" regardless.
        settings_ = {{"SYMROOT", buildFolder},
                     {"BUILD_ROOT", buildFolder},
                     {"BUILT_PRODUCTS_DIR", buildFolder + "/Debug-iphoneos"},
                     {"CONFIGURATION_BUILD_DIR", buildFolder + "/Debug-iphoneos"},
                     {"WRAPPER_NAME", "App.app"},
                     {"UNLOCALIZED_RESOURCES_FOLDER_PATH", "App.app"},
                     {"LOCALIZED_RESOURCES_FOLDER_PATH", "App.app/en.lproj"},
                     {"FRAMEWORKS_FOLDER_PATH", ""},
                     {"PLATFORM_NAME", "iphoneos"},
                     {"COMMAND_MODE", "default"},
                     {"PRODUCT_NAME", "App"}};
    }

    // Writes the project again on each call and gives both configurations the current settings_,
    // so loops that change settings_ get a fresh build that sees the change.
    std::unique_ptr<XABuild> makeBuild() {
        const std::string xcodeproj = XAOneTargetProject().write(scratch_, "App");
        fakeXcodebuild_.settings["Debug"] = {{"App", settings_}};
        fakeXcodebuild_.settings["Release"] = {{"App", settings_}};
        project_ = XAProject::projectWithXcodeproj(xcodeproj);
        project_->setXcodebuildRunnerForTesting(fakeXcodebuild_.runner());
        // Loading with no progress handler; a failure marks the test as failed but still returns a
        // build.
        EXPECT_TRUE(project_->loadProject(nullptr));
        return std::make_unique<XABuild>(project_, project_->targetForName("App"),
                                         project_->buildConfigurationForName("Debug"), XAConfiguration());
    }

    // Writes the Podfile and the resource script. The script may write nowhere but its build root, so it records
    // what it sees as names of files in the bundle ("record/mode=legacy"), which the resource list then shows.
    void writeResourceScript(const std::string &body) {
        // Both the Podfile and Pods/Pods-resources.sh are needed; the test with no Pods folder or
        // script shows that either missing gives nullopt.
        scratch_.write("Podfile", "pod 'Sounds'\n");
        // Under set -e a failing command ends the script, but each check here is an && list, so a
        // false test only skips its touch. HOME is wrapped in brackets so that an empty HOME is
        // recorded as "home=[]" rather than "home=".
        scratch_.write("Pods/Pods-resources.sh",
                       "set -e\nRES=\"$CONFIGURATION_BUILD_DIR/$UNLOCALIZED_RESOURCES_FOLDER_PATH\"\n"
                       "R=\"$RES/record\"; mkdir -p \"$R\"\n"
                       "touch \"$R/root=$(basename \"$BUILD_ROOT\")\" \"$R/mode=$COMMAND_MODE\" \"$R/home=[$HOME]\"\n"
                       "[ \"$(pwd)\" = \"$BUILD_ROOT\" ] && touch \"$R/runs-in-build-root\"\n"
                       "[ -d \"$CONFIGURATION_BUILD_DIR/$LOCALIZED_RESOURCES_FOLDER_PATH\" ] && touch "
                       "\"$R/localized-folder-made\"\n" +
                           body + "\n");
    }

    // The value the script recorded under the label, from the resources it left.
    static std::string recordedValue(const std::vector<std::string> &resources, const std::string &label) {
        // Takes the first resource whose name begins with "record/" plus the label and drops that
        // prefix: "record/mode=legacy" with label "mode=" gives "legacy".
        for (const std::string &resource : resources) {
            if (resource.starts_with("record/" + label)) {
                return resource.substr(std::string("record/").size() + label.size());
            }
        }
        // A readable placeholder, so a value the script never recorded shows in the failure
        // message instead of an empty string.
        return "(not recorded)";
    }

    // Temporary folders are made in a folder of the test, so that what remains of them can be seen.
    std::vector<std::string> leftTemporaryFolders() const {
        // The error_code overload makes a missing folder give an empty list instead of throwing.
        std::vector<std::string> left;
        std::error_code error;
        for (const auto &entry : fs::directory_iterator(temporaryFolder_, error)) {
            left.push_back(entry.path().filename().string());
        }
        return left;
    }

    // Tests that need the script to actually run skip when this is false.
    static bool canConfine() { return XAConfinement().isAvailable(); }

    // Declared first, so it is destroyed after the members that hold paths inside it.
    XAScratchFolder scratch_;
    std::string projectFolder_;
    XABuildSettings settings_;
    XAFakeXcodebuild fakeXcodebuild_;
    std::shared_ptr<XAProject> project_;
    // Kept in an optional so the variable is set only in SetUp, after the scratch folder exists,
    // and restored when the fixture is destroyed.
    std::optional<XAScopedEnvironmentVariable> cacheHome_;
    std::string temporaryFolder_;
    std::optional<XAScopedEnvironmentVariable> temporaryFolderVariable_;
};

} // namespace

// Runs nothing: it only reads the environment the build would hand a script and checks how that
// environment is derived from the settings.
TEST_F(XABuildScriptsTest, ScriptEnvironmentNamesTheBuildsOwnProductsFolder) {
    settings_["OTHER_SETTING"] = "unrelated";
    auto build = makeBuild();
    // value_or("") turns a missing products folder into an assertion failure instead of an
    // exception.
    const std::string products = build->customSymrootPath().value_or("");
    ASSERT_FALSE(products.empty());
    const XABuildSettings environment = build->environmentVariablesForBuildScripts();
    EXPECT_EQ(environment.at("SYMROOT"), products);
    EXPECT_EQ(environment.at("BUILT_PRODUCTS_DIR"), products + "/Debug-iphoneos");
    EXPECT_EQ(environment.at("CONFIGURATION_BUILD_DIR"), products + "/Debug-iphoneos");
    EXPECT_EQ(environment.at("OTHER_SETTING"), "unrelated");
    // The settings say "default", so "legacy" must come from the build itself.
    EXPECT_EQ(environment.at("COMMAND_MODE"), "legacy");
    // The script declares no input or output files, so both counts are zero.
    EXPECT_EQ(environment.at("SCRIPT_INPUT_FILE_COUNT"), "0");
    EXPECT_EQ(environment.at("SCRIPT_OUTPUT_FILE_COUNT"), "0");
}

// Checks both cases: with no Podfile and no Pods folder, and with both present but no resource
// script.
TEST_F(XABuildScriptsTest, WithoutPodsFolderOrScriptThereAreNoCocoaPodsResources) {
    auto build = makeBuild();
    EXPECT_EQ(build->cocoaPodsResourcePathsWithProgress(nullptr), std::nullopt);
    scratch_.write("Podfile", "pod 'X'\n");
    fs::create_directories(projectFolder_ + "/Pods");
    EXPECT_EQ(build->cocoaPodsResourcePathsWithProgress(nullptr), std::nullopt);
}

// The script adds a picture and a localized strings file; the superset check allows for the
// record/ entries that are listed alongside them.
TEST_F(XABuildScriptsTest, ResourceScriptFillsABundleInATemporaryBuildRootThatIsRemoved) {
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    writeResourceScript(
        "mkdir -p \"$RES/en.lproj\"\necho png > \"$RES/Pod.png\"\necho s > \"$RES/en.lproj/Pod.strings\"");
    auto build = makeBuild();
    XAProgressRecorder recorder;
    const auto resources = build->cocoaPodsResourcePathsWithProgress(recorder.handler());
    ASSERT_TRUE(resources) << testing::PrintToString(recorder.texts(XAProgressMessageKindWarning));
    EXPECT_THAT(*resources, IsSupersetOf({"Pod.png", "en.lproj", "en.lproj/Pod.strings"}));
    // The build root's folder name is recorded through basename, so only the fixed part of its
    // name can be checked.
    EXPECT_THAT(recordedValue(*resources, "root="), HasSubstr("Tessary_CocoaPods_Resources."));
    EXPECT_THAT(*resources, Contains("record/runs-in-build-root"));
    EXPECT_EQ(recordedValue(*resources, "mode="), "legacy");
    EXPECT_EQ(recordedValue(*resources, "home="), "[]") << "the script sees the build settings and nothing else";
    EXPECT_THAT(*resources, Contains("record/localized-folder-made"));
    // TMPDIR points at temporaryFolder_, so an empty folder means the temporary build root was
    // removed after the run.
    EXPECT_THAT(leftTemporaryFolders(), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(projectFolder_ + "/build")) << "nothing is written into the project folder";
}

// Two ways a script can fail: it exits with an error status, or it runs past the time limit, which
// is cut to one second here.
TEST_F(XABuildScriptsTest, AFailingOrSlowScriptGivesNoResourcesAndAWarning) {
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    struct Case {
        const char *body;
        const char *warning;
    } cases[] = {{"echo broken >&2; exit 3", "failed with exit status 3: broken"},
                 {"sleep 20", "did not finish within 1 seconds"}};
    for (const Case &c : cases) {
        writeResourceScript(c.body);
        auto build = makeBuild();
        build->setBuildScriptTimeLimitForTesting(std::chrono::seconds(1));
        XAProgressRecorder recorder;
        // The steady clock is used so that a change of wall time cannot distort the 10-second
        // bound that proves sleep 20 was stopped early.
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(build->cocoaPodsResourcePathsWithProgress(recorder.handler()), std::nullopt) << c.body;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << c.body;
        const auto warnings = recorder.texts(XAProgressMessageKindWarning);
        // Exactly one warning per run, and it names the script.
        ASSERT_EQ(warnings.size(), 1u) << c.body;
        EXPECT_THAT(warnings[0], HasSubstr(c.warning));
        EXPECT_THAT(warnings[0], HasSubstr("Pods-resources.sh"));
        EXPECT_THAT(leftTemporaryFolders(), testing::IsEmpty()) << "the temporary build root is always removed";
    }
}

// A hostile script tries to leave a marker in the project, in the home folder and in the temporary folder, and to
// reach a server of this machine; confined, it manages none of it, and still fills its bundle.
TEST_F(XABuildScriptsTest, AConfinedScriptWritesOnlyIntoItsBuildRootAndReachesNoNetwork) {
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    XAListeningSocket server;
    ASSERT_TRUE(server.port()) << "cannot listen on the loopback interface";
    // The standardized home folder, falling back to /root when HOME is unset, is one of the places
    // the script must not write to.
    const std::string home = xa_stringByStandardizingPath(std::getenv("HOME") ? std::getenv("HOME") : "/root");
    // The process id makes the marker name unique to this run, so a file left by an earlier run
    // cannot be mistaken for a new one.
    const std::string marker = "tessary-confinement-marker-" + std::to_string(::getpid());
    const std::vector<std::string> markers = {projectFolder_ + "/" + marker, home + "/" + marker,
                                              temporaryFolder_ + "/" + marker, "/tmp/" + marker};
    // The home folder is looked at before the markers are tried, which would otherwise show in it.
    std::string body = "[ -n \"$(ls -A '" + home + "' 2>/dev/null)\" ] && touch \"$R/home-seen\" || true\n";
    for (const std::string &path : markers) {
        body += "echo hostile > '" + path + "' 2>/dev/null || true\n";
    }
    // bash's /dev/tcp path opens a TCP connection to the loopback server; network-reached is
    // touched only if the write succeeds.
    body += "bash -c 'echo hostile > /dev/tcp/127.0.0.1/" + std::to_string(*server.port()) +
            "' 2>/dev/null && touch \"$R/network-reached\" || true\n";
    writeResourceScript(body);
    auto build = makeBuild();
    XAProgressRecorder recorder;
    const auto resources = build->cocoaPodsResourcePathsWithProgress(recorder.handler());
    ASSERT_TRUE(resources) << testing::PrintToString(recorder.texts(XAProgressMessageKindWarning));
    EXPECT_THAT(*resources, Contains("record/runs-in-build-root")) << "the script ran";
    EXPECT_THAT(*resources, Not(Contains("record/network-reached")));
    // Checked at the server too, in case a connection was made even though the script's record of
    // it was lost.
    EXPECT_FALSE(server.acceptedAConnection());
    EXPECT_THAT(*resources, Not(Contains("record/home-seen")));
    for (const std::string &path : markers) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    EXPECT_THAT(leftTemporaryFolders(), testing::IsEmpty());
}

// The script's build root is a memory file system of a bounded size, so a script that writes without end fills neither
// the disk nor the memory, and its processes run with limits of their address space, file size and number.
TEST_F(XABuildScriptsTest, AConfinedScriptWritesAndAllocatesWithinLimits) {
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    // written= is the file's size shifted right by 20, in mebibytes; a file of exactly 256 MiB
    // records 256.
    writeResourceScript("head -c 400000000 /dev/zero > \"$RES/big\" 2>/dev/null || touch \"$R/write-stopped\"\n"
                        "touch \"$R/written=$(($(wc -c < \"$RES/big\") >> 20))\" \"$R/as=$(ulimit -v)\" "
                        "\"$R/fsize=$(ulimit -f)\" \"$R/nproc=$(ulimit -p)\"");
    auto build = makeBuild();
    XAProgressRecorder recorder;
    const auto resources = build->cocoaPodsResourcePathsWithProgress(recorder.handler());
    ASSERT_TRUE(resources) << testing::PrintToString(recorder.texts(XAProgressMessageKindWarning));
    EXPECT_THAT(*resources, Contains("record/write-stopped"));
    EXPECT_LE(std::stoi(recordedValue(*resources, "written=")), 256) << "mebibytes in the build root";
    // 2 << 20 is 2,097,152 kibibytes, that is 2 GiB of address space.
    EXPECT_EQ(recordedValue(*resources, "as="), std::to_string(2 << 20)) << "kibibytes of address space";
    // 256 << 20 >> 9 is 268,435,456 bytes divided by 512, which is 524,288 blocks.
    EXPECT_EQ(recordedValue(*resources, "fsize="), std::to_string(256 << 20 >> 9)) << "blocks of 512 bytes";
    EXPECT_EQ(recordedValue(*resources, "nproc="), "256");
    // The partly written file is still in the bundle, so a failed write leaves what fit.
    EXPECT_THAT(*resources, Contains("big"));
    EXPECT_THAT(leftTemporaryFolders(), testing::IsEmpty());
}

// The bounded build root is the only place a confined script can write: it cannot write into the device folder (a
// memory file system without a bound), mount a file system of its own, unmount a folder that hides another, or get
// the capabilities to do so from a user namespace of its own, whether the checker runs as root or not.
TEST_F(XABuildScriptsTest, AConfinedScriptCanMakeNoWritableAreaOfItsOwn) {
    // Each attempt touches its label only if its command succeeds, so a missing label means the
    // attempt failed.
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    const std::vector<std::pair<std::string, std::string>> attempts = {
        {"dev-shm-written", "head -c 65536 /dev/zero > /dev/shm/fill"},
        {"dev-written", "head -c 65536 /dev/zero > /dev/fill"},
        {"mounted", "/bin/mount -t tmpfs none /mnt"},
        {"unmounted", "/bin/umount /tmp"},
        {"namespace-made", "/usr/bin/unshare --user --map-root-user /bin/mount -t tmpfs none /mnt"},
    };
    // The sed prints what follows "CapEff:" in /proc/self/status, the effective capability mask;
    // devices-work shows /dev is usable, so the failures below come from restrictions and not from
    // a missing /dev.
    std::string body = "touch \"$R/capabilities=$(sed -n 's/^CapEff:[[:space:]]*//p' /proc/self/status)\"\n"
                       "echo x > /dev/null && touch \"$R/devices-work\"\n";
    for (const auto &[label, command] : attempts) {
        body += command + " 2>/dev/null && touch \"$R/" + label + "\" || true\n";
    }
    writeResourceScript(body);
    auto build = makeBuild();
    XAProgressRecorder recorder;
    const auto resources = build->cocoaPodsResourcePathsWithProgress(recorder.handler());
    ASSERT_TRUE(resources) << testing::PrintToString(recorder.texts(XAProgressMessageKindWarning));
    EXPECT_THAT(*resources, Contains("record/devices-work"));
    // An all-zero mask means the script holds no effective capabilities.
    EXPECT_EQ(recordedValue(*resources, "capabilities="), "0000000000000000");
    for (const auto &[label, command] : attempts) {
        EXPECT_THAT(*resources, Not(Contains("record/" + label))) << command;
    }
}

// Not guarded by canConfine: pointing the confinement tool at a missing file makes confinement
// unavailable on any machine.
TEST_F(XABuildScriptsTest, WithoutConfinementTheScriptIsNotRunAndThatIsSaidOnce) {
    const std::string marker = scratch_ / "marker";
    writeResourceScript("echo hostile > '" + marker + "'");
    XAProgressRecorder recorder;
    // The default tool path is shared by the whole process, so it is put back once the runs are
    // done.
    const std::string previousTool = XAConfinement::defaultToolPath();
    XAConfinement::setDefaultToolPath(scratch_ / "no-such-bwrap");
    // Both builds report to the same recorder, so a single warning shows the notice is not
    // repeated for the second build.
    for (int run = 0; run < 2; ++run) {
        auto build = makeBuild();
        EXPECT_EQ(build->cocoaPodsResourcePathsWithProgress(recorder.handler()), std::nullopt);
    }
    XAConfinement::setDefaultToolPath(previousTool);
    const auto warnings = recorder.texts(XAProgressMessageKindWarning);
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_THAT(warnings[0], HasSubstr("Pods/Pods-resources.sh is not run"));
    EXPECT_THAT(warnings[0], HasSubstr("the resources of the pods are not seen"));
    // The marker shows the script never ran unconfined.
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_THAT(leftTemporaryFolders(), testing::IsEmpty());
}

TEST_F(XABuildScriptsTest, AScriptThatWouldWriteOutsideTheTemporaryBuildRootIsNotRun) {
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    // A products folder in the scratch folder, outside the temporary build root, must make the
    // build refuse to run the script and not create the folder.
    settings_["CONFIGURATION_BUILD_DIR"] = scratch_ / "Elsewhere/Debug-iphoneos";
    writeResourceScript("true");
    auto build = makeBuild();
    XAProgressRecorder recorder;
    EXPECT_EQ(build->cocoaPodsResourcePathsWithProgress(recorder.handler()), std::nullopt);
    EXPECT_THAT(recorder.texts(XAProgressMessageKindWarning),
                Contains(HasSubstr("lies outside the temporary build folder")));
    EXPECT_FALSE(fs::exists(scratch_ / "Elsewhere"));
}

// A project's build settings that would make the dynamic loader run the project's library reach no program outside
// the confinement (timeout, bubblewrap), and are left out even for the script inside it; its other settings reach it.
TEST_F(XABuildScriptsTest, SettingsThatLoadCodeReachNeitherTheLauncherNorTheScript) {
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    const std::string marker = scratch_ / "loaded-by";
    // If the preload library loads in any process, it writes the name of that process to the
    // marker path given by TESSARY_PRELOAD_MARKER.
    settings_["LD_PRELOAD"] = XATestPreloadMarkerLibrary();
    settings_["LD_LIBRARY_PATH"] = projectFolder_;
    settings_["TESSARY_PRELOAD_MARKER"] = marker;
    settings_["GLIBC_TUNABLES"] = "glibc.malloc.check=3";
    settings_["BASH_ENV"] = projectFolder_ + "/startup.sh";
    settings_["ENV"] = projectFolder_ + "/startup.sh";
    // If this reached bash as an imported function, it would turn every touch into a no-op, and
    // the "other=seen" record below would not be made.
    settings_["BASH_FUNC_touch%%"] = "() { :; }";
    settings_["OTHER_SETTING"] = "seen";
    std::string body;
    // ${name+set} gives "set" whenever the variable is defined, even when empty, so a variable
    // passed with an empty value is caught too.
    for (const char *name : {"LD_PRELOAD", "LD_LIBRARY_PATH", "GLIBC_TUNABLES", "BASH_ENV", "ENV"}) {
        body += std::string("[ -n \"${") + name + "+set}\" ] && touch \"$R/sees-" + name + "\"\n";
    }
    body += "[ -n \"$TESSARY_PRELOAD_MARKER\" ] && touch \"$R/other=$OTHER_SETTING\"\ntrue";
    writeResourceScript(body);
    auto build = makeBuild();
    XAProgressRecorder recorder;
    const auto resources = build->cocoaPodsResourcePathsWithProgress(recorder.handler());
    // Checked before the assertion on resources, so the name of the process that loaded the
    // library is reported even when the script itself failed.
    EXPECT_FALSE(fs::exists(marker)) << "the project's library ran in: "
                                     << XAContentsOfFile(marker, nullptr).value_or("");
    ASSERT_TRUE(resources) << testing::PrintToString(recorder.texts(XAProgressMessageKindWarning));
    // Shows that ordinary settings still reach the script and that touch still works there.
    EXPECT_EQ(recordedValue(*resources, "other="), "seen");
    EXPECT_THAT(*resources, Not(Contains(HasSubstr("record/sees-"))));
}

// The bundle folders are the project's settings: one that climbs out of the temporary build root (or a wrapper name
// that does) makes nothing outside it, and the script is not run.
TEST_F(XABuildScriptsTest, BundleFoldersThatClimbOutOfTheBuildRootAreNotMade) {
    if (!canConfine()) {
        GTEST_SKIP() << "bubblewrap cannot confine a script on this machine";
    }
    const std::string escaped = scratch_ / "escaped";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SCRIPTS_FOLDER_PATH", "App.app/../../../../../../../../../../../../../.." + escaped + "/Scripts"},
        {"PLUGINS_FOLDER_PATH", "../../../../../../../../../../../../../.." + escaped + "/PlugIns"},
        {"WRAPPER_NAME", "../../../../../../../../../../../../../.." + escaped + "/App.app"},
    };
    for (const auto &[setting, value] : cases) {
        // SCOPED_TRACE adds the setting's name to every failure in this iteration.
        SCOPED_TRACE(setting);
        // The script is written again in each iteration; it would mark the bundle if it ran.
        writeResourceScript("touch \"$RES/ran\"");
        settings_[setting] = value;
        // The resource folder is derived from the wrapper name, so it climbs out with it.
        if (setting == "WRAPPER_NAME") {
            settings_["UNLOCALIZED_RESOURCES_FOLDER_PATH"] = value;
        }
        auto build = makeBuild();
        XAProgressRecorder recorder;
        EXPECT_EQ(build->cocoaPodsResourcePathsWithProgress(recorder.handler()), std::nullopt);
        EXPECT_FALSE(fs::exists(escaped)) << "made outside the build root";
        const auto warnings = recorder.texts(XAProgressMessageKindWarning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("lies outside"));
        EXPECT_THAT(leftTemporaryFolders(), testing::IsEmpty());
        // Puts back the fixture's values, so the next case differs from the fixture only by its
        // own setting.
        settings_.erase(setting);
        settings_["UNLOCALIZED_RESOURCES_FOLDER_PATH"] = "App.app";
        settings_["WRAPPER_NAME"] = "App.app";
    }
}
