/*
 * Checks how deep elements nest below a node with a pugixml tree walker that stops at the first
 * element past XAXIB::kMaximumElementDepth, and words the message given for a refused document.
 */
#include "project/XAXMLNesting.h"

#include "project/XAXIB.h"

#include <cstddef>

bool XAXMLNestsTooDeep(pugi::xml_node node) {
    struct DepthWalker : pugi::xml_tree_walker {
        std::size_t limit = 0;
        bool tooDeep = false;
        bool for_each(pugi::xml_node &element) override {
            // depth() is 0 for the root element, so an element lies at depth() + 1.
            if (element.type() == pugi::node_element && static_cast<std::size_t>(depth()) + 1 > limit) {
                tooDeep = true;
                // Returning false ends the traversal at once, so no later element is visited.
                return false;
            }
            return true;
        }
    } walker;
    // Nodes other than elements, such as text, never count against the limit.
    walker.limit = XAXIB::kMaximumElementDepth;
    node.traverse(walker);
    return walker.tooDeep;
}

std::string XAXMLTooDeepReason() {
    return "The document nests elements more than " + std::to_string(XAXIB::kMaximumElementDepth) + " levels deep.";
}
