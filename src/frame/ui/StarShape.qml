import QtQuick
import QtQuick.Shapes

// A five-pointed star filling its box, used by the rating control.
Shape {
    id: root
    property color fillColor: "transparent"
    property color strokeColor: Theme.border
    antialiasing: true
    layer.enabled: true
    layer.samples: 4

    function points(w: real, h: real): var {
        const cx = w / 2, cy = h / 2 + h * 0.04
        const outer = Math.min(w, h) / 2 - 1, inner = outer * 0.48
        const list = []
        for (let i = 0; i <= 10; ++i) {
            const r = i % 2 === 0 ? outer : inner
            const a = -Math.PI / 2 + i * Math.PI / 5
            list.push(Qt.point(cx + r * Math.cos(a), cy + r * Math.sin(a)))
        }
        return list
    }

    ShapePath {
        fillColor: root.fillColor
        strokeColor: root.strokeColor
        strokeWidth: 1.5
        joinStyle: ShapePath.RoundJoin
        PathPolyline { path: root.points(root.width, root.height) }
    }
}
