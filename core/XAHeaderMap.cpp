#include "core/XAHeaderMap.h"

#include "core/XAPaths.h"
#include "core/XAUserFolders.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kMagic = 0x686d6170; // "hmap"
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderSize = 24;
constexpr std::size_t kBucketSize = 12;

char lowercased(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::uint32_t keyHash(std::string_view key) {
    std::uint32_t hash = 0;
    for (char c : key) {
        hash += static_cast<std::uint32_t>(static_cast<unsigned char>(lowercased(c))) * 13;
    }
    return hash;
}

template <typename Number> Number get(std::string_view data, std::size_t offset, bool swapped) {
    unsigned char bytes[sizeof(Number)];
    std::memcpy(bytes, data.data() + offset, sizeof bytes);
    if (swapped) {
        std::reverse(std::begin(bytes), std::end(bytes));
    }
    Number value{};
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <typename Number> void put(std::string &data, std::size_t offset, Number value) {
    std::memcpy(data.data() + offset, &value, sizeof value);
}

// The string table, each distinct text once.
class StringTable {
public:
    StringTable() : text_(1, '\0') {}

    std::uint32_t offsetOf(const std::string &string) {
        auto [position, inserted] = offsets_.emplace(string, static_cast<std::uint32_t>(text_.size()));
        if (inserted) {
            text_ += string;
            text_.push_back('\0');
        }
        return position->second;
    }
    const std::string &text() const { return text_; }

private:
    std::string text_;
    std::map<std::string, std::uint32_t> offsets_;
};

// The free bucket a linear probe from a bucket reaches, found without stepping through the taken ones. The format's
// hash is a sum of characters, so names alike in length and letters ("Header00001.h" to "Header30000.h") crowd into
// one run of taken buckets; stepping through that run for every key made a map quadratic in its keys. Each bucket
// points on towards the next one that may be free (a forest over the buckets, with paths shortened as they are
// followed), so that a whole run is skipped at once. The bucket chosen is the same as a probe's.
class XAFreeBuckets {
public:
    explicit XAFreeBuckets(std::uint32_t count) : next_(count), mask_(count - 1) {
        for (std::uint32_t index = 0; index < count; ++index) {
            next_[index] = index;
        }
    }

    // The first free bucket at or after `from` (wrapping around), now taken. At least one bucket must be free.
    std::uint32_t take(std::uint32_t from) {
        const std::uint32_t free = firstFree(from & mask_);
        next_[free] = (free + 1) & mask_;
        return free;
    }

private:
    std::uint32_t firstFree(std::uint32_t from) {
        std::uint32_t free = from;
        while (next_[free] != free) {
            free = next_[free];
        }
        while (next_[from] != free) {
            from = std::exchange(next_[from], free);
        }
        return free;
    }

    std::vector<std::uint32_t> next_; // a free bucket points to itself
    std::uint32_t mask_;
};

} // namespace

bool XAHeaderMapKeyLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lowercased(x) < lowercased(y); });
}

std::string XAHeaderMapFileContents(const XAHeaderMapEntries &entries) {
    // At most half the buckets are taken, so that every lookup ends soon at an empty one.
    const std::uint32_t bucketCount = std::bit_ceil(std::max<std::uint32_t>(8, 2 * entries.size()));
    struct Bucket {
        std::uint32_t key = 0, prefix = 0, suffix = 0;
    };
    std::vector<Bucket> buckets(bucketCount);
    XAFreeBuckets freeBuckets(bucketCount);
    StringTable strings;
    std::uint32_t longestValue = 0;
    for (const auto &[key, path] : entries) {
        const std::string folder = xa_stringByDeletingLastPathComponent(path);
        const std::string prefix = folder.empty() || folder.ends_with("/") ? folder : folder + "/";
        const std::string suffix = xa_lastPathComponent(path);
        buckets[freeBuckets.take(keyHash(key))] = {strings.offsetOf(key), strings.offsetOf(prefix),
                                                   strings.offsetOf(suffix)};
        longestValue = std::max(longestValue, static_cast<std::uint32_t>(prefix.size() + suffix.size()));
    }

    const std::size_t stringsOffset = kHeaderSize + kBucketSize * bucketCount;
    std::string data(stringsOffset, '\0');
    put(data, 0, kMagic);
    put(data, 4, kVersion);
    put(data, 6, std::uint16_t(0));
    put(data, 8, static_cast<std::uint32_t>(stringsOffset));
    put(data, 12, static_cast<std::uint32_t>(entries.size()));
    put(data, 16, bucketCount);
    put(data, 20, longestValue);
    for (std::uint32_t index = 0; index < bucketCount; ++index) {
        const std::size_t offset = kHeaderSize + kBucketSize * index;
        put(data, offset, buckets[index].key);
        put(data, offset + 4, buckets[index].prefix);
        put(data, offset + 8, buckets[index].suffix);
    }
    return data + strings.text();
}

XAHeaderMapEntries XAHeaderMapEntriesOfFileContents(std::string_view data) {
    XAHeaderMapEntries entries;
    if (data.size() < kHeaderSize) {
        return entries;
    }
    const bool swapped = get<std::uint32_t>(data, 0, false) != kMagic;
    if (get<std::uint32_t>(data, 0, swapped) != kMagic || get<std::uint16_t>(data, 4, swapped) != kVersion) {
        return entries;
    }
    const std::size_t stringsOffset = get<std::uint32_t>(data, 8, swapped);
    const std::size_t bucketCount = get<std::uint32_t>(data, 16, swapped);
    if (stringsOffset > data.size() || bucketCount > (data.size() - kHeaderSize) / kBucketSize) {
        return entries;
    }
    const std::string_view strings = data.substr(stringsOffset);
    auto string = [&strings](std::uint32_t offset) -> std::optional<std::string_view> {
        if (offset == 0 || offset >= strings.size()) {
            return std::nullopt;
        }
        const std::string_view rest = strings.substr(offset);
        return rest.substr(0, rest.find('\0'));
    };
    for (std::size_t index = 0; index < bucketCount; ++index) {
        const std::size_t offset = kHeaderSize + kBucketSize * index;
        const auto key = string(get<std::uint32_t>(data, offset, swapped));
        const auto prefix = string(get<std::uint32_t>(data, offset + 4, swapped));
        const auto suffix = string(get<std::uint32_t>(data, offset + 8, swapped));
        if (key && prefix && suffix) {
            entries.emplace(std::string(*key), std::string(*prefix) + std::string(*suffix));
        }
    }
    return entries;
}

bool XAWriteHeaderMapFile(const std::string &path, const XAHeaderMapEntries &entries, XAError *error) {
    std::string contents = XAHeaderMapFileContents(entries);
    // Every check of an unchanged project asks for the same maps: leave them alone rather than write and sync them.
    if (XAContentsOfFile(path, nullptr) == contents) {
        return true;
    }
    XAEnsureParentDirectory(path);
    return XAWriteFileAtomically(path, contents, error);
}
