import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pantrel.Ui
import Pantrel.App
import Pantrel.Library

// The recipe library: search, filters, sort and the grid or list of recipes. The header
// stays at the top while the recipes scroll under it; the open recipe lies over the page.
Item {
    id: root
    objectName: "page"
    readonly property string name: "Recipes"
    property real topInset: 0
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Recipes")

    // Page state that the address does not carry.
    property string view: "grid"
    property bool advancedOpen: false

    readonly property string openRecipeId: {
        Router.query // re-read on every change of the address
        return Router.queryValue("recipeId")
    }
    readonly property bool filtered: Library.query.trim() !== "" || Library.anyFilter
    readonly property Flickable activeView: view === "grid" ? grid : list

    // An open recipe covers the page: the search's suggestions go, and the field lets go of
    // the keyboard so they don't come back behind the recipe.
    onOpenRecipeIdChanged: {
        if (openRecipeId === "")
            return
        suggestionBox.dismissed = true
        if (searchField.activeFocus)
            root.forceActiveFocus()
    }

    function openRecipe(id) {
        if (id !== "")
            Router.setQueryValue("recipeId", id)
    }

    LibraryRecipeModel {
        id: recipes
        objectName: "libraryRecipeModel"
    }

    // "Export..." of the header (the shown recipes) and of the open recipe's menu.
    ExportController {
        id: exporter
        objectName: "exportController"
    }
    ExportProgressDialog { exporter: exporter }

    Connections {
        target: Frame
        function onScrollToTopRequested() {
            scrollAnimation.target = root.activeView
            scrollAnimation.from = root.activeView.contentY
            scrollAnimation.to = root.activeView.originY - root.activeView.topMargin
            scrollAnimation.restart()
        }
    }
    NumberAnimation {
        id: scrollAnimation
        property: "contentY"
        duration: 400
        easing.type: Easing.OutCubic
    }

    // ---- header ----
    ColumnLayout {
        id: header
        objectName: "libraryHeader"
        x: 24
        y: root.topInset
        width: root.width - 48
        spacing: 16
        z: 2

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AppTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                leftPadding: 36
                rightPadding: clearButton.visible ? 36 : 12
                placeholderText: qsTr("Search recipes...")
                text: Library.query
                onTextEdited: {
                    suggestionBox.dismissed = false
                    Library.query = text
                }
                Accessible.name: qsTr("Search recipes")
                Keys.onEscapePressed: suggestionBox.dismissed = true
                Keys.onDownPressed: suggestionBox.move(1)
                Keys.onUpPressed: suggestionBox.move(-1)
                Keys.onReturnPressed: suggestionBox.pickHighlighted()
                onActiveFocusChanged: {
                    if (activeFocus) {
                        hideTimer.stop()
                        suggestionBox.dismissed = false
                        suggestionBox.focused = true
                    } else {
                        hideTimer.restart()
                    }
                }
                Connections {
                    target: Library
                    function onQueryChanged() {
                        if (searchField.text !== Library.query)
                            searchField.text = Library.query
                    }
                }
                Icon {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: 16
                    color: Theme.mutedForeground
                }
                AppButton {
                    id: clearButton
                    objectName: "searchClearButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    variant: "ghost"
                    iconName: "x"
                    iconSize: 14
                    label: qsTr("Clear search")
                    visible: Library.query !== "" || Library.highRated || Library.quickMeals
                    onClicked: {
                        Library.clearSearchAndQuickFilters()
                        searchField.forceActiveFocus()
                    }
                }
                // The field's suggestions hide 200 ms after it loses focus, so a click on
                // one still lands.
                Timer {
                    id: hideTimer
                    interval: 200
                    onTriggered: suggestionBox.focused = false
                }
            }
            ToggleButton {
                objectName: "highRatedToggle"
                iconName: "star"
                text: qsTr("High Rated")
                checked: Library.highRated
                onToggled: Library.highRated = checked
            }
            ToggleButton {
                objectName: "quickMealsToggle"
                iconName: "clock"
                text: qsTr("Quick Meals")
                checked: Library.quickMeals
                onToggled: Library.quickMeals = checked
            }
            ToggleButton {
                objectName: "advancedToggle"
                iconName: "sliders-horizontal"
                label: qsTr("Advanced filters")
                checked: root.advancedOpen
                onToggled: root.advancedOpen = checked
            }
        }

        AdvancedFilters {
            objectName: "advancedPanel"
            Layout.fillWidth: true
            visible: root.advancedOpen
            allTags: recipes.allTags
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                text: qsTr("All Recipes")
                color: Theme.foreground
                font.family: Theme.serif
                font.pixelSize: Theme.text2xl
                font.weight: Font.Bold
            }
            Text {
                objectName: "recipeCount"
                Layout.alignment: Qt.AlignBaseline
                Layout.leftMargin: 4
                // The singular is a text of its own: English, without a catalogue, says "1 recipe".
                text: Library.count === 1 ? qsTr("1 recipe") : qsTr("%n recipes", "", Library.count)
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
            }
            Item { Layout.fillWidth: true }
            AppButton {
                objectName: "exportButton"
                variant: "outline"
                iconName: "share"
                text: qsTr("Export...")
                label: qsTr("Export the shown recipes")
                enabled: Library.count > 0 && !exporter.busy
                onClicked: exporter.exportRecipes(Library.shownIds)
            }
            AppButton {
                id: importButton
                objectName: "libraryImportButton"
                variant: "outline"
                iconName: "file-up"
                text: qsTr("Import")
                onClicked: importMenu.popup(importButton, 0, importButton.height + 4)
                AppMenu {
                    id: importMenu
                    AppMenuItem {
                        iconName: "link"
                        text: qsTr("Import from URL")
                        onTriggered: Frame.openImportDialog("url")
                    }
                    AppMenuItem {
                        iconName: "file-up"
                        text: qsTr("Import File")
                        onTriggered: Frame.openImportDialog("file")
                    }
                }
            }
            AppSelect {
                id: sortSelect
                objectName: "sortSelect"
                model: [{ text: qsTr("Alphabetical"), value: "alphabetical" },
                        { text: qsTr("Rating"), value: "rating" },
                        { text: qsTr("Recently Added"), value: "recent" },
                        { text: qsTr("Cook Time"), value: "cook-time" }]
                // Wide enough for the longest choice in the interface's language.
                implicitWidth: {
                    sortMetrics.font // measured again once the select's font is set
                    return Math.max(170, leftPadding + rightPadding + 2
                                    + Math.max(...model.map(m => sortMetrics.advanceWidth(m.text))))
                }
                value: Library.sortKey
                onPicked: value => Library.sortKey = value
                FontMetrics {
                    id: sortMetrics
                    font: sortSelect.font
                }
            }
            AppButton {
                objectName: "sortDirectionButton"
                variant: "outline"
                iconName: Library.descending ? "arrow-down-wide-narrow" : "arrow-up-narrow-wide"
                label: Library.descending ? qsTr("Descending") : qsTr("Ascending")
                onClicked: Library.reverseDirection()
            }
            Row {
                spacing: 0
                Layout.leftMargin: 4
                AppButton {
                    objectName: "gridViewButton"
                    variant: root.view === "grid" ? "secondary" : "ghost"
                    iconName: "layout-grid"
                    label: qsTr("Grid view")
                    onClicked: root.view = "grid"
                }
                AppButton {
                    objectName: "listViewButton"
                    variant: root.view === "list" ? "secondary" : "ghost"
                    iconName: "list"
                    label: qsTr("List view")
                    onClicked: root.view = "list"
                }
            }
        }
    }

    // The title suggestions under the search field.
    Rectangle {
        id: suggestionBox
        objectName: "suggestions"
        property bool focused: false
        property bool dismissed: false
        property int highlighted: -1
        readonly property var titles: Library.query.trim() === "" ? []
                                      : Library.suggestions(Library.query).slice(0, 5)
        onTitlesChanged: highlighted = -1

        function move(step) {
            if (visible)
                highlighted = Math.max(-1, Math.min(titles.length - 1, highlighted + step))
        }
        function pick(title) {
            Library.query = title
            dismissed = true
        }
        function pickHighlighted() {
            if (visible && highlighted >= 0)
                pick(titles[highlighted])
        }

        visible: focused && !dismissed && titles.length > 0
        x: header.x
        y: header.y + searchField.height + 4
        z: 5
        width: searchField.width
        height: suggestionColumn.implicitHeight + 8
        radius: Theme.radius
        color: Theme.popover
        border.width: 1
        border.color: Theme.border

        Column {
            id: suggestionColumn
            x: 4
            y: 4
            width: parent.width - 8
            Repeater {
                model: suggestionBox.titles
                delegate: Rectangle {
                    id: suggestion
                    required property string modelData
                    required property int index
                    width: suggestionColumn.width
                    height: 34
                    radius: Theme.radius - 4
                    color: area.containsMouse || suggestionBox.highlighted === index ? Theme.muted
                                                                                       : "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData
                    Row {
                        x: 10
                        spacing: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "search"
                            size: 14
                            color: Theme.mutedForeground
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: suggestion.width - 44
                            text: suggestion.modelData
                            elide: Text.ElideRight
                            color: Theme.foreground
                            font.family: Theme.sans
                            font.pixelSize: Theme.textSm
                        }
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: suggestionBox.pick(suggestion.modelData)
                    }
                }
            }
        }
    }

    // ---- content ----
    Item {
        id: content
        anchors.top: header.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        GridView {
            id: grid
            objectName: "recipeGrid"
            readonly property int columns: root.width < 768 ? 2 : root.width < 1024 ? 3
                                         : root.width < 1280 ? 4 : root.width < 1536 ? 5 : 6
            anchors.fill: parent
            anchors.leftMargin: 24 - 8
            anchors.rightMargin: 24 - 8
            visible: root.view === "grid" && recipes.count > 0
            clip: true
            model: root.view === "grid" ? recipes : null
            cacheBuffer: 600
            bottomMargin: 24
            cellWidth: Math.floor(width / columns)
            cellHeight: cellWidth - 16 + 96
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            ScrollBar.vertical: ThinScrollBar {}
            delegate: Item {
                id: cell
                required property string recipeId
                required property string title
                required property int rating
                required property string imageId
                required property bool loaded
                width: grid.cellWidth
                height: grid.cellHeight
                RecipeCard {
                    objectName: "recipeCard"
                    x: 8
                    y: 8
                    width: cell.width - 16
                    height: cell.height - 16
                    recipeId: cell.recipeId
                    title: cell.title
                    rating: cell.rating
                    imageId: cell.imageId
                    loaded: cell.loaded
                    onOpen: root.openRecipe(cell.recipeId)
                    onRate: value => recipes.setRating(cell.recipeId, value)
                }
            }
        }

        ListView {
            id: list
            objectName: "recipeList"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            visible: root.view === "list" && !emptyState.visible
            clip: true
            model: root.view === "list" ? recipes : null
            cacheBuffer: 600
            bottomMargin: 24
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
            ScrollBar.vertical: ThinScrollBar {}
            delegate: Item {
                id: line
                required property string recipeId
                required property string title
                required property int rating
                required property string imageId
                required property string timeText
                required property var tags
                required property bool loaded
                width: list.width
                height: row.implicitHeight
                RecipeListRow {
                    id: row
                    objectName: "recipeRow"
                    width: parent.width
                    recipeId: line.recipeId
                    title: line.title
                    rating: line.rating
                    imageId: line.imageId
                    timeText: line.timeText
                    tags: line.tags
                    loaded: line.loaded
                    onOpen: root.openRecipe(line.recipeId)
                    onRate: value => recipes.setRating(line.recipeId, value)
                }
            }
            // The rows sit in one card.
            Rectangle {
                parent: list.contentItem
                z: -1
                y: list.originY
                width: list.width
                height: list.contentHeight
                radius: Theme.radius
                color: Theme.card
                border.width: 1
                border.color: Theme.border
            }
            Text {
                anchors.centerIn: parent
                visible: list.count === 0 && recipes.ready
                text: qsTr("No recipes found")
                color: Theme.mutedForeground
                font.family: Theme.sans
                font.pixelSize: Theme.textSm
            }
        }

        EmptyLibrary {
            id: emptyState
            objectName: "emptyState"
            anchors.fill: parent
            anchors.bottomMargin: 48
            visible: recipes.ready && recipes.count === 0 && !Library.searchPending
            filtered: root.filtered
        }

        // Just after start a search can run before the catalogue has loaded and indexed
        // everything: its results are still coming, not missing.
        Text {
            objectName: "searchPending"
            anchors.centerIn: parent
            visible: Library.searchPending && recipes.count === 0
            text: qsTr("Searching...")
            color: Theme.mutedForeground
            font.family: Theme.sans
            font.pixelSize: Theme.textSm
        }
    }

    // The open recipe (RecipePanel of Pantrel.RecipeView), over the whole page. Loaded by
    // address so that a failure inside the recipe view leaves the library working.
    Loader {
        id: recipePanel
        objectName: "recipePanelLoader"
        anchors.fill: parent
        z: 10
        active: root.openRecipeId !== ""
        source: "qrc:/qt/qml/Pantrel/RecipeView/RecipePanel.qml"
        onLoaded: item.recipeId = Qt.binding(() => root.openRecipeId)
    }
    Connections {
        target: recipePanel.item
        ignoreUnknownSignals: true
        function onExportRequested(recipeId, title) { exporter.exportRecipes([recipeId], title) }
    }
}
