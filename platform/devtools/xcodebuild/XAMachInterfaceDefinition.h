#pragma once

// The C interfaces that the Mach interface generator (mig) writes for a project's own interface definition (a .defs
// file): the client header, whose functions send each routine's request to a port (`<userprefix><Routine>`), and the
// server header, which declares the functions the server implements (`<serverprefix><Routine>`) and the subsystem's
// demultiplexer. Only declarations are written, read from the definition's text: its imports, its type declarations
// (their `ctype:` names), its prefixes and its routines with their arguments. The preprocessor's directives of the
// definition are not followed; the types the SDK's std_types.defs and mach_types.defs declare keep their names, which
// are the C types of <mach/mach_types.h>.

#include <string>
#include <vector>

struct XAMachInterfaceArgument {
    std::string direction; // "in", "out", "inout", "requestport", "waittime", ... in lower case
    std::string name;
    std::string cType;       // the C type the function takes (by value; out and inout ones take a pointer to it)
    bool counted = false;    // a variable-sized array: a count follows it (`<name>Cnt`)
    bool fixedArray = false; // a fixed-sized array, which C passes as a pointer already
};

struct XAMachInterfaceRoutine {
    std::string name;
    std::vector<XAMachInterfaceArgument> arguments;
};

struct XAMachInterfaceDefinition {
    std::string subsystem;
    std::string userPrefix;
    std::string serverPrefix;
    std::vector<std::string> imports;       // as written, with their quotes or angle brackets: both sides
    std::vector<std::string> userImports;   // uimport
    std::vector<std::string> serverImports; // simport
    std::vector<XAMachInterfaceRoutine> routines;
};

XAMachInterfaceDefinition XAReadMachInterfaceDefinition(const std::string &text);

// The header mig writes for the client side (`-header`) or for the server side (`-sheader`), named `headerName`.
std::string XAMachInterfaceHeader(const XAMachInterfaceDefinition &definition, bool server,
                                  const std::string &headerName);
