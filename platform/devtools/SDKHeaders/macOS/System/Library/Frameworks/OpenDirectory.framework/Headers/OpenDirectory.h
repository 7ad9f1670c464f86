/* OpenDirectory.h: the directory services of macOS: sessions, nodes, queries and the records they find. */
#import <Foundation/Foundation.h>
#import <CFOpenDirectory/CFOpenDirectory.h>
#import <OpenDirectory/ODSession.h>
#import <OpenDirectory/ODNode.h>
#import <OpenDirectory/ODQuery.h>
#import <OpenDirectory/ODRecord.h>

FOUNDATION_EXPORT NSString *const ODFrameworkErrorDomain;
