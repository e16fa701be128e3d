import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.MealPlans

// The meal plan: month or week calendar, the day detail, the recipe picker and the grocery
// dialog for the month shown. Every way of opening the picker first selects a day.
Item {
    id: root
    objectName: "page"
    readonly property string name: qsTr("Meal Plans")
    property real topInset: 0
    readonly property MealPlanController plan: controller
    // Hover actions only where a pointer is expected (wide windows).
    readonly property bool hoverActions: (Window.width > 0 ? Window.width : width) >= 1024
    Accessible.role: Accessible.Pane
    Accessible.name: name

    MealPlanController {
        id: controller
        objectName: "mealPlanController"
    }

    function openDay(date: string) {
        controller.selectDay(date)
        dayDetail.open()
    }
    function addMeal(date: string) {
        controller.selectDay(date)
        picker.open()
    }

    RowLayout {
        id: header
        x: 24
        y: root.topInset + 24
        width: root.width - 48
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: qsTr("Meal Plans")
            elide: Text.ElideRight
            font.family: Theme.serif
            font.pixelSize: Theme.text3xl
            font.weight: Font.DemiBold
            color: Theme.foreground
        }
        // Whose plan: "Mine" or a shared space (only while the person holds one).
        AppSelect {
            objectName: "planSpaceChooser"
            visible: controller.spaceChoices.length > 1
            Layout.preferredWidth: 180
            model: controller.spaceChoices
            value: controller.spaceId
            onPicked: value => controller.spaceId = value
            Accessible.name: qsTr("Whose meal plan")
        }
        // Month / week switch.
        Rectangle {
            implicitWidth: switchRow.implicitWidth + 8
            implicitHeight: 40
            radius: Theme.radius
            color: Theme.muted
            Row {
                id: switchRow
                anchors.centerIn: parent
                spacing: 2
                AppButton {
                    objectName: "monthViewButton"
                    width: 36
                    height: 32
                    variant: controller.view === "month" ? "secondary" : "ghost"
                    iconName: "calendar"
                    label: qsTr("Month view")
                    Accessible.checkable: true
                    Accessible.checked: controller.view === "month"
                    onClicked: controller.view = "month"
                }
                AppButton {
                    objectName: "weekViewButton"
                    width: 36
                    height: 32
                    variant: controller.view === "week" ? "secondary" : "ghost"
                    iconName: "columns-3"
                    label: qsTr("Week view")
                    Accessible.checkable: true
                    Accessible.checked: controller.view === "week"
                    onClicked: controller.view = "week"
                }
            }
        }
        AppButton {
            objectName: "monthGroceryButton"
            variant: "outline"
            iconName: "shopping-basket"
            text: qsTr("Add to Grocery List")
            onClicked: groceryDialog.open()
        }
    }

    MonthView {
        objectName: "monthView"
        visible: controller.view === "month"
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 24
        width: root.width - 48
        plan: controller
        hoverActions: root.hoverActions
        onOpenDay: date => root.openDay(date)
        onAddMeal: date => root.addMeal(date)
    }

    // Built when first shown (the month view is the one most pages open with).
    Loader {
        id: weekLoader
        active: controller.view === "week"
        visible: active
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 24
        width: root.width - 48
        sourceComponent: WeekView {
            objectName: "weekView"
            plan: controller
            onAddMeal: date => root.addMeal(date)
        }
    }

    DayDetailSheet {
        id: dayDetail
        plan: controller
        onAddRecipe: picker.open()
        onOpenRecipe: recipeId => controller.openRecipe(recipeId)
    }

    RecipePicker {
        id: picker
        title: qsTr("Add Recipe to Meal Plan")
        kinds: MealCalendar.mealTypes
        date: controller.selectedDate
        onRecipeChosen: (recipeId, kind) => controller.scheduleRecipe(recipeId, kind)
    }

    MonthGroceryDialog {
        id: groceryDialog
        first: controller.monthFirst
        last: controller.monthLast
        spaceId: controller.spaceId
    }
}
