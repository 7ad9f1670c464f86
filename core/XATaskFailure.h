#pragma once

// Why a run of a tool failed, in words for messages. A tool that crashes writes nothing that explains it, so a child
// ended by a signal (which the runner reports, as shells do, as exit status 128 plus the signal's number) is named as
// such.

#include "core/XATask.h"

#include <string>

// The failed launch's reason; "<tool> was ended by signal 11 (SIGSEGV)", followed by ": " and what it wrote to
// standard error when it wrote anything; else what it wrote to standard error; else "<tool> ended with exit status
// <n>".
std::string XATaskFailureDescription(const std::string &toolName, const XATaskResults &results);
