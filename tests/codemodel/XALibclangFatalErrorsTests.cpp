/*
 * Checks that XAOutOfRoomMessageForFatalError gives a message only for the LLVM write failures
 * that a full disk, an exceeded quota or a file-size limit cause, and no value for every other
 * fatal-error reason in the table.
 */
#include "codemodel/XALibclangFatalErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

using ::testing::HasSubstr;
using ::testing::StartsWith;

// LLVM's reason for a failed write names the error number's text; only a want of room ends the check with a message.
TEST(XALibclangFatalErrorsTest, AWriteFailingForWantOfRoomIsNamedAndOtherFatalErrorsAreNot) {
    // `cause` is text the message must contain, or no value when the reason must produce no
    // message at all.
    const struct {
        const char *reason;
        std::optional<std::string> cause;
    } cases[] = {
        {"IO failure on output stream: No space left on device", " is full"},
        {"IO failure on output stream: Disk quota exceeded", " is full"},
        {"IO failure on output stream: File too large", "larger than this process may write (ulimit -f)"},
        {"IO failure on output stream: Permission denied", std::nullopt},
        {"Cannot select: intrinsic %llvm.foo", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.reason);
        const std::optional<std::string> message = XAOutOfRoomMessageForFatalError(each.reason);
        // An assertion rather than an expectation, so a case whose presence is wrong stops before
        // `*each.cause` is read from an empty optional.
        ASSERT_EQ(message.has_value(), each.cause.has_value());
        if (message) {
            EXPECT_THAT(*message, StartsWith("Error: The check cannot go on: "));
            EXPECT_THAT(*message, HasSubstr(*each.cause));
            // The message quotes the whole LLVM reason in parentheses, so the error-number text
            // stays visible to the user.
            EXPECT_THAT(*message, HasSubstr(std::string("(") + each.reason + ")"));
        }
    }
}
