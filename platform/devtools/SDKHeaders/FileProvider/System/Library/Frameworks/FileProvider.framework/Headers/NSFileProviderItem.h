/* NSFileProviderItem.h: the items (files and folders) a file provider extension shows, with the identifiers that
 * name them and what the system may do with them. */
#import <Foundation/Foundation.h>
#import <FileProvider/NSFileProviderDefines.h>

NS_ASSUME_NONNULL_BEGIN

/* The identifier of an item; the extension chooses them, apart from the well-known containers below. */
typedef NSString *NSFileProviderItemIdentifier NS_EXTENSIBLE_STRING_ENUM;

/* The root folder of the provider's (or of a domain's) items. */
FOUNDATION_EXPORT NSFileProviderItemIdentifier const NSFileProviderRootContainerItemIdentifier
    FILEPROVIDER_API_AVAILABILITY_V2;
/* The container whose enumeration reports the items the system should know of (recent, favourite, tagged ...). */
FOUNDATION_EXPORT NSFileProviderItemIdentifier const NSFileProviderWorkingSetContainerItemIdentifier
    FILEPROVIDER_API_AVAILABILITY_V2;

/* What the system and the user may do with an item. */
typedef NS_OPTIONS(NSUInteger, NSFileProviderItemCapabilities) {
    NSFileProviderItemCapabilitiesAllowsReading = 1 << 0,
    NSFileProviderItemCapabilitiesAllowsWriting = 1 << 1,
    NSFileProviderItemCapabilitiesAllowsReparenting = 1 << 2,
    NSFileProviderItemCapabilitiesAllowsRenaming = 1 << 3,
    NSFileProviderItemCapabilitiesAllowsTrashing = 1 << 4,
    NSFileProviderItemCapabilitiesAllowsDeleting = 1 << 5,
    /* For folders: items may be added to it, and its content listed. */
    NSFileProviderItemCapabilitiesAllowsAddingSubItems = NSFileProviderItemCapabilitiesAllowsWriting,
    NSFileProviderItemCapabilitiesAllowsContentEnumerating = NSFileProviderItemCapabilitiesAllowsReading,
    NSFileProviderItemCapabilitiesAllowsAll =
        NSFileProviderItemCapabilitiesAllowsReading | NSFileProviderItemCapabilitiesAllowsWriting |
        NSFileProviderItemCapabilitiesAllowsReparenting | NSFileProviderItemCapabilitiesAllowsRenaming |
        NSFileProviderItemCapabilitiesAllowsTrashing | NSFileProviderItemCapabilitiesAllowsDeleting,
} FILEPROVIDER_API_AVAILABILITY_V2;

/* What an item tells the system of itself: its identity and name are required, the rest optional. */
FILEPROVIDER_API_AVAILABILITY_V2
@protocol NSFileProviderItem <NSObject>
@property (nonatomic, readonly, copy) NSFileProviderItemIdentifier itemIdentifier;
@property (nonatomic, readonly, copy) NSFileProviderItemIdentifier parentItemIdentifier;
@property (nonatomic, readonly, copy) NSString *filename;

@optional
/* The uniform type identifier of the item's content ("public.folder" for folders). */
@property (nonatomic, readonly, copy) NSString *typeIdentifier;
@property (nonatomic, readonly) NSFileProviderItemCapabilities capabilities;
@property (nonatomic, readonly, copy, nullable) NSNumber *documentSize;
@property (nonatomic, readonly, copy, nullable) NSNumber *childItemCount;
@property (nonatomic, readonly, copy, nullable) NSDate *creationDate;
@property (nonatomic, readonly, copy, nullable) NSDate *contentModificationDate;
@property (nonatomic, readonly, copy, nullable) NSDate *lastUsedDate;
@property (nonatomic, readonly, copy, nullable) NSData *tagData;
@property (nonatomic, readonly, copy, nullable) NSNumber *favoriteRank;
@property (nonatomic, readonly, getter=isTrashed) BOOL trashed;
@property (nonatomic, readonly, getter=isUploaded) BOOL uploaded;
@property (nonatomic, readonly, getter=isUploading) BOOL uploading;
@property (nonatomic, readonly, copy, nullable) NSError *uploadingError;
@property (nonatomic, readonly, getter=isDownloaded) BOOL downloaded;
@property (nonatomic, readonly, getter=isDownloading) BOOL downloading;
@property (nonatomic, readonly, copy, nullable) NSError *downloadingError;
@property (nonatomic, readonly, getter=isMostRecentVersionDownloaded) BOOL mostRecentVersionDownloaded;
@property (nonatomic, readonly, getter=isShared) BOOL shared;
@property (nonatomic, readonly, getter=isSharedByCurrentUser) BOOL sharedByCurrentUser;
@property (nonatomic, strong, readonly, nullable) NSPersonNameComponents *ownerNameComponents;
@property (nonatomic, strong, readonly, nullable) NSPersonNameComponents *mostRecentEditorNameComponents;
@property (nonatomic, strong, readonly, nullable) NSData *versionIdentifier;
@property (nonatomic, strong, readonly, nullable) NSDictionary *userInfo;
@end

/* An item as methods take and give it: any object that adopts the protocol. */
typedef id<NSFileProviderItem> NSFileProviderItem FILEPROVIDER_API_AVAILABILITY_V2;

NS_ASSUME_NONNULL_END
