#include "tests/fakes/view_support.h"

#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/theme_controller.h"
#include "tests/fakes/test_support.h"

#include <QAccessible>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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
