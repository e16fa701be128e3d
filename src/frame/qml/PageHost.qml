import QtQuick
import Pantrel.Ui
import Pantrel.App
import Pantrel.Library
import Pantrel.Import
import Pantrel.Settings
import Pantrel.Groceries
import Pantrel.MealPlans
import Pantrel.Menus
import Pantrel.Magazines

// Shows the page of the current route inside a page-level error panel.
Item {
    id: root
    property real topInset: 0
    signal ready()

    readonly property var titles: ({
        "/recipes": "Recipes", "/groceries": "Groceries", "/mealplans": "Meal Plans",
        "/menus": "Menus", "/magazines": "Magazines", "/settings": "Settings", "/import": "Import"
    })

    ErrorBoundary {
        id: boundary
        objectName: "pageBoundary"
        anchors.fill: parent
        level: "page"
        onGoHome: Frame.reloadInterface("/recipes")
        sourceComponent: Router.path === "/recipes" ? libraryPage
                       : Router.path === "/import" ? importPage
                       : Router.path === "/settings" ? settingsPage
                       : Router.path === "/groceries" ? groceriesPage
                       : Router.path === "/mealplans" ? mealPlansPage
                       : Router.path === "/menus" ? menusPage
                       : Router.path === "/magazines" ? magazinesPage : placeholderPage
    }

    // The import dialogs, opened from any page through Frame.openImportDialog().
    ImportDialogs {
        objectName: "importDialogs"
    }

    Component {
        id: libraryPage
        LibraryPage {
            topInset: root.topInset
            Component.onCompleted: root.ready()
        }
    }

    Component {
        id: importPage
        ImportPage {
            topInset: root.topInset
            Component.onCompleted: root.ready()
        }
    }

    Component {
        id: settingsPage
        SettingsPage {
            topInset: root.topInset
            Component.onCompleted: root.ready()
        }
    }

    Component {
        id: groceriesPage
        GroceriesPage {
            topInset: root.topInset
            onFailed: message => boundary.fail(message)
            Component.onCompleted: root.ready()
        }
    }

    Component {
        id: menusPage
        MenusPage {
            topInset: root.topInset
            Component.onCompleted: root.ready()
        }
    }

    Component {
        id: magazinesPage
        MagazinesPage {
            topInset: root.topInset
            Component.onCompleted: root.ready()
        }
    }

    Component {
        id: mealPlansPage
        MealPlansPage {
            topInset: root.topInset
            Component.onCompleted: root.ready()
        }
    }

    Component {
        id: placeholderPage
        PlaceholderPage {
            name: root.titles[Router.path] || ""
            topInset: root.topInset
            Component.onCompleted: root.ready()
        }
    }
}
