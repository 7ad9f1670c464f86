#pragma once

// How messages name the objects of XIB and storyboard files, as markup built from their escaped texts.

#include "engine/XAXMLString.h"
#include "project/XAXIBReferences.h"
#include "project/XAXIBView.h"

// "<objcclass>Class</objcclass>", then " <string>label</string>" or, without an accessibility label,
// " <string>text</string>" (cut to 50 characters), then " (id <string>identifier</string>)". A missing class or
// identifier reads "(null)".
XAXMLString XAXIBViewMarkup(const XAXIBView &view);

// "<objcclass>Name</objcclass>", followed by " (superclass <objcclass>Super</objcclass>)" when the file names a
// superclass.
XAXMLString XAXIBClassReferenceMarkup(const XAXIBClassReference &reference);
