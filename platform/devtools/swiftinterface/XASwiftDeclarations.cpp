/*
 * Reads the type-level declarations of a Swift source with the tree-sitter Swift grammar: imports,
 * type aliases, and classes, structs, enums, extensions, actors and protocols with their
 * properties, methods, initialisers, subscripts and enum cases. XAReadSwiftDeclarations first
 * prepares the text where it must: it blanks #if branches that are not compiled and gives bodiless
 * @NSManaged and @_silgen_name functions an empty body, adding or removing no line break.
 * readDeclarations then parses the text with XASwiftReader and, when that parse has errors, parses
 * again with function bodies blanked and keeps the richer result. XASwiftReader walks the tree
 * from the root down; for a property with no written type it reads what the initial value tells.
 */
#include "platform/devtools/swiftinterface/XASwiftDeclarations.h"

#include "platform/devtools/swiftinterface/XASwiftFunctionBodies.h"

#include <tree_sitter/api.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>

// The grammar's entry point, declared with C linkage as the grammar library exports it.
extern "C" const TSLanguage *tree_sitter_swift(void);

namespace {

// These let unique_ptr free the parser and the tree on every return path of read().
struct XAParserDeleter {
    void operator()(TSParser *parser) const { ts_parser_delete(parser); }
};
struct XATreeDeleter {
    void operator()(TSTree *tree) const { ts_tree_delete(tree); }
};

// One parse of a source text and the helpers that read its nodes.
class XASwiftReader {
public:
    // Holds a reference, not a copy: the text must outlive the reader, and each node's byte range
    // indexes into it.
    explicit XASwiftReader(const std::string &text) : text_(text) {}

    // Only the root's direct children are read here; nested types come in through readBody, and
    // other top-level nodes (functions, variables, statements) are skipped. A language that cannot
    // be set, or a parse that gives no tree, yields a file holding only its path.
    XASwiftSourceFile read(const std::string &path) {
        XASwiftSourceFile file;
        file.path = path;
        std::unique_ptr<TSParser, XAParserDeleter> parser(ts_parser_new());
        if (!ts_parser_set_language(parser.get(), tree_sitter_swift())) {
            return file;
        }
        std::unique_ptr<TSTree, XATreeDeleter> tree(
            ts_parser_parse_string(parser.get(), nullptr, text_.data(), static_cast<uint32_t>(text_.size())));
        if (!tree) {
            return file;
        }
        const TSNode root = ts_tree_root_node(tree.get());
        // Recorded even though a tree exists; readDeclarations uses it to decide on a second
        // parse.
        hasErrors_ = ts_node_has_error(root);
        for (uint32_t index = 0; index < ts_node_named_child_count(root); ++index) {
            const TSNode child = ts_node_named_child(root, index);
            const std::string_view kind = ts_node_type(child);
            if (kind == "import_declaration") {
                readImport(child, file.imports);
            } else if (kind == "typealias_declaration") {
                readTypeAlias(child, file.typeAliases);
            } else if (auto declaration = typeDeclaration(child)) {
                file.declarations.push_back(std::move(*declaration));
            }
        }
        return file;
    }

    // Whether the grammar failed somewhere in the text read.
    bool hasErrors() const { return hasErrors_; }

private:
    std::string_view text(TSNode node) const {
        const uint32_t start = ts_node_start_byte(node);
        const uint32_t end = ts_node_end_byte(node);
        // A range outside the text gives an empty view.
        return end <= text_.size() && start <= end ? std::string_view(text_).substr(start, end - start)
                                                   : std::string_view();
    }

    // A name as declared: a keyword used as a name keeps its backquotes in the text (`default`), not in the name.
    std::string identifier(TSNode node) const {
        std::string name(text(node));
        // Every backquote is removed, so `default` written with and without them gives one name.
        std::erase(name, '`');
        return name;
    }

    // All children are listed, anonymous tokens such as `->`, `!` and keywords included, which
    // several readers scan for.
    static std::vector<TSNode> children(TSNode node) {
        std::vector<TSNode> found;
        const uint32_t count = ts_node_child_count(node);
        found.reserve(count);
        for (uint32_t index = 0; index < count; ++index) {
            found.push_back(ts_node_child(node, index));
        }
        return found;
    }

    // Only direct children are searched, and the first match wins.
    static std::optional<TSNode> namedChildOfType(TSNode node, std::string_view type) {
        for (const TSNode child : children(node)) {
            if (ts_node_is_named(child) && type == ts_node_type(child)) {
                return child;
            }
        }
        return std::nullopt;
    }

    // Whether an unnamed token of this text stands among the node's direct children.
    bool hasToken(TSNode node, std::string_view token) const {
        for (const TSNode child : children(node)) {
            if (!ts_node_is_named(child) && text(child) == token) {
                return true;
            }
        }
        return false;
    }

    void readImport(TSNode node, std::vector<std::string> &imports) const {
        if (const auto identifier = namedChildOfType(node, "identifier")) {
            // Only the first component of the module path is kept: `import Foundation.NSString`
            // gives "Foundation".
            if (const auto first = namedChildOfType(*identifier, "simple_identifier")) {
                imports.emplace_back(text(*first));
            }
        }
    }

    void readTypeAlias(TSNode node, std::vector<XASwiftTypeAlias> &aliases) const {
        XASwiftTypeAlias alias;
        for (const TSNode child : namedChildren(node)) {
            // The first type_identifier is the alias's name; each later type node replaces the
            // aliased type, so the last one counts.
            if (std::string_view(ts_node_type(child)) == "type_identifier" && alias.name.empty()) {
                alias.name = identifier(child);
            } else if (std::string_view(ts_node_type(child)) == "type_parameters") {
                // The generic alias is dropped as a whole, even when its type has already been
                // read.
                return; // a generic alias names no one type
            } else if (isTypeNode(child)) {
                alias.type = type(child);
            }
        }
        // An alias whose type reads as Other is not recorded.
        if (!alias.name.empty() && alias.type.kind != XASwiftType::Kind::Other) {
            aliases.push_back(std::move(alias));
        }
    }

    // ---- Types ----

    XASwiftType type(TSNode node) const {
        // Kinds not handled below, such as opaque `some P`, metatypes and tuples of several items,
        // keep the kind of this fresh value.
        XASwiftType result;
        const std::string_view kind = ts_node_type(node);
        if (kind == "user_type") {
            result.kind = XASwiftType::Kind::Named;
            // Each type_identifier adds a dotted component and each type_arguments list adds
            // arguments: `Foo.Bar<Int>` gives name "Foo.Bar" with one argument, Int.
            for (const TSNode child : children(node)) {
                const std::string_view childKind = ts_node_type(child);
                if (childKind == "type_identifier") {
                    result.name += (result.name.empty() ? "" : ".") + std::string(text(child));
                } else if (childKind == "type_arguments") {
                    for (const TSNode argument : namedChildren(child)) {
                        result.arguments.push_back(type(argument));
                    }
                }
            }
        } else if (kind == "optional_type") {
            // `T?` and `T!` share one node kind, so only the last character of the written text
            // tells them apart.
            result.kind =
                text(node).ends_with("!") ? XASwiftType::Kind::ImplicitlyUnwrapped : XASwiftType::Kind::Optional;
            result.arguments.push_back(firstNamedType(node));
        } else if (kind == "array_type") {
            result.kind = XASwiftType::Kind::Array;
            result.arguments.push_back(firstNamedType(node));
        } else if (kind == "dictionary_type") {
            result.kind = XASwiftType::Kind::Dictionary;
            for (const TSNode child : namedChildren(node)) {
                result.arguments.push_back(type(child));
            }
            // A dictionary needs exactly a key and a value; anything else is Other.
            if (result.arguments.size() != 2) {
                result.kind = XASwiftType::Kind::Other;
            }
        } else if (kind == "function_type") {
            result = functionType(node);
        } else if (kind == "tuple_type") {
            const std::vector<TSNode> items = namedChildren(node);
            // `()` becomes Void, and a tuple of two or more items is not modelled.
            if (items.empty()) {
                result.kind = XASwiftType::Kind::Named;
                result.name = "Void";
            } else if (items.size() == 1) {
                return type(items.front()); // parentheses around one type
            }
        } else if (kind == "tuple_type_item") {
            result = firstNamedType(node);
            // An item keeps a C convention written on it, as in `(@convention(c) (Int) -> Void)`.
            result.cConvention = result.cConvention || hasCConvention(node);
        } else if (kind == "existential_type") {
            return firstNamedType(node); // `any Error` is the protocol's type, as Objective-C writes it
        } else if (kind == "protocol_composition_type") {
            result.kind = XASwiftType::Kind::Composition;
            // Each part of `A & B` becomes one argument, in the order written.
            for (const TSNode child : namedChildren(node)) {
                result.arguments.push_back(type(child));
            }
        }
        return result;
    }

    // Whether the type modifiers among a node's children make a function type a C function's: `@convention(c)`.
    bool hasCConvention(TSNode node) const {
        for (const TSNode child : children(node)) {
            if (std::string_view(ts_node_type(child)) == "type_modifiers") {
                std::string modifiers(text(child));
                // Blanks are removed first, so `@convention( c )` matches as well.
                std::erase_if(modifiers, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
                if (modifiers.find("@convention(c)") != std::string::npos) {
                    return true;
                }
            }
        }
        return false;
    }

    XASwiftType functionType(TSNode node) const {
        XASwiftType result;
        result.kind = XASwiftType::Kind::Function;
        // The named parts are the parameter tuple first and the result last: `(Int, String) ->
        // Bool` gives arguments Int, String, then Bool; any other shape is Other.
        std::vector<TSNode> parts = namedChildren(node);
        if (parts.size() < 2 || std::string_view(ts_node_type(parts.front())) != "tuple_type") {
            result.kind = XASwiftType::Kind::Other;
            return result;
        }
        for (const TSNode item : namedChildren(parts.front())) {
            result.arguments.push_back(type(item));
        }
        result.arguments.push_back(type(parts.back()));
        return result;
    }

    static std::vector<TSNode> namedChildren(TSNode node) {
        std::vector<TSNode> found;
        for (const TSNode child : children(node)) {
            // Comments are left out, so the positional checks elsewhere (exactly two parts, the
            // first part) are not thrown off by a comment between tokens.
            if (ts_node_is_named(child) && !isTrivia(child)) {
                found.push_back(child);
            }
        }
        return found;
    }

    static bool isTrivia(TSNode node) {
        const std::string_view kind = ts_node_type(node);
        return kind == "comment" || kind == "multiline_comment";
    }

    static bool isTypeNode(TSNode node) {
        // Opaque types and metatypes count as written types here, although type() does not model
        // them.
        static const std::vector<std::string_view> kTypes = {
            "user_type",  "optional_type", "array_type",       "dictionary_type", "function_type",
            "tuple_type", "opaque_type",   "existential_type", "metatype",        "protocol_composition_type"};
        return std::find(kTypes.begin(), kTypes.end(), std::string_view(ts_node_type(node))) != kTypes.end();
    }

    XASwiftType firstNamedType(TSNode node) const {
        // The first child that is a type or a tuple item is read; with none, a default XASwiftType
        // is returned.
        for (const TSNode child : namedChildren(node)) {
            if (isTypeNode(child) || std::string_view(ts_node_type(child)) == "tuple_type_item") {
                return type(child);
            }
        }
        return {};
    }

    // A type written before a `!` is implicitly unwrapped (the grammar keeps the `!` beside the type).
    XASwiftType typeFollowedByBang(TSNode node, const std::vector<TSNode> &siblings, std::size_t index) const {
        XASwiftType result = type(node);
        // Only the sibling right after the type is checked, and only an anonymous `!`: String
        // followed by `!` gives ImplicitlyUnwrapped holding String.
        if (index + 1 < siblings.size() && !ts_node_is_named(siblings[index + 1]) && text(siblings[index + 1]) == "!") {
            XASwiftType wrapped = std::move(result);
            result = {};
            result.kind = XASwiftType::Kind::ImplicitlyUnwrapped;
            result.arguments.push_back(std::move(wrapped));
        }
        return result;
    }

    // ---- Modifiers ----

    XASwiftModifiers modifiers(TSNode declaration) const {
        XASwiftModifiers result;
        // Both the entries of a `modifiers` node and attributes standing directly in the
        // declaration are read, in the order written.
        for (const TSNode node : children(declaration)) {
            const std::string_view kind = ts_node_type(node);
            if (kind == "modifiers") {
                for (const TSNode modifier : namedChildren(node)) {
                    readModifier(modifier, result);
                }
            } else if (kind == "attribute") {
                readModifier(node, result);
            }
        }
        return result;
    }

    void readModifier(TSNode node, XASwiftModifiers &result) const {
        const std::string_view kind = ts_node_type(node);
        std::string written(text(node));
        if (kind == "attribute") {
            XASwiftAttribute attribute;
            // The leading `@` is dropped: `@available(iOS 13, *)` gives name "available" and
            // argument "iOS13,*".
            std::string body = written.substr(1);
            const std::size_t open = body.find('(');
            attribute.name = body.substr(0, open);
            if (open != std::string::npos) {
                const std::size_t close = body.rfind(')');
                // The argument runs from the first `(` to the last `)`, or to the end when there
                // is no `)`, and its blanks are removed.
                std::string argument =
                    body.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
                argument.erase(std::remove_if(argument.begin(), argument.end(),
                                              [](char c) { return c == ' ' || c == '\t' || c == '\n'; }),
                               argument.end());
                attribute.argument = argument;
            }
            attribute.name.erase(std::remove_if(attribute.name.begin(), attribute.name.end(),
                                                [](char c) { return c == ' ' || c == '\t' || c == '\n'; }),
                                 attribute.name.end());
            result.attributes.push_back(std::move(attribute));
            return;
        }
        if (kind == "visibility_modifier") {
            // `private(set)` and the like restrict only the setter and leave the declared access
            // alone; `public(set)` sets setterRestricted to false.
            if (written.find("(set)") != std::string::npos) {
                result.setterRestricted = written.starts_with("private") || written.starts_with("fileprivate") ||
                                          written.starts_with("internal");
                return;
            }
            result.accessGiven = true;
            // Any other visibility word, `package` for one, reads as Internal but still counts as
            // given.
            result.access = written == "open"          ? XASwiftAccess::Open
                            : written == "public"      ? XASwiftAccess::Public
                            : written == "fileprivate" ? XASwiftAccess::FilePrivate
                            : written == "private"     ? XASwiftAccess::Private
                                                       : XASwiftAccess::Internal;
            return;
        }
        // Each flag only ever turns on, so several modifiers add up; `class` marks a type member
        // as `static` does, and any `unowned(...)` form counts as unowned.
        result.isStatic = result.isStatic || written == "static" || written == "class";
        // A required initialiser overrides its superclass's as much as an `override` does.
        result.isOverride = result.isOverride || written == "override" || written == "required";
        result.isDynamic = result.isDynamic || written == "dynamic";
        result.isOptional = result.isOptional || written == "optional";
        result.isWeak = result.isWeak || written == "weak";
        result.isUnowned = result.isUnowned || written.starts_with("unowned");
        result.isConvenience = result.isConvenience || written == "convenience";
    }

    // ---- Declarations ----

    std::optional<XASwiftTypeDeclaration> typeDeclaration(TSNode node) const {
        const std::string_view kind = ts_node_type(node);
        // The grammar writes struct, enum, extension, actor and class declarations all as
        // class_declaration; declarationKind tells them apart by keyword.
        if (kind != "class_declaration" && kind != "protocol_declaration") {
            return std::nullopt;
        }
        XASwiftTypeDeclaration declaration;
        declaration.modifiers = modifiers(node);
        declaration.kind =
            kind == "protocol_declaration" ? XASwiftTypeDeclaration::Kind::Protocol : declarationKind(node);
        for (const TSNode child : namedChildren(node)) {
            const std::string_view childKind = ts_node_type(child);
            // Only the first name counts, so names met later do not replace it.
            if (childKind == "type_identifier" && declaration.name.empty()) {
                declaration.name = identifier(child);
            } else if (childKind == "user_type" && declaration.name.empty()) {
                // An extension is named by the dotted name of the type it extends: `extension
                // Foo.Bar` gives "Foo.Bar".
                declaration.name = type(child).name; // the extended type
            } else if (childKind == "type_parameters") {
                declaration.isGeneric = true;
            } else if (childKind == "inheritance_specifier") {
                const XASwiftType inherited = firstNamedType(child);
                // Only inherited types read as Named are recorded: `NSHostingController<Root>`
                // becomes "NSHostingController<>", while compositions and function types are left
                // out.
                if (inherited.kind == XASwiftType::Kind::Named) {
                    // A generic type (NSHostingController<Root>) keeps its angle brackets: Objective-C has no such
                    // class to descend from.
                    declaration.inherited.push_back(inherited.arguments.empty() ? inherited.name
                                                                                : inherited.name + "<>");
                }
            } else if (childKind == "class_body" || childKind == "protocol_body" || childKind == "enum_class_body") {
                readBody(child, declaration);
            }
        }
        // A declaration with no name is dropped, and its members go with it.
        if (declaration.name.empty()) {
            return std::nullopt;
        }
        return declaration;
    }

    XASwiftTypeDeclaration::Kind declarationKind(TSNode node) const {
        // The first keyword among the anonymous children decides; modifiers such as `final` sit in
        // a named node and are skipped, and no keyword at all gives Class.
        for (const TSNode child : children(node)) {
            if (ts_node_is_named(child)) {
                continue;
            }
            const std::string_view token = text(child);
            if (token == "struct") {
                return XASwiftTypeDeclaration::Kind::Struct;
            }
            if (token == "enum") {
                return XASwiftTypeDeclaration::Kind::Enum;
            }
            if (token == "extension") {
                return XASwiftTypeDeclaration::Kind::Extension;
            }
            if (token == "actor") {
                return XASwiftTypeDeclaration::Kind::Actor;
            }
            if (token == "class") {
                return XASwiftTypeDeclaration::Kind::Class;
            }
        }
        return XASwiftTypeDeclaration::Kind::Class;
    }

    void readBody(TSNode body, XASwiftTypeDeclaration &declaration) const {
        for (const TSNode child : namedChildren(body)) {
            const std::string_view kind = ts_node_type(child);
            // Nested types are read recursively and kept apart from members, and members keep
            // their source order.
            if (auto nested = typeDeclaration(child)) {
                declaration.nested.push_back(std::move(*nested));
            } else if (kind == "typealias_declaration") {
                readTypeAlias(child, declaration.typeAliases);
            } else if (kind == "property_declaration" || kind == "protocol_property_declaration") {
                readProperty(child, declaration.members);
            } else if (kind == "function_declaration" || kind == "protocol_function_declaration") {
                declaration.members.push_back(function(child, XASwiftMember::Kind::Method));
            } else if (kind == "init_declaration") {
                declaration.members.push_back(function(child, XASwiftMember::Kind::Initializer));
            } else if (kind == "subscript_declaration") {
                declaration.members.push_back(function(child, XASwiftMember::Kind::Subscript));
            } else if (kind == "enum_entry") {
                readEnumEntry(child, declaration.members);
            }
        }
    }

    void readProperty(TSNode node, std::vector<XASwiftMember> &members) const {
        XASwiftMember member;
        member.kind = XASwiftMember::Kind::Property;
        member.modifiers = modifiers(node);
        const std::vector<TSNode> parts = children(node);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const TSNode child = parts[index];
            const std::string_view kind = ts_node_type(child);
            if (kind == "value_binding_pattern") {
                // `isLet` is true only for `let`; `var` leaves it false.
                member.isLet = text(child) == "let";
            } else if (kind == "pattern") {
                readPattern(child, member);
            } else if (kind == "simple_identifier" && member.name.empty()) {
                member.name = identifier(child);
            } else if (kind == "type_annotation") {
                const std::vector<TSNode> annotation = children(child);
                for (std::size_t position = 0; position < annotation.size(); ++position) {
                    if (isTypeNode(annotation[position])) {
                        // The first type node of the annotation is the property's type, wrapped
                        // when a `!` follows it; a C convention written on the annotation carries
                        // over.
                        member.type = typeFollowedByBang(annotation[position], annotation, position);
                        member.type.cConvention = member.type.cConvention || hasCConvention(child);
                        member.hasType = true;
                        break;
                    }
                }
            } else if (kind == "computed_property") {
                // A computed property with no setter or modify accessor is read-only: `var x: Int
                // { 1 }`.
                member.isReadOnlyComputed =
                    !namedChildOfType(child, "computed_setter") && !namedChildOfType(child, "computed_modify");
            } else if (kind == "protocol_property_requirements") {
                // A protocol requirement of `{ get }` is read-only and one of `{ get set }` is
                // not.
                member.isReadOnlyComputed = !namedChildOfType(child, "setter_specifier");
            } else if (!member.hasType && !member.name.empty() && ts_node_is_named(child) && !isTrivia(child)) {
                // With a name but no type yet, each later named child is offered as the initial
                // value until one tells a type.
                inferType(child, member);
            }
        }
        // A property whose name could not be found is dropped.
        if (!member.name.empty()) {
            members.push_back(std::move(member));
        }
    }

    // The type of a stored property without one written, from the forms of initial value that tell it without type
    // checking: a literal, a type's initialiser (`Formatter()`, `Cache<Key>()`) or a member of a type, which the
    // module's declarations resolve.
    void inferType(TSNode value, XASwiftMember &member) const {
        const std::string_view kind = ts_node_type(value);
        static const std::vector<std::pair<std::string_view, const char *>> kLiterals = {
            {"boolean_literal", "Bool"},
            {"integer_literal", "Int"},
            {"real_literal", "Double"},
            {"line_string_literal", "String"},
            {"multi_line_string_literal", "String"}};
        for (const auto &[literal, typeName] : kLiterals) {
            if (kind == literal) {
                // `= true` gives Bool, `= 1.5` gives Double and `= "x"` gives String.
                member.type = {XASwiftType::Kind::Named, typeName, {}};
            }
        }
        // A signed literal is read through its operand, so `-1` gives Int; the recursive call sets
        // hasType itself, hence the early return.
        if (kind == "prefix_expression" && (text(value).starts_with("-") || text(value).starts_with("+"))) {
            if (const auto operand = namedChildren(value); operand.size() == 1) {
                inferType(operand.front(), member);
                return;
            }
        } else if (kind == "constructor_expression") {
            // The constructed type is kept with its generic arguments: `Cache<Key>()` gives Cache
            // with argument Key.
            if (const auto constructed = namedChildOfType(value, "user_type")) {
                member.type = type(*constructed);
            }
        } else if (kind == "call_expression") {
            const std::vector<TSNode> parts = namedChildren(value);
            // The callee's dotted name is empty when the callee is not a plain chain of names, for
            // instance a call on a call.
            const std::string callee = parts.empty() ? std::string() : dottedName(parts.front());
            // An empty collection of a type's elements (`[UTType]()`, `[String: Int]()`).
            if (const std::optional<XASwiftType> collection = parts.empty() ? std::nullopt : collectionType(parts[0])) {
                member.type = *collection;
            } else if (!parts.empty() && std::string_view(ts_node_type(parts[0])) == "lambda_literal") {
                inferClosureType(parts[0], member);
            } else if (isMethodName(callee)) {
                member.initializerChain = chain(value); // `Foo.shared.make(x)`: the method's result
            } else if (!callee.empty()) {
                // A type's initialiser, or a function: the interface takes it for a type where one of that name is
                // known (iTermMetalUnderlineDescriptor() as well as Formatter()).
                member.type = {XASwiftType::Kind::Named, callee, {}};
                member.typeFromCall = true;
            }
        } else if (kind == "navigation_expression") {
            const std::string name = dottedName(value);
            const std::size_t dot = name.rfind('.');
            // An uppercase first letter marks a member of a type, so `Color.red` gives
            // initializerMember "Color.red", while `config.value` gets only the chain.
            if (dot != std::string::npos && std::isupper(static_cast<unsigned char>(name[0]))) {
                member.initializerMember = name;
            }
            member.initializerChain = chain(value);
        } else if (kind == "postfix_expression") {
            member.initializerChain = chain(value);
        }
        // The member counts as typed when any of the three tells something; otherwise readProperty
        // may still try a later child.
        member.hasType = member.type.kind != XASwiftType::Kind::Other || !member.initializerMember.empty() ||
                         member.initializerChain.has_value();
    }

    // Whether a callee's last name is a method's rather than a type's (`Foo.shared.make`, not `Formatter.Style`).
    static bool isMethodName(const std::string &callee) {
        // `Foo.shared.make` is a method and `Formatter.Style` is not; a name without a dot
        // (`Formatter`, `foo`) never counts as a method here.
        const std::size_t dot = callee.rfind('.');
        return dot != std::string::npos && dot + 1 < callee.size() &&
               !std::isupper(static_cast<unsigned char>(callee[dot + 1]));
    }

    // A closure called at once (`= { ... }()`) is of its written result type, or of what it returns: the chain of
    // members its one `return` (or its one expression) is, through the constants and variables it declares before.
    // A closure that returns from inside a statement, or whose result is anything else, tells no type.
    void inferClosureType(TSNode closure, XASwiftMember &member) const {
        // A written result type wins: `{ () -> Foo in ... }()` gives Foo, the first type node
        // after `->`.
        if (const auto signature = namedChildOfType(closure, "lambda_function_type")) {
            const std::vector<TSNode> parts = children(*signature);
            bool afterArrow = false;
            for (std::size_t index = 0; index < parts.size(); ++index) {
                afterArrow = afterArrow || (!ts_node_is_named(parts[index]) && text(parts[index]) == "->");
                if (afterArrow && isTypeNode(parts[index])) {
                    member.type = typeFollowedByBang(parts[index], parts, index);
                    return;
                }
            }
        }
        const auto statements = namedChildOfType(closure, "statements");
        // A closure with no statements tells nothing.
        if (!statements) {
            return;
        }
        const std::vector<TSNode> body = namedChildren(*statements);
        std::optional<XASwiftMemberChain> result;
        for (std::size_t index = 0; index < body.size(); ++index) {
            const TSNode statement = body[index];
            const std::string_view kind = ts_node_type(statement);
            if (kind == "property_declaration") {
                // Declarations before the return are recorded as locals, so a result such as
                // `x.url` can be resolved through `x`.
                addLocal(statement, member.initializerLocals);
            } else if (kind == "control_transfer_statement" && text(statement).starts_with("return")) {
                const std::vector<TSNode> returned = namedChildren(statement);
                // A second return, a bare one, or one with several values leaves the member with
                // no chain from the closure.
                if (result || returned.size() != 1) {
                    return;
                }
                result = chain(returned.front());
            } else if (containsReturn(statement)) {
                return;
            } else if (body.size() == 1) {
                result = chain(statement); // a closure of one expression returns it
            }
        }
        member.initializerChain = std::move(result);
    }

    // A closure's constant or variable: its written type (as a chain that makes a value of it) or its initial value's
    // chain.
    void addLocal(TSNode declaration, std::vector<std::pair<std::string, XASwiftMemberChain>> &locals) const {
        // The local uses XASwiftMember only to read its name through readPattern.
        XASwiftMember local;
        std::optional<XASwiftMemberChain> value;
        for (const TSNode child : namedChildren(declaration)) {
            const std::string_view kind = ts_node_type(child);
            if (kind == "pattern") {
                readPattern(child, local);
            } else if (kind == "type_annotation") {
                if (const XASwiftType written = firstNamedType(child); written.kind == XASwiftType::Kind::Named) {
                    // A written named type becomes a one-link chain that makes a value of that
                    // type: `let f: Foo = ...` gives the chain Foo.
                    value = XASwiftMemberChain{{{written.name, true, {}, false}}};
                }
            } else if (!value && !local.name.empty() && !isTrivia(child)) {
                value = chain(child);
            }
        }
        if (!local.name.empty() && value) {
            locals.emplace_back(local.name, std::move(*value));
        }
    }

    // Whether a return statement stands anywhere inside a statement, outside the closures it holds.
    bool containsReturn(TSNode node) const {
        const std::string_view kind = ts_node_type(node);
        // A return inside a nested closure belongs to that closure, so closures are not looked
        // into.
        if (kind == "lambda_literal") {
            return false;
        }
        if (kind == "control_transfer_statement" && text(node).starts_with("return")) {
            return true;
        }
        for (const TSNode child : namedChildren(node)) {
            if (containsReturn(child)) {
                return true;
            }
        }
        return false;
    }

    // The chain of members and calls an expression is (`FileManager.default.url(for:in:)`, `parts.url!`); none for
    // any other expression, an optional chain (`a?.b`) or a call with a trailing closure among them.
    std::optional<XASwiftMemberChain> chain(TSNode node) const {
        const std::string_view kind = ts_node_type(node);
        const std::vector<TSNode> parts = namedChildren(node);
        if (kind == "simple_identifier") {
            // `x` gives one link, x, neither called nor unwrapped.
            return XASwiftMemberChain{{{identifier(node), false, {}, false}}};
        }
        if (kind == "navigation_expression" && parts.size() == 2 &&
            std::string_view(ts_node_type(parts[1])) == "navigation_suffix") {
            std::optional<XASwiftMemberChain> target = chain(parts[0]);
            const auto suffix = namedChildOfType(parts[1], "simple_identifier");
            const uint32_t between = ts_node_start_byte(parts[1]) - ts_node_end_byte(parts[0]);
            // Any `?` between the target and the suffix means optional chaining: `a?.b` gives no
            // chain, while `a.b` gives links a and b.
            if (!target || !suffix ||
                text_.substr(ts_node_end_byte(parts[0]), between).find('?') != std::string::npos) {
                return std::nullopt;
            }
            target->links.push_back({identifier(*suffix), false, {}, false});
            return target;
        }
        if (kind == "call_expression" && parts.size() == 2 &&
            std::string_view(ts_node_type(parts[1])) == "call_suffix") {
            std::optional<XASwiftMemberChain> callee = chain(parts[0]);
            const auto arguments = namedChildOfType(parts[1], "value_arguments");
            // No chain comes from a trailing closure, a missing argument list, or a call of
            // something already called (`f()()`).
            if (!callee || !arguments || namedChildOfType(parts[1], "lambda_literal") || callee->links.back().call) {
                return std::nullopt;
            }
            callee->links.back().call = true;
            for (const TSNode argument : namedChildren(*arguments)) {
                const auto label = namedChildOfType(argument, "value_argument_label");
                // Each argument adds its label, or "_" when it has none: `url(for: d, in: m)`
                // gives labels for and in.
                callee->links.back().labels.push_back(label ? std::string(text(*label)) : std::string("_"));
            }
            return callee;
        }
        if (kind == "postfix_expression" && parts.size() == 2 && std::string_view(ts_node_type(parts[1])) == "bang") {
            std::optional<XASwiftMemberChain> target = chain(parts[0]);
            if (target) {
                // `parts.url!` marks the last link unwrapped; a failed inner chain stays none.
                target->links.back().unwrapped = true;
            }
            return target;
        }
        return std::nullopt;
    }

    // The collection type that the callee of an initialiser call names (`[UTType]` of `[UTType]()`, which the grammar
    // reads as a literal holding the element's name); none for any other callee.
    std::optional<XASwiftType> collectionType(TSNode callee) const {
        const std::string_view kind = ts_node_type(callee);
        if (kind == "array_type" || kind == "dictionary_type") {
            // A callee the grammar already reads as a type, such as `[Int]` as array_type, is
            // taken as it is.
            return type(callee);
        }
        if (kind != "array_literal" && kind != "dictionary_literal") {
            return std::nullopt;
        }
        XASwiftType collection;
        collection.kind = kind == "array_literal" ? XASwiftType::Kind::Array : XASwiftType::Kind::Dictionary;
        for (const TSNode element : namedChildren(callee)) {
            const std::string name = dottedName(element);
            // Each element must be a dotted name starting with a capital: `[UTType]` gives Array
            // of UTType and `[String: Int]` gives Dictionary of String and Int, while `[x]` gives
            // none.
            if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) {
                return std::nullopt;
            }
            collection.arguments.push_back({XASwiftType::Kind::Named, name, {}});
        }
        // An array needs one element name and a dictionary two, so `[A, B]()` gives none.
        if (collection.arguments.size() != (kind == "array_literal" ? 1u : 2u)) {
            return std::nullopt;
        }
        return collection;
    }

    // The names of a chain of members (`Dependencies.processInfoWrapper`, `Formatter.Style`), empty for any other
    // expression.
    std::string dottedName(TSNode node) const {
        const std::string_view kind = ts_node_type(node);
        if (kind == "simple_identifier") {
            return identifier(node);
        }
        if (kind != "navigation_expression") {
            return {};
        }
        const std::vector<TSNode> parts = namedChildren(node);
        if (parts.size() != 2 || std::string_view(ts_node_type(parts[1])) != "navigation_suffix") {
            return {};
        }
        const std::string target = dottedName(parts[0]);
        const auto suffix = namedChildOfType(parts[1], "simple_identifier");
        // Any link that is not a name, such as a call, empties the whole result: `Foo.bar().baz`
        // gives "".
        return target.empty() || !suffix ? std::string() : target + "." + identifier(*suffix);
    }

    void readPattern(TSNode pattern, XASwiftMember &member) const {
        for (const TSNode child : namedChildren(pattern)) {
            const std::string_view kind = ts_node_type(child);
            // The first identifier names the member, and a `let`/`var` binding inside the pattern
            // sets isLet.
            if (kind == "simple_identifier" && member.name.empty()) {
                member.name = identifier(child);
            } else if (kind == "value_binding_pattern") {
                member.isLet = text(child) == "let";
            }
        }
        // A pattern with no named children is the name itself, read from its own text.
        if (member.name.empty() && namedChildren(pattern).empty()) {
            member.name = identifier(pattern);
        }
    }

    XASwiftMember function(TSNode node, XASwiftMember::Kind kind) const {
        XASwiftMember member;
        member.kind = kind;
        member.modifiers = modifiers(node);
        if (kind == XASwiftMember::Kind::Initializer) {
            // An initialiser has no name token, so it is named "init".
            member.name = "init";
        }
        bool afterArrow = false;
        const std::vector<TSNode> parts = children(node);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const TSNode child = parts[index];
            const std::string_view childKind = ts_node_type(child);
            // Anonymous tokens set flags: `->` starts the result, and `async`, `throws` and
            // `rethrows` mark effects; a `?` or `!` before any arrow makes an initialiser
            // failable, as in `init?(x:)`.
            if (!ts_node_is_named(child)) {
                const std::string_view token = text(child);
                afterArrow = afterArrow || token == "->";
                member.isAsync = member.isAsync || token == "async";
                member.isFailable = member.isFailable || (kind == XASwiftMember::Kind::Initializer &&
                                                          (token == "?" || token == "!") && !afterArrow);
                member.throws = member.throws || token == "throws" || token == "rethrows";
            } else if (childKind == "simple_identifier" && member.name.empty()) {
                member.name = identifier(child);
            } else if (childKind == "parameter") {
                // The whole sibling list is passed so that a `...` or `!` the grammar left after
                // the parameter can be found.
                member.parameters.push_back(parameter(child, parts, index));
            } else if (childKind == "throws") {
                member.throws = true;
            } else if (childKind == "async") {
                member.isAsync = true;
            } else if (isTypeNode(child) && afterArrow) {
                member.type = typeFollowedByBang(child, parts, index);
                member.hasType = true;
            } else if (childKind == "computed_property") {
                // An accessor block, as a subscript has, decides whether the member is read-only
                // and ends the scan.
                member.isReadOnlyComputed =
                    !namedChildOfType(child, "computed_setter") && !namedChildOfType(child, "computed_modify");
                break;
            } else if (childKind == "function_body") {
                // The scan stops at the body, so only the signature is read.
                break;
            }
        }
        return member;
    }

    XASwiftParameter parameter(TSNode node, const std::vector<TSNode> &siblings, std::size_t index) const {
        XASwiftParameter result;
        std::vector<std::string> names;
        const std::vector<TSNode> parts = children(node);
        for (std::size_t position = 0; position < parts.size(); ++position) {
            const TSNode child = parts[position];
            const std::string_view kind = ts_node_type(child);
            // Identifiers are collected in order: `for key: String` gives label "for" and name
            // "key".
            if (kind == "simple_identifier") {
                names.emplace_back(identifier(child));
            } else if (!ts_node_is_named(child) && text(child) == "...") {
                result.variadic = true;
            } else if (kind == "parameter_modifiers") {
                // Any modifier text containing inout marks the parameter inout.
                result.inOut = text(child).find("inout") != std::string_view::npos;
            } else if (isTypeNode(child)) {
                result.type = typeFollowedByBang(child, parts, position);
                result.type.cConvention = result.type.cConvention || hasCConvention(node);
            }
        }
        // The grammar keeps a variadic parameter's `...` and an unwrapped type's `!` after the parameter.
        for (std::size_t next = index + 1; next < siblings.size() && !ts_node_is_named(siblings[next]); ++next) {
            const std::string_view token = text(siblings[next]);
            if (token == "...") {
                result.variadic = true;
            } else if (token == "!" && result.type.kind != XASwiftType::Kind::ImplicitlyUnwrapped) {
                XASwiftType wrapped = std::move(result.type);
                result.type = {};
                result.type.kind = XASwiftType::Kind::ImplicitlyUnwrapped;
                result.type.arguments.push_back(std::move(wrapped));
            } else if (token == ",") {
                break;
            }
        }
        if (names.size() >= 2) {
            result.label = names[0];
            result.name = names[1];
        } else if (names.size() == 1) {
            result.label = names[0];
            result.name = names[0];
        }
        return result;
    }

    void readEnumEntry(TSNode node, std::vector<XASwiftMember> &members) const {
        // The entry's modifiers apply to every case in it: `case a = 1, b = -2` gives cases a and
        // b with raw values "1" and "-2".
        const XASwiftModifiers entryModifiers = modifiers(node);
        for (const TSNode child : namedChildren(node)) {
            const std::string_view kind = ts_node_type(child);
            if (kind == "simple_identifier") {
                XASwiftMember member;
                member.kind = XASwiftMember::Kind::EnumCase;
                member.name = identifier(child);
                member.modifiers = entryModifiers;
                members.push_back(std::move(member));
            } else if ((kind == "integer_literal" || kind == "prefix_expression") && !members.empty() &&
                       members.back().kind == XASwiftMember::Kind::EnumCase) {
                members.back().rawValue = text(child);
            } else if (kind == "enum_type_parameters" && !members.empty()) {
                // `case c(Int)` marks the last member as having associated values; their types are
                // not read.
                members.back().hasType = true; // a case with associated values
            }
        }
    }

    const std::string &text_;
    bool hasErrors_ = false;
};

std::size_t countOfDeclarationsAndMembers(const std::vector<XASwiftTypeDeclaration> &declarations) {
    // Each declaration counts once, plus its members, plus its nested declarations counted the
    // same way: a class with 3 members holding a struct with 2 counts 1 + 3 + 3 = 7.
    std::size_t count = 0;
    for (const XASwiftTypeDeclaration &declaration : declarations) {
        count += 1 + declaration.members.size() + countOfDeclarationsAndMembers(declaration.nested);
    }
    return count;
}

// A text the grammar fails on is read again with its function bodies blanked (XASwiftFunctionBodies.h); the reading
// that finds more declarations and members holds.
XASwiftSourceFile readDeclarations(const std::string &text, const std::string &path) {
    XASwiftReader reader(text);
    XASwiftSourceFile file = reader.read(path);
    // A parse without errors is kept as it is.
    if (!reader.hasErrors()) {
        return file;
    }
    const std::string blanked = XABlankSwiftFunctionBodies(text);
    // When blanking changes nothing, a second parse would give the same result.
    if (blanked == text) {
        return file;
    }
    XASwiftSourceFile again = XASwiftReader(blanked).read(path);
    // The blanked reading wins only with strictly more; on a tie, the reading of the unchanged
    // text is kept.
    return countOfDeclarationsAndMembers(again.declarations) > countOfDeclarationsAndMembers(file.declarations)
               ? std::move(again)
               : std::move(file);
}

bool isWordCharacter(char character) {
    // ASCII letters, digits and the underscore only, whatever the C locale.
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

// Where the `func` keyword of the declaration whose attributes and modifiers start at `position` stands; npos when the
// declaration is no function.
std::size_t functionKeywordOfDeclaration(const std::string &text, std::size_t position) {
    // The loop steps word by word over attributes and modifiers: in `@NSManaged public func add(_
    // x: Item)` it skips @NSManaged and public and returns the position of func.
    while (position < text.size()) {
        position = text.find_first_not_of(" \t\r\n", position);
        if (position == std::string::npos) {
            return std::string::npos;
        }
        const bool attribute = text[position] == '@';
        std::size_t end = position + (attribute ? 1 : 0);
        while (end < text.size() && isWordCharacter(text[end])) {
            ++end;
        }
        const std::string_view word = std::string_view(text).substr(position, end - position);
        if (word == "func") {
            return position;
        }
        // It stops without a function at var, let, init, or a character that starts no word (`{`,
        // `:`), so `@NSManaged var x` is left alone.
        if (end == position || word == "var" || word == "let" || word == "init") {
            return std::string::npos;
        }
        // An attribute's arguments are skipped up to the first `)`, as in `@_silgen_name("sym")
        // func f()`.
        if (attribute && end < text.size() && text[end] == '(') {
            end = text.find(')', end);
            end = end == std::string::npos ? text.size() : end + 1;
        }
        position = end;
    }
    return std::string::npos;
}

// The attributes under which Swift accepts a function without a body, which the grammar reads only in a protocol
// (elsewhere it takes the braces of the next declaration for the body, and loses that declaration): Core Data's
// @NSManaged methods, and functions that @_silgen_name binds to a symbol implemented elsewhere.
constexpr std::array<std::string_view, 2> kBodilessFunctionAttributes = {"@NSManaged", "@_silgen_name"};

bool mentionsBodilessFunctionAttribute(const std::string &text) {
    // A plain substring search: a mention inside a comment or a string only sends the text through
    // the preparing path.
    return std::any_of(kBodilessFunctionAttributes.begin(), kBodilessFunctionAttributes.end(),
                       [&text](std::string_view attribute) { return text.find(attribute) != std::string::npos; });
}

// Each function under the attribute that has no body gets an empty one, at the end of the line that closes its
// parameters, so that the grammar reads it as any other function.
std::string withBodiesOfFunctionsUnder(const std::string &text, std::string_view attribute) {
    std::string result;
    // `copied` is how much of the text is already in the result; each insertion copies up to its
    // line end and moves it there.
    std::size_t copied = 0;
    for (std::size_t found = text.find(attribute); found != std::string::npos;
         found = text.find(attribute, found + attribute.size())) {
        // Each mention is traced to its function; mentions on properties or elsewhere give npos
        // and are skipped.
        const std::size_t keyword = functionKeywordOfDeclaration(text, found);
        const std::size_t open = keyword == std::string::npos ? keyword : text.find('(', keyword);
        std::size_t close = open;
        // The walk goes from the parameters' `(` to its matching `)`; an unbalanced list leaves
        // close at the end, and the mention is skipped.
        for (int depth = 0; close != std::string::npos && close < text.size(); ++close) {
            depth += text[close] == '(' ? 1 : text[close] == ')' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        if (close == std::string::npos || close >= text.size()) {
            continue;
        }
        // The body goes at the end of the line holding the closing `)`, after any result type or
        // `throws` written there.
        const std::size_t lineEnd = std::min(text.find('\n', close), text.size());
        const std::size_t next = text.find_first_not_of(" \t\r\n", lineEnd);
        // Skipped when a body already starts on that line or at the next non-blank text, or when
        // the line ends before the point already copied.
        if (text.find('{', close) < lineEnd || (next != std::string::npos && text[next] == '{') || lineEnd < copied) {
            continue;
        }
        // "@NSManaged func add(_ x: Item)\n" becomes "@NSManaged func add(_ x: Item) {}\n"; no
        // line break is added, so line numbers hold.
        result.append(text, copied, lineEnd - copied).append(" {}");
        copied = lineEnd;
    }
    // Whatever follows the last insertion is copied unchanged.
    return result.append(text, copied, std::string::npos);
}

} // namespace

bool XASwiftType::isVoid() const { return kind == Kind::Named && (name == "Void" || name == "()"); }

const XASwiftAttribute *XASwiftModifiers::attribute(const std::string &name) const {
    // Names are compared without the `@`, as readModifier stores them, and the first match is
    // returned.
    for (const XASwiftAttribute &candidate : attributes) {
        if (candidate.name == name) {
            return &candidate;
        }
    }
    return nullptr;
}

XASwiftSourceFile XAReadSwiftDeclarations(const std::string &text, const std::string &path,
                                          const XASwiftBuildConditions &conditions) {
    // Text with neither #if nor a bodiless attribute is parsed as written.
    if (text.find("#if") == std::string::npos && !mentionsBodilessFunctionAttribute(text)) {
        return readDeclarations(text, path);
    }
    // Conditions are resolved first: attributes in dropped branches become blanks, so no body is
    // added to a function the build would not compile.
    std::string resolved = XAResolveSwiftConditionalCompilation(text, conditions);
    for (std::string_view attribute : kBodilessFunctionAttributes) {
        // Each attribute's pass runs on the output of the one before, and only while that
        // attribute still appears.
        if (resolved.find(attribute) != std::string::npos) {
            resolved = withBodiesOfFunctionsUnder(resolved, attribute);
        }
    }
    return readDeclarations(resolved, path);
}
