import QtQuick
import QtQuick.Controls

// A drop-down select of the kit. The model is a list of {text, value}; `value` is the chosen
// value, and `activated` carries the value the user picked.
ComboBox {
    id: root
    property string value
    signal picked(string value)

    textRole: "text"
    valueRole: "value"
    // Set from `value` whenever it or the model changes, so that a model arriving after the
    // value selects it too (a binding on indexOfValue has no model change to follow).
    function selectValue() {
        currentIndex = count > 0 ? Math.max(0, indexOfValue(value)) : -1;
    }
    onValueChanged: selectValue()
    onCountChanged: selectValue()
    onModelChanged: selectValue()
    Component.onCompleted: selectValue()
    onActivated: index => root.picked(valueAt(index))
    implicitHeight: 36
    implicitWidth: 170
    font.family: Theme.sans
    font.pixelSize: Theme.textSm
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 32
    Accessible.name: displayText

    contentItem: Text {
        text: root.displayText
        font: root.font
        color: Theme.foreground
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: root.width - width - 10
        y: (root.height - height) / 2
        name: "chevron-down"
        size: 16
        color: Theme.mutedForeground
    }
    background: Rectangle {
        radius: Theme.radius
        color: root.hovered ? Theme.muted : Theme.card
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? Theme.primary : Theme.input
    }
    delegate: ItemDelegate {
        id: option
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : root.width
        height: 34
        hoverEnabled: true
        highlighted: root.highlightedIndex === index
        contentItem: Row {
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: 14
                color: Theme.foreground
                opacity: root.currentIndex === option.index ? 1 : 0
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: option.modelData.text
                font: root.font
                color: Theme.foreground
            }
        }
        background: Rectangle {
            radius: Theme.radius - 4
            color: option.highlighted || option.hovered ? Theme.muted : "transparent"
        }
    }
    popup: Popup {
        y: root.height + 4
        width: Math.max(root.width, 180)
        padding: 4
        implicitHeight: contentItem.implicitHeight + 8
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.radius
            color: Theme.popover
            border.width: 1
            border.color: Theme.border
        }
    }
}
