/*
 * Builds view records from the pugixml elements of an Interface Builder document and names the
 * class each view stands for. A record reads the object fields through XAXIBObject, then the
 * layout warnings, text and accessibility fields in readViewFields, and holds its subviews as
 * shared, immutable records. XAXIBViewCache builds a subview tree with an explicit stack, keyed by
 * the element's underlying pugixml object, so each element becomes one record however often it is
 * reached. The class-name tables and the set of known tags are function-local statics, built on
 * first call and then reused.
 */
#include "project/XAXIBView.h"

#include "core/XAString.h"
#include "core/XAXMLText.h"
#include "project/XAXIBXMLNode.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace {

// "yes" in any letter case.
bool isYes(const std::optional<std::string> &value) {
    // std::equal over both ranges also requires equal lengths, so "YES" and "Yes" match but "yess"
    // does not; an absent attribute is never yes.
    constexpr std::string_view yes = "yes";
    return value && std::equal(value->begin(), value->end(), yes.begin(), yes.end(),
                               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Both platforms name their most common views alike ("view", "button", "textField"), so the document's platform
// decides which class such a tag stands for.
bool belongsToOSXDocument(const pugi::xml_node &element) {
    // root() is the document node, so its first element child is the document's root element; only
    // that one element's "type" is read.
    for (const pugi::xml_node &child : element.root().children()) {
        if (child.type() == pugi::node_element) {
            // A missing "type" becomes "", which fails the prefix test, so the document counts as
            // iOS.
            return xa_valueOfAttribute(child, "type").value_or("").starts_with("com.apple.InterfaceBuilder3.Cocoa.");
        }
    }
    return false;
}

std::vector<pugi::xml_node> subviewElements(const pugi::xml_node &element) {
    return xa_childElements(xa_firstChildElementWithName(element, "subviews"));
}

} // namespace

// Keying by internal_object() makes two different xml_node handles to the same element find the
// same record.
std::shared_ptr<const XAXIBView> XAXIBViewCache::view(const pugi::xml_node &element) {
    if (auto found = views_.find(element.internal_object()); found != views_.end()) {
        return found->second;
    }
    // Post-order walk: a view is made once the records of all its subviews exist.
    std::vector<std::pair<pugi::xml_node, bool>> pending = {{element, false}};
    while (!pending.empty()) {
        // Copied, not bound by reference, because emplace_back below may reallocate the vector.
        const auto [node, subviewsQueued] = pending.back();
        // An element already recorded, earlier in this walk or by an earlier call, is dropped
        // without being built again.
        if (views_.count(node.internal_object()) != 0) {
            pending.pop_back();
            continue;
        }
        const std::vector<pugi::xml_node> children = subviewElements(node);
        if (!subviewsQueued) {
            // Set before the pushes, which could invalidate any reference into the vector.
            pending.back().second = true;
            for (const pugi::xml_node &child : children) {
                pending.emplace_back(child, false);
            }
            continue;
        }
        // Every child was pushed above this node and recorded before the node returned to the top,
        // so at() finds each one.
        std::vector<std::shared_ptr<const XAXIBView>> subviews;
        subviews.reserve(children.size());
        for (const pugi::xml_node &child : children) {
            subviews.push_back(views_.at(child.internal_object()));
        }
        // Constructed with new because the constructor is private and reachable only through
        // friendship; make_shared could not call it.
        views_.emplace(node.internal_object(),
                       std::shared_ptr<const XAXIBView>(new XAXIBView(node, std::move(subviews))));
        pending.pop_back();
    }
    return views_.at(element.internal_object());
}

XAXIBView::XAXIBView(const pugi::xml_node &element) : XAXIBObject(element) {
    // Each construction has its own cache, so records are shared only within this one subview
    // tree, and the element itself is never entered in it.
    XAXIBViewCache cache;
    for (const pugi::xml_node &child : subviewElements(element)) {
        directSubviews_.push_back(cache.view(child));
    }
    // The view fields are read after the subviews, through the same routine the cache's
    // constructor uses.
    readViewFields(element);
}

XAXIBView::XAXIBView(const pugi::xml_node &element, std::vector<std::shared_ptr<const XAXIBView>> directSubviews)
    : XAXIBObject(element), directSubviews_(std::move(directSubviews)) {
    readViewFields(element);
}

void XAXIBView::readViewFields(const pugi::xml_node &element) {
    // Recomputed for every view from the document's root element rather than passed down from the
    // parent.
    isInOSXDocument_ = belongsToOSXDocument(element);
    isMisplaced_ = isYes(xa_valueOfAttribute(element, "misplaced"));
    layoutIsAmbiguous_ = isYes(xa_valueOfAttribute(element, "ambiguous"));
    // Kept as written, with no value when the attribute is absent.
    text_ = xa_valueOfAttribute(element, "text");
    // Several configurations may be present; the last one is the one Interface Builder applies.
    for (const pugi::xml_node &child : xa_childElements(element)) {
        // A child lacking "key" compares unequal to the string and is skipped as well.
        if (std::string_view(child.name()) != "accessibility" ||
            xa_valueOfAttribute(child, "key") != "accessibilityConfiguration") {
            continue;
        }
        // All three fields come from the same matching element together; an earlier element's
        // values are not merged with a later one's.
        accessibilityLabel_ = xa_valueOfAttribute(child, "label");
        accessibilityHint_ = xa_valueOfAttribute(child, "hint");
        accessibilityIdentifier_ = xa_valueOfAttribute(child, "identifier");
    }
}

std::optional<std::string> XAXIBView::viewClassName() const {
    // An empty custom class name counts as none and falls through to the tag tables.
    if (customClassName() && !customClassName()->empty()) {
        return customClassName();
    }
    // The other platform's table is only a fallback: "button" in an OS X document gives NSButton,
    // while "customView" in an iOS document still gives NSView.
    const auto *first = isInOSXDocument_ ? &OSXViewTagNamesToClasses() : &iOSViewTagNamesToClasses();
    const auto *second = isInOSXDocument_ ? &iOSViewTagNamesToClasses() : &OSXViewTagNamesToClasses();
    for (const auto *table : {first, second}) {
        if (auto found = table->find(tagName()); found != table->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

std::string XAXIBView::description() const {
    // "(null)" stands in when neither a custom class nor either table names the view.
    return XAXIBObject::description() + " class:" + viewClassName().value_or("(null)");
}

bool XAXIBView::isOfClassOf(const XAXIBObject &other) const {
    // Any XAXIBView, including a subclass, counts as the same class as this one.
    return dynamic_cast<const XAXIBView *>(&other) != nullptr;
}

const std::map<std::string, std::string> &XAXIBView::iOSViewTagNamesToClasses() {
    // Built once on first call; C++ makes initialization of a function-local static run once even
    // when threads race.
    static const std::map<std::string, std::string> table = {
        {"view", "UIView"},
        {"imageView", "UIImageView"},
        {"scrollView", "UIScrollView"},
        {"tableView", "UITableView"},
        {"tableViewCell", "UITableViewCell"},
        {"tableViewCellContentView", "UIView"},
        {"collectionView", "UICollectionView"},
        {"button", "UIButton"},
        {"label", "UILabel"},
        {"segmentedControl", "UISegmentedControl"},
        {"textField", "UITextField"},
        {"textView", "UITextView"},
        {"slider", "UISlider"},
        {"switch", "UISwitch"},
        {"activityIndicatorView", "UIActivityIndicatorView"},
        {"progressView", "UIProgressView"},
        {"pageControl", "UIPageControl"},
        {"stepper", "UIStepper"},
        {"webView", "UIWebView"},
        {"mapView", "MKMapView"},
        {"glkView", "GLKView"},
        {"datePicker", "UIDatePicker"},
        {"pickerView", "UIPickerView"},
        {"adBannerView", "ADBannerView"},
    };
    return table;
}

const std::map<std::string, std::string> &XAXIBView::OSXViewTagNamesToClasses() {
    static const std::map<std::string, std::string> table = {
        {"view", "NSView"},
        {"customView", "NSView"},
        {"button", "NSButton"},
        {"textField", "NSTextField"},
        {"searchField", "NSSearchField"},
        {"tokenField", "NSTokenField"},
        {"secureTextField", "NSSecureTextField"},
        {"comboBox", "NSComboBox"},
        {"datePicker", "NSDatePicker"},
        {"scrollView", "NSScrollView"},
        {"clipView", "NSClipView"},
        {"textView", "NSTextView"},
        {"scroller", "NSScroller"},
        {"popUpButton", "NSPopUpButton"},
        {"segmentedControl", "NSSegmentedControl"},
        {"matrix", "NSMatrix"},
        {"imageView", "NSImageView"},
        {"colorWell", "NSColorWell"},
        {"stepper", "NSStepper"},
        {"levelIndicator", "NSLevelIndicator"},
        {"pathControl", "NSPathControl"},
        {"slider", "NSSlider"},
        {"form", "NSForm"},
        {"progressIndicator", "NSProgressIndicator"},
        {"tableView", "NSTableView"},
        {"tableHeaderView", "NSTableHeaderView"},
        {"outlineView", "NSOutlineView"},
        {"browser", "NSBrowser"},
        {"collectionView", "NSCollectionView"},
        {"predicateEditor", "NSPredicateEditor"},
        {"ruleEditor", "NSRuleEditor"},
        {"openGLView", "NSOpenGLView"},
        {"splitView", "NSSplitView"},
        {"tabView", "NSTabView"},
        {"box", "NSBox"},
        {"stackView", "NSStackView"},
        {"abPeoplePickerView", "ABPeoplePickerView"},
        {"abPersonView", "ABPersonView"},
        {"amPathPopUpButton", "AMPathPopUpButton"},
        {"amWorkflowView", "AMWorkflowView"},
        {"amTokenField", "AMTokenField"},
        {"avPlayerView", "AVPlayerView"},
        {"ikScannerDeviceView", "IKScannerDeviceView"},
        {"ikCameraDeviceView", "IKCameraDeviceView"},
        {"ikDeviceBrowserView", "IKDeviceBrowserView"},
        {"ikImageView", "IKImageView"},
        {"ikImageBrowserView", "IKImageBrowserView"},
        {"mapView", "MKMapView"},
        {"osaDictionaryScriptView", "OSADictionaryScriptView"},
        {"osaDictionaryView", "OSADictionaryView"},
        {"osaSplitView", "OSASplitView"},
        {"pdfThumbnailView", "PDFThumbnailView"},
        {"pdfView", "PDFView"},
        {"qcCompositionParameterView", "QCCompositionParameterView"},
        {"qcCompositionPickerView", "QCCompositionPickerView"},
        {"qcView", "QCView"},
        {"sceneView", "SCNView"},
        {"webView", "WebView"},
    };
    return table;
}

const std::set<std::string> &XAXIBView::knownViewTagNames() {
    // The lambda runs once; a tag known to both platforms, such as "view", appears in the set only
    // once.
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (const auto *table : {&iOSViewTagNamesToClasses(), &OSXViewTagNamesToClasses()}) {
            for (const auto &entry : *table) {
                all.insert(entry.first);
            }
        }
        return all;
    }();
    return names;
}
