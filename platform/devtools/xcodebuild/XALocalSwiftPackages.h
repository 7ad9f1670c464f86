#pragma once

// The modules of the local Swift packages a target uses, which Xcode puts on the compile lines of the target: a
// package's C-family targets keep their public headers in `Sources/<Target>/include`, searched with -I, and each is a
// module its users import (`@import Name;`) through the module map -fmodule-map-file= names.
//
// A target names the package products it uses in its `packageProductDependencies` and links them through build files
// of its Frameworks phases that name a product (`productRef`). A product whose reference names an
// XCLocalSwiftPackageReference is found at that reference's path (relative to the project's folder); one without a
// package reference comes from a local package that the workspace lists or that the project's file references name,
// found among those folders and the package folders below the project's folder (a few levels deep): the one that has
// `Sources/<Product>/include`, else the one named after the product.
// Products of remote packages are left out: they are dependencies the build would fetch. Each package brings the
// modules of all its targets and of the local packages its manifest names by path (`.package(path: "...")`).

#include <string>
#include <vector>

class XAProjectTarget;

// One C-family target of a local package, as its users compile against it.
struct XALocalPackageModule {
    std::string name;         // the target's name as a C identifier: the module's name
    std::string headerFolder; // Sources/<Target>/include
    // The package's own module map, include/module.modulemap, when it has one; else empty, and the build writes one.
    std::string ownModuleMap;
    // The umbrella header of the module map Xcode writes: include/<Name>.h, else include/<Name>/<Name>.h; empty where
    // neither is present and the whole folder is the umbrella.
    std::string umbrellaHeader;
    bool definesModule = true; // false for a folder without headers, which makes no module
};

// In the order the target names the products; a package's targets in their folders' order, then the packages it
// depends on.
std::vector<XALocalPackageModule> XALocalPackageModules(const XAProjectTarget &target,
                                                        const std::string &projectFolder,
                                                        const std::vector<std::string> &referencedPackageFolders);

// The module map Xcode writes for a module without one of its own:
//
//   module <Name> {
//       umbrella header "<umbrella header>"      (or: umbrella "<header folder>")
//       export *
//   }
std::string XAGeneratedModuleMap(const XALocalPackageModule &module);
