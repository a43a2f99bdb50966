#pragma once

#include "app/core/media/study_viewers.h"
#include "app/features/flashcards/domain/flashcards_opener.h"
#include "app/features/mindmap/domain/mindmap_opener.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {

// Stands in for the study viewers that are not built yet: each opener shows a page naming its
// viewer ("/study-viewer/<name>") and completes when the student leaves it. The map picker takes
// the first map.
class PendingViewers : public PdfViewerOpener, public MindmapOpener, public FlashcardsOpener {
 public:
  static inline const QString route = QStringLiteral("/study-viewer/:viewer");

  QCoro::Task<void> openPdf(PageContext& pages, PdfViewerRequest request) override;
  QCoro::Task<void> openMindmap(PageContext& pages, MindmapViewerRequest request) override;
  QCoro::Task<std::optional<MindmapItem>> pickMindmap(PageContext& pages, QList<MindmapItem> items) override;
  QCoro::Task<void> openFlashcards(PageContext& pages, FlashcardsRequest request) override;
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
