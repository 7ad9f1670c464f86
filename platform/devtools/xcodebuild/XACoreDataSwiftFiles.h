#pragma once

// The Swift files Xcode generates from a Core Data model for the entities whose classes are generated in Swift (the
// model's sourceLanguage is "Swift", or the entity's own). Swift's compiler then compiles them with the target's own
// Swift files, so that their Objective-C interface is part of <Module>-Swift.h. For each such entity with a class of
// its own (representedClassName, a module's prefix "App." or "." dropped):
//
//   <Class>+CoreDataClass.swift       (class) `@objc(<Class>) public class <Class>: <the parent entity's class, else
//                                      NSManagedObject>`, empty
//   <Class>+CoreDataProperties.swift  (class and category) an extension of the class with `@nonobjc public class func
//                                      fetchRequest()`, an `@NSManaged public var` per attribute, relationship and
//                                      fetched property (optional ones optional; numbers and Booleans that use scalar
//                                      types as Swift's integers, Double, Float and Bool, never optional); an
//                                      extension with the `@NSManaged` accessors of each to-many relationship, each
//                                      named for Objective-C as the Objective-C files name it; and the class's
//                                      conformance to Identifiable

#include "platform/devtools/xcodebuild/XACoreDataModel.h"

#include <vector>

std::vector<XAGeneratedSourceFile> XACoreDataGeneratedSwiftFiles(const XACoreDataModel &model);
