import QtQuick
import QtQuick.Dialogs

// Qt's own file dialog, for choosing a picture where the desktop has no portal: pictures only (the
// picker gives it its labelled filter; an unlabelled one was not always applied to the first
// listing). Made and opened by the picture picker over the app's window (see app/CMakeLists.txt for
// why it lives here).
FileDialog {
    fileMode: FileDialog.OpenFile
    options: FileDialog.DontUseNativeDialog | FileDialog.ReadOnly
}
