#include "platform/devtools/support/XAFrameworkAliases.h"

#include "core/XAPaths.h"
#include "platform/devtools/support/XACompletionProjectNames.h"

#include <map>
#include <set>

namespace {

// The headers that the compile line includes before the source (the prefix header), outside the developer
// directory.
void appendPrefixHeaders(const XACompletionCompilation &compilation, const std::string &developerRoot,
                         std::vector<std::string> &files) {
    const std::vector<std::string> &arguments = compilation.arguments;
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == "-include" &&
            (developerRoot.empty() || !arguments[index + 1].starts_with(developerRoot))) {
            files.push_back((std::filesystem::path(compilation.workingDirectory) / arguments[index + 1]).string());
        }
    }
}

// A framework's name spelt with another letter case is laid into the SDK's frameworks, searched after the
// project's, as a header that imports the correct spelling: each (path in the SDK, file written), none without an
// SDK.
std::vector<std::pair<std::string, std::string>> sdkFrameworkAliases(const std::map<std::string, std::string> &spellings,
                                                                     const std::string &sdkRoot,
                                                                     const std::filesystem::path &folder) {
    std::vector<std::pair<std::string, std::string>> files;
    if (sdkRoot.empty()) {
        return files;
    }
    for (const auto &[spelling, correct] : spellings) {
        const std::size_t slash = spelling.find('/');
        const std::string header = "System/Library/Frameworks/" + spelling.substr(0, slash) + ".framework/Headers/" +
                                   spelling.substr(slash + 1);
        const std::filesystem::path file = folder / "FrameworkAliases" / header;
        XAWriteFileIfChanged(file.string(), XAFrameworkAliasText(correct));
        files.emplace_back((std::filesystem::path(sdkRoot) / header).string(), file.string());
    }
    return files;
}

} // namespace

std::string XACompletionSDKRoot(const std::vector<std::string> &arguments) {
    for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == "-isysroot") {
            return arguments[index + 1];
        }
    }
    return "";
}

std::string XACompletionDeveloperRoot(const std::vector<XACompletionCompilation> &compilations) {
    const std::string sdkRoot = compilations.empty() ? "" : XACompletionSDKRoot(compilations.front().arguments);
    const std::size_t platforms = sdkRoot.find("/Platforms/");
    return platforms == std::string::npos ? sdkRoot : sdkRoot.substr(0, platforms + 1);
}

// The quoted imports spelt with another letter case than the file beside the importer are laid there; the headers
// of a framework spelt so, beside the header in the framework's folder, where the compiler looks (it looks for a
// framework in the first folder that has it); a framework's name spelt so, into the SDK's frameworks. A module's
// build, where these are imported, shows no error to react to: every parse and compile line of the target reads the
// overlay.
std::vector<std::string> XAWriteFrameworkAliases(const std::vector<XACompletionCompilation> &compilations,
                                                 const std::filesystem::path &folder) {
    const std::string sdkRoot = compilations.empty() ? "" : XACompletionSDKRoot(compilations.front().arguments);
    const std::string developerRoot = XACompletionDeveloperRoot(compilations);
    const std::vector<std::string> frameworkFolders = XAProjectFrameworkFolders(compilations, developerRoot);
    std::vector<std::string> sources;
    for (const XACompletionCompilation &compilation : compilations) {
        sources.push_back(compilation.source);
        appendPrefixHeaders(compilation, developerRoot, sources);
    }
    std::set<std::string> projectFiles; // the sources, prefix headers and the project's headers they import
    const std::map<std::string, std::string> besideImporters =
        XAQuotedImportsIgnoringCase(sources, frameworkFolders, &projectFiles);
    const XAMiscasedFrameworkImports imports = XAProjectFrameworkImportsIgnoringCase(
        frameworkFolders, std::vector<std::string>(projectFiles.begin(), projectFiles.end()));
    std::vector<std::pair<std::string, std::string>> files(imports.headerFiles.begin(), imports.headerFiles.end());
    files.insert(files.end(), besideImporters.begin(), besideImporters.end());
    const std::vector<std::pair<std::string, std::string>> aliases =
        sdkFrameworkAliases(imports.spellings, sdkRoot, folder);
    files.insert(files.end(), aliases.begin(), aliases.end());
    if (files.empty()) {
        return {};
    }
    const std::string overlay = (folder / "framework-aliases-overlay.yaml").string();
    if (!XAWriteFileIfChanged(overlay, XAOverlayText(files))) {
        return {};
    }
    return {"-ivfsoverlay", overlay};
}

std::string XAFrameworkAliasText(const std::string &correctSpelling) {
    return "// An SDK header spelt with another letter case, which macOS finds.\n#import <" + correctSpelling + ">\n";
}
