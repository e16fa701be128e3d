import QtQuick
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.App
import Pantrel.Import

// The "/import" page. Each address it is shown at (a deep link may arrive while it is
// open) starts one visit: a model of its own.
Item {
    id: root
    objectName: "page"
    readonly property string name: "Import"
    property real topInset: 0

    Repeater {
        model: Router.path === "/import" ? [Router.address] : []
        delegate: Item {
            id: visit
            objectName: "importVisit"
            width: root.width
            height: root.height
            readonly property ImportPageModel model: pageModel

            ImportPageModel {
                id: pageModel
                objectName: "importPageModel"
                url: Router.queryValue("url")
            }

            // Loading: a recipe-shaped placeholder.
            ColumnLayout {
                objectName: "importLoading"
                visible: pageModel.state === "loading"
                x: 24
                y: root.topInset + 32
                width: Math.min(visit.width - 48, 768)
                spacing: 16
                Skeleton { Layout.preferredWidth: parent.width * 0.6; Layout.preferredHeight: 36 }
                Skeleton { Layout.fillWidth: true; Layout.preferredHeight: 240 }
                Skeleton { Layout.preferredWidth: parent.width * 0.8; Layout.preferredHeight: 16 }
                Text {
                    text: qsTr("Importing recipe...")
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                }
            }

            // Error.
            ColumnLayout {
                objectName: "importError"
                visible: pageModel.state === "error"
                anchors.centerIn: parent
                width: Math.min(visit.width - 48, 480)
                spacing: 12
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "triangle-alert"
                    size: 40
                    color: Theme.destructive
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Import Failed")
                    color: Theme.foreground
                    font.family: Theme.serif
                    font.pixelSize: Theme.textXl
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "importErrorMessage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    text: pageModel.message
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                }
                AppButton {
                    objectName: "goToRecipesButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    text: qsTr("Go to Recipes")
                    onClicked: Router.navigate("/recipes")
                }
            }
        }
    }
}
