/* IntentsUI.h: the views of the Intents framework on iOS: the view controllers of an intents UI extension that Siri
   and Maps show, the sheets and button that add or edit a voice shortcut, and images of intents made from UIKit's. */
#import <Intents/Intents.h>
#import <IntentsUI/INUIHostedViewControlling.h>
#import <IntentsUI/INUIAddVoiceShortcutViewController.h>
#import <IntentsUI/INUIEditVoiceShortcutViewController.h>
#import <IntentsUI/INUIAddVoiceShortcutButton.h>
#import <IntentsUI/INImage+IntentsUI.h>
