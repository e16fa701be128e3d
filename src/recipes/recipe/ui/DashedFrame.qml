import QtQuick
import QtQuick.Shapes

// A rounded rectangle outline drawn with a dashed line (the empty image tile).
Shape {
    id: root
    property color color: "#e2d9cc"
    property real radius: 10
    layer.enabled: true
    layer.samples: 4
    ShapePath {
        strokeColor: root.color
        strokeWidth: 2
        strokeStyle: ShapePath.DashLine
        dashPattern: [4, 3]
        fillColor: "transparent"
        startX: root.radius; startY: 1
        PathLine { x: root.width - root.radius; y: 1 }
        PathArc { x: root.width - 1; y: root.radius; radiusX: root.radius - 1; radiusY: root.radius - 1 }
        PathLine { x: root.width - 1; y: root.height - root.radius }
        PathArc { x: root.width - root.radius; y: root.height - 1; radiusX: root.radius - 1; radiusY: root.radius - 1 }
        PathLine { x: root.radius; y: root.height - 1 }
        PathArc { x: 1; y: root.height - root.radius; radiusX: root.radius - 1; radiusY: root.radius - 1 }
        PathLine { x: 1; y: root.radius }
        PathArc { x: root.radius; y: 1; radiusX: root.radius - 1; radiusY: root.radius - 1 }
    }
}
