import QtQuick
import QtQuick.Controls

// A menu opened from a trigger button: openBelow(button) places it under the button,
// aligned to the button's left edge or, with alignRight, its right edge. Fill it with
// AppMenuItem and AppMenuSeparator. While open, `openFor` names the button it belongs to.
AppMenu {
    id: root
    property bool alignRight: false
    property Item openFor

    function openBelow(button) {
        openFor = button
        popup(button, alignRight ? button.width - width : 0, button.height + 4)
    }
    onClosed: openFor = null
}
