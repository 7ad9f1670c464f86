/* SFCertificatePanel.h: a panel or sheet that shows certificates, or the certificates of a trust, to the user.
   The panels of SecurityInterface predate nullability annotations and declare none. */
#import <Cocoa/Cocoa.h>
#import <Security/Security.h>

@interface SFCertificatePanel : NSPanel
+ (SFCertificatePanel *)sharedCertificatePanel;
- (NSInteger)runModalForTrust:(SecTrustRef)trust showGroup:(BOOL)showGroup;
- (NSInteger)runModalForCertificates:(NSArray *)certificates showGroup:(BOOL)showGroup;
/* The sheet ends with -sheetDidEnd:returnCode:contextInfo: sent to the delegate, as the selector names it. */
- (void)beginSheetForWindow:(NSWindow *)docWindow
              modalDelegate:(id)delegate
             didEndSelector:(SEL)didEndSelector
                contextInfo:(void *)contextInfo
                      trust:(SecTrustRef)trust
                  showGroup:(BOOL)showGroup;
- (void)beginSheetForWindow:(NSWindow *)docWindow
              modalDelegate:(id)delegate
             didEndSelector:(SEL)didEndSelector
                contextInfo:(void *)contextInfo
               certificates:(NSArray *)certificates
                  showGroup:(BOOL)showGroup;
- (void)setPolicies:(id)policies;
- (NSArray *)policies;
- (void)setDefaultButtonTitle:(NSString *)title;
- (void)setAlternateButtonTitle:(NSString *)title;
- (void)setShowsHelp:(BOOL)showsHelp;
- (BOOL)showsHelp;
- (void)setHelpAnchor:(NSString *)anchor;
- (NSString *)helpAnchor;
@end
