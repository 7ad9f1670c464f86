/* Intents.h: requests that Siri, Shortcuts and the system hand to the application: the authorisation to receive
   them, intents with their responses and donated interactions, people and images they carry, shortcuts the user
   records, the values of custom intents' parameters, and the messaging domain (sending a message). */
#import <Intents/INPreferences.h>
#import <Intents/INImage.h>
#import <Intents/INIntent.h>
#import <Intents/INIntentIdentifiers.h>
#import <Intents/INInteraction.h>
#import <Intents/INParameter.h>
#import <Intents/INPerson.h>
#import <Intents/INFile.h>
#import <Intents/INObject.h>
#import <Intents/INIntentResolutionResult.h>
#import <Intents/INShortcut.h>
#import <Intents/INSendMessageIntent.h>
