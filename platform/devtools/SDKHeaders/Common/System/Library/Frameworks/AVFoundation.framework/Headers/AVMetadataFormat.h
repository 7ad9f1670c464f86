/* AVMetadataFormat.h: the formats, key spaces, keys and identifiers of the metadata of media assets. */
#import <Foundation/Foundation.h>

/* Pointers in the declarations up to the end macro are nonnull unless marked otherwise. */
NS_ASSUME_NONNULL_BEGIN

typedef NSString *AVMetadataFormat NS_EXTENSIBLE_STRING_ENUM;
/* A key is only meaningful within its key space, because the same key string may mean different
   fields in different spaces; lookups therefore take both. */
typedef NSString *AVMetadataKeySpace NS_EXTENSIBLE_STRING_ENUM;
typedef NSString *AVMetadataKey NS_EXTENSIBLE_STRING_ENUM;
/* An identifier folds a key space and a key into one value. AVMetadataItem's
   identifierForKey:keySpace:, keySpaceForIdentifier: and keyForIdentifier: convert between the two
   forms. */
typedef NSString *AVMetadataIdentifier NS_EXTENSIBLE_STRING_ENUM;
/* These name entries of AVMetadataItem's extraAttributes dictionary. */
typedef NSString *AVMetadataExtraAttributeKey NS_EXTENSIBLE_STRING_ENUM;

/* Formats. */
FOUNDATION_EXTERN AVMetadataFormat const AVMetadataFormatQuickTimeUserData API_AVAILABLE(macos(10.7), ios(4.0));
/* Each format names a way metadata is stored in a media file, parallel to the key spaces below. */
FOUNDATION_EXTERN AVMetadataFormat const AVMetadataFormatISOUserData API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataFormat const AVMetadataFormatQuickTimeMetadata API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataFormat const AVMetadataFormatiTunesMetadata API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataFormat const AVMetadataFormatID3Metadata API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataFormat const AVMetadataFormatHLSMetadata API_AVAILABLE(macos(10.10), ios(8.0));
/* AVMetadataFormatUnknown needs macOS 10.13 or iOS 11.0, later than the other formats. */
FOUNDATION_EXTERN AVMetadataFormat const AVMetadataFormatUnknown API_AVAILABLE(macos(10.13), ios(11.0));

/* Key spaces. */
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceCommon API_AVAILABLE(macos(10.7), ios(4.0));
/* Apart from the common key space declared just above, each key space belongs to one storage
   format. The common space gathers keys that several formats share under one name, such as a
   title. */
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceQuickTimeUserData API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceISOUserData API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceQuickTimeMetadata API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceiTunes API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceID3 API_AVAILABLE(macos(10.7), ios(4.0));
/* The Icy and HLS date range key spaces need newer systems than the rest; the macOS version for
   HLSDateRange has three parts, 10.11.3. */
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceIcy API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataKeySpace const AVMetadataKeySpaceHLSDateRange API_AVAILABLE(macos(10.11.3), ios(9.3));

/* Keys of the common key space. */
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyTitle API_AVAILABLE(macos(10.7), ios(4.0));
/* Keys of the common space are what AVMetadataItem.commonKey returns; an item whose
   format-specific key has no common counterpart yields nil there. */
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyCreator API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeySubject API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyDescription API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyPublisher API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyContributor API_AVAILABLE(macos(10.7), ios(4.0));
/* For date keys, AVMetadataItem.dateValue gives an NSDate or nil, so check the result rather than
   casting value. */
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyCreationDate API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyLastModifiedDate API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyType API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyFormat API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyIdentifier API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeySource API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyLanguage API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyRelation API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyLocation API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyCopyrights API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyAlbumName API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyAuthor API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyArtist API_AVAILABLE(macos(10.7), ios(4.0));
/* Artwork is image data; reading it through AVMetadataItem.dataValue yields NSData or nil. */
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyArtwork API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyMake API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeyModel API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataCommonKeySoftware API_AVAILABLE(macos(10.7), ios(4.0));

/* A few keys of the iTunes and ID3 key spaces. */
FOUNDATION_EXTERN AVMetadataKey const AVMetadataiTunesMetadataKeyAlbum API_AVAILABLE(macos(10.7), ios(4.0));
/* Format-specific keys match only items in their own key space, so filter with
   metadataItemsFromArray:withKey:keySpace:, passing AVMetadataKeySpaceiTunes or
   AVMetadataKeySpaceID3 as well as the key. */
FOUNDATION_EXTERN AVMetadataKey const AVMetadataiTunesMetadataKeyArtist API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataiTunesMetadataKeySongName API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataiTunesMetadataKeyCoverArt API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataiTunesMetadataKeyTrackNumber API_AVAILABLE(macos(10.7), ios(4.0));
/* The ID3 attached picture key plays the same role in AVMetadataKeySpaceID3 that the cover art key
   plays in AVMetadataKeySpaceiTunes. */
FOUNDATION_EXTERN AVMetadataKey const AVMetadataID3MetadataKeyAttachedPicture API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataID3MetadataKeyTitleDescription API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataID3MetadataKeyLeadPerformer API_AVAILABLE(macos(10.7), ios(4.0));
FOUNDATION_EXTERN AVMetadataKey const AVMetadataID3MetadataKeyAlbumTitle API_AVAILABLE(macos(10.7), ios(4.0));

/* Identifiers: a key space and a key in one. */
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierTitle API_AVAILABLE(macos(10.10), ios(8.0));
/* Identifiers need macOS 10.10 or iOS 8.0, later than the keys, so code for older systems must use
   a key together with its key space instead. */
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierCreator API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierDescription API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierAlbumName API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierArtist API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierArtwork API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierCreationDate API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierLocation API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierMake API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierModel API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataCommonIdentifierSoftware API_AVAILABLE(macos(10.10), ios(8.0));
/* This location value is a single string in ISO 6709 notation, with signed latitude and longitude
   and an optional altitude, not separate numbers. */
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataQuickTimeMetadataIdentifierLocationISO6709
    API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataQuickTimeMetadataIdentifierCreationDate
    API_AVAILABLE(macos(10.10), ios(8.0));
/* This is cover art as an identifier: the one-value form of AVMetadataiTunesMetadataKeyCoverArt
   with its key space. */
FOUNDATION_EXTERN AVMetadataIdentifier const AVMetadataiTunesMetadataIdentifierCoverArt API_AVAILABLE(macos(10.10), ios(8.0));

/* These keys index AVMetadataItem.extraAttributes. The info key needs macOS 10.12 or iOS 10.0,
   later than the two URI keys. */
FOUNDATION_EXTERN AVMetadataExtraAttributeKey const AVMetadataExtraAttributeValueURIKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataExtraAttributeKey const AVMetadataExtraAttributeBaseURIKey API_AVAILABLE(macos(10.10), ios(8.0));
FOUNDATION_EXTERN AVMetadataExtraAttributeKey const AVMetadataExtraAttributeInfoKey API_AVAILABLE(macos(10.12), ios(10.0));

/* Ends the nonnull region opened at the top. */
NS_ASSUME_NONNULL_END
