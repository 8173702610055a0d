.pragma library

// "A1" … "H12": the well of a model row, the plate's rows lettered from the top.
function identifier(row, columns) {
    return "ABCDEFGH".charAt(Math.floor(row / columns)) + (row % columns + 1)
}
