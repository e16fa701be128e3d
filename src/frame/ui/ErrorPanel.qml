import QtQuick

// Shown in place of content that failed to draw. "page" level: large, "Go Home" and
// "Try Again"; "feature" level: compact, "Try Again" only.
Item {
    id: root
    property string level: "page"
    signal tryAgain()
    signal goHome()

    implicitHeight: level === "page" ? 400 : 200
    implicitWidth: 400

    Column {
        anchors.centerIn: parent
        spacing: Theme.space(4)
        width: Math.min(parent.width - 2 * Theme.rem, 28 * Theme.rem)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.level === "page" ? 64 : 48
            height: width
            radius: width / 2
            color: Qt.rgba(0.71, 0.30, 0.30, 0.1)
            Icon {
                anchors.centerIn: parent
                name: "triangle-alert"
                size: parent.width / 2
                color: Theme.destructive
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Something went wrong")
            font.family: Theme.serif
            font.pixelSize: root.level === "page" ? Theme.text2xl : Theme.textLg
            font.bold: true
            color: Theme.foreground
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("An unexpected error occurred. Please try again.")
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            color: Theme.mutedForeground
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.space(2)
            AppButton {
                visible: root.level === "page"
                text: qsTr("Go Home")
                variant: "outline"
                onClicked: root.goHome()
            }
            AppButton {
                text: qsTr("Try Again")
                iconName: "refresh-cw"
                onClicked: root.tryAgain()
            }
        }
    }
}
