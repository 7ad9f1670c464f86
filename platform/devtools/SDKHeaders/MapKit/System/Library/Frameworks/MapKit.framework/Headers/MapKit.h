/* MapKit.h: maps, their geometry, annotations, overlays, cameras, the views that show them and the snapshots that
   render them into images. */
#import <MapKit/MKFoundation.h>
#import <MapKit/MKGeometry.h>
#import <MapKit/MKAnnotation.h>
#import <MapKit/MKShape.h>
#import <MapKit/MKPointAnnotation.h>
#import <MapKit/MKUserLocation.h>
#import <MapKit/MKAnnotationView.h>
#import <MapKit/MKPinAnnotationView.h>
#import <MapKit/MKOverlay.h>
#import <MapKit/MKMapCamera.h>
#import <MapKit/MKMapView.h>
#import <MapKit/MKMapSnapshotOptions.h>
#import <MapKit/MKMapSnapshotter.h>
