#pragma once

#include "app/core/media/picture_picker.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include <optional>

namespace velmora {

class PageContext;

// The sheet that asks where a picture should come from. The camera is offered only where the
// machine has one.
class PicturePickerSheet : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("shown through PicturePickerSheet::show")
  Q_PROPERTY(QString title READ title CONSTANT FINAL)
  Q_PROPERTY(bool cameraOffered READ cameraOffered CONSTANT FINAL)

 public:
  enum Source { Camera, Library };
  Q_ENUM(Source)

  PicturePickerSheet(PageContext& pages, QString title, bool cameraOffered, QObject* parent = nullptr);

  // Completes with the chosen source, or nothing when the sheet was dismissed. An empty title
  // gives "Add a picture". The sheet closes when `owner` goes.
  static QCoro::Task<std::optional<PictureSource>> show(PageContext& pages, QString title, bool cameraOffered,
                                                        QObject* owner);

  QString title() const { return title_; }
  bool cameraOffered() const { return cameraOffered_; }
  std::optional<PictureSource> chosen() const { return chosen_; }
  Q_INVOKABLE void choose(int source);

 private:
  PageContext& pages_;
  QString title_;
  bool cameraOffered_;
  std::optional<PictureSource> chosen_;
};

}  // namespace velmora
