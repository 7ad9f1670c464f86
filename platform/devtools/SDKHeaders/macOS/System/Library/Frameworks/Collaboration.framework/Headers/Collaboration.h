/* Collaboration.h: the identities of users and groups as Objective-C objects over the identity services of Core
 * Services (CSIdentity), and their authorities. */
#import <Collaboration/CBIdentityAuthority.h>
#import <Collaboration/CBIdentity.h>
