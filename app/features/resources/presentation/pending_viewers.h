#pragma once

#include "app/core/media/study_viewers.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {

// Stands in for the study viewer that is not built yet (the lesson player): its opener shows a page
// naming the viewer ("/study-viewer/<name>") and completes when the student leaves it.
class PendingViewers : public VideoPlayerOpener {
 public:
  static inline const QString route = QStringLiteral("/study-viewer/:viewer");

  QCoro::Task<QVariant> openVideoPlayer(PageContext& pages, VideoPlayerRequest request) override;
};

// The page of a viewer not built yet: its name and a way back.
class PendingViewerPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(QString name READ name CONSTANT FINAL)
 public:
  PendingViewerPage(PageContext& pages, QString name, QObject* parent = nullptr)
      : QObject(parent), pages_(pages), name_(std::move(name)) {}
  QString name() const { return name_; }
  Q_INVOKABLE void onBack();

 private:
  PageContext& pages_;
  QString name_;
};

}  // namespace velmora
