import QtQuick
import QtQuick.Layouts
import Pantrel.Ui

// A calendar's heading with "previous", "Today" and "next" buttons.
RowLayout {
    id: root
    property string title
    property string previousLabel
    property string nextLabel
    signal previous()
    signal next()
    signal today()
    spacing: 8

    Text {
        objectName: "calendarTitle"
        Layout.fillWidth: true
        text: root.title
        elide: Text.ElideRight
        font.family: Theme.serif
        font.pixelSize: Theme.text2xl
        font.weight: Font.DemiBold
        color: Theme.foreground
    }
    AppButton {
        objectName: "previousButton"
        variant: "outline"
        iconName: "chevron-left"
        label: root.previousLabel
        onClicked: root.previous()
    }
    AppButton {
        objectName: "todayButton"
        variant: "outline"
        text: qsTr("Today")
        onClicked: root.today()
    }
    AppButton {
        objectName: "nextButton"
        variant: "outline"
        iconName: "chevron-right"
        label: root.nextLabel
        onClicked: root.next()
    }
}
