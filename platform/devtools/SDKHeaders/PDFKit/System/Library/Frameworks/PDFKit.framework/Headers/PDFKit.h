/* PDFKit.h: PDF documents, their pages, selections and annotations, and the views that show them and their
 * thumbnails. */
#import <PDFKit/PDFKitPlatform.h>
#import <PDFKit/PDFPage.h>
#import <PDFKit/PDFSelection.h>
#import <PDFKit/PDFAnnotation.h>
#import <PDFKit/PDFDocument.h>
#import <PDFKit/PDFView.h>
#import <PDFKit/PDFThumbnailView.h>
