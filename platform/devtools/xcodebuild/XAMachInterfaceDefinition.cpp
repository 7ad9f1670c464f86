/*
 * Reads the text of a mig interface definition into an XAMachInterfaceDefinition and writes the
 * client or server C header from it. Reading first drops comments and preprocessor lines, then
 * splits the text into statements at semicolons outside brackets, so a routine's argument list
 * stays whole. Each statement is chosen by its leading keyword, with case ignored. Type
 * declarations go into a name-to-type table that later types and routine arguments consult, so a
 * type is only known to statements after it. XAMachInterfaceHeader then turns the definition into
 * a guarded header with fixed SDK includes, the imports and one prototype per routine.
 */
#include "platform/devtools/xcodebuild/XAMachInterfaceDefinition.h"

#include "core/XAPaths.h"
#include "core/XAString.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace {

// What an interface type is to C: the name it has there, and how it is passed.
struct XAMachType {
    // The C name an argument of this type is declared with; for arrays it is the element type
    // followed by " *".
    std::string cType;
    // A variable-sized array, which gets an extra `<name>Cnt` parameter in each prototype.
    bool counted = false;
    // A fixed-sized array, which an out or inout argument passes without an added pointer level.
    bool fixedArray = false;
};

// The words of a text between blanks.
std::vector<std::string> words(const std::string &text) {
    std::vector<std::string> found;
    std::size_t position = 0;
    // Each pass jumps to the next non-blank character. For "a  b" the result is {"a", "b"}.
    while ((position = text.find_first_not_of(" \t\r\n", position)) != std::string::npos) {
        // The min turns a failed search (npos) into the end of the text, so the last word is kept.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", position), text.size());
        found.push_back(text.substr(position, end - position));
        position = end;
    }
    return found;
}

// The cast keeps characters above 127 from reaching isalnum as negative values, which the C
// library does not accept.
bool isNameCharacter(char character) { return std::isalnum(static_cast<unsigned char>(character)) || character == '_'; }

// The text without its comments and preprocessor lines, which mig leaves to the C preprocessor.
std::string withoutCommentsAndDirectives(const std::string &text) {
    std::string result;
    // True until a non-blank character is seen on the line, so a '#' after leading blanks still
    // starts a directive.
    bool lineStart = true;
    for (std::size_t position = 0; position < text.size();) {
        if (text.compare(position, 2, "//") == 0 || (lineStart && text[position] == '#')) {
            // The skip stops at the newline and keeps it, so the next character sets lineStart
            // again.
            position = text.find('\n', position);
            position = position == std::string::npos ? text.size() : position;
        } else if (text.compare(position, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", position + 2);
            // A block comment with no end swallows the rest of the text.
            position = end == std::string::npos ? text.size() : end + 2;
            // The space keeps the words on either side of the comment from joining.
            result += ' ';
        } else {
            const char character = text[position++];
            lineStart = character == '\n' || (lineStart && (character == ' ' || character == '\t'));
            result += character;
        }
    }
    return result;
}

// The text split at the separator where no parentheses or brackets enclose it, each part trimmed; empty parts left
// out.
std::vector<std::string> splitOutside(std::string_view text, char separator) {
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = 0;
    // The loop runs one past the end with the separator as a sentinel, so the last part is flushed
    // too.
    for (std::size_t position = 0; position <= text.size(); ++position) {
        const char character = position < text.size() ? text[position] : separator;
        // The depth may go below zero on an unmatched closer; the split still happens there
        // because the test is `<= 0`. For "f(a;b);c" split at ';' the parts are "f(a;b)" and "c".
        depth += character == '(' || character == '[' ? 1 : character == ')' || character == ']' ? -1 : 0;
        if (character == separator && depth <= 0) {
            std::string part = xa_trimmed(text.substr(start, position - start));
            if (!part.empty()) {
                parts.push_back(std::move(part));
            }
            start = position + 1;
        }
    }
    return parts;
}

std::string firstWord(const std::string &text) {
    // Only the identifier characters at the very start count; text starting with anything else
    // gives an empty word.
    std::size_t end = 0;
    while (end < text.size() && isNameCharacter(text[end])) {
        ++end;
    }
    return text.substr(0, end);
}

// Carries the type table across statements, so declaration order in the text matters.
class XAMachInterfaceReader {
public:
    XAMachInterfaceDefinition read(const std::string &text) {
        for (const std::string &statement : splitOutside(withoutCommentsAndDirectives(text), ';')) {
            readStatement(statement);
        }
        // The definition is moved out, so each reader reads a single text;
        // XAReadMachInterfaceDefinition makes a fresh reader for every call.
        return std::move(definition_);
    }

private:
    void readStatement(const std::string &statement) {
        const std::string keyword = xa_asciiLowercased(firstWord(statement));
        // The lowercased keyword has the same length as the original, so its size cuts the keyword
        // off the statement as written.
        const std::string rest = xa_trimmed(std::string_view(statement).substr(keyword.size()));
        if (keyword == "subsystem") {
            for (const std::string &word : words(rest)) {
                const std::string lower = xa_asciiLowercased(word);
                // The name is the first word that starts like an identifier and is not a
                // KernelUser or KernelServer modifier. For `subsystem KernelUser foo 400` it is
                // "foo".
                if (!word.empty() && isNameCharacter(word[0]) && !std::isdigit(static_cast<unsigned char>(word[0])) &&
                    lower != "kerneluser" && lower != "kernelserver") {
                    definition_.subsystem = word;
                    break;
                }
            }
        } else if (keyword == "userprefix") {
            // The rest is kept as written; for `userprefix my_` it is "my_".
            definition_.userPrefix = rest;
        } else if (keyword == "serverprefix") {
            definition_.serverPrefix = rest;
        } else if (keyword == "import" || keyword == "uimport" || keyword == "simport") {
            (keyword == "import"    ? definition_.imports
             : keyword == "uimport" ? definition_.userImports
                                    : definition_.serverImports)
                .push_back(rest);
        } else if (keyword == "type") {
            readType(rest);
        } else if (keyword == "routine" || keyword == "simpleroutine") {
            readRoutine(rest);
        }
    }

    // `Name = type [ctype: CName] [intran: ...]`.
    void readType(const std::string &declaration) {
        // For `foo_t = array[] of int ctype: foo_ptr_t`, the name is "foo_t". typeOf makes it
        // counted with C type "int *", and the ctype clause then renames it "foo_ptr_t".
        const std::size_t equals = declaration.find('=');
        if (equals == std::string::npos) {
            return;
        }
        const std::string name = xa_trimmed(std::string_view(declaration).substr(0, equals));
        const std::string typeText = declaration.substr(equals + 1);
        XAMachType type = typeOf(typeText);
        // A declared type is known to C by its own name; the array flags computed from its
        // definition are kept.
        type.cType = name;
        const std::string lower = xa_asciiLowercased(typeText);
        if (const std::size_t ctype = lower.find("ctype"); ctype != std::string::npos) {
            const std::size_t colon = lower.find(':', ctype);
            // Only blanks may lie between "ctype" and its colon.
            if (colon != std::string::npos && xa_trimmed(lower.substr(ctype + 5, colon - ctype - 5)).empty()) {
                std::string cName = typeText.substr(colon + 1);
                for (const char *next : {"intran", "outtran", "destructor", "cusertype", "cservertype"}) {
                    // The name ends where a later clause begins. A clause that is absent leaves
                    // cName whole, because a failed find gives npos.
                    cName = cName.substr(0, xa_asciiLowercased(cName).find(next));
                }
                if (!xa_trimmed(cName).empty()) {
                    type.cType = xa_trimmed(cName);
                }
            }
        }
        // A later declaration of the same name replaces the earlier one.
        if (!name.empty()) {
            types_[name] = type;
        }
    }

    // How a type as written is passed: an array whose size is given as `[]` or `[*:N]` has a count, one of a fixed
    // size is a C array; a name is whatever the type of that name is.
    XAMachType typeOf(std::string typeText) const {
        typeText = xa_trimmed(typeText);
        // A leading '^' is dropped, and the type is read from what follows it.
        if (!typeText.empty() && typeText[0] == '^') {
            typeText = xa_trimmed(std::string_view(typeText).substr(1));
        }
        const std::string word = firstWord(typeText);
        const std::string lower = xa_asciiLowercased(word);
        XAMachType type;
        if (lower == "array") {
            const std::size_t open = typeText.find('[');
            const std::size_t close = typeText.find(']', open);
            const std::string size = open == std::string::npos || close == std::string::npos
                                         ? std::string()
                                         : xa_trimmed(std::string_view(typeText).substr(open + 1, close - open - 1));
            // `array[]` and `array[*:128] of char` are counted; `array[16] of int` is a fixed
            // array.
            type.counted = size.empty() || size[0] == '*';
            type.fixedArray = !type.counted;
            // The element type is read recursively, so `array[] of foo_t` uses foo_t's C name.
            // With no " of " the element is char.
            const std::size_t of = xa_asciiLowercased(typeText).find(" of ");
            const std::string element =
                of == std::string::npos ? std::string("char") : typeOf(typeText.substr(of + 4)).cType;
            type.cType = element + " *";
        } else if (lower == "c_string") {
            type.cType = "char *";
        } else if (lower.starts_with("mach_msg_type_")) {
            type.cType = "mach_port_t";
        } else if (const auto declared = types_.find(word); declared != types_.end()) {
            type = declared->second;
        } else {
            // The counted arrays that the SDK's std_types.defs and mach_types.defs declare.
            static const std::set<std::string> kCountedTypes = {
                "pointer_t",          "thread_state_t", "exception_data_t", "mach_exception_data_t",
                "thread_act_array_t", "task_array_t",   "port_array_t",     "mach_port_array_t"};
            // A type text with no leading word falls back to int.
            type.cType = word.empty() ? std::string("int") : word;
            type.counted = kCountedTypes.contains(word);
        }
        return type;
    }

    // `Name(direction name: type, flags; ...)`.
    void readRoutine(const std::string &declaration) {
        const std::size_t open = declaration.find('(');
        // The last ')' is taken, so parentheses inside the argument list stay in it.
        const std::size_t close = declaration.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            return;
        }
        XAMachInterfaceRoutine routine;
        routine.name = xa_trimmed(std::string_view(declaration).substr(0, open));
        for (const std::string &text :
             splitOutside(std::string_view(declaration).substr(open + 1, close - open - 1), ';')) {
            if (std::optional<XAMachInterfaceArgument> argument = readArgument(text)) {
                routine.arguments.push_back(std::move(*argument));
            }
        }
        // A routine without a name is dropped, along with its arguments.
        if (!routine.name.empty()) {
            definition_.routines.push_back(std::move(routine));
        }
    }

    std::optional<XAMachInterfaceArgument> readArgument(const std::string &text) const {
        static const std::set<std::string> kDirections = {"in",
                                                          "out",
                                                          "inout",
                                                          "requestport",
                                                          "replyport",
                                                          "sreplyport",
                                                          "ureplyport",
                                                          "waittime",
                                                          "msgoption",
                                                          "msgseqno",
                                                          "sectoken",
                                                          "serversectoken",
                                                          "usersectoken",
                                                          "audittoken",
                                                          "serveraudittoken",
                                                          "useraudittoken",
                                                          "servercontexttoken"};
        // Text without a colon is not taken as an argument.
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) {
            return std::nullopt;
        }
        XAMachInterfaceArgument argument;
        argument.direction = "in";
        // Before the colon come an optional direction keyword and the name. When several
        // non-direction words appear, the last one is the name.
        for (const std::string &word : words(text.substr(0, colon))) {
            if (word.empty()) {
                continue;
            }
            if (kDirections.contains(xa_asciiLowercased(word))) {
                argument.direction = xa_asciiLowercased(word);
            } else {
                argument.name = word;
            }
        }
        // Only the first comma-separated part is the type; the flags after it are not read. For
        // `out data: pointer_t, dealloc` the type is pointer_t, which is counted.
        const std::vector<std::string> typeAndFlags = splitOutside(std::string_view(text).substr(colon + 1), ',');
        if (argument.name.empty() || typeAndFlags.empty()) {
            return std::nullopt;
        }
        const XAMachType type = typeOf(typeAndFlags.front());
        argument.cType = type.cType;
        argument.counted = type.counted;
        argument.fixedArray = type.fixedArray;
        return argument;
    }

    XAMachInterfaceDefinition definition_;
    std::map<std::string, XAMachType> types_;
};

// Whether the function of a side takes an argument of this direction: the server's tokens and sequence numbers are
// the server's, the client's time-outs and options the client's.
bool takenBy(const std::string &direction, bool server) {
    static const std::set<std::string> kServerOnly = {
        "sreplyport", "msgseqno", "sectoken", "serversectoken", "audittoken", "serveraudittoken", "servercontexttoken"};
    static const std::set<std::string> kClientOnly = {"ureplyport", "waittime", "msgoption", "usersectoken",
                                                      "useraudittoken"};
    // A direction in neither set, such as in, out or requestport, is taken by both sides.
    return server ? !kClientOnly.contains(direction) : !kServerOnly.contains(direction);
}

// With ("char *", "s", true) this gives "char **s"; with ("int", "x", false) it gives "int x";
// with ("char *", "x", false) it gives "char *x".
std::string declarator(const std::string &cType, const std::string &name, bool pointer) {
    std::string text = cType;
    if (pointer) {
        text += text.ends_with("*") ? "*" : " *";
    } else if (!text.ends_with("*")) {
        text += " ";
    }
    return text + name;
}

std::string prototype(const XAMachInterfaceRoutine &routine, const std::string &prefix, bool server) {
    std::vector<std::string> parameters;
    for (const XAMachInterfaceArgument &argument : routine.arguments) {
        if (!takenBy(argument.direction, server)) {
            continue;
        }
        // Out and inout arguments are returned through a pointer. A fixed array already passes as
        // a pointer, so it gets none added, while its count is still a pointer when returned.
        const bool returned = argument.direction == "out" || argument.direction == "inout";
        parameters.push_back(declarator(argument.cType, argument.name, returned && !argument.fixedArray));
        if (argument.counted) {
            parameters.push_back(declarator("mach_msg_type_number_t", argument.name + "Cnt", returned));
        }
    }
    // With prefix "my_" and one in argument `data: pointer_t`, this yields "kern_return_t
    // my_foo(\n\tpointer_t data,\n\tmach_msg_type_number_t dataCnt);\n\n".
    std::string text = "kern_return_t " + prefix + routine.name + "(";
    if (parameters.empty()) {
        text += "void";
    }
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        text += std::string(index ? ",\n\t" : "\n\t") + parameters[index];
    }
    return text + ");\n\n";
}

std::string includeLine(const std::string &imported) { return "#include " + imported + "\n"; }

} // namespace

XAMachInterfaceDefinition XAReadMachInterfaceDefinition(const std::string &text) {
    return XAMachInterfaceReader().read(text);
}

std::string XAMachInterfaceHeader(const XAMachInterfaceDefinition &definition, bool server,
                                  const std::string &headerName) {
    // For "foo.h" on the server side the guard is "_foo_server_".
    std::string guard = "_" + xa_stringByDeletingPathExtension(headerName) + (server ? "_server_" : "_user_");
    // Characters such as '/', '-' or '.' in the header's name become underscores so the guard is a
    // valid macro name.
    std::replace_if(
        guard.begin(), guard.end(), [](char c) { return !isNameCharacter(c); }, '_');
    std::string text = "/* " + headerName + ": the " + (server ? "server" : "client") + " interface of subsystem " +
                       definition.subsystem + ", written by the Mach interface generator. */\n#ifndef " + guard +
                       "\n#define " + guard + "\n\n";
    for (const char *header :
         {"<string.h>", "<mach/ndr.h>", "<mach/boolean.h>", "<mach/kern_return.h>", "<mach/notify.h>",
          "<mach/mach_types.h>", "<mach/message.h>", "<mach/mig_errors.h>", "<mach/port.h>"}) {
        text += includeLine(header);
    }
    if (server) {
        text += includeLine("<mach/mig.h>");
    }
    text += "\n";
    for (const std::string &imported : definition.imports) {
        text += includeLine(imported);
    }
    // The shared imports come first, then only those of the side being written.
    for (const std::string &imported : server ? definition.serverImports : definition.userImports) {
        text += includeLine(imported);
    }
    text += "\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    for (const XAMachInterfaceRoutine &routine : definition.routines) {
        text += prototype(routine, server ? definition.serverPrefix : definition.userPrefix, server);
    }
    // The demultiplexer and the subsystem's descriptor are declared only for the server, and only
    // when a subsystem name was read.
    if (server && !definition.subsystem.empty()) {
        const std::string &subsystem = definition.subsystem;
        text += "boolean_t " + subsystem + "_server(mach_msg_header_t *InHeadP, mach_msg_header_t *OutHeadP);\n\n";
        text += "mig_routine_t " + subsystem + "_server_routine(mach_msg_header_t *InHeadP);\n\n";
        text += "extern const struct " + subsystem +
                "_subsystem {\n\tmig_server_routine_t server;\n\tmach_msg_id_t start;\n\tmach_msg_id_t end;\n"
                "\tunsigned int maxsize;\n\tvm_address_t reserved;\n\tstruct routine_descriptor routine[" +
                std::to_string(std::max<std::size_t>(definition.routines.size(), 1)) + "];\n} " + subsystem +
                "_subsystem;\n\n";
    }
    return text + "#ifdef __cplusplus\n}\n#endif\n\n#endif /* " + guard + " */\n";
}
