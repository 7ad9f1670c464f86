/* ABActions.h: what a Contacts action plug-in's principal class answers: the property whose values it acts on, the
   menu title for one value, whether the action is enabled for it, and the action itself. */
#import <Foundation/Foundation.h>
#import <AddressBook/ABPerson.h>

NS_ASSUME_NONNULL_BEGIN

@interface NSObject (ABActionDelegate)
- (NSString *)actionProperty;
- (NSString *)titleForPerson:(ABPerson *)person identifier:(nullable NSString *)identifier;
- (void)performActionForPerson:(ABPerson *)person identifier:(nullable NSString *)identifier;
- (BOOL)shouldEnableActionForPerson:(ABPerson *)person identifier:(nullable NSString *)identifier;
@end

NS_ASSUME_NONNULL_END
