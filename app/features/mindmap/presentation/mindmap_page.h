#pragma once

#include "app/core/utils/clock.h"
#include "app/features/mindmap/domain/mindmap_doc.h"
#include "app/features/mindmap/presentation/mindmap_screen_state.h"
#include "app/features/mindmap/presentation/open_mindmap.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// The mind-map route: parses the map it was opened with and shows the canvas, or the error screen
// with the parser's message. Owns the canvas state and the bookmark hook for as long as the route
// is open; opens a node's detail dialog (on a tap, or on arrival for the node asked for), where the
// node is bookmarked and its notes are opened.
class MindmapPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look CONSTANT FINAL)
  // The map's title on the canvas; on the error screen the item's title from the unit's list.
  Q_PROPERTY(QString title READ title CONSTANT FINAL)
  // "line <line>: <message>"; empty on the canvas.
  Q_PROPERTY(QString errorMessage READ errorMessage CONSTANT FINAL)
  Q_PROPERTY(QString hint READ hint CONSTANT FINAL)
  // The hint pill is in the view, and whether it is fully shown (it fades out when not).
  Q_PROPERTY(bool hintShown READ hintShown NOTIFY hintChanged FINAL)
  Q_PROPERTY(bool hintVisible READ hintVisible NOTIFY hintChanged FINAL)
  Q_PROPERTY(bool detailOpen READ detailOpen NOTIFY detailChanged FINAL)
  Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY detailChanged FINAL)
  // The sections of the detail dialog: `definition`, `example` and `diagram` (a picture address),
  // each present only when the node's detail gives it.
  Q_PROPERTY(QVariantMap detail READ detail NOTIFY detailChanged FINAL)
  // The node in the dialog is bookmarked; follows the hook's markers while the dialog is open.
  Q_PROPERTY(bool detailSaved READ detailSaved NOTIFY savedChanged FINAL)
  Q_PROPERTY(bool canGoToNotes READ canGoToNotes NOTIFY detailChanged FINAL)
  // The notes page of the go-to-notes button; 0 when the detail names none.
  Q_PROPERTY(int notesPage READ notesPage NOTIFY detailChanged FINAL)

 public:
  enum Look { Canvas, Error };
  Q_ENUM(Look)

  // `args` may be null (a location typed without them): the error screen then shows, empty.
  MindmapPage(PageContext& pages, std::shared_ptr<MindmapArgs> args, std::shared_ptr<Clock> clock,
              QObject* parent = nullptr);
  ~MindmapPage() override;

  Look look() const { return state_ ? Canvas : Error; }
  QString title() const { return title_; }
  QString errorMessage() const { return errorMessage_; }
  QString hint() const;
  bool hintShown() const { return state_ && state_->hintShown(); }
  bool hintVisible() const { return state_ && state_->hintVisible(); }
  bool detailOpen() const { return detailNode_.has_value(); }
  QString detailTitle() const;
  QVariantMap detail() const;
  bool detailSaved() const;
  bool canGoToNotes() const { return canGoToNotes_; }
  int notesPage() const;

  // The canvas's state; null on the error screen.
  mindmap::MindmapScreenState* screenState() const { return state_.get(); }

  Q_INVOKABLE void onClose();
  Q_INVOKABLE void onReset();
  Q_INVOKABLE void onCloseDetail();
  Q_INVOKABLE void onToggleSave();
  Q_INVOKABLE void onGoToNotes();

 signals:
  void hintChanged();
  void detailChanged();
  void savedChanged();

 private:
  void showDetail(const QString& nodeId);
  const MindNode* detailNode() const;

  PageContext& pages_;
  std::shared_ptr<MindmapArgs> args_;
  std::unique_ptr<mindmap::MindmapScreenState> state_;
  QString title_;
  QString errorMessage_;
  std::optional<QString> detailNode_;
  bool canGoToNotes_ = false;
};

}  // namespace velmora
