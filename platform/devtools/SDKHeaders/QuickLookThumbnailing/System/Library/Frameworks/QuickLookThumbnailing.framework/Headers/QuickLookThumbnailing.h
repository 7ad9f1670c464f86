/* QuickLookThumbnailing.h: thumbnails of files on iOS and macOS: the generator that makes them for an app, its
 * requests and the representations it delivers, its errors; and the provider of a thumbnail extension, with the
 * requests it answers and its replies. */
#import <QuickLookThumbnailing/QLThumbnailErrors.h>
#import <QuickLookThumbnailing/QLThumbnailRepresentation.h>
#import <QuickLookThumbnailing/QLThumbnailGenerationRequest.h>
#import <QuickLookThumbnailing/QLThumbnailGenerator.h>
#import <QuickLookThumbnailing/QLFileThumbnailRequest.h>
#import <QuickLookThumbnailing/QLThumbnailReply.h>
#import <QuickLookThumbnailing/QLThumbnailProvider.h>
