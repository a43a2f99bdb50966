#pragma once

#include <QStringList>

class QQuickWindow;

namespace velmora::test {

// The layout check: walks the window's items in the order they are drawn and lists every shown
// text whose glyphs are
// - cut: part of its laid-out text lies outside a clipping ancestor, the text's own box when it
//   clips, or the window; or
// - covered: another shown item drawn after it (a filled or outlined rectangle, a picture, a
//   painted item, another text) lies over its glyphs.
// Left out: what a scroll area (a Flickable that can move that way) clips, and a scrolled area's
// content passing under what stands outside it; a layer marked `Decorative.layer` (and what it
// holds), as text and as cover; whatever lies beneath a layer over the whole window (a sheet's or
// a dialog's scrim, a page stacked on another); texts wholly clipped away, faint or empty.
// Each finding is one line: "cut" or "covered", the text (shortened), its item (its object name, or
// its type in the nearest named item), and what cuts or covers it; a cover also says how much of
// the text it hides and where, in window pixels. Empty when the window is clean.
QStringList layoutFindings(QQuickWindow* window);

}  // namespace velmora::test
