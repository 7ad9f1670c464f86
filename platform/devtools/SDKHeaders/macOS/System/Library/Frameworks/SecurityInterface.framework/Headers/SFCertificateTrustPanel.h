/* SFCertificateTrustPanel.h: a panel or sheet that asks the user whether to trust a certificate chain. */
#import <SecurityInterface/SFCertificatePanel.h>

@interface SFCertificateTrustPanel : SFCertificatePanel
+ (SFCertificateTrustPanel *)sharedCertificateTrustPanel;
- (NSInteger)runModalForTrust:(SecTrustRef)trust message:(NSString *)message;
- (void)beginSheetForWindow:(NSWindow *)docWindow
              modalDelegate:(id)delegate
             didEndSelector:(SEL)didEndSelector
                contextInfo:(void *)contextInfo
                      trust:(SecTrustRef)trust
                    message:(NSString *)message;
- (void)setInformativeText:(NSString *)informativeText;
- (NSString *)informativeText;
@end
