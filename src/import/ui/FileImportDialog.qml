import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.Import

// "Import Recipes": choose or drop an archive, watch it import, read the outcome.
AppDialog {
    id: root
    objectName: "fileImportDialog"
    title: qsTr("Import Recipes")
    description: qsTr("Import your recipes from Paprika or other supported apps.")
    canClose: model.state !== "importing"
    readonly property FileImportModel model: importModel
    width: Math.min(32 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)

    onClosed: importModel.reset()

    FileImportModel {
        id: importModel
        objectName: "fileImportModel"
        onUnsupportedFile: message => alert.show(message)
    }

    Column {
        width: parent.width
        // ---- idle: the drop zone ----
        Rectangle {
            id: dropZone
            objectName: "dropZone"
            visible: importModel.state === "idle"
            width: parent.width
            height: 200
            radius: Theme.radius
            color: dropArea.containsDrag ? Qt.rgba(0.77, 0.44, 0.31, 0.08) : "transparent"
            border.width: 2
            border.color: dropArea.containsDrag ? Theme.primary : Theme.border
            Accessible.role: Accessible.Button
            Accessible.name: importModel.hasFile ? importModel.fileName
                                                 : qsTr("Drop your file here or click to browse")

            DropArea {
                id: dropArea
                anchors.fill: parent
                onDropped: drop => {
                    if (drop.hasUrls && drop.urls.length > 0) {
                        importModel.dropFile(drop.urls[0])
                        drop.accept()
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !importModel.hasFile
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: importModel.browse()
            }

            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8
                visible: !importModel.hasFile
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "upload"
                    size: 40
                    color: dropArea.containsDrag ? Theme.primary : Theme.mutedForeground
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Drop your file here or click to browse")
                    color: Theme.foreground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "supportedText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Supports: %1").arg(importModel.supportedFormats)
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textXs
                }
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 6
                visible: importModel.hasFile
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "file-archive"
                    size: 40
                    color: Theme.primary
                }
                Text {
                    objectName: "chosenFileName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    text: importModel.fileName
                    color: Theme.foreground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "chosenFileSize"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: importModel.fileSize
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textXs
                }
                AppButton {
                    objectName: "chooseDifferentButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    variant: "ghost"
                    text: qsTr("Choose different file")
                    onClicked: importModel.clearFile()
                }
            }
        }

        // ---- importing ----
        Column {
            objectName: "importingView"
            visible: importModel.state === "importing"
            width: parent.width
            spacing: 10
            topPadding: 12
            bottomPadding: 12
            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                objectName: "progressTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: importModel.progressTitle
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textBase
                font.weight: Font.Medium
            }
            Text {
                objectName: "progressCount"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: importModel.progressCount
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
            }
            Text {
                objectName: "progressDetail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                visible: text !== ""
                text: importModel.progressDetail
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textXs
            }
            Rectangle {
                objectName: "progressBar"
                width: parent.width
                height: 8
                radius: 4
                color: Theme.muted
                Rectangle {
                    width: parent.width * importModel.progressFraction
                    height: parent.height
                    radius: 4
                    color: Theme.primary
                }
            }
        }

        // ---- complete ----
        Column {
            objectName: "completeView"
            visible: importModel.state === "complete"
            width: parent.width
            spacing: 10
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: importModel.success ? "circle-check" : "triangle-alert"
                size: 44
                color: importModel.success ? "#3f8f5a" : "#c9892b"
            }
            Text {
                objectName: "completeTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: importModel.success ? qsTr("Import Complete!") : qsTr("Import Finished with Errors")
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textLg
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "completeSummary"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: importModel.failed > 0
                      ? qsTr("Successfully imported <b>%1</b> recipes (%2 failed)")
                            .arg(importModel.imported).arg(importModel.failed)
                      : qsTr("Successfully imported <b>%1</b> recipes").arg(importModel.imported)
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
            }
            Rectangle {
                objectName: "errorBox"
                visible: importModel.errorLines.length > 0
                width: parent.width
                height: Math.min(errorColumn.implicitHeight + 16, 160)
                radius: Theme.radius
                color: Qt.rgba(0.71, 0.30, 0.30, 0.06)
                border.color: Qt.rgba(0.71, 0.30, 0.30, 0.3)
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                    contentHeight: errorColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ThinScrollBar {}
                    Column {
                        id: errorColumn
                        width: parent.width
                        spacing: 2
                        Text {
                            text: qsTr("Errors:")
                            color: Theme.destructive
                            font.family: Theme.sans
                            font.pixelSize: Theme.textXs
                            font.weight: Font.DemiBold
                        }
                        Repeater {
                            model: importModel.errorLines
                            Text {
                                required property string modelData
                                width: errorColumn.width
                                wrapMode: Text.Wrap
                                text: modelData
                                color: Theme.destructive
                                font.family: Theme.sans
                                font.pixelSize: Theme.textXs
                            }
                        }
                        Text {
                            objectName: "moreErrors"
                            visible: importModel.moreErrors > 0
                            text: qsTr("...and %1 more").arg(importModel.moreErrors)
                            color: Theme.destructive
                            font.family: Theme.sans
                            font.pixelSize: Theme.textXs
                            font.italic: true
                        }
                    }
                }
            }
        }

    }

    footer: [
        AppButton {
            objectName: "cancelButton"
            visible: importModel.state === "idle"
            variant: "outline"
            text: qsTr("Cancel")
            onClicked: root.close()
        },
        AppButton {
            objectName: "importButton"
            visible: importModel.state === "idle"
            enabled: importModel.hasFile
            text: qsTr("Import")
            onClicked: importModel.startImport()
        },
        AppButton {
            objectName: "importMoreButton"
            visible: importModel.state === "complete"
            variant: "outline"
            text: qsTr("Import More")
            onClicked: importModel.importMore()
        },
        AppButton {
            objectName: "doneButton"
            visible: importModel.state === "complete"
            text: qsTr("Done")
            onClicked: root.close()
        }
    ]

    // The modal alert for a file of another kind; the previous choice stays.
    AppDialog {
        id: alert
        objectName: "unsupportedAlert"
        property string message
        function show(text) {
            message = text
            open()
        }
        title: qsTr("Unsupported file")
        description: message
        width: Math.min(26 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)
        footer: AppButton {
            objectName: "alertOkButton"
            text: qsTr("OK")
            onClicked: alert.close()
        }
    }
}
