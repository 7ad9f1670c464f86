/* Automator.h: actions of Automator workflows, bundled actions with their views and parameters, and workflows that
   an application runs. */
#import <Foundation/Foundation.h>
#import <Automator/AMAction.h>
#import <Automator/AMBundleAction.h>
#import <Automator/AMWorkflow.h>
#import <Automator/AutomatorErrors.h>
