import QtQuick
import QtQuick.Layouts
import Pantrel.Ui

// One running timer: its label, the time left and its buttons.
Rectangle {
    id: root
    property var timer
    signal toggle()
    signal reset()
    signal dismiss()

    objectName: "timerChip"
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 44
    radius: 22
    color: timer.isFinished ? Theme.primary : Theme.card
    border.width: 1
    border.color: timer.isFinished ? Theme.primary : Theme.border

    SequentialAnimation on opacity {
        running: root.timer.isFinished
        loops: Animation.Infinite
        NumberAnimation { to: 0.6; duration: 500 }
        NumberAnimation { to: 1; duration: 500 }
        onStopped: root.opacity = 1
    }

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Icon {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            name: "timer"
            size: 18
            color: root.timer.isFinished ? Theme.primaryForeground : Theme.primary
        }
        Text {
            text: root.timer.label
            color: root.timer.isFinished ? Theme.primaryForeground : Theme.foreground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
        }
        Text {
            objectName: "timerRemaining"
            text: root.timer.remaining
            color: root.timer.isFinished ? Theme.primaryForeground : Theme.foreground
            font.family: Theme.sans
            font.pixelSize: Theme.textLg
            font.weight: Font.DemiBold
        }
        AppButton {
            visible: !root.timer.isFinished
            variant: "ghost"
            implicitWidth: 32
            implicitHeight: 32
            iconName: root.timer.isRunning ? "pause" : "play"
            label: root.timer.isRunning ? qsTr("Pause timer") : qsTr("Resume timer")
            focusPolicy: Qt.NoFocus
            onClicked: root.toggle()
        }
        AppButton {
            visible: !root.timer.isFinished
            variant: "ghost"
            implicitWidth: 32
            implicitHeight: 32
            iconName: "rotate-ccw"
            label: qsTr("Reset timer")
            focusPolicy: Qt.NoFocus
            onClicked: root.reset()
        }
        AppButton {
            visible: root.timer.isFinished
            variant: "ghost"
            implicitWidth: 32
            implicitHeight: 32
            iconName: "x"
            label: qsTr("Dismiss timer")
            focusPolicy: Qt.NoFocus
            onClicked: root.dismiss()
        }
    }
}
