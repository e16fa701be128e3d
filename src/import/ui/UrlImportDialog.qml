import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.Import

// "Import from URL": an address in, a stored recipe (or the reason there is none) out.
AppDialog {
    id: root
    objectName: "urlImportDialog"
    title: qsTr("Import from URL")
    description: qsTr("Paste a recipe URL and we'll extract the recipe automatically.")
    canClose: model.state !== "fetching"
    readonly property UrlImportModel model: importModel

    onOpened: addressField.forceActiveFocus()
    onClosed: importModel.reset()

    UrlImportModel {
        id: importModel
        objectName: "urlImportModel"
        onStateChanged: if (state === "idle" && root.opened) addressField.forceActiveFocus()
    }

    Column {
        width: parent.width

        // ---- idle ----
        AppTextField {
            id: addressField
            objectName: "addressField"
            visible: importModel.state === "idle"
            width: parent.width
            leftPadding: 36
            placeholderText: qsTr("https://example.com/recipes/lemon-tart")
            text: importModel.address
            onTextEdited: importModel.address = text
            Accessible.name: qsTr("Recipe URL")
            Keys.onReturnPressed: importModel.start()
            Keys.onEnterPressed: importModel.start()
            Icon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "link"
                size: 16
                color: Theme.mutedForeground
            }
            Connections {
                target: importModel
                function onAddressChanged() {
                    if (addressField.text !== importModel.address)
                        addressField.text = importModel.address
                }
            }
        }

        // ---- fetching ----
        Column {
            objectName: "fetchingView"
            visible: importModel.state === "fetching"
            width: parent.width
            spacing: 12
            topPadding: 16
            bottomPadding: 16
            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Fetching and parsing recipe...")
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
            }
        }

        // ---- success and error ----
        Column {
            objectName: "outcomeView"
            visible: importModel.state === "success" || importModel.state === "error"
            width: parent.width
            spacing: 8
            topPadding: 8
            bottomPadding: 8
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: importModel.state === "success" ? "circle-check" : "triangle-alert"
                size: 44
                color: importModel.state === "success" ? "#3f8f5a" : Theme.destructive
            }
            Text {
                objectName: "outcomeTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: importModel.state === "success" ? qsTr("Recipe Imported") : qsTr("Import Failed")
                color: Theme.foreground
                font.family: Theme.sans
                font.pixelSize: Theme.textLg
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "outcomeText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: importModel.state === "success" ? importModel.title : importModel.message
                color: Theme.mutedForeground
                font.family: importModel.state === "success" ? Theme.serif : Theme.sans
                font.pixelSize: importModel.state === "success" ? Theme.textBase : Theme.textSm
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
            enabled: importModel.valid
            text: qsTr("Import")
            onClicked: importModel.start()
        },
        AppButton {
            objectName: "importAnotherButton"
            visible: importModel.state === "success"
            variant: "outline"
            text: qsTr("Import Another")
            onClicked: importModel.reset()
        },
        AppButton {
            objectName: "openRecipeButton"
            visible: importModel.state === "success"
            text: qsTr("Open Recipe")
            onClicked: {
                importModel.openRecipe()
                root.close()
            }
        },
        AppButton {
            objectName: "closeButton"
            visible: importModel.state === "error"
            variant: "outline"
            text: qsTr("Close")
            onClicked: root.close()
        },
        AppButton {
            objectName: "tryAgainButton"
            visible: importModel.state === "error"
            text: qsTr("Try Again")
            onClicked: importModel.reset()
        }
    ]
}
