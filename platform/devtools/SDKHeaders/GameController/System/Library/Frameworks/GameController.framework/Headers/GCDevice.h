/* GCDevice.h: what every input device (controller, keyboard, mouse) has: the queue its handlers run on, its vendor,
 * its product category and the profile of its physical inputs. */
#import <Foundation/Foundation.h>
#import <GameController/GCExtern.h>

NS_ASSUME_NONNULL_BEGIN

@class GCPhysicalInputProfile;

API_AVAILABLE(macos(11.0), ios(14.0), tvos(14.0))
@protocol GCDevice <NSObject>
/* A queue is an object, retained, where dispatch objects are Objective-C objects; a plain pointer otherwise. */
#if OS_OBJECT_USE_OBJC
@property (nonatomic, strong, nullable) dispatch_queue_t handlerQueue;
#else
@property (nonatomic, assign, nullable) dispatch_queue_t handlerQueue;
#endif
@property (nonatomic, readonly, copy, nullable) NSString *vendorName;
@property (nonatomic, readonly) NSString *productCategory;
@property (nonatomic, readonly) GCPhysicalInputProfile *physicalInputProfile;
@end

NS_ASSUME_NONNULL_END
