#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <QCoro/QCoroTask>

namespace velmora {

// The app's host of modal bottom sheets: one sheet at a time over a dimmed barrier, its content a
// QML component loaded with the given properties. The content closes the sheet by emitting a
// `close` signal; a tap on the barrier or Escape closes it too.
class ModalSheetHost : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("one host, made by the app")
  Q_PROPERTY(bool open READ isOpen NOTIFY changed FINAL)
  Q_PROPERTY(QUrl content READ content NOTIFY changed FINAL)
  Q_PROPERTY(QVariantMap properties READ properties NOTIFY changed FINAL)
  Q_PROPERTY(qreal maxWidth READ maxWidth NOTIFY changed FINAL)
  Q_PROPERTY(qreal topRadius READ topRadius NOTIFY changed FINAL)
  Q_PROPERTY(qreal scrim READ scrim NOTIFY changed FINAL)
  Q_PROPERTY(int serial READ serial NOTIFY changed FINAL)

 public:
  // Lengths before scaling; a maximum width of 0 leaves the sheet as wide as the window. `scrim`
  // is the barrier's opacity (of the ink).
  struct Style {
    qreal maxWidth = 0;
    qreal topRadius = 0;
    qreal scrim = 0.4;
  };

  explicit ModalSheetHost(QObject* parent = nullptr);

  // Shows the sheet and completes when it is closed. A sheet still open is closed first. With an
  // `owner`, the sheet also closes when the owner goes (its page was left).
  QCoro::Task<void> show(QUrl content, QVariantMap properties, Style style, QObject* owner = nullptr);

  Q_INVOKABLE void close();

  bool isOpen() const { return open_; }
  QUrl content() const { return content_; }
  QVariantMap properties() const { return properties_; }
  qreal maxWidth() const { return style_.maxWidth; }
  qreal topRadius() const { return style_.topRadius; }
  qreal scrim() const { return style_.scrim; }
  // Changes with every sheet shown, so the view reloads content even when the address repeats.
  int serial() const { return serial_; }

 signals:
  void changed();
  void closed(int serial);

 private:
  bool open_ = false;
  QUrl content_;
  QVariantMap properties_;
  Style style_;
  int serial_ = 0;
  QMetaObject::Connection ownerGone_;
};

}  // namespace velmora
