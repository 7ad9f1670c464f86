#pragma once

// The folders that the tests read from and write to: the source tree, its fixtures, and the build's output folder.
// They are named at run time by one small source that the build generates (XATestFolders.cpp.in), never compiled
// into the tests, so that no test's compile line or source holds the clone's folder and a clone in another folder
// takes every compiled test object from the compiler cache.

#include <string>
#include <string_view>

// The root of the source tree.
std::string XATestSourceDir();
// The test fixtures (tests/fixtures of the source tree).
std::string XATestFixturesDir();
// The build's output folder, laid out as an installed tree.
std::string XATestStageDir();
// The fixture files that the build makes, laid over a fixture project's copy (one folder per fixture project).
std::string XATestBuiltFixturesDir();
// The library that records which processes load it (LD_PRELOAD).
std::string XATestPreloadMarkerLibrary();

// A path under one of the folders above: the folder, a slash and the relative path.
std::string XATestSourcePath(std::string_view relativePath);
std::string XATestFixturePath(std::string_view relativePath);
std::string XATestStagePath(std::string_view relativePath);
std::string XATestBuiltFixturePath(std::string_view relativePath);
