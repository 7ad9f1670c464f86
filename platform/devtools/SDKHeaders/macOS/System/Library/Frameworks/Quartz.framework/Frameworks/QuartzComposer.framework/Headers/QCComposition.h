/* QCComposition.h: a Quartz Composer composition, the attributes that describe it, and the keys and types of the
   attributes of its ports (which plug-ins use for their own ports too). */
#import <Foundation/Foundation.h>

/* The types of ports (the values of QCPortAttributeTypeKey). */
extern NSString *const QCPortTypeBoolean API_AVAILABLE(macos(10.5));
extern NSString *const QCPortTypeIndex API_AVAILABLE(macos(10.5));
extern NSString *const QCPortTypeNumber API_AVAILABLE(macos(10.5));
extern NSString *const QCPortTypeString API_AVAILABLE(macos(10.5));
extern NSString *const QCPortTypeColor API_AVAILABLE(macos(10.5));
extern NSString *const QCPortTypeImage API_AVAILABLE(macos(10.5));
extern NSString *const QCPortTypeStructure API_AVAILABLE(macos(10.5));

/* The attributes of a port. */
extern NSString *const QCPortAttributeTypeKey API_AVAILABLE(macos(10.5));
extern NSString *const QCPortAttributeNameKey API_AVAILABLE(macos(10.5));
extern NSString *const QCPortAttributeMinimumValueKey API_AVAILABLE(macos(10.5));
extern NSString *const QCPortAttributeMaximumValueKey API_AVAILABLE(macos(10.5));
extern NSString *const QCPortAttributeDefaultValueKey API_AVAILABLE(macos(10.5));
extern NSString *const QCPortAttributeMenuItemsKey API_AVAILABLE(macos(10.5));

/* The attributes of a composition. */
extern NSString *const QCCompositionAttributeNameKey API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionAttributeDescriptionKey API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionAttributeCopyrightKey API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionAttributeBuiltInKey API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionAttributeIsTimeDependentKey API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionAttributeHasConsumersKey API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionAttributeCategoryKey API_AVAILABLE(macos(10.5));

/* The protocols a composition conforms to. */
extern NSString *const QCCompositionProtocolGraphicAnimation API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionProtocolGraphicTransition API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionProtocolImageFilter API_AVAILABLE(macos(10.5));
extern NSString *const QCCompositionProtocolScreenSaver API_AVAILABLE(macos(10.5));

API_AVAILABLE(macos(10.5))
@interface QCComposition : NSObject <NSCopying>
+ (QCComposition *)compositionWithFile:(NSString *)path;
+ (QCComposition *)compositionWithData:(NSData *)data;
- (NSArray<NSString *> *)protocols;
- (NSDictionary<NSString *, id> *)attributes;
- (NSArray<NSString *> *)inputKeys;
- (NSArray<NSString *> *)outputKeys;
- (NSString *)identifier;
@end

