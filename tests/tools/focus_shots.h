#pragma once

#include <QString>

namespace velmora::test {
class AppDriver;
}

namespace velmora::screenshots {

// Focused controls on the main screens, reached with Tab as a student reaches them, wide and
// narrow, light and dark: `focus_<control>-<size>-<theme>-en.png`. Runs signed in as the demo
// student. Returns the number of failures (a control not shown, a file not written).
int shootFocus(test::AppDriver& driver, const QString& dir, int settleMs);

}  // namespace velmora::screenshots
