import QtQuick
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.App

// What the library shows when no recipe passes: with a search or filter set, a way to clear
// them; with no recipes at all, the ways to add the first.
Item {
    id: root
    property bool filtered: false

    ColumnLayout {
        anchors.centerIn: parent
        // Wider than 440 only when the three buttons need it (longer words than English).
        width: Math.min(parent.width - 32, Math.max(440, importButtons.implicitWidth))
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.muted
            Icon {
                anchors.centerIn: parent
                name: root.filtered ? "search-x" : "chef-hat"
                size: 28
                color: Theme.mutedForeground
            }
        }
        Text {
            objectName: "emptyTitle"
            Layout.fillWidth: true
            Layout.topMargin: 4
            horizontalAlignment: Text.AlignHCenter
            text: root.filtered ? qsTr("No matching recipes") : qsTr("No recipes yet")
            color: Theme.foreground
            font.family: Theme.serif
            font.pixelSize: Theme.textXl
            font.weight: Font.DemiBold
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.filtered ? qsTr("Try adjusting your search or filters to find what you're looking for")
                                : qsTr("Get started by adding your first recipe or importing from another app")
            color: Theme.mutedForeground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
        }
        AppButton {
            objectName: "clearFiltersButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            visible: root.filtered
            variant: "outline"
            text: qsTr("Clear Filters")
            onClicked: Library.clearFilters()
        }
        Row {
            id: importButtons
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            visible: !root.filtered
            spacing: 8
            AppButton {
                objectName: "importUrlButton"
                variant: "outline"
                iconName: "link"
                text: qsTr("Import from URL")
                onClicked: Frame.openImportDialog("url")
            }
            AppButton {
                objectName: "importFileButton"
                variant: "outline"
                iconName: "file-up"
                text: qsTr("Import File")
                onClicked: Frame.openImportDialog("file")
            }
            AppButton {
                objectName: "emptyAddRecipeButton"
                iconName: "plus"
                text: qsTr("Add Recipe")
                onClicked: Frame.addRecipe()
            }
        }
    }
}
