/* NSAttributeDescription.h: an attribute of an entity: its type, class and default value. */
#import <CoreData/NSPropertyDescription.h>

NS_ASSUME_NONNULL_BEGIN

typedef NS_ENUM(NSUInteger, NSAttributeType) {
    /* The raw values are fixed and spaced, for example Integer16 = 100 and String = 700. Code that
       stores or switches on the type must use the named cases, never a dense index. 0 is the value
       of a description whose type has not been set. */
    NSUndefinedAttributeType = 0,
    NSInteger16AttributeType = 100,
    NSInteger32AttributeType = 200,
    NSInteger64AttributeType = 300,
    NSDecimalAttributeType = 400,
    NSDoubleAttributeType = 500,
    NSFloatAttributeType = 600,
    NSStringAttributeType = 700,
    NSBooleanAttributeType = 800,
    NSDateAttributeType = 900,
    NSBinaryDataAttributeType = 1000,
    NSUUIDAttributeType API_AVAILABLE(macos(10.13), ios(11.0)) = 1100,
    NSURIAttributeType API_AVAILABLE(macos(10.13), ios(11.0)) = 1200,
    NSTransformableAttributeType API_AVAILABLE(macos(10.5), ios(3.0)) = 1800,
    NSObjectIDAttributeType API_AVAILABLE(macos(10.6), ios(3.0)) = 2000,
    NSCompositeAttributeType API_AVAILABLE(macos(14.0), ios(17.0)) = 2100
};

API_AVAILABLE(macos(10.4), ios(3.0))
@interface NSAttributeDescription : NSPropertyDescription
@property NSAttributeType attributeType;
/* The name of the class of this attribute's values, copied on set. */
@property (nullable, copy) NSString *attributeValueClassName;
/* Retained, not copied. New objects of the entity start with this value for the attribute. */
@property (nullable, retain) id defaultValue;
/* Names the value transformer used for NSTransformableAttributeType attributes. */
@property (nullable, copy) NSString *valueTransformerName API_AVAILABLE(macos(10.5), ios(3.0));
/* For binary-data attributes, lets the store keep large values apart from the main record. */
@property BOOL allowsExternalBinaryDataStorage API_AVAILABLE(macos(10.7), ios(5.0));
/* When YES, persistent history keeps this attribute's value for a deleted object. */
@property BOOL preservesValueInHistoryOnDeletion API_AVAILABLE(macos(10.15), ios(13.0));
@end

NS_ASSUME_NONNULL_END
