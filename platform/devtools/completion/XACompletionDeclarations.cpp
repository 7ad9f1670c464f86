/*
 * Gathers declarations of SDK names from the uses that files report, and writes them out as one
 * header. Each use goes through add into a table for its kind, and conflict rules decide which
 * kind a name keeps: a type beats a value, a C type beats a class, a constant expression beats an
 * extern constant. markValue, markConstantExpression and the refine methods then move names
 * between kinds or narrow their types. drop and dropDeclared remove names and keep them from
 * coming back. Every mutator returns whether anything changed. headerText renders the C
 * declarations, visible to C and C++, then the Objective-C ones under __OBJC__, and completedNames
 * lists what was completed.
 */
#include "platform/devtools/completion/XACompletionDeclarations.h"

#include "project/XASDKCompletionCriterion.h"

#include <algorithm>
#include <cctype>

namespace {

// Enumeration constants get distinct values, so that two of them in one switch are never duplicate cases.
constexpr long kFirstEnumerationValue = 0x5ACE0000;

// Selectors of variadic methods, such as stringWithFormat:, whose declaration must end in ", ..."
// so that calls with extra arguments still type-check.
bool isVariadicSelector(const std::string &selector) {
    auto endsWith = [&selector](const std::string &suffix) {
        return selector.size() >= suffix.size() &&
               selector.compare(selector.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith("Format:") || endsWith("WithObjects:") || endsWith("WithObjectsAndKeys:") ||
           endsWith("WithKeysAndObjects:");
}

// Splits at each ':' and drops any text after the last colon. "setObject:forKey:" gives
// {"setObject", "forKey"}, and "count", which has no colon, gives an empty vector.
std::vector<std::string> selectorPieces(const std::string &selector) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char character : selector) {
        if (character == ':') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(character);
        }
    }
    return pieces;
}

// Builds one method line. With selector "setObject:forKey:", return type "void" and parameter
// types {"id", "NSString *"}, it gives "- (void)setObject:(id)a0 forKey:(NSString *)a1;". A
// parameter with no known type is declared id.
std::string methodDeclaration(const XACompletedMethod &method) {
    std::string text = std::string(method.classMethod ? "+ (" : "- (") + method.returnType + ")";
    const std::vector<std::string> pieces = selectorPieces(method.selector);
    // A selector with no arguments is written whole: "- (id)count;".
    if (pieces.empty()) {
        return text + method.selector + ";\n";
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const std::string type = index < method.parameterTypes.size() ? method.parameterTypes[index] : "id";
        text += (index ? " " : "") + pieces[index] + ":(" + type + ")a" + std::to_string(index);
    }
    return text + (isVariadicSelector(method.selector) ? ", ...;\n" : ";\n");
}

// The methods come out in map key order, so the same set always gives the same text.
void appendMethods(std::string &text, const std::map<std::string, XACompletedMethod> &methods) {
    for (const auto &[key, method] : methods) {
        text += methodDeclaration(method);
    }
}

// A declaration of `name` with `type`: "NSString *const name", "long name".
std::string declarator(const std::string &type, const std::string &name) {
    // For a callable type, the name goes just inside the parentheses. For "void (^)(int)" and
    // "done", "(^)" is found at 5, and substr(0, 7) + "done" + ")(int)" gives "void (^done)(int)".
    for (const char *callable : {"(^)", "(*)"}) { // a block or function pointer: `void (^name)(int)`
        if (const std::size_t at = type.find(callable); at != std::string::npos) {
            return type.substr(0, at + 2) + name + type.substr(at + 2);
        }
    }
    // A pointer type takes the name with no space ("NSString *name"), any other type takes one
    // space ("long name"), and an empty type yields the bare name.
    return type + (type.empty() || type.back() == '*' ? "" : " ") + name;
}

// The fields of a completed struct, each on the line of its struct.
void appendFields(std::string &text, const XACompletedStructFields &node) {
    // Fields come out in name order. A field that has fields of its own becomes an anonymous
    // nested struct, written on the same line.
    for (const auto &[name, field] : node.fields) {
        if (field.fields.empty()) {
            text += " " + declarator(field.type, (field.pointer ? "*" : "") + name) + ";";
        } else {
            text += " struct {";
            appendFields(text, field);
            text += std::string(" } ") + (field.pointer ? "*" : "") + name + ";";
        }
    }
}

// The first use of a key is stored whole. Later uses can only fill in parameters that still read
// "id", and only up to the shorter of the two parameter lists. The return type is never touched
// here.
bool mergeMethod(std::map<std::string, XACompletedMethod> &methods, const XACompletedMethod &method) {
    auto [position, inserted] = methods.emplace(method.key(), method);
    if (inserted) {
        return true;
    }
    // A later use may show a parameter's type where an earlier one showed nothing.
    bool changed = false;
    XACompletedMethod &known = position->second;
    for (std::size_t index = 0; index < method.parameterTypes.size() && index < known.parameterTypes.size(); ++index) {
        if (known.parameterTypes[index] == "id" && method.parameterTypes[index] != "id") {
            known.parameterTypes[index] = method.parameterTypes[index];
            changed = true;
        }
    }
    return changed;
}

// Adds a declaration of a name with its type, or makes one that only Objective-C files used visible to C files as
// well once a C file uses it; false when nothing changed.
bool emplaceOrWiden(std::map<std::string, std::pair<std::string, bool>> &declarations, const std::string &name,
                    const std::string &type, bool objectiveC) {
    // The pair holds the type and whether only Objective-C files may see the name. A later use
    // never changes the type. A C use of a name held as Objective-C only clears that flag, so the
    // declaration moves into the part of the header that C files read.
    auto [position, inserted] = declarations.try_emplace(name, type, objectiveC);
    // A new entry, another Objective-C use, or a name that C files already see leaves nothing to
    // widen.
    if (inserted || objectiveC || !position->second.second) {
        return inserted;
    }
    position->second.second = false;
    return true;
}

// Reports whether anything changed, so the callers' change results stay exact.
bool setIfDifferent(std::string &target, const std::string &value) {
    if (target == value) {
        return false;
    }
    target = value;
    return true;
}

// The tags that the types of methods name.
void addTagsOfMethods(std::set<std::string> &tags, const std::map<std::string, XACompletedMethod> &methods) {
    // Collects "struct X" and "union X" tags named by the parameter and return types, so that they
    // can be declared before any method names them.
    for (const auto &[key, method] : methods) {
        std::vector<std::string> types = method.parameterTypes;
        types.push_back(method.returnType);
        for (const std::string &type : types) {
            const std::vector<std::string> named = XATagsNamedInType(type);
            tags.insert(named.begin(), named.end());
        }
    }
}

} // namespace

// Scans identifiers, and pairs each word that follows struct or union with that keyword. The
// trailing space flushes the last word. For "const struct CGPoint *", the words are const, struct
// and CGPoint, which gives {"struct CGPoint"}; '*' and other punctuation only separate words.
std::vector<std::string> XATagsNamedInType(const std::string &type) {
    std::vector<std::string> tags;
    std::string word;
    std::string keyword;
    for (char c : type + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word.push_back(c);
            continue;
        }
        if (word.empty()) {
            continue;
        }
        if (!keyword.empty()) {
            tags.push_back(keyword + " " + word);
        }
        keyword = word == "struct" || word == "union" ? word : "";
        word.clear();
    }
    return tags;
}

// Turns an SDK-relative header path into the spelling an #import uses.
// "System/Library/Frameworks/Foundation.framework/Headers/NSString.h" gives
// "Foundation/NSString.h", "usr/include/stdio.h" gives "stdio.h", and any other path is returned
// as it is. 19 is the length of ".framework/Headers/".
std::string XASDKHeaderSpelling(const std::string &sdkPath) {
    const std::string frameworks = "System/Library/Frameworks/";
    const std::string include = "usr/include/";
    const std::size_t headers = sdkPath.find(".framework/Headers/");
    if (sdkPath.rfind(frameworks, 0) == 0 && headers != std::string::npos) {
        return sdkPath.substr(frameworks.size(), headers - frameworks.size()) + "/" + sdkPath.substr(headers + 19);
    }
    return sdkPath.rfind(include, 0) == 0 ? sdkPath.substr(include.size()) : sdkPath;
}

bool XACompletionDeclarations::add(const XACompletionUse &use) {
    using Kind = XACompletionUse::Kind;
    if (use.kind == Kind::Method) {
        return addMethod(use);
    }
    if (use.kind == Kind::Header) {
        return headers_.insert(use.name).second;
    }
    // A dropped name stays dropped: no later use brings it back.
    if (isDropped(use.name)) {
        return false;
    }
    // The C use is recorded even when addDeclaration rejects it, because refineType reads it later
    // when it turns an enum constant into a constant.
    if (!use.objectiveC) {
        usedFromC_.insert(use.name);
    }
    // A C type shown by one file wins over a class that another file's `Name *pointer` suggested.
    const bool classReplaced = use.cType && cTypes_.insert(use.name).second && classes_.erase(use.name) > 0;
    // addDeclaration is evaluated first, so it runs even when a class was just replaced.
    return addDeclaration(use) || classReplaced;
}

bool XACompletionDeclarations::addDeclaration(const XACompletionUse &use) {
    using Kind = XACompletionUse::Kind;
    switch (use.kind) {
    case Kind::Class:
        return addClass(use);
    case Kind::Struct:
        return addStruct(use);
    case Kind::Protocol:
        return protocols_.insert(use.name).second;
    case Kind::Typedef:
        // A name already known as a class or as a value cannot become a typedef. A new typedef
        // removes any enum constant or constant of the same name.
        if (classes_.count(use.name) || values_.count(use.name)) {
            return false;
        }
        enumConstants_.erase(use.name); // a name used as a type somewhere is a type
        constants_.erase(use.name);
        return emplaceOrWiden(typedefs_, use.name, use.type, use.objectiveC);
    case Kind::EnumConstant:
        // An enum constant never takes the place of a constant, typedef or class.
        if (constants_.count(use.name) || typedefs_.count(use.name) || classes_.count(use.name)) {
            return false;
        }
        return enumConstants_.insert(use.name).second;
    case Kind::Constant: {
        // A constant is refused once the name is needed as a constant expression, because an
        // extern const variable cannot appear there.
        if (typedefs_.count(use.name) || constantExpressions_.count(use.name)) {
            return false;
        }
        enumConstants_.erase(use.name);
        return emplaceOrWiden(constants_, use.name, use.type, use.objectiveC);
    }
    case Kind::Function:
        // A type with a parameter list is a full function type and is stored as it came, with the
        // first use winning. Other function uses keep only a result type, which defaults to int.
        if (use.type.find('(') != std::string::npos) {
            return libraryFunctions_.try_emplace(use.name, use.type).second;
        }
        return emplaceOrWiden(functions_, use.name, use.type.empty() ? "int" : use.type, use.objectiveC);
    // Methods and headers are handled by add before this switch is reached.
    case Kind::Method:
    case Kind::Header:
        break;
    }
    return false;
}

bool XACompletionDeclarations::addClass(const XACompletionUse &use) {
    // A name that some use has shown to be a C type never becomes a class.
    if (cTypes_.count(use.name)) {
        return false;
    }
    auto [position, inserted] = classes_.try_emplace(use.name);
    XACompletedClass &completed = position->second;
    bool changed = inserted;
    // The number of type parameters only grows, to the largest count any use has shown.
    if (use.typeParameters > completed.typeParameters) {
        completed.typeParameters = use.typeParameters;
        changed = true;
    }
    // The superclass is replaced only while it still reads "NSObject", so the first other receiver
    // class wins. A receiver class equal to the class itself is ignored.
    if (!use.receiverClass.empty() && completed.superclass == "NSObject" && use.receiverClass != use.name) {
        completed.superclass = use.receiverClass;
        completed.superclassImport = use.receiverImport;
        changed = true;
    }
    return changed;
}

bool XACompletionDeclarations::addStruct(const XACompletionUse &use) {
    auto [position, inserted] = structs_.try_emplace(use.name);
    XACompletedStruct &completed = position->second;
    // The latest use decides whether the struct is tagged, and this change alone does not count as
    // a change.
    completed.tag = use.type == "struct";
    // The struct stays in the Objective-C part only while every use of it came from Objective-C.
    completed.objectiveC = inserted ? use.objectiveC : completed.objectiveC && use.objectiveC;
    bool changed = inserted;
    // Each field path is split at '.' and '->'. Every piece is a level of nested fields, so
    // "origin.x" reaches the field x inside the field origin.
    for (const auto &[path, type] : use.fields) {
        XACompletedStructFields *node = &completed.root;
        std::size_t start = 0;
        bool pointer = false;
        while (start <= path.size()) {
            const std::size_t dot = path.find('.', start);
            const std::size_t arrow = path.find("->", start);
            const std::size_t end = std::min(dot, arrow);
            auto [field, added] = node->fields.try_emplace(path.substr(start, end - start));
            changed = changed || added;
            node = &field->second;
            node->pointer = node->pointer || pointer;
            if (end == std::string::npos) {
                break;
            }
            pointer = end == arrow;
            start = end + (pointer ? 2 : 1);
        }
        // A leaf field's type is replaced only while it still reads "long", so the first other
        // type a use shows is kept.
        if (node->fields.empty() && node->type == "long" && type != "long") {
            node->type = type;
            changed = true;
        }
    }
    return changed;
}

// The name is recorded as a value, which also blocks later typedef uses. A typedef of that name
// becomes an enum constant instead.
bool XACompletionDeclarations::markValue(const std::string &name) {
    values_.insert(name);
    const bool wasType = typedefs_.erase(name) > 0;
    if (wasType) {
        enumConstants_.insert(name);
    }
    return wasType;
}

// A name that appears where a constant expression is needed cannot stay an extern constant, so it
// becomes an enum constant unless it was dropped. Bit-field widths are also recorded, so that
// headerText gives them a small value.
bool XACompletionDeclarations::markConstantExpression(const std::string &name, bool bitFieldWidth) {
    constantExpressions_.insert(name);
    bool changed = bitFieldWidth && bitFieldWidths_.insert(name).second;
    if (constants_.erase(name) > 0 && !isDropped(name)) {
        enumConstants_.insert(name);
        changed = true;
    }
    return changed;
}

bool XACompletionDeclarations::addMethod(const XACompletionUse &use) {
    // A method whose receiver class was dropped is ignored.
    if (!use.method || (!use.receiverClass.empty() && isDropped(use.receiverClass))) {
        return false;
    }
    // Messages with no known receiver class go into the protocol that id receivers see.
    if (use.receiverClass.empty()) {
        return mergeMethod(anyReceiverMethods_, *use.method);
    }
    if (auto completed = classes_.find(use.receiverClass); completed != classes_.end()) {
        return mergeMethod(completed->second.methods, *use.method);
    }
    // An unknown receiver gets a category only when it is an SDK class. The category keeps the
    // first non-empty import it is given.
    if (!use.receiverIsSDKClass) {
        return false;
    }
    XACompletedCategory &category = categories_[use.receiverClass];
    if (category.importSpelling.empty()) {
        category.importSpelling = use.receiverImport;
    }
    return mergeMethod(category.methods, *use.method);
}

bool XACompletionDeclarations::refineType(const std::string &name, const std::string &type) {
    // A name needed as a constant expression keeps its enumerator form, whatever type a use shows.
    if (constantExpressions_.count(name)) {
        return false;
    }
    if (enumConstants_.erase(name)) {
        // Once its type is known, an enum constant becomes an extern constant. It is Objective-C
        // only unless some C file used the name.
        constants_[name] = {type, !usedFromC_.count(name)}; // C files see it where one of them uses it
        return true;
    }
    if (auto constant = constants_.find(name); constant != constants_.end()) {
        return setIfDifferent(constant->second.first, type);
    }
    if (auto function = functions_.find(name); function != functions_.end()) {
        return setIfDifferent(function->second.first, type);
    }
    // A typedef becomes a block's or function pointer's type where a use shows one.
    if (auto completed = typedefs_.find(name);
        completed != typedefs_.end() &&
        (type.find("(^)") != std::string::npos || type.find("(*)") != std::string::npos)) {
        return setIfDifferent(completed->second.first, type);
    }
    return false;
}

bool XACompletionDeclarations::refineMethodReturn(const std::string &selector, const std::string &type) {
    bool changed = false;
    // Every method with the selector is retyped, whether it is sent to id, declared in a class or
    // declared in a category. setIfDifferent comes first so that the || never skips it.
    auto refine = [&](std::map<std::string, XACompletedMethod> &methods) {
        for (auto &[key, method] : methods) {
            if (method.selector == selector) {
                changed = setIfDifferent(method.returnType, type) || changed;
            }
        }
    };
    refine(anyReceiverMethods_);
    for (auto &[name, completed] : classes_) {
        refine(completed.methods);
    }
    for (auto &[name, category] : categories_) {
        refine(category.methods);
    }
    return changed;
}

bool XACompletionDeclarations::refineMethodParameter(const std::string &selector, std::size_t index,
                                                     const std::string &type) {
    bool changed = false;
    // As in refineMethodReturn. An index past a method's parameter list is ignored.
    auto refine = [&](std::map<std::string, XACompletedMethod> &methods) {
        for (auto &[key, method] : methods) {
            if (method.selector == selector && index < method.parameterTypes.size()) {
                changed = setIfDifferent(method.parameterTypes[index], type) || changed;
            }
        }
    };
    refine(anyReceiverMethods_);
    for (auto &[name, completed] : classes_) {
        refine(completed.methods);
    }
    for (auto &[name, category] : categories_) {
        refine(category.methods);
    }
    return changed;
}

bool XACompletionDeclarations::drop(const std::string &name) {
    // dropped_ keeps the name out of later add calls. Names that are only recorded in headers_,
    // cTypes_, usedFromC_, values_ or constantExpressions_ stay where they are.
    if (!dropped_.insert(name).second) {
        return false;
    }
    classes_.erase(name);
    categories_.erase(name);
    protocols_.erase(name);
    typedefs_.erase(name);
    constants_.erase(name);
    functions_.erase(name);
    libraryFunctions_.erase(name);
    enumConstants_.erase(name);
    structs_.erase(name);
    // Messages to id are removed only when their key is the name with '-' or '+' in front.
    anyReceiverMethods_.erase("-" + name);
    anyReceiverMethods_.erase("+" + name);
    return true;
}

bool XACompletionDeclarations::dropDeclared(const std::function<bool(const std::string &)> &declared) {
    // The names are copied into a set first because drop erases entries from the very maps being
    // read. Categories and messages to id are not offered to the predicate.
    std::set<std::string> names(protocols_.begin(), protocols_.end());
    names.insert(enumConstants_.begin(), enumConstants_.end());
    for (const auto *group : {&typedefs_, &constants_, &functions_}) {
        for (const auto &[name, entry] : *group) {
            names.insert(name);
        }
    }
    for (const auto &[name, completed] : classes_) {
        names.insert(name);
    }
    for (const auto &[name, completed] : structs_) {
        names.insert(name);
    }
    for (const auto &[name, type] : libraryFunctions_) {
        names.insert(name);
    }
    bool changed = false;
    for (const std::string &name : names) {
        if (declared(name)) {
            // drop is written first so that each declared name is dropped even after an earlier
            // change.
            changed = drop(name) || changed;
        }
    }
    return changed;
}

bool XACompletionDeclarations::empty() const {
    return headers_.empty() && imports_.empty() && cIncludes_.empty() && classes_.empty() && categories_.empty() &&
           anyReceiverMethods_.empty() && protocols_.empty() && typedefs_.empty() && constants_.empty() &&
           functions_.empty() && libraryFunctions_.empty() && enumConstants_.empty() && structs_.empty();
}

// Writes only the structs of one part. A tagged struct gives "struct Name { ... };". Any other
// struct gives "typedef struct " followed by kCompletedStructTagPrefix and the name, then " { ...
// } Name;".
void XACompletionDeclarations::appendStructs(std::string &text, bool objectiveC) const {
    for (const auto &[name, completed] : structs_) {
        if (completed.objectiveC != objectiveC) {
            continue;
        }
        text += completed.tag ? "struct " + name + " {" : "typedef struct " + (kCompletedStructTagPrefix + name) + " {";
        appendFields(text, completed.root);
        text += completed.tag ? " };\n" : " } " + name + ";\n";
    }
}

void XACompletionDeclarations::appendCDeclarations(std::string &text, bool objectiveC) const {
    appendStructs(text, objectiveC);
    for (const auto &[name, entry] : typedefs_) {
        // A name that is also a struct is already declared by its struct's typedef.
        if (entry.second == objectiveC && !structs_.count(name)) {
            text += "typedef " + declarator(entry.first, name) + ";\n";
        }
    }
    for (const auto &[name, entry] : constants_) {
        if (entry.second == objectiveC) {
            // const goes after the whole type, so a pointer constant is itself constant: "NSString
            // *" gives "NSString *const name" and "long" gives "long const name".
            text +=
                "extern " + declarator(entry.first + (entry.first.back() == '*' ? "const" : " const"), name) + ";\n";
        }
    }
    // As the SDK's C functions are, they are audited for ARC: a result the name does not show to be retained
    // (Create, Copy) is cast to an object without a bridge.
    text += "#pragma clang arc_cf_code_audited begin\n";
    for (const auto &[name, entry] : functions_) {
        if (entry.second == objectiveC) {
            // The argument macro expands to "..." in C++ and to nothing in C, so calls with any
            // arguments compile in both.
            text += declarator(entry.first, name) + "(XA_SDK_COMPLETION_ANY_ARGUMENTS);\n";
        }
    }
    text += "#pragma clang arc_cf_code_audited end\n";
}

void XACompletionDeclarations::appendObjectiveCDeclarations(std::string &text) const {
    std::set<std::string> tags;
    addTagsOfMethods(tags, anyReceiverMethods_);
    for (const auto &[name, completed] : classes_) {
        addTagsOfMethods(tags, completed.methods);
    }
    for (const auto &[name, category] : categories_) {
        addTagsOfMethods(tags, category.methods);
    }
    // Struct tags are declared before any method signature that names them.
    for (const std::string &tag : tags) {
        text += tag + ";\n";
    }
    // Every class and protocol is declared first, so that any method or interface can name any
    // other, whatever their map order.
    for (const auto &[name, completed] : classes_) {
        text += "@class " + name + ";\n";
    }
    for (const std::string &name : protocols_) {
        text += "@protocol " + name + ";\n";
    }
    // The types that methods name come before the methods.
    appendCDeclarations(text, true);
    // Selectors sent to `id` are declared first, in a protocol that every completed protocol adopts, so that
    // receivers typed `id<P>` with a completed P know them too. They are optional: a class of the project that adopts
    // a completed protocol is not asked to implement them.
    const bool anyReceiver = !anyReceiverMethods_.empty();
    if (anyReceiver) {
        text += "@protocol XASDKCompletionMessagesToId\n@optional\n";
        appendMethods(text, anyReceiverMethods_);
        text += "@end\n";
    }
    for (const std::string &name : protocols_) {
        text += "@protocol " + name +
                (anyReceiver ? " <NSObject, XASDKCompletionMessagesToId>\n@end\n" : " <NSObject>\n@end\n");
    }
    for (const auto &[name, completed] : classes_) {
        std::string parameters;
        // Two type parameters give "<__covariant T0, __covariant T1>".
        for (int index = 0; index < completed.typeParameters; ++index) {
            parameters += (index ? ", __covariant T" : "<__covariant T") + std::to_string(index);
        }
        text +=
            "@interface " + name + (parameters.empty() ? "" : parameters + ">") + " : " + completed.superclass + "\n";
        appendMethods(text, completed.methods);
        text += "@end\n";
    }
    for (const auto &[name, category] : categories_) {
        text += "@interface " + name + " (" + std::string(kSDKCompletionCategoryName) + ")\n";
        appendMethods(text, category.methods);
        text += "@end\n";
    }
}

std::string XACompletionDeclarations::headerText() const {
    std::string text =
        "// Declarations of the SDK that the SDK stand-in lacks, completed from this target's own uses.\n"
        "#pragma clang system_header\n"
        "#ifndef XA_SDK_COMPLETION_H\n#define XA_SDK_COMPLETION_H\n";
    // C includes come before everything, outside the extern "C" block.
    for (const std::string &spelling : cIncludes_) {
        text += "#include <" + spelling + ">\n";
    }
    text += "#ifdef __cplusplus\n#define XA_SDK_COMPLETION_ANY_ARGUMENTS ...\nextern \"C\" {\n"
            "#else\n#define XA_SDK_COMPLETION_ANY_ARGUMENTS\n#endif\n";
    if (!enumConstants_.empty()) {
        text += "enum {\n";
        // Each enum constant gets its own counting value, except a bit-field width, which gets 1
        // and does not use up a value. For {A, B as a width, C}, A gets the first value, B gets 1
        // and C gets the next.
        long value = kFirstEnumerationValue;
        for (const std::string &name : enumConstants_) {
            text += "    " + name + " = " + (bitFieldWidths_.count(name) ? "1" : std::to_string(value++)) + ",\n";
        }
        text += "};\n";
    }
    appendCDeclarations(text, false);
    for (const auto &[name, type] : libraryFunctions_) {
        // The name goes in front of the parameter list. Type "int (const char *, ...)" and name
        // "printf" give "int printf(const char *, ...);".
        const std::size_t parameters = type.find('(');
        text += type.substr(0, parameters) + name + type.substr(parameters) + ";\n";
    }
    text += "#ifdef __cplusplus\n}\n#endif\n#ifdef __OBJC__\n#import <Foundation/Foundation.h>\n";
    // The copy of imports_ removes repeats, so that a category's or superclass's import that is
    // already written is not written again.
    std::set<std::string> imports = imports_;
    for (const std::string &spelling : imports_) {
        text += "#import <" + spelling + ">\n";
    }
    for (const auto &[name, category] : categories_) {
        if (!category.importSpelling.empty() && imports.insert(category.importSpelling).second) {
            text += "#import <" + category.importSpelling + ">\n";
        }
    }
    for (const auto &[name, completed] : classes_) {
        if (!completed.superclassImport.empty() && imports.insert(completed.superclassImport).second) {
            text += "#import <" + completed.superclassImport + ">\n";
        }
    }
    appendObjectiveCDeclarations(text);
    // The first #endif closes the __OBJC__ block and the second closes the include guard.
    return text + "#endif\n#endif\n";
}

// Lists what was completed: headers in their <spelling> form, methods as "-[Owner selector]", and
// then the other names.
std::vector<std::string> XACompletionDeclarations::completedNames() const {
    std::vector<std::string> names;
    for (const std::string &header : headers_) {
        names.push_back("<" + XASDKHeaderSpelling(header) + ">");
    }
    auto addMethods = [&names](const std::string &owner, const std::map<std::string, XACompletedMethod> &methods) {
        for (const auto &[key, method] : methods) {
            names.push_back(key.substr(0, 1) + "[" + owner + " " + method.selector + "]");
        }
    };
    for (const auto &[name, completed] : classes_) {
        names.push_back(name);
        addMethods(name, completed.methods);
    }
    for (const auto &[name, category] : categories_) {
        addMethods(name, category.methods);
    }
    addMethods("id", anyReceiverMethods_);
    for (const auto *group : {&typedefs_, &constants_, &functions_}) {
        for (const auto &[name, entry] : *group) {
            names.push_back(name);
        }
    }
    for (const auto &[name, type] : libraryFunctions_) {
        names.push_back(name);
    }
    for (const auto &[name, completed] : structs_) {
        // A struct that is also a typedef is listed only once, and structs whose names start with
        // kCompletedResultPrefix are left out.
        if (!typedefs_.count(name) && !name.starts_with(kCompletedResultPrefix)) {
            names.push_back(completed.tag ? "struct " + name : name);
        }
    }
    names.insert(names.end(), protocols_.begin(), protocols_.end());
    names.insert(names.end(), enumConstants_.begin(), enumConstants_.end());
    return names;
}
