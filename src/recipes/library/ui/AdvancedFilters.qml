import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.App

// The advanced panel: maximum time, minimum rating, ingredient text and tags, then the
// chosen tags as chips and "Clear All". Everything reads and writes the Library state.
Rectangle {
    id: root
    property var allTags: []
    readonly property bool anyAdvanced: Library.minRating > 0 || Library.maxCookTime < 120
                                        || Library.ingredientSearch !== ""
                                        || Library.selectedTags.length > 0

    color: Theme.card
    radius: Theme.radius
    border.width: 1
    border.color: Theme.border
    implicitHeight: content.implicitHeight + 32

    component GroupLabel: RowLayout {
        property string title
        property string value
        Layout.fillWidth: true
        Text {
            text: parent.title
            color: Theme.foreground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
            font.weight: Font.Medium
        }
        Item { Layout.fillWidth: true }
        Text {
            visible: parent.value !== ""
            text: parent.value
            color: Theme.mutedForeground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
        }
    }

    ColumnLayout {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16

        GridLayout {
            Layout.fillWidth: true
            columns: root.width >= 1100 ? 4 : 2
            columnSpacing: 24
            rowSpacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 8
                GroupLabel { title: qsTr("Max Cook Time"); value: Library.maxCookTimeLabel }
                AppSlider {
                    objectName: "maxCookTimeSlider"
                    Layout.fillWidth: true
                    from: 15
                    to: 120
                    stepSize: 15
                    snapMode: Slider.SnapAlways
                    value: Library.maxCookTime
                    onMoved: Library.maxCookTime = value
                    marks: [{ value: 15, text: qsTr("15m") }, { value: 30, text: qsTr("30m") },
                            { value: 60, text: qsTr("1h") }, { value: 120, text: qsTr("2h+") }]
                    Accessible.name: qsTr("Max Cook Time")
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 8
                GroupLabel {
                    title: qsTr("Minimum Rating")
                    value: Library.minRating > 0 ? qsTr("%1/10").arg(Library.minRating) : qsTr("Any")
                }
                AppSlider {
                    objectName: "minRatingSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 10
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: Library.minRating
                    onMoved: Library.minRating = value
                    marks: [{ value: 0, text: qsTr("Any") }, { value: 5, text: "5" },
                            { value: 10, text: "10" }]
                    Accessible.name: qsTr("Minimum Rating")
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 8
                GroupLabel { title: qsTr("Search Ingredients") }
                AppTextField {
                    id: ingredientField
                    objectName: "ingredientSearchField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("e.g., chicken, garlic...")
                    text: Library.ingredientSearch
                    onTextEdited: Library.ingredientSearch = text
                    // "Clear All" and "Clear Filters" empty it from outside.
                    Connections {
                        target: Library
                        function onFiltersChanged() {
                            if (ingredientField.text !== Library.ingredientSearch)
                                ingredientField.text = Library.ingredientSearch
                        }
                    }
                    Accessible.name: qsTr("Search Ingredients")
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 8
                GroupLabel { title: qsTr("Tags") }
                AppButton {
                    id: tagsButton
                    objectName: "tagsButton"
                    Layout.fillWidth: true
                    variant: "outline"
                    text: Library.selectedTags.length > 0 ? qsTr("%1 selected").arg(Library.selectedTags.length)
                                                          : qsTr("Select tags...")
                    onClicked: tagPicker.opened ? tagPicker.close() : tagPicker.open()
                    contentItem: RowLayout {
                        Text {
                            Layout.fillWidth: true
                            text: tagsButton.text
                            elide: Text.ElideRight
                            font: tagsButton.font
                            color: Library.selectedTags.length > 0 ? Theme.foreground
                                                                   : Theme.mutedForeground
                        }
                        Icon {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: "chevron-down"
                            size: 16
                            color: Theme.mutedForeground
                        }
                    }
                    SearchableListPopup {
                        id: tagPicker
                        objectName: "tagPicker"
                        y: tagsButton.height + 4
                        width: Math.max(tagsButton.width, 220)
                        items: root.allTags
                        selected: Library.selectedTags
                        placeholder: qsTr("Search tags...")
                        emptyText: qsTr("No tags found.")
                        onToggled: text => Library.toggleTag(text)
                    }
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            visible: Library.selectedTags.length > 0 || root.anyAdvanced
            spacing: 8
            Repeater {
                model: Library.selectedTags
                delegate: Chip {
                    required property string modelData
                    height: 26
                    text: modelData
                    removable: true
                    onClicked: Library.toggleTag(modelData)
                }
            }
            AppButton {
                objectName: "clearAllButton"
                visible: root.anyAdvanced
                height: 26
                variant: "ghost"
                text: qsTr("Clear All")
                onClicked: Library.clearAll()
            }
        }
    }
}
