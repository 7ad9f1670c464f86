/*
 * Tests progress messages and the handlers that carry them. XAProgressMessage holds a kind, a text
 * and a userInfo dictionary; its kind decides whether it counts as an error or a warning, its log
 * line and its colour. Per-file kinds build their line from userInfo's num, total, remaining and
 * file entries. Handler wrappers prefix texts or downgrade errors before passing each message on.
 * XAMessageQueue hands out a handler that stores messages from any thread and can format the
 * errors it has collected. A handler that outlives its queue drops its messages.
 */
#include "core/XAControlCharacterEscaping.h"
#include "core/XALogTestSupport.h"
#include "core/XAMessageQueue.h"
#include "core/XAProgressMessage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(XAProgressMessageTest, AbsentTextAndUserInfoBecomeEmpty) {
    // When text and userInfo are omitted they read back as an empty string and an empty
    // dictionary.
    XAProgressMessage message(XAProgressMessageKindInfo);
    EXPECT_EQ(message.kind(), XAProgressMessageKindInfo);
    EXPECT_EQ(message.message(), "");
    EXPECT_TRUE(message.userInfo().empty());
}

TEST(XAProgressMessageTest, ErrorsAndWarningsIncludeTheCompilerKinds) {
    struct Case {
        XAProgressMessageKind kind;
        bool isError;
        bool isWarning;
    };
    // Only the two error kinds count as errors and only the two warning kinds count as warnings.
    // Integers outside the named kinds (0, 15, -3) are neither, and they must not break
    // classification.
    const std::vector<Case> cases = {
        {XAProgressMessageKindInfo, false, false},
        {XAProgressMessageKindSuccess, false, false},
        {XAProgressMessageKindError, true, false},
        {XAProgressMessageKindWarning, false, true},
        {XAProgressMessageKindDebug, false, false},
        {XAProgressMessageKindPreparationStep, false, false},
        {XAProgressMessageKindFileStarted, false, false},
        {XAProgressMessageKindCompilerWarning, false, true},
        {XAProgressMessageKindCompilerError, true, false},
        {XAProgressMessageKindFileFinished, false, false},
        {0, false, false},
        {15, false, false},
        {-3, false, false},
    };
    for (const Case &testCase : cases) {
        XAProgressMessage message(testCase.kind, "text");
        EXPECT_EQ(message.isError(), testCase.isError) << "kind " << testCase.kind;
        EXPECT_EQ(message.isWarning(), testCase.isWarning) << "kind " << testCase.kind;
    }
}

TEST(XAProgressMessageTest, PrefixedCopyKeepsKindAndUserInfoAndLeavesTheOriginal) {
    XAProgressMessage original(XAProgressMessageKindError, "Cannot read the project",
                               XADictionary{{"file", XAValue("/p/App.xcodeproj")}});
    // The prefix is joined with ": ", and the copy keeps the kind and userInfo. The original's
    // text is unchanged.
    XAProgressMessage copy = original.copyWithMessagePrefix("Initialization");
    EXPECT_EQ(copy.message(), "Initialization: Cannot read the project");
    EXPECT_EQ(copy.kind(), XAProgressMessageKindError);
    EXPECT_EQ(copy.userInfo(), original.userInfo());
    EXPECT_EQ(original.message(), "Cannot read the project");

    // An empty text still gets the separator: "Step" gives "Step: ".
    EXPECT_EQ(XAProgressMessage(XAProgressMessageKindInfo).copyWithMessagePrefix("Step").message(), "Step: ");
}

TEST(XAProgressMessageTest, LogLineAndColourOfEveryKind) {
    const XADictionary fileInfo{
        {"num", XAValue(2)}, {"total", XAValue(7)}, {"remaining", XAValue(4)}, {"file", XAValue("App/Main.m")}};
    struct Case {
        XAProgressMessageKind kind;
        std::string logLine;
        std::optional<XAColor> color;
    };
    // Plain kinds log the text as it is; only Error adds "ERROR: ". The per-file kinds ignore the
    // text and build their line from userInfo: num 2, total 7 and remaining 4 give "Checking file
    // #2/7 (4 remaining): App/Main.m\n". Kinds without a colour, including the unknown 15, return
    // std::nullopt.
    const std::vector<Case> cases = {
        {XAProgressMessageKindInfo, "text", std::nullopt},
        {XAProgressMessageKindSuccess, "text", XAColor::greenColor()},
        {XAProgressMessageKindError, "ERROR: text", XAColor::redColor()},
        {XAProgressMessageKindWarning, "text", XAColor::yellowColor()},
        {XAProgressMessageKindDebug, "text", XAColor::grayColor()},
        {XAProgressMessageKindOperationStarted, "text", std::nullopt},
        {XAProgressMessageKindAfterCodePhase, "text", std::nullopt},
        {XAProgressMessageKindFileStarted, "Checking file #2/7 (4 remaining): App/Main.m\n", std::nullopt},
        {XAProgressMessageKindCompilerWarning, "COMPILER WARNING when parsing file App/Main.m: text\n",
         XAColor::yellowColor()},
        {XAProgressMessageKindCompilerError, "COMPILER ERROR when parsing file App/Main.m: text\n",
         XAColor::redColor()},
        {XAProgressMessageKindFileFinished, "    File DONE #2/7 (4 remaining): App/Main.m\n", std::nullopt},
        {15, "text", std::nullopt},
    };
    for (const Case &testCase : cases) {
        XAProgressMessage message(testCase.kind, "text", fileInfo);
        EXPECT_EQ(message.logMessage(), testCase.logLine) << "kind " << testCase.kind;
        EXPECT_EQ(message.logMessageColor(), testCase.color) << "kind " << testCase.kind;
    }
}

TEST(XAProgressMessageTest, PrefixedPerFileMessageStillLogsThePerFileLine) {
    XAProgressMessage started(
        XAProgressMessageKindFileStarted, std::nullopt,
        XADictionary{{"num", XAValue(0)}, {"total", XAValue(1)}, {"remaining", XAValue(1)}, {"file", XAValue("a.m")}});
    // The per-file line comes from userInfo, not from the text, so a prefix added to the text does
    // not change it.
    EXPECT_EQ(started.copyWithMessagePrefix("Initialization").logMessage(), "Checking file #0/1 (1 remaining): a.m\n");
}

// A message is one line in a line-oriented output, however its texts look, unless its sender laid out its lines;
// the file a per-file line names is escaped too. Line breaks at the end are left to the printer.
TEST(XAProgressMessageTest, DisplayedTextIsOneLineUnlessTheSenderLaidOutItsLines) {
    // The file name holds a line break, a following line shaped like a tool annotation, and a
    // terminal escape sequence, all of which could forge or disturb output if printed raw.
    const std::string forged = "a.m\n::error file=x::forged\x1b[2J\n";
    struct Case {
        const char *name;
        XAProgressMessage message;
        std::string shown;
    };
    // In a plain error every control character is escaped and the trailing line break is dropped.
    // withLaidOutLines keeps the sender's own line breaks but still escapes other controls, such
    // as the escape byte in b\x1b.m. Compiler messages keep their line breaks but escape the bell
    // as \x07.
    const std::vector<Case> cases = {
        {"an error", XAProgressMessage(XAProgressMessageKindError, "Cannot read " + forged),
         "Cannot read a.m\\n::error file=x::forged\\x1b[2J"},
        {"laid-out lines with the project text escaped by the sender",
         XAProgressMessage::withLaidOutLines(XAProgressMessageKindWarning,
                                             "Files:\n\u2022 " + xa_stringByEscapingControlCharacters(forged) +
                                                 "\n\u2022 b\x1b.m"),
         "Files:\n\u2022 a.m\\n::error file=x::forged\\x1b[2J\\n\n\u2022 b\\x1b.m"},
        {"a compiler message and its note",
         XAProgressMessage(XAProgressMessageKindCompilerError, "a.m:1:1: error: x\n\n  a.m:2:1: note: y\x07\n"),
         "a.m:1:1: error: x\n\n  a.m:2:1: note: y\\x07"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.message.displayedText(c.message.message()), c.shown) << c.name;
    }
    const XAProgressMessage perFile(XAProgressMessageKindFileStarted, std::nullopt,
                                    XADictionary{{"num", XAValue(std::int64_t{1})},
                                                 {"total", XAValue(std::int64_t{2})},
                                                 {"remaining", XAValue(std::int64_t{1})},
                                                 {"file", XAValue(forged)}});
    // The forged file name is escaped inside the per-file line. Its final newline becomes \n,
    // while the line's own trailing newline is dropped.
    EXPECT_EQ(perFile.displayedText(perFile.logMessage()),
              "Checking file #1/2 (1 remaining): a.m\\n::error file=x::forged\\x1b[2J\\n");
}

TEST(XAProgressHandlerTest, AnEmptyHandlerStaysEmpty) {
    // Wrapping an empty handler yields an empty handler, so callers can test the result for
    // emptiness instead of getting a wrapper that calls nothing.
    EXPECT_FALSE(XAProgressHandlerWithMessagePrefix("Initialization", nullptr));
    EXPECT_FALSE(XAProgressHandlerDowngradingErrors(nullptr));
}

TEST(XAProgressHandlerTest, PrefixesEveryMessage) {
    std::vector<XAProgressMessage> received;
    XAProgressHandler handler = XAProgressHandlerWithMessagePrefix(
        "Reading workspace data", [&](const XAProgressMessage &message) { received.push_back(message); });
    handler(XAProgressMessage(XAProgressMessageKindWarning, "No scheme"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message(), "Reading workspace data: No scheme");
    EXPECT_EQ(received[0].kind(), XAProgressMessageKindWarning);
}

TEST(XAProgressHandlerTest, DowngradesErrorsButNotCompilerErrors) {
    std::vector<XAProgressMessage> received;
    XAProgressHandler handler =
        XAProgressHandlerDowngradingErrors([&](const XAProgressMessage &message) { received.push_back(message); });
    const XADictionary userInfo{{"file", XAValue("a.m")}};
    // A plain error arrives as a warning with the same text and userInfo. A compiler error and any
    // other kind pass through unchanged.
    handler(XAProgressMessage(XAProgressMessageKindError, "no repository", userInfo));
    handler(XAProgressMessage(XAProgressMessageKindCompilerError, "expected ';'", userInfo));
    handler(XAProgressMessage(XAProgressMessageKindInfo, "step"));
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].kind(), XAProgressMessageKindWarning);
    EXPECT_EQ(received[0].message(), "no repository");
    EXPECT_EQ(received[0].userInfo(), userInfo);
    EXPECT_EQ(received[1].kind(), XAProgressMessageKindCompilerError);
    EXPECT_EQ(received[2].kind(), XAProgressMessageKindInfo);
}

TEST(XAProgressHandlerTest, TheLoggingHandlerIsSharedAndLogsOnlyErrors) {
    // Both calls return the same object, so every caller shares one logging handler.
    EXPECT_EQ(&XAProgressHandlerLoggingErrors(), &XAProgressHandlerLoggingErrors());
    XALogCapture capture;
    XAProgressHandlerLoggingErrors()(XAProgressMessage(XAProgressMessageKindWarning, "a warning"));
    XAProgressHandlerLoggingErrors()(XAProgressMessage(XAProgressMessageKindError, "an error"));
    XAProgressHandlerLoggingErrors()(
        XAProgressMessage(XAProgressMessageKindCompilerError, "expected ';'", XADictionary{{"file", XAValue("a.m")}}));
    // The warning is not logged. A plain error is logged as "Error: " plus its text, which differs
    // from its "ERROR: " log line. The compiler error uses its log line without the trailing
    // newline.
    EXPECT_EQ(capture.lines(), (std::vector<std::pair<int, std::string>>{
                                   {XALogLevelError, "Error: an error"},
                                   {XALogLevelError, "COMPILER ERROR when parsing file a.m: expected ';'"}}));
}

TEST(XAMessageQueueTest, StoresMessagesFromManyThreads) {
    auto queue = XAMessageQueue::queue();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&queue, t] {
            for (int i = 0; i < 100; ++i) {
                // 8 threads each send 100 messages, and every tenth message (i = 0, 10, …, 90) is
                // an error. That gives 800 messages in all, of which 80 are errors; any message
                // lost or duplicated by a race changes the counts.
                queue->progressHandler()(
                    XAProgressMessage(i % 10 == 0 ? XAProgressMessageKindError : XAProgressMessageKindInfo,
                                      std::to_string(t) + "/" + std::to_string(i)));
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(queue->allProgressMessages().size(), 800u);
    EXPECT_EQ(queue->errorProgressMessages().size(), 80u);
}

TEST(XAMessageQueueTest, FormatsItsErrors) {
    XAMessageQueue queue;
    queue.progressHandler()(XAProgressMessage(XAProgressMessageKindWarning, "only a warning"));
    // A queue with no errors formats to the empty string even when it holds warnings.
    EXPECT_EQ(queue.formattedErrorMessages(), "");
    queue.progressHandler()(XAProgressMessage(XAProgressMessageKindError, "first"));
    queue.progressHandler()(
        XAProgressMessage(XAProgressMessageKindCompilerError, "second", XADictionary{{"file", XAValue("b.m")}}));
    // Each error becomes "• " plus its log line and one newline. The compiler error's line already
    // ends in a newline, and no second one is added.
    EXPECT_EQ(queue.formattedErrorMessages(), "• ERROR: first\n• COMPILER ERROR when parsing file b.m: second\n");
}

TEST(XAMessageQueueTest, AHandlerThatOutlivesItsQueueDoesNothing) {
    XAProgressHandler handler;
    {
        XAMessageQueue queue;
        handler = queue.progressHandler();
        handler(XAProgressMessage(XAProgressMessageKindInfo, "stored"));
        EXPECT_EQ(queue.allProgressMessages().size(), 1u);
    }
    // The queue was destroyed at the end of the block, so this call must neither crash nor store
    // anything.
    handler(XAProgressMessage(XAProgressMessageKindInfo, "dropped"));
}
