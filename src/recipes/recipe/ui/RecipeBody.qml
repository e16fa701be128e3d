import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.RecipeView
import Pantrel.App

// The scrolling body of the recipe view: image, title, rating and description, the four
// sections, then the notes and nutrition sections when the recipe has them.
Flickable {
    id: root
    required property RecipeEditorModel editor
    signal manageImages()

    objectName: "recipeBody"
    clip: true
    contentWidth: width
    contentHeight: content.height + Theme.space(12)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // Presses on empty parts of the body end editing in the focused field.
    MouseArea {
        width: root.width
        height: Math.max(root.contentHeight, root.height)
        onPressed: sink.forceActiveFocus()
        Item { id: sink }
    }

    Column {
        id: content
        x: Theme.space(6)
        y: Theme.space(6)
        width: root.width - 2 * x
        spacing: Theme.space(2)

        GridLayout {
            id: top
            width: parent.width
            columns: width >= 640 ? 2 : 1
            columnSpacing: Theme.space(6)
            rowSpacing: Theme.space(4)

            ImageArea {
                objectName: "imageArea"
                editor: root.editor
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 192
                Layout.preferredHeight: 192
                onManageRequested: root.manageImages()
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.space(2)

                GrowingTextArea {
                    id: title
                    objectName: "titleField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Recipe Title")
                    font.family: Theme.serif
                    font.pixelSize: Theme.text3xl
                    font.weight: Font.DemiBold
                    text: titleSync.value
                    onTextChanged: if (text !== titleSync.value) {
                        titleSync.value = text
                        root.editor.edit("title", text)
                    }
                    FieldSync { id: titleSync; stored: root.editor.title }
                    // A recipe just made with "Add Recipe": typing names it.
                    Component.onCompleted: Qt.callLater(() => {
                        if (Frame.createdRecipeId() !== root.editor.recipeId)
                            return
                        Frame.clearCreatedRecipeId()
                        title.forceActiveFocus()
                        title.selectAll()
                    })
                }
                RatingControl {
                    objectName: "rating"
                    Layout.leftMargin: 4
                    value: root.editor.rating
                    onCommitted: v => root.editor.setRating(v)
                }
                GrowingTextArea {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Add a description...")
                    color: Theme.mutedForeground
                    text: descriptionSync.value
                    onTextChanged: if (text !== descriptionSync.value) {
                        descriptionSync.value = text
                        root.editor.edit("description", text)
                    }
                    FieldSync { id: descriptionSync; stored: root.editor.description }
                }
            }
        }

        Item { width: 1; height: Theme.space(2) }

        SectionHeader {
            id: timesHeader
            objectName: "timesSection"
            width: parent.width
            text: qsTr("Prep & Cook Times")
            open: false
        }
        GridLayout {
            visible: timesHeader.open
            x: 8
            width: parent.width - 8
            columns: width >= 480 ? 2 : 1
            columnSpacing: Theme.space(4)
            rowSpacing: Theme.space(3)
            Repeater {
                model: [
                    { field: "servings", label: qsTr("Servings"), placeholder: qsTr("e.g. 4") },
                    { field: "prepTime", label: qsTr("Prep Time"), placeholder: qsTr("e.g. 15 mins") },
                    { field: "cookTime", label: qsTr("Cook Time"), placeholder: qsTr("e.g. 30 mins") },
                    { field: "totalTime", label: qsTr("Total Time"), placeholder: qsTr("e.g. 45 mins") }
                ]
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 4
                    FieldLabel { text: modelData.label }
                    AppTextField {
                        objectName: modelData.field + "Field"
                        Layout.fillWidth: true
                        placeholderText: modelData.placeholder
                        text: sync.value
                        Accessible.name: modelData.label
                        onTextEdited: {
                            sync.value = text
                            root.editor.edit(modelData.field, text)
                        }
                        FieldSync { id: sync; stored: root.editor[modelData.field] }
                    }
                }
            }
        }

        SectionHeader {
            id: sourceHeader
            objectName: "sourceSection"
            width: parent.width
            text: qsTr("Source & Tags")
            open: false
        }
        Column {
            visible: sourceHeader.open
            width: parent.width
            spacing: Theme.space(2)
            leftPadding: 8
            FieldLabel { text: qsTr("Source URL") }
            SourceControl {
                width: parent.width - 8
                editor: root.editor
            }
            Item { width: 1; height: Theme.space(1) }
            FieldLabel { text: qsTr("Tags") }
            TagControl {
                objectName: "tagControl"
                width: parent.width - 8
                editor: root.editor
            }
            Item { width: 1; height: Theme.space(2) }
        }

        SectionHeader {
            id: ingredientsHeader
            objectName: "ingredientsSection"
            width: parent.width
            text: qsTr("Ingredients")
            open: true
        }
        IngredientList {
            objectName: "ingredientList"
            visible: ingredientsHeader.open
            x: 8
            width: parent.width - 8
            editor: root.editor
        }

        SectionHeader {
            id: methodHeader
            objectName: "methodSection"
            width: parent.width
            text: qsTr("Method")
            open: true
        }
        MethodEditorView {
            id: methodView
            visible: methodHeader.open
            width: parent.width
            editor: root.editor
            flickable: root
            contentTop: y + content.y
        }

        // Shown when the recipe has them; the buttons below add the ones it has not.
        TextSection {
            id: notesSection
            width: parent.width
            editor: root.editor
            field: "notes"
            title: qsTr("Notes")
            placeholderText: qsTr("Tips, changes, how it keeps...")
        }
        TextSection {
            id: nutritionSection
            width: parent.width
            editor: root.editor
            field: "nutrition"
            title: qsTr("Nutrition")
            placeholderText: qsTr("e.g. Calories: 320")
        }
        Flow {
            visible: !notesSection.visible || !nutritionSection.visible
            width: parent.width
            spacing: Theme.space(2)
            AppButton {
                objectName: "addNotesButton"
                visible: !notesSection.visible
                variant: "ghost"
                iconName: "plus"
                text: qsTr("Add Notes")
                onClicked: notesSection.reveal()
            }
            AppButton {
                objectName: "addNutritionButton"
                visible: !nutritionSection.visible
                variant: "ghost"
                iconName: "plus"
                text: qsTr("Add Nutrition")
                onClicked: nutritionSection.reveal()
            }
        }
    }
}
