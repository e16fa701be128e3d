import QtQuick
import QtQuick.Controls
import Pantrel.Ui

// The update banner: shown only while an update is available, downloading or ready.
Card {
    id: root
    objectName: "updateBanner"
    property var controller: null
    readonly property string state_: controller ? controller.state : "idle"
    visible: state_ === "available" || state_ === "downloading" || state_ === "ready"
    height: 64
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    Rectangle {  // shadow
        z: -1
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: -4
        radius: parent.radius
        color: "#1a3d3129"
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: Theme.rem
        anchors.rightMargin: Theme.space(2)
        spacing: Theme.space(3)

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "refresh-cw"
            size: 18
            color: Theme.primary
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 18 - actions.width - 2 * parent.spacing
            spacing: 6
            Text {
                id: message
                objectName: "updateMessage"
                width: parent.width
                elide: Text.ElideRight
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
                color: Theme.foreground
                text: {
                    switch (root.state_) {
                    case "available": return qsTr("Version %1 is available").arg(root.controller.version)
                    case "downloading": return qsTr("Downloading update...")
                    case "ready": return qsTr("Update ready — restarting...")
                    default: return ""
                    }
                }
            }
            ProgressBar {
                visible: root.state_ === "downloading"
                width: parent.width
                from: 0
                to: 100
                value: root.controller ? root.controller.progress : 0
                background: Rectangle { implicitHeight: 6; radius: 3; color: Theme.secondary }
                contentItem: Item {
                    Rectangle {
                        width: parent.width * (root.controller ? root.controller.progress : 0) / 100
                        height: parent.height
                        radius: 3
                        color: Theme.primary
                    }
                }
            }
        }
        Row {
            id: actions
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.space(1)
            visible: root.state_ === "available"
            width: visible ? implicitWidth : 0
            AppButton {
                text: qsTr("Update")
                onClicked: root.controller.install()
            }
            AppButton {
                variant: "ghost"
                iconName: "x"
                label: qsTr("Dismiss")
                onClicked: root.controller.dismiss()
            }
        }
    }
}
