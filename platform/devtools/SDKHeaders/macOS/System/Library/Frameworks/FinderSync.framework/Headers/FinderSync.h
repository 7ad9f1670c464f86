/* FinderSync.h: Finder Sync extensions: badges on the items of observed folders, contextual menus and a toolbar item. */
#import <FinderSync/FIFinderSyncController.h>
#import <FinderSync/FIFinderSync.h>
