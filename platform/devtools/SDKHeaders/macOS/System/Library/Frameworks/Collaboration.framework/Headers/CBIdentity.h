/* CBIdentity.h: a user or group identity: its names, unique identifier, picture, group memberships, and the
 * CSIdentity it wraps; users with their POSIX user identifier and password, groups with their members. */
#import <Foundation/Foundation.h>
#import <CoreServices/CoreServices.h>
#import <Security/Security.h>
#import <Collaboration/CBIdentityAuthority.h>

/* Forward declarations: the header names NSImage and CBGroupIdentity without importing their
   declarations. */
@class NSImage, CBGroupIdentity;

/* Every pointer up to NS_ASSUME_NONNULL_END is non-null unless marked nullable. */
NS_ASSUME_NONNULL_BEGIN

API_AVAILABLE(macos(10.5))
@interface CBIdentity : NSObject <NSCopying, NSSecureCoding>
+ (nullable CBIdentity *)identityWithName:(NSString *)name authority:(CBIdentityAuthority *)authority;
+ (nullable CBIdentity *)identityWithUniqueIdentifier:(NSUUID *)uuid authority:(CBIdentityAuthority *)authority;
+ (nullable CBIdentity *)identityWithUUIDString:(NSString *)uuid authority:(CBIdentityAuthority *)authority;
+ (nullable CBIdentity *)identityWithPersistentReference:(NSData *)data;
+ (nullable CBIdentity *)identityWithCSIdentity:(CSIdentityRef)csIdentity;
/* The authority this identity was looked up in, as passed to one of the class factory methods. */
@property (readonly, nonatomic) CBIdentityAuthority *authority;
@property (readonly, nonatomic) NSUUID *uniqueIdentifier;
/* The same identifier as uniqueIdentifier, as a string; the identityWithUUIDString: factory
   accepts this form. */
@property (readonly, nonatomic) NSString *UUIDString;
@property (readonly, nonatomic) NSString *fullName;
@property (readonly, nonatomic) NSString *posixName;
@property (readonly, nonatomic) NSArray<NSString *> *aliases;
/* Nullable, unlike the names above, since an identity may have no email address. */
@property (nullable, readonly, nonatomic) NSString *emailAddress;
@property (nullable, readonly, nonatomic) NSImage *image;
/* Data that identityWithPersistentReference: turns back into an identity; nullable because it may
   be unavailable. */
@property (nullable, readonly, nonatomic) NSData *persistentReference;
@property (readonly, nonatomic, getter=isHidden) BOOL hidden;
- (BOOL)isMemberOfGroup:(CBGroupIdentity *)group;
/* Unlike the other properties this one is not nonatomic, so its getter is atomic; it exposes the
   Core Services identity this object wraps. */
@property (readonly) CSIdentityRef CSIdentity;
@end

API_AVAILABLE(macos(10.5))
@interface CBUserIdentity : CBIdentity <NSCopying, NSSecureCoding>
+ (nullable CBUserIdentity *)userIdentityWithPosixUID:(uid_t)uid authority:(CBIdentityAuthority *)authority;
/* The POSIX user identifier, which userIdentityWithPosixUID:authority: accepts to find this user
   again. */
@property (readonly, nonatomic) uid_t posixUID;
@property (nullable, readonly, nonatomic) SecCertificateRef certificate;
/* Read through the getter isEnabled. */
@property (readonly, nonatomic, getter=isEnabled) BOOL enabled;
- (BOOL)authenticateWithPassword:(NSString *)password;
@end

API_AVAILABLE(macos(10.5))
@interface CBGroupIdentity : CBIdentity <NSCopying, NSSecureCoding>
+ (nullable CBGroupIdentity *)groupIdentityWithPosixGID:(gid_t)gid authority:(CBIdentityAuthority *)authority;
/* The POSIX group identifier that groupIdentityWithPosixGID:authority: accepts. */
@property (readonly, nonatomic) gid_t posixGID;
/* Elements are CBIdentity objects, so a member may be a user or another group. */
@property (readonly, nonatomic) NSArray<CBIdentity *> *members;
@end

NS_ASSUME_NONNULL_END
