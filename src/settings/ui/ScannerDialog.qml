import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Pantrel.Ui
import Pantrel.Settings

// Reads another device's sync code: the camera's picture with the scanned square marked,
// or a picture of the code from a file or the clipboard. Closes with the first text found.
AppDialog {
    id: root
    objectName: "scannerDialog"
    title: qsTr("Scan QR Code")
    description: qsTr("Point your camera at a Pantrel sync QR code to sync your data.")
    width: Math.min(26 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)

    // The first text read from a code; the page turns it into a phrase or the invalid toast.
    signal scanned(string text)
    signal openImageRequested()
    signal clipboardRequested()
    // "Try Again": the page opens the dialog again a moment later.
    signal retryRequested()

    property bool starting: false

    onOpened: {
        starting = true
        startTimer.restart()
    }
    onClosed: {
        startTimer.stop()
        starting = false
        camera.stop()
    }

    QrCameraScanner {
        id: camera
        objectName: "cameraScanner"
        onDecoded: text => {
            root.close()
            root.scanned(text)
        }
    }
    Timer {
        id: startTimer
        interval: 150
        onTriggered: {
            root.starting = false
            camera.start(viewfinder)
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: Theme.space(3)

        Rectangle {
            id: frame
            objectName: "viewfinderFrame"
            Layout.fillWidth: true
            Layout.preferredHeight: width
            radius: Theme.radius
            color: "#1f1a16"
            clip: true

            VideoOutput {
                id: viewfinder
                objectName: "viewfinder"
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
                visible: camera.state === "running"
            }
            // The square the decoder reads: 70 % of the smaller side.
            Rectangle {
                anchors.centerIn: parent
                width: Math.floor(Math.min(parent.width, parent.height) * 0.7)
                height: width
                color: "transparent"
                radius: 8
                border.width: 2
                border.color: "#ccffffff"
                visible: camera.state === "running"
            }
            Text {
                objectName: "startingText"
                anchors.centerIn: parent
                visible: root.starting
                text: qsTr("Starting camera...")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: "#ffffff"
            }
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.space(6)
                visible: camera.state === "failed"
                spacing: Theme.space(3)
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "camera-off"
                    size: 32
                    color: "#ffffff"
                }
                Text {
                    objectName: "cameraMessage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: camera.message
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    color: "#ffffff"
                }
                AppButton {
                    objectName: "tryAgainButton"
                    Layout.alignment: Qt.AlignHCenter
                    variant: "secondary"
                    text: qsTr("Try Again")
                    onClicked: {
                        camera.stop()
                        root.close()
                        root.retryRequested()
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.space(2)
            WideButton {
                objectName: "openImageButton"
                Layout.fillWidth: true
                variant: "outline"
                iconName: "image"
                text: qsTr("Open Image...")
                onClicked: {
                    root.close()
                    root.openImageRequested()
                }
            }
            WideButton {
                objectName: "pasteImageButton"
                Layout.fillWidth: true
                variant: "outline"
                iconName: "clipboard-paste"
                text: qsTr("Paste Image")
                onClicked: {
                    root.close()
                    root.clipboardRequested()
                }
            }
        }
        WideButton {
            objectName: "scannerCancelButton"
            Layout.fillWidth: true
            variant: "outline"
            text: qsTr("Cancel")
            onClicked: root.close()
        }
    }
}
