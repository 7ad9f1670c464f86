/* StoreKit.h: in-app purchases: products and their requests, payments and the transaction queue, receipts, and the
   request for an App Store review. */
#ifndef STOREKIT_H
#define STOREKIT_H

#import <StoreKit/StoreKitDefines.h>
#import <StoreKit/SKError.h>
#import <StoreKit/SKRequest.h>
#import <StoreKit/SKProduct.h>
#import <StoreKit/SKProductsRequest.h>
#import <StoreKit/SKPayment.h>
#import <StoreKit/SKPaymentTransaction.h>
#import <StoreKit/SKPaymentQueue.h>
#import <StoreKit/SKReceiptRefreshRequest.h>
#import <StoreKit/SKStoreReviewController.h>

#endif /* STOREKIT_H */
