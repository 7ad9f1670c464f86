#pragma once

// A thread that opens a named pipe for reading waits until some process opens
// it for writing, which may be never. Libraries that open the files they are
// handed without looking at them first (libclang, for a header reached through
// a path that no walk saw; libgit2) would keep a check waiting for ever on such
// a file of a project. While such a library works, a watch looks at this
// process's threads twice a second: a thread seen waiting in open() on the same
// named pipe twice in a row is released by opening the pipe for writing and
// closing it at once, so that its open returns and its reads see an empty file.
// Each released pipe is logged once, by name, as a warning.
//
// The watch runs only while a scope is open: the first scope starts its thread,
// and the thread ends at its next look after the last scope has closed, so that
// an idle process has neither the thread nor its timer. Starting and ending are
// decided under one lock: the thread ends only while it holds the lock and sees
// no scope, and a scope that finds no running thread starts one, so no scope is
// ever left without a watch. A scope never waits for the thread.

#include <string>
#include <vector>

// Keeps the watch running from its construction to its destruction; put one
// around each call into a library that may open a project's files. Scopes nest
// and may be opened and closed on any threads at once.
class XANamedPipeOpenWatchScope {
public:
    XANamedPipeOpenWatchScope();
    ~XANamedPipeOpenWatchScope();
    XANamedPipeOpenWatchScope(const XANamedPipeOpenWatchScope &) = delete;
    XANamedPipeOpenWatchScope &operator=(const XANamedPipeOpenWatchScope &) = delete;
};

// Whether the watch's thread runs (it goes on for up to one look after the last
// scope closed).
bool XANamedPipeOpenWatchIsRunning();

// The pipes released so far (their paths standardised), in order.
std::vector<std::string> XANamedPipesReleasedByWatch();
