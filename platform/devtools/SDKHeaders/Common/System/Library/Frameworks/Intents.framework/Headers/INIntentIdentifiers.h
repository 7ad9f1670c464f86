/* INIntentIdentifiers.h: the identifiers of the system's intent classes, as notification categories and user
   activities name the intents they stand for. */
#import <Foundation/Foundation.h>

API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2)) FOUNDATION_EXTERN NSString *const INSendMessageIntentIdentifier;
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2)) FOUNDATION_EXTERN NSString *const INSearchForMessagesIntentIdentifier;
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2)) FOUNDATION_EXTERN NSString *const INStartAudioCallIntentIdentifier;
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2)) FOUNDATION_EXTERN NSString *const INStartVideoCallIntentIdentifier;
API_AVAILABLE(ios(13.0), macos(11.0), watchos(6.0)) FOUNDATION_EXTERN NSString *const INStartCallIntentIdentifier;
API_AVAILABLE(ios(10.0), macos(11.0), watchos(3.2)) FOUNDATION_EXTERN NSString *const INPlayMediaIntentIdentifier;
