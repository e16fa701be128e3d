import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.MealPlans

// "Schedule on Meal Plan" for one recipe: a meal type (preset "dinner") and a day (preset
// today). "Schedule" stores the meal under the plan of the day's month, shows the success
// toast and closes; a failure leaves the dialog open and shows nothing.
//
//   ScheduleMealDialog { id: schedule; recipeId: ...; recipeTitle: ... }
//   schedule.open()
AppDialog {
    id: root
    objectName: "scheduleMealDialog"
    property string recipeId
    property string recipeTitle
    property string mealType: "dinner"
    // Emitted after the meal was stored, before the dialog closes.
    signal scheduled(string itemId)

    title: qsTr("Schedule on Meal Plan")
    description: qsTr("Add \u201c%1\u201d to your meal plan").arg(recipeTitle)
    width: Math.min(24 * Theme.rem, parent ? parent.width - 2 * Theme.rem : 0)

    onAboutToShow: {
        root.mealType = "dinner"
        typeSelect.currentIndex = Math.max(0, typeSelect.indexOfValue("dinner"))
        const today = MealCalendar.today()
        calendar.picked = today
        calendar.showMonthOf(today)
    }

    MealScheduler {
        id: scheduler
        onScheduled: id => {
            root.scheduled(id)
            root.close()
        }
    }

    Column {
        width: parent.width
        spacing: 12
        Column {
            width: parent.width
            spacing: 6
            Text {
                text: qsTr("Meal Type")
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
                font.weight: Font.Medium
                color: Theme.foreground
            }
            AppSelect {
                id: typeSelect
                objectName: "mealTypeSelect"
                width: parent.width
                model: MealCalendar.mealTypes.map(t => ({ "text": MealCalendar.chooserLabel(t), "value": t }))
                value: root.mealType
                onPicked: v => root.mealType = v
            }
        }
        DatePickerCalendar {
            id: calendar
            objectName: "scheduleCalendar"
            width: parent.width
        }
    }

    footer: [
        AppButton {
            variant: "outline"
            text: qsTr("Cancel")
            onClicked: root.close()
        },
        AppButton {
            objectName: "scheduleButton"
            text: qsTr("Schedule")
            iconName: "calendar-plus"
            enabled: calendar.picked !== "" && !scheduler.busy
            onClicked: scheduler.schedule(root.recipeId, root.recipeTitle, calendar.picked, root.mealType)
        }
    ]
}
