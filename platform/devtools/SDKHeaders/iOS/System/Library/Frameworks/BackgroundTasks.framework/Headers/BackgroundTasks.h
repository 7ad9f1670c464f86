/* BackgroundTasks.h: work the system runs while the app is in the background: requests to refresh the app's content
   or to process data, registered by identifier and scheduled by the system. */
#import <BackgroundTasks/BGDefines.h>
#import <BackgroundTasks/BGTask.h>
#import <BackgroundTasks/BGTaskRequest.h>
#import <BackgroundTasks/BGTaskScheduler.h>
