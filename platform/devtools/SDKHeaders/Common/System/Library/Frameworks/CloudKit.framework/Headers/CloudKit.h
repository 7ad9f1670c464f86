/* CloudKit.h: an app's containers of iCloud databases: records and their zones, queries, subscriptions and the
 * operations that fetch and modify them. */
#import <CloudKit/CKDefines.h>
#import <CloudKit/CKContainer.h>
#import <CloudKit/CKDatabase.h>
#import <CloudKit/CKServerChangeToken.h>
#import <CloudKit/CKRecordZoneID.h>
#import <CloudKit/CKRecordZone.h>
#import <CloudKit/CKRecordID.h>
#import <CloudKit/CKRecord.h>
#import <CloudKit/CKAsset.h>
#import <CloudKit/CKReference.h>
#import <CloudKit/CKQuery.h>
#import <CloudKit/CKNotification.h>
#import <CloudKit/CKSubscription.h>
#import <CloudKit/CKError.h>
#import <CloudKit/CKOperation.h>
#import <CloudKit/CKDatabaseOperation.h>
#import <CloudKit/CKFetchRecordsOperation.h>
#import <CloudKit/CKModifyRecordsOperation.h>
#import <CloudKit/CKQueryOperation.h>
#import <CloudKit/CKFetchRecordZonesOperation.h>
#import <CloudKit/CKModifyRecordZonesOperation.h>
#import <CloudKit/CKFetchRecordChangesOperation.h>
#import <CloudKit/CKFetchRecordZoneChangesOperation.h>
#import <CloudKit/CKFetchDatabaseChangesOperation.h>
#import <CloudKit/CKModifySubscriptionsOperation.h>
