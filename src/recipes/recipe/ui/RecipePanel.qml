import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.RecipeView
import Pantrel.MealPlans
import Pantrel.App
import Pantrel.Cooking
import Pantrel.Groceries

// The open recipe: a panel sliding in from the right over the library, itself the editor.
// Closing slides it out and, 300 ms later, removes the recipe from the address unless the
// address has meanwhile named another recipe.
Item {
    id: root
    objectName: "recipePanel"
    property string recipeId
    property bool closing: false
    property string closingId
    property bool shown: false
    property bool cooking: false
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property RecipeEditorModel editor: model
    // "Export..." of the menu: the page that shows the panel runs the export.
    signal exportRequested(string recipeId, string title)

    function close() {
        if (closing || recipeId === "")
            return
        stopCooking()
        model.cancelPendingWrites()
        closingId = recipeId
        closing = true
        closeTimer.restart()
    }

    onRecipeIdChanged: {
        closeTimer.stop()
        closing = false
        imageDialog.close()
        stopCooking()
    }

    // Cooking mode closed by the view forgets its position like any other close.
    function stopCooking() {
        if (cookingLoader.item)
            cookingLoader.item.leave()
        cooking = false
    }
    Component.onCompleted: shown = true
    Component.onDestruction: model.cancelPendingWrites()

    Timer {
        id: closeTimer
        interval: 300
        onTriggered: {
            if (Router.queryValue("recipeId") === root.closingId)
                Router.setQueryValue("recipeId", "")
        }
    }

    RecipeEditorModel {
        id: model
        recipeId: root.recipeId
        onRecipeRemoved: root.close()
        // A saved cooking position of this recipe (within four hours) reopens cooking mode.
        onReadyChanged: if (ready && !root.cooking && CookingState.savedStep(root.recipeId) >= 0)
            root.cooking = true
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: root.recipeId !== "" && !root.closing && !imageDialog.visible && !moreMenu.visible
                 && !root.cooking && !groceryDialog.visible && !scheduleDialog.visible
        onActivated: root.close()
    }

    // The dimmed page; a click on it closes the view.
    Rectangle {
        id: overlay
        anchors.fill: parent
        color: "#80000000"
        opacity: root.shown && !root.closing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        MouseArea {
            anchors.fill: parent
            onClicked: root.close()
        }
    }

    Rectangle {
        id: panel
        objectName: "recipePanelSheet"
        width: root.windowWidth < 1024 ? root.width : Math.min(768, root.width)
        height: root.height
        x: root.shown && !root.closing ? root.width - width : root.width
        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        color: Theme.background
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("Edit Recipe")

        Rectangle {
            width: 1
            height: parent.height
            color: Theme.border
        }
        // Presses that reach the panel itself end editing in the field that has focus.
        MouseArea {
            anchors.fill: parent
            onPressed: focusSink.forceActiveFocus()
        }
        Item {
            id: focusSink
            activeFocusOnTab: false
        }

        // Header row.
        Item {
            id: header
            width: parent.width
            height: 56
            // A shared space's copy says whose it is.
            Text {
                objectName: "recipeSpaceLine"
                visible: model.inSpace
                anchors.left: parent.left
                anchors.leftMargin: Theme.space(6)
                anchors.right: headerActions.left
                anchors.rightMargin: Theme.space(2)
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("In “%1”").arg(model.spaceName)
                elide: Text.ElideRight
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                color: Theme.mutedForeground
            }
            Row {
                id: headerActions
                anchors.right: parent.right
                anchors.rightMargin: Theme.space(4)
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                AppButton {
                    objectName: "saveToMyRecipesButton"
                    visible: model.inSpace
                    variant: "outline"
                    iconName: "copy"
                    text: qsTr("Save to My Recipes")
                    enabled: model.ready
                    onClicked: model.saveToMyRecipes()
                }
                AppButton {
                    objectName: "cookButton"
                    iconName: "cooking-pot"
                    text: qsTr("Cook")
                    enabled: model.ready
                    onClicked: root.cooking = true
                }
                AppButton {
                    objectName: "addToGroceryListButton"
                    variant: "outline"
                    iconName: "shopping-cart"
                    label: qsTr("Add to grocery list")
                    enabled: model.ready
                    onClicked: root.openGroceryDialog()
                }
                AppButton {
                    objectName: "scheduleMealButton"
                    variant: "outline"
                    iconName: "calendar-plus"
                    label: qsTr("Schedule on meal plan")
                    enabled: model.ready
                    onClicked: scheduleDialog.open()
                }
                AppButton {
                    id: moreButton
                    objectName: "moreOptionsButton"
                    variant: "outline"
                    iconName: "ellipsis"
                    label: qsTr("More options")
                    enabled: model.ready
                    ToolTip.visible: hovered && !moreMenu.visible
                    onClicked: moreMenu.popup(moreButton, moreButton.width - moreMenu.width,
                                              moreButton.height + 4)
                }
            }
            AppMenu {
                id: moreMenu
                objectName: "moreOptionsMenu"
                AppMenuItem {
                    iconName: "shopping-cart"
                    text: qsTr("Add to Grocery List")
                    onTriggered: root.openGroceryDialog()
                }
                AppMenuItem {
                    objectName: "scheduleMealMenuItem"
                    iconName: "calendar-plus"
                    text: qsTr("Schedule on Meal Plan")
                    onTriggered: scheduleDialog.open()
                }
                AppMenuSeparator {}
                AppMenuItem { iconName: "printer"; text: qsTr("Print Recipe"); onTriggered: model.printRecipe() }
                AppMenuItem { iconName: "copy"; text: qsTr("Copy as Text"); onTriggered: model.copyAsText() }
                AppMenuItem {
                    objectName: "exportMenuItem"
                    iconName: "share"
                    text: qsTr("Export...")
                    onTriggered: root.exportRequested(root.recipeId, model.title)
                }
                AppMenuSeparator {}
                AppMenuItem {
                    iconName: "trash-2"
                    text: qsTr("Delete Recipe")
                    destructive: true
                    onTriggered: root.deleteRecipe()
                }
            }
            Separator { anchors.bottom: parent.bottom; width: parent.width }
        }

        RecipeSkeleton {
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.space(6)
            visible: !model.ready
        }

        Loader {
            id: bodyLoader
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            active: model.ready
            sourceComponent: RecipeBody {
                editor: model
                onManageImages: imageDialog.open()
            }
        }
    }

    Loader {
        id: cookingLoader
        active: root.cooking && root.recipeId !== ""
        sourceComponent: CookingMode {
            recipeId: root.recipeId
            onFinished: root.cooking = false
        }
    }

    ImageDialog {
        id: imageDialog
        editor: model
    }

    AddToGroceryListDialog {
        id: groceryDialog
    }

    function openGroceryDialog() {
        groceryDialog.openFor(root.recipeId, model.title, model.ingredientLines)
    }

    ScheduleMealDialog {
        id: scheduleDialog
        recipeId: root.recipeId
        recipeTitle: model.title
    }

    function deleteRecipe() {
        model.deleteRecipe()
        close()
    }
}
