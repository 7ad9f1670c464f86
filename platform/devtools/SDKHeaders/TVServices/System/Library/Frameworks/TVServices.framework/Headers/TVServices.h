/* TVServices.h: what a tvOS app shows on the top shelf of the Home screen while it is in the top row: the content its
   top shelf extension provides (inset or sectioned items, or a carousel), and the content items of the older top shelf
   providers. */
#import <TVServices/TVServicesDefines.h>
#import <TVServices/TVTopShelfObject.h>
#import <TVServices/TVTopShelfAction.h>
#import <TVServices/TVTopShelfItem.h>
#import <TVServices/TVTopShelfSectionedItem.h>
#import <TVServices/TVTopShelfCarouselItem.h>
#import <TVServices/TVTopShelfItemCollection.h>
#import <TVServices/TVTopShelfContent.h>
#import <TVServices/TVTopShelfContentProvider.h>
#import <TVServices/TVContentIdentifier.h>
#import <TVServices/TVContentItem.h>
#import <TVServices/TVTopShelfProvider.h>
