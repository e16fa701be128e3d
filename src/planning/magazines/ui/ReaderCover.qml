import QtQuick
import Pantrel.Ui

// The reader's cover: the picture beside the text from 1024 px, behind it (faint) below.
Item {
    id: root
    objectName: "readerCover"
    property var magazine: ({})
    property int count: 0
    property bool wide: true
    property bool canDelete: false
    property string coverImageId
    signal startReading()
    signal deleteRequested()

    // Below 1024 px: the picture blurred and faint behind the centred text.
    MagazineImage {
        anchors.fill: parent
        visible: !root.wide && root.coverImageId !== ""
        imageId: root.wide ? "" : root.coverImageId
        blurred: true
        opacity: 0.15
        color: "transparent"
    }
    // From 1024 px: the picture, or a tinted panel, fills the left half.
    Rectangle {
        id: picturePanel
        visible: root.wide
        width: root.wide ? parent.width / 2 : 0
        height: parent.height
        color: Qt.tint(Theme.muted, "#26c4704f")
        Icon {
            anchors.centerIn: parent
            visible: root.coverImageId === ""
            name: "image"
            size: 48
            color: Theme.accent
            opacity: 0.6
        }
        MagazineImage {
            objectName: "coverPicture"
            anchors.fill: parent
            visible: root.coverImageId !== ""
            imageId: root.wide ? root.coverImageId : ""
        }
    }

    Column {
        id: text
        readonly property real area: root.wide ? root.width / 2 : root.width
        x: (root.wide ? root.width / 2 : 0) + (area - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(area - 2 * Theme.space(10), 30 * Theme.rem)
        spacing: Theme.space(4)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64; height: 64; radius: 32
            color: Qt.tint(Theme.muted, "#33c4704f")
            Icon { anchors.centerIn: parent; name: "book-open"; size: 28; color: Theme.primary }
        }
        Text {
            objectName: "coverTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.magazine.name || ""
            font.family: Theme.serif
            font.pixelSize: 44
            font.bold: true
            color: Theme.foreground
        }
        Text {
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.magazine.description || ""
            font.family: Theme.sans
            font.pixelSize: Theme.textLg
            color: Theme.mutedForeground
        }
        Text {
            objectName: "coverCount"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            // English picks the text by its own rule; each has every language's plural forms.
            text: root.count === 1 ? qsTr("%n Recipe", "", root.count)
                                   : qsTr("%n Recipes", "", root.count)
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            font.capitalization: Font.SmallCaps
            font.letterSpacing: 2
            color: Theme.accent
        }
        Item { width: 1; height: Theme.space(2) }
        AppButton {
            objectName: "startReadingButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Start Reading")
            iconName: "arrow-right"
            onClicked: root.startReading()
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Swipe to navigate")
            font.family: Theme.sans
            font.pixelSize: Theme.textXs
            color: Theme.mutedForeground
        }
        AppButton {
            objectName: "deleteMagazineButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.canDelete
            variant: "ghost"
            text: qsTr("Delete Magazine")
            iconName: "trash-2"
            iconSize: 14
            font.pixelSize: Theme.textXs
            opacity: 0.7
            onClicked: root.deleteRequested()
        }
    }
}
