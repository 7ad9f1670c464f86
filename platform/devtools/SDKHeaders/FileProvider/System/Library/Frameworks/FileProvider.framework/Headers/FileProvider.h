/* FileProvider.h: the framework of file provider extensions, which put the documents of an app or a service into the
 * Files app and the document browsers of other apps (iOS), or into the Finder (macOS). */
#import <Foundation/Foundation.h>
#import <FileProvider/NSFileProviderDefines.h>
#import <FileProvider/NSFileProviderItem.h>
#import <FileProvider/NSFileProviderError.h>
#import <FileProvider/NSFileProviderDomain.h>
#import <FileProvider/NSFileProviderEnumerating.h>
#import <FileProvider/NSFileProviderManager.h>
#import <FileProvider/NSFileProviderExtension.h>
