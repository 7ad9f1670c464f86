/*
 * Turns parsed Swift types into the Objective-C text that a generated header declares them with.
 * bridge dispatches on the type's kind, and named types go through bridgeNamed. bridgeNamed tries,
 * in a fixed order, this file's static tables (scalars and C structures, Foundation's bridged
 * values, renamed Foundation classes, pointer typedefs, Core Foundation references), then the
 * module's own types and aliases, then the sets of names taken from the Objective-C headers, and
 * finally falls back to a class pointer. Collections, closures and compositions recurse through
 * bridge for their parts, and any part without an Objective-C form leaves the whole result empty.
 * XAObjCType carries the text with flags for nullability and memory semantics, and declare renders
 * it with a name; bridgeNamed also records the classes and protocols it falls back to in
 * referencedClasses_ and referencedProtocols_.
 */
#include "platform/devtools/swiftinterface/XASwiftObjCTypes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// Scalars and C structures, by Swift name.
// The SIMD vectors that the simd module names (vector_float4, simd_float4) and Swift's own (SIMD4<Float>, by the
// name "SIMD4<Float>"), as the vector types of the header's preamble: the same vectors to the compiler.
void addVectorTypes(std::unordered_map<std::string, std::string> &types) {
    // Each row pairs the C element spelling used in the simd names with the Swift element type
    // used in the SIMDn generic. Four elements times three counts times three spellings add 36
    // entries.
    const std::array<std::array<const char *, 2>, 4> kElements = {{
        {"float", "Float"},
        {"double", "Double"},
        {"int", "Int32"},
        {"uint", "UInt32"},
    }};
    for (const auto &[element, swiftElement] : kElements) {
        for (const char *count : {"2", "3", "4"}) {
            const std::string vector = std::string("swift_") + element + count;
            types.emplace(std::string("vector_") + element + count, vector);
            types.emplace(std::string("simd_") + element + count, vector);
            // For float and 4 this maps vector_float4, simd_float4 and SIMD4<Float> all to
            // swift_float4. emplace leaves a key already in the map untouched, so these entries
            // never replace a scalar entry.
            types.emplace(std::string("SIMD") + count + "<" + swiftElement + ">", vector);
        }
    }
}

// Maps Swift scalar, C and structure type names to the Objective-C text they are written with.
// bridgeNamed returns these as non-object types, and bridgeAsObject boxes them into NSNumber or
// NSValue.
const std::unordered_map<std::string, std::string> &scalarTypes() {
    // The lambda runs once, on the first call, so the table and its vector entries are built a
    // single time and the returned reference stays valid for the rest of the program.
    static const std::unordered_map<std::string, std::string> kTypes = [] {
        std::unordered_map<std::string, std::string> types = {
            {"Int", "NSInteger"},
            {"CChar", "char"},
            {"CInt", "int"},
            {"CUnsignedInt", "unsigned int"},
            {"CLong", "long"},
            {"CUnsignedLong", "unsigned long"},
            {"CBool", "bool"},
            {"CDouble", "double"},
            {"CFloat", "float"},
            {"UInt", "NSUInteger"},
            {"Int8", "int8_t"},
            {"Int16", "int16_t"},
            {"Int32", "int32_t"},
            {"Int64", "int64_t"},
            {"UInt8", "uint8_t"},
            {"UInt16", "uint16_t"},
            {"UInt32", "uint32_t"},
            {"UInt64", "uint64_t"},
            {"Double", "double"},
            {"Float", "float"},
            {"Float32", "float"},
            {"Float64", "double"},
            {"CGFloat", "CGFloat"},
            {"Bool", "BOOL"},
            {"ObjCBool", "BOOL"},
            {"TimeInterval", "NSTimeInterval"},
            {"NSTimeInterval", "NSTimeInterval"},
            {"CFTimeInterval", "CFTimeInterval"},
            {"CFAbsoluteTime", "CFAbsoluteTime"},
            {"CFIndex", "CFIndex"},
            {"NSInteger", "NSInteger"},
            {"NSUInteger", "NSUInteger"},
            {"NSRange", "NSRange"},
            {"unichar", "unichar"},
            {"UniChar", "unichar"},
            {"CGRect", "CGRect"},
            {"CGPoint", "CGPoint"},
            {"CGSize", "CGSize"},
            {"CGVector", "CGVector"},
            {"CGAffineTransform", "CGAffineTransform"},
            {"NSRect", "NSRect"},
            {"NSPoint", "NSPoint"},
            {"NSSize", "NSSize"},
            {"NSEdgeInsets", "NSEdgeInsets"},
            {"UIEdgeInsets", "UIEdgeInsets"},
            {"NSDirectionalEdgeInsets", "NSDirectionalEdgeInsets"},
            {"UIOffset", "UIOffset"},
            {"CATransform3D", "CATransform3D"},
            {"CLLocationCoordinate2D", "CLLocationCoordinate2D"},
            {"CLLocationDegrees", "CLLocationDegrees"},
            {"CLLocationDistance", "CLLocationDistance"},
            {"CMTime", "CMTime"},
            {"NSStringEncoding", "NSStringEncoding"},
            {"UnsafeMutableRawPointer", "void *"},
            {"UnsafeRawPointer", "void const *"},
            {"pid_t", "pid_t"},
            // MacTypes.h, which no framework's headers hold.
            {"UTF32Char", "UTF32Char"},
            {"UTF16Char", "UTF16Char"},
            {"UTF8Char", "UTF8Char"},
            {"OSStatus", "OSStatus"},
            {"OSType", "OSType"},
            {"FourCharCode", "FourCharCode"},
            {"Boolean", "Boolean"},
            {"mode_t", "mode_t"},
            // POSIX's scalar types, which Swift imports by their names.
            {"dev_t", "dev_t"},
            {"uid_t", "uid_t"},
            {"gid_t", "gid_t"},
            {"off_t", "off_t"},
            {"ino_t", "ino_t"},
            {"size_t", "size_t"},
            {"ssize_t", "ssize_t"},
            {"time_t", "time_t"},
            {"useconds_t", "useconds_t"},
            {"socklen_t", "socklen_t"},
            {"in_port_t", "in_port_t"},
        };
        // Vector names are added after the literal table, so bridgeNamed's SIMD branch can look up
        // a composed key such as SIMD3<Double>.
        addVectorTypes(types);
        return types;
    }();
    return kTypes;
}

// Value types that Foundation bridges to classes, by Swift name, and whether properties copy them.
struct XABridgedClass {
    // Objective-C class name without the pointer star; bridgeNamed appends " *" itself.
    const char *objcName;
    // Becomes isCopied of the bridged type: true for the value types, false for NSError and for
    // classes named directly. swiftNameOfBridgedClass maps back only through entries where it is
    // true.
    bool copied;
};
// Error is found here before the Swift-only protocol check in bridgeNamed, so it bridges to
// NSError * even though that set also lists it.
const std::unordered_map<std::string, XABridgedClass> &bridgedValueTypes() {
    static const std::unordered_map<std::string, XABridgedClass> kTypes = {
        {"String", {"NSString", true}},
        {"Data", {"NSData", true}},
        {"Date", {"NSDate", true}},
        {"URL", {"NSURL", true}},
        {"Error", {"NSError", false}},
        {"UUID", {"NSUUID", true}},
        {"Locale", {"NSLocale", true}},
        {"TimeZone", {"NSTimeZone", true}},
        {"Calendar", {"NSCalendar", true}},
        {"DateComponents", {"NSDateComponents", true}},
        {"IndexPath", {"NSIndexPath", true}},
        {"IndexSet", {"NSIndexSet", true}},
        {"CharacterSet", {"NSCharacterSet", true}},
        {"URLRequest", {"NSURLRequest", true}},
        {"URLComponents", {"NSURLComponents", true}},
        {"Notification", {"NSNotification", true}},
        {"AffineTransform", {"NSAffineTransform", true}},
        {"Measurement", {"NSMeasurement", true}},
        {"PersonNameComponents", {"NSPersonNameComponents", true}},
        // Classes by their own names: properties hold them strongly, as Swift copies only the values it bridges.
        {"NSString", {"NSString", false}},
        {"NSAttributedString", {"NSAttributedString", false}},
        {"NSArray", {"NSArray", false}},
        {"NSDictionary", {"NSDictionary", false}},
        {"NSSet", {"NSSet", false}},
        {"NSData", {"NSData", false}},
    };
    return kTypes;
}

// Foundation's classes that Swift names without their prefix.
const std::unordered_set<std::string> &renamedFoundationClasses() {
    // Only membership matters. objcNameOfForeignType adds NS only to members that lack it, so
    // NSUserActivity and NSFileCoordinator pass through unchanged.
    static const std::unordered_set<std::string> kNames = {"Bundle",
                                                           "FileManager",
                                                           "NotificationCenter",
                                                           "DistributedNotificationCenter",
                                                           "UserDefaults",
                                                           "URLSession",
                                                           "URLSessionTask",
                                                           "URLSessionDataTask",
                                                           "URLSessionDownloadTask",
                                                           "URLSessionUploadTask",
                                                           "URLSessionConfiguration",
                                                           "URLSessionWebSocketTask",
                                                           "URLResponse",
                                                           "HTTPURLResponse",
                                                           "URLCache",
                                                           "URLCredential",
                                                           "URLProtectionSpace",
                                                           "URLAuthenticationChallenge",
                                                           "CachedURLResponse",
                                                           "URLProtocol",
                                                           "HTTPCookie",
                                                           "HTTPCookieStorage",
                                                           "Thread",
                                                           "Timer",
                                                           "ProcessInfo",
                                                           "RunLoop",
                                                           "JSONSerialization",
                                                           "PropertyListSerialization",
                                                           "NumberFormatter",
                                                           "DateFormatter",
                                                           "ISO8601DateFormatter",
                                                           "Formatter",
                                                           "ByteCountFormatter",
                                                           "DateComponentsFormatter",
                                                           "DateIntervalFormatter",
                                                           "MeasurementFormatter",
                                                           "PersonNameComponentsFormatter",
                                                           "ListFormatter",
                                                           "RelativeDateTimeFormatter",
                                                           "Progress",
                                                           "Process",
                                                           "Pipe",
                                                           "FileHandle",
                                                           "Scanner",
                                                           "Stream",
                                                           "InputStream",
                                                           "OutputStream",
                                                           "OperationQueue",
                                                           "Operation",
                                                           "BlockOperation",
                                                           "ValueTransformer",
                                                           "XMLParser",
                                                           "XMLDocument",
                                                           "XMLElement",
                                                           "XMLNode",
                                                           "Host",
                                                           "Port",
                                                           "MachPort",
                                                           "UndoManager",
                                                           "FileWrapper",
                                                           "NetService",
                                                           "NetServiceBrowser",
                                                           "Dimension",
                                                           "Unit",
                                                           "NSUserActivity",
                                                           "OperationQueue",
                                                           "FileCoordinator",
                                                           "NSFileCoordinator",
                                                           "SpellChecker",
                                                           "Expression",
                                                           "DataDetector",
                                                           "RegularExpression",
                                                           "Coder",
                                                           "KeyedArchiver",
                                                           "KeyedUnarchiver"};
    return kNames;
}

// The SDK's typedefs of object pointers, by Swift name: those Swift names as they are (`typedef UIWindow
// *ASPresentationAnchor;`), which Objective-C names without a star and a forward declaration of a class of that name
// would clash with, and Dispatch's objects, which Swift names as classes of its own.
const std::unordered_map<std::string, std::string> &objectPointerTypedefs() {
    // Values are written as they stand, with no star, since each already names a pointer type.
    // bridgeNamed marks them as objects that are not copied, so they take a nullability.
    static const std::unordered_map<std::string, std::string> kNames = {
        {"ASPresentationAnchor", "ASPresentationAnchor"},
        {"NSFileProviderPage", "NSFileProviderPage"},
        {"NSFileProviderSyncAnchor", "NSFileProviderSyncAnchor"},
        {"DispatchQueue", "dispatch_queue_t"},
        {"DispatchGroup", "dispatch_group_t"},
        {"DispatchSemaphore", "dispatch_semaphore_t"},
        {"DispatchData", "dispatch_data_t"},
        {"DispatchIO", "dispatch_io_t"},
        {"__OS_dispatch_queue_attr", "dispatch_queue_attr_t"},
        {"OS_dispatch_queue", "dispatch_queue_t"},
        {"OS_dispatch_source", "dispatch_source_t"},
    };
    return kNames;
}

// Notification names, which Swift nests in Notification and NSNotification: NSNotificationName to Objective-C.
bool isNotificationName(const std::string &name) {
    // Both nestings map to the single NSNotificationName typedef, which bridgeNamed treats as a
    // copied object and hasStandardBridging counts as standard.
    return name == "Notification.Name" || name == "NSNotification.Name";
}

// Core Foundation style types, written with their "Ref" name.
const std::unordered_set<std::string> &referenceTypes() {
    // bridgeNamed appends "Ref" to a member (CGColor becomes CGColorRef) and marks it as an object
    // reference, so it gets a nullability but is refused inside a composition.
    static const std::unordered_set<std::string> kNames = {"CGColor",
                                                           "CGImage",
                                                           "CGPath",
                                                           "CGMutablePath",
                                                           "CGContext",
                                                           "CGColorSpace",
                                                           "CGFont",
                                                           "CGLayer",
                                                           "CGGradient",
                                                           "CGPDFDocument",
                                                           "CGPDFPage",
                                                           "CGDataProvider",
                                                           "CGEvent",
                                                           "CGEventSource",
                                                           "CFString",
                                                           "CFData",
                                                           "CFArray",
                                                           "CFDictionary",
                                                           "CFURL",
                                                           "CFRunLoop",
                                                           "CFAttributedString",
                                                           "CTFont",
                                                           "CTFrame",
                                                           "CTLine",
                                                           "CTRun",
                                                           "CTFramesetter",
                                                           "SecKey",
                                                           "SecTrust",
                                                           "SecCertificate",
                                                           "SecIdentity",
                                                           "SecAccessControl",
                                                           "CVPixelBuffer",
                                                           "CVImageBuffer",
                                                           "CMSampleBuffer",
                                                           "CMFormatDescription",
                                                           "IOSurface",
                                                           "AXUIElement"};
    return kNames;
}

// The standard library's protocols and other names Objective-C never sees.
const std::unordered_set<std::string> &swiftOnlyProtocols() {
    // bridgeNamed gives no form for these only after its earlier checks fail. Names matched
    // earlier, such as Error through the bridged value table, are unaffected. isSwiftOnlyProtocol
    // exposes the same set.
    static const std::unordered_set<std::string> kNames = {"Codable",
                                                           "Decodable",
                                                           "Encodable",
                                                           "Equatable",
                                                           "Hashable",
                                                           "Comparable",
                                                           "Identifiable",
                                                           "CustomStringConvertible",
                                                           "CustomDebugStringConvertible",
                                                           "CaseIterable",
                                                           "RawRepresentable",
                                                           "Sendable",
                                                           "ObservableObject",
                                                           "Error",
                                                           "LocalizedError",
                                                           "CustomNSError",
                                                           "Sequence",
                                                           "Collection",
                                                           "IteratorProtocol",
                                                           "ExpressibleByStringLiteral",
                                                           "ExpressibleByIntegerLiteral",
                                                           "ExpressibleByArrayLiteral",
                                                           "View",
                                                           "App",
                                                           "Scene",
                                                           "AnyObject",
                                                           "Actor",
                                                           "OptionSet",
                                                           "Strideable",
                                                           "Numeric",
                                                           "TextOutputStream",
                                                           "ExpressibleByDictionaryLiteral",
                                                           "BidirectionalCollection",
                                                           "RandomAccessCollection",
                                                           "MutableCollection",
                                                           "CodingKey",
                                                           "Hasher"};
    return kNames;
}

// True if name ends with at least one of the suffixes; an empty list gives false.
bool endsWithAny(const std::string &name, std::initializer_list<std::string_view> suffixes) {
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](std::string_view suffix) { return name.ends_with(suffix); });
}

// Names of the C enumerations and option sets that Objective-C headers declare (NSTextAlignment,
// UIViewContentMode), told apart from classes by how Apple names them.
bool looksLikeEnumeration(const std::string &name) {
    // A pure suffix test, so a class whose name ends in one of these words also matches. That is
    // why bridgeNamed checks foreignClasses_ before treating a match as an enumeration.
    return endsWithAny(name, {"Style",  "Mode",      "Type",     "Kind",        "Alignment", "Options",      "Mask",
                              "State",  "Direction", "Position", "Orientation", "Level",     "Behavior",     "Policy",
                              "Status", "Priority",  "Axis",     "Edge",        "Edges",     "Distribution", "Idiom",
                              "Size",   "Weight",    "Traits",   "Placement"});
}

// An object-pointer type whose memory semantics are given by copied. Nullability is not touched
// here; bridge sets nullable for optionals.
XAObjCType objectType(const std::string &text, bool copied) {
    XAObjCType type;
    type.text = text;
    type.isObject = true;
    type.isCopied = copied;
    return type;
}

// Only text is set, so the result keeps whatever object, block and nullability flags a default
// XAObjCType starts with.
XAObjCType scalarType(const std::string &text) {
    XAObjCType type;
    type.text = text;
    return type;
}

} // namespace

// Returns a pointer into the types map, or null when the name is absent. By the map's usual rule
// the pointer stays valid until that entry is erased or the map is destroyed.
const XASwiftModuleTypes::Entry *XASwiftModuleTypes::find(const std::string &name) const {
    auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

// Renders the type as a declaration of name, or as a bare type when name is empty. Only objects,
// blocks and function pointers get a nullability qualifier, chosen by nullable.
std::string XAObjCType::declare(const std::string &name) const {
    const std::string nullability = !(isObject || isBlock || isFunctionPointer) ? ""
                                    : nullable                                  ? "_Nullable"
                                                                                : "_Nonnull";
    // Block and function-pointer text carries a % where the declarator goes. "void (^%)(void)"
    // with nullable set and name "done" becomes "void (^ _Nullable done)(void)"; text without % is
    // returned unchanged.
    if (isBlock || isFunctionPointer) {
        std::string result = text;
        const std::size_t hole = result.find('%');
        std::string inner = " " + nullability + (name.empty() ? "" : " " + name);
        return hole == std::string::npos ? result : result.replace(hole, 1, inner);
    }
    // Other types get the qualifier after the text, so "NSString *" becomes "NSString * _Nonnull".
    std::string result = text;
    if (!nullability.empty()) {
        result += " " + nullability;
    }
    // A name follows a trailing star directly and anything else after a space. With no qualifier,
    // "NSString *" gives "NSString *title", and "NSInteger" gives "NSInteger count".
    if (!name.empty()) {
        result += (result.ends_with("*") ? "" : " ") + name;
    }
    return result;
}

// Maps a Swift name of a header type to its Objective-C spelling. NSObjectProtocol becomes
// NSObject, a renamed Foundation class gets its NS prefix back (Timer becomes NSTimer), and any
// other name is returned as is.
std::string XASwiftTypeBridge::objcNameOfForeignType(const std::string &name) {
    if (name == "NSObjectProtocol") {
        return "NSObject";
    }
    if (renamedFoundationClasses().contains(name) && !name.starts_with("NS")) {
        return "NS" + name;
    }
    return name;
}

// A naming test only; bridgeNamed combines it with foreignProtocols_, so protocols with other
// names are still found.
bool XASwiftTypeBridge::looksLikeProtocol(const std::string &name) {
    return name == "NSObjectProtocol" ||
           endsWithAny(name, {"Delegate", "DataSource", "Protocol", "Coding", "Copying", "Validation", "Providing",
                              "Observing", "Presenting", "Representable"});
}

// A bridged value type gives its class (URL gives NSURL); everything else goes through
// objcNameOfForeignType. The result has no star.
std::string XASwiftTypeBridge::objcClassOfSwiftType(const std::string &name) {
    const auto bridged = bridgedValueTypes().find(name);
    return bridged != bridgedValueTypes().end() ? bridged->second.objcName : objcNameOfForeignType(name);
}

// Reverses the bridged table, using only copied entries, so NSString gives String while NSArray,
// whose only entry is not copied, comes back unchanged. Among copied entries each Objective-C name
// appears once, so the map's iteration order cannot change the answer.
std::string XASwiftTypeBridge::swiftNameOfBridgedClass(const std::string &objcName) {
    for (const auto &[swiftName, bridged] : bridgedValueTypes()) {
        if (bridged.copied && objcName == bridged.objcName) {
            return swiftName;
        }
    }
    return objcName;
}

// True for names that the static tables bridge without any header knowledge: scalars and vectors,
// bridged values and directly named classes, pointer typedefs and notification names.
bool XASwiftTypeBridge::hasStandardBridging(const std::string &name) {
    return scalarTypes().contains(name) || bridgedValueTypes().contains(name) ||
           objectPointerTypedefs().contains(name) || isNotificationName(name);
}

bool XASwiftTypeBridge::isSwiftOnlyProtocol(const std::string &name) { return swiftOnlyProtocols().contains(name); }

// Entry point for any parsed type. Returns nullopt when the type, or any part of it, has no
// Objective-C form.
std::optional<XAObjCType> XASwiftTypeBridge::bridge(const XASwiftType &type) {
    switch (type.kind) {
    case XASwiftType::Kind::Named:
        return bridgeNamed(type);
    case XASwiftType::Kind::Optional:
    case XASwiftType::Kind::ImplicitlyUnwrapped: {
        if (type.arguments.empty()) {
            return std::nullopt;
        }
        std::optional<XAObjCType> wrapped = bridge(type.arguments.front());
        // Only pointer-like results can be optional. String? becomes NSString * marked nullable,
        // while Int? gives nullopt because its NSInteger text has no nil.
        if (!wrapped || !(wrapped->isObject || wrapped->isBlock || wrapped->isFunctionPointer)) {
            return std::nullopt; // an optional scalar has no Objective-C form
        }
        // Implicitly unwrapped optionals take this same path, so they are also declared _Nullable.
        wrapped->nullable = true;
        return wrapped;
    }
    case XASwiftType::Kind::Array:
    case XASwiftType::Kind::Dictionary:
        return bridgeCollection(type);
    case XASwiftType::Kind::Function:
        return bridgeFunction(type);
    case XASwiftType::Kind::Composition:
        return bridgeComposition(type);
    case XASwiftType::Kind::Other:
        break;
    }
    return std::nullopt;
}

// A composition: a class with the protocols it conforms to (`NSView & Highlighting` is NSView <Highlighting> *), or
// protocols alone (id <A, B>); AnyObject adds nothing. A part of another kind leaves it without a form.
std::optional<XAObjCType> XASwiftTypeBridge::bridgeComposition(const XASwiftType &type) {
    // Holds the class part, once found, without its star. A second class part makes the
    // composition unbridgeable.
    std::string objectClass;
    std::string protocols;
    for (const XASwiftType &part : type.arguments) {
        if (part.kind == XASwiftType::Kind::Named && part.name == "AnyObject") {
            continue;
        }
        const std::optional<XAObjCType> bridged = bridge(part);
        // Each part must bridge to a plain object. Blocks and references (SEL, C pointers, CF Ref
        // types) are refused, so a part bridging to CGColorRef leaves the composition without a
        // form.
        if (!bridged || !bridged->isObject || bridged->isBlock || bridged->isReference) {
            return std::nullopt;
        }
        const std::string &text = bridged->text;
        // A protocol part such as "id <Highlighting>" contributes its inner list "Highlighting",
        // with the leading "id <" and the closing bracket cut off.
        if (text.starts_with("id <") && text.ends_with(">")) {
            protocols += (protocols.empty() ? "" : ", ") + text.substr(4, text.size() - 5);
        } else if (objectClass.empty() && text.ends_with(" *") && text.find('<') == std::string::npos) {
            objectClass = text.substr(0, text.size() - 2);
        } else {
            return std::nullopt;
        }
    }
    // A composition of AnyObject alone has nothing left to declare.
    if (objectClass.empty() && protocols.empty()) {
        return std::nullopt;
    }
    const std::string list = protocols.empty() ? "" : " <" + protocols + ">";
    // NSView with Highlighting and Shading gives "NSView <Highlighting, Shading> *", and the two
    // protocols alone give "id <Highlighting, Shading>". The result is not copied.
    return objectType(objectClass.empty() ? "id" + list : objectClass + list + " *", false);
}

// Bridges a type for a place that only holds objects, such as a collection element. Scalars are
// boxed, and anything else must bridge to an object or a block.
std::optional<XAObjCType> XASwiftTypeBridge::bridgeAsObject(const XASwiftType &type) {
    // Pointer names are excluded here, so UnsafeRawPointer goes through bridge below, comes back
    // as the non-object "void const *", and is refused.
    if (type.kind == XASwiftType::Kind::Named && type.arguments.empty() && scalarTypes().contains(type.name) &&
        !type.name.starts_with("Unsafe")) {
        const std::string &scalar = scalarTypes().at(type.name);
        // Integer, floating and BOOL texts count as numbers, so Int (NSInteger) gives NSNumber *.
        // Every other scalar text, structures such as CGRect and NSRange and the vectors included,
        // boxes as NSValue *.
        const bool numeric =
            scalar.find_first_of("*") == std::string::npos &&
            (scalar == "NSInteger" || scalar == "NSUInteger" || scalar.ends_with("_t") || scalar == "double" ||
             scalar == "float" || scalar == "CGFloat" || scalar == "BOOL" || scalar == "NSTimeInterval");
        return numeric ? std::optional<XAObjCType>(objectType("NSNumber *", false))
                       : std::optional<XAObjCType>(objectType("NSValue *", false));
    }
    std::optional<XAObjCType> bridged = bridge(type);
    // Scalar enums and function pointers give nullopt here, since neither can sit in a collection.
    if (!bridged || !(bridged->isObject || bridged->isBlock)) {
        return std::nullopt;
    }
    return bridged;
}

// Bridges Array, Dictionary and Set to NSArray, NSDictionary and NSSet with lightweight generics,
// and always marks the result as copied. A single element without an object form makes the whole
// collection unbridgeable.
std::optional<XAObjCType> XASwiftTypeBridge::bridgeCollection(const XASwiftType &type) {
    std::vector<std::string> elements;
    for (const XASwiftType &argument : type.arguments) {
        std::optional<XAObjCType> element = bridgeAsObject(argument);
        // Blocks are refused as elements, even though bridgeAsObject allows them.
        if (!element || element->isBlock) {
            return std::nullopt;
        }
        element->nullable = false;
        element->isObject = false; // inside the angle brackets without nullability
        // With no qualifier and no name, String contributes "NSString *" and Any contributes "id".
        elements.push_back(element->declare());
    }
    std::string text = type.kind == XASwiftType::Kind::Dictionary ? "NSDictionary" : "NSArray";
    // bridgeNamed passes a Set type through with its Named kind unchanged, which is how this
    // branch tells a set apart.
    if (type.kind == XASwiftType::Kind::Named) {
        text = "NSSet";
    }
    // An array or set of id is left unparameterised (Array<Any> gives "NSArray *"), while a
    // dictionary keeps its parameters even when both are id ("NSDictionary<id, id> *"). all_of is
    // true when there are no elements, and no elements also means no brackets.
    const bool untyped = std::all_of(elements.begin(), elements.end(), [](const std::string &e) { return e == "id"; });
    if (!elements.empty() && !(untyped && text != "NSDictionary")) {
        text += "<";
        for (std::size_t index = 0; index < elements.size(); ++index) {
            text += (index ? ", " : "") + elements[index];
        }
        text += ">";
    }
    // Array<String> ends as "NSArray<NSString *> *", and Dictionary<String, Int> as
    // "NSDictionary<NSString *, NSNumber *> *".
    return objectType(text + " *", true);
}

// Bridges a closure type whose arguments list the parameters followed by the result. A
// C-convention function becomes a function pointer, and any other becomes a block.
std::optional<XAObjCType> XASwiftTypeBridge::bridgeFunction(const XASwiftType &type) {
    if (type.arguments.empty()) {
        return std::nullopt;
    }
    const XASwiftType &result = type.arguments.back();
    std::string resultText = "void";
    if (!result.isVoid()) {
        std::optional<XAObjCType> bridged = bridge(result);
        if (!bridged) {
            return std::nullopt;
        }
        resultText = bridged->declare();
    }
    std::string parameters;
    // Every argument but the last is a parameter, declared without a name, so an optional object
    // parameter carries _Nullable inside the list.
    for (std::size_t index = 0; index + 1 < type.arguments.size(); ++index) {
        std::optional<XAObjCType> parameter = bridge(type.arguments[index]);
        if (!parameter) {
            return std::nullopt;
        }
        parameters += (parameters.empty() ? "" : ", ") + parameter->declare();
    }
    XAObjCType function;
    // (String) -> Void gives "void (^%)(NSString * _Nonnull)", and a closure without parameters
    // gives "void (^%)(void)". declare later puts the nullability and the name where % stands.
    function.text =
        resultText + (type.cConvention ? " (*%)(" : " (^%)(") + (parameters.empty() ? "void" : parameters) + ")";
    // Blocks are copied. A function pointer is neither copied nor flagged as an object, yet
    // declare still gives it a nullability through isFunctionPointer.
    function.isBlock = !type.cConvention;
    function.isFunctionPointer = type.cConvention;
    function.isCopied = !type.cConvention;
    return function;
}

// A typedef of Objective-C headers, by its name: of an object pointer (`typedef NSString *Key;`), which takes a
// nullability and is copied as strings are, of a C pointer (NSRangePointer), or of a value.
XAObjCType XASwiftTypeBridge::bridgeTypedef(const std::string &name, const std::string &pointee) {
    // Pointee names beginning with NS that are C structures, so typedefs of them stay values.
    static const std::unordered_set<std::string> kStructures = {
        "NSRange", "NSRect", "NSPoint", "NSSize", "NSZone", "NSEdgeInsets", "NSAffineTransformStruct"};
    // An id pointee, or an NS or UI pointee that is neither a listed structure nor a Ref type,
    // counts as an object. Such a typedef is written by its own name with no star and is copied
    // only when the pointee name ends in String.
    const bool object = pointee == "id" || ((pointee.starts_with("NS") || pointee.starts_with("UI")) &&
                                            !kStructures.contains(pointee) && !pointee.ends_with("Ref"));
    if (object) {
        return objectType(name, pointee.ends_with("String"));
    }
    // Anything else, CF Ref typedefs and C structures included, is written by its name as a plain
    // value.
    XAObjCType type = scalarType(name);
    return type;
}

// The Objective-C names a type of the headers may have under its Swift name: the name as it is or behind Foundation's
// prefix (ComparisonResult is NSComparisonResult), or, for a type nested in the class Swift moves it into, the class's
// name joined to it (NSData.WritingOptions is NSDataWritingOptions, UIEvent.EventSubtype UIEventSubtype,
// NSAttributedString.Key NSAttributedStringKey), or the owner's prefix joined to it (NSApplication.ModalResponse is
// NSModalResponse).
std::vector<std::string> XASwiftTypeBridge::objcNamesOfForeignType(const std::string &name) const {
    // Callers try the candidates in order, so the name as written comes first.
    std::vector<std::string> candidates;
    if (const std::size_t dot = name.find('.'); dot == std::string::npos) {
        candidates.push_back(name);
        // Names the headers declare as classes get no NS variant, so a header class Foo is never
        // also tried as NSFoo.
        if (!name.starts_with("NS") && !foreignClasses_.contains(name)) {
            candidates.push_back("NS" + name); // Foundation's enumerations lose their prefix (ComparisonResult)
        }
    } else if (name.find('.', dot + 1) == std::string::npos) {
        const std::string owner = name.substr(0, dot);
        const std::string nested = name.substr(dot + 1);
        const auto bridged = bridgedValueTypes().find(owner);
        const std::string objcOwner =
            bridged != bridgedValueTypes().end() ? bridged->second.objcName : objcNameOfForeignType(owner);
        // NSData.WritingOptions gives NSDataWritingOptions first. An owner that is a bridged
        // value, such as Data, is first turned into its class, NSData.
        candidates.push_back(objcOwner + nested);
        // The words the owner ends with and the nested name starts with are written once.
        for (std::size_t start = 1; start < objcOwner.size(); ++start) {
            const std::string overlap = objcOwner.substr(start);
            // Takes the longest tail of the owner that starts at a capital and begins the nested
            // name. For UIEvent.EventSubtype the tail "Event" matches at index 2, giving "UI" +
            // "EventSubtype" = UIEventSubtype.
            if (std::isupper(static_cast<unsigned char>(overlap[0])) && nested.starts_with(overlap)) {
                candidates.push_back(objcOwner.substr(0, start) + nested);
                break;
            }
        }
        // Or the nested name behind the owner's prefix alone (NSApplication.ModalResponse is NSModalResponse).
        std::size_t prefix = 0;
        // Counts the leading capitals except the last one, which starts the first word.
        // NSApplication stops at 2, giving NS + ModalResponse; UIEvent also stops at 2 and adds
        // UIEventSubtype a second time as a later candidate.
        while (prefix + 1 < objcOwner.size() && std::isupper(static_cast<unsigned char>(objcOwner[prefix + 1]))) {
            ++prefix;
        }
        // An owner with a single leading capital, such as Foo, has no prefix and adds nothing
        // here.
        if (prefix > 0) {
            candidates.push_back(objcOwner.substr(0, prefix) + nested);
        }
    }
    return candidates;
}

// An enumeration or option set of Objective-C headers, by Swift name.
std::optional<XAObjCType> XASwiftTypeBridge::bridgeForeignEnumeration(const std::string &name) const {
    // The first candidate the headers declare as an enumeration wins, and the result is always a
    // scalar.
    for (const std::string &candidate : objcNamesOfForeignType(name)) {
        if (auto enumeration = foreignEnumerations_.find(candidate); enumeration != foreignEnumerations_.end()) {
            // A candidate in namedEnumerations_ is written by its own name; otherwise the text
            // that foreignEnumerations_ holds for it is used.
            return scalarType(namedEnumerations_.contains(candidate) ? candidate : enumeration->second);
        }
    }
    return std::nullopt;
}

// A typedef of Objective-C headers that Swift nests in a class (NSAttributedString.Key), by its Objective-C name.
std::optional<XAObjCType> XASwiftTypeBridge::bridgeForeignNestedTypedef(const std::string &name) const {
    // Only dotted Swift names are tried here. Undotted typedefs are handled later in bridgeNamed,
    // after the generic-parameter guard.
    if (name.find('.') == std::string::npos) {
        return std::nullopt;
    }
    for (const std::string &candidate : objcNamesOfForeignType(name)) {
        if (auto typedefName = foreignTypedefs_.find(candidate); typedefName != foreignTypedefs_.end()) {
            // NSAttributedString.Key yields the candidate NSAttributedStringKey, which
            // bridgeTypedef then classifies by its pointee.
            return bridgeTypedef(candidate, typedefName->second);
        }
    }
    return std::nullopt;
}

// The module's name for a type named inside the scope: the innermost of the scope's types, or of those around it,
// that nests a type or an alias of that name; the name itself otherwise.
std::string XASwiftTypeBridge::scopedName(const std::string &name) const {
    // Walks outward one level at a time. With scope_ "Outer.Inner" and name "Item", it tries
    // Outer.Inner.Item, then Outer.Item, then returns Item.
    for (std::string scope = scope_; !scope.empty();) {
        const std::string qualified = scope + "." + name;
        if (moduleTypes_.types.contains(qualified) || moduleTypes_.aliases.contains(qualified)) {
            return qualified;
        }
        const std::size_t dot = scope.rfind('.');
        // rfind finds the last separator. With none left the scope empties and the loop ends.
        scope.resize(dot == std::string::npos ? 0 : dot);
    }
    return name;
}

// For a name ending in Protocol whose base is in protocolsNamedLikeClasses_, returns the base
// (FooProtocol gives Foo). Otherwise returns an empty string, which bridgeNamed treats as no
// match.
std::string XASwiftTypeBridge::protocolNamedLikeClass(const std::string &name) const {
    constexpr std::string_view kSuffix = "Protocol";
    if (!name.ends_with(kSuffix)) {
        return {};
    }
    const std::string base = name.substr(0, name.size() - kSuffix.size());
    return protocolsNamedLikeClasses_.contains(base) ? base : std::string();
}

// Bridges a named type by trying each kind of name in turn. The order matters, because later steps
// are broader guesses that end at a class pointer.
std::optional<XAObjCType> XASwiftTypeBridge::bridgeNamed(const XASwiftType &type) {
    // Resolving against the scope first means a type nested in the module is found by its
    // qualified name before any global meaning of the bare name.
    const std::string name = scopedName(type.name);
    // Checked first, so FooProtocol is written as id <Foo> instead of reaching the suffix test of
    // looksLikeProtocol. The base name is recorded in referencedProtocols_.
    if (const std::string protocol = protocolNamedLikeClass(name); !protocol.empty()) {
        referencedProtocols_.insert(protocol);
        return objectType("id <" + protocol + ">", false);
    }
    if (name == "Array" && type.arguments.size() == 1) {
        // Generic spellings are rewritten into the Array and Dictionary kinds that
        // bridgeCollection reads.
        return bridgeCollection({XASwiftType::Kind::Array, "", type.arguments});
    }
    if (name == "Dictionary" && type.arguments.size() == 2) {
        return bridgeCollection({XASwiftType::Kind::Dictionary, "", type.arguments});
    }
    if (name == "Set" && type.arguments.size() == 1) {
        // Set keeps its Named kind, which bridgeCollection reads as NSSet.
        return bridgeCollection(type);
    }
    if (name == "Optional" && type.arguments.size() == 1) {
        return bridge({XASwiftType::Kind::Optional, "", type.arguments});
    }
    // Any, AnyObject and AnyHashable all become a bare id, which collections then leave
    // unparameterised.
    if (name == "Any" || name == "AnyObject" || name == "AnyHashable") {
        return objectType("id", false);
    }
    if (name == "AnyClass" || name == "AnyObject.Type") {
        return objectType("Class", false);
    }
    // SEL and NSZone * are flagged as references, so a composition refuses them.
    if (name == "Selector" || name == "NSZone") {
        XAObjCType pointer = scalarType(name == "Selector" ? "SEL" : "NSZone *");
        pointer.isObject = true; // takes a nullability, but no memory attribute
        pointer.isReference = true;
        return pointer;
    }
    if (name == "NSErrorPointer") { // AutoreleasingUnsafeMutablePointer<NSError?>?
        // Built as a pointer to an optional NSError and then made nullable itself. When NSError
        // bridges as a class, declare gives "NSError * _Nullable * _Nullable".
        std::optional<XAObjCType> pointer =
            bridgeNamed({XASwiftType::Kind::Named,
                         "AutoreleasingUnsafeMutablePointer",
                         {{XASwiftType::Kind::Optional, "", {{XASwiftType::Kind::Named, "NSError", {}}}}}});
        if (pointer) {
            pointer->nullable = true;
        }
        return pointer;
    }
    if ((name == "UnsafePointer" || name == "UnsafeMutablePointer" || name == "AutoreleasingUnsafeMutablePointer") &&
        type.arguments.size() == 1) {
        // A pointer to what the pointee bridges to: UnsafePointer<CChar> is char const *, an out error NSError **.
        const std::optional<XAObjCType> pointee = bridge(type.arguments.front());
        // A pointer to a block has no form here.
        if (!pointee || pointee->isBlock) {
            return std::nullopt;
        }
        // const is added only for UnsafePointer to a non-object. UnsafeMutablePointer<Int> gives
        // "NSInteger *", and UnsafePointer<String> gives "NSString * _Nonnull *".
        XAObjCType pointer =
            scalarType(pointee->declare() + (name == "UnsafePointer" && !pointee->isObject ? " const *" : " *"));
        pointer.isObject = true; // takes a nullability, but no memory attribute
        pointer.isReference = true;
        return pointer;
    }
    if (isNotificationName(name)) {
        return objectType("NSNotificationName", true);
    }
    // Scalars are checked before the bridged values and the module's types, so a module type with
    // a scalar's name still bridges as that scalar.
    if (auto scalar = scalarTypes().find(name); scalar != scalarTypes().end()) {
        return scalarType(scalar->second);
    }
    // SIMD4 with the argument Float composes the key SIMD4<Float> and finds swift_float4. An
    // element outside the table, or a generic element, gives nullopt.
    if (name.starts_with("SIMD") && type.arguments.size() == 1 && type.arguments.front().arguments.empty()) {
        const auto vector = scalarTypes().find(name + "<" + type.arguments.front().name + ">");
        return vector == scalarTypes().end() ? std::nullopt : std::optional<XAObjCType>(scalarType(vector->second));
    }
    if (auto bridged = bridgedValueTypes().find(name); bridged != bridgedValueTypes().end()) {
        return objectType(std::string(bridged->second.objcName) + " *", bridged->second.copied);
    }
    // Aliases are followed recursively, and aliasDepth_ caps the chain at eight nested lookups.
    // Past that cap the name falls through to the checks below instead of recursing again.
    if (auto alias = moduleTypes_.aliases.find(name); alias != moduleTypes_.aliases.end() && aliasDepth_ < 8) {
        ++aliasDepth_;
        std::optional<XAObjCType> aliased = bridge(alias->second);
        --aliasDepth_;
        return aliased;
    }
    // The module's own types bridge by the Objective-C name stored in their entry.
    if (const XASwiftModuleTypes::Entry *own = moduleTypes_.find(name)) {
        switch (own->kind) {
        case XASwiftModuleTypes::Kind::ExposedClass:
            return objectType(own->objcName + " *", false);
        case XASwiftModuleTypes::Kind::ExposedProtocol:
            return objectType("id <" + own->objcName + ">", false);
        case XASwiftModuleTypes::Kind::ExposedEnum:
            return scalarType("enum " + own->objcName);
        // A module type with no Objective-C exposure stops the search here instead of reaching the
        // class fallback.
        case XASwiftModuleTypes::Kind::SwiftOnly:
            return std::nullopt;
        }
    }
    // Pointer typedefs come after the module's types, so a module type of the same name takes
    // precedence.
    if (auto typedefName = objectPointerTypedefs().find(name); typedefName != objectPointerTypedefs().end()) {
        return objectType(typedefName->second, false);
    }
    // Header enumerations are tried before the generic-parameter guard, so an unprefixed name such
    // as ComparisonResult still resolves through its NS candidate.
    if (std::optional<XAObjCType> enumeration = bridgeForeignEnumeration(name)) {
        return enumeration;
    }
    if (std::optional<XAObjCType> nestedTypedef = bridgeForeignNestedTypedef(name)) {
        return nestedTypedef;
    }
    // A name in lower case is a generic parameter, unless the headers declare it (iTerm2's classes begin "iTerm").
    const bool declared = foreignClasses_.contains(name) || foreignProtocols_.contains(name) ||
                          foreignBlockTypes_.contains(name) || foreignTypedefs_.contains(name);
    // Rejects empty names, dotted names that no earlier step resolved, lowercase-initial names the
    // headers do not declare, names shorter than three characters, and standard-library protocols.
    if (name.empty() || name.find('.') != std::string::npos || !((name[0] >= 'A' && name[0] <= 'Z') || declared) ||
        name.size() < 3 || swiftOnlyProtocols().contains(name)) {
        return std::nullopt; // nested types, generic parameters, the standard library's own
    }
    // Header block typedefs are written by name as copied objects, so they get both nullability
    // and copy semantics.
    if (foreignBlockTypes_.contains(name)) {
        return objectType(name, true);
    }
    // Undotted header typedefs are classified by their pointee.
    if (auto typedefName = foreignTypedefs_.find(name); typedefName != foreignTypedefs_.end()) {
        return bridgeTypedef(name, typedefName->second);
    }
    // Typedefs listed as not imported have no form, which keeps the class fallback below from
    // claiming them.
    if (unimportedTypedefs_.contains(name)) {
        return std::nullopt;
    }
    // CGColor gives CGColorRef, marked as an object reference.
    if (referenceTypes().contains(name)) {
        XAObjCType reference = scalarType(name + "Ref");
        reference.isObject = true;
        reference.isReference = true;
        return reference;
    }
    // Taken as a protocol when the Swift name ends like one or the headers declare the Objective-C
    // name as one. NSObjectProtocol is written as id <NSObject>.
    if (looksLikeProtocol(name) || foreignProtocols_.contains(objcNameOfForeignType(name))) {
        const std::string objcName = objcNameOfForeignType(name);
        referencedProtocols_.insert(objcName);
        return objectType("id <" + objcName + ">", false);
    }
    // An enumeration-like suffix makes the name a scalar written as it stands, unless the headers
    // declare a class of that name. A declared class such as NSParagraphStyle therefore stays an
    // object.
    if (looksLikeEnumeration(name) && !foreignClasses_.contains(objcNameOfForeignType(name))) {
        return scalarType(name);
    }
    // Anything left is taken as a class: Timer becomes NSTimer *, is recorded in
    // referencedClasses_, and is not copied.
    const std::string objcName = objcNameOfForeignType(name);
    referencedClasses_.insert(objcName);
    return objectType(objcName + " *", false);
}
