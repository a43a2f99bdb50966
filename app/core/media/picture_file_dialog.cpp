/*
 * Shows a QML file dialog over the app's visible window and turns its outcome into a FileChoice.
 * The window lookup supplies both the parent and the engine that builds the dialog; a small
 * receiver object then merges the accepted and rejected signals into the one signal the coroutine
 * waits on.
 */
#include "app/core/media/picture_file_dialog.h"

#include "app/core/strings/app_strings.h"

#include <QtQml/qqml.h>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <memory>

namespace velmora {

namespace {

// Receives the dialog's one answer.
class DialogAnswer : public QObject {
  Q_OBJECT
 public:
  bool accepted = false;
 public slots:
  // The flag is set before the signal, since the resumed coroutine reads it to tell a choice from
  // a cancel.
  void onAccepted() {
    accepted = true;
    emit done();
  }
  void onRejected() { emit done(); }
 signals:
  void done();
};

// The app's showing window and the engine that made its content.
std::pair<QQuickWindow*, QQmlEngine*> appWindowAndEngine() {
  for (QWindow* w : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(w);
    if (!quick || !quick->isVisible()) continue;
    // A window that was not made by QML has no engine of its own, so its top-level items are asked
    // next.
    if (QQmlEngine* engine = qmlEngine(quick)) return {quick, engine};
    for (QQuickItem* item : quick->contentItem()->childItems())
      if (QQmlEngine* engine = qmlEngine(item)) return {quick, engine};
  }
  return {nullptr, nullptr};
}

}  // namespace

QCoro::Task<FileChoice> pictureFileDialog() {
  const auto [window, engine] = appWindowAndEngine();
  if (!engine) co_return FileChoice{};
  QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/assets/qml/PictureFileDialog.qml")));
  // It opens in the Pictures folder, or at home where there is none; never in the folder the program
  // happened to be started from.
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString folder = !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
  QVariantMap properties{
      {QStringLiteral("parentWindow"), QVariant::fromValue(static_cast<QWindow*>(window))},
      {QStringLiteral("title"), AppStrings::chooseFromYourLibrary()},
      {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},
      {QStringLiteral("nameFilters"),
       QStringList{AppStrings::pictureFiles() + QStringLiteral(" (*.png *.jpg *.jpeg *.webp *.gif *.bmp)")}}};
  std::unique_ptr<QObject> dialog(component.createWithInitialProperties(properties));
  if (!dialog) {
    qWarning().noquote() << component.errorString();
    co_return FileChoice{};
  }
  DialogAnswer answer;
  // The dialog is known here only as a QObject built from QML, so its signals are connected by
  // name.
  QObject::connect(dialog.get(), SIGNAL(accepted()), &answer, SLOT(onAccepted()));
  QObject::connect(dialog.get(), SIGNAL(rejected()), &answer, SLOT(onRejected()));
  auto answered = qCoro(&answer, &DialogAnswer::done);
  // Opened only after the connections are made, so that neither outcome can be missed.
  QMetaObject::invokeMethod(dialog.get(), "open");
  co_await std::move(answered);
  const QUrl file = dialog->property("selectedFile").toUrl();
  // A choice needs both the accepted flag and a local file; anything else counts as a cancel.
  if (!answer.accepted || !file.isLocalFile()) co_return FileChoice{FileChoice::cancelled, {}};
  co_return FileChoice{FileChoice::file, file.toLocalFile()};
}

}  // namespace velmora

#include "picture_file_dialog.moc"
