import QtQuick
import QtQuick.Controls
import Pantrel.Ui
import Pantrel.MealPlans

// The week (from Monday, or Sunday in English): seven columns, each with the day, an
// "Add meal" button and the day's meals grouped by meal type.
Item {
    id: root
    required property MealPlanController plan
    signal addMeal(string date)

    CalendarHeader {
        id: header
        width: parent.width
        title: root.plan.weekTitle
        previousLabel: qsTr("Previous week")
        nextLabel: qsTr("Next week")
        onPrevious: root.plan.previousWeek()
        onNext: root.plan.nextWeek()
        onToday: root.plan.goToday()
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: columns.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThinScrollBar {}

        Row {
            id: columns
            objectName: "weekColumns"
            spacing: 8
            readonly property int columnWidth: Math.floor((flick.width - 6 * spacing - 1) / 7)
            Repeater {
                model: root.plan.weekDays
                Rectangle {
                    id: dayColumn
                    required property string date
                    required property int day
                    required property string weekday
                    required property bool isToday
                    required property var meals
                    width: columns.columnWidth
                    height: Math.max(200, body.implicitHeight + 24, flick.height - 2)
                    radius: Theme.radius
                    color: Theme.card
                    border.width: isToday ? 2 : 1
                    border.color: isToday ? Theme.primary : Theme.border

                    Column {
                        id: body
                        x: 10
                        y: 12
                        width: parent.width - 20
                        spacing: 8
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: dayColumn.weekday
                            color: Theme.mutedForeground
                            font.family: Theme.sans
                            font.pixelSize: Theme.textXs
                            font.weight: Font.DemiBold
                            font.letterSpacing: 0.5
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: dayColumn.day
                            color: dayColumn.isToday ? Theme.primary : Theme.foreground
                            font.family: Theme.serif
                            font.pixelSize: Theme.text2xl
                            font.weight: Font.DemiBold
                        }
                        AppButton {
                            objectName: "addMealButton"
                            width: parent.width
                            height: 30
                            variant: "ghost"
                            iconName: "plus"
                            iconSize: 14
                            text: qsTr("Add meal")
                            label: qsTr("Add meal")
                            onClicked: root.addMeal(dayColumn.date)
                        }
                        Text {
                            visible: dayColumn.meals.length === 0
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTr("No meals")
                            color: Theme.mutedForeground
                            font.family: Theme.sans
                            font.pixelSize: Theme.textXs
                        }
                        Repeater {
                            model: dayColumn.meals
                            Rectangle {
                                id: mealRow
                                required property var modelData
                                readonly property var colours: Theme.mealTypes[modelData.mealType]
                                width: body.width
                                height: Math.max(28, name.implicitHeight + 10)
                                radius: 6
                                color: colours.background
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.recipeName
                                HoverHandler { id: rowHover }
                                Text {
                                    id: letter
                                    x: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: mealRow.modelData.letter
                                    color: mealRow.colours.text
                                    font.family: Theme.sans
                                    font.pixelSize: Theme.textXs
                                    font.bold: true
                                }
                                Text {
                                    id: name
                                    anchors.left: letter.right
                                    anchors.leftMargin: 6
                                    anchors.right: parent.right
                                    anchors.rightMargin: rowHover.hovered ? 24 : 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: mealRow.modelData.recipeName
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    color: Theme.foreground
                                    font.family: Theme.sans
                                    font.pixelSize: Theme.textXs
                                }
                                AppButton {
                                    visible: rowHover.hovered
                                    anchors.right: parent.right
                                    anchors.rightMargin: 2
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 20
                                    height: 20
                                    variant: "ghost"
                                    iconName: "x"
                                    iconSize: 12
                                    label: qsTr("Delete meal")
                                    onClicked: root.plan.removeMeal(mealRow.modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
