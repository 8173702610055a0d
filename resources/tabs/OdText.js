.pragma library

// What a well shows of its OD value. The value is shown whole whenever it is as short as readers
// and the layout file write them; a longer one (typed with many decimals, say) shows its leading
// digits and an ellipsis, so that it stays readable in the smallest well. Edited, a field shows
// the whole value.
var longestWhole = 9
var longestShortened = 8

function whole(value) {
    return String(value)
}

function shown(value) {
    var text = whole(value)
    if (text.length <= longestWhole)
        return text
    for (var digits = 6; digits > 0; --digits) {
        var shortened = String(Number(Number(value).toPrecision(digits))) + "…"
        if (shortened.length <= longestShortened)
            return shortened
    }
    return text
}
