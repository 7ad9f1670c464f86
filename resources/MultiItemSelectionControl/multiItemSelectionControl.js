// The selection control's page. Native code calls the methods of "multiItemSelectionControl"; a click toggles an
// item and tells "tessaryNativeApp" the new selection. The items take the keyboard focus in turn (Tab, Shift+Tab),
// and Space or Return toggles the focused one as a click does.
var multiItemSelectionControl = (function () {
    var items = [];
    var selected = {};
    var tooltips = {};

    function container() {
        return document.getElementById("items");
    }

    function render() {
        var root = container();
        if (!root) {
            return;
        }
        root.textContent = "";
        items.forEach(function (item) {
            var element = document.createElement("span");
            element.className = "item" + (selected[item] ? " selected" : "");
            element.textContent = item;
            element.setAttribute("data-item", item);
            if (tooltips[item]) {
                element.title = tooltips[item];
            }
            element.tabIndex = 0;
            element.setAttribute("role", "checkbox");
            element.setAttribute("aria-checked", selected[item] ? "true" : "false");
            element.addEventListener("click", function () {
                toggle(item);
            });
            element.addEventListener("keydown", function (event) {
                var plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
                if (plain && (event.key === " " || event.key === "Enter")) {
                    event.preventDefault();
                    toggle(item);
                    focusItem(item); // the toggle drew the items anew
                }
            });
            root.appendChild(element);
        });
    }

    function focusItem(item) {
        var elements = container().children;
        for (var i = 0; i < elements.length; i++) {
            if (elements[i].getAttribute("data-item") === item) {
                elements[i].focus();
            }
        }
    }

    function getSelectedItems() {
        return items.filter(function (item) {
            return selected[item] === true;
        });
    }

    function toggle(item) {
        selected[item] = !selected[item];
        render();
        if (window.tessaryNativeApp) {
            window.tessaryNativeApp.multiItemSelectionControlSelectedItemsDidChange_(getSelectedItems());
        }
    }

    document.addEventListener("DOMContentLoaded", render);
    document.addEventListener("selectstart", function (event) {
        event.preventDefault();
    });

    return {
        setItems: function (newItems) {
            items = (newItems || []).slice();
            render();
        },
        setTooltipsForItems: function (pairs) {
            tooltips = {};
            (pairs || []).forEach(function (pair) {
                tooltips[pair[0]] = pair[1];
            });
            render();
        },
        setSelectedItems: function (newSelection) {
            selected = {};
            (newSelection || []).forEach(function (item) {
                selected[item] = true;
            });
            render();
        },
        getSelectedItems: getSelectedItems
    };
})();
