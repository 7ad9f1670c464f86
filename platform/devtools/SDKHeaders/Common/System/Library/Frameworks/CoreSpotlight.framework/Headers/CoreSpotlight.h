/* CoreSpotlight.h: an app's own items in the system's search index: the items and their attributes, the index and
 * its delegate, queries over the app's items, and the attributes user activities carry. */
#import <CoreSpotlight/CoreSpotlightDefines.h>
#import <CoreSpotlight/CSPerson.h>
#import <CoreSpotlight/CSLocalizedString.h>
#import <CoreSpotlight/CSSearchableItemAttributeSet.h>
#import <CoreSpotlight/CSSearchableItem.h>
#import <CoreSpotlight/CSCustomAttributeKey.h>
#import <CoreSpotlight/CSSearchableIndex.h>
#import <CoreSpotlight/CSSearchQuery.h>
#import <CoreSpotlight/NSUserActivity+IndexingAdditions.h>
