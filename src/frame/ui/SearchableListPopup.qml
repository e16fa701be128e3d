import QtQuick
import QtQuick.Controls

// A popover holding a search field over a virtualised list of texts; chosen texts carry a
// check mark. Choosing one emits `toggled` and keeps the list open.
Popup {
    id: root
    property var items: []
    property var selected: []
    property string placeholder: qsTr("Search...")
    property string emptyText: qsTr("No results.")
    signal toggled(string text)

    readonly property var shown: {
        const needle = search.text.trim().toLowerCase()
        return needle === "" ? items : items.filter(t => t.toLowerCase().indexOf(needle) >= 0)
    }

    width: 240
    padding: 0
    focus: true
    onOpened: { search.text = ""; search.forceActiveFocus() }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.popover
        border.width: 1
        border.color: Theme.border
    }

    contentItem: Column {
        Item {
            width: root.width
            height: 40
            Icon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 14
                color: Theme.mutedForeground
            }
            TextField {
                id: search
                objectName: "tagSearchField"
                x: 30
                width: parent.width - 36
                height: parent.height
                placeholderText: root.placeholder
                placeholderTextColor: Theme.mutedForeground
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                background: Item {}
                Keys.onEscapePressed: root.close()
            }
        }
        Rectangle { width: root.width; height: 1; color: Theme.border }
        Text {
            visible: root.shown.length === 0
            width: root.width
            height: 48
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.emptyText
            color: Theme.mutedForeground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
        }
        ListView {
            id: list
            visible: root.shown.length > 0
            width: root.width
            height: Math.min(contentHeight, 240) + 8
            topMargin: 4
            bottomMargin: 4
            clip: true
            model: root.shown
            ScrollBar.vertical: ThinScrollBar {}
            delegate: ItemDelegate {
                id: entry
                required property string modelData
                readonly property bool chosen: root.selected.indexOf(modelData) >= 0
                width: list.width - 8
                x: 4
                height: 32
                hoverEnabled: true
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: root.toggled(modelData)
                contentItem: Row {
                    spacing: 8
                    leftPadding: 4
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "check"
                        size: 14
                        color: Theme.foreground
                        opacity: entry.chosen ? 1 : 0
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: entry.width - 40
                        text: entry.modelData
                        elide: Text.ElideRight
                        color: Theme.foreground
                        font.family: Theme.sans
                        font.pixelSize: Theme.textSm
                    }
                }
                background: Rectangle {
                    radius: Theme.radius - 4
                    color: entry.hovered ? Theme.muted : "transparent"
                }
            }
        }
    }
}
