/* AdSupport.h: the identifier that advertising networks know the device by, and whether the user lets them track it. */
#import <AdSupport/ASIdentifierManager.h>
