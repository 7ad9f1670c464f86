#include "codemodel/XAModulesCacheRepair.h"

#include "codemodel/XAModuleFilesRecord.h"
#include "core/XAFileDescriptor.h"
#include "core/XAProjectFolderWalk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A bitstream starts with a four-byte magic ("CPCH" for modules, "BCGI" for the global index); at the top level it
// holds only blocks, each opened with a two-bit ENTER_SUBBLOCK code (1), its block number (variable-width, 8-bit
// chunks), its abbreviation width (4-bit chunks), then, at the next 32-bit word, its length in words. Among them is
// the file's main block (the AST block of a module, the index of the global index), the first number an application
// may give; Clang writes it last.
constexpr unsigned kEnterSubblock = 1;
constexpr std::uint64_t kMainBlock = 8;
// Far more top-level blocks than Clang writes into one file: a stream of more is no module file.
constexpr int kMostTopLevelBlocks = 4096;

// Reads bits from the front of a few bytes, least significant first, as the bitstream lays them out.
class BitReader {
public:
    BitReader(const unsigned char *bytes, std::size_t count) : bytes_(bytes), bits_(count * 8) {}

    std::optional<std::uint64_t> fixed(unsigned width) {
        if (position_ + width > bits_) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (unsigned bit = 0; bit < width; ++bit, ++position_) {
            value |= static_cast<std::uint64_t>((bytes_[position_ / 8] >> (position_ % 8)) & 1U) << bit;
        }
        return value;
    }

    std::optional<std::uint64_t> variable(unsigned width) {
        std::uint64_t value = 0;
        for (unsigned shift = 0; shift < 64; shift += width - 1) {
            const std::optional<std::uint64_t> chunk = fixed(width);
            if (!chunk) {
                return std::nullopt;
            }
            const std::uint64_t continuation = std::uint64_t{1} << (width - 1);
            value |= (*chunk & (continuation - 1)) << shift;
            if ((*chunk & continuation) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

    void alignToWord() { position_ = (position_ + 31) / 32 * 32; }
    std::size_t position() const { return position_; }

private:
    const unsigned char *bytes_;
    std::size_t bits_;
    std::size_t position_ = 0;
};

std::optional<std::string> cutShort(std::uint64_t needed, std::uint64_t size) {
    return "it is cut short: " + std::to_string(size) + " of at least " + std::to_string(needed) + " bytes";
}

// Walks the top-level blocks; damage when a block's header does not read, its end lies past the file's end, or the
// main block is missing (a file cut where a block ends).
std::optional<std::string> bitstreamDamage(int descriptor, std::uint64_t size) {
    std::uint64_t offset = 4; // past the magic; blocks start and end on 32-bit words
    bool holdsMainBlock = false;
    for (int blocks = 0; offset < size; ++blocks) {
        std::array<unsigned char, 24> header{};
        const ssize_t count = ::pread(descriptor, header.data(), header.size(), static_cast<off_t>(offset));
        if (count <= 0 || blocks == kMostTopLevelBlocks) {
            return "its contents do not read as a module file";
        }
        BitReader reader(header.data(), static_cast<std::size_t>(count));
        const std::optional<std::uint64_t> code = reader.fixed(2);
        if (code && *code != kEnterSubblock) {
            return "its contents do not read as a module file";
        }
        const std::optional<std::uint64_t> number = reader.variable(8);
        const bool numbered = number && reader.variable(4);
        holdsMainBlock = holdsMainBlock || number == kMainBlock;
        reader.alignToWord();
        const std::optional<std::uint64_t> words = numbered ? reader.fixed(32) : std::nullopt;
        if (!words) {
            return cutShort(offset + header.size(), size);
        }
        offset += reader.position() / 8 + *words * 4;
        if (offset > size) {
            return cutShort(offset, size);
        }
    }
    return holdsMainBlock ? std::nullopt : std::optional<std::string>("it is cut short: its main block is missing");
}

// An object file (ELF, 64-bit little-endian) that wraps a module: its section headers, at the end, must be there.
std::optional<std::string> objectFileDamage(int descriptor, std::uint64_t size) {
    std::array<unsigned char, 64> header{};
    if (::pread(descriptor, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()) || header[4] != 2 ||
        header[5] != 1) {
        return std::nullopt; // not of the one form Clang writes on this system: left to Clang
    }
    std::uint64_t sectionsOffset = 0;
    std::memcpy(&sectionsOffset, header.data() + 0x28, sizeof sectionsOffset);
    const std::uint64_t sectionsSize = std::uint64_t{header[0x3A]} | std::uint64_t{header[0x3B]} << 8;
    const std::uint64_t sections = std::uint64_t{header[0x3C]} | std::uint64_t{header[0x3D]} << 8;
    const std::uint64_t end = sectionsOffset + sectionsSize * sections;
    return end > size ? cutShort(end, size) : std::nullopt;
}

bool isModuleFile(const fs::path &path) { return path.extension() == ".pcm" || path.filename() == "modules.idx"; }

// Clang's lock of a module being built: a link "<module>.pcm.lock" to a uniquely named file beside it
// ("<module>.pcm.lock-<unique>").
bool isClangLockLink(const fs::path &path) {
    if (path.extension() != ".lock") {
        return false;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    return !error && (!target.has_parent_path() || target.parent_path() == path.parent_path()) &&
           target.filename().string().starts_with(path.filename().string() + "-");
}

std::optional<std::string> reasonToRemove(const fs::directory_entry &entry) {
    std::error_code error;
    const fs::file_status status = entry.symlink_status(error);
    if (error) {
        return std::nullopt;
    }
    switch (status.type()) {
    case fs::file_type::directory:
        return std::nullopt;
    case fs::file_type::regular:
        return isModuleFile(entry.path()) ? XAModuleFileDamage(entry.path().string()) : std::nullopt;
    case fs::file_type::symlink:
        return isClangLockLink(entry.path()) ? std::nullopt : std::optional<std::string>("a link");
    case fs::file_type::fifo:
        return "a named pipe";
    default:
        return "not a regular file";
    }
}

} // namespace

std::optional<std::string> XAModuleFileDamage(const std::string &path) {
    const XAFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt; // gone meanwhile, or not a regular file, which the walk removes as such
    }
    const std::uint64_t size = static_cast<std::uint64_t>(status.st_size);
    std::array<char, 4> magic{};
    if (::pread(file.get(), magic.data(), magic.size(), 0) != static_cast<ssize_t>(magic.size())) {
        return cutShort(magic.size(), size);
    }
    if (std::memcmp(magic.data(),
                    "\x7f"
                    "ELF",
                    4) == 0) {
        return objectFileDamage(file.get(), size);
    }
    if (std::memcmp(magic.data(), "CPCH", 4) != 0 && std::memcmp(magic.data(), "BCGI", 4) != 0) {
        return "its contents do not read as a module file";
    }
    return bitstreamDamage(file.get(), size);
}

std::vector<XAModulesCacheRemoval> XARepairModulesCache(const std::string &folder, const XAProgressHandler &progress,
                                                        XAModuleFilesScrutiny scrutiny) {
    std::vector<XAModulesCacheRemoval> removals;
    std::vector<std::string> recordedCaches;
    std::size_t entries = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end;
         !error && entry != end && ++entries <= XAMaximumEntriesOfProjectFolder; entry.increment(error)) {
        if (std::optional<std::string> reason = reasonToRemove(*entry)) {
            removals.push_back({entry->path().string(), std::move(*reason)});
        } else if (entry->path().filename() == kXAModuleFilesRecordName) {
            recordedCaches.push_back(entry->path().parent_path().string());
        }
    }
    for (const XAModulesCacheRemoval &removal : removals) {
        std::error_code ignored;
        fs::remove(removal.path, ignored); // a link itself; a file a writer replaced meanwhile is whole and rebuilt
    }
    // A new check: the files damaged since recorded go too, and each cache is compared whole again when a parse cannot
    // read its modules back.
    XAModuleFilesVerification::forgetCachesBelow(folder);
    for (const std::string &cache : recordedCaches) {
        std::vector<XAModulesCacheRemoval> damaged = XARemoveModuleFilesDamagedSinceRecorded(cache, scrutiny, nullptr);
        removals.insert(removals.end(), std::make_move_iterator(damaged.begin()),
                        std::make_move_iterator(damaged.end()));
    }
    return XAReportedModulesCacheRemovals(std::move(removals), progress);
}

std::vector<XAModulesCacheRemoval> XAReportedModulesCacheRemovals(std::vector<XAModulesCacheRemoval> removals,
                                                                  const XAProgressHandler &progress) {
    std::sort(
        removals.begin(), removals.end(),
        [](const XAModulesCacheRemoval &left, const XAModulesCacheRemoval &right) { return left.path < right.path; });
    for (const XAModulesCacheRemoval &removal : removals) {
        if (progress) {
            progress(XAProgressMessage(XAProgressMessageKindWarning, XAModulesCacheRemovalWarning(removal)));
        }
    }
    return removals;
}

std::string XAModulesCacheRemovalWarning(const XAModulesCacheRemoval &removal) {
    return "Warning: Removed the module cache entry '" + removal.path + "' (" + removal.reason +
           "); its module is built again";
}
