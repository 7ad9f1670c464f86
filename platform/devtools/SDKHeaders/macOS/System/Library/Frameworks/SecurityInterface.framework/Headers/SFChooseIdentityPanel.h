/* SFChooseIdentityPanel.h: a panel or sheet in which the user picks one of several identities (a certificate with
   its private key), for a client certificate say. */
#import <Cocoa/Cocoa.h>
#import <Security/Security.h>

@interface SFChooseIdentityPanel : NSPanel
+ (SFChooseIdentityPanel *)sharedChooseIdentityPanel;
- (NSInteger)runModalForIdentities:(NSArray *)identities message:(NSString *)message;
- (void)beginSheetForWindow:(NSWindow *)docWindow
              modalDelegate:(id)delegate
             didEndSelector:(SEL)didEndSelector
                contextInfo:(void *)contextInfo
                 identities:(NSArray *)identities
                    message:(NSString *)message;
/* The identity the user chose, owned by the panel. */
- (SecIdentityRef)identity;
- (void)setPolicies:(id)policies;
- (NSArray *)policies;
- (void)setDefaultButtonTitle:(NSString *)title;
- (void)setAlternateButtonTitle:(NSString *)title;
- (void)setShowsHelp:(BOOL)showsHelp;
- (BOOL)showsHelp;
- (void)setHelpAnchor:(NSString *)anchor;
- (NSString *)helpAnchor;
- (void)setInformativeText:(NSString *)informativeText;
- (NSString *)informativeText;
- (void)setDomain:(NSString *)domainString;
- (NSString *)domain;
@end
