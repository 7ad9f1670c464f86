#pragma once

// Names of a checked project (a target's, a build configuration's, a product's) become folder and file names: the
// checker's caches and products folders, the build's intermediates, wrappers and generated files. A name is the
// project's own text and may say "../..", "/x" or "-rf".

#include <string>
#include <string_view>

// The name as one path component that cannot leave its folder nor read as an option: "%", "/" and NUL bytes become
// %XX escapes, as do a leading "-" and the first dot of "." and "..". Other names stay as they are, and different
// names stay different (percent-decoding gives the name back). A component longer than 120 bytes is cut and ends in
// "~" and the SHA-1 digest of the whole, so that it and what a build appends to it fit the file system.
std::string xa_pathComponentForName(std::string_view name);
