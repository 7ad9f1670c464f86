/*
 * Builds a path under one of the test folders by joining the folder, a slash and the relative
 * path.
 */
#include "support/XATestPaths.h"

namespace {

// Takes the folder by value and appends to it. An empty relative path leaves a trailing slash, and
// one that starts with a slash gives a doubled slash.
std::string pathUnder(std::string folder, std::string_view relativePath) {
    folder += '/';
    folder += relativePath;
    return folder;
}

} // namespace

std::string XATestSourcePath(std::string_view relativePath) { return pathUnder(XATestSourceDir(), relativePath); }

std::string XATestFixturePath(std::string_view relativePath) { return pathUnder(XATestFixturesDir(), relativePath); }

std::string XATestStagePath(std::string_view relativePath) { return pathUnder(XATestStageDir(), relativePath); }

std::string XATestBuiltFixturePath(std::string_view relativePath) {
    return pathUnder(XATestBuiltFixturesDir(), relativePath);
}
