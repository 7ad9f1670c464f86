/*
 * NSAppleEventDescriptor.h: Apple event descriptors as objects: typed values, lists, records and whole Apple events,
 * their parameters and attributes, coercion, and sending an event.
 */
#import <Foundation/NSObject.h>
#import <Foundation/NSDate.h>
#include <CoreServices/CoreServices.h>

@class NSData, NSDate, NSError, NSString, NSURL;

NS_ASSUME_NONNULL_BEGIN

typedef NS_OPTIONS(NSUInteger, NSAppleEventSendOptions) {
    /* The options equal the Apple Event Manager's send-mode constants, so they are ORed into one
       mask. A reply choice (no reply, queue or wait) is combined with one interaction choice, as
       the default of waiting for a reply and allowing interaction shows. */
    NSAppleEventSendNoReply = kAENoReply,
    NSAppleEventSendQueueReply = kAEQueueReply,
    NSAppleEventSendWaitForReply = kAEWaitReply,
    NSAppleEventSendNeverInteract = kAENeverInteract,
    NSAppleEventSendCanInteract = kAECanInteract,
    NSAppleEventSendAlwaysInteract = kAEAlwaysInteract,
    NSAppleEventSendCanSwitchLayer = kAECanSwitchLayer,
    NSAppleEventSendDontRecord = kAEDontRecord,
    NSAppleEventSendDontExecute = kAEDontExecute,
    NSAppleEventSendDontAnnotate = kAEDoNotAutomaticallyAddAnnotationsToEvent,
    NSAppleEventSendDefaultOptions = NSAppleEventSendWaitForReply | NSAppleEventSendCanInteract
} API_AVAILABLE(macos(10.11));

/* One class wraps every kind of AEDesc: plain values, lists, records and complete Apple events,
   with descriptorType telling which. Factory methods marked nullable may return nil when the bytes
   or data cannot form a descriptor of the given type, so callers must check. */
@interface NSAppleEventDescriptor : NSObject <NSCopying, NSSecureCoding>
+ (NSAppleEventDescriptor *)nullDescriptor;
+ (nullable NSAppleEventDescriptor *)descriptorWithDescriptorType:(DescType)descriptorType
                                                           bytes:(nullable const void *)bytes
                                                          length:(NSUInteger)byteCount;
+ (nullable NSAppleEventDescriptor *)descriptorWithDescriptorType:(DescType)descriptorType data:(nullable NSData *)data;
+ (NSAppleEventDescriptor *)descriptorWithBoolean:(Boolean)boolean;
+ (NSAppleEventDescriptor *)descriptorWithEnumCode:(OSType)enumerator;
+ (NSAppleEventDescriptor *)descriptorWithInt32:(SInt32)signedInt;
+ (NSAppleEventDescriptor *)descriptorWithDouble:(double)doubleValue API_AVAILABLE(macos(10.11));
+ (NSAppleEventDescriptor *)descriptorWithTypeCode:(OSType)typeCode;
+ (NSAppleEventDescriptor *)descriptorWithString:(NSString *)string;
+ (NSAppleEventDescriptor *)descriptorWithDate:(NSDate *)date API_AVAILABLE(macos(10.11));
+ (NSAppleEventDescriptor *)descriptorWithFileURL:(NSURL *)fileURL API_AVAILABLE(macos(10.11));
+ (NSAppleEventDescriptor *)appleEventWithEventClass:(AEEventClass)eventClass
                                              eventID:(AEEventID)eventID
                                     targetDescriptor:(nullable NSAppleEventDescriptor *)targetDescriptor
                                             returnID:(AEReturnID)returnID
                                        transactionID:(AETransactionID)transactionID;
+ (NSAppleEventDescriptor *)listDescriptor;
+ (NSAppleEventDescriptor *)recordDescriptor;
+ (NSAppleEventDescriptor *)currentProcessDescriptor API_AVAILABLE(macos(10.11));
+ (NSAppleEventDescriptor *)descriptorWithProcessIdentifier:(pid_t)processIdentifier API_AVAILABLE(macos(10.11));
+ (NSAppleEventDescriptor *)descriptorWithBundleIdentifier:(NSString *)bundleIdentifier
    API_AVAILABLE(macos(10.11));
+ (NSAppleEventDescriptor *)descriptorWithApplicationURL:(NSURL *)applicationURL API_AVAILABLE(macos(10.11));

- (instancetype)initWithAEDescNoCopy:(const AEDesc *)aeDesc NS_DESIGNATED_INITIALIZER;
- (nullable instancetype)initWithDescriptorType:(DescType)descriptorType
                                         bytes:(nullable const void *)bytes
                                        length:(NSUInteger)byteCount;
- (nullable instancetype)initWithDescriptorType:(DescType)descriptorType data:(nullable NSData *)data;
- (instancetype)initWithEventClass:(AEEventClass)eventClass
                           eventID:(AEEventID)eventID
                  targetDescriptor:(nullable NSAppleEventDescriptor *)targetDescriptor
                          returnID:(AEReturnID)returnID
                     transactionID:(AETransactionID)transactionID;
- (instancetype)initListDescriptor;
- (instancetype)initRecordDescriptor;

/* NS_RETURNS_INNER_POINTER means this points into storage the receiver owns, so it is only usable
   while the descriptor is alive, and the caller must not dispose of it. */
@property (nullable, readonly) const AEDesc *aeDesc NS_RETURNS_INNER_POINTER;
/* descriptorType is the four-character code that says how the data is to be read, and whether the
   descriptor is a list, a record or an Apple event. */
@property (readonly) DescType descriptorType;
/* data returns a copy of the raw bytes of the descriptor's value. */
@property (readonly, copy) NSData *data;
/* booleanValue, int32Value, doubleValue and the other typed getters read the value in the named
   form, coercing from descriptorType where possible; the nullable ones give nil when that fails. */
@property (readonly) Boolean booleanValue;
@property (readonly) OSType enumCodeValue;
@property (readonly) SInt32 int32Value;
@property (readonly) double doubleValue API_AVAILABLE(macos(10.11));
/* typeCodeValue and enumCodeValue return the four-character code that a descriptor built by
   descriptorWithTypeCode: or descriptorWithEnumCode: carries. */
@property (readonly) OSType typeCodeValue;
@property (nullable, readonly, copy) NSString *stringValue;
@property (nullable, readonly, copy) NSDate *dateValue API_AVAILABLE(macos(10.11));
/* fileURLValue is the counterpart of descriptorWithFileURL: and is nil when the descriptor cannot
   be read as a file URL. */
@property (nullable, readonly, copy) NSURL *fileURLValue API_AVAILABLE(macos(10.11));
/* eventClass, eventID, returnID and transactionID only mean something for descriptors that are
   Apple events, such as those built by
   appleEventWithEventClass:eventID:targetDescriptor:returnID:transactionID:. */
@property (readonly) AEEventClass eventClass;
@property (readonly) AEEventID eventID;
@property (readonly) AEReturnID returnID;
@property (readonly) AETransactionID transactionID;

- (void)setParamDescriptor:(NSAppleEventDescriptor *)descriptor forKeyword:(AEKeyword)keyword;
- (nullable NSAppleEventDescriptor *)paramDescriptorForKeyword:(AEKeyword)keyword;
- (void)removeParamDescriptorWithKeyword:(AEKeyword)keyword;
- (void)setAttributeDescriptor:(NSAppleEventDescriptor *)descriptor forKeyword:(AEKeyword)keyword;
- (nullable NSAppleEventDescriptor *)attributeDescriptorForKeyword:(AEKeyword)keyword;
- (nullable NSAppleEventDescriptor *)sendEventWithOptions:(NSAppleEventSendOptions)sendOptions
                                                  timeout:(NSTimeInterval)timeoutInSeconds
                                                    error:(NSError **)error API_AVAILABLE(macos(10.11));

/* isRecordDescriptor separates records, whose items are reached by keyword through
   descriptorForKeyword:, from lists, whose items are reached by index. */
@property (readonly) BOOL isRecordDescriptor API_AVAILABLE(macos(10.11));
/* The item indexes follow the Apple Event Manager and start at 1, so in a list of three items
   descriptorAtIndex: accepts 1 through 3 and numberOfItems is 3. */
@property (readonly) NSInteger numberOfItems;
- (void)insertDescriptor:(NSAppleEventDescriptor *)descriptor atIndex:(NSInteger)index;
- (nullable NSAppleEventDescriptor *)descriptorAtIndex:(NSInteger)index;
- (void)removeDescriptorAtIndex:(NSInteger)index;
- (void)setDescriptor:(NSAppleEventDescriptor *)descriptor forKeyword:(AEKeyword)keyword;
- (nullable NSAppleEventDescriptor *)descriptorForKeyword:(AEKeyword)keyword;
- (void)removeDescriptorWithKeyword:(AEKeyword)keyword;
- (AEKeyword)keywordForDescriptorAtIndex:(NSInteger)index;
- (nullable NSAppleEventDescriptor *)coerceToDescriptorType:(DescType)descriptorType;
@end

NS_ASSUME_NONNULL_END
