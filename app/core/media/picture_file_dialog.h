#pragma once

#include "app/core/media/desktop_picture_picker.h"

namespace velmora {

// Qt's own file dialog over the app's window, showing pictures only: the library's chooser where
// the desktop has no portal. Unavailable when no window of the app is showing.
QCoro::Task<FileChoice> pictureFileDialog();

}  // namespace velmora
