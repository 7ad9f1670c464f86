/*
 * Builds and caches, for each header path, an index from identifiers to the byte offsets of lines
 * that may declare an Objective-C method or property. The header is scanned as plain text line by
 * line with no preprocessing, so comments, disabled code and macro bodies are scanned like any
 * other line. A process-wide HeaderIndex keeps each index together with the file's modification
 * time and size, and rereads the file when either one changes. Indexes are shared read-only
 * through shared pointers, so a caller's copy stays usable after its cache entry is replaced.
 */
#include "codemodel/clang/XAHeaderMethodDeclarations.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

bool isIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

std::size_t skipSpaces(std::string_view text, std::size_t offset) {
    while (offset < text.size() && (text[offset] == ' ' || text[offset] == '\t')) {
        ++offset;
    }
    return offset;
}

std::string_view identifierAt(std::string_view text, std::size_t offset) {
    std::size_t end = offset;
    while (end < text.size() && isIdentifierCharacter(text[end])) {
        ++end;
    }
    return text.substr(offset, end - offset);
}

// "- (NSString *)label" or "+ (instancetype)unitWithSymbol:": the selector's first part, after the parenthesised
// return type when there is one.
std::string_view firstSelectorPart(std::string_view line) {
    // Index 0 holds the sign, so the scan starts after it.
    std::size_t offset = skipSpaces(line, 1);
    if (offset < line.size() && line[offset] == '(') {
        // Counting depth finds the ')' that matches nested parentheses, as in (void (^)(int));
        // without a match the offset runs past the line's end and the name is empty.
        int depth = 0;
        for (; offset < line.size(); ++offset) {
            depth += line[offset] == '(' ? 1 : line[offset] == ')' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        offset = skipSpaces(line, offset + 1);
    }
    return offset < line.size() ? identifierAt(line, offset) : std::string_view();
}

using OffsetsByIdentifier = std::unordered_map<std::string, std::vector<unsigned>>;

OffsetsByIdentifier declarationOffsets(std::string_view text) {
    OffsetsByIdentifier offsets;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        // The last line may have no newline; find then gives npos, which is capped to the text's
        // end.
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::size_t start = skipSpaces(text, lineStart);
        const std::string_view line = text.substr(start, lineEnd - start);
        // The offset recorded is that of the first non-blank character, so indented declarations
        // count; the line ends at the newline and may keep a trailing carriage return.
        if (line.starts_with('-') || line.starts_with('+')) {
            if (const std::string_view name = firstSelectorPart(line); !name.empty()) {
                offsets[std::string(name)].push_back(static_cast<unsigned>(start));
            }
        } else if (line.starts_with("@property")) {
            // Every identifier on the line is recorded, attribute words and type names included,
            // because the property's own name is not picked out.
            for (std::size_t at = 0; at < line.size();) {
                const std::string_view identifier = identifierAt(line, at);
                if (identifier.empty()) {
                    ++at;
                    continue;
                }
                std::vector<unsigned> &places = offsets[std::string(identifier)];
                // Only one offset per line is recorded, even when an identifier repeats on that
                // line.
                if (places.empty() || places.back() != start) {
                    places.push_back(static_cast<unsigned>(start));
                }
                at += identifier.size();
            }
        }
        lineStart = lineEnd + 1;
    }
    return offsets;
}

struct Header {
    fs::file_time_type modified;
    std::uintmax_t size = 0;
    std::shared_ptr<const XAHeaderMethodDeclarations> declarations;
};

// The headers read so far, by path.
class HeaderIndex {
public:
    std::shared_ptr<const XAHeaderMethodDeclarations> header(const std::string &path) {
        std::error_code error;
        // Modification time and size serve as the cache's freshness test; a file that cannot be
        // statted gives null.
        const fs::file_time_type modified = fs::last_write_time(path, error);
        const std::uintmax_t size = error ? 0 : fs::file_size(path, error);
        if (error) {
            return nullptr;
        }
        {
            // The lock is released while the file is read, so lookups of other headers are not
            // held up; two threads may read the same header at once, and the later store wins.
            const std::lock_guard lock(mutex_);
            if (const auto known = headers_.find(path);
                known != headers_.end() && known->second.modified == modified && known->second.size == size) {
                return known->second.declarations;
            }
        }
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        auto read = std::make_shared<const XAHeaderMethodDeclarations>(declarationOffsets(text.str()));
        const std::lock_guard lock(mutex_);
        // Replaces any stale entry; callers still holding the old index keep it alive through
        // their shared pointers.
        headers_[path] = Header{modified, size, read};
        return read;
    }

private:
    std::mutex mutex_;
    std::map<std::string, Header> headers_;
};

} // namespace

const std::vector<unsigned> &XAHeaderMethodDeclarations::offsetsOf(const std::string &identifier) const {
    // A static empty list lets an unknown identifier get a reference that stays valid.
    static const std::vector<unsigned> none;
    const auto found = offsets_.find(identifier);
    return found == offsets_.end() ? none : found->second;
}

std::shared_ptr<const XAHeaderMethodDeclarations> XAHeaderMethodDeclarations::ofHeader(const std::string &path) {
    // A function-local static: built once on first use, initialised thread-safely under C++ rules,
    // and kept for the life of the process.
    static HeaderIndex index;
    return index.header(path);
}
