#pragma once

// The XML files of a project that the stand-in reads (schemes, workspace contents, data models) are read as every file
// of a project is: regular files only, within a bound on their size, so that a named pipe or an endless file neither
// blocks nor fills the memory; and their elements may nest no deeper than the checker's bound for XML documents
// (XAXMLNesting.h), since workspaces' groups and schemes are walked recursively.

#include "core/XAFileKind.h"

#include <pugixml.hpp>

#include <string>

// Reads the file at `path` into `document`. An empty text when it was read and parsed; else why not (the reason a
// file was not read names it, a parse failure gives the parser's description, a document nested too deep says so).
std::string XALoadStandInXMLFile(pugi::xml_document &document, const std::string &path, const XAFileKind &kind);
