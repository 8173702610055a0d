.pragma library

// The file dialogs of one run open where the user last chose a file, in any of them.
var lastFolder = ""

function remember(fileUrl) {
    var text = fileUrl.toString()
    lastFolder = text.substring(0, text.lastIndexOf("/"))
}

function folderOr(fallback) {
    return lastFolder !== "" ? lastFolder : fallback
}

// The chosen file with the suffix added when its name has none: the dialogs do not add it
// everywhere.
function withSuffix(fileUrl, suffix) {
    var text = fileUrl.toString()
    var name = text.substring(text.lastIndexOf("/") + 1)
    return name.indexOf(".") >= 0 ? text : text + "." + suffix
}
