#pragma once

namespace velmora::shell {

// The program's application id: the name of its desktop entry, of its icon and of its AppStream
// metadata, and the class of its window, so that the desktop shows the launcher and the running
// window as one.
inline constexpr char kAppId[] = "app.velmora.Velmora";

// Names the running program by its application id (the window's class on X11, its app id on
// Wayland) and gives its windows the app icon. Call once the application object exists.
void applyAppIdentity();

}  // namespace velmora::shell
