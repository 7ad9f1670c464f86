#pragma once

// Scratch folders and environment changes for tests of code that touches the file system and the environment.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

// A new empty folder, removed with everything in it at the end of the test.
class XAScratchFolder {
public:
    XAScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            path_ = pattern;
        }
        EXPECT_FALSE(path_.empty()) << "cannot create a scratch folder";
    }
    ~XAScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    XAScratchFolder(const XAScratchFolder &) = delete;
    XAScratchFolder &operator=(const XAScratchFolder &) = delete;

    const std::string &path() const { return path_; }
    std::string operator/(const std::string &relative) const { return path_ + "/" + relative; }

    // Writes a file below the folder, creating its parent folders; returns its path.
    std::string write(const std::string &relative, const std::string &contents) const {
        const std::filesystem::path file = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
        return file.string();
    }

private:
    std::string path_;
};

// Sets (or with no value unsets) an environment variable and restores the earlier state at the end of the scope.
class XAScopedEnvironmentVariable {
public:
    XAScopedEnvironmentVariable(std::string name, const std::optional<std::string> &value) : name_(std::move(name)) {
        if (const char *old = std::getenv(name_.c_str())) {
            saved_ = old;
        }
        set(value);
    }
    ~XAScopedEnvironmentVariable() { set(saved_); }
    XAScopedEnvironmentVariable(const XAScopedEnvironmentVariable &) = delete;
    XAScopedEnvironmentVariable &operator=(const XAScopedEnvironmentVariable &) = delete;

private:
    void set(const std::optional<std::string> &value) {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> saved_;
};

// Runs `read` on the named pipe at `path`. When it has not returned within a few seconds it waits on the pipe: then a
// writer comes and goes until it returns, so that it reads the end of the pipe and the test fails rather than hangs.
// `blocked` tells whether it waited.
template <typename Result>
Result xa_readNamedPipeWithoutHanging(const std::function<Result()> &read, const std::string &path, bool &blocked) {
    std::future<Result> result = std::async(std::launch::async, read);
    blocked = result.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    while (result.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    return result.get();
}
