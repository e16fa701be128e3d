import QtQuick
import Pantrel.Ui

// What the panel shows until the recipe is a live recipe of the library.
Column {
    objectName: "recipeSkeleton"
    spacing: Theme.space(4)
    Row {
        spacing: Theme.space(4)
        Skeleton { width: 160; height: 160 }
        Column {
            spacing: Theme.space(3)
            Skeleton { width: 280; height: 32 }
            Skeleton { width: 140; height: 20 }
            Skeleton { width: 240; height: 16 }
            Skeleton { width: 200; height: 16 }
        }
    }
    Skeleton { width: parent.width; height: 40 }
    Skeleton { width: parent.width; height: 40 }
    Skeleton { width: parent.width; height: 120 }
    Skeleton { width: parent.width; height: 160 }
}
