/* NSSpeechRecognizer.h: listening for spoken commands, and the delegate told which command was heard. */
#import <Foundation/Foundation.h>
#import <AppKit/AppKitDefines.h>

@protocol NSSpeechRecognizerDelegate;

NS_ASSUME_NONNULL_BEGIN

API_DEPRECATED("Use SFSpeechRecognizer in the Speech framework instead", macos(10.3, API_TO_BE_DEPRECATED))
@interface NSSpeechRecognizer : NSObject
- (nullable instancetype)init;
- (void)startListening;
- (void)stopListening;
/* The delegate is weak, so the recognizer never keeps it alive. */
@property (nullable, weak) id<NSSpeechRecognizerDelegate> delegate;
/* Commands are copied. Later changes to a mutable array passed in therefore do not reach the
   recognizer. */
@property (nullable, copy) NSArray<NSString *> *commands;
@property (nullable, copy) NSString *displayedCommandsTitle;
@property BOOL listensInForegroundOnly;
@property BOOL blocksOtherRecognizers;
@end

@protocol NSSpeechRecognizerDelegate <NSObject>
@optional
- (void)speechRecognizer:(NSSpeechRecognizer *)sender didRecognizeCommand:(NSString *)command;
@end

NS_ASSUME_NONNULL_END
