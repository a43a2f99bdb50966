#pragma once

#include <QList>
#include <QString>

namespace velmora {

// Code 39 (ISO/IEC 16388): each character is nine elements, bar first, three of them wide.
// A narrow element is 2 units, a wide one 6, and characters are parted by a narrow space.

// The text as Code 39 data characters: upper-cased, anything outside the 43 (including the
// start/stop "*") becomes "-". Same length as the input.
QString code39Text(const QString& text);

// Module widths of "*", code39Text(text), "*": even positions are bars, odd ones spaces.
QList<int> code39Modules(const QString& text);

}  // namespace velmora
