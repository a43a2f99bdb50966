#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>

namespace velmora {

// The app's host of snack bars: one short message at a time at the bottom of the window,
// dismissed after the usual display time (4 seconds).
class SnackBarHost : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("one host, made by the app")
  Q_PROPERTY(QString message READ message NOTIFY changed)
  Q_PROPERTY(bool shown READ shown NOTIFY changed)

 public:
  static constexpr int kDisplayMs = 4000;
  explicit SnackBarHost(QObject* parent = nullptr);

  void show(const QString& message);
  Q_INVOKABLE void dismiss();

  QString message() const { return message_; }
  bool shown() const { return shown_; }

 signals:
  void changed();

 private:
  QString message_;
  bool shown_ = false;
  QTimer timer_;
};

}  // namespace velmora
