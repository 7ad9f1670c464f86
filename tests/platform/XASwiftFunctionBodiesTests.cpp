/*
 * Checks that blanking Swift function bodies replaces only what lies inside each body, leaving the
 * text's length and its line breaks as they were, and that reading declarations still finds
 * classes after a body the grammar fails on. Each parameterised case gives Swift source, fragments
 * that must survive word for word and fragments that must vanish, and the one test checks all of
 * them against XABlankSwiftFunctionBodies. A separate test reads a file with
 * XAReadSwiftDeclarations and compares each type's name and member count with the expected list.
 */
#include "platform/devtools/swiftinterface/XASwiftDeclarations.h"
#include "platform/devtools/swiftinterface/XASwiftFunctionBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One blanking case: name labels it in failure output; every kept fragment must still be found in
// the result, and no blanked fragment may be found anywhere in it.
struct BlankingCase {
    const char *name;
    std::string swift;
    std::vector<std::string> kept;
    std::vector<std::string> blanked;
};

// Streams only the name, so a failing case is identified by its label rather than by its whole
// Swift source.
std::ostream &operator<<(std::ostream &stream, const BlankingCase &blankingCase) { return stream << blankingCase.name; }

class SwiftFunctionBodiesTest : public ::testing::TestWithParam<BlankingCase> {};

TEST_P(SwiftFunctionBodiesTest, BlanksBodiesAndKeepsEverythingElseInPlace) {
    const BlankingCase &blankingCase = GetParam();
    const std::string result = XABlankSwiftFunctionBodies(blankingCase.swift);
    // The result must be exactly as long as the input, so blanking overwrites characters in place
    // and deletes none; ASSERT ends the case here, before any fragment is searched.
    ASSERT_EQ(result.size(), blankingCase.swift.size());
    // Equal newline counts keep every kept line on its original line number, including the
    // signature of load(from:completion:), which spans three lines before its body opens.
    EXPECT_EQ(std::count(result.begin(), result.end(), '\n'),
              std::count(blankingCase.swift.begin(), blankingCase.swift.end(), '\n'));
    for (const std::string &fragment : blankingCase.kept) {
        // On failure, prints the missing fragment, a separator and the whole blanked text, so a
        // maintainer can see where it was lost.
        EXPECT_NE(result.find(fragment), std::string::npos) << fragment << "\n---\n" << result;
    }
    for (const std::string &fragment : blankingCase.blanked) {
        // Finding a blanked fragment means some body text was left in place.
        EXPECT_EQ(result.find(fragment), std::string::npos) << fragment << "\n---\n" << result;
    }
}

// The first case covers accessors, observers, an initialiser, deinit and a multi-line async
// throwing signature. The second hides braces in a string, a raw string with interpolation, a
// multi-line string, a line comment and nested block comments, so only if all are skipped does
// a()'s body end at its real brace, blanking step() and keeping class After whole. The third holds
// only declarations without bodies and initial values with parentheses or closures; its empty
// blanked list means nothing is required to vanish.
INSTANTIATE_TEST_SUITE_P(
    Texts, SwiftFunctionBodiesTest,
    ::testing::Values(BlankingCase{"functions, initialisers, accessors and observers",
                                   R"(class Loader: NSObject {
    @objc var count: Int { get { return items.count } set { items = [] } }
    var name = "" { didSet { reload() } }
    @objc init?(coder: NSCoder) { super.init(); load() }
    deinit { stop() }
    @objc func load(from url: URL,
                    completion: @escaping (Bool) -> Void) async throws -> [String: Int]
    {
        if let data = try? await fetch(url) { print(data) }
        return [:]
    }
})",
                                   {"@objc var count: Int { get {", "} set {", "var name = \"\" { didSet {",
                                    "@objc init?(coder: NSCoder) {", "deinit {",
                                    "completion: @escaping (Bool) -> Void) async throws -> [String: Int]"},
                                   {"items", "reload", "super.init", "stop()", "fetch", "return [:]"}},
                      BlankingCase{"braces in comments and strings do not count",
                                   R"(func a() {
    let s = "}" + #"\#(x) "}" }"# + """
        } \(f("{")) }
        """ // }
    /* } /* nested } */ } */
    step()
}
class After: NSObject { @objc func b() {} })",
                                   {"class After: NSObject { @objc func b() {} }"},
                                   {"step()", "let s"}},
                      BlankingCase{"declarations without a body keep what follows",
                                   R"(@objc protocol Source {
    func count() -> Int
    var title: String { get set }
}
@_silgen_name("wrapper") func _wrapped(_: UnsafeRawPointer) -> (Int)
let table = Table.init(rows: 2)
private(set) var state = 0
let handler = makeHandler({ value in print(value) })
class Kept: NSObject { @objc var value = 1 })",
                                   {"func count() -> Int\n    var title: String { get set }",
                                    "func _wrapped(_: UnsafeRawPointer) -> (Int)\n", "Table.init(rows: 2)",
                                    "makeHandler({ value in print(value) })",
                                    "class Kept: NSObject { @objc var value = 1 }"},
                                   {}}));

// Statements the grammar fails on inside a body, followed by classes Objective-C sees.
TEST(SwiftDeclarationsReadingTest, ClassesAfterABodyTheGrammarFailsOnAreRead) {
    // Both download and Endpoint.list hold an `if ..., let ... try? await` or `try await`
    // statement in their bodies; download is a free function, so only the two classes are
    // expected.
    const XASwiftSourceFile file = XAReadSwiftDeclarations(R"(import Foundation

func download(_ file: String) async {
    if !file.isEmpty, let data = try? await fetch(file) { store(data) }
}

class Panel: NSObject {
    @objc func show() {}
}
class Endpoint: NSObject {
    @objc var home: String = ""
    func list() async throws {
        if let found = try await search() { print(found) }
    }
})",
                                                           "Panel.swift");
    // Joining name and count as "name:count" lets one comparison check the order of the types and
    // each one's member count.
    std::vector<std::string> names;
    for (const XASwiftTypeDeclaration &declaration : file.declarations) {
        names.push_back(declaration.name + ":" + std::to_string(declaration.members.size()));
    }
    // Endpoint counts two members, the property home and the method list, whose body is one the
    // grammar fails on.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel:1", "Endpoint:2"}));
}

} // namespace
