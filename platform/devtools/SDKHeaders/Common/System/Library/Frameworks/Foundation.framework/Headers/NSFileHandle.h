/* NSFileHandle.h: file descriptors as objects: reading, writing and seeking files, pipes and standard streams. */
#import <Foundation/NSObject.h>
#import <Foundation/NSNotification.h>
#import <Foundation/NSRunLoop.h>

/* Forward declarations let the interface name these classes as pointer types without importing
   their headers; every use below is a pointer. */
@class NSData, NSError, NSString, NSURL;

/* Until NS_ASSUME_NONNULL_END, every unannotated pointer is nonnull, so only results marked
   nullable may be nil. The error-returning reads, and the path and URL factories, give nil on
   failure. availableData and readDataToEndOfFile always promise an object. */
NS_ASSUME_NONNULL_BEGIN

@interface NSFileHandle : NSObject <NSSecureCoding>

@property (readonly, copy) NSData *availableData;
- (instancetype)initWithFileDescriptor:(int)fd closeOnDealloc:(BOOL)closeopt NS_DESIGNATED_INITIALIZER;
- (instancetype)initWithFileDescriptor:(int)fd;
- (nullable instancetype)initWithCoder:(NSCoder *)coder NS_DESIGNATED_INITIALIZER;
- (nullable NSData *)readDataToEndOfFileAndReturnError:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (nullable NSData *)readDataUpToLength:(NSUInteger)length
                                  error:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)writeData:(NSData *)data error:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)getOffset:(out unsigned long long *)offsetInFile
            error:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0)) NS_REFINED_FOR_SWIFT;
- (BOOL)seekToEndReturningOffset:(out unsigned long long *_Nullable)offsetInFile
                           error:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0)) NS_REFINED_FOR_SWIFT;
- (BOOL)seekToOffset:(unsigned long long)offset error:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)truncateAtOffset:(unsigned long long)offset
                   error:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)synchronizeAndReturnError:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (BOOL)closeAndReturnError:(out NSError **)error API_AVAILABLE(macos(10.15), ios(13.0));
- (NSData *)readDataToEndOfFile;
- (NSData *)readDataOfLength:(NSUInteger)length;
- (void)writeData:(NSData *)data;
- (unsigned long long)seekToEndOfFile;
- (void)seekToFileOffset:(unsigned long long)offset;
- (void)truncateFileAtOffset:(unsigned long long)offset;
- (void)synchronizeFile;
- (void)closeFile;
/* Unlike getOffset:error:, this property has no error out-parameter, so a failure cannot be
   reported through its result. The position it reports is moved by the seek, read and write calls
   above. */
@property (readonly) unsigned long long offsetInFile;
/* The descriptor given to the designated initializer; whether the handle closes it on deallocation
   is fixed by that initializer's closeopt flag. */
@property (readonly) int fileDescriptor;

/* Class properties, read as NSFileHandle.fileHandleWithStandardInput and so on; being readonly,
   they have no setter to swap the process's standard streams. */
@property (class, readonly, strong) NSFileHandle *fileHandleWithStandardInput;
@property (class, readonly, strong) NSFileHandle *fileHandleWithStandardOutput;
@property (class, readonly, strong) NSFileHandle *fileHandleWithStandardError;
/* A handle on the null device: reads give no data and writes are discarded. */
@property (class, readonly, strong) NSFileHandle *fileHandleWithNullDevice;
+ (nullable instancetype)fileHandleForReadingAtPath:(NSString *)path;
+ (nullable instancetype)fileHandleForWritingAtPath:(NSString *)path;
+ (nullable instancetype)fileHandleForUpdatingAtPath:(NSString *)path;
+ (nullable instancetype)fileHandleForReadingFromURL:(NSURL *)url error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));
+ (nullable instancetype)fileHandleForWritingToURL:(NSURL *)url error:(NSError **)error API_AVAILABLE(macos(10.6), ios(4.0));

/* The path factories report failure only by returning nil, while the URL forms also fill an
   NSError. */
@end

/* The exceptions of the older calls, which raise instead of returning an error. */
FOUNDATION_EXPORT NSExceptionName const NSFileHandleOperationException;

/* Posted by the background calls in the category below. The read notifications carry the data
   under NSFileHandleNotificationDataItem, and an accepted connection carries the new handle under
   NSFileHandleNotificationFileHandleItem. */
FOUNDATION_EXPORT NSNotificationName const NSFileHandleReadCompletionNotification;
FOUNDATION_EXPORT NSNotificationName const NSFileHandleReadToEndOfFileCompletionNotification;
FOUNDATION_EXPORT NSNotificationName const NSFileHandleConnectionAcceptedNotification;
/* Pairs with waitForDataInBackgroundAndNotify, which signals that data can be read without reading
   it; the observer then reads. */
FOUNDATION_EXPORT NSNotificationName const NSFileHandleDataAvailableNotification;
FOUNDATION_EXPORT NSString *const NSFileHandleNotificationDataItem;
FOUNDATION_EXPORT NSString *const NSFileHandleNotificationFileHandleItem;
/* Marked not supported; run loop modes are passed through the ForModes: methods instead. */
FOUNDATION_EXPORT NSString *const NSFileHandleNotificationMonitorModes
    API_DEPRECATED("Not supported", macos(10.0, 10.7), ios(2.0, 5.0));

/* Reading in the background, with a notification when data arrives. */
@interface NSFileHandle (NSFileHandleAsynchronousAccess)
- (void)readInBackgroundAndNotifyForModes:(nullable NSArray<NSRunLoopMode> *)modes;
- (void)readInBackgroundAndNotify;
- (void)readToEndOfFileInBackgroundAndNotifyForModes:(nullable NSArray<NSRunLoopMode> *)modes;
- (void)readToEndOfFileInBackgroundAndNotify;
- (void)acceptConnectionInBackgroundAndNotify;
- (void)waitForDataInBackgroundAndNotify;
/* An alternative to the notifications: the copied block is called with the handle itself, so it
   can read availableData there. Setting nil clears it. */
@property (nullable, copy) void (^readabilityHandler)(NSFileHandle *) API_AVAILABLE(macos(10.7), ios(5.0));
@property (nullable, copy) void (^writeabilityHandler)(NSFileHandle *) API_AVAILABLE(macos(10.7), ios(5.0));
@end

@interface NSPipe : NSObject
@property (readonly, retain) NSFileHandle *fileHandleForReading;
/* Bytes written to fileHandleForWriting come out of fileHandleForReading; the pipe retains both
   ends. */
@property (readonly, retain) NSFileHandle *fileHandleForWriting;
+ (NSPipe *)pipe;
@end

NS_ASSUME_NONNULL_END
