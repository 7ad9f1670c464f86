/* UTType.h: a uniform type identifier: its identifier, tags, description and place in the conformance hierarchy. */
#import <Foundation/Foundation.h>
#import <UniformTypeIdentifiers/UTDefines.h>

NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0), watchos(7.0))
@interface UTType : NSObject <NSCopying, NSSecureCoding>

+ (nullable instancetype)typeWithIdentifier:(NSString *)identifier;
+ (nullable instancetype)typeWithFilenameExtension:(NSString *)filenameExtension;
+ (nullable instancetype)typeWithFilenameExtension:(NSString *)filenameExtension
                                  conformingToType:(UTType *)supertype;
+ (nullable instancetype)typeWithMIMEType:(NSString *)mimeType;
+ (nullable instancetype)typeWithMIMEType:(NSString *)mimeType conformingToType:(UTType *)supertype;
+ (nullable instancetype)typeWithTag:(NSString *)tag tagClass:(NSString *)tagClass
                    conformingToType:(nullable UTType *)supertype;
+ (NSArray<UTType *> *)typesWithTag:(NSString *)tag tagClass:(NSString *)tagClass
                   conformingToType:(nullable UTType *)supertype;
+ (instancetype)exportedTypeWithIdentifier:(NSString *)identifier;
+ (instancetype)importedTypeWithIdentifier:(NSString *)identifier;
+ (instancetype)exportedTypeWithIdentifier:(NSString *)identifier conformingToType:(UTType *)parentType;
+ (instancetype)importedTypeWithIdentifier:(NSString *)identifier conformingToType:(UTType *)parentType;

- (instancetype)init NS_UNAVAILABLE;
+ (instancetype)new NS_UNAVAILABLE;

/* identifier is declared nonnull, so every instance has one, whereas the typeWith... class methods
   above are nullable and may return nil; the exported and imported constructors are declared
   nonnull. */
@property (readonly, copy) NSString *identifier;
@property (readonly, nullable, copy) NSString *preferredFilenameExtension;
@property (readonly, nullable, copy) NSString *preferredMIMEType;
@property (readonly, nullable, copy) NSString *localizedDescription;
@property (readonly, nullable, copy) NSNumber *version;
@property (readonly, nullable, copy) NSURL *referenceURL;
/* With init and new marked unavailable, instances come only from the class methods above or from
   the UTCoreTypes constants. */
@property (readonly, getter=isDynamic) BOOL dynamic;
@property (readonly, getter=isDeclared) BOOL declared;
@property (readonly, getter=isPublicType) BOOL publicType;
/* tags maps a tag class string to an array of tag strings, so one class can hold several values,
   such as several filename extensions, while preferredFilenameExtension and preferredMIMEType each
   give a single nullable value. */
@property (readonly, copy) NSDictionary<NSString *, NSArray<NSString *> *> *tags;
/* supertypes is a set of UTType objects; conformsToType:, isSupertypeOfType: and isSubtypeOfType:
   answer relation questions without a caller walking that set by hand. */
@property (readonly, copy) NSSet<UTType *> *supertypes;

- (BOOL)conformsToType:(UTType *)type;
- (BOOL)isSupertypeOfType:(UTType *)type;
- (BOOL)isSubtypeOfType:(UTType *)type;

@end

NS_ASSUME_NONNULL_END
