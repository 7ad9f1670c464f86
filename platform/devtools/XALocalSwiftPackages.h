#pragma once

// The public header folders of the local Swift packages a target uses, which Xcode puts on the compile lines of the
// target (-I): a package's C-family targets keep their public headers in `Sources/<Target>/include`.
//
// A target names the package products it uses in its `packageProductDependencies`. A product whose reference names
// an XCLocalSwiftPackageReference is found at that reference's path (relative to the project's folder); one without
// a package reference comes from a local package that the workspace lists, found as the package folder below the
// project's folder (a few levels deep) that has `Sources/<Product>/include` or is named after the product. Products
// of remote packages are left out: they are dependencies the build would fetch. Each package brings the include
// folders of all its targets and of the local packages its manifest names by path (`.package(path: "...")`).

#include <string>
#include <vector>

class XAProjectTarget;

std::vector<std::string> XALocalPackageHeaderFolders(const XAProjectTarget &target, const std::string &projectFolder);
