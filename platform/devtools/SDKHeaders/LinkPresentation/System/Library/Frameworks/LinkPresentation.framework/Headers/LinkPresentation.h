/* LinkPresentation.h: rich previews of links: their metadata (title, icon, image, video), fetched from the page a URL
   names, and the view that shows them. */
#import <LinkPresentation/LPFoundation.h>
#import <LinkPresentation/LPError.h>
#import <LinkPresentation/LPLinkMetadata.h>
#import <LinkPresentation/LPMetadataProvider.h>
#import <LinkPresentation/LPLinkView.h>
