// Checks the families of SDK headers that real macOS and iOS code includes beyond the common frameworks: the
// availability macros in all their version forms, the declarations projects guard or redeclare themselves, the POSIX,
// BSD, Mach and Mach-O headers (with the Carbon core's byte order outside macOS), the C++ standard library of
// Objective-C++ files, and the macOS frameworks of desktop applications (Carbon, Application Services, IOKit, Core
// Services, AppKit in breadth, legacy WebKit, JavaScriptCore, Quick Look), the text and graphics families of both
// platforms (Core Text, Core Graphics fonts and PDF, Core Foundation collections and sockets, decimal numbers, UIKit's
// text input, fonts and attributes), and UIKit's families of iOS apps (TextKit, layouts and dynamics, transitions,
// controls, menus, bars and Dynamic Type). Each case is a snippet written as real projects write it; it must parse
// without errors or warnings, the SDK's own headers included.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// One parameter of the parameterized suites below: a snippet, the settings it is parsed under, and
// the name gtest shows for it. It is a plain aggregate, so each case is written in brace order as
// name, settings, code. Every field has a value type or a pointer to a string literal, so copying
// a case into gtest's parameter storage needs no ownership rules.
struct FamilyCase {
    // Becomes the parameter name through familyCaseName and is what operator<< prints. gtest
    // requires such names to be unique within their suite and made only of letters, digits and
    // underscores, and every name here is CamelCase. The three Carbon byte-order cases share one
    // snippet and one list. Only this name and the platform in their settings tell them apart, for
    // example CarbonByteOrderFromUsrIncludeOnIOS against CarbonByteOrderFromUsrIncludeOnTVOS.
    const char *name;
    // Platform, target triple, language, two flags and extra compiler arguments, normally built by
    // on() and its wrappers. The triple's OS version is the deployment target clang checks
    // availability against. So a case that uses old or new API picks its own version, from
    // armv7-apple-ios5.0 up to arm64-apple-ios15.0 and arm64-apple-macos13.0.
    ParseSettings settings;
    std::string code;
};

// Lets gtest print a case as its name. gtest finds operator<< through argument-dependent lookup,
// and this operator sits in the same unnamed namespace as FamilyCase, so it is found. Without it a
// failing or listed case would be printed as a dump of the struct's bytes, which says nothing
// about which snippet failed.
std::ostream &operator<<(std::ostream &stream, const FamilyCase &familyCase) { return stream << familyCase.name; }

// Builds settings from an SDK platform, a target triple and a language, in the brace order of
// ParseSettings. The two flags are fixed at true and false, and the extra arguments start empty.
// For example, on("AppleTVOS", "arm64-apple-tvos12.0") gives platform AppleTVOS, that triple,
// language objective-c and no extra arguments. C and Objective-C++ cases pass "c" or
// "objective-c++". The platform string is what sdkPath later receives in withSDKFrameworkFolder.
ParseSettings on(const std::string &platform, const std::string &triple, const std::string &language = "objective-c") {
    return {platform, triple, language, true, false, {}};
}

// The default of most desktop cases: an x86_64 macOS target with deployment version 10.13. Cases
// that need an older system call on() directly: 10.8 for the Process Manager and System Events
// snippet, 10.9 or 10.11 for API under older names. So do cases that need a newer one: arm64 macOS
// 11.0 for Finder Sync, 10.15 for Vision, macOS 13.0 for C++20.
ParseSettings onMac(const std::string &language = "objective-c") {
    return on("MacOSX", "x86_64-apple-macosx10.13", language);
}

// With a framework search path to a folder of the SDK.
ParseSettings withSDKFrameworkFolder(ParseSettings settings, const std::string &folder) {
    // Assigns rather than appends, so it drops whatever extra arguments the settings already held;
    // coming from on(), they are empty. The folder is joined straight onto sdkPath's result, and
    // the one caller passes a folder that begins with a slash. For onMac() this yields -F, then
    // the MacOSX SDK path, then /System/Library/Frameworks/Carbon.framework/Versions/A/Frameworks.
    // That is how <HIToolbox/HIToolbox.h> resolves as a framework inside Carbon's versioned
    // folder.
    settings.extraArguments = {"-F" + sdkPath(settings.platform) + folder};
    // Returns the changed copy. The parameter is taken by value, so a temporary such as onMac()
    // can be passed in and adjusted without touching any other case's settings.
    return settings;
}

// Selects C++17 for the Objective-C++ cases that use its library, such as std::optional,
// std::string_view and std::function. Like withSDKFrameworkFolder, it replaces the extra
// arguments, so stacking the two helpers keeps only the arguments of the one applied last. The
// C++20 case does not go through this helper, which fixes the standard at 17. It spells its
// settings out with -std=c++20 and an arm64 macOS 13.0 target instead.
ParseSettings withCxxLibrary(ParseSettings settings) {
    settings.extraArguments = {"-std=c++17"};
    return settings;
}

// The declarations family. It covers availability macros in their underscored, dotted, three-part
// and constant forms and integer types a project guards with the SDK's own macro. It also covers
// NSObject methods redeclared inside a nonnull region, and Core Foundation's version numbers and
// byte-order functions on both platforms. Some of these snippets redeclare what the SDK already
// declares, so a clean parse shows the redeclarations agree with the SDK's own.
const std::vector<FamilyCase> &declarationCases() {
    // A function-local static, built on the first call and kept for the program's life, so the
    // reference returned to ValuesIn never dangles. C++11 makes that first initialisation
    // thread-safe. Later calls return the same vector without rebuilding the strings.
    static const std::vector<FamilyCase> cases = {
        {"AvailabilityMacrosWithDottedVersions", onMac(), R"(
#import <Foundation/Foundation.h>

NS_CLASS_AVAILABLE(10_7, 5_0) @interface TDOld : NSObject @end
NS_CLASS_AVAILABLE(10.11, 9.0) @interface TDDotted : NSObject @end
@interface TDVersions : NSObject
- (void)deprecatedOnMac NS_DEPRECATED_MAC(10.12, 11);
- (void)underscored NS_AVAILABLE(10_7, 5_0);
- (void)dotted NS_AVAILABLE_MAC(10.10);
- (void)both NS_DEPRECATED(10.0, 10.12, 2.0, 10.0, "use something else");
- (void)threeParts API_AVAILABLE(macos(10.12.2));
- (void)constants __OSX_AVAILABLE_STARTING(__MAC_10_6, __IPHONE_4_0);
- (void)older AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER;
- (void)olderDeprecated AVAILABLE_MAC_OS_X_VERSION_10_5_AND_LATER_BUT_DEPRECATED_IN_MAC_OS_X_VERSION_10_9;
- (void)enumerated NS_ENUM_AVAILABLE(10.9, 7.0);
@end
)"},
        {"OwnIntegerTypesGuardedByTheSDKMacro", on("iPhoneOS", "armv7-apple-ios9.0"), R"(
#import <Foundation/Foundation.h>

#ifndef NSINTEGER_DEFINED
typedef int NSInteger;
typedef unsigned int NSUInteger;
#define NSINTEGER_DEFINED 1
#endif

NSInteger TDCount(NSArray *items) { return (NSInteger)items.count; }
)"},
        {"EqualityRedeclaredInANonnullRegion", onMac(), R"(
#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN
@interface TDValue : NSObject
- (BOOL)isEqual:(id)other;
@end
@interface NSObject (TDEquality)
- (BOOL)isEqual:(id)object;
- (id)performSelector:(SEL)selector withObject:(id)object;
@end
NS_ASSUME_NONNULL_END

@implementation TDValue
- (BOOL)isEqual:(id)other { return other == self || [super isEqual:other]; }
- (NSUInteger)hash { return 1; }
@end
)"},
        // Core Foundation's version of a system compared with the running one, and data written with the file
        // protections that end at the first unlock or while the file is open.
        {"CoreFoundationVersionsAndFileProtectionOptions", on("iPhoneOS", "arm64-apple-ios9.0"), R"(
#import <Foundation/Foundation.h>

BOOL TDWriteCache(NSData *data, NSURL *url) {
    BOOL iOS8OrLater = kCFCoreFoundationVersionNumber >= kCFCoreFoundationVersionNumber_iOS_8_0;
    BOOL blurs = kCFCoreFoundationVersionNumber >= kCFCoreFoundationVersionNumber_iOS_7_0;
    NSDataWritingOptions options = NSDataWritingAtomic | NSDataWritingFileProtectionCompleteUntilFirstUserAuthentication;
    if (!iOS8OrLater || kCFCoreFoundationVersionNumber < kCFCoreFoundationVersionNumber_iOS_9_x_Max) {
        options = NSDataWritingFileProtectionCompleteUnlessOpen;
    }
    return blurs && [data writeToURL:url options:options error:NULL];
}
)"},
        {"CoreFoundationVersionsOfMacOS", onMac(), R"(
#import <Foundation/Foundation.h>

BOOL TDSupportsPriority(void) {
    return kCFCoreFoundationVersionNumber >= kCFCoreFoundationVersionNumber10_10 &&
           kCFCoreFoundationVersionNumber > kCFCoreFoundationVersionNumber10_3;
}
)"},
        {"CoreFoundationByteOrder", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>

uint32_t TDReadHeader(NSData *data, double *scale) {
    const uint32_t *words = data.bytes;
    CFSwappedFloat64 swapped = CFConvertDoubleHostToSwapped(2.5);
    *scale = CFConvertDoubleSwappedToHost(swapped);
    if (CFByteOrderGetCurrent() == CFByteOrderLittleEndian) {
        return CFSwapInt32BigToHost(words[0]) + NSSwapBigIntToHost(words[1]) + (uint32_t)CFSwapInt64(1);
    }
    return CFSwapInt32HostToLittle(words[0]);
}
)"},
    };
    return cases;
}

// Byte order as code shared with the Mac writes it outside macOS, where the Carbon core's header lies in usr/include:
// a file format's big-endian fields read and written, and a structure that keeps a value in big-endian order.
const char *const kCarbonByteOrderSnippet = R"(
#import <Foundation/Foundation.h>
#include <Endian.h>

typedef struct TDChunkHeader {
    BigEndianUInt32 length;
    BigEndianOSType type;
} TDChunkHeader;

UInt32 TDChunkLength(const TDChunkHeader *header) { return EndianU32_BtoN(header->length.bigEndianValue); }

void TDWriteSample(UInt8 *bytes, SInt16 sample, UInt64 position) {
    *(SInt16 *)bytes = EndianS16_NtoB(sample);
    *(UInt64 *)(bytes + 2) = EndianU64_NtoL(position);
    *(UInt32 *)(bytes + 10) = Endian32_Swap(EndianU32_LtoN(*(const UInt32 *)(bytes + 10)));
}
)";

// System libraries beneath the frameworks. They include readline and history through editline;
// POSIX, BSD, Mach and Mach-O headers; linker symbols and indirect symbol tables; signposts and
// activities; dispatch blocks with a quality of service; and XPC with notify. Also here are the
// C++ standard library under Objective-C++ and the Carbon core's byte order outside macOS. Several
// snippets are plain C, so these headers are also parsed with no Objective-C in the language.
const std::vector<FamilyCase> &systemLibraryCases() {
    // The last three entries reuse kCarbonByteOrderSnippet under the iOS, tvOS and watchOS SDKs.
    // The watchOS triple is arm64_32, where pointers are 32 bits wide, so the snippet's UInt64
    // stores and pointer casts are parsed under both pointer widths. The macOS side of the same
    // header, where it is not found in usr/include, is checked by the separate test at the end.
    static const std::vector<FamilyCase> cases = {
        {"LineEditingWithHistoryAndCompletion", on("MacOSX", "x86_64-apple-macosx10.13", "objective-c"), R"(
#import <Foundation/Foundation.h>
#include <editline/readline.h>
#include <readline/history.h>

static char *TDGenerate(const char *text, int state) { return state == 0 ? strdup(text) : NULL; }

static char **TDComplete(const char *text, int start, int end) {
    rl_attempted_completion_over = 1;
    return rl_completion_matches(text, &TDGenerate);
}

void TDReadLines(const char *historyFile) {
    read_history(historyFile);
    rl_attempted_completion_function = TDComplete;
    rl_completion_append_character = '\0';
    for (char *input = readline("> "); input; input = readline("> ")) {
        if (*input) add_history(input);
        free(input);
    }
    write_history(historyFile);
    history_truncate_file(historyFile, 1000);
}
)"},
        {"POSIXAndBSDHeaders", on("MacOSX", "x86_64-apple-macosx10.11", "c"), R"(
#include <dirent.h>
#include <fts.h>
#include <syslog.h>
#include <asl.h>
#include <termios.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <glob.h>
#include <regex.h>
#include <util.h>
#include <execinfo.h>
#include <copyfile.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/event.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/file.h>
#include <netinet/tcp.h>
#include <net/if_dl.h>
#include <string.h>

int TDInspect(const char *path) {
    struct winsize size;
    ioctl(0, TIOCGWINSZ, &size);
    struct termios attributes;
    tcgetattr(0, &attributes);
    cfmakeraw(&attributes);
    if (setiopolicy_np(IOPOL_TYPE_VFS_HFS_CASE_SENSITIVITY, IOPOL_SCOPE_PROCESS,
                       IOPOL_VFS_HFS_CASE_SENSITIVITY_FORCE_CASE_SENSITIVE) != 0 &&
        getiopolicy_np(IOPOL_TYPE_DISK, IOPOL_SCOPE_THREAD) == IOPOL_THROTTLE) {
        setiopolicy_np(IOPOL_TYPE_DISK, IOPOL_SCOPE_THREAD, IOPOL_UTILITY);
    }
    DIR *directory = opendir(path);
    struct dirent *entry = readdir(directory);
    syslog(LOG_ERR, "%s %llu", entry->d_name, (unsigned long long)entry->d_ino);
    closedir(directory);
    char *const paths[] = {(char *)path, NULL};
    FTS *tree = fts_open(paths, FTS_PHYSICAL | FTS_NOCHDIR, NULL);
    for (FTSENT *node = fts_read(tree); node; node = fts_read(tree)) {
        if (node->fts_info == FTS_F) break;
    }
    fts_close(tree);
    struct statfs volume;
    statfs(path, &volume);
    struct attrlist request = {ATTR_BIT_MAP_COUNT, 0, 0, ATTR_VOL_INFO | ATTR_VOL_CAPABILITIES, 0, 0, 0};
    struct {
        u_int32_t length;
        vol_capabilities_attr_t capabilities;
    } __attribute__((packed)) reply;
    if (getattrlist(volume.f_mntonname, &request, &reply, sizeof reply, 0) == 0 &&
        (reply.capabilities.valid[VOL_CAPABILITIES_INTERFACES] & VOL_CAP_INT_EXCHANGEDATA)) {
        return 1;
    }
    int queue = kqueue();
    struct kevent change;
    EV_SET(&change, 1, EVFILT_VNODE, EV_ADD | EV_CLEAR, NOTE_WRITE, 0, NULL);
    kevent(queue, &change, 1, NULL, 0, NULL);
    struct sockaddr_un address;
    address.sun_family = AF_UNIX;
    strlcpy(address.sun_path, path, sizeof(address.sun_path));
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(queue, &readable);
    int status = 0;
    waitpid(-1, &status, WNOHANG);
    void *frames[8];
    backtrace(frames, 8);
    void *mapped = mmap(NULL, 4096, PROT_READ, MAP_PRIVATE | MAP_ANON, -1, 0);
    munmap(mapped, 4096);
    aslclient client = asl_open("td", "com.example", ASL_OPT_STDERR);
    asl_close(client);
    return WEXITSTATUS(status) + FD_ISSET(queue, &readable) + (int)volume.f_bsize + TCP_NODELAY;
}
)"},
        {"MachAndMachOHeaders", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <mach/mach.h>
#include <mach-o/dyld.h>
#include <mach-o/loader.h>
#include <mach-o/getsect.h>
#include <mach-o/arch.h>
#include <mach-o/nlist.h>
#include <malloc/malloc.h>
#include <pthread/pthread.h>
#include <libkern/OSByteOrder.h>
#include <AvailabilityInternal.h>
#include <zlib.h>
#include <uuid/uuid.h>

uint64_t TDImages(void) {
    uint64_t total = 0;
    for (uint32_t index = 0; index < _dyld_image_count(); index++) {
        const struct mach_header *header = _dyld_get_image_header(index);
        if (header->magic == MH_MAGIC_64) {
            const struct load_command *command = (const struct load_command *)((const struct mach_header_64 *)header + 1);
            total += command->cmd == LC_UUID ? ((const struct uuid_command *)command)->uuid[0] : 0;
        }
        total += (uint64_t)_dyld_get_image_vmaddr_slide(index) + OSSwapBigToHostInt32(header->ncmds);
    }
    thread_basic_info_data_t info;
    mach_msg_type_number_t count = THREAD_BASIC_INFO_COUNT;
    thread_info(mach_thread_self(), THREAD_BASIC_INFO, (thread_info_t)&info, &count);
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_mutex_lock(&lock);
    z_stream stream = {0};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    uuid_t identifier;
    uuid_generate(identifier);
    pthread_mutex_unlock(&lock);
    return total + info.cpu_usage + malloc_size(&stream) + (uint64_t)NXGetLocalArchInfo()->cputype;
}
)"},
        // An emulator maps the socket options of the system it runs onto the host's (iSH's Linux sockets): the
        // levels' options of IPv4, IPv6 and sockets, and hard links relative to folders.
        {"SocketOptionsAndLinksOfAnEmulator", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <sys/socket.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <unistd.h>

int TDHostOption(int level, int option) {
    if (level == SOL_SOCKET) {
        switch (option) {
        case 1: return SO_TYPE;
        case 2: return SO_LINGER;
        case 3: return SO_TIMESTAMP;
        case 4: return SO_OOBINLINE;
        case 5: return SO_RCVLOWAT;
        }
    } else if (level == IPPROTO_IP) {
        switch (option) {
        case 1: return IP_TOS;
        case 2: return IP_HDRINCL;
        case 3: return IP_RETOPTS;
        case 4: return IP_RECVTOS;
        case 5: return IP_RECVTTL;
        case 6: return IP_OPTIONS;
        }
    } else if (level == IPPROTO_IPV6) {
        return option == 1 ? IPV6_TCLASS : IPV6_RECVTCLASS;
    }
    return -1;
}

int TDLink(int folder, const char *from, const char *to) { return linkat(folder, from, AT_FDCWD, to, 0); }
)"},
        // An app finds its own executable's header through the linker's symbol and reads a section of it (iSH reads
        // its entitlements so).
        {"OwnExecutableHeaderThroughTheLinkerSymbols", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <mach-o/ldsyms.h>
#include <mach-o/getsect.h>
#include <dlfcn.h>
#include <string.h>

size_t TDEntitlementsSize(void) {
    const struct mach_header_64 *header = &_mh_execute_header;
    unsigned long size = 0;
    const uint8_t *data = getsectiondata(header, "__TEXT", "__entitlements", &size);
    void *symbol = dlsym(RTLD_DEFAULT, &MH_EXECUTE_SYM[1]);
    return data != NULL && symbol == header ? size : strlen(_MH_EXECUTE_SYM);
}
)"},
        // A hook that rebinds symbols walks the indirect symbol table and skips its entries that name no symbol.
        {"IndirectSymbolsOfARebindingHook", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <mach-o/loader.h>
#include <stdbool.h>
#include <stdint.h>

bool TDNamesASymbol(const uint32_t *indirectSymbols, uint32_t index) {
    const uint32_t symbol = indirectSymbols[index];
    return symbol != INDIRECT_SYMBOL_ABS && symbol != INDIRECT_SYMBOL_LOCAL &&
           symbol != (INDIRECT_SYMBOL_LOCAL | INDIRECT_SYMBOL_ABS);
}
)"},
        // Signposts around the work of an event handler, on systems before them as well.
        {"SignpostIntervalsAndEvents", onMac(), R"(
#import <Foundation/Foundation.h>
#import <os/log.h>
#import <os/signpost.h>

void TDHandle(NSUInteger flags) {
    if (@available(macOS 10.14, *)) {
        os_log_t log = os_log_create("com.example.mouse", "modifiers");
        os_signpost_id_t spid = os_signpost_id_generate(log);
        os_signpost_interval_begin(log, spid, "handle", "flags %lu", (unsigned long)flags);
        os_signpost_event_emit(log, OS_SIGNPOST_ID_EXCLUSIVE, "tick");
        os_signpost_interval_end(log, spid, "handle");
        if (os_signpost_enabled(log) && spid != OS_SIGNPOST_ID_INVALID && spid != OS_SIGNPOST_ID_NULL) {
            os_signpost_emit_with_type(log, OS_SIGNPOST_EVENT, os_signpost_id_make_with_pointer(log, &flags), "done");
        }
    }
}
)"},
        // A framework's points of interest log, made once in Objective-C++, for the intervals Instruments shows.
        {"PointsOfInterestLogMadeOnce", on("iPhoneOS", "arm64-apple-ios12.0", "objective-c++"), R"(
#import <Foundation/Foundation.h>
#import <os/log.h>
#import <os/signpost.h>

os_log_t TDPointsOfInterestLog() {
    static os_log_t log;
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        log = os_log_create("com.example.layout", OS_LOG_CATEGORY_POINTS_OF_INTEREST);
    });
    return log;
}

os_log_t TDTracingLog(bool withStacks) {
    return os_log_create("com.example.layout",
                         withStacks ? OS_LOG_CATEGORY_DYNAMIC_STACK_TRACING : OS_LOG_CATEGORY_DYNAMIC_TRACING);
}

void TDMeasure(void (^work)(void)) {
    os_signpost_id_t spid = os_signpost_id_generate(TDPointsOfInterestLog());
    os_signpost_interval_begin(TDPointsOfInterestLog(), spid, "measure");
    work();
    os_signpost_interval_end(TDPointsOfInterestLog(), spid, "measure");
}
)"},
        // A work item that keeps the quality of service it was made with, whatever queue runs it (ComponentKit's
        // data sources in Objective-C++).
        {"DispatchBlockWithQualityOfService", on("iPhoneOS", "arm64-apple-ios12.0", "objective-c++"), R"(
#import <Foundation/Foundation.h>

dispatch_block_t TDEnforced(dispatch_block_t block, bool background) {
    return dispatch_block_create_with_qos_class(DISPATCH_BLOCK_ENFORCE_QOS_CLASS,
                                                background ? QOS_CLASS_BACKGROUND : QOS_CLASS_USER_INITIATED, 0, block);
}

void TDRunNow(dispatch_block_t block) { dispatch_block_perform(DISPATCH_BLOCK_NO_QOS_CLASS, block); }
)"},
        {"XPCAndNotifications", onMac(), R"(
#import <Foundation/Foundation.h>
#include <xpc/xpc.h>
#include <notify.h>

void TDConnect(void) {
    xpc_connection_t connection = xpc_connection_create_mach_service("com.example.helper", NULL,
                                                                     XPC_CONNECTION_MACH_SERVICE_PRIVILEGED);
    xpc_connection_set_event_handler(connection, ^(xpc_object_t event) {
        if (xpc_get_type(event) == XPC_TYPE_ERROR && event == XPC_ERROR_CONNECTION_INVALID) {
            NSLog(@"%s", xpc_dictionary_get_string(event, XPC_ERROR_KEY_DESCRIPTION));
        }
    });
    xpc_object_t message = xpc_dictionary_create(NULL, NULL, 0);
    xpc_dictionary_set_string(message, "request", "status");
    xpc_connection_resume(connection);
    xpc_connection_send_message(connection, message);
    int token = NOTIFY_TOKEN_INVALID;
    uint32_t status = notify_register_dispatch("com.example.changed", &token, dispatch_get_main_queue(), ^(int changed) {
        notify_cancel(changed);
    });
    if (status != NOTIFY_STATUS_OK && status != NOTIFY_STATUS_SERVER_NOT_FOUND && token != NOTIFY_TOKEN_INVALID) {
        notify_cancel(token);
        token = NOTIFY_TOKEN_INVALID;
    }
}
)"},
        {"CxxStandardLibraryOnMacOS", withCxxLibrary(onMac("objective-c++")), R"(
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>
#import <Foundation/Foundation.h>

std::string TDJoin(NSArray<NSString *> *names) {
    std::vector<std::string> parts;
    for (NSString *name in names) {
        parts.emplace_back(name.UTF8String);
    }
    std::sort(parts.begin(), parts.end());
    std::map<std::string, std::shared_ptr<int>> counts;
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    std::ostringstream stream;
    for (const auto &part : parts) {
        counts[part] = std::make_shared<int>(1);
        stream << part;
    }
    return stream.str();
}
)"},
        {"CxxTwentyRangesViewsAndThreeWayComparisonOnMacOS",
         {"MacOSX", "arm64-apple-macos13.0", "objective-c++", true, false, {"-std=c++20"}},
         R"(
#include <algorithm>
#include <compare>
#include <iterator>
#include <ranges>
#include <string>
#include <vector>
#import <Foundation/Foundation.h>

struct TDPeer {
    std::string address;
    int port;
    auto operator<=>(const TDPeer &) const = default;
};

std::vector<std::string> TDSortedAddresses(std::vector<TDPeer> peers, NSString *prefix) {
    std::ranges::sort(peers);
    const auto found = std::ranges::find_if(peers, [](const TDPeer &peer) { return peer.port == 0; });
    std::vector<TDPeer> reachable;
    std::ranges::copy_if(peers, std::back_inserter(reachable), [](int port) { return port > 0; }, &TDPeer::port);
    std::vector<std::string> addresses(reachable.size());
    auto ports = peers | std::views::filter([](const TDPeer &peer) { return peer.port > 1024; }) |
                 std::views::transform(&TDPeer::port);
    std::vector<int> high(ports.begin(), ports.end());
    std::ranges::transform(reachable, addresses.begin(), [&](const std::string &address) {
        return std::string(prefix.UTF8String) + address;
    }, &TDPeer::address);
    const bool same = std::ranges::equal(addresses, addresses);
    const auto order = std::lexicographical_compare_three_way(high.begin(), high.end(), high.begin(), high.end());
    return (same && order == 0 && found != peers.end()) ? addresses : std::vector<std::string>{};
}
)"},
        {"CxxStandardLibraryOnIOS", withCxxLibrary(on("iPhoneOS", "arm64-apple-ios12.0", "objective-c++")), R"(
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#import <UIKit/UIKit.h>

std::optional<CGFloat> TDWidth(std::string_view key, const std::unordered_map<std::string, UIView *> &views) {
    const auto found = views.find(std::string(key));
    std::function<CGFloat(UIView *)> width = [](UIView *view) { return view.bounds.size.width; };
    return found == views.end() ? std::nullopt : std::optional<CGFloat>(width(found->second));
}
)"},
        // A framework's own recursive lock declared with the unfair lock's availability, activities created,
        // entered for a scope and applied, their older null value, and the scheduler reached through pthread's
        // folder, in Objective-C++.
        {"ActivityTracingAndUnfairLockWrappersInObjectiveCxx",
         withCxxLibrary(on("iPhoneOS", "arm64-apple-ios14.0", "objective-c++")), R"(
#import <Foundation/Foundation.h>
#import <os/activity.h>
#import <os/lock.h>
#import <pthread/sched.h>

OS_UNFAIR_LOCK_AVAILABILITY
typedef struct {
    os_unfair_lock _lock OS_UNFAIR_LOCK_AVAILABILITY;
    int _count;
} TDRecursiveLock;

extern "C" OS_UNFAIR_LOCK_AVAILABILITY void TDRecursiveLockLock(TDRecursiveLock *lock);

@interface TDRunLoopQueue : NSObject
@property (nonatomic, nullable) os_activity_t rootActivity;
@end

@implementation TDRunLoopQueue {
    os_unfair_lock _lock;
}
- (instancetype)init {
    if ((self = [super init])) {
        _lock = OS_UNFAIR_LOCK_INIT;
        _rootActivity = os_activity_create("Process queue items", OS_ACTIVITY_NONE, OS_ACTIVITY_FLAG_DEFAULT);
    }
    return self;
}
- (void)processBatch {
    os_activity_scope(os_activity_create("Process batch", _rootActivity, OS_ACTIVITY_FLAG_DETACHED));
    struct os_activity_scope_state_s state = {};
    os_activity_scope_enter(os_activity_create("Prepare", OS_ACTIVITY_CURRENT, OS_ACTIVITY_FLAG_DEFAULT), &state);
    os_activity_id_t parent = 0;
    os_activity_id_t identifier = os_activity_get_identifier(_rootActivity, &parent);
    os_activity_scope_leave(&state);
    os_activity_apply(_rootActivity, ^{
        while (!os_unfair_lock_trylock(&self->_lock)) {
            sched_yield();
        }
        os_unfair_lock_unlock(&self->_lock);
    });
    NSLog(@"%llu %llu", identifier, parent);
    self.rootActivity = OS_ACTIVITY_NULL;
}
@end
)"},
        // The older activity of a block, on a macOS that had nothing newer.
        {"ActivityInitiatedForABlock", on("MacOSX", "x86_64-apple-macosx10.11"), R"(
#import <Foundation/Foundation.h>
#import <os/activity.h>

NSString *TDTranslate(NSUInteger code) {
    __block NSString *result = nil;
    os_activity_initiate("Key code to literal", OS_ACTIVITY_FLAG_DEFAULT, ^{
        result = [@(code) stringValue];
    });
    return result;
}
)"},
        // The Carbon core's byte order functions from usr/include on iOS, tvOS and watchOS.
        {"CarbonByteOrderFromUsrIncludeOnIOS", on("iPhoneOS", "arm64-apple-ios12.0"), kCarbonByteOrderSnippet},
        {"CarbonByteOrderFromUsrIncludeOnTVOS", on("AppleTVOS", "arm64-apple-tvos12.0"), kCarbonByteOrderSnippet},
        {"CarbonByteOrderFromUsrIncludeOnWatchOS", on("WatchOS", "arm64_32-apple-watchos6.0"), kCarbonByteOrderSnippet},
    };
    return cases;
}

// macOS frameworks of desktop applications: Carbon hot keys and input sources, and HIToolbox
// reached through an added framework search path. It also has Core Video, Finder Sync with code
// signing, accessibility with Quartz events and windows, and IOKit. Further cases cover Core
// Services and Apple events built by hand or from an AEBuild format, AppKit across windows,
// tables, text, cells, animation, documents and printing, and WebKit, JavaScriptCore and Quick
// Look. The two WebKit cases on iPhoneOS are the only entries in this list not on macOS.
const std::vector<FamilyCase> &desktopFrameworkCases() {
    // The QuickDraw case uses _Static_assert lines, so a clean parse there also proves each
    // QuickDraw pixel format constant equals its Core Video counterpart; a mismatch becomes a
    // compile-time error. The Vision and login-items case wraps its deprecated AppKit and Launch
    // Services calls in a clang diagnostic push and pop. Any deprecation warnings those calls
    // bring are silenced, and only the rest of the snippet is held to the no-warning rule.
    static const std::vector<FamilyCase> cases = {
        {"CarbonHotKeysAndInputSources", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

static OSStatus TDHotKeyPressed(EventHandlerCallRef call, EventRef event, void *context) {
    EventHotKeyID identifier;
    GetEventParameter(event, kEventParamDirectObject, typeEventHotKeyID, NULL, sizeof(identifier), NULL, &identifier);
    return identifier.id == 1 ? noErr : eventNotHandledErr;
}

EventHotKeyRef TDRegister(void) {
    EventTypeSpec hotKeyPressed = {kEventClassKeyboard, kEventHotKeyPressed};
    InstallApplicationEventHandler(&TDHotKeyPressed, 1, &hotKeyPressed, NULL, NULL);
    EventHotKeyRef hotKey = NULL;
    EventHotKeyID identifier = {'tdhk', 1};
    RegisterEventHotKey(kVK_ANSI_A, cmdKey | optionKey, identifier, GetApplicationEventTarget(), 0, &hotKey);
    TISInputSourceRef source = TISCopyCurrentKeyboardLayoutInputSource();
    CFDataRef layout = TISGetInputSourceProperty(source, kTISPropertyUnicodeKeyLayoutData);
    UInt32 deadKeys = 0;
    UniChar characters[4];
    UniCharCount length = 0;
    UCKeyTranslate((const UCKeyboardLayout *)CFDataGetBytePtr(layout), kVK_Return, kUCKeyActionDisplay, 0,
                   LMGetKbdType(), kUCKeyTranslateNoDeadKeysBit, &deadKeys, 4, &length, characters);
    CFRelease(source);
    return hotKey;
}
)"},
        {"InnerFrameworkOfCarbonFoundThroughItsVersionedFolder",
         withSDKFrameworkFolder(onMac(), "/System/Library/Frameworks/Carbon.framework/Versions/A/Frameworks"), R"(
#import <Cocoa/Cocoa.h>
#import <HIToolbox/HIToolbox.h>

BOOL TDRegisterPlayKey(EventHotKeyRef *key) {
    EventHotKeyID identifier = {'TDky', 1};
    return RegisterEventHotKey(kVK_F8, 0, identifier, GetApplicationEventTarget(), 0, key) == noErr;
}
)"},
        {"CoreVideoOpenGLBuffersOfAPlayer", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <Quartz/Quartz.h>

@interface TDFrameQueue : NSObject {
    CVOpenGLBufferRef *buffers;
    size_t count;
}
@end

@implementation TDFrameQueue
- (void)allocate:(size_t)number width:(size_t)width height:(size_t)height {
    buffers = malloc(number * sizeof(CVOpenGLBufferRef));
    for (count = 0; count < number; count++) {
        if (CVOpenGLBufferCreate(kCFAllocatorDefault, width, height, NULL, &buffers[count]) != kCVReturnSuccess) {
            break;
        }
    }
}
- (void)dealloc {
    while (count > 0) {
        CVOpenGLBufferRelease(buffers[--count]);
    }
    free(buffers);
}
@end
)"},
        // A Finder Sync extension that badges the items of a folder by their code signature, reading the signing
        // information, its digest algorithm, and the signer of a signed profile.
        {"FinderSyncBadgesByCodeSignature", on("MacOSX", "arm64-apple-macos11.0"), R"(
#import <Cocoa/Cocoa.h>
#import <FinderSync/FinderSync.h>
#import <Security/Security.h>

NSString *TDBadgeOfSignature(NSURL *item) {
    SecStaticCodeRef code = NULL;
    if (SecStaticCodeCreateWithPath((__bridge CFURLRef)item, kSecCSDefaultFlags, &code) != errSecSuccess) {
        return @"none";
    }
    OSStatus status = SecStaticCodeCheckValidity(code, kSecCSEnforceRevocationChecks, NULL);
    CFDictionaryRef information = NULL;
    SecCodeCopySigningInformation(code, kSecCSSigningInformation, &information);
    NSNumber *algorithm = [(__bridge NSDictionary *)information objectForKey:(__bridge NSString *)kSecCodeInfoDigestAlgorithm];
    if (information) CFRelease(information);
    CFRelease(code);
    if (status == errSecCSRevokedNotarization || status == CSSMERR_TP_CERT_REVOKED) return @"revoked";
    if (algorithm.unsignedIntValue == kSecCodeSignatureHashSHA1) return @"weak";
    return algorithm.unsignedIntValue == kSecCodeSignatureHashSHA256 ? @"signed" : @"unknown";
}

BOOL TDProfileSignerIsValid(NSData *profile) {
    CMSDecoderRef decoder = NULL;
    if (CMSDecoderCreate(&decoder) != errSecSuccess) return NO;
    CMSDecoderUpdateMessage(decoder, profile.bytes, profile.length);
    CMSDecoderFinalizeMessage(decoder);
    size_t signers = 0;
    CMSSignerStatus signer = kCMSSignerUnsigned;
    CMSDecoderGetNumSigners(decoder, &signers);
    SecPolicyRef policy = SecPolicyCreateBasicX509();
    if (signers > 0) {
        CMSDecoderCopySignerStatus(decoder, 0, policy, true, &signer, NULL, NULL);
    }
    CFRelease(policy);
    CFRelease(decoder);
    return signer == kCMSSignerValid;
}

@interface TDFinderSync : FIFinderSync
@end

@implementation TDFinderSync
- (instancetype)init {
    if ((self = [super init])) {
        FIFinderSyncController *finder = [FIFinderSyncController defaultController];
        finder.directoryURLs = [NSSet setWithObject:[NSURL fileURLWithPath:@"/Applications"]];
        [finder setBadgeImage:[NSImage imageNamed:NSImageNameLockLockedTemplate] label:@"Signed"
            forBadgeIdentifier:@"signed"];
    }
    return self;
}
- (void)requestBadgeIdentifierForURL:(NSURL *)url {
    [[FIFinderSyncController defaultController] setBadgeIdentifier:TDBadgeOfSignature(url) forURL:url];
}
- (NSMenu *)menuForMenuKind:(FIMenuKind)menuKind {
    NSMenu *menu = [[NSMenu alloc] initWithTitle:@""];
    if (menuKind == FIMenuKindContextualMenuForItems) {
        NSURL *item = [FIFinderSyncController defaultController].selectedItemURLs.firstObject;
        [menu addItemWithTitle:TDBadgeOfSignature(item ?: [FIFinderSyncController defaultController].targetedURL)
                        action:nil keyEquivalent:@""];
    }
    return menu;
}
@end
)"},
        {"AccessibilityQuartzEventsAndWindows", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <ApplicationServices/ApplicationServices.h>

static CGEventRef TDTap(CGEventTapProxy proxy, CGEventType type, CGEventRef event, void *context) {
    if (type == kCGEventKeyDown && (CGEventGetFlags(event) & kCGEventFlagMaskCommand)) {
        NSLog(@"%lld", CGEventGetIntegerValueField(event, kCGKeyboardEventKeycode));
    }
    return event;
}

CGPoint TDFocusedWindowPosition(pid_t pid) {
    NSDictionary *options = @{(__bridge id)kAXTrustedCheckOptionPrompt : @YES};
    AXIsProcessTrustedWithOptions((__bridge CFDictionaryRef)options);
    AXUIElementRef application = AXUIElementCreateApplication(pid);
    CFTypeRef window = NULL;
    CGPoint position = CGPointZero;
    if (AXUIElementCopyAttributeValue(application, kAXFocusedWindowAttribute, &window) == kAXErrorSuccess) {
        CFTypeRef value = NULL;
        AXUIElementCopyAttributeValue(window, kAXPositionAttribute, &value);
        AXValueGetValue(value, kAXValueCGPointType, &position);
    }
    CFMachPortRef tap = CGEventTapCreate(kCGSessionEventTap, kCGHeadInsertEventTap, kCGEventTapOptionListenOnly,
                                         CGEventMaskBit(kCGEventKeyDown), TDTap, NULL);
    CFRunLoopAddSource(CFRunLoopGetMain(), CFMachPortCreateRunLoopSource(NULL, tap, 0), kCFRunLoopCommonModes);
    NSArray *windows = CFBridgingRelease(CGWindowListCopyWindowInfo(kCGWindowListOptionOnScreenOnly, kCGNullWindowID));
    NSLog(@"%@ %d", windows.firstObject[(__bridge NSString *)kCGWindowOwnerName], CGWindowLevelForKey(kCGFloatingWindowLevelKey));
    CGEventRef key = CGEventCreateKeyboardEvent(NULL, (CGKeyCode)36, true);
    CGEventPost(kCGHIDEventTap, key);
    CFRelease(key);
    return position;
}
)"},
        {"IOKitServicesPowerAndHID", onMac(), R"(
#import <Foundation/Foundation.h>
#import <IOKit/IOKitLib.h>
#import <IOKit/pwr_mgt/IOPMLib.h>
#import <IOKit/ps/IOPowerSources.h>
#import <IOKit/ps/IOPSKeys.h>
#import <IOKit/hid/IOHIDLib.h>
#import <IOKit/hidsystem/ev_keymap.h>
#import <IOKit/graphics/IOGraphicsLib.h>

IOPMAssertionID TDKeepAwake(void) {
    IOPMAssertionID assertion = kIOPMNullAssertionID;
    IOPMAssertionCreateWithName(kIOPMAssertionTypeNoDisplaySleep, kIOPMAssertionLevelOn, CFSTR("Working"), &assertion);
    io_iterator_t iterator = IO_OBJECT_NULL;
    IOServiceGetMatchingServices(kIOMasterPortDefault, IOServiceMatching("IODisplayConnect"), &iterator);
    for (io_object_t service = IOIteratorNext(iterator); service; service = IOIteratorNext(iterator)) {
        float brightness = 0;
        IODisplayGetFloatParameter(service, kNilOptions, CFSTR(kIODisplayBrightnessKey), &brightness);
        IOObjectRelease(service);
    }
    IOHIDManagerRef manager = IOHIDManagerCreate(kCFAllocatorDefault, kIOHIDOptionsTypeNone);
    IOHIDManagerSetDeviceMatching(manager, NULL);
    IOHIDManagerOpen(manager, kIOHIDOptionsTypeNone);
    CFTypeRef sources = IOPSCopyPowerSourcesInfo();
    NSLog(@"%@ %d", CFBridgingRelease(sources), NX_KEYTYPE_PLAY);
    return assertion;
}
)"},
        {"AppleEventsLaunchServicesAndFileSystemEvents", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <CoreServices/CoreServices.h>

static void TDChanged(ConstFSEventStreamRef stream, void *info, size_t count, void *paths,
                      const FSEventStreamEventFlags flags[], const FSEventStreamEventId ids[]) {
    NSLog(@"%zu %d", count, (flags[0] & kFSEventStreamEventFlagItemModified) != 0);
}

void TDWatch(NSString *folder) {
    FSEventStreamRef stream = FSEventStreamCreate(NULL, TDChanged, NULL, (__bridge CFArrayRef)@[ folder ],
                                                  kFSEventStreamEventIdSinceNow, 0.5,
                                                  kFSEventStreamCreateFlagFileEvents);
    FSEventStreamScheduleWithRunLoop(stream, CFRunLoopGetMain(), kCFRunLoopDefaultMode);
    FSEventStreamStart(stream);
    CFStringRef handler = LSCopyDefaultHandlerForURLScheme(CFSTR("https"));
    AEDesc descriptor;
    AEInitializeDesc(&descriptor);
    AECreateDesc(typeUTF8Text, "x", 1, &descriptor);
    AEDisposeDesc(&descriptor);
    NSLog(@"%@ %d", handler, kInternetEventClass == kAEGetURL);
}
)"},
        // Login items edited through System Events, in C, as a helper written for 10.8 does it: System Events
        // launched by the Process Manager and found by its signature, an object specifier of every login item's
        // properties, a record built and read through its keys, and the result codes it passes on.
        {"LoginItemsThroughSystemEventsAppleEvents", on("MacOSX", "x86_64-apple-macosx10.8", "c"), R"(
#include <ApplicationServices/ApplicationServices.h>
#include <Carbon/Carbon.h>
#include <string.h>

static const AEDesc kTDNull = {typeNull, NULL};

static OSStatus TDLaunch(const FSRef *appRef, ProcessSerialNumber *psn) {
    LaunchParamBlockRec lpb;
    memset(&lpb, 0, sizeof(lpb));
    lpb.launchBlockID = extendedBlock;
    lpb.launchEPBLength = extendedBlockLen;
    lpb.launchControlFlags = launchContinue | launchNoFileFlags;
    lpb.launchAppRef = (FSRefPtr)appRef;
    OSErr err = LaunchApplication(&lpb);
    if (err == noErr) {
        *psn = lpb.launchProcessSN;
    }
    return err;
}

static Boolean TDFindProcess(OSType signature, ProcessSerialNumber *psn) {
    psn->highLongOfPSN = 0;
    psn->lowLongOfPSN = kNoProcess;
    while (GetNextProcess(psn) == noErr) {
        ProcessInfoRec info;
        memset(&info, 0, sizeof(info));
        info.processInfoLength = sizeof(info);
        if (GetProcessInformation(psn, &info) == noErr && info.processSignature == signature) {
            return true;
        }
    }
    return false;
}

static OSStatus TDEveryLoginItemsProperties(AEDesc *result) {
    static const DescType keyAEPropertiesLocal = pProperties;
    static const DescType kAEAllLocal = kAEAll;
    AEDesc every = {typeNull, NULL}, everyLoginItem = {typeNull, NULL}, properties = {typeNull, NULL};
    OSStatus err = AECreateDesc(typeAbsoluteOrdinal, &kAEAllLocal, sizeof(kAEAllLocal), &every);
    if (err == noErr) {
        err = CreateObjSpecifier('logi', (AEDesc *)&kTDNull, formAbsolutePosition, &every, false, &everyLoginItem);
    }
    if (err == noErr) {
        err = AECreateDesc(typeType, &keyAEPropertiesLocal, sizeof(keyAEPropertiesLocal), &properties);
    }
    if (err == noErr) {
        err = CreateObjSpecifier(typeProperty, &everyLoginItem, formPropertyID, &properties, false, result);
    }
    AEDisposeDesc(&every);
    AEDisposeDesc(&everyLoginItem);
    AEDisposeDesc(&properties);
    return err;
}

static OSStatus TDLoginItemRecord(const char *path, Boolean hidden, AERecord *record) {
    OSStatus err = AECreateList(NULL, 0, true, record);
    if (err == noErr) {
        err = AEPutKeyPtr(record, 'ppth', typeUTF8Text, path, (Size)strlen(path));
    }
    if (err == noErr) {
        err = AEPutKeyPtr(record, 'hidn', typeBoolean, &hidden, sizeof(hidden));
    }
    Boolean readBack = false;
    DescType actualType;
    Size actualSize;
    if (err == noErr) {
        err = AEGetKeyPtr(record, 'hidn', typeBoolean, &actualType, &readBack, sizeof(readBack), &actualSize);
    }
    if (err == noErr && readBack != hidden) {
        err = coreFoundationUnknownErr;
    }
    return err;
}

OSStatus TDAddLoginItem(const FSRef *systemEvents, const char *path) {
    ProcessSerialNumber psn;
    AEDesc specifier, item;
    OSStatus err = TDFindProcess('sevs', &psn) ? noErr : TDLaunch(systemEvents, &psn);
    if (err == noErr) {
        err = TDEveryLoginItemsProperties(&specifier);
    }
    if (err == noErr) {
        err = TDLoginItemRecord(path, false, &item);
        AEDeleteKeyDesc(&item, 'hidn');
    }
    return err;
}
)"},
        // An Apple event built from an AEBuild format string, as an archiver sets a file's Finder comment.
        {"AppleEventBuiltFromAFormatString", onMac(), R"(
#import <Cocoa/Cocoa.h>

OSStatus TDSetFinderComment(AEDesc *file, const char *comment) {
    static OSType finder = 'MACS';
    AppleEvent event, reply;
    AEInitializeDesc(&event);
    AEInitializeDesc(&reply);
    AEBuildError error;
    OSStatus err = AEBuildAppleEvent(kAECoreSuite, kAESetData, typeApplSignature, &finder, sizeof(finder),
                                     kAutoGenerateReturnID, kAnyTransactionID, &event, &error,
                                     "data:utf8(@),'----':'obj '{want:type(prop),form:prop,seld:type(comt),from:@}",
                                     comment, file);
    if (err == noErr) {
        err = AESendMessage(&event, &reply, kAENoReply, kAEDefaultTimeout);
    } else if (error.fError == aeBuildSyntaxBadToken) {
        NSLog(@"bad token at %u", (unsigned)error.fErrorPos);
    }
    AEDisposeDesc(&event);
    return err;
}
)"},
        // A launcher's periodic refresh left to the system's background scheduler, and an alias kept as a resource
        // of the alias's key form.
        {"BackgroundActivitySchedulerAndAliasKeyForm", onMac(), R"(
#import <Cocoa/Cocoa.h>

void TDScheduleRefresh(void (^refresh)(void)) {
    NSBackgroundActivityScheduler *scheduler = [[NSBackgroundActivityScheduler alloc] initWithIdentifier:@"td.refresh"];
    scheduler.repeats = YES;
    scheduler.interval = 6 * 60 * 60;
    scheduler.qualityOfService = NSQualityOfServiceUtility;
    [scheduler scheduleWithBlock:^(NSBackgroundActivityCompletionHandler completionHandler) {
        if (scheduler.shouldDefer) {
            completionHandler(NSBackgroundActivityResultDeferred);
            return;
        }
        refresh();
        completionHandler(NSBackgroundActivityResultFinished);
    }];
}

ResType TDAliasResourceType(void) { return formAlias; }
)"},
        // A system utility's memory purge through an anonymous mapping (sys/mman.h reaches Foundation through XPC's
        // header) and the login history read from utmpx, newest first.
        {"AnonymousMappingThroughFoundationAndLoginHistory", onMac(), R"(
#import <Foundation/Foundation.h>
#include <utmpx.h>

BOOL TDTouchPages(size_t size) {
    void *memory = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_ANON | MAP_PRIVATE, -1, 0);
    if (memory == MAP_FAILED) return NO;
    memset(memory, 1, size);
    return munmap(memory, size) == 0;
}

NSArray<NSDate *> *TDLoginTimes(void) {
    NSMutableArray<NSDate *> *times = [NSMutableArray array];
    setutxent_wtmp(0);
    struct utmpx *entry;
    while ((entry = getutxent_wtmp()) != NULL) {
        if (entry->ut_type == USER_PROCESS || entry->ut_type == BOOT_TIME) {
            [times addObject:[NSDate dateWithTimeIntervalSince1970:entry->ut_tv.tv_sec]];
        }
    }
    endutxent_wtmp();
    return times;
}
)"},
        // A launcher's text search in images through Vision's text recognition, its menu button drawn in the
        // menu's selection colour, a graphite progress indicator, and a login-items observer given its context.
        {"TextRecognitionMenuColoursAndLoginItemObservers", on("MacOSX", "x86_64-apple-macosx10.15", "objective-c"), R"(
#import <Cocoa/Cocoa.h>
#import <Vision/Vision.h>

void TDRecognizeText(NSURL *imageURL, void (^found)(NSString *text)) {
    VNRecognizeTextRequest *request = [[VNRecognizeTextRequest alloc] initWithCompletionHandler:^(VNRequest *request, NSError *error) {
        if (error) return;
        NSMutableString *text = [NSMutableString string];
        for (VNRecognizedTextObservation *observation in request.results) {
            VNRecognizedText *candidate = [[observation topCandidates:1] firstObject];
            if (candidate && candidate.confidence > 0.5) [text appendFormat:@" %@", candidate.string];
        }
        found(text);
    }];
    request.recognitionLevel = VNRequestTextRecognitionLevelFast;
    request.usesLanguageCorrection = NO;
    VNImageRequestHandler *handler = [[VNImageRequestHandler alloc] initWithURL:imageURL options:@{}];
    [handler performRequests:@[ request ] error:NULL];
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
void TDDrawSelection(NSRect bounds, NSProgressIndicator *progress) {
    [[NSColor selectedMenuItemColor] set];
    NSRectFill(bounds);
    [progress setControlTint:NSGraphiteControlTint];
}

static void TDLoginItemsChanged(LSSharedFileListRef list, void *context) {}

void TDObserveLoginItems(id owner) {
    LSSharedFileListRef items = LSSharedFileListCreate(NULL, kLSSharedFileListSessionLoginItems, NULL);
    LSSharedFileListAddObserver(items, CFRunLoopGetMain(), (CFStringRef)NSDefaultRunLoopMode, TDLoginItemsChanged,
                                (voidPtr)CFBridgingRetain(owner));
}
#pragma clang diagnostic pop
)"},
        // A test reporter's own code: text made valid UTF-8 by iconv dropping bad sequences, a JUnit XML document
        // made from its root element, and the architectures a test bundle was built for.
        {"IconvControlXMLDocumentAndBundleArchitectures", onMac(), R"(
#import <Foundation/Foundation.h>
#include <iconv.h>

NSString *TDValidUTF8(NSData *data) {
    iconv_t converter = iconv_open("UTF-8", "UTF-8");
    int discard = 1;
    iconvctl(converter, ICONV_SET_DISCARD_ILSEQ, &discard);
    iconv_close(converter);
    return [[NSString alloc] initWithData:data encoding:NSUTF8StringEncoding];
}

NSData *TDJUnitDocument(NSXMLElement *suites, NSBundle *bundle) {
    NSXMLDocument *document = [NSXMLDocument documentWithRootElement:suites];
    BOOL intel = [bundle.executableArchitectures containsObject:@(NSBundleExecutableArchitectureX86_64)] ||
                 [bundle.executableArchitectures containsObject:@(NSBundleExecutableArchitectureI386)];
    return intel ? [document XMLDataWithOptions:NSXMLNodePrettyPrint] : nil;
}
)"},
        {"AppKitWorkspacePasteboardAndPanels", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDDropView : NSView <NSDraggingDestination, NSOpenSavePanelDelegate, NSPasteboardItemDataProvider>
@end

@implementation TDDropView
- (NSDragOperation)draggingEntered:(id<NSDraggingInfo>)sender {
    NSArray *urls = [sender.draggingPasteboard readObjectsForClasses:@[ [NSURL class] ]
                                                             options:@{NSPasteboardURLReadingFileURLsOnlyKey : @YES}];
    return urls.count ? NSDragOperationCopy : NSDragOperationNone;
}
- (void)pasteboard:(NSPasteboard *)pasteboard item:(NSPasteboardItem *)item provideDataForType:(NSPasteboardType)type {
    [item setString:@"x" forType:NSPasteboardTypeString];
}
- (void)chooseFolder {
    [self registerForDraggedTypes:@[ NSPasteboardTypeFileURL ]];
    NSOpenPanel *panel = [NSOpenPanel openPanel];
    panel.canChooseDirectories = YES;
    panel.delegate = self;
    [panel beginSheetModalForWindow:self.window completionHandler:^(NSModalResponse result) {
        if (result == NSModalResponseOK) {
            [[NSWorkspace sharedWorkspace] activateFileViewerSelectingURLs:panel.URLs];
        }
    }];
    NSRunningApplication *front = [NSWorkspace sharedWorkspace].frontmostApplication;
    [[NSWorkspace sharedWorkspace].notificationCenter addObserver:self selector:@selector(chooseFolder)
                                                             name:NSWorkspaceDidActivateApplicationNotification
                                                           object:nil];
    [[NSPasteboard generalPasteboard] clearContents];
    [[NSPasteboard generalPasteboard] writeObjects:@[ front.bundleURL ?: [NSURL fileURLWithPath:@"/"] ]];
}
@end
)"},
        {"AppKitTablesOutlinesAndControls", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDSidebar : NSViewController <NSOutlineViewDataSource, NSOutlineViewDelegate, NSTableViewDataSource,
                                         NSTableViewDelegate, NSToolbarDelegate, NSSplitViewDelegate,
                                         NSTabViewDelegate, NSPopoverDelegate, NSSearchFieldDelegate>
@property (weak) IBOutlet NSOutlineView *outlineView;
@property (weak) IBOutlet NSPopUpButton *popUpButton;
@property (weak) IBOutlet NSSearchField *searchField;
@property (strong) NSStatusItem *statusItem;
@end

@implementation TDSidebar
- (NSInteger)outlineView:(NSOutlineView *)outlineView numberOfChildrenOfItem:(id)item { return item ? 0 : 1; }
- (id)outlineView:(NSOutlineView *)outlineView child:(NSInteger)index ofItem:(id)item { return @"root"; }
- (BOOL)outlineView:(NSOutlineView *)outlineView isItemExpandable:(id)item { return NO; }
- (NSView *)outlineView:(NSOutlineView *)outlineView viewForTableColumn:(NSTableColumn *)column item:(id)item {
    NSTableCellView *cell = [outlineView makeViewWithIdentifier:column.identifier owner:self];
    cell.textField.stringValue = item;
    cell.backgroundStyle = NSBackgroundStyleEmphasized;
    return cell;
}
- (NSToolbarItem *)toolbar:(NSToolbar *)toolbar itemForItemIdentifier:(NSToolbarItemIdentifier)identifier
    willBeInsertedIntoToolbar:(BOOL)flag {
    NSToolbarItem *item = [[NSToolbarItem alloc] initWithItemIdentifier:identifier];
    item.label = @"Search";
    item.view = self.searchField;
    return item;
}
- (void)viewDidLoad {
    [super viewDidLoad];
    [self.popUpButton removeAllItems];
    [self.popUpButton addItemsWithTitles:@[ @"One", @"Two" ]];
    [self.popUpButton selectItemAtIndex:self.popUpButton.indexOfSelectedItem + 1];
    [self.outlineView expandItem:nil expandChildren:YES];
    self.statusItem = [[NSStatusBar systemStatusBar] statusItemWithLength:NSVariableStatusItemLength];
    self.statusItem.button.title = @"TD";
    NSScrollView *scrollView = self.outlineView.enclosingScrollView;
    scrollView.hasVerticalScroller = YES;
    NSPopover *popover = [[NSPopover alloc] init];
    popover.behavior = NSPopoverBehaviorTransient;
    popover.delegate = self;
    [popover showRelativeToRect:NSZeroRect ofView:self.view preferredEdge:NSRectEdgeMaxY];
    NSAlert *alert = [[NSAlert alloc] init];
    alert.alertStyle = NSAlertStyleWarning;
    [alert beginSheetModalForWindow:self.view.window completionHandler:nil];
}
@end
)"},
        {"AppKitTextSystemStacksPathsAndContainerControllers", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDPathBar : NSPathControl <NSPathControlDelegate, NSTextStorageDelegate, NSStackViewDelegate>
@end

@implementation TDPathBar
- (void)mouseDown:(NSEvent *)event {
    NSGradient *gradient = [[NSGradient alloc] initWithStartingColor:[NSColor whiteColor]
                                                         endingColor:[NSColor blackColor]];
    [gradient drawInRect:self.bounds angle:90];
    NSShadow *shadow = [[NSShadow alloc] init];
    shadow.shadowOffset = NSMakeSize(0, -1);
    [shadow set];
    NSMutableParagraphStyle *style = [[NSParagraphStyle defaultParagraphStyle] mutableCopy];
    style.lineBreakMode = NSLineBreakByTruncatingMiddle;
    NSTextStorage *storage = [[NSTextStorage alloc] init];
    NSLayoutManager *layoutManager = [[NSLayoutManager alloc] init];
    [layoutManager addTextContainer:[[NSTextContainer alloc] initWithContainerSize:NSMakeSize(100, 100)]];
    [storage addLayoutManager:layoutManager];
    storage.delegate = self;
    NSStackView *stack = [NSStackView stackViewWithViews:@[ self ]];
    stack.orientation = NSUserInterfaceLayoutOrientationVertical;
    [stack setVisibilityPriority:NSStackViewVisibilityPriorityNotVisible forView:self];
    [[NSUserDefaultsController sharedUserDefaultsController] setAppliesImmediately:YES];
    [[NSCursor pointingHandCursor] set];
    [self addTrackingArea:[[NSTrackingArea alloc] initWithRect:self.bounds
                                                       options:NSTrackingMouseEnteredAndExited | NSTrackingActiveAlways
                                                         owner:self
                                                      userInfo:nil]];
    [NSApp dockTile].badgeLabel = @"1";
    NSTreeNode *node = [NSTreeNode treeNodeWithRepresentedObject:self.URL];
    NSLog(@"%@ %lu", node.childNodes, (unsigned long)(event.modifierFlags & NSEventModifierFlagCommand));
    [super mouseDown:event];
}
@end

@interface TDTabs : NSTabViewController
@end

@implementation TDTabs
- (void)viewDidLoad {
    [super viewDidLoad];
    self.tabStyle = NSTabViewControllerTabStyleToolbar;
    self.transitionOptions = NSViewControllerTransitionNone | NSViewControllerTransitionAllowUserInteraction;
    NSSplitViewController *split = [[NSSplitViewController alloc] init];
    [split addSplitViewItem:[NSSplitViewItem sidebarWithViewController:[[NSViewController alloc] init]]];
    [self addTabViewItem:[NSTabViewItem tabViewItemWithViewController:split]];
}
@end
)"},
        // A text view of a UIKit for the Mac: the spelling state of its text read from the layout manager's
        // temporary attributes, the rectangles of a selection, attachments made into attributed strings, the flat
        // RTFD type, and the system's name, on a macOS before their replacements.
        {"AppKitSpellingStatesTemporaryAttributesAndSelectionRects", on("MacOSX", "x86_64-apple-macosx10.9"), R"(
#import <Cocoa/Cocoa.h>

BOOL TDIsMisspelt(NSLayoutManager *layout, NSRange range, NSTextContainer *container, NSTextAttachment *attachment) {
    NSRange effectiveRange;
    id spelling = [layout temporaryAttribute:NSSpellingStateAttributeName
                            atCharacterIndex:range.location
                       longestEffectiveRange:&effectiveRange
                                     inRange:range];
    NSInteger flags = [spelling integerValue];
    NSUInteger count = 0;
    NSRectArray rects = [layout rectArrayForCharacterRange:range
                              withinSelectedCharacterRange:NSMakeRange(NSNotFound, 0)
                                           inTextContainer:container
                                                 rectCount:&count];
    NSAttributedString *text = [NSAttributedString attributedStringWithAttachment:attachment];
    NSLog(@"%@ %@ %@ %lu", text, (__bridge NSString *)kUTTypeFlatRTFD, [[NSProcessInfo processInfo] operatingSystemName],
          (unsigned long)[[NSProcessInfo processInfo] operatingSystem]);
    return count > 0 && rects != NULL && (flags & NSSpellingStateSpellingFlag) == NSSpellingStateSpellingFlag &&
           (flags & NSSpellingStateGrammarFlag) == 0;
}
)"},
        {"AppKitEventTypesAndMasksUnderTheirOlderNames", on("MacOSX", "x86_64-apple-macosx10.11"), R"(
#import <Cocoa/Cocoa.h>

@interface TDHotKeyWindow : NSWindow
@end

@implementation TDHotKeyWindow
- (void)sendEvent:(NSEvent *)event {
    if (event.type == NSKeyDown && (event.modifierFlags & NSDeviceIndependentModifierFlagsMask) == NSCommandKeyMask) {
        NSEvent *copy = [NSEvent keyEventWithType:NSKeyUp
                                         location:NSZeroPoint
                                    modifierFlags:NSCommandKeyMask | NSAlternateKeyMask
                                        timestamp:event.timestamp
                                     windowNumber:self.windowNumber
                                          context:nil
                                       characters:@"a"
                      charactersIgnoringModifiers:@"a"
                                        isARepeat:NO
                                          keyCode:0];
        NSLog(@"%@ %@", copy, [NSEvent eventWithCGEvent:event.CGEvent]);
    }
    [NSEvent addGlobalMonitorForEventsMatchingMask:NSLeftMouseDownMask | NSKeyDownMask
                                           handler:^(NSEvent *global) { NSLog(@"%ld", (long)global.type); }];
    [super sendEvent:event];
}
@end
)"},
        {"AppKitTouchBarValidationSeguesAndTextFinder", onMac(), R"(
#import <Cocoa/Cocoa.h>

static NSTouchBarItemIdentifier const TDPlayItem = @"td.play";

@interface TDPlayerWindowController : NSWindowController <NSTouchBarDelegate, NSUserInterfaceValidations,
                                                          NSMenuItemValidation>
@end

@implementation TDPlayerWindowController
- (NSTouchBar *)makeTouchBar {
    NSTouchBar *bar = [[NSTouchBar alloc] init];
    bar.delegate = self;
    bar.customizationIdentifier = @"td.player";
    bar.defaultItemIdentifiers = @[ TDPlayItem, NSTouchBarItemIdentifierFlexibleSpace ];
    bar.escapeKeyReplacementItemIdentifier = TDPlayItem;
    return bar;
}
- (NSTouchBarItem *)touchBar:(NSTouchBar *)touchBar makeItemForIdentifier:(NSTouchBarItemIdentifier)identifier {
    NSCustomTouchBarItem *item = [[NSCustomTouchBarItem alloc] initWithIdentifier:identifier];
    item.view = [NSButton buttonWithImage:[NSImage imageNamed:NSImageNameTouchBarPlayTemplate]
                                   target:self
                                   action:@selector(play:)];
    item.customizationLabel = @"Play";
    return item;
}
- (IBAction)play:(id)sender {
    self.window.touchBar = nil;
    [self performSegueWithIdentifier:@"details" sender:sender];
}
- (void)prepareForSegue:(NSStoryboardSegue *)segue sender:(id)sender {
    NSViewController *destination = segue.destinationController;
    destination.representedObject = segue.identifier;
}
- (BOOL)validateUserInterfaceItem:(id<NSValidatedUserInterfaceItem>)item {
    return item.action == @selector(play:) || item.tag > 0;
}
- (BOOL)validateMenuItem:(NSMenuItem *)menuItem {
    menuItem.identifier = @"td.menu";
    return [super validateMenuItem:menuItem];
}
@end

@interface TDFindableScrollView : NSScrollView <NSTextFinderBarContainer>
@end

@implementation TDFindableScrollView {
    NSTextFinder *_finder;
}
@synthesize findBarView = _findBarView;
@synthesize findBarVisible = _findBarVisible;
- (void)findBarViewDidChangeHeight {
    [_finder performAction:NSTextFinderActionShowFindInterface];
    _finder.incrementalSearchingEnabled = YES;
    _finder.findBarContainer = self;
}
@end
)"},
        {"AppKitCellsFontsColoursAndTokenFields", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDArrowCell : NSPopUpButtonCell
@end

@implementation TDArrowCell
- (void)drawBorderAndBackgroundWithFrame:(NSRect)cellFrame inView:(NSView *)controlView {
    self.arrowPosition = NSPopUpNoArrow;
    [super drawBorderAndBackgroundWithFrame:cellFrame inView:controlView];
}
@end

@interface TDHeaderCell : NSTableHeaderCell
@end

@implementation TDHeaderCell
- (void)drawWithFrame:(NSRect)cellFrame inView:(NSView *)controlView {
    [self drawSortIndicatorWithFrame:cellFrame inView:controlView ascending:YES priority:0];
}
@end

@interface TDInspector : NSViewController <NSComboBoxCellDataSource, NSTokenFieldDelegate, NSFontChanging,
                                           NSColorChanging>
@property (weak) IBOutlet NSTokenField *tokens;
@property (weak) IBOutlet NSStepper *stepper;
@property (weak) IBOutlet NSLevelIndicator *level;
@property (weak) IBOutlet NSColorWell *well;
@property (weak) IBOutlet NSPopUpButton *popUp;
@end

@implementation TDInspector
- (NSInteger)numberOfItemsInComboBoxCell:(NSComboBoxCell *)comboBoxCell { return 1; }
- (id)comboBoxCell:(NSComboBoxCell *)comboBoxCell objectValueForItemAtIndex:(NSInteger)index { return @"x"; }
- (NSArray *)tokenField:(NSTokenField *)tokenField shouldAddObjects:(NSArray *)tokens atIndex:(NSUInteger)index {
    return tokens;
}
- (NSTokenStyle)tokenField:(NSTokenField *)tokenField styleForRepresentedObject:(id)representedObject {
    return NSTokenStyleRounded;
}
- (void)changeFont:(NSFontManager *)sender {
    NSFont *font = [sender convertFont:[NSFont systemFontOfSize:[NSFont systemFontSize]]];
    font = [[NSFontManager sharedFontManager] convertFont:font toHaveTrait:NSBoldFontMask | NSItalicFontMask];
    NSFontDescriptor *descriptor = [font.fontDescriptor fontDescriptorWithSymbolicTraits:NSFontDescriptorTraitBold];
    NSLog(@"%@ %d", [NSFont fontWithDescriptor:descriptor size:12], font.fixedPitch);
}
- (void)changeColor:(NSColorPanel *)sender {
    self.well.color = sender.color;
}
- (void)viewDidLoad {
    [super viewDidLoad];
    self.tokens.tokenStyle = NSTokenStyleSquared;
    self.tokens.tokenizingCharacterSet = [NSCharacterSet characterSetWithCharactersInString:@","];
    self.stepper.maxValue = 10;
    self.stepper.valueWraps = NO;
    self.level.levelIndicatorStyle = NSLevelIndicatorStyleContinuousCapacity;
    self.level.warningValue = 8;
    self.level.tickMarkPosition = NSTickMarkPositionAbove;
    NSPopUpButtonCell *cell = self.popUp.cell;
    [cell setAltersStateOfSelectedItem:NO];
    NSComboBoxCell *combo = [[NSComboBoxCell alloc] initTextCell:@""];
    combo.usesDataSource = YES;
    combo.dataSource = self;
    [[NSColorPanel sharedColorPanel] setShowsAlpha:YES];
    [NSColorPanel sharedColorPanel].mode = NSColorPanelModeWheel;
    [[NSFontPanel sharedFontPanel] setPanelFont:[NSFont userFixedPitchFontOfSize:11] isMultiple:NO];
    NSSearchFieldCell *search = [[NSSearchFieldCell alloc] initTextCell:@""];
    search.maximumRecents = 5;
    NSMenuItem *recents = [[NSMenuItem alloc] initWithTitle:@"" action:NULL keyEquivalent:@""];
    recents.tag = NSSearchFieldRecentsMenuItemTag;
}
@end
)"},
        {"AppKitViewAnimationTrackingSoundAndSharing", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDBadgeView : NSView <NSAnimationDelegate, NSSoundDelegate, NSSharingServicePickerDelegate,
                                 NSGestureRecognizerDelegate>
@end

@implementation TDBadgeView {
    NSTrackingRectTag _trackingTag;
}
- (void)viewDidMoveToWindow {
    self.postsFrameChangedNotifications = YES;
    [[NSNotificationCenter defaultCenter] addObserver:self
                                             selector:@selector(frameChanged:)
                                                 name:NSViewFrameDidChangeNotification
                                               object:self];
    _trackingTag = [self addTrackingRect:self.bounds owner:self userData:NULL assumeInside:NO];
    NSClickGestureRecognizer *click = [[NSClickGestureRecognizer alloc] initWithTarget:self action:@selector(share:)];
    click.numberOfClicksRequired = 2;
    click.delegate = self;
    [self addGestureRecognizer:click];
}
- (void)frameChanged:(NSNotification *)notification {
    [self removeTrackingRect:_trackingTag];
    [[self animator] setAlphaValue:0.5];
    [NSAnimationContext runAnimationGroup:^(NSAnimationContext *context) {
        context.duration = 0.2;
        self.animator.frame = NSInsetRect(self.frame, 1, 1);
    }];
    NSViewAnimation *fade = [[NSViewAnimation alloc] initWithViewAnimations:@[ @{
        NSViewAnimationTargetKey : self,
        NSViewAnimationEffectKey : NSViewAnimationFadeOutEffect,
        NSViewAnimationEndFrameKey : [NSValue valueWithRect:NSZeroRect],
    } ]];
    fade.animationBlockingMode = NSAnimationNonblocking;
    fade.animationCurve = NSAnimationEaseInOut;
    fade.delegate = self;
    [fade startAnimation];
}
- (void)animationDidEnd:(NSAnimation *)animation {
    NSSound *sound = [NSSound soundNamed:@"Glass"];
    sound.delegate = self;
    [sound play];
}
- (void)sound:(NSSound *)sound didFinishPlaying:(BOOL)finished {
    [[NSHelpManager sharedHelpManager] openHelpAnchor:@"start" inBook:nil];
}
- (void)share:(NSGestureRecognizer *)recognizer {
    NSSharingServicePicker *picker = [[NSSharingServicePicker alloc] initWithItems:@[ @"text" ]];
    picker.delegate = self;
    [picker showRelativeToRect:self.bounds ofView:self preferredEdge:NSMinYEdge];
    NSSharingService *mail = [NSSharingService sharingServiceNamed:NSSharingServiceNameComposeEmail];
    if ([mail canPerformWithItems:@[ @"text" ]]) {
        [mail performWithItems:@[ @"text" ]];
    }
}
@end

@interface TDSidebarBackground : NSVisualEffectView
@end

@implementation TDSidebarBackground
- (void)viewDidMoveToWindow {
    [super viewDidMoveToWindow];
    self.material = NSVisualEffectMaterialSidebar;
    self.blendingMode = NSVisualEffectBlendingModeBehindWindow;
    self.state = NSVisualEffectStateFollowsWindowActiveState;
    NSTitlebarAccessoryViewController *accessory = [[NSTitlebarAccessoryViewController alloc] init];
    accessory.layoutAttribute = NSLayoutAttributeRight;
    [self.window addTitlebarAccessoryViewController:accessory];
}
@end
)"},
        {"AppKitWindowMasksLevelsFileTypesAndNibsUnderTheirOlderNames", on("MacOSX", "x86_64-apple-macosx10.11"), R"(
#import <Cocoa/Cocoa.h>

@interface TDOverlayController : NSObject
@property (strong) IBOutlet NSWindow *window;
@property (strong) NSArray *topLevelObjects;
@end

@implementation TDOverlayController
- (void)show {
    NSArray *objects = nil;
    [[NSBundle mainBundle] loadNibNamed:@"Overlay" owner:self topLevelObjects:&objects];
    self.topLevelObjects = objects;
    NSWindow *overlay = [[NSWindow alloc] initWithContentRect:NSMakeRect(0, 0, 200, 100)
                                                    styleMask:NSBorderlessWindowMask | NSTitledWindowMask
                                                      backing:NSBackingStoreBuffered
                                                        defer:NO];
    overlay.level = NSStatusWindowLevel + 1;
    [[overlay standardWindowButton:NSWindowCloseButton] setHidden:YES];
    if (@available(macOS 11.0, *)) {
        overlay.toolbarStyle = NSWindowToolbarStyleUnified;
    }
    NSButton *button = [[NSButton alloc] initWithFrame:NSZeroRect];
    button.controlSize = NSSmallControlSize;
    [[button cell] setControlSize:NSMiniControlSize];
    if (floor(NSAppKitVersionNumber) > NSAppKitVersionNumber10_7 && overlay.occlusionState & NSWindowOcclusionStateVisible) {
        NSArray<NSNumber *> *numbers = [NSWindow windowNumbersWithOptions:NSWindowNumberListAllApplications];
        NSLog(@"%lu", (unsigned long)numbers.count);
    }
    NSBitmapImageRep *rep = [[NSBitmapImageRep alloc] initWithData:[NSData data]];
    NSData *png = [rep representationUsingType:NSPNGFileType properties:@{}];
    NSTimer *timer = [NSTimer timerWithTimeInterval:1 target:self selector:@selector(show) userInfo:nil repeats:NO];
    [[NSRunLoop currentRunLoop] addTimer:timer forMode:NSEventTrackingRunLoopMode];
    [[NSRunLoop currentRunLoop] addTimer:timer forMode:NSModalPanelRunLoopMode];
    NSLog(@"%@ %@", png, [NSImage imageNamed:NSImageNameCaution]);
}
@end
)"},
        {"AppKitCollectionViewsDocumentsPrintingSpeechAndAccessibility", onMac(), R"(
#import <Cocoa/Cocoa.h>

@interface TDGalleryItem : NSCollectionViewItem
@end

@implementation TDGalleryItem
- (void)setSelected:(BOOL)selected {
    [super setSelected:selected];
    self.view.layer.borderWidth = selected ? 2 : 0;
}
@end

@interface TDGallery : NSViewController <NSCollectionViewDataSource, NSCollectionViewDelegateFlowLayout>
@property (weak) IBOutlet NSCollectionView *collectionView;
@end

@implementation TDGallery
- (void)viewDidLoad {
    [super viewDidLoad];
    NSCollectionViewFlowLayout *layout = [[NSCollectionViewFlowLayout alloc] init];
    layout.itemSize = NSMakeSize(80, 80);
    layout.sectionInset = NSEdgeInsetsMake(8, 8, 8, 8);
    self.collectionView.collectionViewLayout = layout;
    [self.collectionView registerClass:[TDGalleryItem class] forItemWithIdentifier:@"item"];
    self.collectionView.selectable = YES;
    [self.collectionView setAccessibilityLabel:@"Gallery"];
    NSAccessibilityPostNotification(self.collectionView, NSAccessibilityLayoutChangedNotification);
}
- (NSInteger)collectionView:(NSCollectionView *)collectionView numberOfItemsInSection:(NSInteger)section { return 3; }
- (NSCollectionViewItem *)collectionView:(NSCollectionView *)collectionView
     itemForRepresentedObjectAtIndexPath:(NSIndexPath *)indexPath {
    TDGalleryItem *item = [collectionView makeItemWithIdentifier:@"item" forIndexPath:indexPath];
    item.textField.stringValue = [NSString stringWithFormat:@"%ld", (long)indexPath.item];
    return item;
}
- (void)collectionView:(NSCollectionView *)collectionView didSelectItemsAtIndexPaths:(NSSet<NSIndexPath *> *)indexPaths {
    NSRect frame = [collectionView frameForItemAtIndex:indexPaths.anyObject.item];
    NSLog(@"%@", NSStringFromRect(frame));
}
@end

@interface TDNote : NSDocument
@property (copy) NSString *text;
@end

@implementation TDNote
+ (BOOL)autosavesInPlace { return YES; }
- (NSData *)dataOfType:(NSString *)typeName error:(NSError **)outError {
    return [self.text dataUsingEncoding:NSUTF8StringEncoding];
}
- (BOOL)readFromData:(NSData *)data ofType:(NSString *)typeName error:(NSError **)outError {
    self.text = [[NSString alloc] initWithData:data encoding:NSUTF8StringEncoding];
    [self updateChangeCount:NSChangeCleared];
    return YES;
}
- (void)printDocument:(id)sender {
    NSTextView *view = [[NSTextView alloc] initWithFrame:NSMakeRect(0, 0, 400, 600)];
    NSPrintInfo *info = self.printInfo;
    info.horizontalPagination = NSPrintingPaginationModeFit;
    info.orientation = NSPaperOrientationPortrait;
    NSPrintOperation *operation = [NSPrintOperation printOperationWithView:view printInfo:info];
    operation.printPanel.options |= NSPrintPanelShowsScaling | NSPrintPanelShowsPaperSize;
    [operation runOperationModalForWindow:self.windowForSheet delegate:nil didRunSelector:NULL contextInfo:NULL];
    NSSpeechSynthesizer *voice = [[NSSpeechSynthesizer alloc] initWithVoice:nil];
    [voice startSpeakingString:self.text];
    [[NSDocumentController sharedDocumentController] noteNewRecentDocument:self];
    NSLog(@"%@", [NSDocumentController sharedDocumentController].recentDocumentURLs);
}
- (id)accessibilityAttributeValue:(NSAccessibilityAttributeName)attribute {
    return [attribute isEqualToString:NSAccessibilityRoleAttribute] ? NSAccessibilityGroupRole : nil;
}
@end
)"},
        {"WebKitContentControllersScriptMessagesPanelsAndDataStores", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>

@interface TDBrowserController : NSViewController <WKUIDelegate, WKNavigationDelegate, WKScriptMessageHandler>
@property (strong) WKWebView *webView;
@end

@implementation TDBrowserController
- (void)loadView {
    WKWebViewConfiguration *configuration = [[WKWebViewConfiguration alloc] init];
    WKUserScript *script = [[WKUserScript alloc] initWithSource:@"window.td = 1;"
                                                  injectionTime:WKUserScriptInjectionTimeAtDocumentEnd
                                               forMainFrameOnly:YES];
    [configuration.userContentController addUserScript:script];
    [configuration.userContentController addScriptMessageHandler:self name:@"td"];
    configuration.websiteDataStore = [WKWebsiteDataStore nonPersistentDataStore];
    self.webView = [[WKWebView alloc] initWithFrame:NSZeroRect configuration:configuration];
    self.webView.UIDelegate = self;
    self.webView.navigationDelegate = self;
    self.view = self.webView;
}
- (void)userContentController:(WKUserContentController *)userContentController
      didReceiveScriptMessage:(WKScriptMessage *)message {
    NSLog(@"%@ %@ %d", message.name, message.body, message.frameInfo.isMainFrame);
}
- (WKWebView *)webView:(WKWebView *)webView
    createWebViewWithConfiguration:(WKWebViewConfiguration *)configuration
               forNavigationAction:(WKNavigationAction *)navigationAction
                    windowFeatures:(WKWindowFeatures *)windowFeatures {
    [webView loadRequest:navigationAction.request];
    return nil;
}
- (void)webView:(WKWebView *)webView
    runJavaScriptAlertPanelWithMessage:(NSString *)message
                      initiatedByFrame:(WKFrameInfo *)frame
                     completionHandler:(void (^)(void))completionHandler {
    NSAlert *alert = [[NSAlert alloc] init];
    alert.messageText = [NSString stringWithFormat:@"%@ says", frame.securityOrigin.host];
    alert.informativeText = message;
    [alert runModal];
    completionHandler();
}
- (void)webView:(WKWebView *)webView
    runOpenPanelWithParameters:(WKOpenPanelParameters *)parameters
              initiatedByFrame:(WKFrameInfo *)frame
             completionHandler:(void (^)(NSArray<NSURL *> *URLs))completionHandler {
    NSOpenPanel *panel = [NSOpenPanel openPanel];
    panel.allowsMultipleSelection = parameters.allowsMultipleSelection;
    [panel beginSheetModalForWindow:webView.window completionHandler:^(NSModalResponse result) {
        completionHandler(result == NSModalResponseOK ? panel.URLs : nil);
    }];
}
- (void)clearData {
    WKWebsiteDataStore *store = [WKWebsiteDataStore defaultDataStore];
    [store fetchDataRecordsOfTypes:[WKWebsiteDataStore allWebsiteDataTypes]
                 completionHandler:^(NSArray<WKWebsiteDataRecord *> *records) {
                     [store removeDataOfTypes:[NSSet setWithObject:WKWebsiteDataTypeCookies]
                               forDataRecords:records
                            completionHandler:^{}];
                 }];
    WKBackForwardListItem *back = self.webView.backForwardList.backItem;
    if (back) {
        [self.webView goToBackForwardListItem:back];
    }
}
@end
)"},
        {"WebKitScriptMessagesAndConfirmPanelsOnIOS", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <UIKit/UIKit.h>
#import <WebKit/WebKit.h>

@interface TDWebController : UIViewController <WKScriptMessageHandler, WKUIDelegate>
@end

@implementation TDWebController
- (void)viewDidLoad {
    [super viewDidLoad];
    WKWebViewConfiguration *configuration = [[WKWebViewConfiguration alloc] init];
    [configuration.userContentController addScriptMessageHandler:self name:@"native"];
    WKWebView *webView = [[WKWebView alloc] initWithFrame:self.view.bounds configuration:configuration];
    webView.UIDelegate = self;
    [self.view addSubview:webView];
}
- (void)userContentController:(WKUserContentController *)controller didReceiveScriptMessage:(WKScriptMessage *)message {
    NSLog(@"%@", message.body);
}
- (void)webView:(WKWebView *)webView
    runJavaScriptConfirmPanelWithMessage:(NSString *)message
                        initiatedByFrame:(WKFrameInfo *)frame
                       completionHandler:(void (^)(BOOL result))completionHandler {
    completionHandler(frame.isMainFrame);
}
@end
)"},
        // A terminal's web view that asks sites for their desktop pages and keeps the page's scripts running
        // (Blink's terminal view).
        {"WebpagePreferencesOfADesktopWebViewOnIOS", on("iPhoneOS", "arm64-apple-ios14.0"), R"(
#import <UIKit/UIKit.h>
#import <WebKit/WebKit.h>

WKWebView *TDTerminalWebView(CGRect frame) {
    WKWebViewConfiguration *configuration = [[WKWebViewConfiguration alloc] init];
    configuration.defaultWebpagePreferences.preferredContentMode = WKContentModeDesktop;
    configuration.defaultWebpagePreferences.allowsContentJavaScript = YES;
    WKWebpagePreferences *preferences = [[WKWebpagePreferences alloc] init];
    preferences.preferredContentMode = configuration.defaultWebpagePreferences.preferredContentMode;
    configuration.defaultWebpagePreferences = preferences;
    return [[WKWebView alloc] initWithFrame:frame configuration:configuration];
}
)"},
        {"LegacyWebViewsAndJavaScriptCore", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <WebKit/WebKit.h>
#import <JavaScriptCore/JavaScriptCore.h>

@protocol TDBridge <JSExport>
- (NSString *)version;
@end

@interface TDHelpController : NSObject <WebFrameLoadDelegate, WebPolicyDelegate, WebUIDelegate, TDBridge>
@property (weak) IBOutlet WebView *webView;
@end

@implementation TDHelpController
- (NSString *)version { return @"1"; }
- (void)show:(NSURL *)url {
    self.webView.frameLoadDelegate = self;
    self.webView.policyDelegate = self;
    [self.webView.preferences setJavaScriptEnabled:YES];
    [[self.webView mainFrame] loadRequest:[NSURLRequest requestWithURL:url]];
}
- (void)webView:(WebView *)sender didFinishLoadForFrame:(WebFrame *)frame {
    DOMElement *body = [frame.DOMDocument getElementById:@"body"];
    [body setAttribute:@"class" value:@"ready"];
    [sender stringByEvaluatingJavaScriptFromString:@"start();"];
}
- (void)webView:(WebView *)webView didCreateJavaScriptContext:(JSContext *)context forFrame:(WebFrame *)frame {
    context[@"bridge"] = self;
    JSValue *result = [context evaluateScript:@"bridge.version();"];
    NSLog(@"%@ %d", [result toString], result.isString);
}
- (void)webView:(WebView *)webView
    decidePolicyForNavigationAction:(NSDictionary *)actionInformation
                            request:(NSURLRequest *)request
                              frame:(WebFrame *)frame
                   decisionListener:(id<WebPolicyDecisionListener>)listener {
    if ([actionInformation[WebActionNavigationTypeKey] integerValue] == WebNavigationTypeLinkClicked) {
        [[NSWorkspace sharedWorkspace] openURL:request.URL];
        [listener ignore];
    } else {
        [listener use];
    }
}
@end
)"},
        {"QuickLookPanelAndUserNotifications", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <Quartz/Quartz.h>

@interface TDPreviewer : NSResponder <QLPreviewPanelDataSource, QLPreviewPanelDelegate, NSUserNotificationCenterDelegate>
@property (copy) NSArray<NSURL *> *files;
@end

@implementation TDPreviewer
- (BOOL)acceptsPreviewPanelControl:(QLPreviewPanel *)panel { return YES; }
- (void)beginPreviewPanelControl:(QLPreviewPanel *)panel {
    panel.dataSource = self;
    panel.delegate = self;
    [panel reloadData];
}
- (NSInteger)numberOfPreviewItemsInPreviewPanel:(QLPreviewPanel *)panel { return (NSInteger)self.files.count; }
- (id<QLPreviewItem>)previewPanel:(QLPreviewPanel *)panel previewItemAtIndex:(NSInteger)index {
    return self.files[(NSUInteger)index];
}
- (void)toggle {
    if ([QLPreviewPanel sharedPreviewPanelExists] && [[QLPreviewPanel sharedPreviewPanel] isVisible]) {
        [[QLPreviewPanel sharedPreviewPanel] orderOut:nil];
    } else {
        [[QLPreviewPanel sharedPreviewPanel] makeKeyAndOrderFront:nil];
    }
    NSUserNotification *notification = [[NSUserNotification alloc] init];
    notification.title = @"Done";
    notification.soundName = NSUserNotificationDefaultSoundName;
    [NSUserNotificationCenter defaultUserNotificationCenter].delegate = self;
    [[NSUserNotificationCenter defaultUserNotificationCenter] deliverNotification:notification];
}
- (BOOL)userNotificationCenter:(NSUserNotificationCenter *)center
     shouldPresentNotification:(NSUserNotification *)notification {
    return YES;
}
@end
)"},
        {"QuickLookGeneratorRequests", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <QuickLook/QuickLook.h>

OSStatus GeneratePreviewForURL(void *plugIn, QLPreviewRequestRef preview, CFURLRef url, CFStringRef type,
                               CFDictionaryRef options) {
    if (QLPreviewRequestIsCancelled(preview)) {
        return noErr;
    }
    const char *html = "<p></p>";
    CFDataRef data = CFDataCreate(NULL, (const UInt8 *)html, 7);
    QLPreviewRequestSetDataRepresentation(preview, data, kUTTypeHTML, NULL);
    CFRelease(data);
    return noErr;
}
)"},
        // QuickDraw's pixel formats, which older image and video code still names, and the Core Video pixel format
        // types that take the same values.
        {"QuickDrawPixelFormatsShareCoreVideosValues", onMac(), R"(
#import <ApplicationServices/ApplicationServices.h>
#import <CoreVideo/CoreVideo.h>

_Static_assert(k24RGBPixelFormat == kCVPixelFormatType_24RGB, "24-bit RGB");
_Static_assert(k32ARGBPixelFormat == kCVPixelFormatType_32ARGB, "32-bit ARGB");
_Static_assert(k32BGRAPixelFormat == kCVPixelFormatType_32BGRA, "32-bit BGRA");
_Static_assert(k16BE555PixelFormat == kCVPixelFormatType_16BE555, "16-bit big-endian 555");
_Static_assert(k2vuyPixelFormat == kCVPixelFormatType_422YpCbCr8, "4:2:2 YUV");
_Static_assert(k1MonochromePixelFormat == kCVPixelFormatType_1Monochrome, "1-bit");

size_t TDBytesPerPixel(OSType format) {
    switch (format) {
    case k24RGBPixelFormat:
    case k24BGRPixelFormat:
        return 3;
    case k32ARGBPixelFormat:
    case k32BGRAPixelFormat:
    case k32ABGRPixelFormat:
    case k32RGBAPixelFormat:
        return 4;
    case k16BE555PixelFormat:
    case k16LE555PixelFormat:
    case k16LE565PixelFormat:
    case kYUVSPixelFormat:
    case k2vuyPixelFormat:
        return 2;
    default:
        return 1;
    }
}
)"},
    };
    return cases;
}

// The iOS counterpart of onMac(): arm64 with a 12.0 deployment target, in Objective-C unless a
// language is given. It must be declared before its first caller. The lists above it write
// on("iPhoneOS", "arm64-apple-ios12.0", ...) in full.
ParseSettings onIOS(const std::string &language = "objective-c") {
    return on("iPhoneOS", "arm64-apple-ios12.0", language);
}

// Text and graphics on both platforms. Core Text covers frames, lines, runs, run delegates, fonts,
// glyphs and ruby. Core Graphics covers PDF contexts, path walking, shadings, patterns and layers.
// The list also has Quartz event sources, and Core Foundation heaps, run loop observers, streams
// on run loops and on queues, and allocators. It adds decimal numbers, NSHashTable's C functions,
// runtime forwarding with OSAtomic, and UIKit's text input, accessibility elements, diffable data
// sources, fonts and attributes.
const std::vector<FamilyCase> &textAndGraphicsCases() {
    // The hash table case is the only one in this list whose settings set the first flag false.
    // Its snippet sends retain and calls [super dealloc] itself, and Objective-C compiled with ARC
    // rejects both. The forwarding case targets armv7 with iOS 9.0, a 32-bit target, while most
    // other iOS cases here use onIOS() with arm64 and iOS 12.0.
    static const std::vector<FamilyCase> cases = {
        {"CoreTextFramesLinesRunsAndRunDelegates", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <CoreText/CoreText.h>

static CGFloat TDAscent(void *refCon) { return 12; }
static CGFloat TDWidth(void *refCon) { return 20; }

void TDDraw(NSAttributedString *text, CGContextRef context, CGRect bounds) {
    CTRunDelegateCallbacks callbacks = {kCTRunDelegateCurrentVersion, NULL, TDAscent, NULL, TDWidth};
    CTRunDelegateRef delegate = CTRunDelegateCreate(&callbacks, NULL);
    CTLineBreakMode lineBreak = kCTLineBreakByTruncatingTail;
    CTParagraphStyleSetting settings[] = {{kCTParagraphStyleSpecifierLineBreakMode, sizeof(lineBreak), &lineBreak}};
    CTParagraphStyleRef style = CTParagraphStyleCreate(settings, 1);
    CTFontRef font = CTFontCreateWithName(CFSTR("Helvetica"), 14, NULL);
    NSMutableAttributedString *laid = [text mutableCopy];
    [laid addAttributes:@{(id)kCTFontAttributeName : (__bridge id)font, (id)kCTParagraphStyleAttributeName : (__bridge id)style,
                          (id)kCTRunDelegateAttributeName : (__bridge id)delegate}
                  range:NSMakeRange(0, laid.length)];
    CTFramesetterRef setter = CTFramesetterCreateWithAttributedString((__bridge CFAttributedStringRef)laid);
    CGSize fitting = CTFramesetterSuggestFrameSizeWithConstraints(setter, CFRangeMake(0, 0), NULL, bounds.size, NULL);
    CGPathRef path = CGPathCreateWithRect((CGRect){CGPointZero, fitting}, NULL);
    CTFrameRef frame = CTFramesetterCreateFrame(setter, CFRangeMake(0, 0), path, NULL);
    CFArrayRef lines = CTFrameGetLines(frame);
    CGPoint origins[16];
    CTFrameGetLineOrigins(frame, CFRangeMake(0, 0), origins);
    for (CFIndex index = 0; index < CFArrayGetCount(lines); index++) {
        CTLineRef line = CFArrayGetValueAtIndex(lines, index);
        for (id item in (__bridge NSArray *)CTLineGetGlyphRuns(line)) {
            CTRunRef run = (__bridge CTRunRef)item;
            CGFloat ascent, descent;
            CTRunGetTypographicBounds(run, CFRangeMake(0, 0), &ascent, &descent, NULL);
            if (CTRunGetStatus(run) & kCTRunStatusRightToLeft) {
                CTRunDraw(run, context, CFRangeMake(0, 0));
            }
        }
        CGContextSetTextPosition(context, origins[index].x, origins[index].y);
        CTLineDraw(line, context);
    }
    CFRelease(frame);
    CGPathRelease(path);
    CFRelease(setter);
    CFRelease(font);
    CFRelease(style);
    CFRelease(delegate);
}
)"},
        {"CoreTextFontsGlyphsAndRubyOnMacOS", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <CoreText/CoreText.h>

CGFloat TDGlyphWidth(NSURL *fontFile, CGContextRef context) {
    CTFontManagerRegisterFontsForURL((__bridge CFURLRef)fontFile, kCTFontManagerScopeProcess, NULL);
    CTFontRef font = CTFontCreateWithName(CFSTR("Menlo"), 12, NULL);
    UniChar characters[1] = {'A'};
    CGGlyph glyphs[1];
    CTFontGetGlyphsForCharacters(font, characters, glyphs, 1);
    CGSize advance;
    CTFontGetAdvancesForGlyphs(font, kCTFontOrientationHorizontal, glyphs, &advance, 1);
    CGPathRef outline = CTFontCreatePathForGlyph(font, glyphs[0], NULL);
    CGFontRef graphicsFont = CTFontCopyGraphicsFont(font, NULL);
    CGContextSetFont(context, graphicsFont);
    CGPoint position = CGPointZero;
    CGContextShowGlyphsAtPositions(context, glyphs, &position, 1);
    CFStringRef annotations[kCTRubyPositionCount] = {CFSTR("ruby"), NULL, NULL, NULL};
    CTRubyAnnotationRef ruby = CTRubyAnnotationCreate(kCTRubyAlignmentAuto, kCTRubyOverhangAuto, 0.5, annotations);
    BOOL bold = (CTFontGetSymbolicTraits(font) & kCTFontTraitBold) != 0;
    const CGFloat width = bold ? advance.width : CTFontGetAscent(font);
    CFRelease(ruby);
    CGFontRelease(graphicsFont);
    CGPathRelease(outline);
    CFRelease(font);
    return width;
}
)"},
        {"CoreGraphicsPDFContextsAndPathWalking", onIOS(), R"(
#import <UIKit/UIKit.h>

static void TDCountElement(void *info, const CGPathElement *element) {
    if (element->type != kCGPathElementCloseSubpath) ++*(NSUInteger *)info;
}

NSData *TDRenderPDF(UIBezierPath *shape) {
    NSMutableData *data = [NSMutableData data];
    CGDataConsumerRef consumer = CGDataConsumerCreateWithCFData((__bridge CFMutableDataRef)data);
    CGRect page = CGRectMake(0, 0, 612, 792);
    CGContextRef context = CGPDFContextCreate(consumer, &page, NULL);
    CGPDFContextBeginPage(context, NULL);
    CGPathRef stroked = CGPathCreateCopyByStrokingPath(shape.CGPath, NULL, 2, kCGLineCapRound, kCGLineJoinRound, 4);
    NSUInteger elements = 0;
    CGPathApply(stroked, &elements, TDCountElement);
    CGRect rect;
    if (!CGPathIsRect(stroked, &rect)) {
        CGContextAddPath(context, stroked);
        CGContextFillPath(context);
    }
    CGPDFContextEndPage(context);
    CGPDFContextClose(context);
    CGPathRelease(stroked);
    CGContextRelease(context);
    CGDataConsumerRelease(consumer);
    return elements ? data : nil;
}
)"},
        {"CoreGraphicsShadingsPatternsAndLayers", onIOS(), R"(
#import <UIKit/UIKit.h>

static void TDRamp(void *info, const CGFloat *in, CGFloat *out) {
    out[0] = out[1] = out[2] = in[0];
    out[3] = 1;
}
static void TDDrawStripe(void *info, CGContextRef context) {
    CGContextFillRect(context, CGRectMake(0, 0, 4, 8));
}

void TDPaint(CGContextRef context, CGRect bounds) {
    CGFloat domain[2] = {0, 1};
    CGFloat range[8] = {0, 1, 0, 1, 0, 1, 0, 1};
    CGFunctionCallbacks rampCallbacks = {0, TDRamp, NULL};
    CGFunctionRef ramp = CGFunctionCreate(NULL, 1, domain, 4, range, &rampCallbacks);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGShadingRef shading = CGShadingCreateAxial(rgb, bounds.origin, CGPointMake(CGRectGetMaxX(bounds), 0), ramp,
                                                true, false);
    CGContextDrawShading(context, shading);
    CGContextSetAllowsFontSubpixelQuantization(context, true);
    CGContextSetShouldSubpixelQuantizeFonts(context, false);
    CGPatternCallbacks stripeCallbacks = {0, TDDrawStripe, NULL};
    CGPatternRef stripes = CGPatternCreate(NULL, CGRectMake(0, 0, 8, 8), CGAffineTransformIdentity, 8, 8,
                                           kCGPatternTilingConstantSpacing, true, &stripeCallbacks);
    CGColorSpaceRef patternSpace = CGColorSpaceCreatePattern(NULL);
    CGContextSetFillColorSpace(context, patternSpace);
    CGFloat alpha = 1;
    CGContextSetFillPattern(context, stripes, &alpha);
    CGLayerRef layer = CGLayerCreateWithContext(context, CGSizeMake(16, 16), NULL);
    CGContextFillRect(CGLayerGetContext(layer), CGRectMake(0, 0, CGLayerGetSize(layer).width, 16));
    CGContextDrawLayerInRect(context, bounds, layer);
    CGLayerRelease(layer);
    CGColorSpaceRelease(patternSpace);
    CGPatternRelease(stripes);
    CGShadingRelease(shading);
    CGColorSpaceRelease(rgb);
    CGFunctionRelease(ramp);
}
)"},
        {"CoreTextThroughCocoaFontCollectionsAndDownloads", onMac(), R"(
#import <Cocoa/Cocoa.h>

CGSize TDFittingSize(NSAttributedString *text, CGFloat width) {
    CTFramesetterRef setter = CTFramesetterCreateWithAttributedString((__bridge CFAttributedStringRef)text);
    CGSize size = CTFramesetterSuggestFrameSizeWithConstraints(setter, CFRangeMake(0, 0), NULL,
                                                               CGSizeMake(width, CGFLOAT_MAX), NULL);
    CFRelease(setter);
    return size;
}

NSArray *TDFamilies(void) {
    NSDictionary *options = @{(__bridge id)kCTFontCollectionRemoveDuplicatesOption : @YES};
    CTFontCollectionRef collection = CTFontCollectionCreateFromAvailableFonts((__bridge CFDictionaryRef)options);
    NSArray *descriptors = CFBridgingRelease(CTFontCollectionCreateMatchingFontDescriptors(collection));
    CFRelease(collection);
    return descriptors;
}

void TDDownload(NSString *postScriptName) {
    CTFontDescriptorRef wanted = CTFontDescriptorCreateWithNameAndSize((__bridge CFStringRef)postScriptName, 0);
    NSArray *descriptors = @[ (__bridge id)wanted ];
    CTFontDescriptorMatchFontDescriptorsWithProgressHandler(
        (__bridge CFArrayRef)descriptors, NULL, ^bool(CTFontDescriptorMatchingState state, CFDictionaryRef progress) {
            if (state == kCTFontDescriptorMatchingDownloading) {
                NSNumber *percent = ((__bridge NSDictionary *)progress)[(__bridge id)kCTFontDescriptorMatchingPercentage];
                NSLog(@"%@", percent);
            }
            return state != kCTFontDescriptorMatchingDidFailWithError;
        });
    CFRelease(wanted);
}
)"},
        {"QuartzEventSourcesSuppressionAndTabletFields", onMac(), R"(
#import <Cocoa/Cocoa.h>

double TDScrollLines(CGEventRef scroll) {
    CGEventSourceRef source = CGEventSourceCreate(kCGEventSourceStateHIDSystemState);
    CGEventSourceSetLocalEventsFilterDuringSuppressionState(
        source, kCGEventFilterMaskPermitLocalMouseEvents | kCGEventFilterMaskPermitSystemDefinedEvents,
        kCGEventSuppressionStateSuppressionInterval);
    CGEventSourceKeyboardType keyboard = CGEventSourceGetKeyboardType(source);
    int64_t tablet = CGEventGetIntegerValueField(scroll, kCGTabletProximityEventDeviceID);
    double pixels = CGEventSourceGetPixelsPerLine(source);
    CFRelease(source);
    return CGEventGetDoubleValueField(scroll, kCGScrollWheelEventPointDeltaAxis1) / pixels + keyboard + tablet;
}
)"},
        {"CoreFoundationCollectionsSocketsAndRunLoopObservers", onIOS(), R"(
#import <Foundation/Foundation.h>

static CFComparisonResult TDCompare(const void *left, const void *right, void *context) {
    return left < right ? kCFCompareLessThan : left > right ? kCFCompareGreaterThan : kCFCompareEqualTo;
}
static void TDBeforeWaiting(CFRunLoopObserverRef observer, CFRunLoopActivity activity, void *info) {}

void TDSetUp(int nativeSocket) {
    CFBinaryHeapCallBacks callbacks = {0, NULL, NULL, NULL, TDCompare};
    CFBinaryHeapRef heap = CFBinaryHeapCreate(kCFAllocatorDefault, 0, &callbacks, NULL);
    CFBinaryHeapAddValue(heap, (const void *)2);
    const void *minimum = NULL;
    if (CFBinaryHeapGetMinimumIfPresent(heap, &minimum)) CFBinaryHeapRemoveMinimumValue(heap);
    CFRunLoopObserverRef observer = CFRunLoopObserverCreate(kCFAllocatorDefault, kCFRunLoopBeforeWaiting | kCFRunLoopExit,
                                                            true, 0xFFFFFF, TDBeforeWaiting, NULL);
    CFRunLoopAddObserver(CFRunLoopGetMain(), observer, kCFRunLoopCommonModes);
    CFReadStreamRef readStream = NULL;
    CFWriteStreamRef writeStream = NULL;
    CFStreamCreatePairWithSocket(kCFAllocatorDefault, (CFSocketNativeHandle)nativeSocket, &readStream, &writeStream);
    CFCharacterSetRef spaces = CFCharacterSetGetPredefined(kCFCharacterSetWhitespaceAndNewline);
    CFMutableAttributedStringRef text = CFAttributedStringCreateMutable(kCFAllocatorDefault, 0);
    CFAttributedStringReplaceString(text, CFRangeMake(0, 0), CFSTR("a b"));
    NSString *decoded = CFBridgingRelease(CFURLCreateStringByReplacingPercentEscapes(kCFAllocatorDefault, CFSTR("a%20b"), CFSTR("")));
    NSLog(@"%@ %d", decoded, CFCharacterSetIsCharacterMember(spaces, ' '));
    CFRelease(text);
    CFRelease(readStream);
    CFRelease(writeStream);
    CFRelease(observer);
    CFRelease(heap);
}
)"},
        // Socket streams whose events arrive on a serial queue rather than on a run loop.
        {"CoreFoundationStreamsOnADispatchQueue", onIOS(), R"(
#import <Foundation/Foundation.h>

static void TDReadable(CFReadStreamRef stream, CFStreamEventType type, void *info) {
    if (type == kCFStreamEventEndEncountered) CFReadStreamSetDispatchQueue(stream, NULL);
}

BOOL TDOpenOnQueue(NSString *host, UInt32 port, dispatch_queue_t queue) {
    CFReadStreamRef readStream = NULL;
    CFWriteStreamRef writeStream = NULL;
    CFStreamCreatePairWithSocketToHost(NULL, (__bridge CFStringRef)host, port, &readStream, &writeStream);
    CFStreamClientContext context = {0, NULL, NULL, NULL, NULL};
    CFReadStreamSetClient(readStream, kCFStreamEventHasBytesAvailable | kCFStreamEventEndEncountered, TDReadable,
                          &context);
    CFReadStreamSetDispatchQueue(readStream, queue);
    CFWriteStreamSetDispatchQueue(writeStream, queue);
    dispatch_queue_t current = CFReadStreamCopyDispatchQueue(readStream);
    BOOL sameQueue = current == queue && CFWriteStreamCopyDispatchQueue(writeStream) != nil;
    BOOL opened = CFReadStreamOpen(readStream) && CFWriteStreamOpen(writeStream);
    CFRelease(readStream);
    CFRelease(writeStream);
    return opened && sameQueue;
}
)"},
        // An allocator made from the context of the default one, with callbacks of its own.
        {"CoreFoundationAllocatorsFromAContext", onIOS(), R"(
#import <Foundation/Foundation.h>

static void *TDAllocate(CFIndex size, CFOptionFlags hint, void *info) { return malloc((size_t)size); }
static void TDDeallocate(void *pointer, void *info) { free(pointer); }

CFAllocatorRef TDCountingAllocator(void) {
    CFAllocatorContext context;
    CFAllocatorGetContext(kCFAllocatorDefault, &context);
    context.allocate = TDAllocate;
    context.deallocate = TDDeallocate;
    context.reallocate = NULL;
    CFAllocatorRef allocator = CFAllocatorCreate(kCFAllocatorDefault, &context);
    void *block = CFAllocatorReallocate(allocator, NULL, 16, 0);
    CFAllocatorDeallocate(allocator, block);
    return CFAllocatorGetPreferredSizeForSize(allocator, 16, 0) > 0 ? allocator : NULL;
}
)"},
        {"DecimalNumbersAndKeyedArchiverDelegates", onMac(), R"(
#import <Foundation/Foundation.h>

@interface TDArchiveWatcher : NSObject <NSKeyedArchiverDelegate, NSKeyedUnarchiverDelegate>
@end

@implementation TDArchiveWatcher
- (id)archiver:(NSKeyedArchiver *)archiver willEncodeObject:(id)object { return object; }
- (Class)unarchiver:(NSKeyedUnarchiver *)unarchiver cannotDecodeObjectOfClassName:(NSString *)name
    originalClasses:(NSArray<NSString *> *)classNames {
    return [NSDecimalNumber class];
}
@end

NSDecimalNumber *TDTotal(NSArray<NSString *> *prices, TDArchiveWatcher *watcher) {
    NSDecimalNumberHandler *cents = [NSDecimalNumberHandler decimalNumberHandlerWithRoundingMode:NSRoundBankers
                                                                                          scale:2
                                                                               raiseOnExactness:NO
                                                                                raiseOnOverflow:NO
                                                                               raiseOnUnderflow:NO
                                                                            raiseOnDivideByZero:YES];
    NSDecimalNumber *total = [NSDecimalNumber zero];
    for (NSString *price in prices) {
        total = [total decimalNumberByAdding:[NSDecimalNumber decimalNumberWithString:price] withBehavior:cents];
    }
    NSDecimal value = total.decimalValue;
    NSKeyedArchiver *archiver = [[NSKeyedArchiver alloc] initRequiringSecureCoding:YES];
    archiver.delegate = watcher;
    return NSDecimalIsNotANumber(&value) ? [NSDecimalNumber notANumber] : total;
}
)"},
        // A registry of live objects kept as opaque pointers without reference counting (OCMock's pass-by-reference
        // setters), through the older C functions of hash tables.
        {"HashTableOfOpaquePointersThroughItsFunctions",
         {"iPhoneOS", "arm64-apple-ios12.0", "objective-c", false, false, {}}, R"(
#import <Foundation/Foundation.h>

static NSHashTable *TDLiveSetters = NULL;

@interface TDSetter : NSObject
@end

@implementation TDSetter
+ (void)initialize {
    if (self == [TDSetter class]) {
        TDLiveSetters = [[NSHashTable hashTableWithOptions:NSPointerFunctionsOpaqueMemory |
                                                           NSPointerFunctionsOpaquePersonality] retain];
    }
}
+ (BOOL)isSetter:(void *)pointer {
    @synchronized(TDLiveSetters) {
        return NSHashGet(TDLiveSetters, pointer) != NULL;
    }
}
- (instancetype)init {
    if ((self = [super init])) {
        @synchronized(TDLiveSetters) {
            NSHashInsertKnownAbsent(TDLiveSetters, self);
            if (NSHashInsertIfAbsent(TDLiveSetters, self) == NULL) NSLog(@"%@", NSStringFromHashTable(TDLiveSetters));
        }
    }
    return self;
}
- (void)dealloc {
    @synchronized(TDLiveSetters) {
        NSHashRemove(TDLiveSetters, self);
    }
    [super dealloc];
}
+ (NSUInteger)countLive {
    NSUInteger seen = 0;
    NSHashEnumerator enumerator = NSEnumerateHashTable(TDLiveSetters);
    while (NSNextHashEnumeratorItem(&enumerator) != NULL) seen++;
    NSEndHashTableEnumeration(&enumerator);
    return seen == NSCountHashTable(TDLiveSetters) ? seen : NSAllHashTableObjects(TDLiveSetters).count;
}
@end
)"},
        {"MessageForwardingAtomicsAndBackgroundReads", on("iPhoneOS", "armv7-apple-ios9.0"), R"(
#import <Foundation/Foundation.h>
#import <objc/runtime.h>
#import <objc/message.h>
#import <libkern/OSAtomic.h>

static volatile uint32_t TDHookFlags = 0;

@interface TDHooker : NSObject
@end

@implementation TDHooker
- (BOOL)hookSelector:(SEL)selector ofClass:(Class)cls {
    Method method = class_getInstanceMethod(cls, selector);
    IMP previous = class_replaceMethod(cls, selector, _objc_msgForward, method_getTypeEncoding(method));
    OSAtomicOr32Barrier(1, &TDHookFlags);
    OSAtomicAnd32Barrier(~2u, &TDHookFlags);
    return previous == (IMP)_objc_msgForward_stret;
}
- (void)follow:(NSFileHandle *)handle describedAt:(NSURL *)url {
    NSStringEncoding encoding;
    NSString *description = [NSString stringWithContentsOfURL:url usedEncoding:&encoding error:NULL];
    [[NSNotificationCenter defaultCenter] addObserverForName:NSFileHandleReadCompletionNotification
                                                      object:handle
                                                       queue:nil
                                                  usingBlock:^(NSNotification *note) {
                                                      NSLog(@"%@ %@", description, note.userInfo[NSFileHandleNotificationDataItem]);
                                                  }];
    [handle readInBackgroundAndNotify];
}
@end
)"},
        {"UIKitTextInputAndItsObjects", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDTextPosition : UITextPosition
@property (nonatomic, readonly) NSUInteger offset;
@end
@implementation TDTextPosition
@end

@interface TDTextRange : UITextRange
@end
@implementation TDTextRange
@end

@interface TDSelectionRect : UITextSelectionRect
@property (nonatomic) UITextWritingDirection direction;
@end
@implementation TDSelectionRect
@end

@interface TDEditor : UIView <UITextInput>
@end

NSString *TDSelectedWord(UITextField *field, UITextView *view) {
    UITextPosition *start = [field positionFromPosition:field.beginningOfDocument inDirection:UITextLayoutDirectionRight offset:1];
    UITextRange *word = [field.tokenizer rangeEnclosingPosition:start withGranularity:UITextGranularityWord
                                                    inDirection:UITextStorageDirectionForward];
    view.dataDetectorTypes = UIDataDetectorTypeLink | UIDataDetectorTypePhoneNumber | UIDataDetectorTypeAddress;
    CGRect caret = [view caretRectForPosition:view.endOfDocument];
    NSInteger length = [field offsetFromPosition:word.start toPosition:word.end];
    return caret.size.height > 0 && length > 0 ? [field textInRange:word] : nil;
}
)"},
        {"UIKitCollectionControllersAndAccessibilityElements", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDGridController : UICollectionViewController
@end

@implementation TDGridController
- (void)viewDidLoad {
    [super viewDidLoad];
    self.collectionView.backgroundColor = UIColor.whiteColor;
}
@end

@interface TDLinkElement : UIAccessibilityElement
@property (nonatomic, copy) NSURL *target;
@end

@implementation TDLinkElement
@end

void TDExposeLink(UIView *label, NSURL *target) {
    TDLinkElement *element = [[TDLinkElement alloc] initWithAccessibilityContainer:label];
    element.target = target;
    element.accessibilityTraits = UIAccessibilityTraitLink | UIAccessibilityTraitStaticText;
    element.accessibilityFrame = UIAccessibilityConvertFrameToScreenCoordinates(label.bounds, label);
    label.accessibilityElements = @[ element ];
    label.accessibilityLabel = target.absoluteString;
    const double unbounded = HUGE;
    UIAccessibilityPostNotification(UIAccessibilityLayoutChangedNotification, unbounded > 0 ? element : nil);
}
)"},
        {"UIKitDiffableDataSources", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDRowIdentifier : NSObject <NSCopying>
@property (nonatomic, copy) NSString *name;
@end

@implementation TDRowIdentifier
- (id)copyWithZone:(NSZone *)zone { return self; }
@end

API_AVAILABLE(ios(15.0))
@interface TDFormController : UITableViewController
@property (nonatomic) UITableViewDiffableDataSource<NSString *, TDRowIdentifier *> *rows;
@end

@implementation TDFormController
- (void)viewDidLoad {
    [super viewDidLoad];
    self.rows = [[UITableViewDiffableDataSource alloc] initWithTableView:self.tableView
        cellProvider:^UITableViewCell *(UITableView *tableView, NSIndexPath *indexPath, TDRowIdentifier *row) {
            UITableViewCell *cell = [tableView dequeueReusableCellWithIdentifier:@"Row" forIndexPath:indexPath];
            cell.textLabel.text = row.name;
            return cell;
        }];
    self.rows.defaultRowAnimation = UITableViewRowAnimationFade;
    NSDiffableDataSourceSnapshot<NSString *, TDRowIdentifier *> *snapshot = [NSDiffableDataSourceSnapshot new];
    [snapshot appendSectionsWithIdentifiers:@[ @"Main" ]];
    [snapshot appendItemsWithIdentifiers:@[ [TDRowIdentifier new] ] intoSectionWithIdentifier:@"Main"];
    [self.rows applySnapshot:snapshot animatingDifferences:NO completion:nil];
}

- (NSInteger)rowsAfter:(NSIndexPath *)indexPath {
    TDRowIdentifier *row = [self.rows itemIdentifierForIndexPath:indexPath];
    NSDiffableDataSourceSnapshot<NSString *, TDRowIdentifier *> *snapshot = [self.rows snapshot];
    NSString *section = [snapshot sectionIdentifierForSectionContainingItemIdentifier:row];
    NSArray<TDRowIdentifier *> *items = [snapshot itemIdentifiersInSectionWithIdentifier:section];
    return snapshot.numberOfItems - [items indexOfObject:row] + [self.rows tableView:self.tableView numberOfRowsInSection:0] * 0;
}
@end

API_AVAILABLE(ios(14.0))
void TDShowOutline(UICollectionViewDiffableDataSource<NSNumber *, NSString *> *source, NSString *parent) {
    NSDiffableDataSourceSectionSnapshot<NSString *> *outline = [NSDiffableDataSourceSectionSnapshot new];
    [outline appendItems:@[ parent ]];
    [outline appendItems:@[ @"child" ] intoParentItem:parent];
    [outline expandItems:@[ parent ]];
    [source applySnapshot:outline toSection:@0 animatingDifferences:outline.visibleItems.count > 1];
}
)"},
        {"UIKitFontsTextAttributesPasteboardAndStatusBar", onIOS(), R"(
#import <UIKit/UIKit.h>

NSAttributedString *TDStyled(NSString *text, UIFont *font) {
    UIFontDescriptor *descriptor = [font.fontDescriptor
        fontDescriptorWithSymbolicTraits:UIFontDescriptorTraitBold | UIFontDescriptorTraitItalic];
    UIFont *emphasized = [UIFont fontWithDescriptor:descriptor size:0];
    NSShadow *shadow = [[NSShadow alloc] init];
    shadow.shadowOffset = CGSizeMake(0, 1);
    shadow.shadowBlurRadius = 2;
    NSMutableParagraphStyle *style = [[NSMutableParagraphStyle alloc] init];
    style.tabStops = @[ [[NSTextTab alloc] initWithTextAlignment:NSTextAlignmentRight location:80 options:@{}] ];
    style.baseWritingDirection = NSWritingDirectionNatural;
    NSDictionary *attributes = @{
        NSFontAttributeName : emphasized,
        NSShadowAttributeName : shadow,
        NSParagraphStyleAttributeName : style,
        NSUnderlineColorAttributeName : UIColor.redColor,
        NSObliquenessAttributeName : @0.2,
        NSTextEffectAttributeName : NSTextEffectLetterpressStyle,
    };
    [[UIPasteboard generalPasteboard] setData:[text dataUsingEncoding:NSUTF8StringEncoding] forPasteboardType:@"public.text"];
    UIBezierPath *underline = [UIBezierPath bezierPathWithRect:CGRectMake(0, 0, 10, 1)];
    [underline applyTransform:CGAffineTransformMakeScale(2, 1)];
    UIInterfaceOrientation orientation = [UIApplication sharedApplication].statusBarOrientation;
    NSLog(@"%d %@", UIInterfaceOrientationIsLandscape(orientation), UIKeyboardDidChangeFrameNotification);
    return [[NSAttributedString alloc] initWithString:text attributes:attributes];
}
)"},
    };
    return cases;
}

// UIKit's families of iOS apps: TextKit, collection view layouts and UIKit Dynamics, view controller transitions,
// search and popover presentation, the controls and container controllers, menus and key commands, bar appearances,
// Dynamic Type, accessibility, custom keyboards and the APIs of older iOS versions (web view, notifications, drawing).
const std::vector<FamilyCase> &uiKitCases() {
    // Deployment targets in this list run from armv7 iOS 5.0, 6.0, 7.0 and 8.0, for API under
    // their older names, up to arm64 iOS 15.0. That target decides which declarations clang treats
    // as available or deprecated. The Objective-C++ index-path case builds its settings by hand to
    // add -Wno-deprecated-declarations. Whatever deprecation warnings its older names would bring
    // are then turned off instead of failing the clean parse.
    static const std::vector<FamilyCase> cases = {
        {"TextKitStorageLayoutAndAttachments", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <UIKit/UIKit.h>

@interface TDHighlightStorage : NSTextStorage
@end

@implementation TDHighlightStorage {
    NSMutableAttributedString *_backing;
}
- (NSString *)string { return _backing.string; }
- (NSDictionary<NSAttributedStringKey, id> *)attributesAtIndex:(NSUInteger)location effectiveRange:(NSRangePointer)range {
    return [_backing attributesAtIndex:location effectiveRange:range];
}
- (void)replaceCharactersInRange:(NSRange)range withString:(NSString *)text {
    [_backing replaceCharactersInRange:range withString:text];
    [self edited:NSTextStorageEditedCharacters range:range changeInLength:(NSInteger)text.length - (NSInteger)range.length];
}
- (void)setAttributes:(NSDictionary<NSAttributedStringKey, id> *)attributes range:(NSRange)range {
    [_backing setAttributes:attributes range:range];
    [self edited:NSTextStorageEditedAttributes range:range changeInLength:0];
}
@end

@interface TDLabelLayout : NSObject <NSLayoutManagerDelegate>
@end

@implementation TDLabelLayout
- (CGFloat)layoutManager:(NSLayoutManager *)layoutManager
    lineSpacingAfterGlyphAtIndex:(NSUInteger)glyphIndex
    withProposedLineFragmentRect:(CGRect)rect {
    return 2;
}
- (NSUInteger)linkIndexAtPoint:(CGPoint)point text:(NSAttributedString *)text size:(CGSize)size {
    NSTextStorage *storage = [[TDHighlightStorage alloc] initWithAttributedString:text];
    NSLayoutManager *layoutManager = [[NSLayoutManager alloc] init];
    layoutManager.delegate = self;
    NSTextContainer *container = [[NSTextContainer alloc] initWithSize:size];
    container.lineFragmentPadding = 0;
    container.maximumNumberOfLines = 3;
    container.lineBreakMode = NSLineBreakByTruncatingTail;
    container.exclusionPaths = @[ [UIBezierPath bezierPathWithOvalInRect:CGRectMake(0, 0, 20, 20)] ];
    [layoutManager addTextContainer:container];
    [storage addLayoutManager:layoutManager];
    NSRange glyphs = [layoutManager glyphRangeForTextContainer:container];
    __block CGRect lastLine = CGRectZero;
    [layoutManager enumerateLineFragmentsForGlyphRange:glyphs
                                            usingBlock:^(CGRect rect, CGRect usedRect, NSTextContainer *textContainer,
                                                         NSRange glyphRange, BOOL *stop) {
                                                lastLine = usedRect;
                                            }];
    CGFloat fraction = 0;
    NSUInteger index = [layoutManager characterIndexForPoint:point
                                             inTextContainer:container
                    fractionOfDistanceBetweenInsertionPoints:&fraction];
    CGRect used = [layoutManager usedRectForTextContainer:container];
    return CGRectContainsPoint(used, point) && !CGRectIsEmpty(lastLine) ? index : NSNotFound;
}
@end

NSAttributedString *TDBadge(UIImage *image) {
    NSTextAttachment *attachment = [[NSTextAttachment alloc] init];
    attachment.image = image;
    attachment.bounds = CGRectMake(0, -3, image.size.width, image.size.height);
    NSMutableAttributedString *badge = [[NSAttributedString attributedStringWithAttachment:attachment] mutableCopy];
    [badge addAttribute:NSUnderlineStyleAttributeName
                  value:@(NSUnderlineStyleSingle | NSUnderlineStylePatternDot)
                  range:NSMakeRange(0, badge.length)];
    return [badge.string characterAtIndex:0] == NSAttachmentCharacter ? badge : nil;
}
)"},
        {"CollectionLayoutsDynamicsAndGestureSubclasses", on("iPhoneOS", "arm64-apple-ios11.0"), R"(
#import <UIKit/UIKit.h>
#import <UIKit/UIGestureRecognizerSubclass.h>

@interface TDBubbleAttributes : UICollectionViewLayoutAttributes
@property (nonatomic) CGFloat bubbleWidth;
@end

@implementation TDBubbleAttributes
- (id)copyWithZone:(NSZone *)zone {
    TDBubbleAttributes *copy = [super copyWithZone:zone];
    copy.bubbleWidth = self.bubbleWidth;
    return copy;
}
@end

@interface TDBubbleInvalidation : UICollectionViewFlowLayoutInvalidationContext
@property (nonatomic) BOOL invalidateBubbleSizes;
@end

@implementation TDBubbleInvalidation
@end

@interface TDSpringLayout : UICollectionViewFlowLayout
@property (nonatomic, strong) UIDynamicAnimator *animator;
@end

@implementation TDSpringLayout
+ (Class)layoutAttributesClass { return [TDBubbleAttributes class]; }
+ (Class)invalidationContextClass { return [TDBubbleInvalidation class]; }
- (void)prepareLayout {
    [super prepareLayout];
    if (!self.animator) {
        self.animator = [[UIDynamicAnimator alloc] initWithCollectionViewLayout:self];
    }
    CGRect visible = (CGRect){self.collectionView.contentOffset, self.collectionView.bounds.size};
    for (UICollectionViewLayoutAttributes *item in [super layoutAttributesForElementsInRect:visible]) {
        UIAttachmentBehavior *spring = [[UIAttachmentBehavior alloc] initWithItem:item attachedToAnchor:item.center];
        spring.length = 0;
        spring.damping = 0.8;
        spring.frequency = 1;
        [self.animator addBehavior:spring];
    }
}
- (NSArray<UICollectionViewLayoutAttributes *> *)layoutAttributesForElementsInRect:(CGRect)rect {
    return (NSArray<UICollectionViewLayoutAttributes *> *)[self.animator itemsInRect:rect];
}
- (BOOL)shouldInvalidateLayoutForBoundsChange:(CGRect)newBounds {
    TDBubbleInvalidation *context = (TDBubbleInvalidation *)[self invalidationContextForBoundsChange:newBounds];
    context.invalidateFlowLayoutDelegateMetrics = context.invalidateBubbleSizes;
    [self invalidateLayoutWithContext:context];
    return self.flipsHorizontallyInOppositeLayoutDirection;
}
- (void)prepareForCollectionViewUpdates:(NSArray<UICollectionViewUpdateItem *> *)updateItems {
    for (UICollectionViewUpdateItem *update in updateItems) {
        if (update.updateAction == UICollectionUpdateActionInsert) {
            TDBubbleAttributes *attributes =
                [TDBubbleAttributes layoutAttributesForCellWithIndexPath:update.indexPathAfterUpdate];
            if (attributes.representedElementCategory == UICollectionElementCategoryCell) {
                attributes.alpha = 0;
            }
        }
    }
}
@end

@interface TDDropView : UIView <UICollisionBehaviorDelegate>
@property (nonatomic, strong) UIDynamicAnimator *animator;
@end

@implementation TDDropView
- (void)drop:(UIView *)item {
    self.animator = [[UIDynamicAnimator alloc] initWithReferenceView:self];
    UIGravityBehavior *gravity = [[UIGravityBehavior alloc] initWithItems:@[ item ]];
    gravity.magnitude = 2;
    UICollisionBehavior *collision = [[UICollisionBehavior alloc] initWithItems:@[ item ]];
    collision.translatesReferenceBoundsIntoBoundary = YES;
    collision.collisionDelegate = self;
    UIDynamicItemBehavior *bounce = [[UIDynamicItemBehavior alloc] initWithItems:@[ item ]];
    bounce.elasticity = 0.5;
    UISnapBehavior *snap = [[UISnapBehavior alloc] initWithItem:item snapToPoint:self.center];
    UIPushBehavior *push = [[UIPushBehavior alloc] initWithItems:@[ item ] mode:UIPushBehaviorModeInstantaneous];
    push.pushDirection = CGVectorMake(0, 1);
    for (UIDynamicBehavior *behavior in @[ gravity, collision, bounce, snap, push ]) {
        [self.animator addBehavior:behavior];
    }
}
- (void)collisionBehavior:(UICollisionBehavior *)behavior
      beganContactForItem:(id<UIDynamicItem>)item
   withBoundaryIdentifier:(id<NSCopying>)identifier
                  atPoint:(CGPoint)p {
    [self.animator removeAllBehaviors];
}
@end

@interface TDSwipeRecognizer : UIGestureRecognizer
@end

@implementation TDSwipeRecognizer
- (void)touchesMoved:(NSSet<UITouch *> *)touches withEvent:(UIEvent *)event {
    [super touchesMoved:touches withEvent:event];
    UITouch *touch = touches.anyObject;
    if (touch.type == UITouchTypePencil || touch.force > touch.maximumPossibleForce / 2) {
        self.state = UIGestureRecognizerStateFailed;
    } else if (self.state == UIGestureRecognizerStatePossible) {
        self.state = UIGestureRecognizerStateBegan;
    }
}
- (void)reset {
    [super reset];
}
@end
)"},
        {"TransitionsSearchPopoversAndRestoration", on("iPhoneOS", "arm64-apple-ios11.0"), R"(
#import <UIKit/UIKit.h>

@interface TDFadeAnimator : NSObject <UIViewControllerAnimatedTransitioning, UIViewControllerTransitioningDelegate>
@end

@implementation TDFadeAnimator
- (NSTimeInterval)transitionDuration:(id<UIViewControllerContextTransitioning>)transitionContext {
    return transitionContext.isAnimated ? 0.3 : 0;
}
- (void)animateTransition:(id<UIViewControllerContextTransitioning>)transitionContext {
    UIViewController *to = [transitionContext viewControllerForKey:UITransitionContextToViewControllerKey];
    UIView *toView = [transitionContext viewForKey:UITransitionContextToViewKey];
    toView.frame = [transitionContext finalFrameForViewController:to];
    [transitionContext.containerView addSubview:toView];
    toView.alpha = 0;
    [UIView animateWithDuration:[self transitionDuration:transitionContext]
        animations:^{
            toView.alpha = 1;
        }
        completion:^(BOOL finished) {
            [transitionContext completeTransition:!transitionContext.transitionWasCancelled];
        }];
}
- (id<UIViewControllerAnimatedTransitioning>)animationControllerForPresentedController:(UIViewController *)presented
                                                                  presentingController:(UIViewController *)presenting
                                                                      sourceController:(UIViewController *)source {
    return self;
}
@end

@interface TDResultsController : UITableViewController <UISearchResultsUpdating, UISearchControllerDelegate,
                                                        UIPopoverPresentationControllerDelegate>
@property (nonatomic, strong) UISearchController *searchController;
@property (nonatomic, strong) UIPercentDrivenInteractiveTransition *interaction;
@end

@implementation TDResultsController
- (void)viewDidLoad {
    [super viewDidLoad];
    self.searchController = [[UISearchController alloc] initWithSearchResultsController:nil];
    self.searchController.searchResultsUpdater = self;
    self.searchController.delegate = self;
    self.searchController.obscuresBackgroundDuringPresentation = NO;
    self.searchController.searchBar.scopeButtonTitles = @[ @"All", @"Recent" ];
    self.searchController.searchBar.keyboardAppearance = UIKeyboardAppearanceDark;
    self.searchController.searchBar.autocorrectionType = UITextAutocorrectionTypeNo;
    self.navigationItem.searchController = self.searchController;
    self.navigationItem.hidesSearchBarWhenScrolling = NO;
    self.definesPresentationContext = YES;
}
- (void)updateSearchResultsForSearchController:(UISearchController *)searchController {
    [self.tableView reloadData];
}
- (void)viewWillTransitionToSize:(CGSize)size
       withTransitionCoordinator:(id<UIViewControllerTransitionCoordinator>)coordinator {
    [super viewWillTransitionToSize:size withTransitionCoordinator:coordinator];
    [coordinator animateAlongsideTransition:^(id<UIViewControllerTransitionCoordinatorContext> context) {
        [self.tableView layoutIfNeeded];
    }
                                 completion:nil];
}
- (void)showOptionsFrom:(UIBarButtonItem *)item {
    UIViewController *options = [[UIViewController alloc] init];
    options.modalPresentationStyle = UIModalPresentationPopover;
    options.popoverPresentationController.barButtonItem = item;
    options.popoverPresentationController.permittedArrowDirections = UIPopoverArrowDirectionUp;
    options.popoverPresentationController.delegate = self;
    [self presentViewController:options animated:YES completion:nil];
}
- (UIModalPresentationStyle)adaptivePresentationStyleForPresentationController:(UIPresentationController *)controller
                                                               traitCollection:(UITraitCollection *)traitCollection {
    return UIModalPresentationNone;
}
- (void)encodeRestorableStateWithCoder:(NSCoder *)coder {
    [super encodeRestorableStateWithCoder:coder];
    [coder encodeObject:self.searchController.searchBar.text forKey:@"query"];
}
@end
)"},
        {"PickersSteppersFeedbackSharingAndContainers", on("iPhoneOS", "arm64-apple-ios11.0"), R"(
#import <UIKit/UIKit.h>

@interface TDFormController : UIViewController <UIPickerViewDataSource, UIPickerViewDelegate,
                                                UIPageViewControllerDataSource, UISplitViewControllerDelegate,
                                                UIDocumentInteractionControllerDelegate, UIToolbarDelegate>
@property (nonatomic, strong) NSArray<NSString *> *sizes;
@property (nonatomic, strong) UIDocumentInteractionController *documentController;
@end

@implementation TDFormController
- (void)viewDidLoad {
    [super viewDidLoad];
    UIPickerView *picker = [[UIPickerView alloc] initWithFrame:CGRectZero];
    picker.dataSource = self;
    picker.delegate = self;
    [picker selectRow:1 inComponent:0 animated:NO];
    UIDatePicker *datePicker = [[UIDatePicker alloc] init];
    datePicker.datePickerMode = UIDatePickerModeDateAndTime;
    datePicker.minuteInterval = 5;
    [datePicker addTarget:self action:@selector(dateChanged:) forControlEvents:UIControlEventValueChanged];
    UIStepper *stepper = [[UIStepper alloc] init];
    stepper.minimumValue = 1;
    stepper.stepValue = 0.5;
    UIPageControl *pages = [[UIPageControl alloc] init];
    pages.numberOfPages = 3;
    pages.currentPageIndicatorTintColor = UIColor.systemPinkColor;
    UIToolbar *toolbar = [[UIToolbar alloc] init];
    toolbar.delegate = self;
    toolbar.barStyle = UIBarStyleBlackOpaque == UIBarStyleBlack ? UIBarStyleBlack : UIBarStyleDefault;
    self.toolbarItems = @[ [[UIBarButtonItem alloc] initWithCustomView:stepper] ];
    self.navigationController.interactivePopGestureRecognizer.enabled = NO;
    self.tabBarController.tabBar.unselectedItemTintColor = UIColor.systemGrayColor;
    self.tabBarController.tabBar.hidden = self.tabBarController.tabBar.items.count < 2;
    [self.view addSubview:picker];
    [self.view addSubview:datePicker];
    [self.view addSubview:pages];
}
- (NSInteger)numberOfComponentsInPickerView:(UIPickerView *)pickerView { return 1; }
- (NSInteger)pickerView:(UIPickerView *)pickerView numberOfRowsInComponent:(NSInteger)component {
    return (NSInteger)self.sizes.count;
}
- (NSString *)pickerView:(UIPickerView *)pickerView titleForRow:(NSInteger)row forComponent:(NSInteger)component {
    return self.sizes[(NSUInteger)row];
}
- (void)dateChanged:(UIDatePicker *)sender {
    UIImpactFeedbackGenerator *impact = [[UIImpactFeedbackGenerator alloc] initWithStyle:UIImpactFeedbackStyleLight];
    [impact prepare];
    [impact impactOccurred];
    [[[UISelectionFeedbackGenerator alloc] init] selectionChanged];
}
- (UIViewController *)pageViewController:(UIPageViewController *)pageViewController
      viewControllerBeforeViewController:(UIViewController *)viewController {
    return nil;
}
- (UIViewController *)pageViewController:(UIPageViewController *)pageViewController
       viewControllerAfterViewController:(UIViewController *)viewController {
    return nil;
}
- (BOOL)splitViewController:(UISplitViewController *)splitViewController
    collapseSecondaryViewController:(UIViewController *)secondaryViewController
          ontoPrimaryViewController:(UIViewController *)primaryViewController {
    return YES;
}
- (UIBarPosition)positionForBar:(id<UIBarPositioning>)bar {
    return UIBarPositionBottom;
}
- (void)share:(NSURL *)file from:(UIBarButtonItem *)item {
    UIActivityViewController *share = [[UIActivityViewController alloc] initWithActivityItems:@[ file ]
                                                                         applicationActivities:nil];
    share.excludedActivityTypes = @[ UIActivityTypeAirDrop, UIActivityTypePrint ];
    share.completionWithItemsHandler = ^(UIActivityType activityType, BOOL completed, NSArray *items, NSError *error) {
        self.documentController = [UIDocumentInteractionController interactionControllerWithURL:file];
        self.documentController.delegate = self;
        [self.documentController presentOpenInMenuFromBarButtonItem:item animated:YES];
    };
    share.popoverPresentationController.barButtonItem = item;
    [self presentViewController:share animated:YES completion:nil];
}
- (UIViewController *)documentInteractionControllerViewControllerForPreview:
    (UIDocumentInteractionController *)controller {
    return self;
}
@end

UIPageViewController *TDPager(UISplitViewController *split) {
    split.preferredDisplayMode = UISplitViewControllerDisplayModeAllVisible;
    UIPageViewController *pager =
        [[UIPageViewController alloc] initWithTransitionStyle:UIPageViewControllerTransitionStyleScroll
                                        navigationOrientation:UIPageViewControllerNavigationOrientationHorizontal
                                                      options:@{UIPageViewControllerOptionInterPageSpacingKey : @8}];
    [pager setViewControllers:@[ [[UIViewController alloc] init] ]
                    direction:UIPageViewControllerNavigationDirectionForward
                     animated:NO
                   completion:nil];
    return pager;
}
)"},
        {"KeyCommandsMenusAppearancesAndDynamicType", on("iPhoneOS", "arm64-apple-ios13.0"), R"(
#import <UIKit/UIKit.h>

@interface TDComposerView : UITextView <UIContextMenuInteractionDelegate>
@end

@implementation TDComposerView
- (NSArray<UIKeyCommand *> *)keyCommands {
    UIKeyCommand *send = [UIKeyCommand keyCommandWithInput:@"\r"
                                             modifierFlags:UIKeyModifierCommand
                                                    action:@selector(send:)];
    send.discoverabilityTitle = @"Send";
    return @[ send, [UIKeyCommand keyCommandWithInput:UIKeyInputUpArrow modifierFlags:0 action:@selector(edit:)] ];
}
- (void)send:(UIKeyCommand *)command {
    if (self.undoManager == nil) {
        [self resignFirstResponder];
    }
}
- (void)edit:(UIKeyCommand *)command {
    if (command.modifierFlags & UIKeyModifierShift) {
        [self paste:nil];
    }
}
- (void)pressesBegan:(NSSet<UIPress *> *)presses withEvent:(UIPressesEvent *)event {
    if (presses.anyObject.type == UIPressTypeSelect) {
        [self selectAll:nil];
    }
    [super pressesBegan:presses withEvent:event];
}
- (UIContextMenuConfiguration *)contextMenuInteraction:(UIContextMenuInteraction *)interaction
                        configurationForMenuAtLocation:(CGPoint)location {
    return [UIContextMenuConfiguration
        configurationWithIdentifier:nil
                    previewProvider:nil
                     actionProvider:^UIMenu *(NSArray<UIMenuElement *> *suggestedActions) {
                         UIAction *copy = [UIAction actionWithTitle:@"Copy"
                                                              image:nil
                                                         identifier:nil
                                                            handler:^(__kindof UIAction *action) {
                                                                [UIPasteboard generalPasteboard].string = self.text;
                                                            }];
                         copy.attributes = UIMenuElementAttributesDisabled;
                         return [UIMenu menuWithTitle:@"" children:@[ copy ]];
                     }];
}
@end

@interface TDThemedController : UIViewController
@end

@implementation TDThemedController
- (void)viewDidLoad {
    [super viewDidLoad];
    UINavigationBarAppearance *appearance = [[UINavigationBarAppearance alloc] init];
    [appearance configureWithOpaqueBackground];
    appearance.backgroundColor = UIColor.secondarySystemGroupedBackgroundColor;
    appearance.titleTextAttributes = @{NSForegroundColorAttributeName : UIColor.quaternaryLabelColor};
    self.navigationController.navigationBar.standardAppearance = appearance;
    self.navigationController.navigationBar.scrollEdgeAppearance = appearance;
    [self.navigationController.navigationBar setBackgroundImage:nil forBarMetrics:UIBarMetricsDefault];
    [self.navigationItem setLeftBarButtonItems:@[] animated:NO];
    [[NSNotificationCenter defaultCenter] addObserver:self
                                             selector:@selector(sizeChanged:)
                                                 name:UIContentSizeCategoryDidChangeNotification
                                               object:nil];
}
- (void)sizeChanged:(NSNotification *)note {
    UIContentSizeCategory category = note.userInfo[UIContentSizeCategoryNewValueKey];
    BOOL large = UIContentSizeCategoryIsAccessibilityCategory(category) ||
                 [UIApplication.sharedApplication.preferredContentSizeCategory
                     isEqualToString:UIContentSizeCategoryExtraExtraExtraLarge];
    self.view.backgroundColor = large ? UIColor.systemGray4Color : UIColor.systemPurpleColor;
    if (self.traitCollection.layoutDirection == UITraitEnvironmentLayoutDirectionRightToLeft ||
        UIApplication.sharedApplication.userInterfaceLayoutDirection == UIUserInterfaceLayoutDirectionRightToLeft) {
        self.view.restorationIdentifier = @"rtl";
    }
}
- (void)traitCollectionDidChange:(UITraitCollection *)previousTraitCollection {
    [super traitCollectionDidChange:previousTraitCollection];
    if ([self.traitCollection hasDifferentColorAppearanceComparedToTraitCollection:previousTraitCollection]) {
        [self.view setNeedsDisplay];
    }
}
@end
)"},
        {"LegacyWebViewsMenusRotationAndRemoteControl", on("iPhoneOS", "armv7-apple-ios7.0"), R"(
#import <UIKit/UIKit.h>

@interface TDLegacyBrowser : UIViewController <UIWebViewDelegate>
@property (nonatomic, strong) UIWebView *webView;
@end

@implementation TDLegacyBrowser
- (void)viewDidLoad {
    [super viewDidLoad];
    self.webView = [[UIWebView alloc] initWithFrame:self.view.bounds];
    self.webView.delegate = self;
    self.webView.scalesPageToFit = YES;
    self.webView.dataDetectorTypes = UIDataDetectorTypeLink;
    [self.view addSubview:self.webView];
}
- (BOOL)webView:(UIWebView *)webView
    shouldStartLoadWithRequest:(NSURLRequest *)request
                navigationType:(UIWebViewNavigationType)navigationType {
    return navigationType != UIWebViewNavigationTypeFormSubmitted;
}
- (void)webViewDidFinishLoad:(UIWebView *)webView {
    self.title = [webView stringByEvaluatingJavaScriptFromString:@"document.title"];
    UIMenuController *menu = [UIMenuController sharedMenuController];
    [menu setTargetRect:CGRectMake(0, 0, 10, 10) inView:webView];
    [menu setMenuVisible:YES animated:YES];
}
- (void)willRotateToInterfaceOrientation:(UIInterfaceOrientation)toInterfaceOrientation
                                duration:(NSTimeInterval)duration {
    [super willRotateToInterfaceOrientation:toInterfaceOrientation duration:duration];
    self.webView.scrollView.scrollEnabled = UIInterfaceOrientationIsPortrait(toInterfaceOrientation);
}
- (void)remoteControlReceivedWithEvent:(UIEvent *)event {
    if (event.subtype == UIEventSubtypeRemoteControlTogglePlayPause) {
        [self.webView reload];
    }
}
@end
)"},
        {"AccessibilityInputViewsOlderNotificationsAndStringDrawing", on("iPhoneOS", "armv7-apple-ios6.0"), R"(
#import <UIKit/UIKit.h>

@interface TDKeyboardView : UIInputView <UIInputViewAudioFeedback>
@end

@implementation TDKeyboardView
- (BOOL)enableInputClicksWhenVisible {
    return YES;
}
- (void)tap:(UIButton *)key {
    [[UIDevice currentDevice] playInputClick];
}
@end

@interface TDKeyboardController : UIInputViewController
@end

@implementation TDKeyboardController
- (void)insert:(NSString *)text {
    if (self.textDocumentProxy.documentContextBeforeInput.length == 0) {
        [self.textDocumentProxy adjustTextPositionByCharacterOffset:0];
    }
    [self.textDocumentProxy insertText:text];
}
@end

@interface TDRatingView : UIView
@property (nonatomic) NSInteger rating;
@end

@implementation TDRatingView
- (void)didMoveToWindow {
    [super didMoveToWindow];
    self.accessibilityIdentifier = @"rating";
    self.tintAdjustmentMode = UIViewTintAdjustmentModeDimmed;
    self.accessibilityCustomActions = @[ [[UIAccessibilityCustomAction alloc] initWithName:@"Reset"
                                                                                    target:self
                                                                                  selector:@selector(reset)] ];
    if (UIAccessibilityIsReduceTransparencyEnabled() || UIAccessibilityDarkerSystemColorsEnabled()) {
        self.backgroundColor = [UIColor darkTextColor];
    }
}
- (BOOL)reset {
    self.rating = 0;
    UIAccessibilityPostNotification(UIAccessibilityPageScrolledNotification, @"0");
    return YES;
}
- (void)accessibilityIncrement {
    self.rating += 1;
}
- (BOOL)accessibilityScroll:(UIAccessibilityScrollDirection)direction {
    return direction == UIAccessibilityScrollDirectionNext;
}
- (void)drawRect:(CGRect)rect {
    NSString *label = [NSString stringWithFormat:@"%ld", (long)self.rating];
    UIFont *font = [UIFont boldSystemFontOfSize:12];
    CGSize size = [label sizeWithFont:font constrainedToSize:rect.size lineBreakMode:NSLineBreakByTruncatingTail];
    [label drawInRect:(CGRect){CGPointZero, size}
             withFont:font
        lineBreakMode:NSLineBreakByTruncatingTail
            alignment:NSTextAlignmentCenter];
    CTTextAlignment alignment = NSTextAlignmentToCTTextAlignment(NSTextAlignmentNatural);
    (void)NSTextAlignmentFromCTTextAlignment(alignment);
}
@end

void TDRemind(UIApplication *application, UIImage *snapshot) {
    UIUserNotificationSettings *settings =
        [UIUserNotificationSettings settingsForTypes:UIUserNotificationTypeAlert | UIUserNotificationTypeBadge
                                          categories:nil];
    [application registerUserNotificationSettings:settings];
    UILocalNotification *reminder = [[UILocalNotification alloc] init];
    reminder.fireDate = [NSDate dateWithTimeIntervalSinceNow:60];
    reminder.alertBody = @"Rate it";
    reminder.soundName = UILocalNotificationDefaultSoundName;
    [application scheduleLocalNotification:reminder];
    UIImageWriteToSavedPhotosAlbum(snapshot, nil, NULL, NULL);
    [application beginReceivingRemoteControlEvents];
    if ([UIReferenceLibraryViewController dictionaryHasDefinitionForTerm:@"rate"]) {
        [application.keyWindow.rootViewController
            presentViewController:[[UIReferenceLibraryViewController alloc] initWithTerm:@"rate"]
                         animated:YES
                       completion:nil];
    }
}
)"},
        {"LabelsContentSizeAdjustingAndInvertedColours", onIOS(), R"(
#import <UIKit/UIKit.h>

void TDStyle(UILabel *label, UIImageView *photo, UITextField *field) {
    label.baselineAdjustment = UIBaselineAdjustmentAlignCenters;
    label.allowsDefaultTighteningForTruncation = YES;
    label.adjustsFontSizeToFitWidth = YES;
    label.userInteractionEnabled = YES;
    for (id<UIContentSizeCategoryAdjusting> adjusting in @[ label, field ]) {
        adjusting.adjustsFontForContentSizeCategory = YES;
    }
    if (@available(iOS 11.0, *)) {
        photo.accessibilityIgnoresInvertColors = YES;
    }
}
)"},
        {"ImagePickerInfoKeysAndSavedMovies", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDPhotoChooser : NSObject <UIImagePickerControllerDelegate, UINavigationControllerDelegate>
@property (nonatomic, strong) UIImage *chosen;
@end

@implementation TDPhotoChooser
- (UIImagePickerController *)pickerFilming:(BOOL)film {
    UIImagePickerController *picker = [[UIImagePickerController alloc] init];
    picker.delegate = self;
    if ([UIImagePickerController isCameraDeviceAvailable:UIImagePickerControllerCameraDeviceFront]) {
        picker.sourceType = UIImagePickerControllerSourceTypeCamera;
        picker.cameraDevice = UIImagePickerControllerCameraDeviceFront;
        picker.cameraFlashMode = UIImagePickerControllerCameraFlashModeAuto;
        picker.cameraCaptureMode =
            film ? UIImagePickerControllerCameraCaptureModeVideo : UIImagePickerControllerCameraCaptureModePhoto;
        picker.videoQuality = UIImagePickerControllerQualityType640x480;
        picker.videoMaximumDuration = 30;
    }
    picker.mediaTypes = [UIImagePickerController availableMediaTypesForSourceType:picker.sourceType] ?: @[];
    return picker;
}
- (void)imagePickerController:(UIImagePickerController *)picker
    didFinishPickingMediaWithInfo:(NSDictionary<UIImagePickerControllerInfoKey, id> *)info {
    self.chosen = info[UIImagePickerControllerEditedImage] ?: info[UIImagePickerControllerOriginalImage];
    NSURL *movie = info[UIImagePickerControllerMediaURL];
    if (movie && UIVideoAtPathIsCompatibleWithSavedPhotosAlbum(movie.path)) {
        UISaveVideoAtPathToSavedPhotosAlbum(movie.path, nil, NULL, NULL);
    }
    [picker dismissViewControllerAnimated:YES completion:nil];
}
@end
)"},
        {"PrintingFormattersPageRenderersAndPDFContexts", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDTranscriptRenderer : UIPrintPageRenderer
@end

@implementation TDTranscriptRenderer
- (void)drawHeaderForPageAtIndex:(NSInteger)pageIndex inRect:(CGRect)headerRect {
    UIRectFillUsingBlendMode(headerRect, kCGBlendModeMultiply);
}
@end

@interface TDPrinter : NSObject <UIPrintInteractionControllerDelegate>
@end

@implementation TDPrinter
- (void)print:(NSString *)html title:(NSString *)title from:(UIBarButtonItem *)item {
    if (!UIPrintInteractionController.printingAvailable) return;
    UIPrintInfo *info = [UIPrintInfo printInfo];
    info.jobName = title;
    info.outputType = UIPrintInfoOutputGeneral;
    info.duplex = UIPrintInfoDuplexLongEdge;
    TDTranscriptRenderer *renderer = [[TDTranscriptRenderer alloc] init];
    renderer.headerHeight = 20;
    UIMarkupTextPrintFormatter *formatter = [[UIMarkupTextPrintFormatter alloc] initWithMarkupText:html];
    formatter.perPageContentInsets = UIEdgeInsetsMake(36, 36, 36, 36);
    [renderer addPrintFormatter:formatter startingAtPageAtIndex:0];
    UIPrintInteractionController *controller = [UIPrintInteractionController sharedPrintController];
    controller.printInfo = info;
    controller.printPageRenderer = renderer;
    controller.delegate = self;
    [controller presentFromBarButtonItem:item
                                animated:YES
                       completionHandler:^(UIPrintInteractionController *printController, BOOL completed,
                                           NSError *error) {
                           NSLog(@"%d %@", completed, error);
                       }];
}
- (UIPrintPaper *)printInteractionController:(UIPrintInteractionController *)printInteractionController
                                 choosePaper:(NSArray<UIPrintPaper *> *)paperList {
    return [UIPrintPaper bestPaperForPageSize:CGSizeMake(612, 792) withPapersFromArray:paperList];
}
- (NSData *)pdfOfView:(UIView *)view {
    NSMutableData *data = [NSMutableData data];
    UIGraphicsBeginPDFContextToData(data, view.bounds, nil);
    UIGraphicsBeginPDFPage();
    UIRectClip(UIGraphicsGetPDFContextBounds());
    UIViewPrintFormatter *formatter = [view viewPrintFormatter];
    [formatter drawInRect:view.bounds forPageAtIndex:0];
    UIGraphicsEndPDFContext();
    return data;
}
@end
)"},
        {"QuickActionsPeekAndPopRowActionsAndOlderAnimations", onIOS(), R"(
#import <UIKit/UIKit.h>

@interface TDListController : UITableViewController <UIViewControllerPreviewingDelegate>
@end

@implementation TDListController
- (void)viewDidLoad {
    [super viewDidLoad];
    [self registerForPreviewingWithDelegate:self sourceView:self.tableView];
    UIApplicationShortcutIcon *icon = [UIApplicationShortcutIcon iconWithType:UIApplicationShortcutIconTypeCompose];
    UIMutableApplicationShortcutItem *item =
        [[UIMutableApplicationShortcutItem alloc] initWithType:@"new" localizedTitle:@"New" localizedSubtitle:nil
                                                          icon:icon userInfo:nil];
    item.localizedSubtitle = @"Start again";
    UIApplication.sharedApplication.shortcutItems = @[ item ];
}
- (UIViewController *)previewingContext:(id<UIViewControllerPreviewing>)previewingContext
              viewControllerForLocation:(CGPoint)location {
    NSIndexPath *row = [self.tableView indexPathForRowAtPoint:location];
    previewingContext.sourceRect = [self.tableView rectForRowAtIndexPath:row];
    return [[UIViewController alloc] init];
}
- (void)previewingContext:(id<UIViewControllerPreviewing>)previewingContext
     commitViewController:(UIViewController *)viewControllerToCommit {
    [self showViewController:viewControllerToCommit sender:self];
}
- (NSArray<id<UIPreviewActionItem>> *)previewActionItems {
    return @[ [UIPreviewAction actionWithTitle:@"Delete" style:UIPreviewActionStyleDestructive
                                       handler:^(UIPreviewAction *action, UIViewController *previewed) {}] ];
}
- (NSArray<UITableViewRowAction *> *)tableView:(UITableView *)tableView
                  editActionsForRowAtIndexPath:(NSIndexPath *)indexPath {
    UITableViewRowAction *remove = [UITableViewRowAction rowActionWithStyle:UITableViewRowActionStyleDestructive
                                                                      title:@"Delete"
                                                                    handler:^(UITableViewRowAction *action,
                                                                              NSIndexPath *path) {}];
    return @[ remove ];
}
- (UISwipeActionsConfiguration *)tableView:(UITableView *)tableView
    trailingSwipeActionsConfigurationForRowAtIndexPath:(NSIndexPath *)indexPath API_AVAILABLE(ios(11.0)) {
    UIContextualAction *flag = [UIContextualAction
        contextualActionWithStyle:UIContextualActionStyleNormal
                            title:@"Flag"
                          handler:^(UIContextualAction *action, UIView *sourceView, void (^completion)(BOOL)) {
                              completion(YES);
                          }];
    UISwipeActionsConfiguration *configuration = [UISwipeActionsConfiguration configurationWithActions:@[ flag ]];
    configuration.performsFirstActionWithFullSwipe = NO;
    return configuration;
}
- (NSArray<NSString *> *)sectionIndexTitlesForTableView:(UITableView *)tableView {
    return @[ UITableViewIndexSearch, @"A" ];
}
- (void)flip:(UIView *)card {
    [UIView beginAnimations:@"flip" context:NULL];
    [UIView setAnimationDuration:0.3];
    [UIView setAnimationCurve:UIViewAnimationCurveEaseInOut];
    [UIView setAnimationTransition:UIViewAnimationTransitionFlipFromLeft forView:card cache:YES];
    [UIView commitAnimations];
}
- (BOOL)textView:(UITextView *)textView
    shouldInteractWithURL:(NSURL *)URL
                  inRange:(NSRange)characterRange
              interaction:(UITextItemInteraction)interaction {
    return interaction == UITextItemInteractionInvokeDefaultAction;
}
@end

@interface TDAppDelegate : UIResponder <UIApplicationDelegate>
@end

@implementation TDAppDelegate
- (BOOL)application:(UIApplication *)application didFinishLaunchingWithOptions:(NSDictionary *)launchOptions {
    return launchOptions[UIApplicationLaunchOptionsShortcutItemKey] == nil &&
           launchOptions[UIApplicationLaunchOptionsLocationKey] == nil;
}
- (void)application:(UIApplication *)application
    performActionForShortcutItem:(UIApplicationShortcutItem *)shortcutItem
               completionHandler:(void (^)(BOOL succeeded))completionHandler {
    completionHandler([shortcutItem.type isEqualToString:@"new"]);
}
@end
)"},
        {"ButtonConfigurationsSymbolImagesAndKeyframeAnimations", on("iPhoneOS", "arm64-apple-ios15.0"), R"(
#import <UIKit/UIKit.h>

@interface TDCropToolbar : UIView
@property (nonatomic, strong) UIButton *doneButton;
@end

@implementation TDCropToolbar
- (void)configureDoneButton {
    UIButtonConfiguration *config = self.doneButton.configuration ?: [UIButtonConfiguration plainButtonConfiguration];
    config.imagePlacement = NSDirectionalRectEdgeLeading;
    config.imagePadding = 4;
    config.contentInsets = NSDirectionalEdgeInsetsMake(4, 8, 4, 8);
    config.baseForegroundColor = [UIColor whiteColor];
    config.background.cornerRadius = 8;
    config.cornerStyle = UIButtonConfigurationCornerStyleCapsule;
    self.doneButton.configuration = config;
    self.doneButton.configurationUpdateHandler = ^(UIButton *button) {
        button.alpha = button.isHighlighted ? 0.5 : 1;
    };
    UIImageSymbolConfiguration *weight = [UIImageSymbolConfiguration configurationWithWeight:UIImageSymbolWeightSemibold];
    UIImage *image = [[UIImage systemImageNamed:@"xmark" withConfiguration:weight] imageWithBaselineOffsetFromBottom:4];
    UIImage *traitImage = [image.imageAsset imageWithTraitCollection:self.traitCollection] ?: image;
    [self.doneButton setImage:traitImage forState:UIControlStateNormal];
    [self.doneButton addAction:[UIAction actionWithHandler:^(__kindof UIAction *action) { NSLog(@"%@", action); }]
              forControlEvents:UIControlEventTouchUpInside];
    self.doneButton.showsMenuAsPrimaryAction = image.hasBaseline;
}

- (void)animateIn {
    BOOL rightToLeft = [UIView userInterfaceLayoutDirectionForSemanticContentAttribute:self.semanticContentAttribute] ==
                       UIUserInterfaceLayoutDirectionRightToLeft;
    [UIView animateKeyframesWithDuration:0.3
                                   delay:0
                                 options:UIViewKeyframeAnimationOptionCalculationModeCubic
                              animations:^{
                                  [UIView addKeyframeWithRelativeStartTime:0
                                                          relativeDuration:0.5
                                                                animations:^{ self.alpha = rightToLeft ? 0 : 1; }];
                              }
                              completion:nil];
    CGSize size = [self systemLayoutSizeFittingSize:UILayoutFittingCompressedSize
                      withHorizontalFittingPriority:UILayoutPriorityRequired
                            verticalFittingPriority:UILayoutPriorityFittingSizeLevel];
    NSLog(@"%f", size.width);
}
@end

@interface TDCropViewController : UIViewController
@end

@implementation TDCropViewController
- (UIRectEdge)preferredScreenEdgesDeferringSystemGestures {
    return UIRectEdgeBottom | super.preferredScreenEdgesDeferringSystemGestures;
}
@end
)"},
        {"CellStatesRowMenusAndDeviceCapabilities", on("iPhoneOS", "arm64-apple-ios11.0"), R"(
#import <UIKit/UIKit.h>

@interface TDChatCell : UITableViewCell
@end

@implementation TDChatCell
- (void)willTransitionToState:(UITableViewCellStateMask)state {
    [super willTransitionToState:state];
    self.detailTextLabel.hidden = (state & UITableViewCellStateShowingDeleteConfirmationMask) != 0;
}
- (void)layoutSubviews {
    [super layoutSubviews];
    self.editingAccessoryType = self.showingDeleteConfirmation ? UITableViewCellAccessoryNone
                                                               : UITableViewCellAccessoryDisclosureIndicator;
    self.accessibilityTraits = UIAccessibilityTraitButton | UIAccessibilityTraitStartsMediaSession;
    if (@available(iOS 17.0, *)) {
        self.accessibilityTraits |= UIAccessibilityTraitToggleButton | UIAccessibilityTraitSupportsZoom;
    }
}
@end

@interface TDChatList : UITableViewController
@end

@implementation TDChatList
- (BOOL)tableView:(UITableView *)tableView shouldShowMenuForRowAtIndexPath:(NSIndexPath *)indexPath {
    return [UIDevice currentDevice].isMultitaskingSupported;
}
- (BOOL)tableView:(UITableView *)tableView canPerformAction:(SEL)action forRowAtIndexPath:(NSIndexPath *)indexPath
       withSender:(id)sender {
    return action == @selector(copy:);
}
- (void)tableView:(UITableView *)tableView performAction:(SEL)action forRowAtIndexPath:(NSIndexPath *)indexPath
       withSender:(id)sender {
    [UIPasteboard generalPasteboard].string = [tableView cellForRowAtIndexPath:indexPath].textLabel.text;
}
- (void)tableView:(UITableView *)tableView willDisplayHeaderView:(UIView *)view forSection:(NSInteger)section {
    view.tintColor = [UIColor lightGrayColor];
}
- (void)tableView:(UITableView *)tableView didEndEditingRowAtIndexPath:(NSIndexPath *)indexPath {
    [UIDevice currentDevice].proximityMonitoringEnabled = NO;
}
@end
)"},
        {"HighDynamicRangeRenderingAndTraitChangeRegistration", on("iPhoneOS", "arm64-apple-ios15.0"), R"(
#import <UIKit/UIKit.h>
@interface TDHDRView : UIView
@end
@implementation TDHDRView
- (UIImage *)render:(UIImage *)image API_AVAILABLE(ios(17.0)) {
    UIGraphicsImageRendererFormat *format = [UIGraphicsImageRendererFormat preferredFormat];
    if (image.isHighDynamicRange) {
        UITraitCollection *hdrTraits = [UITraitCollection traitCollectionWithImageDynamicRange:UIImageDynamicRangeHigh];
        UIGraphicsImageRendererFormat *hdrFormat = [UIGraphicsImageRendererFormat formatForTraitCollection:hdrTraits];
        if (hdrFormat.supportsHighDynamicRange) {
            format = hdrFormat;
        }
    }
    UITraitCollection *dark = [self.traitCollection traitCollectionByModifyingTraits:^(id<UIMutableTraits> traits) {
        traits.userInterfaceStyle = UIUserInterfaceStyleDark;
    }];
    [self registerForTraitChanges:@[ UITraitUserInterfaceStyle.class, UITraitHorizontalSizeClass.class ]
                      withHandler:^(TDHDRView *view, UITraitCollection *previous) { [view setNeedsDisplay]; }];
    NSLog(@"%@ %ld", dark, (long)self.traitCollection.imageDynamicRange);
    return [[[UIGraphicsImageRenderer alloc] initWithSize:image.size format:format] imageWithActions:^(UIGraphicsImageRendererContext *context) {
        [image drawAtPoint:CGPointZero];
    }];
}
@end
)"},
        {"PopoversDocumentPickersAndStatusBarFrames", on("iPhoneOS", "armv7-apple-ios8.0"), R"(
#import <UIKit/UIKit.h>

@interface TDSettingsController : UIViewController <UIPopoverControllerDelegate, UIDocumentPickerDelegate>
@property (nonatomic, strong) UIPopoverController *currentPopover;
@end

@implementation TDSettingsController
- (void)showSettingsFrom:(UIBarButtonItem *)item {
    UINavigationController *navigation = [[UINavigationController alloc] initWithRootViewController:self];
    UIPopoverController *popover = [[UIPopoverController alloc] initWithContentViewController:navigation];
    popover.delegate = self;
    popover.popoverContentSize = CGSizeMake(320, 480);
    [popover presentPopoverFromBarButtonItem:item permittedArrowDirections:UIPopoverArrowDirectionAny animated:YES];
    self.currentPopover = popover;
}
- (void)popoverControllerDidDismissPopover:(UIPopoverController *)popoverController {
    self.currentPopover = nil;
}
- (void)pickDocument {
    UIDocumentPickerViewController *picker =
        [[UIDocumentPickerViewController alloc] initWithDocumentTypes:@[ @"public.data" ] inMode:UIDocumentPickerModeOpen];
    picker.delegate = self;
    [self presentViewController:picker animated:YES completion:nil];
}
- (void)documentPicker:(UIDocumentPickerViewController *)controller didPickDocumentAtURL:(NSURL *)url {
    NSLog(@"%@", url);
}
- (void)viewDidLoad {
    [super viewDidLoad];
    [[NSNotificationCenter defaultCenter] addObserverForName:UIApplicationWillChangeStatusBarFrameNotification
                                                      object:nil
                                                       queue:nil
                                                  usingBlock:^(NSNotification *note) {
                                                      CGRect frame = [note.userInfo[UIApplicationStatusBarFrameUserInfoKey]
                                                          CGRectValue];
                                                      NSLog(@"%f", frame.size.height);
                                                  }];
    if (UIDeviceOrientationIsLandscape([UIDevice currentDevice].orientation)) {
        UITableView *table = [[UITableView alloc] initWithFrame:CGRectZero style:UITableViewStyleGrouped];
        table.separatorStyle = UITableViewCellSeparatorStyleSingleLineEtched;
        [self.view addSubview:table];
    }
}
@end
)"},
        {"PopoverBackgroundViewsOfTheirOwnClass", on("iPhoneOS", "armv7-apple-ios8.0"), R"(
#import <UIKit/UIKit.h>

@interface TDPopoverBackgroundView : UIPopoverBackgroundView
@end

@implementation TDPopoverBackgroundView {
    UIImageView *_imageView;
}
- (instancetype)initWithFrame:(CGRect)frame {
    if ((self = [super initWithFrame:frame])) {
        _imageView = [[UIImageView alloc] initWithImage:[UIImage imageNamed:@"background"]];
        [self addSubview:_imageView];
    }
    return self;
}
- (UIPopoverArrowDirection)arrowDirection { return UIPopoverArrowDirectionUp; }
- (void)setArrowDirection:(UIPopoverArrowDirection)arrowDirection {}
- (CGFloat)arrowOffset { return 0; }
- (void)setArrowOffset:(CGFloat)arrowOffset {}
+ (CGFloat)arrowBase { return 35; }
+ (CGFloat)arrowHeight { return 19; }
+ (UIEdgeInsets)contentViewInsets { return UIEdgeInsetsMake(8, 11, 11, 11); }
+ (BOOL)wantsDefaultContentAppearance { return NO; }
- (void)layoutSubviews {
    [super layoutSubviews];
    _imageView.frame = self.bounds;
}
@end

void TDShowPopover(UIViewController *content, UIBarButtonItem *item, id<UIPopoverControllerDelegate> delegate) {
    UIPopoverController *popover = [[UIPopoverController alloc] initWithContentViewController:content];
    popover.popoverBackgroundViewClass = [TDPopoverBackgroundView class];
    popover.delegate = delegate;
    [popover presentPopoverFromBarButtonItem:item permittedArrowDirections:UIPopoverArrowDirectionUp animated:YES];
    content.popoverPresentationController.popoverBackgroundViewClass = [TDPopoverBackgroundView class];
}
)"},
        // What an asynchronous display framework writes in Objective-C++: index paths through their own header,
        // the flow layout's header, ranges of index sets enumerated, ordered sets joined with sets, attributed text
        // drawn with options, glyphs under their older name, a renderer subclass that runs its drawing actions, and
        // a view asked whether a gesture recognizer should begin.
        {"IndexPathsRangesRenderersAndGlyphsInObjectiveCxx",
         {"iPhoneOS", "arm64-apple-ios14.0", "objective-c++", true, false, {"-Wno-deprecated-declarations"}},
         R"(
#import <Foundation/Foundation.h>
#import <UIKit/NSIndexPath+UIKitAdditions.h>
#import <UIKit/UICollectionViewFlowLayout.h>
#import <UIKit/UIKit.h>

@interface TDImageRenderer : UIGraphicsImageRenderer
@end

@implementation TDImageRenderer
- (UIImage *)imageWithActions:(NS_NOESCAPE UIGraphicsImageDrawingActions)actions {
    __block UIImage *image = nil;
    NSError *error = nil;
    BOOL drawn = [self runDrawingActions:^(UIGraphicsRendererContext *context) { actions((UIGraphicsImageRendererContext *)context); }
                       completionActions:^(UIGraphicsRendererContext *context) { image = UIGraphicsGetImageFromCurrentImageContext(); }
                                   error:&error];
    return drawn ? image : nil;
}
@end

NSInteger TDVisibleItems(NSIndexSet *sections, NSMutableOrderedSet<NSIndexPath *> *visible, NSSet<NSIndexPath *> *added) {
    __block NSInteger items = 0;
    [sections enumerateRangesWithOptions:NSEnumerationReverse usingBlock:^(NSRange range, BOOL *stop) {
        items += (NSInteger)range.length;
    }];
    [sections enumerateRangesInRange:NSMakeRange(0, 4) options:0 usingBlock:^(NSRange range, BOOL *stop) {
        items += [NSIndexPath indexPathForItem:(NSInteger)range.location inSection:0].item;
    }];
    [visible unionSet:added];
    [visible minusOrderedSet:[NSOrderedSet orderedSetWithObject:[NSIndexPath indexPathForRow:0 inSection:1]]];
    [visible sortUsingComparator:^NSComparisonResult(NSIndexPath *left, NSIndexPath *right) { return [left compare:right]; }];
    return items + (NSInteger)[visible indexOfObjectPassingTest:^BOOL(NSIndexPath *path, NSUInteger index, BOOL *stop) {
        return path.section == 0;
    }];
}

CGGlyph TDFirstGlyph(NSAttributedString *text, NSLayoutManager *layoutManager, CGRect bounds, UIView *view,
                     UIGestureRecognizer *recognizer) {
    [text drawWithRect:bounds options:NSStringDrawingUsesLineFragmentOrigin context:nil];
    BOOL valid = NO;
    CGGlyph glyph = [layoutManager glyphAtIndex:0 isValidIndex:&valid];
    UICollectionViewFlowLayout *layout = [[UICollectionViewFlowLayout alloc] init];
    layout.scrollDirection = UICollectionViewScrollDirectionHorizontal;
    return valid && [view gestureRecognizerShouldBegin:recognizer] ? glyph : [layoutManager glyphAtIndex:1];
}
)"},
        {"LabelAlignmentAndLineBreaksUnderTheirIOS5Names", on("iPhoneOS", "armv7-apple-ios5.0"), R"(
#import <UIKit/UIKit.h>

void TDCentreTitle(UILabel *title) {
    UITextAlignment alignment = UITextAlignmentCenter;
    UILineBreakMode lineBreak = UILineBreakModeTailTruncation;
    title.textAlignment = (NSTextAlignment)alignment;
    title.lineBreakMode = (NSLineBreakMode)lineBreak;
}
)"},
        // A form cell that lays out its label and text field with the visual format language, aligned on their
        // baselines (as XLForm's text field cell does), and the masks that take an option's parts apart.
        {"VisualFormatConstraintsAlignedOnBaselines", on("iPhoneOS", "arm64-apple-ios11.0"), R"(
#import <UIKit/UIKit.h>

@interface TDTextFieldCell : UITableViewCell
@property (nonatomic, readonly) UILabel *label;
@property (nonatomic, readonly) UITextField *field;
@end

@implementation TDTextFieldCell
- (NSArray<NSLayoutConstraint *> *)layoutConstraints {
    NSDictionary *views = @{@"label" : self.label, @"field" : self.field};
    NSMutableArray<NSLayoutConstraint *> *constraints = [NSMutableArray array];
    [constraints addObjectsFromArray:[NSLayoutConstraint constraintsWithVisualFormat:@"H:|-[label]-[field]-|"
                                                                             options:NSLayoutFormatAlignAllBaseline
                                                                             metrics:nil
                                                                               views:views]];
    NSLayoutFormatOptions options = NSLayoutFormatAlignAllFirstBaseline | NSLayoutFormatDirectionLeftToRight |
                                    NSLayoutFormatSpacingBaselineToBaseline;
    if ((options & NSLayoutFormatAlignmentMask) != NSLayoutFormatAlignAllLastBaseline &&
        (options & NSLayoutFormatDirectionMask) == NSLayoutFormatDirectionLeftToRight &&
        (options & NSLayoutFormatSpacingMask) != NSLayoutFormatSpacingEdgeToEdge) {
        [constraints addObjectsFromArray:[NSLayoutConstraint constraintsWithVisualFormat:@"V:|-[label]-|"
                                                                                 options:options
                                                                                 metrics:nil
                                                                                   views:views]];
    }
    return constraints;
}
@end
)"},
    };
    return cases;
}

// Five empty fixtures, one per list, each carrying only the FamilyCase parameter type. Splitting
// the lists gives each family its own suite name in reports and filters. For example,
// --gtest_filter='Families/SDKStandInUIKitFamilyTest.*' runs only the UIKit cases.
class SDKStandInDeclarationFamilyTest : public ::testing::TestWithParam<FamilyCase> {};
// This name is also the suite of the plain TEST about Carbon's byte order on macOS. gtest keeps
// the two apart because the parameterized tests run under the prefixed suite
// Families/SDKStandInSystemLibraryTest.
class SDKStandInSystemLibraryTest : public ::testing::TestWithParam<FamilyCase> {};
// Shared in the same way with the plain TEST about the iOS SDK. The parameterized suite is
// Families/SDKStandInDesktopFrameworkTest, so the plain TEST, which uses ::testing::Test as its
// fixture, does not mix fixtures within one suite.
class SDKStandInDesktopFrameworkTest : public ::testing::TestWithParam<FamilyCase> {};
class SDKStandInTextAndGraphicsTest : public ::testing::TestWithParam<FamilyCase> {};
class SDKStandInUIKitFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

// One test per fixture, run once per case. The whole FamilyCase goes to expectCleanParse, which
// receives name, settings and code together. The five bodies are identical; only the fixture, and
// so the list it is instantiated with, differs.
TEST_P(SDKStandInDeclarationFamilyTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }
TEST_P(SDKStandInSystemLibraryTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }
TEST_P(SDKStandInDesktopFrameworkTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }
TEST_P(SDKStandInTextAndGraphicsTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }
TEST_P(SDKStandInUIKitFamilyTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Names each generated test after its case, so a run shows for instance
// Families/SDKStandInTextAndGraphicsTest.ParsesWithoutErrorsOrWarnings/CoreTextFramesLinesRunsAndRunDelegates
// rather than a numeric suffix such as /0. gtest rejects a name that is empty, repeats within a
// suite or holds characters other than letters, digits and underscores. A new case's name has to
// meet those rules.
std::string familyCaseName(const ::testing::TestParamInfo<FamilyCase> &info) { return info.param.name; }

// Registers one test per entry of the declarations list under the prefix Families. ValuesIn walks
// the vector that declarationCases returns, which lives in a function-local static and so outlives
// the registration.
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInDeclarationFamilyTest, ::testing::ValuesIn(declarationCases()),
                         familyCaseName);
// The three Carbon byte-order entries run the same snippet under three SDKs, so they appear here
// as three separate tests.
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInSystemLibraryTest, ::testing::ValuesIn(systemLibraryCases()),
                         familyCaseName);
// Only the macOS-only frameworks are parsed here. That the same frameworks are absent from the iOS
// SDK is checked by the separate test below.
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInDesktopFrameworkTest, ::testing::ValuesIn(desktopFrameworkCases()),
                         familyCaseName);
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInTextAndGraphicsTest, ::testing::ValuesIn(textAndGraphicsCases()),
                         familyCaseName);
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInUIKitFamilyTest, ::testing::ValuesIn(uiKitCases()), familyCaseName);

// The desktop frameworks are macOS's alone: an iOS file that imports them does not find them.
TEST(SDKStandInDesktopFrameworkTest, AreNotPartOfTheIOSSDK) {
    // A bare import of Carbon's umbrella header and nothing else, so the only thing that can go
    // wrong in this unit is the header not being found.
    const std::string code = "#import <Carbon/Carbon.h>\n";
    // Parsed as an Objective-C snippet against the iPhoneOS SDK with an iOS 15.0 target.
    // snippetPath chooses the file's name by language, and the code is handed over by address
    // together with the settings.
    ParsedUnit unit(snippetPath("objective-c"), on("iPhoneOS", "arm64-apple-ios15.0"), &code);
    const std::vector<std::string> problems = unit.problems();
    // ASSERT rather than EXPECT: on any count other than one the test stops here, so front() below
    // is never called on an empty vector, and the printed list shows what was reported instead.
    // Exactly one problem is expected because clang treats a missing include as a fatal error and
    // stops at it.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // find returns npos when the text is absent, so this passes only if the message names the
    // missing header in clang's wording, quotes included. Streaming the message prints it when the
    // check fails.
    EXPECT_NE(problems.front().find("'Carbon/Carbon.h' file not found"), std::string::npos) << problems.front();
}

// On macOS the Carbon core's byte order is a header of Core Services, not of usr/include: `#include <Endian.h>` is
// not found there (as on a Mac, where it is the C library's <endian.h> that projects look for and miss), while Core
// Services brings the same functions.
TEST(SDKStandInSystemLibraryTest, CarbonByteOrderIsCoreServicesOnMacOS) {
    // The first half: the bare include, parsed as C on macOS 10.13, must fail in exactly one way,
    // with the header not found.
    const std::string bare = "#include <Endian.h>\n";
    ParsedUnit bareUnit(snippetPath("c"), on("MacOSX", "x86_64-apple-macosx10.13", "c"), &bare);
    const std::vector<std::string> problems = bareUnit.problems();
    // As in the iOS test, ASSERT stops the test on a wrong count, so front() is only reached when
    // exactly one problem exists.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // The message must name 'Endian.h' in clang's not-found wording. That shows the header is
    // missing from the macOS SDK's usr/include rather than failing for some other reason.
    EXPECT_NE(problems.front().find("'Endian.h' file not found"), std::string::npos) << problems.front();

    // The second half: Core Services' umbrella header alone must bring EndianU32_NtoB. The
    // function calls it, so if the header did not declare it, clang would diagnose the call and
    // the empty check below would fail.
    const std::string throughCoreServices = "#include <CoreServices/CoreServices.h>\n"
                                            "UInt32 f(UInt32 value) { return EndianU32_NtoB(value); }\n";
    // A second, separate unit with the same C language and macOS 10.13 settings as bareUnit, so
    // only the included header differs between the two parses.
    ParsedUnit unit(snippetPath("c"), on("MacOSX", "x86_64-apple-macosx10.13", "c"), &throughCoreServices);
    // Requires no problems at all. problems() is called again only to print whatever was reported
    // when the check fails.
    EXPECT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
}

} // namespace
