/*
 * Names resource types for display and formats a resource reference as its path followed by its
 * type name in parentheses.
 */
#include "project/XAXIBReferences.h"

std::string XAXIBResourceReference::nameForResourceType(int resourceType) {
    return resourceType == XAXIBResourceTypeImage ? "Image" : "";
}

std::string XAXIBResourceReference::description() const { return resourcePath_ + " (" + resourceTypeName() + ")"; }

