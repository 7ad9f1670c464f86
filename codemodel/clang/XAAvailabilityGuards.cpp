/*
 * Finds the source ranges of a routine whose code runs only when an @available check for one
 * platform holds, each tagged with the version that check names for that platform. RangeCollector
 * is driven by a recursive visit of the routine's descendants and acts only on if statements and
 * conditional operators. A condition that requires a check yields the then branch. A negated check
 * yields the else branch and, for an if in a block whose then branch always leaves, the rest of
 * that block.
 */
#include "codemodel/clang/XAAvailabilityGuards.h"

#include "codemodel/clang/XAClangToken.h"
#include "codemodel/clang/XACursorNavigation.h"
#include "codemodel/clang/XACursorText.h"
#include "codemodel/clang/XAOperators.h"
#include "core/XAString.h"

namespace {

// Token kinds as XAClangToken::kind() reports them: a platform name is an identifier token, and
// the version after it is a literal token.
constexpr int kIdentifierToken = 2;
constexpr int kLiteralToken = 3;

// The platform a name in an availability check stands for, as written in the source in any case.
XAPlatform platformOfCheckName(const std::string &writtenName) {
    // Lowercased first, so that "iOS", "IOS" and "macOS" all match.
    const std::string name = xa_asciiLowercased(writtenName);
    if (name == "ios" || name == "iosapplicationextension") {
        return XAPlatformIOS;
    }
    if (name == "macos" || name == "macosx" || name == "osx" || name == "macosapplicationextension") {
        return XAPlatformOSX;
    }
    return XAPlatformOther;
}

bool isCheck(CXCursor cursor) { return cursor.kind == CXCursor_ObjCAvailabilityCheckExpr; }

// A condition that holds only when the check does: the check itself, or a && of which one side is such a condition.
CXCursor checkRequiredBy(CXCursor condition) {
    condition = XAStripParensCastsAndUnexposed(condition);
    if (isCheck(condition)) {
        return condition;
    }
    // Both sides of a && must hold, so a check on either side is required. The left side is
    // searched first, and its check is returned even when the right side holds one too.
    if (condition.kind == CXCursor_BinaryOperator && XABinaryOperatorKind(condition) == CXTessaryBinaryOperator_LAnd) {
        for (const uint64_t side : {0, 1}) {
            const CXCursor check = checkRequiredBy(XAChildAtIndex(condition, side));
            if (!XAIsNullCursor(check)) {
                return check;
            }
        }
    }
    return XALibclang::fn().clang_getNullCursor();
}

// `!check`: the condition fails only when the check holds.
CXCursor checkNegatedBy(CXCursor condition) {
    condition = XAStripParensCastsAndUnexposed(condition);
    // Only a ! written directly over the check counts once wrappers are stripped; !(a && check)
    // yields the null cursor.
    if (condition.kind != CXCursor_UnaryOperator || XAUnaryOperatorKind(condition) != CXTessaryUnaryOperator_LNot) {
        return XALibclang::fn().clang_getNullCursor();
    }
    const CXCursor operand = XAStripParensCastsAndUnexposed(XAChildAtIndex(condition, 0));
    return isCheck(operand) ? operand : XALibclang::fn().clang_getNullCursor();
}

// A statement after which control never reaches the next one: a jump, or a block that ends with one.
bool alwaysLeaves(CXCursor statement) {
    switch (statement.kind) {
    case CXCursor_ReturnStmt:
    case CXCursor_BreakStmt:
    case CXCursor_ContinueStmt:
    case CXCursor_GotoStmt:
    case CXCursor_ObjCAtThrowStmt:
        return true;
    case CXCursor_CompoundStmt:
        // An empty block has a null last child and so does not count. Neither does an if whose
        // branches all leave.
        return alwaysLeaves(XALastChild(statement));
    default:
        return false;
    }
}

class RangeCollector {
public:
    explicit RangeCollector(XAPlatform platform) : platform_(platform) {}

    CXChildVisitResult visit(CXCursor cursor, CXCursor parent) {
        if (cursor.kind == CXCursor_IfStmt || cursor.kind == CXCursor_ConditionalOperator) {
            addBranches(cursor, parent);
        }
        // Recursing lets checks nested inside branches yield ranges of their own, which may lie
        // inside an outer range.
        return CXChildVisit_Recurse;
    }

    std::vector<XAAvailabilityGuardedRange> ranges;

private:
    void addBranches(CXCursor statement, CXCursor parent) {
        // For both an if and a ?:, child 0 is the condition, 1 the then part and 2 the else part.
        const CXCursor condition = XAChildAtIndex(statement, 0);
        if (const CXCursor check = checkRequiredBy(condition); !XAIsNullCursor(check)) {
            add(check, XAChildAtIndex(statement, 1));
            return;
        }
        const CXCursor negated = checkNegatedBy(condition);
        if (XAIsNullCursor(negated)) {
            return;
        }
        add(negated, XAChildAtIndex(statement, 2));
        // A guard such as if (!@available(iOS 13, *)) { return; }: the code after the if, up to
        // the end of the enclosing block, runs only when the check holds. If the if ends at offset
        // 180 and the block at 300, the range is 180 to 300.
        if (statement.kind == CXCursor_IfStmt && parent.kind == CXCursor_CompoundStmt &&
            alwaysLeaves(XAChildAtIndex(statement, 1))) {
            const XACursorPosition after = XACursorExtentEnd(statement);
            const XACursorPosition blockEnd = XACursorExtentEnd(parent);
            addRange(versionOf(negated), after.file, after.offset, blockEnd.offset);
        }
    }

    std::optional<std::string> versionOf(CXCursor availabilityCheck) const {
        return XAAvailabilityCheckVersion(availabilityCheck, platform_);
    }

    void add(CXCursor availabilityCheck, CXCursor branch) {
        // An if without an else has no child 2, so it gives no range.
        if (XAIsNullCursor(branch)) {
            return;
        }
        const XACursorPosition start = XACursorExtentStart(branch);
        addRange(versionOf(availabilityCheck), start.file, start.offset, XACursorExtentEnd(branch).offset);
    }

    void addRange(const std::optional<std::string> &version, CXFile file, unsigned start, unsigned end) {
        // A check that names no version for the platform, an unknown file or an empty extent adds
        // nothing.
        if (version && file && start < end) {
            ranges.push_back({file, start, end, *version});
        }
    }

    XAPlatform platform_;
};

} // namespace

std::optional<std::string> XAAvailabilityCheckVersion(CXCursor check, XAPlatform platform) {
    if (!isCheck(check)) {
        return std::nullopt;
    }
    const std::optional<std::vector<XAClangToken>> tokens = XATokensOfCursor(check);
    if (!tokens) {
        return std::nullopt;
    }
    // Scans pairs of adjacent tokens. For @available(macOS 10.15, iOS 13, *) and iOS, the pair
    // iOS, 13 gives "13". The bound index + 1 < size keeps an empty list from underflowing.
    for (std::size_t index = 0; index + 1 < tokens->size(); ++index) {
        const XAClangToken &name = (*tokens)[index];
        const XAClangToken &version = (*tokens)[index + 1];
        if (name.kind() == kIdentifierToken && name.spelling() && platformOfCheckName(*name.spelling()) == platform &&
            version.kind() == kLiteralToken && version.spelling()) {
            return version.spelling();
        }
    }
    return std::nullopt;
}

std::vector<XAAvailabilityGuardedRange> XAAvailabilityGuardedRanges(CXCursor routine, XAPlatform platform) {
    RangeCollector collector(platform);
    XAVisitChildren(routine, [&](CXCursor cursor, CXCursor parent) { return collector.visit(cursor, parent); });
    return std::move(collector.ranges);
}
