// Turns the page's file names and code symbols into links that the application opens, and the rule name into the
// action that configures the rule. The application exposes itself to the page as window.tessaryNativeApp. The links
// take the keyboard focus in the page's order, so that Tab and Shift+Tab step through them and Return follows the
// focused one as a click does.
(function () {
  "use strict";

  function app() {
    return window.tessaryNativeApp;
  }

  function openLink(text, type, ref, line, column) {
    var native = app();
    if (native && native.openLink_ofType_ref_line_column_) {
      native.openLink_ofType_ref_line_column_(text, type, ref, line, column);
    }
  }

  // The code tags of the markup whose text names a symbol the documentation browser can look up.
  var symbolTypes = ["objcclass", "objcmethod", "objcproperty", "objcprotocol", "cfunction", "cmacro", "typedef"];

  // Every element that the page opens.
  var linkSelector = [".tessary-filepath", ".tessary-rulename"].concat(symbolTypes.map(function (type) {
    return "code.tessary-" + type;
  })).join(", ");

  function symbolType(element) {
    for (var i = 0; i < symbolTypes.length; i++) {
      if (element.classList.contains("tessary-" + symbolTypes[i])) {
        return symbolTypes[i];
      }
    }
    return null;
  }

  function follow(element) {
    if (element.classList.contains("tessary-filepath")) {
      // A file link's text is the path; the line counts from 1, the column from 0.
      var path = element.getAttribute("data-path") || element.textContent;
      openLink(path, "filepath", undefined, parseInt(element.getAttribute("data-line") || "1", 10),
               parseInt(element.getAttribute("data-column") || "0", 10));
    } else if (element.classList.contains("tessary-rulename")) {
      var native = app();
      if (native && native.invokeGenericAction_withParameter_) {
        native.invokeGenericAction_withParameter_("configure-rule", element.getAttribute("data-rule") || "");
      }
    } else {
      openLink(element.textContent, symbolType(element), undefined, undefined, undefined);
    }
  }

  function onClick(event) {
    var element = event.target.closest(linkSelector);
    if (element) {
      follow(element);
      event.preventDefault();
    }
  }

  function onKeyDown(event) {
    var plainReturn = event.key === "Enter" && !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    if (plainReturn && event.target.matches && event.target.matches(linkSelector)) {
      follow(event.target);
      event.preventDefault();
    }
  }

  function makeLinksFocusable() {
    var links = document.querySelectorAll(linkSelector);
    for (var i = 0; i < links.length; i++) {
      links[i].tabIndex = 0;
      links[i].setAttribute("role", "link");
    }
  }

  document.addEventListener("click", onClick, false);
  document.addEventListener("keydown", onKeyDown, false);
  document.addEventListener("DOMContentLoaded", makeLinksFocusable, false);
})();
