import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.Library
import Pantrel.MealPlans

// Picks one recipe and one kind (a meal type, a course, ...): search, "High Rated",
// "Quick Meals" and tags narrow the catalogue's recipes; a click on a row emits
// recipeChosen(recipeId, kind) and closes the picker.
//
//   RecipePicker {
//       title: "Add Recipe to Menu"          // shown heading
//       description: "..."                   // accessible description only (not drawn)
//       kinds: ["Appetizer", "Soup", ...]    // chooser values, preset to the first; shown with
//                                            // their first letter upper-cased
//       date: ""                             // "YYYY-MM-DD" shows "Sunday, June 1"; "" none
//       onRecipeChosen: (recipeId, kind) => ...
//   }
//   picker.open()   // filters and the kind start afresh at every opening
Popup {
    id: root
    objectName: "recipePicker"
    property string title: qsTr("Add Recipe to Meal Plan")
    property string description: qsTr("Search and select a recipe to add to your meal plan")
    property var kinds: MealCalendar.mealTypes
    property string date
    property string kind: kinds.length > 0 ? kinds[0] : ""
    readonly property RecipePickerModel model: recipes
    signal recipeChosen(string recipeId, string kind)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    width: Math.min(40 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)
    height: parent ? parent.height * 0.8 : 600
    padding: Theme.space(6)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Rectangle { color: "#80000000" }

    onAboutToShow: {
        recipes.clearFilters()
        search.text = ""
        root.kind = root.kinds.length > 0 ? root.kinds[0] : ""
        kindSelect.currentIndex = 0
        list.positionViewAtBeginning()
    }
    onOpened: search.forceActiveFocus()

    RecipePickerModel {
        id: recipes
        objectName: "recipePickerModel"
    }

    background: Rectangle {
        color: Theme.background
        radius: Theme.radius
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: 12
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        Accessible.description: root.description

        Text {
            Layout.fillWidth: true
            text: root.title
            elide: Text.ElideRight
            font.family: Theme.sans
            font.pixelSize: Theme.textLg
            font.weight: Font.DemiBold
            color: Theme.foreground
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Text {
                visible: root.date !== ""
                Layout.fillWidth: true
                text: MealCalendar.longDayText(root.date)
                elide: Text.ElideRight
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
                color: Theme.foreground
            }
            Item { visible: root.date === ""; Layout.fillWidth: true }
            AppSelect {
                id: kindSelect
                objectName: "kindSelect"
                model: root.kinds.map(k => ({ "text": MealCalendar.chooserLabel(k), "value": k }))
                value: root.kind
                onPicked: v => root.kind = v
            }
        }

        AppTextField {
            id: search
            objectName: "pickerSearch"
            Layout.fillWidth: true
            leftPadding: 36
            rightPadding: clearButton.visible ? 36 : 12
            placeholderText: qsTr("Search recipes...")
            onTextEdited: recipes.searchText = text
            Keys.onDownPressed: list.forceActiveFocus()
            Icon {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                size: 16
                color: Theme.mutedForeground
            }
            AppButton {
                id: clearButton
                objectName: "pickerClear"
                visible: recipes.filtersActive
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                variant: "ghost"
                iconName: "x"
                iconSize: 14
                label: qsTr("Clear filters")
                onClicked: root.clearAll()
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            ToggleButton {
                objectName: "highRatedToggle"
                text: qsTr("High Rated")
                iconName: "star"
                checked: recipes.highRated
                onToggled: recipes.highRated = checked
            }
            ToggleButton {
                objectName: "quickMealsToggle"
                text: qsTr("Quick Meals")
                iconName: "clock"
                checked: recipes.quickMeals
                onToggled: recipes.quickMeals = checked
            }
            AppButton {
                id: tagsButton
                objectName: "pickerTagsButton"
                variant: "outline"
                iconName: "tag"
                text: recipes.chosenTags.length > 0 ? qsTr("Tags (%1)").arg(recipes.chosenTags.length) : qsTr("Tags")
                label: qsTr("Tags")
                onClicked: tagPopup.open()
                SearchableListPopup {
                    id: tagPopup
                    y: tagsButton.height + 4
                    items: recipes.allTags
                    selected: recipes.chosenTags
                    placeholder: qsTr("Search tags...")
                    emptyText: qsTr("No tags found.")
                    onToggled: t => recipes.toggleTag(t)
                }
            }
            Repeater {
                model: recipes.chosenTags
                Chip {
                    required property string modelData
                    height: 36
                    text: modelData
                    removable: true
                    onClicked: recipes.toggleTag(modelData)
                }
            }
        }

        Text {
            objectName: "pickerCount"
            text: recipes.matchCount === 1 ? qsTr("1 recipe") : qsTr("%1 recipes").arg(recipes.matchCount)
            color: Theme.mutedForeground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "pickerList"
                anchors.fill: parent
                clip: true
                spacing: 4
                model: recipes
                keyNavigationEnabled: true
                ScrollBar.vertical: ThinScrollBar {}
                delegate: ItemDelegate {
                    id: row
                    required property int index
                    required property string recipeId
                    required property string title
                    required property string imageId
                    required property string time
                    required property int rating
                    required property var tags
                    width: list.width - 8
                    height: 68
                    hoverEnabled: true
                    Accessible.name: title
                    onClicked: root.choose(recipeId)
                    Keys.onReturnPressed: root.choose(recipeId)
                    background: Rectangle {
                        radius: Theme.radius
                        color: row.hovered || row.activeFocus || ListView.isCurrentItem && list.activeFocus ? Theme.muted : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        RecipeThumbnail {
                            Layout.preferredWidth: 52
                            Layout.preferredHeight: 52
                            imageId: row.imageId
                            iconSize: 20
                            surround: row.hovered ? Theme.muted : Theme.background
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Text {
                                Layout.fillWidth: true
                                text: row.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font.family: Theme.sans
                                font.pixelSize: Theme.textSm
                                font.weight: Font.Medium
                                color: Theme.foreground
                            }
                            Row {
                                spacing: 10
                                Row {
                                    visible: row.time !== ""
                                    spacing: 4
                                    Icon { name: "clock"; size: 12; color: Theme.mutedForeground; anchors.verticalCenter: parent.verticalCenter }
                                    Text { text: row.time; color: Theme.mutedForeground; font.family: Theme.sans; font.pixelSize: Theme.textXs }
                                }
                                Row {
                                    visible: row.rating > 0
                                    spacing: 4
                                    Icon { name: "star"; size: 12; color: Theme.mutedForeground; anchors.verticalCenter: parent.verticalCenter }
                                    Text { text: row.rating + "/10"; color: Theme.mutedForeground; font.family: Theme.sans; font.pixelSize: Theme.textXs }
                                }
                                Repeater {
                                    model: row.tags
                                    Badge {
                                        required property string modelData
                                        height: 18
                                        text: modelData
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Column {
                anchors.centerIn: parent
                visible: list.count === 0
                spacing: 8
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: recipes.ready || !recipes.filtersActive ? qsTr("No recipes found") : qsTr("Loading recipes...")
                    color: Theme.mutedForeground
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                }
                Text {
                    objectName: "pickerClearLink"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: recipes.filtersActive && (recipes.ready)
                    text: qsTr("Clear filters")
                    color: Theme.primary
                    font.family: Theme.sans
                    font.pixelSize: Theme.textSm
                    font.underline: true
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.clearAll()
                    }
                }
            }
        }
    }

    function clearAll() {
        search.text = ""
        recipes.clearFilters()
    }

    function choose(recipeId: string) {
        const chosenKind = root.kind
        root.close()
        root.recipeChosen(recipeId, chosenKind)
    }
}
