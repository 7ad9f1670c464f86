/* GameController.h: game controllers (their gamepad profiles, motion, light, battery and haptics), keyboards and mice
 * as input devices, the names of their physical inputs, and the view controller that keeps controller events from
 * reaching the interface. */
#import <Foundation/Foundation.h>

#import <GameController/GCExtern.h>
#import <GameController/GCColor.h>
#import <GameController/GCDevice.h>
#import <GameController/GCDeviceBattery.h>
#import <GameController/GCDeviceHaptics.h>
#import <GameController/GCDeviceLight.h>
#import <GameController/GCControllerElement.h>
#import <GameController/GCControllerAxisInput.h>
#import <GameController/GCControllerButtonInput.h>
#import <GameController/GCControllerDirectionPad.h>
#import <GameController/GCControllerTouchpad.h>
#import <GameController/GCDeviceCursor.h>
#import <GameController/GCMotion.h>
#import <GameController/GCPhysicalInputProfile.h>
#import <GameController/GCGamepad.h>
#import <GameController/GCExtendedGamepad.h>
#import <GameController/GCMicroGamepad.h>
#import <GameController/GCDirectionalGamepad.h>
#import <GameController/GCXboxGamepad.h>
#import <GameController/GCDualShockGamepad.h>
#import <GameController/GCDualSenseAdaptiveTrigger.h>
#import <GameController/GCDualSenseGamepad.h>
#import <GameController/GCInputNames.h>
#import <GameController/GCProductCategories.h>
#import <GameController/GCKeyCodes.h>
#import <GameController/GCKeyboardInput.h>
#import <GameController/GCKeyboard.h>
#import <GameController/GCMouseInput.h>
#import <GameController/GCMouse.h>
#import <GameController/GCController.h>
#import <GameController/GCEventViewController.h>
