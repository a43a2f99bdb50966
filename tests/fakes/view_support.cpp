#include "tests/fakes/view_support.h"

#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "tests/fakes/test_support.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QCoro/QCoroTask>

namespace velmora::test {

QQuickItem* findItem(QQuickItem* from, const char* name) {
  if (!from) return nullptr;
  if (from->objectName() == QLatin1String(name)) return from;
  for (QQuickItem* child : from->childItems())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

bool waitForFrame(QQuickWindow* window, int timeoutMs) {
  QSignalSpy frames(window, &QQuickWindow::frameSwapped);
  window->update();
  return QTest::qWaitFor([&] { return frames.count() > 0; }, timeoutMs);
}

bool isShown(QQuickItem* item) {
  if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0 || !item->window()) return false;
  for (QQuickItem* up = item; up; up = up->parentItem())
    if (up->opacity() <= 0) return false;
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  return QRectF(QPointF(0, 0), item->window()->size()).contains(centre);
}

bool showsFocus(QQuickItem* item) {
  if (!item) return false;
  if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) return item->hasActiveFocus();
  QQuickItem* ring = findItem(item, "focusRing");
  return ring && ring->isVisible() && ring->width() > item->width() * 0.1;
}

QString accessibleName(QQuickItem* item) {
  QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
  return face ? face->text(QAccessible::Name) : QString();
}

void prepareViewTest() {
  isolateUserFolders();
  AppFonts::registerAll();
  QCoro::waitFor(ThemeController::load(nullptr, nullptr));
  AppStrings::use(QStringLiteral("en"));
}

}  // namespace velmora::test
