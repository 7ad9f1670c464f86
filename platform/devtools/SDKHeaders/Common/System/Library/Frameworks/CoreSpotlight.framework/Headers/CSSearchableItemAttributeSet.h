/* CSSearchableItemAttributeSet.h: the attributes of a searchable item: general ones, those of documents, events,
 * media, places and messages, and the actions the system offers on the item. */
#import <CoreSpotlight/CoreSpotlightDefines.h>
#import <UniformTypeIdentifiers/UniformTypeIdentifiers.h>

/* Properties declared in this region are all marked nullable, so nil stands for an attribute that
   is not set. */
NS_ASSUME_NONNULL_BEGIN

@class CSPerson;

/* initWithItemContentType: takes an identifier string and is deprecated. Its replacement takes a
   UTType from the UniformTypeIdentifiers import, for example one the caller obtained for PNG
   images. */
API_AVAILABLE(macos(10.13), ios(9.0)) API_UNAVAILABLE(tvos, watchos)
@interface CSSearchableItemAttributeSet : NSObject <NSCopying, NSSecureCoding>
- (instancetype)initWithItemContentType:(NSString *)itemContentType
    API_DEPRECATED("Use initWithContentType: instead", macos(10.13, 11.0), ios(9.0, 14.0));
- (instancetype)initWithContentType:(UTType *)contentType API_AVAILABLE(macos(11.0), ios(14.0));
/* The categories that follow only group properties by kind of item. Every one of them is a
   property of the same attribute set. */
@end

@interface CSSearchableItemAttributeSet (CSGeneral)
@property (nullable, copy) NSString *displayName;
/* String, array and data values use copy, so a mutable object passed in cannot change the set
   afterwards. URL, date and number values use strong. */
@property (nullable, copy) NSArray<NSString *> *alternateNames;
@property (nullable, copy) NSString *path;
@property (nullable, strong) NSURL *contentURL;
@property (nullable, strong) NSURL *thumbnailURL;
@property (nullable, copy) NSData *thumbnailData;
@property (nullable, strong) NSURL *darkThumbnailURL API_AVAILABLE(macos(10.13), ios(11.0));
@property (nullable, copy) NSString *relatedUniqueIdentifier;
@property (nullable, copy) NSString *weakRelatedUniqueIdentifier API_AVAILABLE(macos(10.13), ios(11.0));
@property (nullable, strong) NSDate *metadataModificationDate;
/* contentType is a string, even though the current initializer takes a UTType. */
@property (nullable, copy) NSString *contentType;
@property (nullable, copy) NSArray<NSString *> *contentTypeTree;
@property (nullable, copy) NSArray<NSString *> *keywords;
@property (nullable, copy) NSString *title;
@property (nullable, copy) NSString *version;
/* Flags and scores are boxed in NSNumber rather than BOOL or a scalar, so nil can mean absent, as
   opposed to @NO or @0. */
@property (nullable, strong) NSNumber *userCreated API_AVAILABLE(macos(10.13), ios(11.0));
@property (nullable, strong) NSNumber *userOwned API_AVAILABLE(macos(10.13), ios(11.0));
@property (nullable, strong) NSNumber *userCurated API_AVAILABLE(macos(10.13), ios(11.0));
@property (nullable, strong) NSNumber *rankingHint API_AVAILABLE(macos(10.13), ios(11.0));
/* An item can carry a domainIdentifier both here and on CSSearchableItem itself. */
@property (nullable, copy) NSString *domainIdentifier API_AVAILABLE(macos(10.13), ios(10.0));
@end

@interface CSSearchableItemAttributeSet (CSDocuments)
@property (nullable, copy) NSString *subject;
@property (nullable, copy) NSString *theme;
@property (nullable, copy) NSString *contentDescription;
@property (nullable, copy) NSString *identifier;
@property (nullable, copy) NSArray<NSString *> *audiences;
/* fileSize, pageCount, pageWidth and pageHeight are NSNumber, so nil means unknown rather than
   zero. */
@property (nullable, strong) NSNumber *fileSize;
@property (nullable, strong) NSNumber *pageCount;
@property (nullable, strong) NSNumber *pageWidth;
@property (nullable, strong) NSNumber *pageHeight;
@property (nullable, copy) NSString *securityMethod;
@property (nullable, copy) NSString *creator;
@property (nullable, copy) NSArray<NSString *> *encodingApplications;
@property (nullable, copy) NSString *kind;
@property (nullable, copy) NSArray<NSString *> *fontNames;
@property (nullable, strong) NSDate *contentCreationDate;
@property (nullable, strong) NSDate *contentModificationDate;
@property (nullable, strong) NSDate *addedDate;
@property (nullable, strong) NSDate *lastUsedDate;
@property (nullable, copy) NSArray<NSString *> *languages;
/* textContent carries a document's text as a single string. */
@property (nullable, copy) NSString *textContent;
@end

@interface CSSearchableItemAttributeSet (CSEvents)
@property (nullable, strong) NSDate *dueDate;
@property (nullable, strong) NSDate *completionDate;
@property (nullable, strong) NSDate *startDate;
@property (nullable, strong) NSDate *endDate;
@property (nullable, copy) NSArray<NSDate *> *importantDates;
/* allDay is a boxed flag, so nil and @NO are distinct values. */
@property (nullable, strong) NSNumber *allDay;
@end

@interface CSSearchableItemAttributeSet (CSMedia)
@property (nullable, strong) NSNumber *duration;
@property (nullable, copy) NSArray<NSString *> *contributors;
@property (nullable, copy) NSArray<NSString *> *projects;
@property (nullable, copy) NSString *genre;
@property (nullable, copy) NSString *artist;
@property (nullable, copy) NSString *album;
@property (nullable, copy) NSString *composer;
@property (nullable, copy) NSString *lyricist;
@property (nullable, strong) NSNumber *audioTrackNumber;
/* rating, like the other numeric media fields, is boxed so that it can be unset. */
@property (nullable, strong) NSNumber *rating;
@property (nullable, copy) NSString *comment;
@property (nullable, strong) NSNumber *playCount;
@property (nullable, copy) NSArray<NSString *> *mediaTypes;
@property (nullable, strong) NSNumber *streamable;
@property (nullable, strong) NSNumber *local;
@end

@interface CSSearchableItemAttributeSet (CSPlaces)
@property (nullable, copy) NSString *namedLocation;
/* latitude, longitude and altitude are separate boxed numbers, so any of them can be set without
   the others. */
@property (nullable, strong) NSNumber *latitude;
@property (nullable, strong) NSNumber *longitude;
@property (nullable, strong) NSNumber *altitude;
@property (nullable, copy) NSString *city;
@property (nullable, copy) NSString *stateOrProvince;
@property (nullable, copy) NSString *country;
@property (nullable, copy) NSString *postalCode;
@property (nullable, copy) NSString *thoroughfare;
@property (nullable, copy) NSString *subThoroughfare;
@property (nullable, copy) NSString *fullyFormattedAddress;
@end

@interface CSSearchableItemAttributeSet (CSMessaging)
@property (nullable, copy) NSString *accountIdentifier;
@property (nullable, copy) NSArray<NSString *> *accountHandles;
@property (nullable, copy) NSData *HTMLContentData;
/* The CSPerson arrays carry handles and a contact identifier per person. authorNames,
   recipientNames and the address arrays below are plain strings, so the two kinds can be set
   independently. */
@property (nullable, copy) NSArray<CSPerson *> *authors;
@property (nullable, copy) NSArray<CSPerson *> *primaryRecipients;
@property (nullable, copy) NSArray<CSPerson *> *additionalRecipients;
@property (nullable, copy) NSArray<CSPerson *> *hiddenAdditionalRecipients;
/* emailHeaders has no declared key or value types. */
@property (nullable, copy) NSDictionary *emailHeaders;
@property (nullable, copy) NSArray<NSString *> *mailboxIdentifiers;
@property (nullable, copy) NSArray<NSString *> *authorNames;
@property (nullable, copy) NSArray<NSString *> *recipientNames;
@property (nullable, copy) NSArray<NSString *> *authorEmailAddresses;
@property (nullable, copy) NSArray<NSString *> *recipientEmailAddresses;
@property (nullable, copy) NSArray<NSString *> *authorAddresses;
@property (nullable, copy) NSArray<NSString *> *recipientAddresses;
@property (nullable, copy) NSArray<NSString *> *phoneNumbers;
@property (nullable, copy) NSArray<NSString *> *emailAddresses;
@property (nullable, copy) NSArray<NSString *> *instantMessageAddresses;
/* likelyJunk is a boxed flag like the other message fields. */
@property (nullable, strong) NSNumber *likelyJunk;
@end

@interface CSSearchableItemAttributeSet (CSActionExtras)
@property (nullable, strong) NSNumber *supportsPhoneCall;
@property (nullable, strong) NSNumber *supportsNavigation;
/* actionIdentifiers and sharedItemContentType require macOS 10.13 or iOS 11, later than the rest
   of this category. */
@property (nullable, copy) NSArray<NSString *> *actionIdentifiers API_AVAILABLE(macos(10.13), ios(11.0));
/* sharedItemContentType is typed NSURL, unlike contentType, which is a string. */
@property (nullable, strong) NSURL *sharedItemContentType API_AVAILABLE(macos(10.13), ios(11.0));
@end

NS_ASSUME_NONNULL_END
