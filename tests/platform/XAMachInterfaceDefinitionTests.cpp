// The headers the stand-in's Mach interface generator writes for a project's own interface definition: the client's
// functions with the user prefix, the server's with the server prefix and the subsystem's demultiplexer, each routine's
// arguments as mig passes them (out arguments by pointer, variable-sized arrays with their counts, types by their
// ctype names), and the definition's imports. Each header must parse with the code that calls or implements it.

#include "platform/devtools/xcodebuild/XAMachInterfaceDefinition.h"

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace XASDKStandIn;

namespace {

// A privileged helper's interface, written as real projects write them: comments, the SDK's type definitions, imports,
// prefixes, types of their own and routines with arguments of every direction.
const char *const kHelperDefinition = R"(// Helper tool interface for privileged operations
#include <mach/std_types.defs>
#include <mach/mach_types.defs>

import "HelperTypes.h";

subsystem KernelUser HelperSubsystem 1500;

userprefix _Client;
serverprefix _Server;

type FilePath = c_string[*:256];
type VarData_t = ^ array [] of uint8_t;
type Digest_t = array [32] of uint8_t;
type Flags_t = uint32_t
    ctype: HelperFlags;

routine SayHey(
    server: mach_port_t;
    in path : FilePath;
    out result : int);

/* Reads memory of a process. */
routine ReadProcess(
    server: mach_port_t;
    in pid: int;
    in offset: mach_vm_address_t;
    out result: VarData_t, dealloc
);

simpleroutine Notify(
    server: mach_port_t;
    in data: pointer_t;
    in digest: Digest_t;
    in flags: Flags_t;
    waittime timeout: natural_t;
    msgseqno sequence: mach_port_seqno_t);
)";

// The types the definition imports: C names for the definition's types and for HelperFlags, the
// ctype of Flags_t, so both generated headers compile.
const char *const kHelperTypes = R"(#include <stdint.h>
typedef const char *FilePath;
typedef unsigned char *VarData_t;
typedef uint8_t Digest_t[32];
typedef uint32_t HelperFlags;
)";

// Imports keep their quotes, and the server port counts as an argument, so ReadProcess has four.
// Its out VarData_t, a variable-sized array, is counted. In Notify, arguments[2] is digest, a
// fixed array of 32, and arguments[3] is flags, whose ctype HelperFlags replaces Flags_t.
TEST(MachInterfaceDefinitionTest, ReadsPrefixesImportsAndRoutines) {
    const XAMachInterfaceDefinition definition = XAReadMachInterfaceDefinition(kHelperDefinition);
    EXPECT_EQ(definition.subsystem, "HelperSubsystem");
    EXPECT_EQ(definition.userPrefix, "_Client");
    EXPECT_EQ(definition.serverPrefix, "_Server");
    EXPECT_EQ(definition.imports, std::vector<std::string>{"\"HelperTypes.h\""});
    ASSERT_EQ(definition.routines.size(), 3u);
    EXPECT_EQ(definition.routines[1].name, "ReadProcess");
    ASSERT_EQ(definition.routines[1].arguments.size(), 4u);
    const XAMachInterfaceArgument &result = definition.routines[1].arguments[3];
    EXPECT_EQ(result.direction, "out");
    EXPECT_EQ(result.cType, "VarData_t");
    EXPECT_TRUE(result.counted);
    EXPECT_EQ(definition.routines[2].arguments[3].cType, "HelperFlags");
    EXPECT_TRUE(definition.routines[2].arguments[2].fixedArray);
}

TEST(MachInterfaceDefinitionTest, ClientAndServerHeadersDeclareEachSidesFunctions) {
    const XAMachInterfaceDefinition definition = XAReadMachInterfaceDefinition(kHelperDefinition);
    // false asks for the client header and true for the server's.
    const std::string client = XAMachInterfaceHeader(definition, false, "Helper.h");
    const std::string server = XAMachInterfaceHeader(definition, true, "HelperServer.h");
    // header refers to client or server, which outlive the list; present says whether the text
    // must appear or must not.
    struct Expectation {
        const std::string &header;
        std::string text;
        bool present;
    };
    // An out int becomes int *. An out variable array gives a pointer and a pointer to its count
    // resultCnt, while the in pointer_t gets dataCnt by value, and Digest_t is passed by its
    // typedef. The waittime argument exists only for the client and the msgseqno argument only for
    // the server. Only the server declares the demultiplexer, named after the subsystem with
    // _server.
    const std::vector<Expectation> expectations = {
        {client, "kern_return_t _ClientSayHey(\n\tmach_port_t server,\n\tFilePath path,\n\tint *result);", true},
        {client, "\tVarData_t *result,\n\tmach_msg_type_number_t *resultCnt);", true},
        {client, "\tpointer_t data,\n\tmach_msg_type_number_t dataCnt,\n\tDigest_t digest,", true},
        {client, "natural_t timeout", true},
        {client, "sequence", false},
        {client, "#include \"HelperTypes.h\"", true},
        {client, "_server(", false},
        {server, "kern_return_t _ServerSayHey(", true},
        {server, "mach_port_seqno_t sequence", true},
        {server, "timeout", false},
        {server, "boolean_t HelperSubsystem_server(mach_msg_header_t *InHeadP, mach_msg_header_t *OutHeadP);", true},
    };
    for (const Expectation &expectation : expectations) {
        EXPECT_EQ(expectation.header.find(expectation.text) != std::string::npos, expectation.present)
            << expectation.text << "\n--- in ---\n"
            << expectation.header;
    }

    // The headers and the imported types share a folder with the two sources, so their quoted
    // includes find each other there without an include path.
    TemporaryFolder folder;
    std::ofstream(folder.path() + "/Helper.h") << client;
    std::ofstream(folder.path() + "/HelperServer.h") << server;
    std::ofstream(folder.path() + "/HelperTypes.h") << kHelperTypes;
    const std::string caller = folder.path() + "/Caller.m";
    // Notify is called with six arguments, port, data, dataCnt, digest, flags and timeout, and no
    // sequence, in the client's argument order.
    std::ofstream(caller) << R"(#import <Foundation/Foundation.h>
#import "Helper.h"

int TDReadProcess(mach_port_t port, int pid, mach_vm_address_t offset) {
    int result = 0;
    VarData_t data = NULL;
    mach_msg_type_number_t count = 0;
    Digest_t digest = {0};
    if (_ClientSayHey(port, "/tmp", &result) != KERN_SUCCESS) return -1;
    _ClientNotify(port, (pointer_t)0, 0, digest, 1, MACH_MSG_TIMEOUT_NONE);
    return _ClientReadProcess(port, pid, offset, &data, &count) == KERN_SUCCESS ? (int)count : result;
}
)";
    const std::string implementation = folder.path() + "/Server.cpp";
    // The server side implements SayHey with the server prefix and hands requests to the generated
    // demultiplexer.
    std::ofstream(implementation) << R"(#include "HelperServer.h"

kern_return_t _ServerSayHey(mach_port_t server, FilePath path, int *result) {
    *result = path != nullptr;
    return KERN_SUCCESS;
}

boolean_t TDDemultiplex(mach_msg_header_t *request, mach_msg_header_t *reply) {
    return HelperSubsystem_server(request, reply);
}
)";
    // The caller is parsed as Objective-C and the server as C++, so the server header must also be
    // usable from C++.
    for (const auto &[path, language] : {std::pair(caller, "objective-c"), std::pair(implementation, "c++")}) {
        SCOPED_TRACE(path);
        ParseSettings settings{"MacOSX", "x86_64-apple-macosx10.13", language, true, false, {}};
        ParsedUnit unit(path, settings);
        EXPECT_EQ(unit.problems(), std::vector<std::string>());
    }
}

} // namespace
