#pragma once

// How deep the elements of a project's XML documents (XIBs, storyboards, workspaces, schemes) may nest: as deep as
// XAXIB::kMaximumElementDepth. No real document comes near the bound; deeper ones are refused as bad input, since code
// that walks their elements recursively (subview trees, a workspace's groups) could exhaust a thread's stack.

#include <pugixml.hpp>

#include <string>

// Whether an element below the node lies deeper than the bound (the document's root element at level 1); walked
// without recursion.
bool XAXMLNestsTooDeep(pugi::xml_node node);

// The reason a document nested deeper than the bound is refused: "The document nests elements more than 1000 levels
// deep."
std::string XAXMLTooDeepReason();
