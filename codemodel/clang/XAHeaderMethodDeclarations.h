#pragma once

// Where a header's text may declare Objective-C methods, for the declarations that a walk of a translation unit does
// not reach: those of imported modules and precompiled headers. Read once per header and kept for the process (read
// again when the header's modification time or size changes); plain offsets, no cursors, so they outlive every unit.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class XAHeaderMethodDeclarations {
public:
    explicit XAHeaderMethodDeclarations(std::unordered_map<std::string, std::vector<unsigned>> offsets)
        : offsets_(std::move(offsets)) {}

    // The byte offsets of the lines that may declare a method or property named by the identifier: a line beginning
    // with "-" or "+" whose selector's first part it is (the offset of the sign), and a line beginning with
    // "@property" that holds it anywhere (the offset of the "@").
    const std::vector<unsigned> &offsetsOf(const std::string &identifier) const;

    // The header's places, read once and kept; null for a header that cannot be read.
    static std::shared_ptr<const XAHeaderMethodDeclarations> ofHeader(const std::string &path);

private:
    std::unordered_map<std::string, std::vector<unsigned>> offsets_;
};
