#include "tests/fakes/view_support.h"

#include "app/core/media/remote_pictures.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "tests/fakes/test_support.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <algorithm>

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

QString ringFault(QQuickItem* control) {
  QQuickWindow* window = control ? control->window() : nullptr;
  if (!window) return QStringLiteral("no control in a window");
  QQuickItem* ring = nullptr;
  for (QQuickItem* candidate : visibleItems(window->contentItem(), QStringLiteral("focusRing"))) {
    auto* target = candidate->property("target").value<QQuickItem*>();
    for (QQuickItem* up = control; up && !ring; up = up->parentItem())
      if (up == target) ring = candidate;
  }
  if (!ring) return QStringLiteral("no ring shown");
  if (ring->width() < 6 || ring->height() < 6) return QStringLiteral("the ring is too small to see");
  const QRectF area = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
  auto within = [&area](const QRectF& box) { return box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(area); };
  for (QQuickItem* up = ring->parentItem(); up; up = up->parentItem())
    if (up->clip() && !within(up->mapRectToScene(up->boundingRect())))
      return QStringLiteral("cut by %1 (%2)").arg(up->objectName(), QString::fromLatin1(up->metaObject()->className()));
  if (!within(QRectF(QPointF(), window->size()))) return QStringLiteral("cut by the window's edge");

  // Each side is looked at across its middle, from 3 pixels outside the ring to 3 inside its two
  // lines: one of the ring's pixels is near one of its colours (it is not covered) and stands out
  // at 3:1 or more from a pixel beside the ring.
  const QImage shot = window->grabWindow();
  const QColor ink = ring->property("border").value<QObject*>()->property("color").value<QColor>();
  QColor paper = ink;
  for (QQuickItem* line : ring->childItems())
    paper = line->property("border").value<QObject*>()->property("color").value<QColor>();
  auto near = [](QColor a, QColor b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 90;
  };
  const qreal scale = shot.width() / qreal(window->width());
  struct Side {
    const char* name;
    QPointF edge;
    QPointF inward;
  };
  const QPointF mid = area.center();
  const Side sides[] = {{"top", {mid.x(), area.top()}, {0, 1}},
                        {"bottom", {mid.x(), area.bottom() - 1}, {0, -1}},
                        {"left", {area.left(), mid.y()}, {1, 0}},
                        {"right", {area.right() - 1, mid.y()}, {-1, 0}}};
  for (const Side& side : sides) {
    QList<QColor> lines;
    QList<QColor> beside;
    for (int step = -3; step < 7; ++step) {
      const QPoint at = ((side.edge + side.inward * step) * scale).toPoint();
      if (!shot.rect().contains(at)) continue;
      (step >= 0 && step < 4 ? lines : beside) << shot.pixelColor(at);
    }
    bool seen = false;
    double best = 0;
    for (const QColor& pixel : lines) {
      seen = seen || near(pixel, ink) || near(pixel, paper);
      for (const QColor& next : beside) best = std::max(best, AppColors::contrastRatio(pixel, next));
    }
    if (!seen) return QStringLiteral("covered on its %1 side").arg(QLatin1String(side.name));
    if (best < 3) return QStringLiteral("%1:1 on its %2 side").arg(best, 0, 'f', 2).arg(QLatin1String(side.name));
  }
  return {};
}

QString readingOrderFault(QQuickWindow* window, QStringList* stops) {
  if (!window) return QStringLiteral("no window");
  const auto nameOf = [](QQuickItem* item) {
    return item->objectName().isEmpty() ? accessibleName(item) : item->objectName();
  };
  const auto box = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
  // The chain's start: the first stop after the window's root, as Tab reaches it from nowhere.
  QQuickItem* start = window->contentItem()->nextItemInFocusChain(true);
  if (!start) return QStringLiteral("no Tab stop");
  start->forceActiveFocus(Qt::TabFocusReason);
  QQuickItem* first = nullptr;
  QQuickItem* last = nullptr;
  QString fault;
  for (int i = 0; i < 300; ++i) {
    if (i > 0) QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem* now = window->activeFocusItem();
    if (!now || now == first) break;
    if (!first) first = now;
    if (stops) *stops << nameOf(now);
    if (last && fault.isEmpty()) {
      const QRectF before = box(last);
      const QRectF after = box(now);
      const bool sameLine = after.top() < before.bottom() && after.bottom() > before.top();
      if (after.bottom() <= before.top() || (sameLine && after.right() <= before.left()))
        fault = QStringLiteral("%1 comes after %2").arg(nameOf(now), nameOf(last));
    }
    last = now;
  }
  return fault;
}

QString focusedRingFault(QQuickItem* control) {
  if (!control || !control->window()) return QStringLiteral("a control not shown");
  // Still for a fifth of a second: a rising sheet has come to rest (and moved the focus into
  // itself), the focused control has been scrolled into view.
  auto waitUntilStill = [control] {
    QPointF last(-1, -1);
    QElapsedTimer still;
    still.start();
    (void)QTest::qWaitFor([&] {
      const QPointF now = control->mapToScene({0, 0});
      if (now != last) {
        last = now;
        still.restart();
      }
      return still.elapsed() >= 200;
    });
  };
  waitUntilStill();
  control->forceActiveFocus(Qt::TabFocusReason);
  waitUntilStill();
  waitForFrame(control->window());
  const QString fault = control->hasActiveFocus() ? ringFault(control) : QStringLiteral("the focus went elsewhere");
  return fault.isEmpty() ? fault : control->objectName() + QStringLiteral(": ") + fault;
}

QString accessibleName(QQuickItem* item) {
  QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
  return face ? face->text(QAccessible::Name) : QString();
}

namespace {
void walk(QAccessibleInterface* face, QStringList path, QList<AccessibleNode>& out) {
  if (!face || !face->isValid() || face->state().invisible) return;
  AccessibleNode node;
  node.role = face->role();
  node.name = face->text(QAccessible::Name);
  node.checked = face->state().checked;
  if (QAccessibleActionInterface* actions = face->actionInterface()) node.actions = actions->actionNames();
  node.path = path;
  out << node;
  if (!node.name.isEmpty()) path << node.name;
  for (int i = 0; i < face->childCount(); ++i) walk(face->child(i), path, out);
}
}  // namespace

QList<AccessibleNode> accessibleTree(QQuickWindow* window) {
  QList<AccessibleNode> out;
  if (!window) return out;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
  if (root)
    for (int i = 0; i < root->childCount(); ++i) walk(root->child(i), {}, out);
  return out;
}

QList<QQuickItem*> visibleItems(QQuickItem* from, const QString& name) {
  QList<QQuickItem*> out;
  if (!from || !from->isVisible()) return out;
  if (name.endsWith('*') ? from->objectName().startsWith(name.chopped(1)) : from->objectName() == name) out << from;
  for (QQuickItem* child : from->childItems()) out << visibleItems(child, name);
  return out;
}

QString accessibleNameProperty(QQuickItem* item) {
  return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item)).read().toString();
}

void addLanguageRows() {
  QTest::addColumn<QString>("language");
  QTest::newRow("English") << QStringLiteral("en");
  QTest::newRow("Hindi") << QStringLiteral("hi");
  QTest::newRow("Telugu") << QStringLiteral("te");
}

bool nextFrame(QQuickWindow& window, int timeoutMs) {
  QEventLoop loop;
  bool swapped = false;
  const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
    swapped = true;
    loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  window.update();
  loop.exec();
  QObject::disconnect(c);
  return swapped;
}

void prepareViewTest() {
  isolateUserFolders();
  AppFonts::registerAll();
  QCoro::waitFor(ThemeController::load(nullptr, nullptr));
  AppStrings::use(QStringLiteral("en"));
}

ScreenHost::ScreenHost() = default;

ScreenHost::~ScreenHost() { close(); }

QQmlEngine& ScreenHost::engine() {
  if (!engine_) {
    engine_ = std::make_unique<QQmlEngine>();
    RemotePictures::install(engine_.get());
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  return *engine_;
}

void ScreenHost::show(const char* module, const char* screen, QSize size, const QVariantMap& properties, Showing how) {
  close();
  window_ = std::make_unique<QQuickWindow>();
  window_->resize(size);
  QQmlComponent component(&engine(), how.pushed ? qmlScreen("Velmora", "RouterSlot") : qmlScreen(module, screen));
  QVERIFY2(component.isReady(), qPrintable(component.errorString()));
  root_ = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
      how.pushed ? QVariantMap{{QStringLiteral("index"), 1},
                               {QStringLiteral("depth"), 2},
                               {QStringLiteral("isTop"), true},
                               {QStringLiteral("framed"), false},
                               {QStringLiteral("shell"), false},
                               {QStringLiteral("path"), QString()},
                               {QStringLiteral("page"), properties.value(QStringLiteral("page"))},
                               {QStringLiteral("screen"), qmlScreen(module, screen)}}
                 : properties));
  QVERIFY(root_);
  root_->setParentItem(window_->contentItem());
  if (how.fullHeight)
    root_->setSize(window_->size());
  else
    root_->setWidth(window_->width());
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  if (how.waitForFirstFrame) QVERIFY(waitForFrame(window_.get()));
}

void ScreenHost::show(const char* module, const char* screen, QSize size, QObject* page, Showing how) {
  show(module, screen, size, {{QStringLiteral("page"), QVariant::fromValue(page)}}, how);
}

void ScreenHost::close() {
  delete root_;
  root_ = nullptr;
  window_.reset();
}

bool ScreenHost::open(QSize size) {
  close();
  window_ = std::make_unique<QQuickWindow>();
  window_->resize(size);
  window_->show();
  return nextFrame(*window_);
}

QQuickItem* ScreenHost::place(const char* module, const char* screen, const QVariantMap& properties, QString* error) {
  QQmlComponent component(&engine(), qmlScreen(module, screen));
  auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
  if (!item) {
    if (error) *error = component.errorString();
    return nullptr;
  }
  item->setParentItem(window_->contentItem());
  item->setSize(window_->size());
  return item;
}

QQuickItem* ScreenHost::find(const char* name) const { return findItem(root_, name); }

QQuickItem* ScreenHost::item(const char* name) const {
  QQuickItem* found = find(name);
  if (!found) qWarning("no item %s", name);
  return found;
}

bool ScreenHost::shown(const char* name) const { return isShown(find(name)); }

bool ScreenHost::visible(const char* name) const {
  QQuickItem* found = find(name);
  return found && found->isVisible();
}

QString ScreenHost::textOf(const char* name) const {
  QQuickItem* found = item(name);
  return found ? found->property("text").toString() : QString();
}

void ScreenHost::click(QQuickItem* target, QPointF at) {
  QVERIFY(target);
  if (at.x() < 0) at = {target->width() / 2, target->height() / 2};
  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, target->mapToScene(at).toPoint());
}

void ScreenHost::click(const char* name, QPointF at) {
  QQuickItem* found = find(name);
  QVERIFY2(found, name);
  click(found, at);
}

void ScreenHost::key(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window_.get(), Qt::Key(key), modifiers);
}

void ScreenHost::type(const QString& text) {
  for (const QChar c : text) QTest::keyClick(window_.get(), c.toLatin1());
}

}  // namespace velmora::test
