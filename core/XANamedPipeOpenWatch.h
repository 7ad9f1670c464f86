#pragma once

// A thread that opens a named pipe for reading waits until some process opens it for writing, which may be never; one
// that reads a pipe whose writer never writes waits for ever, and one that reads a device such as /dev/zero reads
// without end. Libraries that open the files they are handed without looking at them first (libclang, for a header
// reached through a path that no walk saw; libgit2) would keep a check waiting for ever, or reading until memory runs
// out, on such a file of a project. While such a library works, a watch looks at this process's threads four times a
// second, in /proc:
// - a thread seen waiting in open() on the same named pipe twice in a row is released by opening the pipe for writing
//   and closing it at once, so that its open returns and its reads see an empty file;
// - a thread of a scope (one that opened a scope, or started while one was open: libclang parses on a thread that it
//   starts) seen waiting in read() on a named pipe or a device other than /dev/null has that descriptor replaced by
//   one whose reads fail, and is woken by a signal whose handler does nothing: its read, restarted, fails, and
//   libclang reports the file as one it cannot open;
// - a descriptor on a device that reads without end and never waits (/dev/zero, /dev/urandom: no thread is ever seen
//   waiting on it) that was opened after the watch started and is open at two looks in a row is replaced alike, so
//   that at most about half a second of reading is read, and then dropped.
// Sockets, pipes without a name, event descriptors and the standard descriptors are never touched.
// Each such file is logged once, by name, as a warning.
//
// The watch runs only while a scope is open: the first scope starts its thread, and the thread ends at its next look
// after the last scope has closed, so that an idle process has neither the thread nor its timer. Starting and ending
// are decided under one lock: the thread ends only while it holds the lock and sees no scope, and a scope that finds
// no running thread starts one, so no scope is ever left without a watch. A scope never waits for the thread.

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// Keeps the watch running from its construction to its destruction; put one around each call into a library that
// may open a project's files. Scopes nest and may be opened and closed on any threads at once.
class XANamedPipeOpenWatchScope {
public:
    XANamedPipeOpenWatchScope();
    ~XANamedPipeOpenWatchScope();
    XANamedPipeOpenWatchScope(const XANamedPipeOpenWatchScope &) = delete;
    XANamedPipeOpenWatchScope &operator=(const XANamedPipeOpenWatchScope &) = delete;

private:
    pid_t thread_;        // the thread that opened the scope
    std::uint64_t start_; // when, in clock ticks since boot
};

// Whether the watch's thread runs (it goes on for up to one look after the last scope closed).
bool XANamedPipeOpenWatchIsRunning();

// The pipes released and the files cut off so far (their paths standardised), in order.
std::vector<std::string> XANamedPipesReleasedByWatch();
