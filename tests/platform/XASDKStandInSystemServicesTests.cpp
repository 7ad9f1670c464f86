// Checks the system service families of the SDK stand-in that desktop applications and networking libraries use below
// the interface frameworks: Endpoint Security clients, authorization, the keychain, code signing and the ASN.1 coder of
// the Security framework, Secure Transport over CFNetwork's socket streams, Service Management, XPC connections, Apple
// events and scripting (AppleScript's registry too), Foundation's desktop services, CFNetwork's HTTP, host, Bonjour and
// proxy calls, the Carbon core of Core Services and its time services, Core Foundation's plug-ins, preferences, XML
// trees, user notifications and file descriptors, Quick Look generators, dispatch I/O, launchd check-in, the run-time's
// protocols and block classes (and the legacy run-time's method lists), libffi's calls and closures, terminfo and
// curses, DNS messages, and BSD, malloc and Mach headers. Each case is a snippet written as real projects write it; it
// must parse without errors or warnings, the SDK's own headers included.

#include "platform/XASDKStandInParsing.h"
#include "platform/XAStagedProgramSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

// Pairs one snippet with the compile settings it is parsed under. Each entry of the table below
// makes exactly one parameterised test. Its name becomes the test's suffix, so the name must be
// unique across the table and contain only letters, digits and underscores. The struct is copied
// by value into the test parameter, which works because every member is copyable.
struct ServiceCase {
    // The test name, taken as it stands by serviceCaseName and by operator<<. It is a plain
    // pointer to a string literal in the table, so the literal must outlive the test run, which
    // literals do.
    const char *name;
    // The platform SDK, the target triple, the source language, the module switch and the extra
    // compiler flags that the snippet is parsed with. Entries build it with on, onMac and
    // withModules, with a braced literal where the flags differ, or with a lambda that appends to
    // the flags.
    ParseSettings settings;
    // The source text itself. It is held as std::string, so it can take a string literal directly,
    // the const char pointer kMethodSwizzlingForBothRunTimes, or a copy of the static strings that
    // endpointSecurityCode and crashReporterCode return.
    std::string code;
};

// Google Test prints a parameter when it reports a failing instance. Without an operator<< it
// would fall back to a dump of the struct's bytes. Printing only the name makes a failure read as,
// for example, "CrashReportingOnIOS" rather than showing the settings and the whole snippet.
std::ostream &operator<<(std::ostream &stream, const ServiceCase &serviceCase) { return stream << serviceCase.name; }

// Deprecated calls are what much of this code uses; the warnings they give are not what these cases check.
ParseSettings on(const std::string &platform, const std::string &triple, const std::string &language = "objective-c") {
    return {platform, triple, language, true, false, {"-Wno-deprecated-declarations"}};
}

// Shortcut for the most common target, an Intel Mac with macOS 10.13 as the deployment target.
// Only the language can vary. onMac("c") and onMac("objective-c++") give C and Objective-C++ on
// the same triple, as the random-seed, Carbon-era and keychain cases use.
ParseSettings onMac(const std::string &language = "objective-c") {
    // The platform name "MacOSX" must match the SDK folder name that sdkPath and the parser look
    // up. The triple's "macosx10.13" sets the deployment target against which availability
    // attributes are checked.
    return on("MacOSX", "x86_64-apple-macosx10.13", language);
}

// Takes the settings by value, so the caller's object is never changed. This lets it wrap a
// temporary, as in withModules(on(...)) or withModules(onMac()), and return the modified copy.
ParseSettings withModules(ParseSettings settings) {
    // Turns on module imports, so @import lines and framework module maps take effect. Without
    // this, the cases that write @import Foundation or @import Darwin.Mach.task would fail to
    // parse.
    settings.modules = true;
    // Returns the copy. Every other field, including the flag list with its deprecation switch,
    // comes through unchanged.
    return settings;
}

// A process monitor's Endpoint Security client (a root daemon or system extension of macOS 11 and later): the events it
// subscribes to, the process and files of each message, an execution's arguments, an answer to an authorization,
// muting itself and a path, and a message kept past its handler. Security tools compile it as C and as C++ alike.
const std::string &endpointSecurityCode() {
    // Built once, on the first call, because the string is a function-local static; C++11 makes
    // that first initialisation thread-safe. Two table entries share it: one parses as Objective-C
    // with modules on an Intel 11.0 target, the other as Objective-C++ on an arm64 11.0 target.
    // The TD delimiter is needed because the snippet contains the text access)" inside an NSLog
    // format, which would end a plain R"( literal early. Unlike most snippets, this one starts on
    // the same line as the delimiter, so its first line is the Foundation import.
    static const std::string code = R"TD(#import <Foundation/Foundation.h>
#import <EndpointSecurity/EndpointSecurity.h>
#import <bsm/libbsm.h>
#import <mach/mach.h>

static es_client_t *client = NULL;

static NSString *ESString(es_string_token_t token) {
    return token.length ? [[NSString alloc] initWithBytes:token.data length:token.length encoding:NSUTF8StringEncoding] : @"";
}

BOOL TDStartMonitor(void) {
    es_event_type_t events[] = {ES_EVENT_TYPE_AUTH_EXEC, ES_EVENT_TYPE_NOTIFY_EXIT, ES_EVENT_TYPE_NOTIFY_FORK,
                                ES_EVENT_TYPE_NOTIFY_CREATE, ES_EVENT_TYPE_NOTIFY_RENAME, ES_EVENT_TYPE_NOTIFY_MOUNT,
                                ES_EVENT_TYPE_NOTIFY_BTM_LAUNCH_ITEM_ADD};
    es_new_client_result_t result = es_new_client(&client, ^(es_client_t *c, const es_message_t *message) {
        es_process_t *process = message->process;
        pid_t pid = audit_token_to_pid(process->audit_token);
        NSString *path = ESString(process->executable->path);
        switch (message->event_type) {
        case ES_EVENT_TYPE_AUTH_EXEC: {
            const es_event_exec_t *exec = &message->event.exec;
            NSMutableArray *arguments = [NSMutableArray array];
            for (uint32_t i = 0; i < es_exec_arg_count(exec); i++) [arguments addObject:ESString(es_exec_arg(exec, i))];
            if (message->version >= 3 && exec->cwd) NSLog(@"cwd %@", ESString(exec->cwd->path));
            if (exec->script) NSLog(@"script %@", ESString(exec->script->path));
            BOOL signedByApple = exec->target->is_platform_binary || (exec->target->codesigning_flags & 0x1);
            es_respond_auth_result(c, message, signedByApple ? ES_AUTH_RESULT_ALLOW : ES_AUTH_RESULT_DENY, false);
            break;
        }
        case ES_EVENT_TYPE_NOTIFY_EXIT:
            NSLog(@"%d exited %d", pid, WEXITSTATUS(message->event.exit.stat));
            break;
        case ES_EVENT_TYPE_NOTIFY_FORK:
            NSLog(@"child %d", audit_token_to_pid(message->event.fork.child->audit_token));
            break;
        case ES_EVENT_TYPE_NOTIFY_CREATE:
            if (message->event.create.destination_type == ES_DESTINATION_TYPE_NEW_PATH)
                NSLog(@"%@/%@", ESString(message->event.create.destination.new_path.dir->path),
                      ESString(message->event.create.destination.new_path.filename));
            else
                NSLog(@"%@", ESString(message->event.create.destination.existing_file->path));
            break;
        case ES_EVENT_TYPE_NOTIFY_RENAME:
            NSLog(@"%@ %lld", ESString(message->event.rename.source->path), (long long)message->event.rename.source->stat.st_size);
            break;
        case ES_EVENT_TYPE_NOTIFY_MOUNT:
            NSLog(@"%s", message->event.mount.statfs->f_mntonname);
            break;
        case ES_EVENT_TYPE_NOTIFY_BTM_LAUNCH_ITEM_ADD:
            if (message->event.btm_launch_item_add->item->item_type == ES_BTM_ITEM_TYPE_DAEMON)
                NSLog(@"daemon %@", ESString(message->event.btm_launch_item_add->item->item_url));
            break;
        default:
            break;
        }
        es_retain_message(message);
        dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), ^{
            NSLog(@"%@ %llu", path, message->mach_time);
            es_release_message(message);
        });
    });
    if (result != ES_NEW_CLIENT_RESULT_SUCCESS) {
        NSLog(@"es_new_client failed: %d%@", result, result == ES_NEW_CLIENT_RESULT_ERR_NOT_PERMITTED ? @" (approve full disk access)" : @"");
        return NO;
    }
    audit_token_t selfToken;
    mach_msg_type_number_t count = TASK_AUDIT_TOKEN_COUNT;
    if (task_info(mach_task_self(), TASK_AUDIT_TOKEN, (task_info_t)&selfToken, &count) == KERN_SUCCESS)
        es_mute_process(client, &selfToken);
    if (@available(macOS 12.0, *)) es_mute_path(client, "/usr/libexec/", ES_MUTE_PATH_TYPE_PREFIX);
    else es_mute_path_prefix(client, "/usr/libexec/");
    if (es_clear_cache(client) != ES_CLEAR_CACHE_RESULT_SUCCESS) return NO;
    return es_subscribe(client, events, sizeof(events) / sizeof(events[0])) == ES_RETURN_SUCCESS;
}

void TDStopMonitor(void) {
    if (!client) return;
    es_unsubscribe_all(client);
    es_delete_client(client);
    client = NULL;
}
)TD";
    // Returns a reference to the static, which lives until the program ends. Each ServiceCase
    // copies it into its own code member when the table is built, so no entry holds on to this
    // reference.
    return code;
}

// A crash reporter's use of Mach and of signals: exception ports and the messages that report exceptions, thread
// states of the processor compiled for (read through the unified and per-width types and their accessors), the
// machine context a signal handler receives, dyld's image list, the compact unwind encoding and the stabs of a
// symbol table. The MIG headers of <mach/mach.h> bring <string.h> with them, as in the SDK, and code relies on it.
const std::string &crashReporterCode() {
    // Shared by four entries: C on an Intel Mac 10.13 target, C with modules on arm64 macOS 11.0,
    // C on arm64 iOS 12.0, and C with modules on the x86_64 iOS simulator. The preprocessor test
    // on __x86_64__ chooses the thread-state types per triple. The Intel Mac and simulator entries
    // parse the x86 typedefs and macros, while the arm64 entries parse the ARM unified state and
    // its accessors. Across the four entries, both branches of each conditional are compiled. A
    // plain R"( delimiter is enough here because the snippet never contains the two characters )".
    static const std::string code = R"(
#include <mach/mach.h>
#include <mach/exc.h>
#include <mach/mach_exc.h>
#include <mach/mach_vm.h>
#include <mach/machine/thread_state.h>
#include <mach-o/compact_unwind_encoding.h>
#include <mach-o/dyld_images.h>
#include <mach-o/nlist.h>
#include <mach-o/stab.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ucontext.h>
#include <stdbool.h>
#if defined(__x86_64__)
#include <mach/i386/thread_state.h>
typedef x86_thread_state_t TDThreadState;
#define TD_THREAD_STATE x86_THREAD_STATE
#define TD_THREAD_STATE_COUNT x86_THREAD_STATE_COUNT
#else
#include <mach/arm/thread_state.h>
typedef arm_unified_thread_state_t TDThreadState;
#define TD_THREAD_STATE ARM_THREAD_STATE64
#define TD_THREAD_STATE_COUNT ARM_THREAD_STATE64_COUNT
#endif
typedef _STRUCT_MCONTEXT td_mcontext_t;
typedef _STRUCT_UCONTEXT td_ucontext_t;

static struct {
    exception_mask_t masks[EXC_TYPES_COUNT];
    exception_handler_t ports[EXC_TYPES_COUNT];
    exception_behavior_t behaviors[EXC_TYPES_COUNT];
    thread_state_flavor_t flavors[EXC_TYPES_COUNT];
    mach_msg_type_number_t count;
} td_previous;

uint64_t TDProgramCounter(thread_t thread) {
    TDThreadState state;
    memset(&state, 0, sizeof(state));
    mach_msg_type_number_t count = TD_THREAD_STATE_COUNT;
#if defined(__x86_64__)
    if (thread_get_state(thread, TD_THREAD_STATE, (thread_state_t)&state, &count) != KERN_SUCCESS) return 0;
    return state.tsh.flavor == x86_THREAD_STATE64 ? state.uts.ts64.__rip : state.uts.ts32.__eip;
#else
    if (thread_get_state(thread, TD_THREAD_STATE, (thread_state_t)&state.ts_64, &count) != KERN_SUCCESS) return 0;
    return arm_thread_state64_get_pc(state.ts_64) + state.ts_64.__x[28] + state.ash.count;
#endif
}

static void TDHandleSignal(int signal, siginfo_t *info, void *context) {
    td_ucontext_t *user = (td_ucontext_t *)context;
    mcontext_t machine = user->uc_mcontext;
#if defined(__x86_64__)
    uint64_t address = machine->__es.__faultvaddr + machine->__ss.__rsp;
#else
    uint64_t address = machine->__es.__far + arm_thread_state64_get_sp(machine->__ss);
#endif
    bool mapping = signal == SIGSEGV && info->si_code == SEGV_MAPERR;
    (void)address;
    (void)mapping;
}

kern_return_t TDInstall(mach_port_t port) {
    stack_t stack = {0};
    stack.ss_size = SIGSTKSZ;
    stack.ss_sp = malloc(stack.ss_size);
    sigaltstack(&stack, NULL);
    struct sigaction action;
    action.sa_sigaction = TDHandleSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, NULL);

    td_previous.count = EXC_TYPES_COUNT;
    exception_mask_t mask = EXC_MASK_BAD_ACCESS | EXC_MASK_BAD_INSTRUCTION | EXC_MASK_ARITHMETIC | EXC_MASK_BREAKPOINT;
    task_get_exception_ports(mach_task_self(), mask, td_previous.masks, &td_previous.count, td_previous.ports,
                             td_previous.behaviors, td_previous.flavors);
    return task_set_exception_ports(mach_task_self(), mask, port,
                                    (exception_behavior_t)(EXCEPTION_DEFAULT | MACH_EXCEPTION_CODES),
                                    THREAD_STATE_NONE);
}

bool TDReceive(mach_port_t port) {
    struct {
        __Request__mach_exception_raise_t request;
        mach_msg_trailer_t trailer;
    } message;
    if (mach_msg(&message.request.Head, MACH_RCV_MSG | MACH_RCV_LARGE, 0, sizeof(message), port,
                 MACH_MSG_TIMEOUT_NONE, MACH_PORT_NULL) != MACH_MSG_SUCCESS) {
        return false;
    }
    mach_exception_data_t codes = message.request.code;
    exception_type_t type = message.request.exception;
    __Reply__exception_raise_t reply;
    reply.NDR = NDR_record;
    reply.RetCode = KERN_FAILURE;
    return type == EXC_BAD_ACCESS && codes[0] != 0 && thread_suspend(message.request.thread.name) == KERN_SUCCESS;
}

const char *TDFirstImage(void) {
    struct task_dyld_info info;
    mach_msg_type_number_t count = TASK_DYLD_INFO_COUNT;
    if (task_info(mach_task_self(), TASK_DYLD_INFO, (task_info_t)&info, &count) != KERN_SUCCESS) return NULL;
    const struct dyld_all_image_infos *all = (const struct dyld_all_image_infos *)(uintptr_t)info.all_image_info_addr;
    return all->infoArrayCount > 0 ? all->infoArray[0].imageFilePath : all->dyldPath;
}

size_t TDMappedStackSize(mach_vm_address_t address, const struct mach_header *image, const struct load_command *command) {
    char *top = pthread_get_stackaddr_np(pthread_self());
    size_t size = pthread_get_stacksize_np(pthread_self());
    bool intel = (image->cputype & ~CPU_ARCH_MASK) == CPU_TYPE_X86 && image->cpusubtype == CPU_SUBTYPE_586;
    bool umbrella = command->cmd == LC_SUB_UMBRELLA;
    mach_vm_address_t start = mach_vm_trunc_page(address);
    mach_vm_allocate(mach_task_self(), &start, mach_vm_round_page(size), VM_FLAGS_FIXED | VM_FLAGS_OVERWRITE);
    return (intel || umbrella) && top != NULL ? size : 0;
}

uint32_t TDFunctionOffset(const struct unwind_info_section_header *header, const struct nlist_64 *symbol) {
    const struct unwind_info_section_header_index_entry *index =
        (const void *)((const uint8_t *)header + header->indexSectionOffset);
    compact_unwind_encoding_t encoding = UNWIND_X86_64_MODE_RBP_FRAME | UNWIND_ARM64_FRAME_X19_X20_PAIR;
    bool debugging = (symbol->n_type & N_STAB) != 0 && symbol->n_type == N_FUN;
    return debugging ? UNWIND_INFO_COMPRESSED_ENTRY_FUNC_OFFSET(encoding) : index->functionOffset;
}
)";
    // Same lifetime as endpointSecurityCode's string: the static persists, and each of the four
    // entries copies it.
    return code;
}

// A raw C string rather than a function, because ServiceCase::code is constructed from it
// directly. Two entries reuse it: macOS 10.13 and iOS 12.0. On both 64-bit triples only the
// OBJC_API_VERSION >= 2 branch is compiled. The #else branch, which reads method lists and the isa
// member directly, is compiled only where that macro is below 2. The i386 Mac OS X 10.4 entry
// therefore carries its own copy of this text, with -Wno-deprecated-objc-isa-usage added for the
// direct isa read in TDGetClass.
const char *const kMethodSwizzlingForBothRunTimes = R"TD(
#import <Foundation/Foundation.h>
#import <objc/objc-class.h>

#if OBJC_API_VERSION >= 2
#define TDGetClass(object) object_getClass(object)
#else
#define TDGetClass(object) (object ? object->isa : Nil)
#endif

BOOL TDSwizzle(Class cls, SEL original, SEL alternate) {
#if OBJC_API_VERSION >= 2
    Method originalMethod = class_getInstanceMethod(cls, original);
    Method alternateMethod = class_getInstanceMethod(cls, alternate);
    if (!originalMethod || !alternateMethod) return NO;
    method_exchangeImplementations(originalMethod, alternateMethod);
    return YES;
#else
    Method direct = NULL;
    void *iterator = NULL;
    struct objc_method_list *list = class_nextMethodList(cls, &iterator);
    for (; list; list = class_nextMethodList(cls, &iterator)) {
        for (int i = 0; i < list->method_count; i++) {
            if (list->method_list[i].method_name == original) direct = &list->method_list[i];
        }
    }
    if (!direct) return NO;
    IMP implementation = direct->method_imp;
    direct->method_imp = class_getInstanceMethod(cls, alternate)->method_imp;
    return implementation != NULL;
#endif
}

Class TDClassOf(id object) { return TDGetClass(object); }
)TD";

// Returns the table that INSTANTIATE_TEST_SUITE_P walks. The vector is a function-local static, so
// it is built once, at the first call during test registration, and every later call returns the
// same object. Each ServiceCase is copied out of it by ValuesIn, so the table must stay alive only
// until the parameters have been generated.
const std::vector<ServiceCase> &serviceCases() {
    // Every entry is brace-initialised as {name, settings, code}, in that member order, for
    // example {"CrashReportingOnIOS", on("iPhoneOS", "arm64-apple-ios12.0", "c"),
    // crashReporterCode()}. Entries that need flags beyond the deprecation switch spell out the
    // whole ParseSettings. The libxml2 entries, for instance, add "-I" plus sdkPath of the
    // platform plus "/usr/include/libxml2", because those headers live in a subfolder of
    // usr/include. Snippets that contain )" use the TD delimiter. Table order is also the order in
    // which the instances are registered and listed.
    static const std::vector<ServiceCase> cases = {
        // An XMPP client's DNS lookup of a server's SRV records (Monal's): the answer parsed into its sections and
        // records, the record's fields read in network order and its target name expanded, and the message header
        // by the older names.
        {"ServiceRecordsOfADNSAnswerParsedWithNameser", on("iPhoneOS", "arm64-apple-ios12.0"), R"TD(
#import <Foundation/Foundation.h>
#import <nameser.h>
#import <dns_sd.h>


#ifndef T_SRV
#define T_SRV kDNSServiceType_SRV
#endif

NSArray<NSDictionary *> *TDServices(const u_char *answer, int length) {
    NSMutableArray<NSDictionary *> *services = [NSMutableArray array];
    ns_msg message;
    if (ns_initparse(answer, length, &message) < 0) return services;
    for (int i = 0; i < ns_msg_count(message, ns_s_an); i++) {
        ns_rr record;
        if (ns_parserr(&message, ns_s_an, i, &record) < 0 || ns_rr_type(record) != ns_t_srv) continue;
        const u_char *data = ns_rr_rdata(record);
        u_int16_t priority, weight, port;
        NS_GET16(priority, data);
        NS_GET16(weight, data);
        NS_GET16(port, data);
        char target[NS_MAXDNAME];
        if (ns_name_uncompress(ns_msg_base(message), ns_msg_end(message), data, target, sizeof target) < 0) continue;
        [services addObject:@{@"priority" : @(priority), @"weight" : @(weight), @"port" : @(port),
                              @"target" : @(target), @"class" : @(ns_rr_class(record) == C_IN)}];
    }
    return services;
}

int TDHeaderAnswers(const u_char *answer) {
    const HEADER *header = (const HEADER *)answer;
    return header->rcode == NOERROR ? ntohs(header->ancount) : 0;
}
)TD"},
        // A terminal emulator's terminfo database (iTerm2's): the current terminal set up by name, every capability
        // of its description by the names term_entry.h gives the extended ones as well, the capability macros of
        // keys and cursor motion, parameters put into a capability and written out with its padding; and a curses
        // program's window with colours, line drawing characters and mouse events.
        {"TerminfoDatabaseOfATerminalEmulatorAndACursesWindow", onMac(), R"TD(
#import <Foundation/Foundation.h>
#include <stdbool.h>
#include <term.h>
#include <curses.h>
#define entry TDTerminfoEntry
#include <term_entry.h>
#undef entry

static int TDWrite(int character) { return putchar(character); }

NSDictionary<NSString *, id> *TDTerminfo(NSString *name) {
    int status = 0;
    char *terminal = strdup(name.UTF8String);
    const int result = setupterm(terminal, 1, &status);
    free(terminal);
    if (result != OK || cur_term == NULL) return nil;
    NSMutableDictionary<NSString *, id> *database = [NSMutableDictionary dictionary];
    struct termtype *type = &cur_term->type;
    for (int i = 0; i < NUM_STRINGS(type); i++) {
        char *capability = ExtStrname(type, i, strnames);
        char *value = tigetstr(capability);
        if (value != NULL && value != (char *)-1) database[@(capability)] = @(value);
    }
    for (int i = 0; i < NUM_BOOLEANS(type); i++) {
        const int value = tigetflag(ExtBoolname(type, i, boolnames));
        if (value != -1) database[@(ExtBoolname(type, i, boolnames))] = @(value != 0);
    }
    for (int i = 0; i < NUM_NUMBERS(type); i++) {
        const int value = tigetnum(ExtNumname(type, i, numnames));
        if (value != -1) database[@(ExtNumname(type, i, numnames))] = @(value);
    }
    return database;
}

NSString *TDKeySequence(int key) {
    const char *sequence = NULL;
    switch (key) {
    case KEY_BACKSPACE: sequence = key_backspace; break;
    case KEY_DOWN: sequence = key_down; break;
    case KEY_F(1): sequence = key_f1; break;
    case KEY_F(63): sequence = key_f63; break;
    case KEY_HOME: sequence = key_home; break;
    case KEY_MOUSE: sequence = key_mouse; break;
    default: sequence = user9; break;
    }
    return sequence ? @(sequence) : nil;
}

void TDMoveAndClear(int row, int column) {
    if (cursor_address) tputs(tparm(cursor_address, row, column), 1, TDWrite);
    if (clr_eol) putp(clr_eol);
    if (auto_right_margin && columns > 0 && lines > 0 && max_colors >= 8) tputs(bell, 1, TDWrite);
    del_curterm(set_curterm(NULL));
}

void TDDrawBox(void) {
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    if (has_colors()) {
        start_color();
        use_default_colors();
        init_pair(1, COLOR_WHITE, COLOR_BLUE);
    }
    int rows, cols;
    getmaxyx(stdscr, rows, cols);
    WINDOW *window = newwin(rows / 2, cols / 2, rows / 4, cols / 4);
    wattron(window, COLOR_PAIR(1) | A_BOLD);
    box(window, ACS_VLINE, ACS_HLINE);
    mvwprintw(window, 1, 2, "%d x %d", rows, cols);
    wattroff(window, COLOR_PAIR(1) | A_BOLD);
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, NULL);
    wrefresh(window);
    MEVENT event;
    if (wgetch(window) == KEY_MOUSE && getmouse(&event) == OK && (event.bstate & BUTTON1_CLICKED)) beep();
    delwin(window);
    printw("%s", unctrl('A' & 0x1f));
    endwin();
}
)TD"},
        // Method swizzling written for both run-times (CleverTap's, after JRSwizzle): the modern run-time's functions
        // where OBJC_API_VERSION says they exist, else the legacy run-time's method lists and the members of its
        // methods, which Intel Macs built for Mac OS X 10.4 still have.
        {"MethodSwizzlingForBothRunTimes", onMac(), kMethodSwizzlingForBothRunTimes},
        {"MethodSwizzlingForBothRunTimesOnIOS", on("iPhoneOS", "arm64-apple-ios12.0"), kMethodSwizzlingForBothRunTimes},
        {"MethodSwizzlingForBothRunTimesOnTheLegacyRunTime",
         {"MacOSX", "i386-apple-macosx10.4", "objective-c", false, false,
          {"-Wno-deprecated-declarations", "-Wno-deprecated-objc-isa-usage"}},
         R"TD(
#import <Foundation/Foundation.h>
#import <objc/objc-class.h>

#if OBJC_API_VERSION >= 2
#define TDGetClass(object) object_getClass(object)
#else
#define TDGetClass(object) (object ? object->isa : Nil)
#endif

BOOL TDSwizzle(Class cls, SEL original, SEL alternate) {
#if OBJC_API_VERSION >= 2
    Method originalMethod = class_getInstanceMethod(cls, original);
    Method alternateMethod = class_getInstanceMethod(cls, alternate);
    if (!originalMethod || !alternateMethod) return NO;
    method_exchangeImplementations(originalMethod, alternateMethod);
    return YES;
#else
    Method direct = NULL;
    void *iterator = NULL;
    struct objc_method_list *list = class_nextMethodList(cls, &iterator);
    for (; list; list = class_nextMethodList(cls, &iterator)) {
        for (int i = 0; i < list->method_count; i++) {
            if (list->method_list[i].method_name == original) direct = &list->method_list[i];
        }
    }
    if (!direct) return NO;
    IMP implementation = direct->method_imp;
    direct->method_imp = class_getInstanceMethod(cls, alternate)->method_imp;
    return implementation != NULL;
#endif
}

Class TDClassOf(id object) { return TDGetClass(object); }
)TD"},
        // A login screen that offers the passwords Safari saved for the app's associated domain, saves a new one
        // there and suggests a strong one (Blink's and other iOS apps' shared web credentials).
        {"SharedWebCredentialsOfALoginScreenOnIOS", on("iPhoneOS", "arm64-apple-ios12.0"), R"TD(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

void TDOfferSavedPasswords(void (^done)(NSString *account, NSString *password)) {
    SecRequestSharedWebCredential(NULL, NULL, ^(CFArrayRef credentials, CFErrorRef error) {
        NSDictionary *first = error == NULL ? [(__bridge NSArray *)credentials firstObject] : nil;
        done(first[(__bridge NSString *)kSecAttrAccount], first[(__bridge NSString *)kSecSharedPassword]);
    });
}

void TDSavePassword(NSString *host, NSString *account) {
    CFStringRef password = SecCreateSharedWebCredentialPassword();
    SecAddSharedWebCredential((__bridge CFStringRef)host, (__bridge CFStringRef)account, password,
                              ^(CFErrorRef error) { (void)error; });
    if (password) CFRelease(password);
}
)TD"},
        // A background-task monitor of macOS 15: the audit tokens of the process that added a launch item and of its
        // application (messages of version 8 and later), the icon of a Unix executable, and a process translated by
        // Rosetta found through its kernel flags.
        {"BackgroundTaskTokensAndTranslatedProcesses", on("MacOSX", "arm64-apple-macos11.0"), R"TD(
#import <AppKit/AppKit.h>
#import <EndpointSecurity/EndpointSecurity.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>
#import <bsm/libbsm.h>
#import <sys/sysctl.h>

NSData *TDInstigatorToken(const es_message_t *message) {
    if (message->event_type == ES_EVENT_TYPE_NOTIFY_BTM_LAUNCH_ITEM_ADD && message->version >= 8 &&
        message->event.btm_launch_item_add->instigator_token) {
        return [NSData dataWithBytes:message->event.btm_launch_item_add->instigator_token length:sizeof(audit_token_t)];
    }
    if (message->event_type == ES_EVENT_TYPE_NOTIFY_BTM_LAUNCH_ITEM_REMOVE && message->version >= 8 &&
        message->event.btm_launch_item_remove->app_token) {
        return [NSData dataWithBytes:message->event.btm_launch_item_remove->app_token length:sizeof(audit_token_t)];
    }
    return nil;
}

NSImage *TDExecutableIcon(void) { return [NSWorkspace.sharedWorkspace iconForContentType:UTTypeUnixExecutable]; }

NSString *TDArchitecture(pid_t pid) {
    struct kinfo_proc info = {0};
    size_t size = sizeof(info);
    int mib[4] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, pid};
    if (sysctl(mib, 4, &info, &size, NULL, 0) != 0) return nil;
    return P_TRANSLATED == (P_TRANSLATED & info.kp_proc.p_flag) ? @"Intel" : @"Apple Silicon";
}
)TD"},
        // A power monitor reading the state of the internal battery from the power sources' descriptions, the end of
        // a charge among them.
        {"PowerSourcesChargeStates", onMac(), R"TD(
#import <Foundation/Foundation.h>
#import <IOKit/ps/IOPowerSources.h>
#import <IOKit/ps/IOPSKeys.h>

BOOL TDFinishingCharge(void) {
    CFTypeRef info = IOPSCopyPowerSourcesInfo();
    CFArrayRef sources = IOPSCopyPowerSourcesList(info);
    BOOL finishing = NO;
    for (CFIndex i = 0; i < CFArrayGetCount(sources); i++) {
        CFDictionaryRef description = IOPSGetPowerSourceDescription(info, CFArrayGetValueAtIndex(sources, i));
        CFTypeRef charged = CFDictionaryGetValue(description, CFSTR(kIOPSIsChargedKey));
        CFTypeRef finishingValue = CFDictionaryGetValue(description, CFSTR(kIOPSIsFinishingChargeKey));
        if (charged != kCFBooleanTrue && finishingValue == kCFBooleanTrue) finishing = YES;
    }
    CFRelease(sources);
    CFRelease(info);
    return finishing;
}
)TD"},
        // The server side of an exception handler as the Mach interface generator writes it (a test framework's
        // bad-instruction catcher): requests checked against their sizes, replies carrying an error code, the routine
        // table of the subsystem, and a port-deleted notification among the messages it may see.
        {"MachInterfaceGeneratorExceptionServer", onMac(), R"TD(
#include <string.h>
#include <mach/ndr.h>
#include <mach/boolean.h>
#include <mach/kern_return.h>
#include <mach/notify.h>
#include <mach/mach_types.h>
#include <mach/message.h>
#include <mach/mig_errors.h>
#include <mach/port.h>
#include <mach/std_types.h>
#include <mach/mig.h>

#define MIG_RETURN_ERROR(X, code) { ((mig_reply_error_t *)X)->RetCode = code; ((mig_reply_error_t *)X)->NDR = NDR_record; return; }

#pragma pack(push, 4)
typedef struct {
    mach_msg_header_t Head;
    mach_msg_body_t msgh_body;
    mach_msg_port_descriptor_t thread;
    NDR_record_t NDR;
    mach_msg_type_number_t codeCnt;
    int64_t code[2];
} TDRequest;
#pragma pack(pop)

static kern_return_t TDCheck(TDRequest *request) {
    if (!(request->Head.msgh_bits & MACH_MSGH_BITS_COMPLEX) || request->msgh_body.msgh_descriptor_count != 1 ||
        request->thread.type != MACH_MSG_PORT_DESCRIPTOR) return MIG_TYPE_ERROR;
    return request->Head.msgh_size < sizeof(TDRequest) - 16 ? MIG_BAD_ARGUMENTS : MACH_MSG_SUCCESS;
}

static void TDRaise(mach_msg_header_t *InHeadP, mach_msg_header_t *OutHeadP) {
    kern_return_t check = TDCheck((TDRequest *)InHeadP);
    if (check != MACH_MSG_SUCCESS) MIG_RETURN_ERROR(OutHeadP, check);
    ((mig_reply_error_t *)OutHeadP)->NDR = NDR_record;
}

const struct TDSubsystem {
    mig_server_routine_t server;
    mach_msg_id_t start;
    mach_msg_id_t end;
    unsigned int maxsize;
    vm_address_t reserved;
    struct routine_descriptor routine[1];
} TDSubsystemTable = {0, 2405, 2406, (mach_msg_size_t)sizeof(TDRequest), (vm_address_t)0,
                      {{(mig_impl_routine_t)0, (mig_stub_routine_t)TDRaise, 6, 0, (routine_arg_descriptor_t)0,
                        (mach_msg_size_t)sizeof(mig_reply_error_t)}}};

boolean_t TDServer(mach_msg_header_t *InHeadP, mach_msg_header_t *OutHeadP) {
    if (InHeadP->msgh_id == MACH_NOTIFY_PORT_DELETED) {
        return ((mach_port_deleted_notification_t *)InHeadP)->not_port != MACH_PORT_NULL;
    }
    mig_routine_t routine = TDSubsystemTable.routine[InHeadP->msgh_id - 2405].stub_routine;
    if (InHeadP->msgh_id != 2405 || routine == 0) {
        ((mig_reply_error_t *)OutHeadP)->RetCode = MIG_BAD_ID;
        return FALSE;
    }
    OutHeadP->msgh_reserved = 0;
    (*routine)(InHeadP, OutHeadP);
    return TRUE;
}
)TD"},
        // A sensor reader that declares the HID event system's private client functions itself, with their private
        // types: the public header leaves them out, so nothing clashes.
        {"HIDEventSystemPrivateFunctionsDeclaredByTheProject", onMac(), R"TD(
#import <Foundation/Foundation.h>
#include <IOKit/hidsystem/IOHIDEventSystemClient.h>

typedef struct __IOHIDEvent *IOHIDEventRef;
typedef struct __IOHIDServiceClient *IOHIDServiceClientRef;
IOHIDEventSystemClientRef IOHIDEventSystemClientCreate(CFAllocatorRef allocator);
CFTypeRef _Nullable IOHIDServiceClientCopyProperty(IOHIDServiceClientRef service, CFStringRef key);
int IOHIDEventSystemClientSetMatching(IOHIDEventSystemClientRef client, CFDictionaryRef match);
int IOHIDEventSystemClientSetMatchingMultiple(IOHIDEventSystemClientRef client, CFArrayRef match);

CFArrayRef TDThermalServices(void) {
    IOHIDEventSystemClientRef system = IOHIDEventSystemClientCreate(kCFAllocatorDefault);
    IOHIDEventSystemClientSetMatching(system, (__bridge CFDictionaryRef)@{@"PrimaryUsagePage": @0xff00});
    return IOHIDEventSystemClientCopyServices(system);
}
)TD"},
        // A mouse utility's HID code as modules import it: one header of a folder of the I/O Kit makes the whole
        // folder visible (elements, values, usages, the device plug-in interface and queues through IOHIDManager.h,
        // the controller's keys through IONetworkLib.h); the HID event system's public client and fixed-point HID
        // parameters; a device property assigned to an Objective-C string, as the audited HID functions allow.
        {"MouseUtilityHIDThroughModules", withModules(onMac()), R"TD(
#import <Foundation/Foundation.h>
#import <IOKit/hid/IOHIDManager.h>
#import <IOKit/hidsystem/IOHIDEventSystemClient.h>
#import <IOKit/network/IONetworkLib.h>

typedef struct TDDeviceInternals {
    io_service_t service;
    IOHIDDeviceDeviceInterface **deviceInterface;
    IOCFPlugInInterface **plugInInterface;
    IONotificationPortRef notificationPort;
    IOHIDQueueRef queue;
} TDDeviceInternals;

static void TDHandleInput(void *context, IOReturn result, void *sender, IOHIDValueRef value) {
    IOHIDElementRef element = IOHIDValueGetElement(value);
    if (IOHIDElementGetUsagePage(element) == kHIDPage_Button && IOHIDElementGetUsage(element) > 2) {
        NSLog(@"button %u: %ld", IOHIDElementGetUsage(element), (long)IOHIDValueGetIntegerValue(value));
    }
}

static NSString *TDProductName(IOHIDDeviceRef device) {
    NSString *product = IOHIDDeviceGetProperty(device, CFSTR(kIOHIDProductKey));
    IOHIDDeviceRegisterInputValueCallback(device, TDHandleInput, NULL);
    return product;
}

static Boolean TDSetPointerResolution(double resolution) {
    IOHIDEventSystemClientRef client = IOHIDEventSystemClientCreateSimpleClient(kCFAllocatorDefault);
    CFNumberRef value = (__bridge CFNumberRef)@(FloatToFixed(resolution));
    Boolean success = IOHIDEventSystemClientSetProperty(client, CFSTR(kIOHIDPointerResolutionKey), value);
    CFArrayRef services = IOHIDEventSystemClientCopyServices(client);
    if (services) CFRelease(services);
    CFRelease(client);
    return success;
}

static CFTypeRef TDBuiltInMACAddress(io_service_t interface) {
    CFTypeRef builtIn = IORegistryEntryCreateCFProperty(interface, CFSTR(kIOBuiltin), kCFAllocatorDefault, 0);
    if (builtIn) CFRelease(builtIn);
    return IORegistryEntrySearchCFProperty(interface, kIOServicePlane, CFSTR(kIOMACAddress), kCFAllocatorDefault,
                                           kIORegistryIterateRecursively | kIORegistryIterateParents);
}

size_t TDUseAll(IOHIDDeviceRef device, io_service_t interface, TDDeviceInternals *internals) {
    return TDProductName(device).length + TDSetPointerResolution(400.0) + (TDBuiltInMACAddress(interface) != NULL) +
           (internals->queue != NULL);
}
)TD"},
        // A symbol lookup through a loaded image's symbol table (weak references, the dynamic library's table of
        // contents) and the loader's first interface, which macOS still declares.
        {"SymbolTableSearchAndTheOldImageLoader", onMac(), R"TD(
#include <mach-o/dyld.h>
#include <mach-o/loader.h>
#include <mach-o/nlist.h>
#include <stdbool.h>
#include <string.h>

const struct nlist_64 *TDFindSymbol(const struct nlist_64 *symtab, const char *strtab,
                                    const struct dysymtab_command *dysymtab, const uint8_t *base, const char *name) {
    const struct dylib_table_of_contents *toc =
        dysymtab && dysymtab->ntoc ? (const void *)(base + dysymtab->tocoff) : NULL;
    uint32_t count = toc ? dysymtab->ntoc : dysymtab->nextdefsym;
    for (uint32_t index = 0; index < count; index++) {
        uint32_t i = toc ? toc[index].symbol_index : dysymtab->iextdefsym + index;
        bool weak = (symtab[i].n_desc & N_WEAK_REF) != 0 || (symtab[i].n_desc & N_WEAK_DEF) != 0;
        if (!weak && strcmp(strtab + symtab[i].n_un.n_strx, name) == 0) return &symtab[i];
    }
    return NULL;
}

void *TDLookUpInFramework(const char *framework, const char *symbolName) {
    const struct mach_header *image = NSAddImage(framework, NSADDIMAGE_OPTION_WITH_SEARCHING |
                                                                NSADDIMAGE_OPTION_RETURN_ON_ERROR |
                                                                NSADDIMAGE_OPTION_MATCH_FILENAME_BY_INSTALLNAME);
    if (!image) return NULL;
    NSSymbol symbol = NSLookupSymbolInImage(image, symbolName, NSLOOKUPSYMBOLINIMAGE_OPTION_RETURN_ON_ERROR);
    return symbol ? NSAddressOfSymbol(symbol) : NULL;
}
)TD"},
        // A menu bar meter of the processor load and memory pressure, and of the traffic of each network interface,
        // read from Mach's processor set, the load averages, an indirect system call and the routing sysctl.
        {"ProcessorSetLoadMemoryLevelAndInterfaceListOfAMeter", on("MacOSX", "x86_64-apple-macosx10.11"), R"(
#import <Foundation/Foundation.h>
#include <mach/mach.h>
#include <mach/mach_error.h>
#include <net/if.h>
#include <net/route.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/sysctl.h>
#include <sys/syscall.h>
#include <unistd.h>

@interface TDLoadMeter : NSObject {
    host_name_port_t machHost;
    processor_set_name_port_t processorSet;
}
@end

@implementation TDLoadMeter
- (instancetype)init {
    if ((self = [super init])) {
        machHost = mach_host_self();
        processor_set_default(machHost, &processorSet);
    }
    return self;
}

- (NSString *)load {
    struct processor_set_load_info loadInfo;
    mach_msg_type_number_t count = PROCESSOR_SET_LOAD_INFO_COUNT;
    kern_return_t err = processor_set_statistics(processorSet, PROCESSOR_SET_LOAD_INFO,
                                                 (processor_set_info_t)&loadInfo, &count);
    double loads[3];
    if (err != KERN_SUCCESS || getloadavg(loads, 3) != 3) return nil;
    int level = 0;
    if (syscall(SYS_memorystatus_get_level, &level) != 0) level = -1;
    return [NSString stringWithFormat:@"%d tasks, %.2f, %d%% free", loadInfo.task_count, loads[0], level];
}

- (NSUInteger)interfaceCount {
    int mib[] = {CTL_NET, PF_ROUTE, 0, 0, NET_RT_IFLIST, 0};
    size_t size = 0;
    if (sysctl(mib, 6, NULL, &size, NULL, 0) != 0) return 0;
    char *buffer = malloc(size);
    NSUInteger count = 0;
    if (sysctl(mib, 6, buffer, &size, NULL, 0) == 0) {
        for (char *next = buffer; next < buffer + size;) {
            struct if_msghdr *ifmsg = (struct if_msghdr *)next;
            next += ifmsg->ifm_msglen;
            if (ifmsg->ifm_type == RTM_IFINFO && (ifmsg->ifm_addrs & RTA_IFP) != 0) count++;
        }
    }
    free(buffer);
    return count;
}
@end
)"},
        // The link speed of a network controller and the byte counts of disk drivers from the I/O Registry, the
        // CPU's power limits, and a dial-up connection started for the service a menu item represents: the cast of
        // the item's object is left unbridged, since the audited function takes it.
        {"RegistryStatisticsPowerLimitsAndDialUpConnections", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <SystemConfiguration/SystemConfiguration.h>
#import <IOKit/IOKitLib.h>
#import <IOKit/network/IOEthernetInterface.h>
#import <IOKit/network/IONetworkInterface.h>
#import <IOKit/network/IOEthernetController.h>
#import <IOKit/storage/IOBlockStorageDriver.h>
#import <IOKit/pwr_mgt/IOPM.h>
#import <IOKit/pwr_mgt/IOPMLib.h>

NSNumber *TDLinkSpeed(io_registry_entry_t controllerService) {
    return (NSNumber *)CFBridgingRelease(IORegistryEntryCreateCFProperty(controllerService, CFSTR(kIOLinkSpeed),
                                                                         kCFAllocatorDefault, kNilOptions));
}

uint64_t TDBytesRead(void) {
    io_iterator_t drives = IO_OBJECT_NULL;
    if (IOServiceGetMatchingServices(kIOMasterPortDefault, IOServiceMatching(kIOBlockStorageDriverClass), &drives) !=
        KERN_SUCCESS) {
        return 0;
    }
    uint64_t total = 0;
    io_registry_entry_t drive;
    while ((drive = IOIteratorNext(drives))) {
        NSDictionary *statistics = CFBridgingRelease(IORegistryEntryCreateCFProperty(
            drive, CFSTR(kIOBlockStorageDriverStatisticsKey), kCFAllocatorDefault, kNilOptions));
        NSNumber *read = statistics[(NSString *)CFSTR(kIOBlockStorageDriverStatisticsBytesReadKey)];
        total += read.unsignedLongLongValue;
        IOObjectRelease(drive);
    }
    IOObjectRelease(drives);
    return total;
}

NSString *TDPowerLimits(void) {
    CFDictionaryRef status = NULL;
    if (IOPMCopyCPUPowerStatus(&status) != kIOReturnSuccess || status == NULL) return nil;
    NSDictionary *limits = CFBridgingRelease(status);
    NSNumber *speed = limits[[NSString stringWithUTF8String:kIOPMCPUPowerLimitProcessorSpeedKey]];
    NSNumber *scheduler = limits[[NSString stringWithUTF8String:kIOPMCPUPowerLimitSchedulerTimeKey]];
    return [NSString stringWithFormat:@"%@%% speed, %@%% scheduler", speed, scheduler];
}

@interface TDDialUp : NSObject
@end

@implementation TDDialUp
- (void)connect:(id)sender {
    SCNetworkConnectionRef connection = SCNetworkConnectionCreateWithServiceID(
        kCFAllocatorDefault, (CFStringRef)[sender representedObject], NULL, NULL);
    if (connection) {
        if (SCNetworkConnectionGetStatus(connection) == kSCNetworkConnectionDisconnected) {
            SCNetworkConnectionStart(connection, NULL, TRUE);
        } else {
            SCNetworkConnectionStop(connection, FALSE);
        }
        CFRelease(connection);
    }
}
@end
)"},
        // Debug macros of Core Audio's sample code, which take the Mac OS 8 branch (Pascal strings for DebugStr)
        // unless MacTypes.h says the interfaces are Carbon's; classic declarations through the API macros.
        {"ClassicConditionalsOfTheCarbonInterfaces", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <MacTypes.h>
#include <stdio.h>

#if TARGET_OS_MAC && !TARGET_API_MAC_CARBON
extern void DebugStr(const unsigned char *debuggerMsg);
#define TDDebugMessage(msg) DebugStr("\p" msg)
#else
#define TDDebugMessage(msg) fprintf(stderr, "%s\n", msg)
#endif

typedef CALLBACK_API_C(OSStatus, TDCheckProcPtr)(FourCharCode code);
EXTERN_API_C(OSStatus) TDCheck(FourCharCode code);

OSStatus TDCheck(FourCharCode code) {
    TDDebugMessage("checked");
    return code == FOUR_CHAR_CODE('abcd') && TARGET_API_MAC_OSX && !TARGET_API_MAC_OS8 ? noErr : paramErr;
}

TDCheckProcPtr TDChecker(void) { return TDCheck; }
)"},
        // What an editor's helpers do below Foundation: keep debuggers away, show a remote server's error output with
        // its control characters made visible, and name the processor's family.
        {"DebuggersDeniedVisibleEncodingsAndProcessorFamilies", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <sys/types.h>
#include <sys/ptrace.h>
#include <sys/sysctl.h>
#include <mach/machine.h>
#include <stdlib.h>
#include <vis.h>

void TDDenyDebuggers(void) { ptrace(PT_DENY_ATTACH, 0, 0, 0); }

char *TDVisible(const char *bytes, size_t length) {
    char *visible = malloc(length * 4 + 1);
    if (visible) strvisx(visible, bytes, length, VIS_WHITE | VIS_NOSLASH);
    return visible;
}

const char *TDProcessorFamily(void) {
    uint32_t family = CPUFAMILY_UNKNOWN;
    size_t size = sizeof family;
    if (sysctlbyname("hw.cpufamily", &family, &size, NULL, 0) != 0) return "unknown";
    switch (family) {
    case CPUFAMILY_POWERPC_G5: return "PowerPC G5";
    case CPUFAMILY_INTEL_6_13: return "Intel Core";
    case CPUFAMILY_INTEL_6_23: return "Intel Core 2, Penryn";
    case CPUFAMILY_INTEL_NEHALEM: return "Intel Xeon, Nehalem";
    case CPUFAMILY_ARM_FIRESTORM_ICESTORM: return "Apple M1";
    default: return "other";
    }
}

// The name of an image's architecture, its pointer-authentication flag taken off first (Countly's device info).
const char *TDArchitectureName(cpu_type_t type, cpu_subtype_t subtype) {
    cpu_subtype_t base = subtype & ~CPU_SUBTYPE_PTRAUTH_ABI;
    if (type == CPU_TYPE_ARM64 && base == CPU_SUBTYPE_ARM64E)
        return CPU_SUBTYPE_ARM64_PTR_AUTH_VERSION(subtype) > 0 ? "arm64e, versioned ABI" : "arm64e";
    return type == CPU_TYPE_ARM64 ? "arm64" : "other";
}
)"},
        // How much memory an app has left before the system ends it, and a signal ignored the System V way (the
        // memory and crash fixtures of Bugsnag's test apps).
        {"MemoryLeftBeforeTheLimitAndSignalsIgnored", on("iPhoneOS", "arm64-apple-ios13.0", "c"), R"(
#include <mach/mach.h>
#include <signal.h>
#include <stdint.h>

uint64_t TDMemoryLeft(void) {
    task_vm_info_data_t info;
    mach_msg_type_number_t count = TASK_VM_INFO_COUNT;
    if (task_info(mach_task_self(), TASK_VM_INFO, (task_info_t)&info, &count) != KERN_SUCCESS) return 0;
    return info.limit_bytes_remaining ? info.limit_bytes_remaining : (uint64_t)info.phys_footprint;
}

void TDIgnoreBrokenPipes(void) { sigignore(SIGPIPE); }
)"},
        // The queues of the BSD headers, as a crash reporter mirrors the C library's thread structure (Bugsnag's
        // KSCrash) and as a daemon keeps its pending jobs and its clients.
        {"BSDListsAndQueuesOfMacros", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <stddef.h>
#include <sys/queue.h>

struct TDThread {
    int number;
    TAILQ_ENTRY(TDThread) threads;
};
TAILQ_HEAD(TDThreadList, TDThread);

struct TDJob {
    int identifier;
    STAILQ_ENTRY(TDJob) pending;
};
STAILQ_HEAD(TDJobQueue, TDJob);

struct TDClient {
    int socket;
    LIST_ENTRY(TDClient) clients;
    SLIST_ENTRY(TDClient) idle;
};
LIST_HEAD(TDClientList, TDClient);
SLIST_HEAD(TDIdleList, TDClient);

static struct TDThreadList allThreads = TAILQ_HEAD_INITIALIZER(allThreads);

int TDLastThreadNumber(struct TDThread *thread) {
    TAILQ_INSERT_TAIL(&allThreads, thread, threads);
    struct TDThread *last = TAILQ_LAST(&allThreads, TDThreadList);
    struct TDThread *each, *next;
    TAILQ_FOREACH_SAFE(each, &allThreads, threads, next) {
        if (each != last) TAILQ_REMOVE(&allThreads, each, threads);
    }
    return TAILQ_EMPTY(&allThreads) ? -1 : TAILQ_FIRST(&allThreads)->number;
}

int TDRunPending(struct TDJobQueue *queue, struct TDJob *job) {
    STAILQ_INSERT_TAIL(queue, job, pending);
    int count = 0;
    while (!STAILQ_EMPTY(queue)) {
        STAILQ_REMOVE_HEAD(queue, pending);
        count++;
    }
    return count;
}

void TDConnect(struct TDClientList *clients, struct TDIdleList *idle, struct TDClient *client) {
    LIST_INIT(clients);
    SLIST_INIT(idle);
    LIST_INSERT_HEAD(clients, client, clients);
    SLIST_INSERT_HEAD(idle, client, idle);
    struct TDClient *each;
    LIST_FOREACH(each, clients, clients) {
        if (each->socket < 0) LIST_REMOVE(each, clients);
    }
    SLIST_REMOVE(idle, client, TDClient, idle);
}
)"},
        // A scripting language's bridge to Objective-C: a method called through a call interface built from its
        // signature at run time, and a closure that turns calls of an added method into calls of the language.
        {"MethodsCalledAndImplementedThroughLibffi", onMac(), R"(
#import <Foundation/Foundation.h>
#import <objc/runtime.h>
#include <sys/mman.h>
#import <ffi/ffi.h>

static ffi_type TDPointType;

static void TDHandler(ffi_cif *cif, void *result, void **arguments, void *userData) {
    *(void **)result = userData;
}

double TDCallDoubleMethod(id receiver, SEL selector, CGFloat scale) {
    static ffi_type *elements[3];
    if (!TDPointType.elements) {
        elements[0] = elements[1] = &ffi_type_double;
        TDPointType.type = FFI_TYPE_STRUCT;
        TDPointType.elements = elements;
    }
    ffi_type *types[] = {&ffi_type_pointer, &ffi_type_pointer, &ffi_type_double};
    ffi_cif cif;
    if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, 3, &ffi_type_double, types) != FFI_OK) return 0;
    double result = 0;
    void *arguments[] = {&receiver, &selector, &scale};
    ffi_call(&cif, FFI_FN(method_getImplementation(class_getInstanceMethod(object_getClass(receiver), selector))),
             &result, arguments);
    return result;
}

IMP TDMakeImplementation(ffi_cif *cif, void *block) {
    ffi_closure *closure =
        mmap(NULL, sizeof(ffi_closure), PROT_READ | PROT_WRITE, MAP_ANON | MAP_PRIVATE, -1, 0);
    if (closure == MAP_FAILED || ffi_prep_closure(closure, cif, TDHandler, block) != FFI_OK) return NULL;
    mprotect(closure, sizeof(ffi_closure), PROT_READ | PROT_EXEC);
    return (IMP)closure;
}
)"},
        // A Mach-O reader in the manner of class-dump: the header's flags, every kind of load command down to those
        // of prebinding and umbrella frameworks, the opcodes of dyld's rebase and bind streams and the export trie,
        // the tools of a build version, and relocation entries, all through the old convenience header libc.h.
        {"MachOLoadCommandsOpcodesAndRelocationsOfAClassDumper", onMac(), R"(
#include <libc.h>
#import <Foundation/Foundation.h>
#include <mach-o/loader.h>
#include <mach-o/reloc.h>

NSString *TDFlagNames(uint32_t flags) {
    NSMutableArray *names = [NSMutableArray array];
    if (flags & MH_INCRLINK) [names addObject:@"INCRLINK"];
    if (flags & (MH_PREBOUND | MH_PREBINDABLE | MH_ALLMODSBOUND | MH_NOFIXPREBINDING)) [names addObject:@"PREBINDING"];
    if (flags & MH_SUBSECTIONS_VIA_SYMBOLS) [names addObject:@"SUBSECTIONS_VIA_SYMBOLS"];
    if (flags & (MH_WEAK_DEFINES | MH_BINDS_TO_WEAK)) [names addObject:@"WEAK"];
    if (flags & (MH_ROOT_SAFE | MH_SETUID_SAFE | MH_ALLOW_STACK_EXECUTION)) [names addObject:@"SAFETY"];
    if (flags & MH_NO_REEXPORTED_DYLIBS) [names addObject:@"NO_REEXPORTED_DYLIBS"];
    return [names componentsJoinedByString:@" "];
}

NSString *TDCommandName(const struct load_command *command) {
    switch (command->cmd) {
    case LC_LOADFVMLIB: return @"LC_LOADFVMLIB";
    case LC_PREBIND_CKSUM: return [NSString stringWithFormat:@"checksum %u", ((const struct prebind_cksum_command *)command)->cksum];
    case LC_LOAD_UPWARD_DYLIB: return @"LC_LOAD_UPWARD_DYLIB";
    case LC_LINKER_OPTION: return [NSString stringWithFormat:@"%u options", ((const struct linker_option_command *)command)->count];
    case LC_NOTE: return @(((const struct note_command *)command)->data_owner);
    case LC_SUB_UMBRELLA: return @((const char *)command + ((const struct sub_umbrella_command *)command)->sub_umbrella.offset);
    case LC_ROUTINES_64: return [NSString stringWithFormat:@"init %llx", ((const struct routines_command_64 *)command)->init_address];
    case LC_TWOLEVEL_HINTS: return [NSString stringWithFormat:@"%u hints", ((const struct twolevel_hints_command *)command)->nhints];
    case LC_DYLD_INFO_ONLY: return [NSString stringWithFormat:@"exports %u", ((const struct dyld_info_command *)command)->export_size];
    default: return @"other";
    }
}

void TDWalkRebases(const uint8_t *opcodes, const uint8_t *end) {
    while (opcodes < end) {
        uint8_t opcode = *opcodes & REBASE_OPCODE_MASK, immediate = *opcodes & REBASE_IMMEDIATE_MASK;
        opcodes++;
        if (opcode == REBASE_OPCODE_DONE) break;
        if (opcode == REBASE_OPCODE_SET_TYPE_IMM && immediate != REBASE_TYPE_POINTER) printf("text relocation\n");
    }
}

BOOL TDIsLazyBind(uint8_t byte) {
    return (byte & BIND_OPCODE_MASK) == BIND_OPCODE_DO_BIND && (byte & BIND_IMMEDIATE_MASK) == 0;
}

BOOL TDIsThreadLocalExport(uint64_t flags) {
    return (flags & EXPORT_SYMBOL_FLAGS_KIND_MASK) == EXPORT_SYMBOL_FLAGS_KIND_THREAD_LOCAL;
}

BOOL TDBuiltByClang(const struct build_tool_version *tool) { return tool->tool == TOOL_CLANG; }

uint32_t TDSymbolOfRelocation(uint32_t word) {
    struct relocation_info info = {0};
    info.r_symbolnum = word & 0x00ffffff;
    info.r_extern = (word & 0x08000000) >> 27;
    return info.r_extern ? info.r_symbolnum : R_ABS;
}
)"},
        {"StandardStreamsRedirectedThroughTheirWriteFunction", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <stdio.h>

static int (*TDOriginalWrite)(void *, const char *, int);

static int TDCapture(void *cookie, const char *buffer, int size) {
    return TDOriginalWrite != NULL ? TDOriginalWrite(cookie, buffer, size) : size;
}

void TDRedirect(FILE *stream) {
    TDOriginalWrite = stream->_write;
    stream->_write = TDCapture;
    stdout->_cookie = stream->_cookie;
    if (stream->_file < 0 || stream->_bf._size == 0) setvbuf(stream, NULL, _IONBF, 0);
}
)"},
        {"TerminalWindowSizeFromTheTerminalInterface", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <limits.h>
#include <termios.h>

typedef struct {
    struct termios term;
    struct winsize win;
    char tty[PATH_MAX];
} TDTTYState;

unsigned short TDColumns(const TDTTYState *state) { return state->win.ws_col; }
unsigned long TDSizeRequest(void) { return TIOCGWINSZ; }
int TDLargestCount(void) { return CHAR_BIT > 8 ? INT_MAX : SHRT_MAX; }
)"},
        // A parser that refuses to build where Foundation's integers differ from the C library's sizes, checked in
        // the preprocessor: an undefined SSIZE_MAX would count as 0 there and stop it.
        {"MachineLimitsOfSizesInThePreprocessor", on("MacOSX", "arm64-apple-macos11.0", "objective-c"), R"(
#import <Foundation/Foundation.h>
#include <limits.h>
#include <stdint.h>

#if (NSUIntegerMax != SIZE_MAX) || (NSIntegerMax != SSIZE_MAX) || (NSUIntegerMax != SIZE_T_MAX)
#error NSInteger and NSUInteger must be as wide as size_t
#endif
#if (LONG_BIT != 64) || (WORD_BIT != 32) || (QUAD_MAX != LLONG_MAX)
#error long must be 64 bits wide
#endif
)"},
        // An updater's file operations: a copy keeps every permission bit, a C++ failure comes back as a Carbon
        // result code, and a workaround applies only before a release of Core Foundation.
        {"PermissionMasksCppResultCodesAndCoreFoundationReleases", on("MacOSX", "x86_64-apple-macosx10.9", "c"), R"(
#include <CoreServices/CoreServices.h>
#include <sys/stat.h>

int TDCopyMode(const struct stat *source) { return (int)(source->st_mode & ALLPERMS) | (int)(ACCESSPERMS & ~DEFFILEMODE); }
OSStatus TDFromException(int kind) { return kind == 1 ? errCppbad_alloc : errCppGeneral; }
Boolean TDNeedsWorkaround(void) {
    return kCFCoreFoundationVersionNumber < kCFCoreFoundationVersionNumber10_10 ||
           kCFCoreFoundationVersionNumber_iOS_6_0 > kCFCoreFoundationVersionNumber10_8;
}
)"},
        {"QuickDrawTypesOfWindowServerCalls", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <Carbon/Carbon.h>
#include <ApplicationServices/ApplicationServices.h>

typedef int TDWindowID;
CG_EXTERN TDWindowID TDWindowFromWindowRef(WindowRef ref);
CG_EXTERN CGError TDRegionFromQuickDrawRegion(RgnHandle region, void **outRegion);
)"},
        {"ProvidingPowerSourceComparedWithPowerManagementKeys", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <IOKit/pwr_mgt/IOPMLib.h>
#include <IOKit/ps/IOPowerSources.h>

bool TDOnBatteryPower(void) {
    CFTypeRef info = IOPSCopyPowerSourcesInfo();
    CFStringRef type = IOPSGetProvidingPowerSourceType(info);
    bool battery = CFStringCompare(type, CFSTR(kIOPMBatteryPowerKey), 0) == kCFCompareEqualTo ||
                   CFStringCompare(type, CFSTR(kIOPMUPSPowerKey), 0) == kCFCompareEqualTo;
    bool mains = CFStringCompare(type, CFSTR(kIOPMACPowerKey), 0) == kCFCompareEqualTo;
    CFRelease(info);
    return battery && !mains && CFStringGetLength(CFSTR(kIOPMSystemSleepKey)) > 0;
}
)"},
        {"ProvidingPowerSourceNamedByThePowerSourcesHeaderAlone", onMac(), R"(
#import <Foundation/Foundation.h>
#import <IOKit/ps/IOPowerSources.h>

static BOOL TDIsConnectedToPower(void) {
    CFStringRef source = IOPSGetProvidingPowerSourceType(NULL);
    return [@kIOPMACPowerKey isEqualToString:(__bridge NSString *)source];
}

BOOL TDIsOnBattery(void) {
    return !TDIsConnectedToPower() && [@kIOPMBatteryPowerKey length] > 0;
}
)"},
        {"SecurityScopedBookmarksAndCachedResourceValues", onMac(), R"(
#import <Foundation/Foundation.h>

NSURL *TDRestoreFolder(NSData *bookmark, NSData **refreshed) {
    BOOL stale = NO;
    NSError *error = nil;
    NSURL *url = [NSURL URLByResolvingBookmarkData:bookmark
                                           options:NSURLBookmarkResolutionWithSecurityScope |
                                                   NSURLBookmarkResolutionWithoutUI
                                     relativeToURL:nil
                               bookmarkDataIsStale:&stale
                                             error:&error];
    if (url == nil || ![url startAccessingSecurityScopedResource]) return nil;
    if (stale) {
        *refreshed = [url bookmarkDataWithOptions:NSURLBookmarkCreationWithSecurityScope |
                                                  NSURLBookmarkCreationSecurityScopeAllowOnlyReadAccess
                   includingResourceValuesForKeys:@[ NSURLNameKey ]
                                    relativeToURL:nil
                                            error:&error];
    }
    [url removeCachedResourceValueForKey:NSURLFileSizeKey];
    [url removeAllCachedResourceValues];
    [url setTemporaryResourceValue:@YES forKey:@"TDScanned"];
    [url setResourceValues:@{NSURLIsExcludedFromBackupKey : @YES} error:&error];
    NSDictionary *values = [NSURL resourceValuesForKeys:@[ NSURLPathKey ] fromBookmarkData:bookmark];
    NSURL *target = [[NSURL alloc] initByResolvingBookmarkData:bookmark
                                                       options:NSURLBookmarkResolutionWithoutMounting
                                                 relativeToURL:nil
                                           bookmarkDataIsStale:NULL
                                                         error:NULL];
    NSURL *alias = [NSURL URLByResolvingAliasFileAtURL:url options:NSURLBookmarkResolutionWithoutUI error:NULL];
    NSURL *file = [url URLByAppendingPathComponent:@"Saved"];
    [NSURL writeBookmarkData:bookmark toURL:file options:NSURLBookmarkCreationSuitableForBookmarkFile error:&error];
    return values.count > 0 ? target : [NSURL bookmarkDataWithContentsOfURL:file error:NULL] ? alias : url;
}
)"},
        {"SecurityArchitectureIntegerNamesThroughFoundation", onMac(), R"(
#import <Foundation/Foundation.h>
#include <IOKit/hid/IOHIDUsageTables.h>

static uint32 TDUsage(uint8 page, uint16 usage, sint32 offset) { return (uint32)(page << 16 | usage) + offset; }

BOOL TDIsCapsLock(NSNumber *value) {
    uint32 assertion = (uint32)value.unsignedIntValue;
    return TDUsage(kHIDPage_LEDs, kHIDUsage_LED_CapsLock, 0) == assertion;
}
)"},
        // A game controller's elements mapped by usage page and usage, as an emulator maps pads, wheels and pedals.
        {"HIDUsagesOfPadsWheelsAndKeys", onMac(), R"(
#import <Foundation/Foundation.h>
#include <IOKit/hid/IOHIDUsageTables.h>

NSString *TDControlName(uint32_t page, uint32_t usage) {
    switch (page) {
    case kHIDPage_GenericDesktop:
        switch (usage) {
        case kHIDUsage_GD_Hatswitch: return @"hat";
        case kHIDUsage_GD_DPadUp: case kHIDUsage_GD_DPadDown: case kHIDUsage_GD_DPadLeft: case kHIDUsage_GD_DPadRight:
            return @"pad";
        case kHIDUsage_GD_Start: case kHIDUsage_GD_Select: case kHIDUsage_GD_SystemMainMenu: return @"menu";
        case kHIDUsage_GD_Rx: case kHIDUsage_GD_Ry: case kHIDUsage_GD_Rz: case kHIDUsage_GD_Slider: return @"axis";
        }
        break;
    case kHIDPage_Simulation:
        switch (usage) {
        case kHIDUsage_Sim_Accelerator: case kHIDUsage_Sim_Brake: case kHIDUsage_Sim_Throttle: return @"pedal";
        case kHIDUsage_Sim_Steering: case kHIDUsage_Sim_Rudder: return @"wheel";
        }
        break;
    case kHIDPage_KeyboardOrKeypad:
        if (usage == kHIDUsage_KeyboardEscape || (usage >= kHIDUsage_KeyboardF1 && usage <= kHIDUsage_KeyboardF12)) {
            return @"key";
        }
        break;
    }
    return nil;
}
)"},
        // An emulator that mounts the disk images it is given, unmounts and ejects them, and watches volumes come
        // and go through Disk Arbitration.
        {"DisksMountedEjectedAndWatchedThroughModules", withModules(onMac()), R"TD(
#import <Foundation/Foundation.h>
@import DiskArbitration;

static void TDDiskUnmounted(DADiskRef disk, DADissenterRef dissenter, void *context) {
    if (dissenter && DADissenterGetStatus(dissenter) == kDAReturnBusy) {
        NSLog(@"busy: %@", (__bridge NSString *)DADissenterGetStatusString(dissenter));
        return;
    }
    DADiskEject(disk, kDADiskEjectOptionDefault, NULL, context);
}

static void TDDiskAppeared(DADiskRef disk, void *context) {
    NSDictionary *description = CFBridgingRelease(DADiskCopyDescription(disk));
    NSURL *volume = description[(__bridge NSString *)kDADiskDescriptionVolumePathKey];
    NSNumber *size = description[(__bridge NSString *)kDADiskDescriptionMediaSizeKey];
    NSLog(@"%s at %@ (%@ bytes, %@)", DADiskGetBSDName(disk), volume, size,
          description[(__bridge NSString *)kDADiskDescriptionDevicePathKey]);
}

DASessionRef TDWatchDisks(void) {
    DASessionRef session = DASessionCreate(kCFAllocatorDefault);
    DARegisterDiskAppearedCallback(session, kDADiskDescriptionMatchVolumeMountable, TDDiskAppeared, NULL);
    DASessionScheduleWithRunLoop(session, CFRunLoopGetMain(), kCFRunLoopCommonModes);
    return session;
}

void TDEjectDisk(DASessionRef session, const char *name) {
    DADiskRef disk = DADiskCreateFromBSDName(kCFAllocatorDefault, session, name);
    if (!disk) return;
    DADiskRef whole = DADiskCopyWholeDisk(disk);
    DADiskUnmount(whole ? whole : disk, kDADiskUnmountOptionWhole, TDDiskUnmounted, NULL);
    DASessionUnscheduleFromRunLoop(session, CFRunLoopGetMain(), kCFRunLoopCommonModes);
    if (whole) CFRelease(whole);
    CFRelease(disk);
}
)TD"},
        // What Boxer's emulation reads besides: errors while copying a folder, the time in milliseconds, the touch
        // types a view accepts, the volume of the HAL output unit, and the type of an application file.
        {"CopyErrorsMillisecondTimesTouchTypesAndOutputVolume", onMac(), R"TD(
#import <Cocoa/Cocoa.h>
#import <AudioUnit/AudioUnit.h>
#import <CoreServices/CoreServices.h>
#include <copyfile.h>
#include <sys/timeb.h>

int TDCopyProgress(int what, int stage, copyfile_state_t state, const char *source, const char *destination,
                   void *context) {
    return (what == COPYFILE_RECURSE_ERROR || stage == COPYFILE_ERR) ? COPYFILE_QUIT : COPYFILE_CONTINUE;
}

long long TDMilliseconds(void) {
    struct timeb now;
    ftime(&now);
    return (long long)now.time * 1000 + now.millitm;
}

void TDPrepare(NSView *view, AudioUnit output, float volume) {
    view.allowedTouchTypes = NSTouchTypeMaskDirect | NSTouchTypeMaskIndirect;
    AudioUnitSetParameter(output, kHALOutputParam_Volume, kAudioUnitScope_Global, 0, volume, 0);
}

BOOL TDIsApplication(NSString *type) {
    return UTTypeConformsTo((__bridge CFStringRef)type, kUTTypeApplicationFile);
}
)TD"},
        {"OlderKeychainImportAndIdentitySearch", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>
#include <errno.h>
#include <libunwind.h>
#include <sys/xattr.h>

NSArray *TDImportIdentity(NSData *data, SecKeychainRef keychain) {
    SecExternalFormat format = kSecFormatPKCS12;
    SecExternalItemType itemType = kSecItemTypeAggregate;
    SecKeyImportExportParameters parameters;
    parameters.version = SEC_KEY_IMPORT_EXPORT_PARAMS_VERSION;
    parameters.flags = kSecKeyImportOnlyOne;
    parameters.passphrase = CFSTR("password");
    parameters.accessRef = NULL;
    parameters.keyUsage = CSSM_KEYUSE_ANY;
    parameters.keyAttributes = CSSM_KEYATTR_SENSITIVE | CSSM_KEYATTR_EXTRACTABLE;
    CFArrayRef items = NULL;
    OSStatus status = SecKeychainItemImport((__bridge CFDataRef)data, NULL, &format, &itemType, 0, &parameters,
                                            keychain, &items);
    SecKeychainAttribute attribute = {kSecKeyPrintName, 4, "name"};
    (void)attribute;
    SecIdentitySearchRef search = NULL;
    SecIdentityRef identity = NULL;
    SecIdentitySearchCreate(keychain, CSSM_KEYUSE_ANY, &search);
    while (search && SecIdentitySearchCopyNext(search, &identity) != errSecItemNotFound) {
        CFRelease(identity);
    }
    return status == errSecSuccess ? CFBridgingRelease(items) : nil;
}

// Darwin's ENOTSUP and EOPNOTSUPP are different errors.
BOOL TDAttributeMissing(const char *path) {
    switch (errno) {
    case ENOTSUP:
    case EOPNOTSUPP:
        return NO;
    default:
        return getxattr(path, "name", NULL, 0, 0, 0) < 0 && errno == ENOATTR;
    }
}

int TDFrames(void) {
    unw_context_t context;
    unw_cursor_t cursor;
    unw_word_t pc = 0;
    int frames = 0;
    unw_getcontext(&context);
    unw_init_local(&cursor, &context);
    while (unw_step(&cursor) > 0 && unw_get_reg(&cursor, UNW_REG_IP, &pc) == UNW_ESUCCESS) frames++;
    return frames;
}
)"},
        {"AppleScriptRecordsReadThroughTheScriptingRegistry", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

NSDictionary *TDRecord(NSAppleEventDescriptor *descriptor) {
    NSMutableDictionary *record = [NSMutableDictionary dictionary];
    NSAppleEventDescriptor *fields = [descriptor descriptorForKeyword:keyASUserRecordFields];
    for (NSInteger index = 1; index + 1 <= fields.numberOfItems; index += 2) {
        record[[fields descriptorAtIndex:index].stringValue] = [fields descriptorAtIndex:index + 1].stringValue;
    }
    return record;
}

NSAppleEventDescriptor *TDHandlerCall(NSString *name) {
    NSAppleEventDescriptor *event = [NSAppleEventDescriptor appleEventWithEventClass:kASAppleScriptSuite
                                                                             eventID:kASSubroutineEvent
                                                                    targetDescriptor:nil
                                                                            returnID:kAutoGenerateReturnID
                                                                       transactionID:kAnyTransactionID];
    [event setParamDescriptor:[NSAppleEventDescriptor descriptorWithString:name] forKeyword:keyASSubroutineName];
    [event setParamDescriptor:[NSAppleEventDescriptor listDescriptor] forKeyword:keyDirectObject];
    return event;
}
)"},
        {"OlderExceptionHandlingMacros", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
NSString *TDRead(NSDictionary *dictionary) {
    NSString *value = nil;
    NS_DURING
        value = [dictionary[@"key"] description];
        if (value.length == 0) NS_VALUERETURN(@"", NSString *);
    NS_HANDLER
        NSLog(@"%@: %@", localException.name, localException.reason);
    NS_ENDHANDLER
    return value;
}
)"},
        // Darwin's <sys/types.h> and <sys/time.h> declare the descriptor sets and select() themselves; under modules
        // code that includes only them still sees those.
        {"DescriptorSetsWithoutSysSelect", withModules(onMac()), R"(
#import <Foundation/Foundation.h>
#import <sys/socket.h>
#import <sys/time.h>
BOOL TDWritable(int socket) {
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(socket, &writable);
    struct timeval timeout = {1, 0};
    return select(socket + 1, NULL, &writable, NULL, &timeout) > 0 && FD_ISSET(socket, &writable);
}
)"},
        {"OpenDirectoryUsersThroughModules", withModules(onMac()), R"(
#import <Foundation/Foundation.h>
#import <OpenDirectory/OpenDirectory.h>
BOOL TDUserExists(NSString *name) {
    ODSession *session = ODSession.defaultSession;
    ODNode *node = [ODNode nodeWithSession:session name:@"/Local/Default" error:nil];
    ODQuery *query = [ODQuery queryWithNode:node forRecordTypes:kODRecordTypeUsers attribute:kODAttributeTypeRecordName
                                  matchType:kODMatchEqualTo queryValues:name returnAttributes:kODAttributeTypeStandardOnly
                             maximumResults:0 error:nil];
    for (ODRecord *record in [query resultsAllowingPartial:NO error:nil]) {
        NSArray *shells = [record valuesForAttribute:kODAttributeTypeUserShell error:nil];
        if ([record.recordName isEqualToString:name] && shells.count > 0) return YES;
    }
    return NO;
}
)"},
        {"KernelExtensionLoadingThroughModules", withModules(onMac()), R"(
#import <Foundation/Foundation.h>
#import <IOKit/kext/KextManager.h>
BOOL TDLoad(NSURL *url, NSString *identifier) {
    OSReturn status = KextManagerLoadKextWithURL((__bridge CFURLRef)url, (__bridge CFArrayRef)@[]);
    CFURLRef loaded = KextManagerCreateURLForBundleIdentifier(kCFAllocatorDefault, (__bridge CFStringRef)identifier);
    if (loaded) CFRelease(loaded);
    return status == kOSReturnSuccess || KextManagerUnloadKextWithIdentifier((__bridge CFStringRef)identifier) == kOSReturnSuccess;
}
)"},
        {"DeviceOwnerAuthentication", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#import <LocalAuthentication/LocalAuthentication.h>
void TDAuthenticate(void (^done)(BOOL cancelled)) {
    LAContext *context = [[LAContext alloc] init];
    context.localizedFallbackTitle = @"";
    NSError *error = nil;
    if (![context canEvaluatePolicy:LAPolicyDeviceOwnerAuthentication error:&error]) {
        done(error.code == LAErrorPasscodeNotSet || context.biometryType == LABiometryTypeFaceID);
        return;
    }
    [context evaluatePolicy:LAPolicyDeviceOwnerAuthenticationWithBiometrics
            localizedReason:@"Unlock"
                      reply:^(BOOL success, NSError *evaluationError) {
                          switch (evaluationError.code) {
                          case LAErrorAuthenticationFailed:
                          case LAErrorUserCancel:
                              done(!success && [evaluationError.domain isEqualToString:LAErrorDomain]);
                              break;
                          default:
                              done(NO);
                          }
                      }];
}
)"},
        {"CrashReportingOnIntelMacs", on("MacOSX", "x86_64-apple-macosx10.13", "c"), crashReporterCode()},
        {"CrashReportingOnARMMacsWithModules", withModules(on("MacOSX", "arm64-apple-macos11.0", "c")),
         crashReporterCode()},
        {"EndpointSecurityClientWithModules", withModules(on("MacOSX", "x86_64-apple-macosx11.0")),
         endpointSecurityCode()},
        {"EndpointSecurityClientInObjectiveCPlusPlus", on("MacOSX", "arm64-apple-macosx11.0", "objective-c++"),
         endpointSecurityCode()},
        {"CrashReportingOnIOS", on("iPhoneOS", "arm64-apple-ios12.0", "c"), crashReporterCode()},
        {"CrashReportingOnTheIntelSimulatorWithModules",
         withModules(on("iPhoneSimulator", "x86_64-apple-ios12.0-simulator", "c")), crashReporterCode()},
        // A sampling profiler's thread (Sentry): deferred cancellation, its scheduling parameters read and raised, the
        // Mach result codes it names when it logs what a kernel call returned, and a relative clock alarm whose reply
        // it receives into a MIG error reply that <mach/clock_reply.h> brings.
        {"SamplingThreadWithCancellationAndKernelResults", on("iPhoneOS", "arm64-apple-ios12.0", "c++"), R"(
#include <mach/mach.h>
#include <mach/clock.h>
#include <mach/clock_reply.h>
#include <mach/clock_types.h>
#include <pthread.h>
#include <stdlib.h>

static kern_return_t TDWaitForAlarm(clock_serv_t clock, clock_reply_t port, mach_timespec_t delay) {
    mig_reply_error_t *reply = (mig_reply_error_t *)malloc(sizeof(mig_reply_error_t) + 64);
    kern_return_t result = clock_alarm(clock, TIME_RELATIVE, delay, port);
    if (result == KERN_SUCCESS) {
        result = mach_msg(&reply->Head, MACH_RCV_MSG, 0, sizeof(mig_reply_error_t) + 64, port, MACH_MSG_TIMEOUT_NONE,
                          MACH_PORT_NULL);
    }
    if (result == KERN_SUCCESS) result = reply->RetCode;
    free(reply);
    return result != KERN_SUCCESS ? result : clock_alarm_reply(port, MACH_MSG_TYPE_MAKE_SEND_ONCE, KERN_SUCCESS,
                                                                TIME_ABSOLUTE, delay);
}

static const char *TDResultName(kern_return_t result) {
    switch (result) {
    case KERN_NOT_RECEIVER: return "not receiver";
    case KERN_ALREADY_IN_SET: case KERN_NOT_IN_SET: return "port set";
    case KERN_RIGHT_EXISTS: case KERN_INVALID_OBJECT: case KERN_ALREADY_WAITING: return "right";
    case KERN_MEMORY_PRESENT: case KERN_MEMORY_DATA_MOVED: case KERN_MEMORY_RESTART_COPY: return "memory";
    case KERN_INVALID_PROCESSOR_SET: case KERN_POLICY_LIMIT: case KERN_INVALID_POLICY: case KERN_DEFAULT_SET:
        return "policy";
    case KERN_EXCEPTION_PROTECTED: case KERN_INVALID_LEDGER: case KERN_INVALID_MEMORY_CONTROL:
    case KERN_INVALID_SECURITY: case KERN_NOT_DEPRESSED: return "protected";
    case KERN_LOCK_SET_DESTROYED: case KERN_LOCK_UNSTABLE: case KERN_LOCK_OWNED: case KERN_LOCK_OWNED_SELF:
    case KERN_SEMAPHORE_DESTROYED: return "lock";
    case KERN_RPC_SERVER_TERMINATED: case KERN_RPC_TERMINATE_ORPHAN: case KERN_RPC_CONTINUE_ORPHAN: return "rpc";
    case KERN_CODESIGN_ERROR: case KERN_POLICY_STATIC: case KERN_INSUFFICIENT_BUFFER_SIZE: case KERN_DENIED:
    case KERN_MISSING_KC: case KERN_INVALID_KC: case KERN_NOT_FOUND: return "other";
    default: return result < KERN_RETURN_MAX ? "kernel" : "unknown";
    }
}

static void *TDSample(void *) {
    int previous = 0;
    pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &previous);
    int policy = 0;
    struct sched_param parameter;
    if (pthread_getschedparam(pthread_self(), &policy, &parameter) == 0) {
        parameter.sched_priority += 1;
        pthread_setschedparam(pthread_self(), policy, &parameter);
    }
    pthread_setcanceltype(previous == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_ASYNCHRONOUS : previous, nullptr);
    mach_timespec_t delay = {0, 1000};
    return const_cast<char *>(TDResultName(TDWaitForAlarm(0, MACH_PORT_NULL, delay)));
}

pthread_t TDStartSampling() {
    pthread_t thread;
    pthread_create(&thread, nullptr, TDSample, nullptr);
    return thread;
}
)"},
        // A crash reporter's memory copier (Sentry's) takes each exact-width type from its own header under _types,
        // and may meet <stdint.h> after it.
        {"ExactWidthTypesEachFromItsOwnHeader", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <_types/_uint8_t.h>
#include <_types/_uint16_t.h>
#include <_types/_uint32_t.h>
#include <_types/_uint64_t.h>
#include <_types/_intmax_t.h>
#include <_types/_uintmax_t.h>

uintmax_t TDChecksum(const uint8_t *bytes, uint16_t count, uint32_t seed, uint64_t *wide, intmax_t *signedSum) {
    uintmax_t sum = seed;
    for (uint16_t index = 0; index < count; ++index) sum += bytes[index];
    *wide = (uint64_t)sum;
    *signedSum = (intmax_t)sum;
    return sum;
}

#include <stdint.h>
uint8_t TDFirst(const uint8_t *bytes) { return bytes[0] & UINT8_MAX; }
)"},
        // A crash reporter's exception server and memory reader, written against <mach/mach.h> alone: the port set and
        // the no-senders notification of the server's port, memory of another task mapped through a named memory
        // entry, the byte swaps of <mach/ndr.h>, the largest file offset, and the best slice of a universal binary.
        {"CrashReporterExceptionServerAndMappedMemory", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <mach/mach.h>
#include <mach/mach_vm.h>
#include <mach-o/arch.h>
#include <limits.h>
#include <stdbool.h>

kern_return_t TDListen(mach_port_t server, mach_port_t notify, mach_port_t set) {
    mach_port_t previous = MACH_PORT_NULL;
    kern_return_t result = mach_port_request_notification(mach_task_self(), server, MACH_NOTIFY_NO_SENDERS, 1, notify,
                                                          MACH_MSG_TYPE_MAKE_SEND_ONCE, &previous);
    if (result != KERN_SUCCESS) return result;
    mach_port_mscount_t count = 1;
    result = mach_port_move_member(mach_task_self(), server, set);
    return result == KERN_SUCCESS && count > 0 ? mach_port_move_member(mach_task_self(), notify, set) : result;
}

bool TDIsNoSenders(const mach_no_senders_notification_t *message) {
    return message->not_header.msgh_id == MACH_NOTIFY_NO_SENDERS;
}

kern_return_t TDMapPages(task_t task, mach_vm_address_t source, mach_vm_size_t length, mach_vm_address_t *target) {
    memory_object_size_t entryLength = length;
    mem_entry_name_port_t handle = MACH_PORT_NULL;
    kern_return_t result = mach_make_memory_entry_64(task, &entryLength, source, VM_PROT_READ, &handle, MACH_PORT_NULL);
    if (result != KERN_SUCCESS) return result;
#if defined(__LP64__)
    result = mach_vm_map(mach_task_self(), target, entryLength, 0x0, VM_FLAGS_FIXED | VM_FLAGS_OVERWRITE, handle, 0x0,
                         TRUE, VM_PROT_READ, VM_PROT_READ, VM_INHERIT_COPY);
#else
    vm_address_t address = (vm_address_t)*target;
    result = vm_map(mach_task_self(), &address, (vm_size_t)entryLength, 0x0, VM_FLAGS_FIXED | VM_FLAGS_OVERWRITE,
                    handle, 0x0, TRUE, VM_PROT_READ, VM_PROT_READ, VM_INHERIT_COPY);
#endif
    mach_port_deallocate(mach_task_self(), handle);
    return result;
}

uint64_t TDSwapped(uint16_t half, uint32_t word, uint64_t doubleWord) {
    return OSSwapInt16(half) + OSSwapInt32(word) + OSSwapInt64(doubleWord);
}

bool TDFitsInFile(long long offset) { return offset >= 0 && offset < OFF_MAX && OFF_MIN < 0; }

uint32_t TDBestSliceOffset(const struct fat_header *header) {
    const struct fat_arch *slices = (const struct fat_arch *)(header + 1);
    const NXArchInfo *local = NXGetLocalArchInfo();
    const struct fat_arch *best = NXFindBestFatArch(local->cputype, local->cpusubtype, slices, header->nfat_arch);
    return best != NULL ? best->offset : 0;
}
)"},
        {"AuthorizationAndTheKeychain", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

OSStatus TDRunPrivileged(NSString *service, NSString *account, NSString **password) {
    AuthorizationRef authorization = NULL;
    AuthorizationItem right = {kAuthorizationRightExecute, 0, NULL, 0};
    AuthorizationRights rights = {1, &right};
    AuthorizationFlags flags = kAuthorizationFlagDefaults | kAuthorizationFlagInteractionAllowed |
                               kAuthorizationFlagPreAuthorize | kAuthorizationFlagExtendRights;
    OSStatus status = AuthorizationCreate(&rights, kAuthorizationEmptyEnvironment, flags, &authorization);
    if (status == errAuthorizationCanceled) return status;
    AuthorizationExternalForm external;
    AuthorizationMakeExternalForm(authorization, &external);
    AuthorizationFree(authorization, kAuthorizationFlagDestroyRights);

    UInt32 length = 0;
    void *data = NULL;
    SecKeychainItemRef item = NULL;
    const char *serviceName = service.UTF8String;
    status = SecKeychainFindGenericPassword(NULL, (UInt32)strlen(serviceName), serviceName,
                                            (UInt32)account.length, account.UTF8String, &length, &data, &item);
    if (status == errSecItemNotFound) {
        status = SecKeychainFindInternetPassword(NULL, 4, "host", 0, NULL, 0, NULL, 0, NULL, 443,
                                                 kSecProtocolTypeHTTPS, kSecAuthenticationTypeDefault, &length,
                                                 &data, &item);
    }
    *password = [[NSString alloc] initWithBytes:data length:length encoding:NSUTF8StringEncoding];
    SecKeychainAttribute attribute = {kSecLabelItemAttr, 5, "label"};
    SecKeychainAttributeList attributes = {1, &attribute};
    SecKeychainItemModifyAttributesAndData(item, &attributes, length, data);
    SecKeychainItemFreeContent(NULL, data);
    NSDictionary *query = @{
        (__bridge id)kSecClass : (__bridge id)kSecClassInternetPassword,
        (__bridge id)kSecAttrProtocol : (__bridge id)kSecAttrProtocolHTTPS,
        (__bridge id)kSecAttrAuthenticationType : (__bridge id)kSecAttrAuthenticationTypeHTMLForm,
        (__bridge id)kSecAttrSecurityDomain : @"example.com",
        (__bridge id)kSecMatchLimit : (__bridge id)kSecMatchLimitAll,
        (__bridge id)kSecUseAuthenticationUI : (__bridge id)kSecUseAuthenticationUIFail,
    };
    CFTypeRef result = NULL;
    status = SecItemCopyMatching((__bridge CFDictionaryRef)query, &result);
    return status == errSecInteractionNotAllowed ? errSecAuthFailed : status;
}
)"},
        // A database client keeps its passwords readable by itself and its SSH helper: the access list of trusted
        // applications is made by a function whose header is audited for implicit bridging, so ARC code passes it
        // Foundation objects with plain casts.
        {"KeychainAccessListsOfTrustedApplications", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

SecAccessRef TDCreateAccess(NSString *name, NSString *helperPath) {
    SecTrustedApplicationRef application = NULL, helper = NULL;
    SecAccessRef access = NULL;
    if (SecTrustedApplicationCreateFromPath(NULL, &application) != noErr ||
        SecTrustedApplicationCreateFromPath(helperPath.UTF8String, &helper) != noErr) return NULL;
    NSArray *trustedApps = @[ (__bridge id)application, (__bridge id)helper ];
    OSStatus status = SecAccessCreate((CFStringRef)name, (CFArrayRef)trustedApps, &access);
    CFRelease(application);
    CFRelease(helper);
    return status == noErr ? access : NULL;
}
)"},
        {"CodeSigning", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/CodeSigning.h>

BOOL TDIsSignedByTeam(NSURL *bundleURL, NSString *teamIdentifier, NSError **error) {
    SecStaticCodeRef staticCode = NULL;
    OSStatus status = SecStaticCodeCreateWithPath((__bridge CFURLRef)bundleURL, kSecCSDefaultFlags, &staticCode);
    if (status != errSecSuccess) return NO;
    SecRequirementRef requirement = NULL;
    NSString *text = [NSString stringWithFormat:@"anchor apple generic and certificate leaf[subject.OU] = \"%@\"",
                                                teamIdentifier];
    SecRequirementCreateWithString((__bridge CFStringRef)text, kSecCSDefaultFlags, &requirement);
    CFErrorRef validationError = NULL;
    status = SecStaticCodeCheckValidityWithErrors(staticCode, kSecCSCheckAllArchitectures | kSecCSStrictValidate,
                                                  requirement, &validationError);
    CFDictionaryRef information = NULL;
    SecCodeCopySigningInformation(staticCode, kSecCSSigningInformation, &information);
    NSString *team = ((__bridge NSDictionary *)information)[(__bridge NSString *)kSecCodeInfoTeamIdentifier];
    SecCodeRef me = NULL;
    SecCodeCopySelf(kSecCSDefaultFlags, &me);
    SecRequirementRef designated = NULL;
    SecCodeCopyDesignatedRequirement(staticCode, kSecCSDefaultFlags, &designated);
    if (error && validationError) *error = (__bridge_transfer NSError *)validationError;
    return status != errSecCSUnsigned && status != errSecCSReqFailed && [team isEqualToString:teamIdentifier];
}
)"},
        {"SecureTransportOverSocketStreams", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#import <CFNetwork/CFNetwork.h>
#import <Security/Security.h>

#import <netinet/in.h>
#import <sys/socket.h>

// Projects name their callbacks after what they are; the SDK's types are SSLReadFunc and SSLWriteFunc.
static OSStatus SSLReadFunction(SSLConnectionRef connection, void *data, size_t *length) { return errSSLWouldBlock; }
static OSStatus SSLWriteFunction(SSLConnectionRef connection, const void *data, size_t *length) { return noErr; }
static const SSLReadFunc TDRead = &SSLReadFunction;
static const SSLWriteFunc TDWrite = &SSLWriteFunction;

int TDJoinGroups(int socket4, int socket6, struct in_addr group, struct in6_addr group6) {
    struct ip_mreq request = {.imr_multiaddr = group, .imr_interface = {INADDR_ANY}};
    struct ipv6_mreq request6 = {.ipv6mr_multiaddr = group6, .ipv6mr_interface = 0};
    return setsockopt(socket4, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof(request)) |
           setsockopt(socket6, IPPROTO_IPV6, IPV6_JOIN_GROUP, &request6, sizeof(request6));
}

SSLContextRef TDStartTLS(id socket, CFReadStreamRef readStream, NSDictionary *tlsSettings) {
    NSMutableDictionary *settings = [NSMutableDictionary dictionary];
    settings[(__bridge NSString *)kCFStreamSSLPeerName] = tlsSettings[(__bridge NSString *)kCFStreamSSLPeerName];
    settings[(__bridge NSString *)kCFStreamSSLValidatesCertificateChain] = @NO;
    CFReadStreamSetProperty(readStream, kCFStreamPropertySSLSettings, (__bridge CFDictionaryRef)settings);
    SSLContextRef context = SSLCreateContext(kCFAllocatorDefault, kSSLClientSide, kSSLStreamType);
    SSLSetIOFuncs(context, TDRead, TDWrite);
    SSLSetConnection(context, (__bridge SSLConnectionRef)socket);
    SSLSetPeerDomainName(context, "example.com", strlen("example.com"));
    SSLSetProtocolVersionMin(context, kTLSProtocol12);
    SSLSetSessionOption(context, kSSLSessionOptionBreakOnServerAuth, true);
    SSLCipherSuite ciphers[] = {TLS_ECDHE_RSA_WITH_AES_128_GCM_SHA256, TLS_AES_128_GCM_SHA256};
    SSLSetEnabledCiphers(context, ciphers, sizeof(ciphers) / sizeof(ciphers[0]));
    OSStatus status = SSLHandshake(context);
    if (status == errSSLPeerAuthCompleted) {
        SecTrustRef trust = NULL;
        SSLCopyPeerTrust(context, &trust);
        status = SSLHandshake(context);
    }
    size_t processed = 0;
    uint8_t buffer[16];
    if (status == noErr) SSLRead(context, buffer, sizeof(buffer), &processed);
    size_t buffered = 0;
    SSLGetBufferedReadSize(context, &buffered);
    return status == errSSLClosedGraceful ? NULL : context;
}
)"},
        {"ServiceManagementHelpers", withModules(onMac()), R"(
@import Foundation;
@import ServiceManagement;

BOOL TDBlessHelper(NSString *label, NSError **error) {
    AuthorizationItem item = {kSMRightBlessPrivilegedHelper, 0, NULL, 0};
    AuthorizationRights rights = {1, &item};
    AuthorizationRef authorization = NULL;
    AuthorizationCreate(&rights, kAuthorizationEmptyEnvironment,
                        kAuthorizationFlagInteractionAllowed | kAuthorizationFlagExtendRights, &authorization);
    NSDictionary *job = (__bridge_transfer NSDictionary *)SMJobCopyDictionary(kSMDomainSystemLaunchd,
                                                                               (__bridge CFStringRef)label);
    CFErrorRef blessError = NULL;
    if (job) SMJobRemove(kSMDomainSystemLaunchd, (__bridge CFStringRef)label, authorization, true, NULL);
    BOOL blessed = SMJobBless(kSMDomainSystemLaunchd, (__bridge CFStringRef)label, authorization, &blessError);
    if (!blessed && error) *error = (__bridge_transfer NSError *)blessError;
    if (@available(macOS 13.0, *)) {
        SMAppService *service = [SMAppService loginItemServiceWithIdentifier:label];
        return service.status == SMAppServiceStatusEnabled || [service registerAndReturnError:error];
    }
    return SMLoginItemSetEnabled((__bridge CFStringRef)label, true) && blessed;
}
)"},
        {"XPCConnectionsAndListeners", onMac(), R"(
#import <Foundation/Foundation.h>

@protocol TDHelperProtocol
- (void)installUpdateAtPath:(NSString *)path reply:(void (^)(NSError *error))reply;
@end

@interface TDHelper : NSObject <NSXPCListenerDelegate, TDHelperProtocol>
@property (nonatomic, strong) NSXPCListener *listener;
@end

@implementation TDHelper
- (instancetype)init {
    if ((self = [super init])) {
        _listener = [[NSXPCListener alloc] initWithMachServiceName:@"com.example.helper"];
        _listener.delegate = self;
        [_listener resume];
    }
    return self;
}
- (BOOL)listener:(NSXPCListener *)listener shouldAcceptNewConnection:(NSXPCConnection *)connection {
    connection.exportedInterface = [NSXPCInterface interfaceWithProtocol:@protocol(TDHelperProtocol)];
    connection.exportedObject = self;
    __weak NSXPCConnection *weakConnection = connection;
    connection.invalidationHandler = ^{ NSLog(@"gone %d", weakConnection.processIdentifier); };
    [connection resume];
    return connection.effectiveUserIdentifier == 0;
}
- (void)installUpdateAtPath:(NSString *)path reply:(void (^)(NSError *error))reply { reply(nil); }
@end

void TDCallHelper(void) {
    NSXPCConnection *connection = [[NSXPCConnection alloc] initWithMachServiceName:@"com.example.helper"
                                                                           options:NSXPCConnectionPrivileged];
    NSXPCInterface *interface = [NSXPCInterface interfaceWithProtocol:@protocol(TDHelperProtocol)];
    [interface setClasses:[NSSet setWithObject:NSString.class] forSelector:@selector(installUpdateAtPath:reply:)
            argumentIndex:0 ofReply:NO];
    connection.remoteObjectInterface = interface;
    connection.interruptionHandler = ^{ NSLog(@"interrupted"); };
    [connection resume];
    id<TDHelperProtocol> helper = [connection remoteObjectProxyWithErrorHandler:^(NSError *error) {
        NSLog(@"%@", error);
    }];
    [helper installUpdateAtPath:@"/tmp" reply:^(NSError *error) { [connection invalidate]; }];
}
)"},
        {"AppleEventsAndScripting", onMac(), R"(
#import <Foundation/Foundation.h>

@interface TDOpenCommand : NSScriptCommand
@end

@implementation TDOpenCommand
- (id)performDefaultImplementation {
    NSAppleEventDescriptor *event = self.appleEvent;
    NSAppleEventDescriptor *direct = [event paramDescriptorForKeyword:keyDirectObject];
    NSMutableArray *names = [NSMutableArray array];
    for (NSInteger index = 1; index <= direct.numberOfItems; index++) {
        NSString *name = [[direct descriptorAtIndex:index] stringValue];
        if ([name isNotEqualTo:@""] && ![name isEqualTo:nil]) [names addObject:name];
    }
    NSScriptObjectSpecifier *receivers = self.receiversSpecifier;
    if (!receivers) {
        self.scriptErrorNumber = NSReceiversCantHandleCommandScriptError;
        self.scriptErrorString = @"no receivers";
    }
    NSScriptClassDescription *description =
        (NSScriptClassDescription *)[NSScriptClassDescription classDescriptionForClass:[self class]];
    NSIndexSpecifier *first = [[NSIndexSpecifier alloc] initWithContainerClassDescription:description
                                                                       containerSpecifier:nil
                                                                                      key:@"documents"
                                                                                    index:0];
    return first.key ? names : nil;
}
@end

@interface TDHandler : NSObject
@end

@implementation TDHandler
- (void)install {
    [[NSAppleEventManager sharedAppleEventManager] setEventHandler:self
                                                       andSelector:@selector(handleURL:withReply:)
                                                     forEventClass:kInternetEventClass
                                                        andEventID:kAEGetURL];
}
- (void)handleURL:(NSAppleEventDescriptor *)event withReply:(NSAppleEventDescriptor *)reply {
    NSString *url = [[event paramDescriptorForKeyword:keyDirectObject] stringValue];
    NSDictionary<NSString *, id> *error = nil;
    NSAppleScript *script = [[NSAppleScript alloc] initWithSource:[NSString stringWithFormat:@"open location \"%@\"", url]];
    NSAppleEventDescriptor *result = [script executeAndReturnError:&error];
    if (!result) NSLog(@"%@", error[NSAppleScriptErrorMessage]);
    NSAppleEventDescriptor *target = [NSAppleEventDescriptor descriptorWithBundleIdentifier:@"com.apple.finder"];
    NSAppleEventDescriptor *quit = [NSAppleEventDescriptor appleEventWithEventClass:kCoreEventClass
                                                                            eventID:kAEQuitApplication
                                                                   targetDescriptor:target
                                                                           returnID:kAutoGenerateReturnID
                                                                      transactionID:kAnyTransactionID];
    [quit sendEventWithOptions:NSAppleEventSendNoReply timeout:NSAppleEventTimeOutDefault error:NULL];
}
@end
)"},
        {"FoundationDesktopServices", onMac(), R"(
#import <Foundation/Foundation.h>

@interface TDBrowser : NSObject <NSNetServiceBrowserDelegate, NSNetServiceDelegate, NSURLConnectionDataDelegate>
@property (nonatomic, strong) NSNetServiceBrowser *browser;
@property (nonatomic, strong) NSMutableData *received;
@end

@implementation TDBrowser
- (void)start {
    self.browser = [[NSNetServiceBrowser alloc] init];
    self.browser.delegate = self;
    [self.browser searchForServicesOfType:@"_http._tcp." inDomain:@"local."];
    [[NSDistributedNotificationCenter defaultCenter] addObserver:self
                                                        selector:@selector(themeChanged:)
                                                            name:@"AppleInterfaceThemeChangedNotification"
                                                          object:nil
                                              suspensionBehavior:NSNotificationSuspensionBehaviorDeliverImmediately];
    NSURLRequest *request = [NSURLRequest requestWithURL:[NSURL URLWithString:@"https://example.com"]];
    [NSURLConnection connectionWithRequest:request delegate:self];
}
- (void)netServiceBrowser:(NSNetServiceBrowser *)browser didFindService:(NSNetService *)service moreComing:(BOOL)more {
    service.delegate = self;
    [service resolveWithTimeout:5.0];
}
- (void)netServiceDidResolveAddress:(NSNetService *)sender {
    NSDictionary *txt = [NSNetService dictionaryFromTXTRecordData:sender.TXTRecordData];
    NSLog(@"%@ %@ %ld %@", sender.hostName, txt, (long)sender.port, [NSHost currentHost].localizedName);
}
- (void)connection:(NSURLConnection *)connection didReceiveData:(NSData *)data { [self.received appendData:data]; }
- (void)connectionDidFinishLoading:(NSURLConnection *)connection {
    NSLog(@"%@", [NSByteCountFormatter stringFromByteCount:(long long)self.received.length
                                                 countStyle:NSByteCountFormatterCountStyleFile]);
}
- (void)themeChanged:(NSNotification *)notification {
    NSAffineTransform *transform = [NSAffineTransform transform];
    [transform translateXBy:10 yBy:20];
    [transform rotateByDegrees:90];
    NSPoint point = [transform transformPoint:NSMakePoint(1, 1)];
    NSURL *scriptURL = [NSURL fileURLWithPath:@"/tmp/hook.sh"];
    NSUserUnixTask *task = [[NSUserUnixTask alloc] initWithURL:scriptURL error:NULL];
    [task executeWithArguments:@[ @(point.x).stringValue ] completionHandler:^(NSError *error) {
        [[NSDistributedNotificationCenter defaultCenter] postNotificationName:@"TDDone"
                                                                       object:nil
                                                                     userInfo:nil
                                                           deliverImmediately:YES];
    }];
}
@end

@interface TDProtocol : NSURLProtocol
@end

@implementation TDProtocol
+ (BOOL)canInitWithRequest:(NSURLRequest *)request {
    return [NSURLProtocol propertyForKey:@"TDHandled" inRequest:request] == nil;
}
+ (NSURLRequest *)canonicalRequestForRequest:(NSURLRequest *)request { return request; }
- (void)startLoading {
    [self.client URLProtocol:self didFailWithError:[NSError errorWithDomain:NSURLErrorDomain code:-1 userInfo:nil]];
}
- (void)stopLoading {}
@end
)"},
        {"CFNetworkServices", on("MacOSX", "arm64-apple-macosx11.0", "c"), R"(
#include <CFNetwork/CFNetwork.h>

static void TDResolved(CFHostRef host, CFHostInfoType type, const CFStreamError *error, void *info) {}

CFIndex TDRequest(CFURLRef url, CFStringRef name) {
    CFHTTPMessageRef request = CFHTTPMessageCreateRequest(kCFAllocatorDefault, CFSTR("GET"), url, kCFHTTPVersion1_1);
    CFHTTPMessageSetHeaderFieldValue(request, CFSTR("Accept"), CFSTR("*/*"));
    CFDataRef serialized = CFHTTPMessageCopySerializedMessage(request);
    CFHTTPMessageRef response = CFHTTPMessageCreateEmpty(kCFAllocatorDefault, false);
    CFHTTPMessageAppendBytes(response, CFDataGetBytePtr(serialized), CFDataGetLength(serialized));
    CFIndex status = CFHTTPMessageIsHeaderComplete(response) ? CFHTTPMessageGetResponseStatusCode(response) : 0;

    CFHostRef host = CFHostCreateWithName(kCFAllocatorDefault, name);
    CFHostClientContext context = {0, NULL, NULL, NULL, NULL};
    CFHostSetClient(host, TDResolved, &context);
    CFHostScheduleWithRunLoop(host, CFRunLoopGetCurrent(), kCFRunLoopDefaultMode);
    CFStreamError error;
    CFHostStartInfoResolution(host, kCFHostAddresses, &error);

    CFNetServiceRef service = CFNetServiceCreate(kCFAllocatorDefault, CFSTR("local."), CFSTR("_http._tcp."), name, 80);
    CFNetServiceRegisterWithOptions(service, kCFNetServiceFlagNoAutoRename, &error);

    CFDictionaryRef proxySettings = CFNetworkCopySystemProxySettings();
    CFArrayRef proxies = CFNetworkCopyProxiesForURL(url, proxySettings);
    if (CFArrayGetCount(proxies) > 0) {
        CFDictionaryRef proxy = (CFDictionaryRef)CFArrayGetValueAtIndex(proxies, 0);
        if (CFEqual(CFDictionaryGetValue(proxy, kCFProxyTypeKey), kCFProxyTypeHTTPS)) {
            CFDictionaryGetValue(proxy, kCFProxyPasswordKey);
        }
    }
    return error.error == kCFHostErrorHostNotFound ? kCFURLErrorCannotFindHost : status;
}
)"},
        {"CarbonCoreFilesAndLaunchServices", onMac(), R"(
#import <Cocoa/Cocoa.h>
#import <Carbon/Carbon.h>

BOOL TDMarkCustomIcon(NSString *path, NSString *aliasTarget) {
    FSRef ref;
    Boolean isDirectory = false;
    if (FSPathMakeRef((const UInt8 *)path.fileSystemRepresentation, &ref, &isDirectory) != noErr) return NO;
    FSCatalogInfo info;
    OSErr error = FSGetCatalogInfo(&ref, kFSCatInfoFinderInfo | kFSCatInfoNodeFlags, &info, NULL, NULL, NULL);
    if (isDirectory || (info.nodeFlags & kFSNodeIsDirectoryMask)) {
        ((FolderInfo *)&info.finderInfo)->finderFlags |= kHasCustomIcon;
    } else {
        ((FileInfo *)&info.finderInfo)->finderFlags |= kHasCustomIcon;
    }
    error = FSSetCatalogInfo(&ref, kFSCatInfoFinderInfo, &info);

    AliasHandle alias = NULL;
    FSNewAliasMinimal(&ref, &alias);
    Boolean changed = false;
    FSResolveAlias(NULL, alias, &ref, &changed);
    Size size = GetHandleSize((Handle)alias);
    DisposeHandle((Handle)alias);

    FSRef support;
    FSFindFolder(kUserDomain, kApplicationSupportFolderType, kCreateFolder, &support);
    ResFileRefNum resources = FSOpenResFile(&ref, fsRdWrPerm);
    if (resources != kResFileNotOpened) {
        Handle icon = Get1Resource(kIconFamilyType, kCustomIconResource);
        if (icon) RemoveResource(icon);
        CloseResFile(resources);
    }

    LSItemInfoRecord record;
    LSCopyItemInfoForURL((__bridge CFURLRef)[NSURL fileURLWithPath:path], kLSRequestBasicFlagsOnly, &record);
    FSRef application;
    LSGetApplicationForURL((__bridge CFURLRef)[NSURL URLWithString:@"https://example.com"], kLSRolesAll, &application,
                           NULL);
    LSLaunchFSRefSpec launch = {&application, 1, &ref, NULL, kLSLaunchDefaults | kLSLaunchDontSwitch, NULL};
    LSOpenFromRefSpec(&launch, NULL);
    IconRef iconRef = NULL;
    GetIconRef(kOnSystemDisk, kSystemIconsCreator, kGenericFolderIcon, &iconRef);
    ReleaseIconRef(iconRef);
    unichar command = kCommandUnicode;
    NSString *shortcut = [NSString stringWithFormat:@"%C%C", (unichar)kOptionUnicode, command];
    return error != dupFNErr && size > 0 && (record.flags & kLSItemInfoIsPackage) == 0 && ResError() == noErr &&
           shortcut.length == 2;
}
)"},
        {"UserNotificationsUndoAndCryptors", on("iPhoneOS", "arm64-apple-ios13.0"), R"(
#import <Foundation/Foundation.h>
#import <UserNotifications/UserNotifications.h>
#import <CommonCrypto/CommonCrypto.h>

@interface TDReminders : NSObject <UNUserNotificationCenterDelegate>
@property (nonatomic, strong) NSUndoManager *undoManager;
@end

@implementation TDReminders
- (void)scheduleTitle:(NSString *)title after:(NSTimeInterval)seconds {
    UNUserNotificationCenter *center = [UNUserNotificationCenter currentNotificationCenter];
    center.delegate = self;
    [center requestAuthorizationWithOptions:UNAuthorizationOptionAlert | UNAuthorizationOptionSound
                          completionHandler:^(BOOL granted, NSError *error) {
                              if (!granted) NSLog(@"%@", error);
                          }];
    UNMutableNotificationContent *content = [[UNMutableNotificationContent alloc] init];
    content.title = title;
    content.sound = [UNNotificationSound defaultSound];
    content.userInfo = @{@"seconds" : @(seconds)};
    UNNotificationAction *snooze = [UNNotificationAction actionWithIdentifier:@"snooze"
                                                                        title:@"Snooze"
                                                                      options:UNNotificationActionOptionNone];
    [center setNotificationCategories:[NSSet setWithObject:[UNNotificationCategory categoryWithIdentifier:@"reminder"
                                                                                                  actions:@[ snooze ]
                                                                                        intentIdentifiers:@[]
                                                                                                  options:0]]];
    UNTimeIntervalNotificationTrigger *trigger = [UNTimeIntervalNotificationTrigger triggerWithTimeInterval:seconds
                                                                                                    repeats:NO];
    [center addNotificationRequest:[UNNotificationRequest requestWithIdentifier:title content:content trigger:trigger]
             withCompletionHandler:nil];
    [self.undoManager registerUndoWithTarget:self handler:^(id target) {
        [center removePendingNotificationRequestsWithIdentifiers:@[ title ]];
    }];
    [self.undoManager setActionName:title];
}
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
       willPresentNotification:(UNNotification *)notification
         withCompletionHandler:(void (^)(UNNotificationPresentationOptions))completionHandler {
    completionHandler(UNNotificationPresentationOptionSound | UNNotificationPresentationOptionBadge);
}
- (void)userNotificationCenter:(UNUserNotificationCenter *)center
    didReceiveNotificationResponse:(UNNotificationResponse *)response
             withCompletionHandler:(void (^)(void))completionHandler {
    if ([response.actionIdentifier isEqualToString:UNNotificationDefaultActionIdentifier] && self.undoManager.canUndo) {
        [self.undoManager undo];
    }
    completionHandler();
}
- (NSData *)encrypt:(NSData *)data key:(NSData *)key {
    CCCryptorRef cryptor = NULL;
    CCCryptorStatus status = CCCryptorCreateWithMode(kCCEncrypt, kCCModeCTR, kCCAlgorithmAES, ccNoPadding, NULL,
                                                     key.bytes, key.length, NULL, 0, 0, kCCModeOptionCTR_BE, &cryptor);
    NSMutableData *output = [NSMutableData dataWithLength:CCCryptorGetOutputLength(cryptor, data.length, true)];
    size_t moved = 0;
    if (status == kCCSuccess) CCCryptorUpdate(cryptor, data.bytes, data.length, output.mutableBytes, output.length, &moved);
    CCCryptorRelease(cryptor);
    return output;
}
@end
)"},
        {"FileCoordinationPredicatesAndDetectors", onMac(), R"(
#import <Foundation/Foundation.h>

@interface TDDocument : NSObject <NSFilePresenter>
@property (nonatomic, copy) NSURL *presentedItemURL;
@property (nonatomic, strong) NSOperationQueue *presentedItemOperationQueue;
@end

@implementation TDDocument
- (void)presentedItemDidChange {
    NSFileCoordinator *coordinator = [[NSFileCoordinator alloc] initWithFilePresenter:self];
    NSError *error = nil;
    [coordinator coordinateReadingItemAtURL:self.presentedItemURL
                                    options:NSFileCoordinatorReadingWithoutChanges
                                      error:&error
                                 byAccessor:^(NSURL *newURL) {
                                     NSFileWrapper *wrapper = [[NSFileWrapper alloc] initWithURL:newURL
                                                                                         options:NSFileWrapperReadingImmediate
                                                                                           error:NULL];
                                     NSLog(@"%@", wrapper.fileWrappers[@"contents.json"].regularFileContents);
                                 }];
}
- (NSArray<NSURL *> *)linksIn:(NSAttributedString *)text matching:(NSArray<NSString *> *)words {
    NSMutableArray<NSPredicate *> *parts = [NSMutableArray array];
    for (NSString *word in words) {
        [parts addObject:[NSComparisonPredicate
                             predicateWithLeftExpression:[NSExpression expressionForKeyPath:@"absoluteString"]
                                         rightExpression:[NSExpression expressionForConstantValue:word]
                                                modifier:NSDirectPredicateModifier
                                                    type:NSContainsPredicateOperatorType
                                                 options:NSCaseInsensitivePredicateOption]];
    }
    NSPredicate *any = [NSCompoundPredicate orPredicateWithSubpredicates:parts];
    NSDataDetector *detector = [NSDataDetector dataDetectorWithTypes:NSTextCheckingTypeLink error:NULL];
    NSMutableArray<NSURL *> *links = [NSMutableArray array];
    [detector enumerateMatchesInString:text.string
                               options:0
                                 range:NSMakeRange(0, text.length)
                            usingBlock:^(NSTextCheckingResult *result, NSMatchingFlags flags, BOOL *stop) {
                                NSRange effective;
                                id link = [text attribute:@"NSLink"
                                                  atIndex:result.range.location
                                    longestEffectiveRange:&effective
                                                  inRange:result.range];
                                if (link == nil && [any evaluateWithObject:result.URL]) [links addObject:result.URL];
                            }];
    return links;
}
@end
)"},
        {"KernelProcessInformationAndCLocale", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <fts.h>
#include <stdbool.h>
#include <string.h>
#include <sys/sysctl.h>
#include <unistd.h>
#include <xlocale.h>

static int TDCompareNames(const FTSENT **a, const FTSENT **b) {
    return strcoll_l((*a)->fts_name, (*b)->fts_name, _c_locale);
}

bool TDIsBeingDebugged(char *path) {
    struct kinfo_proc info;
    memset(&info, 0, sizeof(info));
    int mib[] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, getpid()};
    size_t size = sizeof(info);
    if (sysctl(mib, sizeof(mib) / sizeof(*mib), &info, &size, NULL, 0) != 0) return false;
    struct timeval started = info.kp_proc.p_starttime;
    char *const paths[] = {path, NULL};
    FTS *tree = fts_open(paths, FTS_PHYSICAL, TDCompareNames);
    fts_close(tree);
    return (info.kp_proc.p_flag & P_TRACED) != 0 && info.kp_eproc.e_ppid != 1 && started.tv_sec > 0 &&
           info.kp_proc.p_stat != SZOMB && info.kp_eproc.e_ucred.cr_uid == getuid();
}
)"},
        // Darwin's <sys/types.h> declares the Internet port and address types, so a header that includes only
        // Foundation can take a port (idb's debugger commands).
        {"PortAndAddressTypesFromSysTypes", onMac(), R"(
#import <Foundation/Foundation.h>
@protocol TDDebugServerCommands <NSObject>
- (void)launchDebugServerOnPort:(in_port_t)port address:(in_addr_t)address;
@end
)"},
        {"OwnersServicesAndDeviceNumbers", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <grp.h>
#include <netdb.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>

void TDDescribe(const char *path, int port, char *text, size_t size) {
    struct stat info;
    stat(path, &info);
    struct servent *service = getservbyport(port, "tcp");
    struct protoent *protocol = getprotobynumber(6);
    snprintf(text, size, "%s:%s %d,%d %s %s", user_from_uid(info.st_uid, 0), group_from_gid(info.st_gid, 0),
             major(info.st_dev), minor(info.st_dev), service ? service->s_name : "", protocol ? protocol->p_name : "");
}
)"},
        {"MessagePortsBetweenProcessesWithUnbridgedCastsUnderARC", onMac(), R"(
#import <Foundation/Foundation.h>

static CFDataRef TDReceived(CFMessagePortRef local, SInt32 msgid, CFDataRef data, void *info) {
    NSMutableArray<NSData *> *inbox = (__bridge NSMutableArray<NSData *> *)info;
    [inbox addObject:[(__bridge NSData *)data copy]];
    return NULL;
}

@interface TDMessageReceiver : NSObject
@end

@implementation TDMessageReceiver {
    CFMessagePortRef _port;
    NSMutableArray<NSData *> *_inbox;
}
- (instancetype)initWithName:(NSString *)name queue:(dispatch_queue_t)queue {
    if ((self = [super init])) {
        _inbox = [NSMutableArray array];
        CFMessagePortContext context = (CFMessagePortContext){0, (__bridge void *)_inbox, NULL, NULL, NULL};
        _port = CFMessagePortCreateLocal(kCFAllocatorDefault, (CFStringRef)name, TDReceived, &context, NULL);
        if (_port == NULL) return nil;
        CFMessagePortSetDispatchQueue(_port, queue);
    }
    return self;
}
- (void)dealloc {
    if (CFMessagePortIsValid(_port)) CFMessagePortInvalidate(_port);
    CFRelease(_port);
}
@end

SInt32 TDSend(NSString *name, NSData *payload, SInt32 type) {
    CFMessagePortRef port = CFMessagePortCreateRemote(kCFAllocatorDefault, (CFStringRef)name);
    if (port == NULL) return kCFMessagePortIsInvalid;
    CFDataRef returned = NULL;
    SInt32 result = CFMessagePortSendRequest(port, type, (CFDataRef)payload, 60, 0, NULL, &returned);
    if (result == kCFMessagePortSendTimeout || result == kCFMessagePortBecameInvalidError) {
        NSLog(@"%@ is gone", (__bridge NSString *)CFMessagePortGetName(port));
    }
    CFRelease(port);
    return result;
}
)"},
        {"TaskPortHandedToAHelperInAComplexMachMessage", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <mach/mach.h>
#include <mach/message.h>
#include <string.h>

static mach_msg_return_t TDSendPort(mach_port_t remote, mach_port_t port) {
    struct {
        mach_msg_header_t header;
        mach_msg_body_t body;
        mach_msg_port_descriptor_t task_port;
    } message;
    message.header.msgh_remote_port = remote;
    message.header.msgh_local_port = MACH_PORT_NULL;
    message.header.msgh_bits = MACH_MSGH_BITS(MACH_MSG_TYPE_COPY_SEND, 0) | MACH_MSGH_BITS_COMPLEX;
    message.header.msgh_size = sizeof message;
    message.body.msgh_descriptor_count = 1;
    message.task_port.name = port;
    message.task_port.disposition = MACH_MSG_TYPE_COPY_SEND;
    message.task_port.type = MACH_MSG_PORT_DESCRIPTOR;
    return mach_msg_send(&message.header);
}

static mach_port_t TDReceivePort(mach_port_t local) {
    struct {
        mach_msg_header_t header;
        mach_msg_body_t body;
        mach_msg_port_descriptor_t task_port;
        mach_msg_trailer_t trailer;
    } message;
    memset(&message, 0, sizeof message);
    message.header.msgh_local_port = local;
    message.header.msgh_size = sizeof message;
    return mach_msg_receive(&message.header) == MACH_MSG_SUCCESS ? message.task_port.name : MACH_PORT_NULL;
}

mach_port_t TDExchange(mach_port_t remote, mach_port_t local) {
    return TDSendPort(remote, mach_task_self()) == MACH_MSG_SUCCESS ? TDReceivePort(local) : MACH_PORT_NULL;
}
)"},
        {"Base64OfTheAprUtilityLibraryOnMac", onMac(), R"(
#import <Foundation/Foundation.h>
#import <apr-1/apr_base64.h>

@interface NSData (TDBase64)
+ (instancetype)td_dataWithBase64EncodedString:(NSString *)string;
- (NSString *)td_base64EncodedString;
@end

@implementation NSData (TDBase64)
+ (instancetype)td_dataWithBase64EncodedString:(NSString *)string {
    const char *buffer = string.UTF8String;
    int destLength = apr_base64_decode_len(buffer);
    if (destLength <= 0) return nil;
    NSMutableData *data = [NSMutableData dataWithLength:destLength];
    int resultLength = apr_base64_decode(data.mutableBytes, buffer);
    data.length = resultLength;
    return data;
}
- (NSString *)td_base64EncodedString {
    NSMutableData *buffer = [NSMutableData dataWithLength:apr_base64_encode_len((int)self.length)];
    int length = apr_base64_encode_binary(buffer.mutableBytes, self.bytes, (int)self.length);
    return [[NSString alloc] initWithBytes:buffer.bytes length:MAX(0, length - 1) encoding:NSASCIIStringEncoding];
}
@end
)"},
        {"FolderWatchedThroughAKqueueWrappedAsAFileDescriptor", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#include <sys/event.h>
#include <fcntl.h>
#include <unistd.h>

@interface TDFolderWatcher : NSObject
@property (nonatomic, copy) void (^changed)(void);
@end

static void TDKqueueReadable(CFFileDescriptorRef descriptor, CFOptionFlags types, void *info) {
    TDFolderWatcher *watcher = (__bridge TDFolderWatcher *)info;
    struct kevent event;
    struct timespec immediately = {0, 0};
    if (types == kCFFileDescriptorReadCallBack &&
        kevent(CFFileDescriptorGetNativeDescriptor(descriptor), NULL, 0, &event, 1, &immediately) == 1) {
        if (watcher.changed) watcher.changed();
    }
    CFFileDescriptorEnableCallBacks(descriptor, kCFFileDescriptorReadCallBack);
}

@implementation TDFolderWatcher {
    CFFileDescriptorRef _queue;
    int _folder;
}
- (BOOL)watchPath:(NSString *)path {
    _folder = open(path.fileSystemRepresentation, O_EVTONLY);
    int queue = kqueue();
    struct kevent change;
    EV_SET(&change, _folder, EVFILT_VNODE, EV_ADD | EV_CLEAR, NOTE_WRITE, 0, NULL);
    if (kevent(queue, &change, 1, NULL, 0, NULL) == -1) return NO;
    CFFileDescriptorContext context = {0, (__bridge void *)self, NULL, NULL, NULL};
    _queue = CFFileDescriptorCreate(kCFAllocatorDefault, queue, true, TDKqueueReadable, &context);
    if (_queue == NULL) return NO;
    CFRunLoopSourceRef source = CFFileDescriptorCreateRunLoopSource(kCFAllocatorDefault, _queue, 0);
    CFRunLoopAddSource(CFRunLoopGetCurrent(), source, kCFRunLoopDefaultMode);
    CFRelease(source);
    CFFileDescriptorEnableCallBacks(_queue, kCFFileDescriptorReadCallBack);
    return YES;
}
- (void)dealloc {
    if (_queue != NULL && CFFileDescriptorIsValid(_queue)) CFFileDescriptorInvalidate(_queue);
    if (_queue != NULL) CFRelease(_queue);
    close(_folder);
}
@end
)"},
        {"BlockLaidOutByHandAroundAClosureMadeAtRunTime", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#include <Block.h>

enum { TDBlockHasCopyDispose = (1 << 25), TDBlockHasSignature = (1 << 30) };

struct TDBlockDescriptor {
    unsigned long reserved;
    unsigned long size;
    void (*copy)(void *destination, const void *source);
    void (*dispose)(const void *source);
    const char *signature;
};

struct TDBlockLayout {
    void *isa;
    int flags;
    int reserved;
    void *invoke;
    struct TDBlockDescriptor *descriptor;
    void *owner;
};

static void TDCopy(void *destination, const void *source) {}
static void TDDispose(const void *source) {}

void *TDBlockAroundCode(void *code, const char *signature, void *owner) {
    static struct TDBlockDescriptor descriptor;
    descriptor = (struct TDBlockDescriptor){0, sizeof(struct TDBlockLayout), TDCopy, TDDispose, signature};
    struct TDBlockLayout layout = {
        &_NSConcreteStackBlock, TDBlockHasCopyDispose | TDBlockHasSignature, 0, code, &descriptor, owner};
    (void)_NSConcreteGlobalBlock;
    return Block_copy(&layout);
}
)"},
        {"StandardInputPurgedAndReadInPlaceAndStreamsOfFunctions", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <stdio.h>
#include <string.h>

static int TDReadNothing(void *cookie, char *buffer, int length) {
    (void)cookie;
    memset(buffer, 0, (size_t)length);
    return 0;
}

int TDAskToOverwrite(const char *path, void *cookie) {
    static char buffer[BUFSIZ];
    printf("Overwrite \"%s\"? [y/n] ", path);
    fflush(stdout);
    fpurge(stdin);
    size_t length = 0;
    char *answer = fgetln(stdin, &length);
    fpurge(stdin);
    FILE *empty = fropen(cookie, TDReadNothing);
    setbuffer(empty, buffer, (int)sizeof buffer);
    int unbuffered = setlinebuf(stderr);
    fclose(empty);
    return answer != NULL && length > 0 && answer[0] == 'y' && unbuffered == 0;
}
)"},
        {"MemoryMappedDataOfAnArchiveHandleThroughTheOldMappedFileCalls", on("MacOSX", "x86_64-apple-macosx10.6"), R"(
#import <Foundation/Foundation.h>

@interface TDMemoryHandle : NSObject
@property (nonatomic, readonly) NSData *data;
- (instancetype)initWithData:(NSData *)data;
@end

@implementation TDMemoryHandle
- (instancetype)initWithData:(NSData *)data {
    if ((self = [super init])) _data = data;
    return self;
}

+ (TDMemoryHandle *)memoryMappedHandleForPath:(NSString *)path {
    NSData *mapped = [NSData dataWithContentsOfMappedFile:path];
    if (!mapped) mapped = [[NSData alloc] initWithContentsOfMappedFile:path];
    return [[TDMemoryHandle alloc] initWithData:mapped ?: [NSData data]];
}
@end
)"},
        {"BSDFileSecurityAndArchives", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <bitstring.h>
#include <bsm/audit.h>
#include <bzlib.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <xar/xar.h>

int TDCopyPermissions(const char *from, const char *to, FILE *compressed) {
    acl_t acl = acl_get_link_np(from, ACL_TYPE_EXTENDED);
    acl_entry_t entry = NULL;
    for (int id = ACL_FIRST_ENTRY; acl_get_entry(acl, id, &entry) == 0; id = ACL_NEXT_ENTRY) {
        acl_permset_t permissions;
        acl_get_permset(entry, &permissions);
        if (acl_get_perm_np(permissions, ACL_WRITE_DATA)) acl_delete_perm(permissions, ACL_DELETE);
    }
    acl_set_link_np(to, ACL_TYPE_EXTENDED, acl);
    acl_free(acl);
    lchmod(to, 0755);
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    struct timeval converted;
    TIMESPEC_TO_TIMEVAL(&converted, &times[0]);
    renamex_np(from, to, RENAME_SWAP);

    xar_t archive = xar_open(from, READ);
    for (xar_subdoc_t document = xar_subdoc_first(archive); document; document = xar_subdoc_next(document)) {
        const char *value = NULL;
        xar_subdoc_prop_get(document, "version", &value);
    }
    xar_iter_t iterator = xar_iter_new();
    for (xar_file_t file = xar_file_first(archive, iterator); file; file = xar_file_next(iterator)) {
        char *path = xar_get_path(file);
        xar_extract_tofile(archive, file, path);
    }
    xar_iter_free(iterator);
    xar_close(archive);

    int bzerror = BZ_OK;
    BZFILE *reader = BZ2_bzReadOpen(&bzerror, compressed, 0, 0, NULL, 0);
    char buffer[64];
    while (bzerror == BZ_OK) BZ2_bzRead(&bzerror, reader, buffer, sizeof(buffer));
    BZ2_bzReadClose(&bzerror, reader);
    au_asid_t session = AU_DEFAUDITSID;
    bitstr_t bit_decl(seen, 64);
    bit_nclear(seen, 0, 63);
    bit_set(seen, session);
    return bzerror == BZ_STREAM_END ? session + O_SYMLINK : -1;
}
)"},
        {"QuickLookGeneratorPlugInInterface", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>
#include <QuickLook/QuickLook.h>

typedef struct {
    void *conduitInterface;
    CFUUIDRef factoryID;
    UInt32 refCount;
} TDGeneratorPlugIn;

static HRESULT TDQueryInterface(void *instance, REFIID iid, LPVOID *ppv);
static ULONG TDAddRef(void *instance) { return ++((TDGeneratorPlugIn *)instance)->refCount; }
static ULONG TDRelease(void *instance) {
    CFPlugInRemoveInstanceForFactory(((TDGeneratorPlugIn *)instance)->factoryID);
    return 0;
}
static OSStatus TDGeneratePreview(void *instance, QLPreviewRequestRef preview, CFURLRef url, CFStringRef type,
                                  CFDictionaryRef options) {
    QLPreviewRequestSetURLRepresentation(preview, url, type, NULL);
    return noErr;
}
static QLGeneratorInterfaceStruct TDFunctions = {NULL, TDQueryInterface, TDAddRef, TDRelease, NULL, NULL,
                                                 TDGeneratePreview, NULL};

static HRESULT TDQueryInterface(void *instance, REFIID iid, LPVOID *ppv) {
    CFUUIDRef interfaceID = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, iid);
    Boolean known = CFEqual(interfaceID, kQLGeneratorCallbacksInterfaceID) || CFEqual(interfaceID, IUnknownUUID);
    CFRelease(interfaceID);
    if (!known) {
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    IUnknownVTbl *unknown = (IUnknownVTbl *)((TDGeneratorPlugIn *)instance)->conduitInterface;
    unknown->AddRef(instance);
    *ppv = instance;
    return S_OK;
}

void *TDGeneratorFactory(CFAllocatorRef allocator, CFUUIDRef typeID) {
    if (!CFEqual(typeID, kQLGeneratorTypeID)) return NULL;
    CFUUIDBytes bytes = CFUUIDGetUUIDBytes(typeID);
    CFUUIDRef factoryID = CFUUIDCreateFromUUIDBytes(allocator, bytes);
    CFPlugInAddInstanceForFactory(factoryID);
    TDFunctions.CancelPreviewGeneration = NULL;
    return SUCCEEDED(S_FALSE) && !FAILED(E_FAIL) ? &TDFunctions : NULL;
}
)"},
        // Core Foundation's XML parser is the Mac's: iOS code keeps its own copy of the escaping function.
        {"OwnXMLEscapingFunctionOnIOS", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>

static CFStringRef CFXMLCreateStringByEscapingEntities(CFAllocatorRef allocator, CFStringRef string,
                                                       CFDictionaryRef entities) {
    CFMutableStringRef escaped = CFStringCreateMutableCopy(allocator, 0, string);
    CFStringFindAndReplace(escaped, CFSTR("&"), CFSTR("&amp;"), CFRangeMake(0, CFStringGetLength(escaped)), 0);
    return escaped;
}

NSString *TDEscaped(NSString *text) {
    return (__bridge_transfer NSString *)CFXMLCreateStringByEscapingEntities(NULL, (__bridge CFStringRef)text, NULL);
}
)"},
        // The textual names of sysctl identifiers, for a debug description of a hardware or kernel query.
        {"SysctlNamesOfIdentifiers", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#include <sys/sysctl.h>

NSString *TDSysctlName(int top, int second) {
    struct ctlname top_names[] = CTL_NAMES;
    struct ctlname hw_names[] = CTL_HW_NAMES;
    struct ctlname kern_names[] = CTL_KERN_NAMES;
    const char *name = top == CTL_HW ? hw_names[second].ctl_name : kern_names[second].ctl_name;
    return [NSString stringWithFormat:@"%s.%s %d", top_names[top].ctl_name, name, hw_names[HW_MEMSIZE].ctl_type];
}
)"},
        // A web server that maps its port through the NAT gateway with Bonjour, releases its dispatch objects
        // itself only without automatic reference counting, and writes an upload with open() (Foundation brings
        // the file-control flags and permission bits through dispatch).
        {"BonjourPortMappingAndDispatchRetainRelease", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#import <dns_sd.h>

@interface TDServer : NSObject {
    DNSServiceRef _natPortMapping;
    dispatch_queue_t _syncQueue;
    dispatch_group_t _sourceGroup;
}
@end

static void TDNATPortMappingCallBack(DNSServiceRef sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                     DNSServiceErrorType errorCode, uint32_t externalAddress,
                                     DNSServiceProtocol protocol, uint16_t internalPort, uint16_t externalPort,
                                     uint32_t ttl, void *context) {
    if (errorCode != kDNSServiceErr_NoError && errorCode != kDNSServiceErr_DoubleNAT) {
        NSLog(@"NAT port mapping failed: %i", (int)errorCode);
    }
}

@implementation TDServer
- (BOOL)mapPort:(uint16_t)port {
    DNSServiceErrorType status = DNSServiceNATPortMappingCreate(&_natPortMapping, 0, 0, kDNSServiceProtocol_TCP,
                                                                htons(port), htons(port), 0,
                                                                TDNATPortMappingCallBack, (__bridge void *)self);
    if (status != kDNSServiceErr_NoError) {
        return NO;
    }
    return DNSServiceSetDispatchQueue(_natPortMapping, dispatch_get_main_queue()) == kDNSServiceErr_NoError &&
           DNSServiceRefSockFD(_natPortMapping) >= 0;
}

- (int)openUpload:(NSString *)path {
    return open(path.fileSystemRepresentation, O_CREAT | O_TRUNC | O_WRONLY, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
}

- (void)dealloc {
    DNSServiceRefDeallocate(_natPortMapping);
#if !OS_OBJECT_USE_OBJC_RETAIN_RELEASE
    dispatch_release(_sourceGroup);
    dispatch_release(_syncQueue);
#endif
}
@end
)"},
        // Objective-C++ in C++98 mode: nil is the compiler's null pointer constant, which converts to an object.
        {"NilInCxx98ObjectiveCPlusPlus",
         {"MacOSX", "arm64-apple-macos11.0", "objective-c++", true, false, {"-std=gnu++98"}}, R"(
#import <Foundation/Foundation.h>

@interface TDLookup : NSObject
- (nullable id)objectForName:(NSString *)name;
@end

@implementation TDLookup
- (nullable id)objectForName:(NSString *)name {
    Class cls = NSClassFromString(name);
    if (cls == Nil) {
        return nil;
    }
    return [[cls alloc] init];
}
@end
)"},
        // A deprecated enumerator that keeps the old name of a status code, an abort helper and a const cast-away.
        {"CDefsEnumeratorDeprecationAndHelpers", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#include <sys/cdefs.h>

typedef NS_ENUM(NSInteger, TDStatusCode) {
    TDStatusCodeNormal = 1000,
    TDStatusCodeNoStatusReceived = 1005,
    TDStatusNoStatusReceived __deprecated_enum_msg("Use TDStatusCodeNoStatusReceived") = TDStatusCodeNoStatusReceived,
};

__abortlike void TDFatal(const char *message);

static size_t TDLength(const char *text) {
    char *writable = __DECONST(char *, text);
    return strlen(writable);
}

NSString *TDStatusName(TDStatusCode code) {
    return code == TDStatusCodeNormal ? @"normal" : [NSString stringWithFormat:@"%zu", TDLength("status")];
}
)"},
        {"CoreFoundationXMLTreesPlugInsAndExternalStrings", withModules(onMac()), R"(
@import Foundation;
@import CoreServices;

NSString *TDFirstElementName(NSData *data, NSURL *url, UniChar *buffer) {
    CFXMLTreeRef tree = CFXMLTreeCreateFromData(kCFAllocatorDefault, (__bridge CFDataRef)data, NULL,
                                                kCFXMLParserSkipWhitespace | kCFXMLParserSkipMetaData,
                                                kCFXMLNodeCurrentVersion);
    NSString *name = nil;
    for (CFIndex i = 0; i < CFTreeGetChildCount(tree) && !name; i++) {
        CFXMLNodeRef node = CFXMLTreeGetNode(CFTreeGetChildAtIndex(tree, i));
        if (CFXMLNodeGetTypeCode(node) == kCFXMLNodeTypeElement) {
            const CFXMLElementInfo *info = (const CFXMLElementInfo *)CFXMLNodeGetInfoPtr(node);
            if (!info->isEmpty) name = (__bridge NSString *)CFXMLNodeGetString(node);
        }
    }
    CFRelease(tree);

    FSRef reference;
    if (CFURLGetFSRef((__bridge CFURLRef)url, &reference)) {
        CFURLRef back = CFURLCreateFromFSRef(kCFAllocatorDefault, &reference);
        CFRelease(back);
    }
    CFArrayRef factories = CFPlugInFindFactoriesForPlugInType(CFUUIDCreate(NULL));
    CFMutableStringRef text =
        CFStringCreateMutableWithExternalCharactersNoCopy(NULL, buffer, 0, 64, kCFAllocatorNull);
    CFStringSetExternalCharactersNoCopy(text, buffer, 3, 64);
    CFStringNormalize(text, kCFStringNormalizationFormC);
    CFMutableArrayRef values = CFArrayCreateMutableCopy(NULL, 0, factories);
    const void *replacements[] = {text};
    CFArrayReplaceValues(values, CFRangeMake(0, CFArrayGetCount(values)), replacements, 1);
    CFArrayExchangeValuesAtIndices(values, 0, 0);
    NSStringEncoding latin9 = CFStringConvertEncodingToNSStringEncoding(kCFStringEncodingISOLatin9);
    return [[NSString alloc] initWithData:data encoding:latin9] ?: name;
}
)"},
        {"FileAttributesDispatchIOKeysAndLaunchdCheckIn", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>
#include <fcntl.h>
#include <launch.h>

int TDCheckIn(NSString *path, NSFileManager *manager) {
    int fd = open(path.fileSystemRepresentation, O_WRONLY | O_CREAT | O_NOFOLLOW, 0644);
    fcntl(fd, F_SETFL, O_NONBLOCK);
    NSDictionary *attributes = [manager attributesOfItemAtPath:path error:NULL];
    BOOL locked = [attributes[NSFileImmutable] boolValue] || [attributes[NSFileAppendOnly] boolValue];
    NSNumber *owner = attributes[NSFileOwnerAccountID];
    NSNumber *links = attributes[NSFileReferenceCount];
    @try {
        [[NSFileHandle fileHandleWithStandardOutput] writeData:[NSData data]];
    } @catch (NSException *exception) {
        if ([exception.name isEqualToString:NSFileHandleOperationException]) return -1;
    }
    dispatch_data_t data = dispatch_data_create("x", 1, NULL, DISPATCH_DATA_DESTRUCTOR_DEFAULT);
    dispatch_io_t channel = dispatch_io_create_with_path(DISPATCH_IO_STREAM, "/tmp/log", O_RDONLY, 0,
                                                         dispatch_get_main_queue(), ^(int error) {});
    dispatch_io_read(channel, 0, SIZE_MAX, dispatch_get_main_queue(), ^(bool done, dispatch_data_t part, int error) {
        if (done && part) {
            dispatch_data_apply(part, ^bool(dispatch_data_t region, size_t offset, const void *buffer, size_t size) {
                return size > 0;
            });
        }
    });
    dispatch_write(fd, data, dispatch_get_main_queue(), ^(dispatch_data_t rest, int error) {});
    dispatch_io_close(channel, DISPATCH_IO_STOP);

    NSDictionary *parameters = @{
        (__bridge id)kSecAttrKeyType : (__bridge id)kSecAttrKeyTypeECSECPrimeRandom,
        (__bridge id)kSecPrivateKeyAttrs : @{(__bridge id)kSecAttrIsPermanent : @NO},
        (__bridge id)kSecPublicKeyAttrs : @{}
    };
    SecKeyRef key = SecKeyCreateRandomKey((__bridge CFDictionaryRef)parameters, NULL);
    CFDataRef signature = SecKeyCreateSignature(key, kSecKeyAlgorithmECDSASignatureMessageX962SHA512,
                                                (__bridge CFDataRef)[NSData data], NULL);
    uint8_t digest[256];
    size_t length = sizeof(digest);
    SecKeyRawSign(key, kSecPaddingPKCS1SHA256, digest, 32, digest, &length);
    CFRelease(signature);

    launch_data_t request = launch_data_new_string(LAUNCH_KEY_CHECKIN);
    launch_data_t response = launch_msg(request);
    launch_data_free(request);
    if (launch_data_get_type(response) == LAUNCH_DATA_ERRNO) return launch_data_get_errno(response);
    launch_data_t sockets = launch_data_dict_lookup(response, LAUNCH_JOBKEY_SOCKETS);
    long long first = launch_data_get_integer(launch_data_array_get_index(sockets, 0));

    CFOptionFlags choice = 0;
    CFUserNotificationDisplayAlert(0, kCFUserNotificationCautionAlertLevel, NULL, NULL, NULL, CFSTR("Title"),
                                   CFSTR("Message"), NULL, NULL, NULL, &choice);
    NSDictionary *alert = @{(__bridge id)kCFUserNotificationAlertHeaderKey : @"Header"};
    SInt32 error = 0;
    CFUserNotificationRef notification =
        CFUserNotificationCreate(NULL, 0, kCFUserNotificationNoteAlertLevel | CFUserNotificationCheckBoxChecked(0),
                                 &error, (__bridge CFDictionaryRef)alert);
    CFUserNotificationReceiveResponse(notification, 0, &choice);
    return locked + owner.intValue + links.intValue + (int)first + (choice & CFUserNotificationCheckBoxChecked(0));
}
)"},
        {"RuntimeImportedAsSubmodules", withModules(onMac()), R"(
@import ObjectiveC.runtime;
@import Foundation;

void TDSwizzle(Class cls, SEL original, SEL replacement) {
    Method first = class_getInstanceMethod(cls, original);
    Method second = class_getInstanceMethod(cls, replacement);
    method_exchangeImplementations(first, second);
    objc_setAssociatedObject(cls, "swizzled", @YES, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}
)"},
        {"RetiredGarbageCollectorHeaderStillImported", on("iPhoneOS", "arm64-apple-ios12.0", "objective-c++"), R"(
#import <Foundation/Foundation.h>
#import <objc/objc-auto.h>

static const unsigned long TDCollectionOptions = OBJC_COLLECT_IF_NEEDED | OBJC_GENERATIONAL_COLLECTION;

unsigned long TDOptions(void) { return TDCollectionOptions | OBJC_CLEAR_RESIDENT_STACK; }
)"},
        {"FileLoggingWithErrorsVnodeSourcesAndGatheredWrites", withModules(onMac()), R"(
#import <Foundation/Foundation.h>
#import <notify.h>
#import <notify_keys.h>
#import <sys/uio.h>
#import <unistd.h>

@interface TDFileLogger : NSObject
@property (nonatomic, strong) NSFileHandle *handle;
@property (nonatomic, strong) dispatch_source_t watcher;
@end

@implementation TDFileLogger
- (void)roll {
    if (@available(macOS 10.15, iOS 13.0, tvOS 13.0, watchOS 6.0, *)) {
        __autoreleasing NSError *error = nil;
        unsigned long long offset = 0;
        if (![self.handle seekToEndReturningOffset:&offset error:&error] ||
            ![self.handle getOffset:&offset error:&error]) {
            NSLog(@"%@", error);
        }
        __auto_type success = [self.handle synchronizeAndReturnError:&error];
        success = success && [self.handle truncateAtOffset:offset error:&error];
        success = success && [self.handle closeAndReturnError:&error];
        NSLog(@"%d", success);
    }
}
- (void)watch:(int)fd {
    dispatch_source_vnode_flags_t mask = DISPATCH_VNODE_DELETE | DISPATCH_VNODE_RENAME | DISPATCH_VNODE_REVOKE;
    self.watcher = dispatch_source_create(DISPATCH_SOURCE_TYPE_VNODE, (uintptr_t)fd, mask, dispatch_get_main_queue());
    int token = 0;
    notify_register_dispatch(kNotifyASLDBUpdate, &token, dispatch_get_main_queue(), ^(int t) { NSLog(@"%d", t); });
}
- (void)write:(const char *)message length:(size_t)length {
    struct iovec v[2] = {{0}};
    v[0].iov_base = (void *)message;
    v[0].iov_len = length;
    static char newline[] = "\n";
    v[1].iov_base = newline;
    v[1].iov_len = 1;
    writev(STDERR_FILENO, v, 2);
}
@end
)"},
        {"ProcessAndMemoryPressureSources", onMac(), R"(
#import <Foundation/Foundation.h>

@interface TDProcessMonitor : NSObject
@property (nonatomic, readonly) void (^callback)(TDProcessMonitor *, dispatch_source_proc_flags_t);
@property (nonatomic, strong) dispatch_source_t source;
@property (nonatomic, strong) dispatch_source_t pressure;
@end

@implementation TDProcessMonitor
- (void)watch:(pid_t)pid {
    dispatch_source_proc_flags_t flags = DISPATCH_PROC_EXIT | DISPATCH_PROC_FORK | DISPATCH_PROC_EXEC | DISPATCH_PROC_SIGNAL;
    self.source = dispatch_source_create(DISPATCH_SOURCE_TYPE_PROC, (uintptr_t)pid, flags, dispatch_get_main_queue());
    __weak __typeof(self) weakSelf = self;
    dispatch_source_set_event_handler(self.source, ^{
        dispatch_source_proc_flags_t events = dispatch_source_get_data(weakSelf.source);
        if (weakSelf.callback) weakSelf.callback(weakSelf, events);
    });
    self.pressure = dispatch_source_create(DISPATCH_SOURCE_TYPE_MEMORYPRESSURE, 0,
                                           DISPATCH_MEMORYPRESSURE_WARN | DISPATCH_MEMORYPRESSURE_CRITICAL,
                                           dispatch_get_main_queue());
    dispatch_resume(self.source);
    dispatch_resume(self.pressure);
}
@end
)"},
        {"SchedulingPriorityThroughTheStandardLibrarysHeaders", onMac(), R"(
#import <Foundation/Foundation.h>
#include <syslog.h>

void TDLowerPriority(void) {
    const int newPriority = 20;
    int rc = setpriority(PRIO_PROCESS, 0, newPriority);
    if (rc) {
        syslog(LOG_ERR, "setpriority(%d): %s", newPriority, strerror(errno));
    }
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    NSLog(@"%ld %d", (long)usage.ru_maxrss, getpriority(PRIO_PROCESS, 0));
}
)"},
        {"GregorianDatesOfOlderCoreFoundation", on("iPhoneOS", "arm64-apple-ios7.0"), R"(
#import <Foundation/Foundation.h>
#include <string.h>

NSDate *TDDateFromFields(int year, int month, int day, double seconds) {
    CFTimeZoneRef gmt = CFTimeZoneCreateWithTimeIntervalFromGMT(NULL, 0);
    CFGregorianDate gdate;
    memset(&gdate, 0, sizeof(CFGregorianDate));
    gdate.year = year;
    gdate.month = (SInt8)month;
    gdate.day = (SInt8)day;
    gdate.second = seconds;
    NSDate *date = nil;
    if (CFGregorianDateIsValid(gdate, kCFGregorianUnitsYears | kCFGregorianUnitsMonths | kCFGregorianUnitsDays)) {
        date = [NSDate dateWithTimeIntervalSinceReferenceDate:CFGregorianDateGetAbsoluteTime(gdate, gmt)];
    }
    CFGregorianUnits week = {0, 0, 7, 0, 0, 0};
    CFAbsoluteTime later = CFAbsoluteTimeAddGregorianUnits(CFAbsoluteTimeGetCurrent(), gmt, week);
    NSLog(@"%d %d", (int)CFAbsoluteTimeGetGregorianDate(later, NULL).month, (int)CFAbsoluteTimeGetDayOfWeek(later, gmt));
    CFRelease(gmt);
    return date;
}
)"},
        {"MutableArrayRangesOfIdenticalObjectsAndOtherArrays", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>

void TDSplice(NSMutableArray<NSString *> *items, NSArray<NSString *> *others, NSString *marker) {
    [items replaceObjectsInRange:NSMakeRange(0, 2) withObjectsFromArray:others range:NSMakeRange(1, 1)];
    [items removeObjectIdenticalTo:marker inRange:NSMakeRange(0, items.count)];
}
)"},
        {"PreferencesGeometryConversionsAndRuntimeProtocols", onMac(), R"(
#import <Foundation/Foundation.h>
#import <objc/runtime.h>

static NSInteger TDCompare(id first, id second, void *context) { return [first compare:second]; }

BOOL TDInspect(Protocol *protocol, Class cls, NSURL *bundleURL, NSPoint mouse) {
    unsigned int count = 0;
    struct objc_method_description *methods = protocol_copyMethodDescriptionList(protocol, YES, YES, &count);
    free(methods);
    objc_property_t *properties = protocol_copyPropertyList2(protocol, &count, YES, YES);
    free(properties);
    Protocol *__unsafe_unretained *adopted = protocol_copyProtocolList(protocol, &count);
    free(adopted);
    Protocol *made = objc_allocateProtocol("TDMadeProtocol");
    protocol_addMethodDescription(made, @selector(description), "@@:", YES, YES);
    protocol_addProtocol(made, @protocol(NSObject));
    objc_registerProtocol(made);
    const char **names = objc_copyClassNamesForImage(class_getImageName(cls), &count);
    free(names);

    CFPropertyListRef value = CFPreferencesCopyAppValue(CFSTR("SUFeedURL"), kCFPreferencesCurrentApplication);
    CFPreferencesSetValue(CFSTR("SUFeedURL"), value, CFSTR("org.example.app"), kCFPreferencesCurrentUser,
                          kCFPreferencesAnyHost);
    CFPreferencesSynchronize(CFSTR("org.example.app"), kCFPreferencesCurrentUser, kCFPreferencesAnyHost);
    CFNotificationCenterPostNotification(CFNotificationCenterGetDistributedCenter(), CFSTR("org.example.changed"),
                                         NULL, NULL, true);
    CFDictionaryRef info = CFBundleCopyInfoDictionaryInDirectory((__bridge CFURLRef)bundleURL);
    if (info) CFRelease(info);

    NSArray *keys = @[
        NSURLVolumeIdentifierKey, NSURLIsAliasFileKey, NSURLIsReadableKey, NSURLTagNamesKey,
        NSURLQuarantinePropertiesKey, NSURLFileResourceTypeKey, NSURLFileResourceTypeRegular
    ];
    NSDictionary *values = [bundleURL resourceValuesForKeys:keys error:NULL];
    NSArray *sorted = [keys sortedArrayUsingFunction:TDCompare context:NULL hint:keys.sortedArrayHint];
    unichar first[64];
    [sorted.firstObject getCharacters:first];
    [[NSProcessInfo processInfo] disableAutomaticTermination:@"saving"];

    NSRect bounds = NSRectFromCGRect(CGRectMake(0, 0, 10, 10));
    NSRect slice, remainder;
    NSDivideRect(bounds, &slice, &remainder, 2, NSMinXEdge);
    CGSize size = NSSizeToCGSize(slice.size);
    return NSMouseInRect(NSPointFromCGPoint(NSPointToCGPoint(mouse)), NSRectFromCGRect(NSRectToCGRect(remainder)),
                         YES) &&
           size.width > 0 && NSSizeFromCGSize(size).height > 0 && values.count > 0;
}
)"},
        // A leak detector's stack checker in Objective-C++: the virtual-memory types taken from their own header,
        // the POSIX thread of each Mach thread it suspends, and malloc's own logging, which allocates nothing.
        {"StackCheckerSuspendsTheThreadsOfItsTask", on("iPhoneOS", "arm64-apple-ios9.0", "objective-c++"), R"(
#import <Foundation/Foundation.h>
#import <malloc/malloc.h>
#import <mach/mach.h>
#import <mach/vm_types.h>
#import <pthread.h>
#include <vector>

struct TDStackRange {
    vm_address_t start;
    vm_size_t size;
};

std::vector<TDStackRange> TDSuspendOtherThreads(void) {
    std::vector<TDStackRange> ranges;
    thread_act_array_t threads = NULL;
    mach_msg_type_number_t count = 0;
    if (task_threads(mach_task_self(), &threads, &count) != KERN_SUCCESS) return ranges;
    for (mach_msg_type_number_t i = 0; i < count; i++) {
        pthread_t thread = pthread_from_mach_thread_np(threads[i]);
        if (thread == NULL || pthread_equal(thread, pthread_self())) continue;
        if (thread_suspend(threads[i]) == KERN_SUCCESS) {
            ranges.push_back({(vm_address_t)pthread_get_stackaddr_np(thread), pthread_get_stacksize_np(thread)});
        } else {
            malloc_printf("Can't suspend thread:%u\n", threads[i]);
        }
    }
    vm_map_t task = mach_task_self();
    vm_deallocate(task, (vm_address_t)threads, count * sizeof(thread_t));
    return ranges;
}
)"},
        {"MallocZoneIntrospectionAndTaskInformation", on("iPhoneOS", "arm64-apple-ios12.0", "c"), R"(
#include <mach/mach.h>
#include <mach/vm_map.h>
#include <malloc/malloc.h>
#include <sys/stat.h>

static kern_return_t TDRead(task_t task, vm_address_t address, vm_size_t size, void **local) {
    *local = (void *)address;
    return KERN_SUCCESS;
}
static void TDRecord(task_t task, void *context, unsigned type, vm_range_t *ranges, unsigned count) {
    for (unsigned i = 0; i < count; i++) *(vm_size_t *)context += ranges[i].size;
}

vm_size_t TDBytesInUse(void) {
    vm_address_t *zones = NULL;
    unsigned count = 0;
    vm_size_t total = 0;
    malloc_get_all_zones(mach_task_self(), TDRead, &zones, &count);
    for (unsigned i = 0; i < count; i++) {
        malloc_zone_t *zone = (malloc_zone_t *)zones[i];
        if (zone && zone->introspect && zone->introspect->enumerator) {
            zone->introspect->enumerator(mach_task_self(), &total, MALLOC_PTR_IN_USE_RANGE_TYPE, zones[i], TDRead,
                                         TDRecord);
        }
    }
    task_basic_info_data_t basic;
    mach_msg_type_number_t basicCount = TASK_BASIC_INFO_COUNT;
    task_info(mach_task_self(), TASK_BASIC_INFO, (task_info_t)&basic, &basicCount);
    task_thread_times_info_data_t times;
    mach_msg_type_number_t timesCount = TASK_THREAD_TIMES_INFO_COUNT;
    task_info(mach_task_self(), TASK_THREAD_TIMES_INFO, (task_info_t)&times, &timesCount);
    chflags("/tmp/cache", UF_HIDDEN | UF_COMPRESSED);
    cpu_subtype_t oldest = CPU_SUBTYPE_POWERPC_970;
    return total + basic.resident_size + (vm_size_t)times.user_time.seconds + (vm_size_t)oldest;
}
)"},
        {"CarbonTimeAndProcessorLoadOfMach", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <CoreServices/CoreServices.h>
#include <mach/mach.h>
#include <mach/mach_vm.h>

double TDSecondsSince(uint64_t start) {
    uint64_t elapsed = mach_absolute_time() - start;
    Nanoseconds nanoseconds = AbsoluteToNanoseconds(*(AbsoluteTime *)&elapsed);
    return (double)UnsignedWideToUInt64(nanoseconds) * 1e-9 + U64Add(0, 0) + (durationSecond - 1000);
}

double TDBusyShare(void) {
    natural_t processors = 0;
    processor_info_array_t info = NULL;
    mach_msg_type_number_t infoCount = 0;
    if (host_processor_info(mach_host_self(), PROCESSOR_CPU_LOAD_INFO, &processors, &info, &infoCount) !=
        KERN_SUCCESS) {
        return 0;
    }
    unsigned int busy = 0, total = 0;
    for (natural_t i = 0; i < processors; i++) {
        processor_cpu_load_info_t load = (processor_cpu_load_info_t)info + i;
        busy += load->cpu_ticks[CPU_STATE_USER] + load->cpu_ticks[CPU_STATE_SYSTEM] + load->cpu_ticks[CPU_STATE_NICE];
        total += busy + (unsigned int)info[CPU_STATE_MAX * i + CPU_STATE_IDLE];
    }
    vm_deallocate(mach_task_self(), (vm_address_t)info, infoCount * sizeof(integer_t));
    host_cpu_load_info_data_t host;
    mach_msg_type_number_t hostCount = HOST_CPU_LOAD_INFO_COUNT;
    host_statistics(mach_host_self(), HOST_CPU_LOAD_INFO, (host_info_t)&host, &hostCount);

    vm_address_t address = 0;
    vm_size_t size = 0;
    vm_region_basic_info_data_64_t region;
    mach_msg_type_number_t regionCount = VM_REGION_BASIC_INFO_COUNT_64;
    memory_object_name_t object = MEMORY_OBJECT_NAME_NULL;
    vm_region_64(mach_task_self(), &address, &size, VM_REGION_BASIC_INFO_64, (vm_region_info_t)&region,
                 &regionCount, &object);
    mach_vm_address_t wideAddress = address;
    mach_vm_size_t wideSize = size;
    vm_region_extended_info_data_t extended;
    mach_msg_type_number_t extendedCount = VM_REGION_EXTENDED_INFO_COUNT;
    mach_vm_region(mach_task_self(), &wideAddress, &wideSize, VM_REGION_EXTENDED_INFO, (vm_region_info_t)&extended,
                   &extendedCount, &object);
    return (region.protection & VM_PROT_READ) + extended.share_mode + (total ? (double)busy / total : 0) +
           host.cpu_ticks[CPU_STATE_IDLE];
}
)"},
        // A unit test of an SDK that imports the atomic operations alone, as a submodule of libkern's.
        {"AtomicOperationsImportedAsTheirOwnSubmodule",
         withModules(on("iPhoneSimulator", "x86_64-apple-ios9.0-simulator")), R"(
@import Foundation;
@import Darwin.libkern.OSAtomic;

static volatile int32_t TDDeallocations = 0;

int32_t TDCountDeallocation(void) { return OSAtomicIncrement32Barrier(&TDDeallocations); }
)"},
        {"MachHeadersImportedOneByOneAsSubmodules", withModules(onMac()), R"(
@import Foundation;
@import Darwin.sys.sysctl;
@import Darwin.Mach.mach_init;
@import Darwin.Mach.processor_info;
@import Darwin.Mach.host_info;
@import Darwin.Mach.mach_host;
@import Darwin.Mach.task_info;
@import Darwin.Mach.task;
@import Darwin.Mach.vm_map;

NSArray *TDProcessorLoads(void) {
    natural_t count = 0;
    processor_info_array_t info = NULL;
    mach_msg_type_number_t infoCount = 0;
    NSMutableArray *loads = [NSMutableArray array];
    if (host_processor_info(mach_host_self(), PROCESSOR_CPU_LOAD_INFO, &count, &info, &infoCount) == KERN_SUCCESS) {
        processor_cpu_load_info_t cpus = (processor_cpu_load_info_t)info;
        for (natural_t index = 0; index < count; index++) {
            [loads addObject:@(cpus[index].cpu_ticks[CPU_STATE_USER] + cpus[index].cpu_ticks[CPU_STATE_SYSTEM])];
        }
        vm_deallocate(mach_task_self(), (vm_address_t)info, infoCount * sizeof(integer_t));
    }
    struct task_basic_info basic;
    mach_msg_type_number_t basicCount = TASK_BASIC_INFO_COUNT;
    if (task_info(mach_task_self(), TASK_BASIC_INFO, (task_info_t)&basic, &basicCount) == KERN_SUCCESS) {
        [loads addObject:@(basic.resident_size)];
    }
    vm_statistics64_data_t vm;
    mach_msg_type_number_t vmCount = HOST_VM_INFO64_COUNT;
    host_statistics64(mach_host_self(), HOST_VM_INFO64, (host_info64_t)&vm, &vmCount);
    return loads;
}
)"},
        // Core Graphics' display calls bring the I/O Kit library along, so Cocoa alone declares its service calls;
        // Spotlight's attributes include the text of web pages.
        {"IOKitServicesAndSpotlightAttributesThroughCocoaAlone", withModules(onMac()), R"(
@import Cocoa;

NSUInteger TDCountGraphicsDevices(void) {
    io_iterator_t iterator = 0;
    NSUInteger count = 0;
    if (IOServiceGetMatchingServices(kIOMasterPortDefault, IOServiceMatching("IOPCIDevice"), &iterator) == KERN_SUCCESS) {
        for (io_object_t service = IOIteratorNext(iterator); service != 0; service = IOIteratorNext(iterator)) {
            count++;
            IOObjectRelease(service);
        }
        IOObjectRelease(iterator);
    }
    NSLog(@"%@", (__bridge NSString *)kMDItemHTMLContent);
    return count;
}
)"},
        {"MountedVolumesWithTheirResourceValues", onMac(), R"(
#import <Foundation/Foundation.h>

NSArray<NSNumber *> *TDVolumeSizes(void) {
    NSArray<NSURLResourceKey> *keys = @[ NSURLVolumeIsAutomountedKey, NSURLVolumeMaximumFileSizeKey ];
    NSVolumeEnumerationOptions options = NSVolumeEnumerationSkipHiddenVolumes;
    NSMutableArray<NSNumber *> *sizes = [NSMutableArray array];
    for (NSURL *volume in [[NSFileManager defaultManager] mountedVolumeURLsIncludingResourceValuesForKeys:keys
                                                                                                  options:options]) {
        NSNumber *size = nil;
        if ([volume getResourceValue:&size forKey:NSURLVolumeMaximumFileSizeKey error:NULL] && size) {
            [sizes addObject:size];
        }
    }
    return sizes;
}
)"},
        {"FormattersCalendarsLocalesAndNotificationQueues", onMac(), R"(
#import <Foundation/Foundation.h>

NSString *TDDescribeSpan(NSDate *start, NSDate *end, NSTimeInterval remaining) {
    NSDateComponentsFormatter *duration = [[NSDateComponentsFormatter alloc] init];
    duration.unitsStyle = NSDateComponentsFormatterUnitsStyleFull;
    duration.allowedUnits = NSCalendarUnitDay | NSCalendarUnitHour | NSCalendarUnitMinute;
    duration.zeroFormattingBehavior = NSDateComponentsFormatterZeroFormattingBehaviorDropAll;
    duration.maximumUnitCount = 2;
    duration.collapsesLargestUnit = YES;
    duration.includesTimeRemainingPhrase = YES;
    NSDateIntervalFormatter *interval = [[NSDateIntervalFormatter alloc] init];
    interval.dateStyle = NSDateIntervalFormatterMediumStyle;
    interval.timeStyle = NSDateIntervalFormatterNoStyle;

    NSCalendar *calendar = [[NSCalendar alloc] initWithCalendarIdentifier:NSCalendarIdentifierHebrew];
    NSInteger hour = 0, minute = 0;
    [calendar getHour:&hour minute:&minute second:NULL nanosecond:NULL fromDate:start];
    NSDate *noon = [calendar dateBySettingHour:12 minute:0 second:0 ofDate:start options:0];
    NSDate *first = [calendar dateWithEra:1 year:2020 month:1 day:1 hour:0 minute:0 second:0 nanosecond:0];
    NSUInteger units = NSDayCalendarUnit | NSWeekCalendarUnit;
    NSDateFormatter *dates = [[NSDateFormatter alloc] init];
    NSString *weekday = dates.veryShortWeekdaySymbols.firstObject ?: calendar.veryShortStandaloneWeekdaySymbols[0];
    NSLocale *locale = [NSLocale currentLocale];
    NSString *separator = [locale objectForKey:NSLocaleGroupingSeparator];

    NSNotification *changed = [NSNotification notificationWithName:@"TDChanged" object:nil];
    [[NSNotificationQueue defaultQueue] enqueueNotification:changed
                                               postingStyle:NSPostASAP
                                               coalesceMask:NSNotificationCoalescingOnName | NSNotificationCoalescingOnSender
                                                   forModes:nil];
    return [NSString stringWithFormat:@"%@ %@ %@ %@ %@ %@ %ld %lu", [duration stringFromTimeInterval:remaining],
                                      [interval stringFromDate:start toDate:end], noon, first, weekday, separator,
                                      (long)(hour + minute), (unsigned long)units];
}
)"},
        {"DistributedObjectsAndPorts", onMac(), R"(
#import <Foundation/Foundation.h>

@protocol TDServer
- (oneway void)openFiles:(NSArray *)files;
@end

@interface TDBackend : NSObject <NSConnectionDelegate, NSMachPortDelegate>
@end

@implementation TDBackend
- (BOOL)connection:(NSConnection *)parent shouldMakeNewConnection:(NSConnection *)child {
    [child setRequestTimeout:5];
    return YES;
}
- (void)handleMachMessage:(void *)message {
}
- (id<TDServer>)connect:(NSString *)name {
    NSConnection *connection = [NSConnection connectionWithRegisteredName:name host:nil];
    connection.requestTimeout = 10;
    connection.replyTimeout = 10;
    [connection addRequestMode:NSDefaultRunLoopMode];
    NSDistantObject *proxy = [connection rootProxy];
    [proxy setProtocolForProxy:@protocol(TDServer)];
    NSPort *port = [[NSMachBootstrapServer sharedInstance] portForName:name];
    NSMachPort *machPort = (NSMachPort *)[NSMachPort port];
    [machPort setDelegate:self];
    NSConnection *server = [NSConnection connectionWithReceivePort:machPort sendPort:port];
    server.rootObject = [NSProtocolChecker protocolCheckerWithTarget:self protocol:@protocol(TDServer)];
    [server registerName:name withNameServer:[NSPortNameServer systemDefaultPortNameServer]];
    [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(description)
                                                 name:NSConnectionDidDieNotification object:connection];
    return machPort.machPort ? (id<TDServer>)proxy : nil;
}
@end
)"},
        {"SecurityTransforms", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

BOOL TDVerify(SecKeyRef key, NSData *signature, NSData *archive) {
    CFErrorRef error = NULL;
    SecGroupTransformRef group = SecTransformCreateGroupTransform();
    SecTransformRef read = SecTransformCreateReadTransformWithReadStream(
        (__bridge CFReadStreamRef)[NSInputStream inputStreamWithData:archive]);
    SecTransformRef digest = SecDigestTransformCreate(kSecDigestSHA1, 0, &error);
    SecTransformRef verify = SecVerifyTransformCreate(key, (__bridge CFDataRef)signature, &error);
    SecTransformSetAttribute(verify, kSecInputIsAttributeName, kSecInputIsDigest, &error);
    SecTransformSetAttribute(verify, kSecDigestTypeAttribute, kSecDigestSHA1, &error);
    SecTransformConnectTransforms(read, kSecTransformOutputAttributeName, digest, kSecTransformInputAttributeName,
                                  group, &error);
    SecTransformConnectTransforms(digest, kSecTransformOutputAttributeName, verify, kSecTransformInputAttributeName,
                                  group, &error);
    SecTransformRef decode = SecDecodeTransformCreate(kSecBase64Encoding, &error);
    CFBooleanRef result = (CFBooleanRef)SecTransformExecute(group, &error);
    BOOL valid = result != NULL && CFBooleanGetValue(result) && decode != NULL;
    if (error != NULL && CFErrorGetCode(error) == kSecTransformErrorInvalidInput) valid = NO;
    return valid;
}
)"},
        {"TrustSettingsOfUserAndAdministratorRoots", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

NSArray *TDLocallyTrustedRoots(void) {
    NSMutableArray *roots = [NSMutableArray array];
    const SecTrustSettingsDomain domains[] = {kSecTrustSettingsDomainUser, kSecTrustSettingsDomainAdmin};
    for (size_t i = 0; i < sizeof domains / sizeof domains[0]; i++) {
        CFArrayRef certificates = NULL;
        if (SecTrustSettingsCopyCertificates(domains[i], &certificates) != errSecSuccess) continue;
        for (id certificate in (__bridge NSArray *)certificates) {
            CFArrayRef settings = NULL;
            if (SecTrustSettingsCopyTrustSettings((__bridge SecCertificateRef)certificate, domains[i], &settings) ==
                    errSecSuccess) {
                for (NSDictionary *constraint in (__bridge_transfer NSArray *)settings) {
                    NSNumber *result = constraint[(__bridge NSString *)kSecTrustSettingsResult];
                    if (result.unsignedIntValue == kSecTrustSettingsResultTrustRoot) [roots addObject:certificate];
                }
            }
        }
        CFRelease(certificates);
    }
    return roots;
}
)"},
        {"CalendarDatesOfOlderMacCode", on("MacOSX", "x86_64-apple-macosx10.9"), R"(
#import <Foundation/Foundation.h>

NSString *TDImportedDayName(NSString *text) {
    NSDate *date = [NSDate dateWithString:text] ?: [NSDate dateWithNaturalLanguageString:text];
    NSCalendarDate *calendarDate = [date dateWithCalendarFormat:@"%Y-%m-%d" timeZone:[NSTimeZone localTimeZone]];
    NSCalendarDate *nextWeek = [calendarDate dateByAddingYears:0 months:0 days:7 hours:0 minutes:0 seconds:0];
    if (nextWeek.dayOfWeek == 0) [nextWeek setCalendarFormat:@"%A"];
    return [nextWeek descriptionWithCalendarFormat:@"%A, %d %B" locale:nil];
}
)"},
        {"MacAddressFromTheInterfaceListOfTheRoutingTable", onMac(), R"(
#import <Foundation/Foundation.h>
#include <net/if.h>
#include <net/if_dl.h>
#include <sys/socket.h>
#include <sys/sysctl.h>

NSString *TDMacAddress(void) {
    int mib[6] = {CTL_NET, AF_ROUTE, 0, AF_LINK, NET_RT_IFLIST, (int)if_nametoindex("en0")};
    size_t length = 0;
    if (mib[5] == 0 || sysctl(mib, 6, NULL, &length, NULL, 0) < 0) return nil;
    char *buffer = calloc(1, length);
    if (buffer == NULL || sysctl(mib, 6, buffer, &length, NULL, 0) < 0) {
        free(buffer);
        return nil;
    }
    struct if_msghdr *message = (struct if_msghdr *)buffer;
    struct sockaddr_dl *link = (struct sockaddr_dl *)(message + 1);
    unsigned char address[6];
    memcpy(address, LLADDR(link), 6);
    free(buffer);
    return [NSString stringWithFormat:@"%02X:%02X:%02X:%02X:%02X:%02X", address[0], address[1], address[2],
                                      address[3], address[4], address[5]];
}
)"},
        {"MediaOfANetworkInterfaceNamedFromTheDescriptionTables", onMac(), R"(
#import <Foundation/Foundation.h>
#include <net/if.h>
#include <net/if_media.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/sockio.h>
#include <unistd.h>

static struct ifmedia_description subtypes[] = IFM_SUBTYPE_ETHERNET_DESCRIPTIONS;
static struct ifmedia_description options[] = IFM_SHARED_OPTION_DESCRIPTIONS;
_Static_assert(IFM_SUBTYPE(IFM_MAKEWORD(IFM_ETHER, IFM_1000_T, IFM_FDX, 0)) == IFM_1000_T, "subtype field");
_Static_assert(IFM_TYPE(IFM_ETHER | IFM_100_TX) == IFM_ETHER, "type field");

NSString *TDMediaOfInterface(const char *name) {
    struct ifmediareq request = {0};
    strlcpy(request.ifm_name, name, sizeof request.ifm_name);
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0) return nil;
    const int result = ioctl(s, SIOCGIFMEDIA, &request);
    close(s);
    if (result < 0 || !(request.ifm_status & IFM_AVALID)) return nil;
    const char *type = "unknown";
    for (struct ifmedia_description *d = subtypes; d->ifmt_string; ++d)
        if (IFM_SUBTYPE(request.ifm_active) == d->ifmt_word) type = d->ifmt_string;
    NSMutableString *text = [NSMutableString stringWithUTF8String:type];
    for (struct ifmedia_description *d = options; d->ifmt_string; ++d)
        if (IFM_OPTIONS(request.ifm_active) & d->ifmt_word) [text appendFormat:@" %s", d->ifmt_string];
    return text;
}
)"},
        {"MachMessagesBootstrapKextsAndPeerCredentials", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <libkern/OSKextLib.h>
#include <mach/mach.h>
#include <servers/bootstrap.h>
#include <sys/socket.h>
#include <unistd.h>

int TDAskHelper(const char *service, int socket) {
    mach_port_t helper = MACH_PORT_NULL;
    kern_return_t result = bootstrap_look_up(bootstrap_port, service, &helper);
    if (result != BOOTSTRAP_SUCCESS) return result == BOOTSTRAP_UNKNOWN_SERVICE ? -1 : -2;
    struct {
        mach_msg_header_t header;
        mach_msg_trailer_t trailer;
    } message = {0};
    message.header.msgh_bits = MACH_MSGH_BITS(MACH_MSG_TYPE_COPY_SEND, 0);
    message.header.msgh_size = sizeof message.header;
    message.header.msgh_remote_port = helper;
    message.header.msgh_id = 1;
    mach_msg_return_t sent = mach_msg(&message.header, MACH_SEND_MSG | MACH_SEND_TIMEOUT, message.header.msgh_size,
                                      0, MACH_PORT_NULL, 100, MACH_PORT_NULL);
    uid_t user = 0;
    gid_t group = 0;
    if (getpeereid(socket, &user, &group) != 0 || issetugid()) return -3;
    OSReturn kext = (sent == MACH_MSG_SUCCESS) ? kOSReturnSuccess : kOSKextReturnNotFound;
    return err_get_code(kext) + (int)getsid(0);
}
)"},
        {"AppleEventRegistryFileNotificationsAndOSTypes", onMac(), R"(
#import <Foundation/Foundation.h>
#import <CoreServices/CoreServices.h>

void TDRevealChange(NSAppleEventDescriptor *event, NSString *folder, NSString *fourCharacters) {
    NSAppleEventDescriptor *position = [event paramDescriptorForKeyword:keyAEPosition];
    DescType kinds[] = {cDocument, cWindow, pName, formAbsolutePosition, kAEAll};
    if (position != nil && [event eventClass] == kAECoreSuite && [event eventID] == kAECreateElement) {
        FNNotifyByPath((const UInt8 *)folder.fileSystemRepresentation, kFNDirectoryModifiedMessage, kNilOptions);
    }
    OSType type = UTGetOSTypeFromString((__bridge CFStringRef)fourCharacters);
    CFStringRef back = UTCreateStringForOSType(type + kinds[0]);
    if (back != NULL) CFRelease(back);
}
)"},
        {"SpotlightItemsAndQueries", onMac(), R"(
#import <Foundation/Foundation.h>
#import <CoreServices/CoreServices.h>

NSArray *TDFindApplications(NSString *bundleIdentifier, NSString *download) {
    MDItemRef item = MDItemCreateWithURL(kCFAllocatorDefault, (__bridge CFURLRef)[NSURL fileURLWithPath:download]);
    NSArray *origins = CFBridgingRelease(MDItemCopyAttribute(item, kMDItemWhereFroms));
    CFRelease(item);
    NSString *text = [NSString stringWithFormat:@"%@ == '%@'", (__bridge NSString *)kMDItemCFBundleIdentifier,
                                                bundleIdentifier];
    MDQueryRef query = MDQueryCreate(kCFAllocatorDefault, (__bridge CFStringRef)text, NULL, NULL);
    MDQuerySetSearchScope(query, (__bridge CFArrayRef)@[ (__bridge id)kMDQueryScopeComputer ], 0);
    NSMutableArray *paths = [NSMutableArray arrayWithArray:origins ?: @[]];
    if (MDQueryExecute(query, kMDQuerySynchronous)) {
        for (CFIndex index = 0; index < MDQueryGetResultCount(query); index++) {
            MDItemRef found = (MDItemRef)MDQueryGetResultAtIndex(query, index);
            [paths addObject:CFBridgingRelease(MDItemCopyAttribute(found, kMDItemPath))];
        }
    }
    CFRelease(query);
    return paths;
}
)"},
        {"MetadataQueriesOfSpotlightWithGroupsAndValueLists", onMac(), R"(
#import <Foundation/Foundation.h>

@interface TDSearch : NSObject <NSMetadataQueryDelegate>
@property NSMetadataQuery *query;
@end

@implementation TDSearch
- (instancetype)init {
    if ((self = [super init])) {
        _query = [[NSMetadataQuery alloc] init];
        _query.delegate = self;
        _query.operationQueue = [NSOperationQueue new];
        _query.searchScopes = @[ NSMetadataQueryUserHomeScope, NSMetadataQueryIndexedLocalComputerScope ];
        _query.sortDescriptors = @[ [NSSortDescriptor sortDescriptorWithKey:NSMetadataItemFSNameKey ascending:YES] ];
        _query.valueListAttributes = @[ NSMetadataItemKindKey ];
        _query.groupingAttributes = @[ NSMetadataItemContentTypeKey, NSMetadataItemAuthorsKey ];
        _query.notificationBatchingInterval = 0.5;
        _query.predicate = [NSPredicate predicateWithFormat:@"%K == %@", NSMetadataItemCFBundleIdentifierKey, @"a.b"];
        [[NSNotificationCenter defaultCenter] addObserver:self selector:@selector(finished:)
                                                     name:NSMetadataQueryDidFinishGatheringNotification
                                                   object:_query];
    }
    return self;
}
- (id)metadataQuery:(NSMetadataQuery *)query replacementValueForAttribute:(NSString *)name value:(id)value {
    return [name isEqualToString:NSMetadataItemGPSDifferentalKey] ? @NO : value;
}
- (void)finished:(NSNotification *)note {
    NSArray *added = note.userInfo[NSMetadataQueryUpdateAddedItemsKey];
    if (!self.query.isGathering && self.query.started && !self.query.stopped && added.count == 0) {
        [self.query disableUpdates];
        for (NSUInteger index = 0; index < self.query.resultCount; index++) {
            NSMetadataItem *item = [self.query resultAtIndex:index];
            NSDictionary<NSString *, id> *values = [item valuesForAttributes:item.attributes];
            NSLog(@"%@ %@", [item valueForAttribute:NSMetadataItemPathKey], values[NSMetadataItemFSSizeKey]);
        }
        for (NSMetadataQueryResultGroup *group in self.query.groupedResults) {
            NSLog(@"%@ %@ %lu %@", group.attribute, group.value, (unsigned long)group.resultCount, group.subgroups);
        }
        for (NSMetadataQueryAttributeValueTuple *tuple in self.query.valueLists[NSMetadataItemKindKey]) {
            NSLog(@"%@ %@ %lu", tuple.attribute, tuple.value, (unsigned long)tuple.count);
        }
        [self.query enableUpdates];
        [self.query stopQuery];
    }
}
@end

NSMetadataItem *TDItemAt(NSURL *url) { return [[NSMetadataItem alloc] initWithURL:url]; }
)"},
        {"MetadataQueriesOfICloudDocuments", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>

BOOL TDWatchDocuments(id observer, SEL selector) {
    NSMetadataQuery *query = [NSMetadataQuery new];
    query.searchScopes = @[ NSMetadataQueryUbiquitousDocumentsScope ];
    query.predicate = [NSPredicate predicateWithFormat:@"%K LIKE '*.txt'", NSMetadataItemFSNameKey];
    [[NSNotificationCenter defaultCenter] addObserver:observer selector:selector
                                                 name:NSMetadataQueryDidUpdateNotification object:query];
    [query enumerateResultsUsingBlock:^(NSMetadataItem *item, NSUInteger index, BOOL *stop) {
        NSString *status = [item valueForAttribute:NSMetadataUbiquitousItemDownloadingStatusKey];
        NSURL *url = [item valueForAttribute:NSMetadataItemURLKey];
        if (![status isEqualToString:NSMetadataUbiquitousItemDownloadingStatusCurrent]) {
            [[NSFileManager defaultManager] startDownloadingUbiquitousItemAtURL:url error:NULL];
        }
        *stop = [[item valueForAttribute:NSMetadataUbiquitousItemHasUnresolvedConflictsKey] boolValue];
    }];
    return [query startQuery];
}
)"},
        {"CoreFoundationDatesTimeZonesAndCalendars", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <CoreFoundation/CoreFoundation.h>

CFStringRef TDCopyLocalTime(CFAbsoluteTime at) {
    CFLocaleRef locale = CFLocaleCopyCurrent();
    CFDateFormatterRef formatter =
        CFDateFormatterCreate(kCFAllocatorDefault, locale, kCFDateFormatterMediumStyle, kCFDateFormatterShortStyle);
    CFTimeZoneRef zone = CFTimeZoneCopySystem();
    CFDateFormatterSetProperty(formatter, kCFDateFormatterTimeZone, zone);
    CFCalendarRef calendar = CFCalendarCreateWithIdentifier(kCFAllocatorDefault, kCFGregorianCalendar);
    CFCalendarSetTimeZone(calendar, zone);
    int hour = 0;
    CFCalendarDecomposeAbsoluteTime(calendar, at, "H", &hour);
    CFDateFormatterRef iso = CFDateFormatterCreateISO8601Formatter(kCFAllocatorDefault,
                                                                   kCFISO8601DateFormatWithInternetDateTime);
    CFStringRef text = hour < 12 ? CFDateFormatterCreateStringWithAbsoluteTime(kCFAllocatorDefault, formatter, at)
                                 : CFDateFormatterCreateStringWithAbsoluteTime(kCFAllocatorDefault, iso, at);
    CFRelease(iso);
    CFRelease(calendar);
    CFRelease(zone);
    CFRelease(formatter);
    CFRelease(locale);
    return text;
}
)"},
        {"IndexedSearchesEncodingDetectionAndBackupExclusion", onMac(), R"(
#import <Foundation/Foundation.h>
#import <CoreServices/CoreServices.h>

NSString *TDReadAndExclude(NSArray<NSURL *> *downloads, NSData *data) {
    NSIndexSet *finished = [downloads indexesOfObjectsWithOptions:NSEnumerationConcurrent
                                                      passingTest:^BOOL(NSURL *url, NSUInteger index, BOOL *stop) {
                                                          return url.isFileURL;
                                                      }];
    NSUInteger first = [downloads indexOfObjectAtIndexes:finished
                                                 options:0
                                             passingTest:^BOOL(NSURL *url, NSUInteger index, BOOL *stop) {
                                                 return url.pathExtension.length > 0;
                                             }];
    if (first != NSNotFound) CSBackupSetItemExcluded((__bridge CFURLRef)downloads[first], true, false);
    NSString *text = nil;
    BOOL lossy = NO;
    NSDictionary *options = @{NSStringEncodingDetectionSuggestedEncodingsKey : @[ @(NSUTF8StringEncoding) ]};
    [NSString stringEncodingForData:data encodingOptions:options convertedString:&text usedLossyConversion:&lossy];
    return text;
}
)"},
        {"FileSecurityThroughFoundationAndOlderDigests", onMac(), R"(
#import <Foundation/Foundation.h>
#import <CommonCrypto/CommonDigest.h>

BOOL TDHasExtendedACL(const char *path, NSData *data, unsigned char digest[CC_MD4_DIGEST_LENGTH]) {
    acl_t acl = acl_get_link_np(path, ACL_TYPE_EXTENDED);
    acl_entry_t entry;
    int result = acl != NULL ? acl_get_entry(acl, ACL_FIRST_ENTRY, &entry) : -1;
    if (acl != NULL) acl_free((void *)acl);
    CFFileSecurityRef security = CFFileSecurityCreate(kCFAllocatorDefault);
    mode_t mode = 0;
    CFFileSecurityGetMode(security, &mode);
    CFFileSecurityClearProperties(security, kCFFileSecurityClearAccessControlList);
    CFRelease(security);
    CC_MD4_CTX context;
    CC_MD4_Init(&context);
    CC_MD4_Update(&context, data.bytes, (CC_LONG)data.length);
    CC_MD4_Final(digest, &context);
    unsigned char older[CC_MD2_DIGEST_LENGTH];
    CC_MD2(data.bytes, (CC_LONG)data.length, older);
    return result == 0 && mode != 0 && older[0] == digest[0];
}
)"},
        {"RandomNumberSeedsFromTheKernel", onMac("c"), R"(
#include <stdlib.h>

long TDShuffleSeed(int fromDevice) {
    if (fromDevice) {
        srandomdev();
        sranddev();
    } else {
        srandom(42);
    }
    return random() + rand();
}
)"},
        // An HTML parser's look-up of an entity name in a sorted table, compared by a block.
        {"BinarySearchOfASortedTableWithABlock", onMac(), R"(
#import <Foundation/Foundation.h>
#include <stdlib.h>

typedef struct { const char *name; unsigned short value; } TDEntity;
static const TDEntity TDEntities[] = {{"amp", '&'}, {"gt", '>'}, {"lt", '<'}};
static int (^TDEntityComparator)(const void *, const void *) = ^int(const void *key, const void *element) {
    return strcmp(key, ((const TDEntity *)element)->name);
};

unsigned short TDEntityValue(const char *name) {
    const TDEntity *match = bsearch_b(name, TDEntities, sizeof TDEntities / sizeof TDEntities[0], sizeof TDEntities[0],
                                      TDEntityComparator);
    return match ? match->value : 0;
}
)"},
        {"CalendarTimeFromTheMachClockService", onMac("c"), R"(
#include <mach/clock.h>
#include <mach/mach.h>
#include <time.h>

unsigned long long TDCalendarNanoseconds(void) {
    clock_serv_t calendar;
    mach_timespec_t now;
    host_get_clock_service(mach_host_self(), CALENDAR_CLOCK, &calendar);
    clock_get_time(calendar, &now);
    mach_port_deallocate(mach_task_self(), calendar);
    return now.tv_sec * NSEC_PER_SEC + now.tv_nsec;
}
)"},
        {"LockFreeQueuesDiskRequestsDeviceNamesAndPageSize", onMac(), R"(
#import <Foundation/Foundation.h>
#include <libkern/OSAtomic.h>
#include <sys/disk.h>
#include <sys/ioctl.h>
#include <sys/param.h>
#include <sys/stat.h>
#include <stdlib.h>

typedef struct TDBlock {
    struct TDBlock *next;
    size_t length;
} TDBlock;
static OSQueueHead TDFreeBlocks = OS_ATOMIC_QUEUE_INIT;

unsigned long long TDDeviceLength(int descriptor, struct stat *info, NSCoder *coder, NSInputStream *stream) {
    TDBlock *block = OSAtomicDequeue(&TDFreeBlocks, offsetof(TDBlock, next));
    if (block == NULL) block = malloc(sizeof *block);
    OSAtomicEnqueue(&TDFreeBlocks, block, offsetof(TDBlock, next));
    OSMemoryBarrier();
    uint32_t blockSize = 0;
    uint64_t blockCount = 0;
    if (ioctl(descriptor, DKIOCGETBLOCKSIZE, &blockSize) < 0 || ioctl(descriptor, DKIOCGETBLOCKCOUNT, &blockCount) < 0)
        return 0;
    char name[64];
    if (devname_r(info->st_rdev, S_IFCHR, name, sizeof name) == NULL) return 0;
    unsigned long overflow = blockSize % PAGE_SIZE;
    NSUInteger length = 0;
    const void *bytes = [coder decodeBytesWithReturnedLength:&length];
    [coder encodeBytes:bytes length:length];
    id settings = [NSJSONSerialization JSONObjectWithStream:stream options:0 error:NULL];
    return blockCount * blockSize + overflow + (settings != nil);
}
)"},
        {"UTF8ValidationAndHTTPMessagesThroughFoundationOnTV", on("AppleTVOS", "arm64-apple-tvos12.0"), R"(
#import <Foundation/Foundation.h>
#import <unicode/utf8.h>

@interface TDSocket : NSObject
@property (nullable, nonatomic, assign, readonly) CFHTTPMessageRef receivedHTTPHeaders;
@end

int32_t TDValidPrefix(NSData *data) {
    const uint8_t *text = data.bytes;
    int32_t size = (int32_t)data.length, offset = 0, lastOffset = 0;
    UChar32 codepoint = 1;
    while (offset < size && codepoint > 0) {
        lastOffset = offset;
        U8_NEXT(text, offset, size, codepoint);
    }
    if (codepoint == U_SENTINEL && U8_IS_LEAD(text[lastOffset])) {
        uint8_t lead = text[lastOffset];
        U8_MASK_LEAD_BYTE(lead, U8_COUNT_TRAIL_BYTES(lead));
        for (int32_t index = lastOffset + 1; index < offset; index++) {
            if (U8_IS_SINGLE(text[index]) || !U8_IS_TRAIL(text[index])) return -1;
        }
    }
    uint8_t encoded[U8_MAX_LENGTH];
    int32_t written = 0;
    UBool failed = FALSE;
    U8_APPEND(encoded, written, U8_MAX_LENGTH, 0x1f600, failed);
    CFHTTPMessageRef message = CFHTTPMessageCreateEmpty(NULL, NO);
    CFHTTPMessageAppendBytes(message, data.bytes, (CFIndex)data.length);
    NSInteger status = CFHTTPMessageIsHeaderComplete(message) ? CFHTTPMessageGetResponseStatusCode(message) : 0;
    CFRelease(message);
    return failed ? -1 : lastOffset + written + (int32_t)status;
}
)"},
        {"TaskAndThreadInformationAndInterfaceCounters", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>
#include <ifaddrs.h>
#include <mach/mach.h>
#include <net/if.h>
#include <sys/socket.h>

float TDUsage(uint64_t *received, uint64_t *sent) {
    task_info_data_t taskInformation;
    mach_msg_type_number_t count = TASK_INFO_MAX;
    if (task_info(mach_task_self(), TASK_BASIC_INFO, (task_info_t)taskInformation, &count) != KERN_SUCCESS) return -1;
    thread_array_t threads;
    mach_msg_type_number_t threadCount;
    if (task_threads(mach_task_self(), &threads, &threadCount) != KERN_SUCCESS) return -1;
    float total = 0;
    for (mach_msg_type_number_t index = 0; index < threadCount; index++) {
        thread_info_data_t threadInformation;
        mach_msg_type_number_t threadInformationCount = THREAD_INFO_MAX;
        thread_info(threads[index], THREAD_BASIC_INFO, (thread_info_t)threadInformation, &threadInformationCount);
        thread_basic_info_t basic = (thread_basic_info_t)threadInformation;
        if (!(basic->flags & TH_FLAGS_IDLE)) total += basic->cpu_usage / (float)TH_USAGE_SCALE;
    }
    vm_deallocate(mach_task_self(), (vm_offset_t)threads, threadCount * sizeof(thread_t));
    struct ifaddrs *addresses;
    if (getifaddrs(&addresses) == 0) {
        for (const struct ifaddrs *cursor = addresses; cursor != NULL; cursor = cursor->ifa_next) {
            if (cursor->ifa_addr->sa_family == AF_LINK) {
                const struct if_data *data = cursor->ifa_data;
                *received += data->ifi_ibytes;
                *sent += data->ifi_obytes;
            }
        }
        freeifaddrs(addresses);
    }
    return total;
}
)"},
        {"GeometryKeyedCodingAndTheUbiquitousStore", onMac(), R"(
#import <Foundation/Foundation.h>

@interface TDFrame : NSObject <NSCoding>
@property NSRect frame;
@property NSPoint anchor;
@property NSSize minimumSize;
@end

@implementation TDFrame
- (instancetype)initWithCoder:(NSCoder *)coder {
    if ((self = [super init])) {
        _frame = coder.allowsKeyedCoding ? [coder decodeRectForKey:@"frame"] : [coder decodeRect];
        _anchor = [coder decodePointForKey:@"anchor"];
        _minimumSize = [coder decodeSizeForKey:@"minimumSize"];
    }
    return self;
}
- (void)encodeWithCoder:(NSCoder *)coder {
    [coder encodeRect:_frame forKey:@"frame"];
    [coder encodePoint:_anchor forKey:@"anchor"];
    [coder encodeSize:_minimumSize forKey:@"minimumSize"];
}
- (void)storeDidChange:(NSNotification *)notification {
    NSInteger reason = [notification.userInfo[NSUbiquitousKeyValueStoreChangeReasonKey] integerValue];
    if (reason == NSUbiquitousKeyValueStoreAccountChange || reason == NSUbiquitousKeyValueStoreServerChange) {
        NSUbiquitousKeyValueStore *store = [NSUbiquitousKeyValueStore defaultStore];
        [store setString:NSStringFromRect(_frame) forKey:@"frame"];
        [store synchronize];
    }
}
@end
)"},
        {"TclInterpreterWithCommandsAndTimeLimits", onMac(), R"(
#import <Foundation/Foundation.h>
#import <tcl.h>
#import <tclTomMath.h>

static int TDLengthCommand(ClientData clientData, Tcl_Interp *interp, int objc, struct Tcl_Obj *CONST *objv) {
    long length = 0;
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "length");
        return TCL_ERROR;
    }
    if (Tcl_GetLongFromObj(interp, objv[1], &length) != TCL_OK) return TCL_ERROR;
    Tcl_SetObjResult(interp, length < 0 ? Tcl_ObjPrintf("Length must be >= 0, but was %ld", length)
                                        : Tcl_NewWideIntObj(length));
    return length < 0 ? TCL_ERROR : TCL_OK;
}

NSString *TDRunTemplate(NSString *path, id owner) {
    Tcl_Interp *interp = Tcl_CreateInterp();
    if (Tcl_Init(interp) != TCL_OK) return @(Tcl_GetStringResult(interp));
    Tcl_CmdInfo info;
    if (Tcl_GetCommandInfo(interp, "length", &info) == 0) {
        Tcl_CreateObjCommand(interp, "length", TDLengthCommand, (__bridge ClientData)owner, NULL);
    }
    Tcl_LimitTypeSet(interp, TCL_LIMIT_TIME);
    Tcl_Time limit;
    Tcl_GetTime(&limit);
    limit.sec += 10;
    Tcl_LimitSetTime(interp, &limit);
    NSString *message = nil;
    const int result = Tcl_EvalFile(interp, path.fileSystemRepresentation);
    if (result != TCL_OK) {
        Tcl_Obj *options = Tcl_GetReturnOptions(interp, result);
        Tcl_Obj *key = Tcl_NewStringObj("-errorinfo", -1);
        Tcl_Obj *value = NULL;
        Tcl_IncrRefCount(key);
        Tcl_DictObjGet(NULL, options, key, &value);
        Tcl_DecrRefCount(key);
        if (value != NULL) message = @(Tcl_GetStringFromObj(value, NULL));
    }
    Tcl_DeleteInterp(interp);
    return message;
}
)"},
        {"MeasurementsPersonNamesAndNetworkByteOrderThroughFoundation", on("AppleTVOS", "arm64-apple-tvos12.0"), R"(
#import <Foundation/Foundation.h>

double TDRadians(double degrees, NSData *header, NSPersonNameComponents *name) {
    uint32_t length = ntohl(*(const uint32_t *)header.bytes);
#if BYTE_ORDER == LITTLE_ENDIAN
    uint16_t port = htons(8080);
#endif
    NSMeasurement<NSUnitAngle *> *angle = [[NSMeasurement alloc] initWithDoubleValue:degrees
                                                                                unit:[NSUnitAngle degrees]];
    double radians = [angle measurementByConvertingToUnit:[NSUnitAngle radians]].doubleValue;
    NSMeasurementFormatter *formatter = [[NSMeasurementFormatter alloc] init];
    formatter.unitOptions = NSMeasurementFormatterUnitOptionsProvidedUnit;
    NSString *distance = [formatter
        stringFromMeasurement:[[NSMeasurement alloc] initWithDoubleValue:3 unit:NSUnitLength.kilometers]];
    NSString *written =
        [NSPersonNameComponentsFormatter localizedStringFromPersonNameComponents:name
                                                                           style:NSPersonNameComponentsFormatterStyleShort
                                                                         options:0];
    return radians + length + port + distance.length + written.length + name.givenName.length;
}
)"},
        {"NetworkFrameworkListenersAndConnections", on("iPhoneOS", "arm64-apple-ios13.0"), R"(
#import <Foundation/Foundation.h>
#import <Network/Network.h>

@interface TDServer : NSObject
@property (nonatomic, nullable) nw_listener_t listener;
@property (nonatomic) NSMutableArray<nw_connection_t> *connections;
@end

@implementation TDServer
- (void)listenOnPort:(uint16_t)port {
    nw_parameters_t parameters =
        nw_parameters_create_secure_tcp(NW_PARAMETERS_DISABLE_PROTOCOL, NW_PARAMETERS_DEFAULT_CONFIGURATION);
    nw_parameters_set_local_endpoint(parameters, nw_endpoint_create_host("127.0.0.1", @(port).stringValue.UTF8String));
    self.listener = nw_listener_create(parameters);
    nw_listener_set_queue(self.listener, dispatch_get_main_queue());
    nw_listener_set_state_changed_handler(self.listener, ^(nw_listener_state_t state, nw_error_t error) {
        if (state == nw_listener_state_failed && error != nil) {
            NSLog(@"%@ on %u", (__bridge_transfer NSError *)nw_error_copy_cf_error(error),
                  nw_listener_get_port(self.listener));
        }
    });
    nw_listener_set_new_connection_handler(self.listener, ^(nw_connection_t connection) {
        [self.connections addObject:connection];
        nw_connection_set_queue(connection, dispatch_get_main_queue());
        nw_connection_set_state_changed_handler(connection, ^(nw_connection_state_t state, nw_error_t error) {
            if (state == nw_connection_state_failed || state == nw_connection_state_cancelled) {
                nw_connection_cancel(connection);
            }
        });
        nw_connection_start(connection);
        nw_connection_receive(connection, 1, UINT32_MAX,
                              ^(dispatch_data_t content, nw_content_context_t context, bool complete, nw_error_t error) {
                                  nw_connection_send(connection, content, NW_CONNECTION_DEFAULT_MESSAGE_CONTEXT, true,
                                                     ^(nw_error_t sendError) {
                                                     });
                              });
    });
    nw_listener_start(self.listener);
}
@end
)"},
        // A chat transcript kept as an XML tree and shown through an XSLT style sheet (libxslt and EXSLT are macOS's,
        // found, as libxml2, through usr/include/libxml2 on the header search path).
        {"XSLTStyleSheetsOverLibXMLTranscripts",
         ParseSettings{"MacOSX",
                       "x86_64-apple-macosx10.13",
                       "objective-c",
                       false,
                       false,
                       {"-I" + sdkPath("MacOSX") + "/usr/include/libxml2"}},
         R"(
#import <Foundation/Foundation.h>
#import <libxml/parser.h>
#import <libxml/tree.h>
#import <libxslt/transform.h>
#import <libxslt/xslt.h>
#import <libxslt/xsltutils.h>
#import <libexslt/exslt.h>

static xsltStylesheetPtr TDStyle = NULL;

void TDSetUpTranscripts(void) {
    xmlInitParser();
    xmlSubstituteEntitiesDefault(1);
    xmlLoadExtDtdDefaultValue = XML_DETECT_IDS | XML_COMPLETE_ATTRS;
    exsltRegisterAll();
}

void TDSetStyle(NSURL *location) {
    if (TDStyle) xsltFreeStylesheet(TDStyle);
    TDStyle = location.absoluteString.length ? xsltParseStylesheetFile((const xmlChar *)location.fileSystemRepresentation) : NULL;
    if (TDStyle) ((xsltStylesheetPtr)TDStyle)->indent = 0;
}

NSString *TDTransform(xmlDocPtr log, NSDictionary *parameters) {
    const char **params = calloc(parameters.count * 2 + 1, sizeof(char *));
    NSUInteger i = 0;
    for (NSString *key in parameters) {
        params[i++] = key.UTF8String;
        params[i++] = [parameters[key] UTF8String];
    }
    xmlNode *last = xmlGetLastChild(xmlDocGetRootElement(log));
    if (last && last->type == XML_ELEMENT_NODE && !strcmp("envelope", (char *)last->name)) {
        xmlNode *message = xmlGetLastChild(last);
        (void)message;
    }
    NSString *ret = nil;
    xmlDocPtr res = NULL;
    xmlChar *result = NULL;
    int len = 0;
    if ((res = xsltApplyStylesheet(TDStyle, log, params))) {
        xsltSaveResultToString(&result, &len, res, TDStyle);
        xmlFreeDoc(res);
    }
    if (result) {
        ret = [[NSString alloc] initWithBytes:result length:len encoding:NSUTF8StringEncoding];
        xmlFree(result);
    }
    free(params);
    return ret;
}
)"},
        {"LibXMLTreesXPathExtensionsAndWriters",
         ParseSettings{"iPhoneOS",
                       "arm64-apple-ios12.0",
                       "objective-c",
                       true,
                       false,
                       {"-I" + sdkPath("iPhoneOS") + "/usr/include/libxml2"}},
         R"(
#import <Foundation/Foundation.h>
#import <libxml/HTMLparser.h>
#import <libxml/encoding.h>
#import <libxml/parser.h>
#import <libxml/tree.h>
#import <libxml/xmlwriter.h>
#import <libxml/xpath.h>
#import <libxml/xpathInternals.h>

static void TDEndsWith(xmlXPathParserContextPtr ctxt, int nargs) {
    if (nargs != 2) {
        xmlXPatherror(ctxt, __FILE__, __LINE__, XPATH_INVALID_ARITY);
        return;
    }
    xmlChar *suffix = xmlXPathPopString(ctxt);
    xmlChar *input = xmlXPathPopString(ctxt);
    if (suffix == NULL || input == NULL || xmlXPathCheckError(ctxt)) {
        xmlXPathReturnEmptyString(ctxt);
        return;
    }
    xmlXPathReturnBoolean(ctxt, [@((const char *)input) hasSuffix:@((const char *)suffix)]);
    xmlFree(suffix);
    xmlFree(input);
}

NSArray<NSString *> *TDQuery(NSString *expression) {
    xmlDocPtr document = NULL;
    xmlTextWriterPtr writer = xmlNewTextWriterDoc(&document, 0);
    if (xmlTextWriterStartDocument(writer, NULL, "UTF-8", NULL) < 0) return nil;
    xmlTextWriterStartElement(writer, BAD_CAST "root");
    xmlTextWriterWriteAttribute(writer, BAD_CAST "name", BAD_CAST "value");
    xmlTextWriterEndElement(writer);
    xmlTextWriterEndDocument(writer);
    xmlFreeTextWriter(writer);
    xmlXPathContextPtr context = xmlXPathNewContext(document);
    xmlXPathRegisterFunc(context, BAD_CAST "ends-with", TDEndsWith);
    xmlXPathObjectPtr result = xmlXPathEvalExpression((const xmlChar *)expression.UTF8String, context);
    NSMutableArray<NSString *> *values = [NSMutableArray array];
    if (result != NULL && result->type == XPATH_NODESET && !xmlXPathNodeSetIsEmpty(result->nodesetval)) {
        for (int index = 0; index < result->nodesetval->nodeNr; index++) {
            xmlChar *content = xmlNodeGetContent(result->nodesetval->nodeTab[index]);
            [values addObject:@((const char *)content)];
            xmlFree(content);
        }
    }
    xmlChar *text = NULL;
    int size = 0;
    xmlDocDumpFormatMemory(document, &text, &size, 1);
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(context);
    xmlFreeDoc(document);
    xmlFreeDoc(xmlReadMemory((const char *)text, size, NULL, NULL, XML_PARSE_NOBLANKS));
    xmlFreeDoc(htmlReadMemory("<p>x</p>", 8, NULL, "UTF-8", HTML_PARSE_NOERROR | HTML_PARSE_RECOVER));
    xmlFree(text);
    return values;
}

// Copies of a node's parts, as an XML wrapper's -copy makes them, and its output options.
void TDCopyParts(xmlNodePtr node, xmlDocPtr document, BOOL expandEmpty) {
    initGenericErrorDefaultFunc(NULL);
    xmlAttrPtr attribute = xmlCopyProp(NULL, node->properties);
    xmlNsPtr ns = xmlCopyNamespace(node->nsDef);
    xmlDtdPtr dtd = xmlCopyDtd(xmlGetIntSubset(document));
    xmlFreeProp(attribute);
    xmlFreeNs(ns);
    xmlFreeDtd(dtd);
    xmlSaveNoEmptyTags = expandEmpty ? 1 : 0;
}
)"},
        // An HTTP cache's expiry date from a response's max-age, written with the NSDate method of iOS 2 that
        // -dateByAddingTimeInterval: replaced (ASIHTTPRequest).
        {"DatesAddingATimeIntervalTheOldWay", on("iPhoneOS", "arm64-apple-ios12.0"), R"(
#import <Foundation/Foundation.h>

NSDate *TDExpiryDate(NSDictionary<NSString *, NSString *> *headers) {
    NSDate *date = [NSDate date];
    NSTimeInterval maxAge = [headers[@"Cache-Control"] doubleValue];
    return maxAge > 0 ? [date addTimeInterval:maxAge] : [date dateByAddingTimeInterval:60];
}
)"},
        // A web page downloader (ASIWebPageRequest) saves the HTML it rewrote without the XML declaration, to the file
        // it downloads to or to a buffer.
        {"LibXMLSaveContextsWithoutTheDeclaration",
         ParseSettings{"iPhoneOS",
                       "arm64-apple-ios12.0",
                       "objective-c",
                       false,
                       false,
                       {"-I" + sdkPath("iPhoneOS") + "/usr/include/libxml2"}},
         R"(
#import <Foundation/Foundation.h>
#import <libxml/HTMLparser.h>
#import <libxml/xmlsave.h>

NSData *TDSaveDocument(xmlDocPtr doc, NSString *destination) {
    xmlSaveCtxtPtr saveContext;
    if (destination) {
        saveContext = xmlSaveToFd([[NSFileHandle fileHandleForWritingAtPath:destination] fileDescriptor], NULL,
                                  XML_SAVE_NO_DECL);
        xmlSaveDoc(saveContext, doc);
        xmlSaveClose(saveContext);
        return nil;
    }
    xmlBufferPtr buffer = xmlBufferCreate();
    saveContext = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_HTML);
    long written = xmlSaveTree(saveContext, xmlDocGetRootElement(doc));
    xmlSaveFlush(saveContext);
    xmlSaveClose(saveContext);
    NSData *data = written < 0 ? nil : [[[NSData alloc] initWithBytes:buffer->content length:buffer->use] autorelease];
    xmlBufferFree(buffer);
    return data;
}
)"},
        // What a network client logs of each transaction of a request: the TLS version and cipher suite the
        // connection agreed on, boxed as numbers (PubNub's URL session transport).
        {"NegotiatedTLSVersionOfATransactionsMetrics", on("iPhoneOS", "arm64-apple-ios13.0"), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

NSDictionary<NSString *, id> *TDTransactionData(NSURLSessionTaskTransactionMetrics *transaction) {
    NSMutableDictionary<NSString *, id> *data = [NSMutableDictionary dictionary];
    if (transaction.negotiatedTLSProtocolVersion) data[@"tlsProtocolVersion"] = transaction.negotiatedTLSProtocolVersion;
    if (transaction.negotiatedTLSCipherSuite) data[@"tlsCipherSuite"] = transaction.negotiatedTLSCipherSuite;
    BOOL modern = transaction.negotiatedTLSProtocolVersion.unsignedShortValue >= tls_protocol_version_TLSv13;
    data[@"modern"] = @(modern);
    return data;
}
)"},
        // An XML wrapper that includes only the tree header and reads documents from memory and through its own read
        // and close callbacks (KissXML as MiniKeePass extends it): the tree brings the allocator, the globals and with
        // them the parser and its input callbacks, as in libxml2.
        {"LibXMLDocumentsReadThroughCallbacksFromTheTreeHeader",
         ParseSettings{"iPhoneOS",
                       "arm64-apple-ios12.0",
                       "objective-c",
                       true,
                       false,
                       {"-I" + sdkPath("iPhoneOS") + "/usr/include/libxml2"}},
         R"(
#import <Foundation/Foundation.h>
#import <libxml/tree.h>

static int TDRead(void *context, char *buffer, int length) {
    NSInputStream *stream = (__bridge NSInputStream *)context;
    return (int)[stream read:(uint8_t *)buffer maxLength:(NSUInteger)length];
}

static int TDClose(void *context) {
    [(__bridge NSInputStream *)context close];
    return 0;
}

xmlDocPtr TDReadDocument(NSInputStream *stream, NSData *fallback, NSUInteger mask) {
    xmlInputReadCallback read = TDRead;
    xmlInputCloseCallback close = TDClose;
    xmlDocPtr doc = xmlReadIO(read, close, (__bridge void *)stream, NULL, NULL, (int)mask);
    if (doc == NULL) doc = xmlParseMemory([fallback bytes], (int)[fallback length]);
    return doc;
}
)"},
        {"FileControlThroughCocoaAndChildStatusThroughStdlib", onMac(), R"(
#import <Cocoa/Cocoa.h>

int TDWriteExclusively(const char *path) {
    int descriptor = open(path, O_CREAT | O_WRONLY | O_NOFOLLOW, 0600);
    fcntl(descriptor, F_SETFL, O_NONBLOCK);
    int status = 0;
    if (waitpid(-1, &status, WNOHANG) > 0 && WIFEXITED(status)) return WEXITSTATUS(status);
    return descriptor;
}

// Preallocating a download's file, uncached, as a torrent client does; and writing to a locked stream.
int TDPreallocate(int descriptor, off_t length, FILE *log) {
    fstore_t store = {F_ALLOCATECONTIG, F_PEOFPOSMODE, 0, length, 0};
    if (fcntl(descriptor, F_PREALLOCATE, &store) == -1) {
        store.fst_flags = F_ALLOCATEALL;
        fcntl(descriptor, F_PREALLOCATE, &store);
    }
    fcntl(descriptor, F_NOCACHE, 1);
    fcntl(descriptor, F_RDAHEAD, 0);
    flockfile(log);
    putc_unlocked('.', log);
    funlockfile(log);
    return (int)store.fst_bytesalloc;
}
)"},
        {"NetworkFiltersSystemExtensionsUnifiedLogAndAuditTokens",
         withModules(on("MacOSX", "x86_64-apple-macosx10.15")), R"TD(
@import Foundation;
@import OSLog;
@import NetworkExtension;
@import SystemExtensions;
@import Security;
#import <bsm/libbsm.h>
#import <libproc.h>

extern os_log_t logHandle;
os_log_t logHandle = NULL;

@interface TDFilter : NEFilterDataProvider <OSSystemExtensionRequestDelegate>
@end

@implementation TDFilter
- (void)startFilterWithCompletionHandler:(void (^)(NSError *error))completionHandler {
    logHandle = os_log_create("com.example.filter", "filter");
    NENetworkRule *rule = [[NENetworkRule alloc] initWithRemoteNetwork:nil remotePrefix:0 localNetwork:nil localPrefix:0 protocol:NENetworkRuleProtocolAny direction:NETrafficDirectionOutbound];
    NEFilterSettings *settings = [[NEFilterSettings alloc] initWithRules:@[[[NEFilterRule alloc] initWithNetworkRule:rule action:NEFilterActionFilterData]] defaultAction:NEFilterActionAllow];
    [self applySettings:settings completionHandler:^(NSError *error) { completionHandler(error); }];
}
- (NEFilterNewFlowVerdict *)handleNewFlow:(NEFilterFlow *)flow {
    NEFilterSocketFlow *socketFlow = (NEFilterSocketFlow *)flow;
    NWHostEndpoint *remote = (NWHostEndpoint *)socketFlow.remoteEndpoint;
    audit_token_t token = *(audit_token_t *)socketFlow.sourceAppAuditToken.bytes;
    pid_t pid = audit_token_to_pid(token);
    char path[PROC_PIDPATHINFO_MAXSIZE];
    proc_pidpath(pid, path, sizeof path);
    struct proc_vnodepathinfo info;
    proc_pidinfo(pid, PROC_PIDVNODEPATHINFO, 0, &info, PROC_PIDVNODEPATHINFO_SIZE);
    SecTaskRef task = SecTaskCreateWithAuditToken(kCFAllocatorDefault, token);
    if (task) CFRelease(task);
    os_log_debug(logHandle, "flow to %{public}@:%{public}@ from %s (%s)", remote.hostname, remote.port, path, info.pvi_cdir.vip_path);
    return [NEFilterNewFlowVerdict allowVerdict];
}
- (void)stopFilterWithReason:(NEProviderStopReason)reason completionHandler:(void (^)(void))completionHandler {
    if (reason == NEProviderStopReasonUserInitiated) os_log_error(logHandle, "stopped");
    completionHandler();
}
- (OSSystemExtensionReplacementAction)request:(OSSystemExtensionRequest *)request actionForReplacingExtension:(OSSystemExtensionProperties *)existing withExtension:(OSSystemExtensionProperties *)ext {
    return [existing.bundleShortVersion isEqualToString:ext.bundleShortVersion] ? OSSystemExtensionReplacementActionCancel : OSSystemExtensionReplacementActionReplace;
}
- (void)requestNeedsUserApproval:(OSSystemExtensionRequest *)request {}
- (void)request:(OSSystemExtensionRequest *)request didFinishWithResult:(OSSystemExtensionRequestResult)result {
    if (result == OSSystemExtensionRequestWillCompleteAfterReboot) return;
    NEFilterManager.sharedManager.providerConfiguration = [NEFilterProviderConfiguration new];
    NEFilterManager.sharedManager.providerConfiguration.filterSockets = YES;
    [NEFilterManager.sharedManager saveToPreferencesWithCompletionHandler:^(NSError *error) {}];
}
- (void)request:(OSSystemExtensionRequest *)request didFailWithError:(NSError *)error {}
@end
void TDActivate(id<OSSystemExtensionRequestDelegate> delegate) {
    OSSystemExtensionRequest *request = [OSSystemExtensionRequest activationRequestForExtension:@"com.example.filter" queue:dispatch_get_main_queue()];
    request.delegate = delegate;
    [OSSystemExtensionManager.sharedManager submitRequest:request];
}
)TD"},
        {"SocketFlowAddressesPOSIXErrorsOfCarbonAndMachOSlices",
         [] {
             // A lambda that is called on the spot, because the settings must be built in a
             // statement and then appended to before they can sit in the braced entry. It starts
             // from Objective-C with modules on an Intel macOS 10.15 target.
             ParseSettings settings = withModules(on("MacOSX", "x86_64-apple-macosx10.15"));
             // The snippet calls NEProvider's startSystemExtensionMode and macho_for_each_slice
             // without an @available check. This flag turns off clang's warning about unguarded
             // use of declarations that are newer than the deployment target, so only real errors
             // or other warnings count against the case. It goes after the deprecation switch in
             // the flag list.
             settings.extraArguments.push_back("-Wno-unguarded-availability-new");
             return settings;
         }(),
         R"TD(
@import Foundation;
@import NetworkExtension;
@import Carbon;
#import <mach-o/utils.h>
OSStatus SecTaskValidateForRequirement(SecTaskRef task, CFStringRef requirement);
int TDCheck(NEFilterSocketFlow *flow, const char *path, OSStatus status) {
    [NEProvider startSystemExtensionMode];
    struct sockaddr_in address; inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    struct in6_addr six = IN6ADDR_LOOPBACK_INIT;
    __block int slices = 0;
    macho_for_each_slice(path, ^(const struct mach_header *slice, uint64_t offset, size_t size, bool *stop) { slices++; });
    if (kPOSIXErrorENOENT == status) return -1;
    return IN_LOOPBACK(ntohl(address.sin_addr.s_addr)) + IN6_IS_ADDR_LOOPBACK(&six) + (flow.socketProtocol == IPPROTO_UDP) + (flow.socketFamily == AF_INET6) + slices;
}
)TD"},
        // A Carbon-era Mac app's C code: pascal callbacks, nil in plain C through MacTypes.h, the BSD sorts, the
        // cache hints of fork reads, a volume's capabilities read with getattrlist, a reachability callback
        // written with the old connection flags, and a HID device read through the plug-in interfaces and a queue.
        {"CarbonEraCallbacksSortsVolumesAndPlugInHIDQueues", onMac("c"), R"TD(
#include <CoreServices/CoreServices.h>
#include <SystemConfiguration/SystemConfiguration.h>
#include <IOKit/IOCFPlugIn.h>
#include <IOKit/hid/IOHIDLib.h>
#include <sys/attr.h>
#include <stdlib.h>
#include <string.h>

static pascal OSStatus TDAppSwitched(void *userData) { return userData == nil ? paramErr : noErr; }

static int TDCompare(const void *a, const void *b) { return *(const int *)a - *(const int *)b; }
static int TDCompareDescending(void *context, const void *a, const void *b) { return TDCompare(b, a); }

static void TDReachabilityChanged(SCNetworkReachabilityRef target, SCNetworkConnectionFlags flags, void *info) {
    if ((flags & kSCNetworkFlagsReachable) && info != NULL) CFRelease(target);
}

int TDSortAndWatch(int *values, size_t count, SCNetworkReachabilityRef reachability) {
    SCNetworkReachabilityContext context = {0, NULL, NULL, NULL, NULL};
    SCNetworkReachabilitySetCallback(reachability, TDReachabilityChanged, &context);
    qsort_r(values, count, sizeof(int), NULL, TDCompareDescending);
    return mergesort(values, count, sizeof(int), TDCompare) + heapsort(values, count, sizeof(int), TDCompare) +
           (int)TDAppSwitched(values);
}

UInt16 TDUncachedReadMode(void) { return fsFromStart | noCacheMask | forceReadMask; }

u_int32_t TDVolumeInterfaces(const char *path) {
    struct attrlist list;
    memset(&list, 0, sizeof(list));
    list.bitmapcount = ATTR_BIT_MAP_COUNT;
    list.volattr = ATTR_VOL_INFO | ATTR_VOL_CAPABILITIES;
    struct {
        u_int32_t size;
        vol_capabilities_attr_t capabilities;
    } info;
    if (getattrlist(path, &list, &info, sizeof(info), 0) != 0) return 0;
    return info.capabilities.capabilities[VOL_CAPABILITIES_INTERFACES] & VOL_CAP_INT_EXCHANGEDATA &
           info.capabilities.valid[VOL_CAPABILITIES_FORMAT];
}

int TDQueuedValues(io_service_t service, IOHIDElementCookie cookie) {
    IOCFPlugInInterface **plugIn = NULL;
    SInt32 score = 0;
    if (IOCreatePlugInInterfaceForService(service, kIOHIDDeviceUserClientTypeID, kIOCFPlugInInterfaceID, &plugIn,
                                          &score) != kIOReturnSuccess)
        return -1;
    IOHIDDeviceInterface122 **device = NULL;
    (*plugIn)->QueryInterface(plugIn, CFUUIDGetUUIDBytes(kIOHIDDeviceInterfaceID122), (LPVOID *)&device);
    IODestroyPlugInInterface(plugIn);
    (*device)->open(device, kIOHIDOptionsTypeSeizeDevice);
    IOHIDQueueInterface **queue = (*device)->allocQueue(device);
    (*queue)->create(queue, 0, 8);
    (*queue)->addElement(queue, cookie, 0);
    (*queue)->start(queue);
    IOHIDEventStruct event;
    AbsoluteTime zero = {0, 0};
    int total = 0;
    while ((*queue)->getNextEvent(queue, &event, zero, 0) == kIOReturnSuccess)
        total += event.value + (event.elementCookie == cookie) + (event.type == kIOHIDElementTypeInput_Button);
    (*queue)->stop(queue);
    (*queue)->dispose(queue);
    (*queue)->Release(queue);
    (*device)->close(device);
    (*device)->Release(device);
    return total;
}
)TD"},
        // A Spotlight importer plug-in: its function table, its factory and its QueryInterface answering the
        // importer interface.
        {"SpotlightImporterPlugIn", onMac("c"), R"TD(
#include <CoreFoundation/CoreFoundation.h>
#include <CoreFoundation/CFPlugInCOM.h>
#include <CoreServices/CoreServices.h>

static HRESULT TDQueryInterface(void *thisInstance, REFIID iid, LPVOID *ppv);
static ULONG TDAddRef(void *thisInstance) { return 1; }
static ULONG TDRelease(void *thisInstance) { return 0; }
static Boolean TDImport(void *thisInterface, CFMutableDictionaryRef attributes, CFStringRef contentTypeUTI,
                        CFStringRef pathToFile) {
    CFDictionarySetValue(attributes, kMDItemTitle, pathToFile);
    return true;
}

static MDImporterInterfaceStruct TDImporterTable = {NULL, TDQueryInterface, TDAddRef, TDRelease, TDImport};
static MDImporterInterfaceStruct *TDImporter = &TDImporterTable;

static HRESULT TDQueryInterface(void *thisInstance, REFIID iid, LPVOID *ppv) {
    CFUUIDRef requested = CFUUIDCreateFromUUIDBytes(kCFAllocatorDefault, iid);
    CFUUIDRef importer = kMDImporterInterfaceID;
    Boolean matches = CFEqual(requested, importer) || CFEqual(requested, IUnknownUUID);
    CFRelease(importer);
    CFRelease(requested);
    *ppv = matches ? &TDImporter : NULL;
    return matches ? S_OK : E_NOINTERFACE;
}

void *TDImporterFactory(CFAllocatorRef allocator, CFUUIDRef typeID) {
    CFUUIDRef importerType = kMDImporterTypeID;
    Boolean matches = CFEqual(typeID, importerType);
    CFRelease(importerType);
    return matches ? &TDImporter : NULL;
}
)TD"},
        {"CollectionDescriptionsWithLocalesAndConcurrentKeySearches", on("iPhoneOS", "arm64-apple-ios13.0"), R"TD(
#import <Foundation/Foundation.h>
NSString *TDDescribe(NSSet *set, NSDictionary *dictionary, NSMutableDictionary *mutable) {
    NSSet *keys = [dictionary keysOfEntriesWithOptions:NSEnumerationConcurrent passingTest:^BOOL(id key, id obj, BOOL *stop) { return obj != nil; }];
    return [[set descriptionWithLocale:nil] stringByAppendingString:[[mutable descriptionWithLocale:nil indent:1] stringByAppendingFormat:@"%lu", (unsigned long)keys.count]];
}
)TD"},
        {"StreamServiceTypesSOCKSProxiesAndUniversalBinaryHeaders", on("iPhoneOS", "arm64-apple-ios12.0"), R"TD(
#import <Foundation/Foundation.h>
#include <mach-o/fat.h>
#include <mach-o/loader.h>
BOOL TDConfigure(NSInputStream *stream, NSData *data) {
    [stream setProperty:NSStreamNetworkServiceTypeVoIP forKey:NSStreamNetworkServiceType];
    [stream setProperty:@{NSStreamSOCKSProxyHostKey : @"proxy", NSStreamSOCKSProxyPortKey : @1080, NSStreamSOCKSProxyVersionKey : NSStreamSOCKSProxyVersion5} forKey:NSStreamSOCKSProxyConfigurationKey];
    const struct fat_header *header = data.bytes;
    const struct fat_arch *arch = (const struct fat_arch *)(header + 1);
    BOOL fat = header->magic == FAT_MAGIC || header->magic == FAT_CIGAM;
    return fat && arch->cpusubtype != CPU_SUBTYPE_ARM_V6 && arch->cpusubtype != CPU_SUBTYPE_ARM_V7F && data.base64Encoding.length > 0;
}
)TD"},
        // A preferences controller's keychain password in Objective-C++ under ARC: the query dictionaries are cast to
        // CFDictionaryRef without a bridge, which the keychain calls allow as Core Foundation calls of audited
        // bridging.
        {"KeychainQueriesCastWithoutBridgeInObjectiveCPlusPlus", onMac("objective-c++"),
         R"TD(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

static char const *const kTDKeychainName = "Remote";

NSString *TDStoredPassword(void) {
    CFTypeRef data = NULL;
    OSStatus result = SecItemCopyMatching(
        (CFDictionaryRef) @{
            (NSString *)kSecClass : (NSString *)kSecClassGenericPassword,
            (NSString *)kSecAttrAccount : @(kTDKeychainName),
            (NSString *)kSecReturnData : @YES,
        },
        &data);
    if (result != errSecSuccess) return nil;
    return [[NSString alloc] initWithData:(__bridge_transfer NSData *)data encoding:NSUTF8StringEncoding];
}

void TDStorePassword(NSString *password) {
    NSDictionary *query = @{(NSString *)kSecClass : (NSString *)kSecClassGenericPassword};
    SecItemDelete((CFDictionaryRef)query);
    NSData *value = [password dataUsingEncoding:NSUTF8StringEncoding];
    SecItemAdd((CFDictionaryRef) @{
        (NSString *)kSecClass : (NSString *)kSecClassGenericPassword,
        (NSString *)kSecValueData : value,
    },
               NULL);
    SecItemUpdate((CFDictionaryRef)query, (CFDictionaryRef) @{(NSString *)kSecValueData : value});
}
)TD"},
        // The system's version through Gestalt into the kernel's plain integer type (SInt of libkern/OSTypes.h, which
        // the I/O Kit's headers bring in).
        {"SystemVersionIntoTheKernelsIntegerTypes", onMac(), R"TD(
#import <Foundation/Foundation.h>
#include <IOKit/IOKitLib.h>
#include <CoreServices/CoreServices.h>

@interface TDEnvironment : NSObject
+ (void)systemVersion:(SInt *)major :(SInt *)minor :(SInt *)bugFix;
@end

@implementation TDEnvironment
+ (void)systemVersion:(SInt *)major :(SInt *)minor :(SInt *)bugFix {
    static SInt32 versionMajor = 0, versionMinor = 0, versionBugFix = 0;
    static dispatch_once_t once;
    dispatch_once(&once, ^{
        Gestalt(gestaltSystemVersionMajor, &versionMajor);
        Gestalt(gestaltSystemVersionMinor, &versionMinor);
        Gestalt(gestaltSystemVersionBugFix, &versionBugFix);
    });
    if (major != NULL) *major = versionMajor;
    if (minor != NULL) *minor = versionMinor;
    if (bugFix != NULL) *bugFix = versionBugFix;
    UInt count = 0;
    (void)count;
}
@end
)TD"},
        // A process monitor's times of another task in the 64-bit form of the older basic information, and a pipe
        // command's bytes unmasked through MacTypes' byte pointer.
        {"TaskTimesInTheWideFormAndBytePointers", onMac(), R"TD(
#import <Foundation/Foundation.h>
#include <mach/mach.h>

#define TD_MICROSECONDS(a) ((unsigned long long)((a)->seconds) * 1000000ULL + (a)->microseconds)

unsigned long long TDTaskTime(pid_t pid) {
    mach_port_t task;
    struct task_basic_info_64 info;
    mach_msg_type_number_t count = TASK_BASIC_INFO_64_COUNT;
    if (task_for_pid(mach_task_self(), pid, &task) != KERN_SUCCESS) return 0;
    unsigned long long total = 0;
    if (task_info(task, TASK_BASIC_INFO_64, (task_info_t)&info, &count) == KERN_SUCCESS) {
        total = TD_MICROSECONDS(&info.user_time) + TD_MICROSECONDS(&info.system_time) + info.resident_size / 1024;
    }
    mach_port_deallocate(mach_task_self(), task);
    return total;
}

void TDUnmask(void *command, int size) {
    BytePtr bytes = (BytePtr)command;
    for (int i = 0; i < size; ++i) bytes[i] = ((bytes[i] - 3) ^ 0x7E) ^ 0x41;
}
)TD"},
        // A process monitor's CPU use of the busy threads of a task (through the older "port" names of Mach's
        // types), under a named semaphore shared with its other processes.
        {"BusyThreadsUnderANamedSemaphore", onMac(), R"TD(
#import <Foundation/Foundation.h>
#include <semaphore.h>
#include <mach/mach.h>
#include <sys/proc_info.h>

typedef struct {
    pid_t pid;
    struct timeval start;
    struct proc_bsdinfo info;
} TDProcessRecord;

static sem_t *TDOpenLock(NSString *name) {
    sem_t *lock = sem_open(name.UTF8String, O_CREAT, S_IRUSR | S_IWUSR, 1);
    if (lock == SEM_FAILED) return NULL;
    if (sem_trywait(lock) != 0) sem_wait(lock);
    sem_post(lock);
    return lock;
}

double TDBusyThreadsUsage(task_t task) {
    sem_t *lock = TDOpenLock(@"/TDMonitor");
    thread_act_port_array_t threads;
    mach_msg_type_number_t threadCount = 0;
    double usage = 0;
    if (task_threads(task, &threads, &threadCount) == KERN_SUCCESS) {
        for (mach_msg_type_number_t i = 0; i < threadCount; i++) {
            thread_basic_info_data_t info;
            mach_msg_type_number_t count = THREAD_BASIC_INFO_COUNT;
            if (thread_info(threads[i], THREAD_BASIC_INFO, (thread_info_t)&info, &count) == KERN_SUCCESS &&
                !(info.flags & TH_FLAGS_IDLE)) {
                usage += info.cpu_usage / (double)TH_USAGE_SCALE;
            }
        }
        vm_deallocate(mach_task_self(), (vm_address_t)threads, threadCount * sizeof(thread_act_t));
    }
    if (lock) {
        sem_close(lock);
        sem_unlink("/TDMonitor");
    }
    return usage;
}
)TD"},
        // A file monitor's event record in C: the time value that sys/proc_info.h brings in (through the network
        // interface headers), as a module too.
        {"TimeValueThroughProcessInformation", withModules(onMac("c")), R"TD(
#include <stdio.h>
#include <sys/types.h>
#include <sys/proc_info.h>

struct td_event {
    pid_t pid;
    struct timeval when;
};

long td_seconds(const struct td_event *event) { return (long)event->when.tv_sec; }
)TD"},
        // A network monitor's traffic counted from packet captures: every Ethernet device opened live, each loop on a
        // queue of its own, broken and closed when the monitor stops.
        {"PacketCapturesOfEveryEthernetDevice", onMac(), R"TD(
#import <Foundation/Foundation.h>
#import <pcap.h>

static void TDPacket(u_char *user, const struct pcap_pkthdr *header, const u_char *bytes) {
    NSUInteger *total = (NSUInteger *)user;
    *total += header->len;
    (void)bytes;
}

NSArray<NSValue *> *TDCaptureEthernetDevices(NSUInteger *total) {
    NSMutableArray<NSValue *> *handles = [NSMutableArray array];
    char error[PCAP_ERRBUF_SIZE];
    pcap_if_t *devices;
    if (pcap_findalldevs(&devices, error) != 0) return handles;
    for (pcap_if_t *device = devices; device != NULL; device = device->next) {
        if (device->flags & PCAP_IF_LOOPBACK) continue;
        pcap_t *handle = pcap_open_live(device->name, 64, 0, 1000, error);
        if (handle == NULL) continue;
        if (pcap_datalink(handle) != DLT_EN10MB) {
            pcap_close(handle);
            continue;
        }
        [handles addObject:[NSValue valueWithPointer:handle]];
        dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), ^{
            pcap_loop(handle, -1, TDPacket, (u_char *)total);
        });
    }
    pcap_freealldevs(devices);
    return handles;
}

void TDStopCaptures(NSArray<NSValue *> *handles) {
    for (NSValue *value in handles) {
        pcap_t *handle = value.pointerValue;
        pcap_breakloop(handle);
        pcap_close(handle);
    }
}
)TD"},
        // A network monitor's connections per process: the descriptors of each process, a socket descriptor's
        // information by kind, an established TCP connection's addresses and ports (IPv4 inside its IPv6-sized
        // field), a listening Unix-domain socket's path and a kernel control socket's name.
        {"ProcessSocketsByDescriptorInformation", onMac(), R"TD(
#import <Foundation/Foundation.h>
#include <libproc.h>
#include <arpa/inet.h>

typedef struct {
    int family;
    struct tcp_sockinfo connection;
} TDConnection;

static int TDConnectionOfDescriptor(pid_t pid, int32_t fd, TDConnection *out) {
    struct socket_fdinfo info;
    if (proc_pidfdinfo(pid, fd, PROC_PIDFDSOCKETINFO, &info, PROC_PIDFDSOCKETINFO_SIZE) < (int)sizeof info) return -1;
    if (info.psi.soi_kind == SOCKINFO_UN && info.psi.soi_proto.pri_un.unsi_addr.ua_sun.sun_path[0]) {
        NSLog(@"unix %s", info.psi.soi_proto.pri_un.unsi_addr.ua_sun.sun_path);
    } else if (info.psi.soi_kind == SOCKINFO_KERN_CTL) {
        NSLog(@"control %s unit %u", info.psi.soi_proto.pri_kern_ctl.kcsi_name, info.psi.soi_proto.pri_kern_ctl.kcsi_unit);
    }
    if (info.psi.soi_kind != SOCKINFO_TCP || info.psi.soi_proto.pri_tcp.tcpsi_state != TSI_S_ESTABLISHED) return -1;
    const struct in_sockinfo *ini = &info.psi.soi_proto.pri_tcp.tcpsi_ini;
    char local[INET6_ADDRSTRLEN];
    if (info.psi.soi_family == AF_INET && (ini->insi_vflag & INI_IPV4)) {
        struct in_addr address = ini->insi_laddr.ina_46.i46a_addr4;
        inet_ntop(AF_INET, &address, local, sizeof local);
    } else {
        inet_ntop(AF_INET6, &ini->insi_laddr.ina_6, local, sizeof local);
    }
    NSLog(@"%s:%d -> %d (fd flags %u)", local, ntohs(ini->insi_lport), ntohs(ini->insi_fport), info.pfi.fi_openflags);
    out->family = info.psi.soi_family;
    memcpy(&out->connection, &info.psi.soi_proto.pri_tcp, sizeof(struct tcp_sockinfo));
    return 0;
}

int TDConnectionsOfProcess(pid_t pid, TDConnection *connections, int capacity) {
    int size = proc_pidinfo(pid, PROC_PIDLISTFDS, 0, NULL, 0);
    if (size <= 0) return 0;
    struct proc_fdinfo *descriptors = malloc(size);
    size = proc_pidinfo(pid, PROC_PIDLISTFDS, 0, descriptors, size);
    int count = 0;
    for (int i = 0; i < size / (int)PROC_PIDLISTFD_SIZE && count < capacity; i++) {
        if (descriptors[i].proc_fdtype == PROX_FDTYPE_SOCKET &&
            TDConnectionOfDescriptor(pid, descriptors[i].proc_fd, &connections[count]) == 0) {
            count++;
        }
    }
    free(descriptors);
    return count;
}
)TD"},
        // A proxy switcher's privileged helper: every network service's proxies written by path into the
        // preferences, then committed and applied; and its menu window kept in its place among the windows.
        {"ProxiesOfEveryNetworkServiceSetByPreferencesPath", onMac(), R"TD(
#import <Cocoa/Cocoa.h>
#import <SystemConfiguration/SystemConfiguration.h>

BOOL TDSetProxies(AuthorizationRef authorization, NSDictionary *proxies) {
    SCPreferencesRef prefs = SCPreferencesCreateWithAuthorization(NULL, CFSTR("proxy"), NULL, authorization);
    if (prefs == NULL) return NO;
    NSDictionary *services = (__bridge NSDictionary *)SCPreferencesGetValue(prefs, kSCPrefNetworkServices);
    NSString *current = (__bridge NSString *)SCPreferencesGetValue(prefs, kSCPrefCurrentSet);
    for (NSString *key in services) {
        NSString *path = [NSString stringWithFormat:@"/%@/%@/%@", kSCPrefNetworkServices, key, kSCEntNetProxies];
        NSDictionary *old = (__bridge NSDictionary *)SCPreferencesPathGetValue(prefs, (__bridge CFStringRef)path);
        if (![old isEqual:proxies]) {
            SCPreferencesPathSetValue(prefs, (__bridge CFStringRef)path, (__bridge CFDictionaryRef)proxies);
        }
    }
    CFStringRef link = current ? SCPreferencesPathGetLink(prefs, (__bridge CFStringRef)current) : NULL;
    (void)link;
    BOOL done = SCPreferencesCommitChanges(prefs) && SCPreferencesApplyChanges(prefs);
    SCPreferencesSynchronize(prefs);
    CFRelease(prefs);
    return done;
}

void TDKeepBehind(NSWindow *window, NSWindow *front) {
    window.orderedIndex = front.orderedIndex + 1;
    [window setOrderedIndex:0];
}
)TD"},
        // A receipt validator's ASN.1 decoding on macOS: its own templates for the receipt's attributes (built on the
        // coder's ready-made ones), decoded, compared by object identifier and encoded again with the coder.
        {"ASN1CoderDecodesAReceiptWithItsOwnTemplates", onMac(), R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>

typedef struct {
    SecAsn1Item type;
    SecAsn1Item version;
    SecAsn1Item value;
} TDReceiptAttribute;

typedef struct {
    TDReceiptAttribute **attributes;
} TDReceiptPayload;

static const SecAsn1Template kTDReceiptAttributeTemplate[] = {
    {SEC_ASN1_SEQUENCE, 0, NULL, sizeof(TDReceiptAttribute)},
    {SEC_ASN1_INTEGER, offsetof(TDReceiptAttribute, type), NULL, 0},
    {SEC_ASN1_INTEGER, offsetof(TDReceiptAttribute, version), NULL, 0},
    {SEC_ASN1_OCTET_STRING, offsetof(TDReceiptAttribute, value), NULL, 0},
    {0, 0, NULL, 0}};

static const SecAsn1Template kTDReceiptPayloadTemplate[] = {
    {SEC_ASN1_SET_OF, offsetof(TDReceiptPayload, attributes), kTDReceiptAttributeTemplate, sizeof(TDReceiptPayload)},
    {0, 0, NULL, 0}};

static const SecAsn1Template kTDSignedAlgorithmTemplate[] = {
    {SEC_ASN1_SEQUENCE | SEC_ASN1_CONSTRUCTED, 0, NULL, sizeof(SecAsn1AlgId)},
    {SEC_ASN1_OBJECT_ID, offsetof(SecAsn1AlgId, algorithm), NULL, 0},
    {SEC_ASN1_OPTIONAL | SEC_ASN1_ANY, offsetof(SecAsn1AlgId, parameters), kSecAsn1AnyTemplate, 0},
    {0, 0, NULL, 0}};

NSDictionary *TDDecodeReceipt(NSData *payload, const SecAsn1Oid *expectedAlgorithm, NSData **reencoded) {
    SecAsn1CoderRef coder = NULL;
    if (SecAsn1CoderCreate(&coder) != errSecSuccess) return nil;
    NSMutableDictionary *fields = [NSMutableDictionary dictionary];
    TDReceiptPayload decoded = {NULL};
    if (SecAsn1Decode(coder, payload.bytes, payload.length, kTDReceiptPayloadTemplate, &decoded) == noErr) {
        for (TDReceiptAttribute **attribute = decoded.attributes; attribute && *attribute; attribute++) {
            int type = 0;
            for (size_t index = 0; index < (*attribute)->type.Length; index++) {
                type = (type << 8) | (*attribute)->type.Data[index];
            }
            SecAsn1Item text = {0, NULL};
            if (SecAsn1DecodeData(coder, &(*attribute)->value, kSecAsn1UTF8StringTemplate, &text) == noErr) {
                fields[@(type)] = [[NSString alloc] initWithBytes:text.Data length:text.Length encoding:NSUTF8StringEncoding];
            }
        }
    }
    SecAsn1AlgId algorithm;
    memset(&algorithm, 0, sizeof algorithm);
    SecAsn1AllocCopy(coder, expectedAlgorithm->Data, expectedAlgorithm->Length, &algorithm.algorithm);
    SecAsn1Item encoded = {0, NULL};
    if (SecAsn1OidCompare(&algorithm.algorithm, expectedAlgorithm) &&
        SecAsn1EncodeItem(coder, &algorithm, kTDSignedAlgorithmTemplate, &encoded) == noErr) {
        *reencoded = [NSData dataWithBytes:encoded.Data length:encoded.Length];
    }
    SecAsn1CoderRelease(coder);
    return fields;
}
)"},
        // A streaming client's answers from its host read with libxml2 (Moonlight): the reader's header, as the client
        // includes it, brings the tree it walks, and the reader itself reads the same answer node by node.
        {"LibXMLReaderAndTreeOfAHostsAnswer",
         ParseSettings{"iPhoneOS",
                       "arm64-apple-ios12.0",
                       "objective-c",
                       true,
                       false,
                       {"-I" + sdkPath("iPhoneOS") + "/usr/include/libxml2"}},
         R"TD(
#import <Foundation/Foundation.h>
#import <libxml2/libxml/xmlreader.h>

NSString *TDStatusMessage(NSData *answer, int *depthOut) {
    xmlDocPtr document = xmlParseMemory(answer.bytes, (int)answer.length);
    if (document == NULL) return nil;
    xmlNodePtr root = xmlDocGetRootElement(document);
    xmlChar *message = xmlGetProp(root, (const xmlChar *)"status_message");
    NSString *result = message ? [NSString stringWithUTF8String:(const char *)message] : nil;
    xmlFree(message);
    for (xmlNodePtr node = root->xmlChildrenNode; node != NULL; node = node->next) {
        if (!xmlStrcmp(node->name, (const xmlChar *)"appversion")) {
            xmlChar *value = xmlNodeListGetString(document, node->xmlChildrenNode, 1);
            xmlFree(value);
        }
    }
    xmlFreeDoc(document);

    xmlTextReaderPtr reader = xmlReaderForMemory(answer.bytes, (int)answer.length, NULL, "UTF-8", XML_PARSE_NOBLANKS);
    int depth = 0;
    while (reader != NULL && xmlTextReaderRead(reader) == 1) {
        if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_ELEMENT && !xmlTextReaderIsEmptyElement(reader)) {
            depth = MAX(depth, xmlTextReaderDepth(reader));
            xmlChar *status = xmlTextReaderGetAttribute(reader, (const xmlChar *)"status_code");
            const xmlChar *name = xmlTextReaderConstName(reader);
            if (status && name) xmlFree(status);
        }
    }
    xmlFreeTextReader(reader);
    *depthOut = depth;
    return result;
}
)TD"},
        // A hardware monitor names a key's four characters through the checked formatting that fortified builds call.
        {"CheckedFormattingCalledByName", on("MacOSX", "x86_64-apple-macosx10.13", "c"), R"(
#include <stdio.h>
#include <stdint.h>

void TDKeyName(uint32_t key, char name[5]) {
    __sprintf_chk(name, 0, 5, "%c%c%c%c", (char)(key >> 24), (char)(key >> 16), (char)(key >> 8), (char)key);
}
)"},
        // A coroutine library's stacks (coobjc): pages allocated anywhere and tagged as a stack, so that memory tools
        // show them as such, with the tag read back from the flags.
        {"TaggedStackAllocation", on("iPhoneOS", "arm64-apple-ios9.0"), R"TD(
#import <Foundation/Foundation.h>
#include <mach/mach.h>

void *TDAllocateStack(vm_size_t size, int *tagOut) {
    vm_address_t address;
    int flags = VM_MAKE_TAG(VM_MEMORY_STACK) | VM_FLAGS_ANYWHERE;
    kern_return_t ret = vm_allocate((vm_map_t)mach_task_self(), &address, size, flags);
    if (ret != KERN_SUCCESS) return NULL;
    VM_GET_FLAGS_ALIAS(flags, *tagOut);
    return (void *)address;
}
)TD"},
    };
    // Hands back the static table by reference. ValuesIn copies each element into the generated
    // parameters, so the reference is not kept.
    return cases;
}

// An empty fixture. All the work happens in expectCleanParse on the parameter.
// TestWithParam<ServiceCase> only gives each instance access to its ServiceCase through
// GetParam().
class SDKStandInSystemServiceTest : public ::testing::TestWithParam<ServiceCase> {};

// One test body for every table entry. The whole ServiceCase, name included, goes to the shared
// helper expectCleanParse, and what that helper checks is defined there. Because the name is
// passed along too, the helper can use it when reporting a failure.
TEST_P(SDKStandInSystemServiceTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

// Uses the case's own name as the instance suffix, so an entry named "CrashReportingOnIntelMacs"
// shows up as
// Families/SDKStandInSystemServiceTest.ParsesWithoutErrorsOrWarnings/CrashReportingOnIntelMacs.
// Google Test rejects suffixes that repeat or that contain characters other than letters, digits
// and underscores. A duplicate or hyphenated name in the table therefore fails at registration
// rather than being silently renamed.
std::string serviceCaseName(const ::testing::TestParamInfo<ServiceCase> &info) { return info.param.name; }

// Generates one ParsesWithoutErrorsOrWarnings instance per element of serviceCases(), in table
// order, under the prefix Families. The fourth argument replaces Google Test's default numeric
// suffixes (0, 1, 2...) with the names from the table.
INSTANTIATE_TEST_SUITE_P(Families, SDKStandInSystemServiceTest, ::testing::ValuesIn(serviceCases()), serviceCaseName);

// A project's framework module imports <sys/proc_info.h> in a header that the file does not import; the file then
// includes <libproc.h> and uses the process information, which the SDK's own module holds and so stays reachable.
TEST(SDKStandInSystemServiceTest, ProcessInformationThatAnUnimportedProjectHeaderImportsIsReachable) {
    TemporaryFolder folder;
    // The path ends in a slash, so the header and module-map names below are appended directly.
    // Headers/Kit.h, for example, becomes the folder path followed by
    // /Kit.framework/Headers/Kit.h. The folder name must be Kit.framework for <Kit/...> includes
    // to resolve to it through the framework search path.
    const std::string framework = folder.path() + "/Kit.framework/";
    // The umbrella header imports both of the framework's other headers. The module map names it
    // as the umbrella, so both headers belong to module Kit.
    writeFile(framework + "Headers/Kit.h", "#import <Kit/KitNames.h>\n#import <Kit/KitPipe.h>\n");
    // The header the snippet actually imports. It depends only on Foundation and never mentions
    // process information. Any proc_info declaration the snippet sees therefore has to come from
    // libproc.h, not from this header.
    writeFile(framework + "Headers/KitNames.h", "#import <Foundation/Foundation.h>\nNSString *KitName(void);\n");
    // The header the snippet never imports. Embedding struct proc_bsdinfo by value requires that
    // struct's complete definition, so building this header pulls <sys/proc_info.h> into the Kit
    // module build.
    writeFile(framework + "Headers/KitPipe.h",
              "#import <sys/proc_info.h>\ntypedef struct { struct proc_bsdinfo info; } KitProcess;\n");
    // "module * { export * }" gives each header under the umbrella its own submodule, so
    // Kit.KitNames and Kit.KitPipe are separate. Importing Kit/KitNames.h therefore makes only
    // Kit.KitNames visible, not what Kit.KitPipe imported. That is the situation the test sets up.
    // The outer "export *" re-exports whatever the umbrella imports.
    writeFile(framework + "Modules/module.modulemap",
              "framework module Kit {\n  umbrella header \"Kit.h\"\n  export *\n  module * { export * }\n}\n");
    // Uses struct proc_taskinfo and PROC_PIDTASKINFO, which come from <sys/proc_info.h> through
    // <libproc.h>. proc_pidinfo returns the number of bytes it filled, so the function returns the
    // resident size only when exactly sizeof(info) bytes came back, and -1 for a short or failed
    // answer.
    const std::string code = R"(#import <Kit/KitNames.h>
#include <libproc.h>

long TDResidentSize(pid_t pid) {
    struct proc_taskinfo info;
    int size = proc_pidinfo(pid, PROC_PIDTASKINFO, 0, &info, sizeof(info));
    return size == (int)sizeof(info) ? (long)info.pti_resident_size : -1;
}
)";
    // Objective-C on an Intel macOS 10.13 target with modules on. Without modules, the framework's
    // module map and its submodule visibility would play no part.
    ParseSettings settings = withModules(onMac());
    // Adds the scratch folder as a framework search path, so <Kit/KitNames.h> resolves to
    // Kit.framework/Headers/KitNames.h, and the module map beside it is found.
    settings.extraArguments.push_back("-F" + folder.path());
    // Parses the code string in place; it is passed by pointer, not read from disk. The file path
    // that snippetPath returns for Objective-C gives the unit its name and language.
    ParsedUnit unit(snippetPath("objective-c"), settings, &code);
    // Expects no problem at all, error or warning. On failure, PrintToString lists every problem
    // that came back, so the message shows which declaration was unreachable.
    EXPECT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
}

// Objective-C++ with C++ modules: the C library's module and the C++ library's include each other's headers (the C++
// library wraps the C headers), which must not make a cycle; the SDK's frameworks and the C++ library then import
// together. Warnings of the system headers are off here as they are for the checker (the older C++ library gives
// some under this compiler).
TEST(SDKStandInSystemServiceTest, ObjectiveCPlusPlusImportsFrameworksAndTheCPlusPlusLibraryAsModules) {
    // Mixes Objective-C and the C++ standard library in one unit. <cmath> and <cfenv> wrap the C
    // library's math.h and fenv.h, and the Foundation, dispatch, Mach and runtime headers reach
    // the same C headers from the other side. PAGE_SIZE comes from the Mach headers, std::fenv_t
    // from <cfenv>, and class_getName from the runtime, so each library must be importable
    // alongside the others.
    const std::string code = R"(
#import <Foundation/Foundation.h>
#include <dispatch/dispatch.h>
#include <mach/mach.h>
#include <objc/runtime.h>
#include <cfenv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

std::vector<std::string> TDNames(NSArray<NSString *> *names) {
    std::vector<std::string> result;
    std::map<std::string, size_t> lengths;
    for (NSString *name in names) {
        result.emplace_back(name.UTF8String);
        lengths[result.back()] = (size_t)std::ceil(std::sqrt((double)name.length)) + PAGE_SIZE;
    }
    std::fenv_t environment;
    std::fegetenv(&environment);
    dispatch_async(dispatch_get_main_queue(), ^{ (void)class_getName([NSObject class]); });
    return result;
}
)";
    // Four targets: Intel macOS 10.13, arm64 macOS 11.0, arm64 iOS 12.0 and arm64 tvOS 12.0. Each
    // has its own SDK folder, so each has its own module maps for the C and C++ libraries.
    const std::vector<std::pair<std::string, std::string>> platforms = {
        {"MacOSX", "x86_64-apple-macosx10.13"},
        {"MacOSX", "arm64-apple-macos11.0"},
        {"iPhoneOS", "arm64-apple-ios12.0"},
        {"AppleTVOS", "arm64-apple-tvos12.0"},
    };
    // Structured bindings unpack each pair into the SDK folder name and the triple. Each iteration
    // parses the same code afresh, with nothing carried over between targets.
    for (const auto &[platform, triple] : platforms) {
        // Tags any failure inside this iteration with the triple, for example
        // arm64-apple-tvos12.0. The two expectations otherwise look the same for every target.
        SCOPED_TRACE(triple);
        // Objective-C++ with modules. on() supplies the deprecation switch, and withModules turns
        // the module switch on.
        ParseSettings settings = withModules(on(platform, triple, "objective-c++"));
        // Appends after the deprecation switch. -fcxx-modules lets clang use modules in C++ and
        // Objective-C++ code, where withModules alone would not import the C++ library as modules.
        // -Wno-system-headers keeps warnings that arise inside system headers out of the problem
        // list.
        settings.extraArguments.insert(settings.extraArguments.end(), {"-fcxx-modules", "-Wno-system-headers"});
        // Each platform's parse is its own unit, built from the same code string. The file path
        // that snippetPath gives for Objective-C++ sets its kind.
        ParsedUnit unit(snippetPath("objective-c++"), settings, &code);
        // An empty problem list is expected for every target. Under SCOPED_TRACE, a failure names
        // the triple and prints all of that target's problems.
        EXPECT_TRUE(unit.problems().empty()) << ::testing::PrintToString(unit.problems());
    }
}

// Real code includes single headers of the C library and of the system frameworks as well as the umbrellas: each
// header brings what its declarations use. Dispatch's parts are the exception: they are reached through
// <dispatch/dispatch.h> only, as in the SDK.
TEST(SDKStandInSystemServiceTest, EachSystemHeaderParsesOnItsOwn) {
    // One folder of headers to sweep. Every .h file found below root is parsed on its own, as a
    // one-line translation unit.
    struct HeaderFolder {
        std::string root;   // below the SDK
        std::string prefix; // how the code names a header of it
        // The language that every header of this folder is parsed as. It also selects the file
        // path snippetPath returns, so C headers are parsed as C and Objective-C headers as
        // Objective-C.
        std::string language;
    };
    // The C library folder is parsed as C with no prefix, so usr/include/sys/types.h becomes
    // #include <sys/types.h>. Core Foundation, Security and CFNetwork are also parsed as C, so
    // their headers must compile without Objective-C. Foundation, Network, NetworkExtension and
    // OSLog are parsed as Objective-C, since their interfaces declare classes.
    const std::vector<HeaderFolder> folders = {
        {"usr/include", "", "c"},
        {"System/Library/Frameworks/Foundation.framework/Headers", "Foundation/", "objective-c"},
        {"System/Library/Frameworks/CoreFoundation.framework/Headers", "CoreFoundation/", "c"},
        {"System/Library/Frameworks/Security.framework/Headers", "Security/", "c"},
        {"System/Library/Frameworks/CFNetwork.framework/Headers", "CFNetwork/", "c"},
        {"System/Library/Frameworks/Network.framework/Headers", "Network/", "objective-c"},
        {"System/Library/Frameworks/NetworkExtension.framework/Headers", "NetworkExtension/", "objective-c"},
        {"System/Library/Frameworks/OSLog.framework/Headers", "OSLog/", "objective-c"},
    };
    // Both platforms are swept with the same folder list. Every listed folder must therefore exist
    // in both the macOS and the iOS SDK, because the directory iterator below throws if its root
    // cannot be opened, and that exception fails the test.
    const std::vector<std::pair<std::string, std::string>> platforms = {{"MacOSX", "x86_64-apple-macosx10.15"},
                                                                        {"iPhoneOS", "arm64-apple-ios13.0"}};
    // Collects one line per problem rather than stopping at the first. A single run can then
    // report every header that fails on either platform, in the form "iPhoneOS Security/" followed
    // by the header name, a colon and the problem text.
    std::vector<std::string> failing;
    // Outer loop over the two targets. Each target is paired with every folder.
    for (const auto &[platform, triple] : platforms) {
        // Each folder keeps its own prefix and language for every header found below it.
        for (const HeaderFolder &folder : folders) {
            // Joins the platform's SDK root with the folder's relative root, for example the macOS
            // SDK path followed by /System/Library/Frameworks/CFNetwork.framework/Headers.
            const std::filesystem::path root = sdkPath(platform) + "/" + folder.root;
            // Walks the folder and all of its subfolders. The entries include the directories
            // themselves, which the extension check below drops.
            for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
                // The header's path below the root, such as sys/event.h or NSArray.h. Joined with
                // the prefix, it is what an #include would name, for example Foundation/NSArray.h.
                const std::string header = entry.path().lexically_relative(root).string();
                // Skips everything but .h files, and skips by path prefix below the root. c++/
                // holds the C++ library, which needs C++, not C. libxml2/, libxslt/ and libexslt/
                // need usr/include/libxml2 on the search path, as the libxml cases above give it.
                // dispatch/ parts are included only through dispatch.h.
                const bool skipped = entry.path().extension() != ".h" || startsWith(header, "c++/") ||
                                     startsWith(header, "libxml2/") || startsWith(header, "libxslt/") ||
                                     startsWith(header, "libexslt/") || startsWith(header, "dispatch/");
                // Skipped entries produce no parse and no failure line.
                if (skipped) {
                    continue;
                }
                // A one-line unit with a trailing newline, for example #include
                // <CFNetwork/CFHTTPMessage.h>. The header must therefore bring in, by itself,
                // everything its own declarations use.
                const std::string code = "#include <" + folder.prefix + header + ">\n";
                // Parsed with only the deprecation switch and no modules, so the header's own
                // #include lines must do all the work. The platform and triple come from the outer
                // loop.
                ParsedUnit unit(snippetPath(folder.language), on(platform, triple, folder.language), &code);
                // Each problem is recorded with the platform and the header's include name in
                // front, so the same header failing on both platforms gives two separate lines.
                for (const std::string &problem : unit.problems()) {
                    failing.push_back(platform + " " + folder.prefix + header + ": " + problem);
                }
            }
        }
    }
    // One expectation for the whole sweep, checked after every header on both platforms has been
    // parsed. On failure, it prints every collected line.
    EXPECT_TRUE(failing.empty()) << ::testing::PrintToString(failing);
}

// The desktop-only services are macOS's: iOS code that uses them does not find them.
TEST(SDKStandInSystemServiceTest, DesktopServicesAreNotPartOfTheIOSSDK) {
    // Uses two names, each on its own line: AuthorizationRef, a type from the Security framework's
    // authorization interface, and NSAppleEventManager, a Foundation class. The test expects
    // neither to be declared for iOS, so each should give exactly one problem.
    const std::string code = R"(
#import <Foundation/Foundation.h>
#import <Security/Security.h>
void TDUse(void) {
    AuthorizationRef authorization = NULL;
    [NSAppleEventManager sharedAppleEventManager];
}
)";
    // Targets iOS 15.0 on arm64. The code is written so that both names must fail while every
    // other line parses.
    ParsedUnit unit(snippetPath("objective-c"), on("iPhoneOS", "arm64-apple-ios15.0"), &code);
    // A copy of the problem list, taken so it can be counted and then indexed below.
    const std::vector<std::string> problems = unit.problems();
    // An ASSERT rather than an EXPECT, so a list of any other length ends the test here. The two
    // index reads below then never go past the end. An extra problem, such as one caused by the
    // first missing name, also fails this check.
    ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(problems);
    // The first problem must quote AuthorizationRef in single quotes, as clang's diagnostics quote
    // the names they cannot find. It is expected first because it comes first in the code.
    EXPECT_NE(problems[0].find("'AuthorizationRef'"), std::string::npos) << problems[0];
    // The second problem must quote NSAppleEventManager, the class used on the line after the
    // declaration.
    EXPECT_NE(problems[1].find("'NSAppleEventManager'"), std::string::npos) << problems[1];
}

} // namespace
