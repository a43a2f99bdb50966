#pragma once

#include "app/core/media/study_viewers.h"
#include "app/features/bookmarks/domain/resource_target.h"
#include "app/features/bookmarks/presentation/bookmarks_cubit.h"
#include "app/features/flashcards/domain/flashcards_opener.h"
#include "app/features/mindmap/domain/mindmap_opener.h"
#include "app/features/resources/presentation/resources_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// The openers of the study viewers the unit page uses.
struct StudyViewers {
  std::shared_ptr<PdfViewerOpener> pdf;
  std::shared_ptr<VideoPlayerOpener> video;
  std::shared_ptr<MindmapOpener> mindmap;
  std::shared_ptr<FlashcardsOpener> flashcards;
};

// The unit resources route ("/subject/resources/:courseId/:unitId"): loads the unit on the route's
// tab, carries out the route's target once the unit first arrives, opens the study viewers with a
// timed session around each, and saves videos and important questions as bookmarks.
class ResourcesPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
  Q_PROPERTY(Tab tab READ tab NOTIFY changed FINAL)
  // The course (`Course::toVariantMap`) and the unit: index, title, progress.
  Q_PROPERTY(QVariantMap course READ course NOTIFY changed FINAL)
  Q_PROPERTY(QVariantMap unit READ unit NOTIFY changed FINAL)
  Q_PROPERTY(int unitIndex READ unitIndex NOTIFY changed FINAL)
  Q_PROPERTY(bool preview READ preview NOTIFY changed FINAL)
  // Each {title, blurb, watched, saved}, in the unit's order.
  Q_PROPERTY(QVariantList videos READ videos NOTIFY changed FINAL)
  // Each {title}; preceded by the inert "Study Notes" row when `studyNotesRow`.
  Q_PROPERTY(QVariantList notes READ notes NOTIFY changed FINAL)
  Q_PROPERTY(bool studyNotesRow READ studyNotesRow NOTIFY changed FINAL)
  Q_PROPERTY(bool hasFlashcards READ hasFlashcards NOTIFY changed FINAL)
  Q_PROPERTY(bool hasMindmaps READ hasMindmaps NOTIFY changed FINAL)
  // Each {marks, label, open, questions: [{id, topic, title, titleRich, answer, answerRich,
  // hasDiagram, locked, open, saved}]}.
  Q_PROPERTY(QVariantList sections READ sections NOTIFY changed FINAL)
  // An important-question section is open.
  Q_PROPERTY(bool sectionOpen READ sectionOpen NOTIFY changed FINAL)
  // Each {id, number, question, explanation, answered, options: [{text, look}]} (look an
  // `OptionLook`).
  Q_PROPERTY(QVariantList quiz READ quiz NOTIFY changed FINAL)
  // "N questions" before the first answer, then "R / N correct".
  Q_PROPERTY(QString quizCount READ quizCount NOTIFY changed FINAL)
  Q_PROPERTY(bool quizSubmitting READ quizSubmitting NOTIFY changed FINAL)
  // Why the attempt could not be sent ("" when it was, or none was).
  Q_PROPERTY(QString quizFailure READ quizFailure NOTIFY changed FINAL)
  // None, or {aced, score, line, mudras ("" when none), again}.
  Q_PROPERTY(QVariant quizResult READ quizResult NOTIFY changed FINAL)

 public:
  enum Look { Loading, Failure, Content };
  Q_ENUM(Look)
  enum Tab { Videos, Notes, Quiz, ImportantQuestions, Cheatsheet };
  Q_ENUM(Tab)
  enum OptionLook { Idle, Right, Wrong, Muted };
  Q_ENUM(OptionLook)

  struct Route {
    QString courseId;
    QString unitId;
    std::optional<QString> tab;
    std::optional<ResourceTarget> open;
  };

  ResourcesPage(PageContext& pages, std::shared_ptr<ResourcesCubit> cubit, std::shared_ptr<BookmarksCubit> bookmarks,
                StudyViewers viewers, Route route, QObject* parent = nullptr);
  ~ResourcesPage() override;

  ResourcesCubit* cubit() const { return cubit_.get(); }
  // "<course code> • Unit <index>" of the loaded unit.
  QString where() const;

  Look look() const;
  QString message() const;
  Tab tab() const;
  QVariantMap course() const;
  QVariantMap unit() const;
  int unitIndex() const;
  bool preview() const;
  QVariantList videos() const;
  QVariantList notes() const;
  bool studyNotesRow() const;
  bool hasFlashcards() const;
  bool hasMindmaps() const;
  QVariantList sections() const;
  bool sectionOpen() const;
  QVariantList quiz() const;
  QString quizCount() const;
  bool quizSubmitting() const;
  QString quizFailure() const;
  QVariant quizResult() const;

  // Whether a text holds an HTML tag, and so is shown as rich text.
  static bool holdsTag(const QString& text);

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onSelectTab(int tab);
  Q_INVOKABLE void onToggleSection(int marks);
  Q_INVOKABLE void onToggleQuestion(const QString& questionId);
  Q_INVOKABLE void onOpenVideo(int index);
  Q_INVOKABLE void onOpenNote(int index);
  Q_INVOKABLE void onOpenMindmaps();
  Q_INVOKABLE void onOpenFlashcards();
  Q_INVOKABLE void onAnswer(const QString& questionId, int option);
  Q_INVOKABLE void onRetryQuiz();
  Q_INVOKABLE void onResubmitQuiz();
  Q_INVOKABLE void onSaveVideo(int index);
  Q_INVOKABLE void onSaveQuestion(const QString& questionId);

 signals:
  void changed();

 private:
  const UnitResources* loaded() const { return cubit_->state().data.data(); }
  void follow();
  void openTarget(const ResourceTarget& target);

  QCoro::Task<void> openNote(NoteItem note, int page);
  QCoro::Task<void> openVideo(int index, int seconds);
  QCoro::Task<void> openMindmaps(std::optional<QString> mindmapId, std::optional<QString> nodeId);
  QCoro::Task<void> openFlashcards(bool revisitOnly, std::optional<QString> startAtId);
  QCoro::Task<void> openMindmap(MindmapItem item, std::optional<QString> nodeId);
  Bookmark cardBookmark(const Flashcard& card) const;

  PageContext& pages_;
  std::shared_ptr<ResourcesCubit> cubit_;
  std::shared_ptr<BookmarksCubit> bookmarks_;
  StudyViewers viewers_;
  Route route_;
  bool handled_ = false;
};

}  // namespace velmora
