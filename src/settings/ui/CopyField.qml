import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui

// A read-only text in a small monospaced font (all selected on click) with a copy button
// beside it whose icon turns into a check mark for two seconds after a successful copy.
RowLayout {
    id: root
    property alias text: field.text
    property alias field: field
    property alias copyButton: button
    property string copyLabel: qsTr("Copy")
    property bool copied: false
    // Returns whether the text reached the clipboard.
    property var copy: function() { return false }
    spacing: Theme.space(2)

    AppTextField {
        id: field
        objectName: root.objectName !== "" ? root.objectName + "Field" : ""
        Layout.fillWidth: true
        readOnly: true
        font.family: "monospace"
        font.pixelSize: Theme.textXs
        onReleased: selectAll()
        // The start of a long link is the telling part; show it while not selected.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        onWidthChanged: if (!activeFocus) cursorPosition = 0
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
            else
                cursorPosition = 0
        }
    }
    AppButton {
        id: button
        objectName: root.objectName !== "" ? root.objectName + "Copy" : ""
        variant: "outline"
        iconName: root.copied ? "check" : "copy"
        label: root.copyLabel
        onClicked: {
            if (root.copy()) {
                root.copied = true
                copiedTimer.restart()
            }
        }
    }
    Timer {
        id: copiedTimer
        interval: 2000
        onTriggered: root.copied = false
    }
}
