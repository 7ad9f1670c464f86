#pragma once

// A thread that opens a named pipe for reading waits until some process opens it for writing, which may be never.
// Libraries that open the files they are handed without looking at them first (libclang, for a header reached through
// a path that no walk saw; libgit2) would keep a check waiting for ever on such a file of a project. The watch looks at
// this process's threads twice a second: a thread seen waiting in open() on the same named pipe twice in a row is
// released by opening the pipe for writing and closing it at once, so that its open returns and its reads see an
// empty file. Each released pipe is logged once, by name, as a warning.

#include <string>
#include <vector>

// Starts the watch once per process; later calls do nothing. It runs until the process ends.
void XAStartNamedPipeOpenWatch();

// The pipes released so far (their paths standardised), in order.
std::vector<std::string> XANamedPipesReleasedByWatch();
