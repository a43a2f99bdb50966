#pragma once

#include "app/features/search/presentation/course_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>

namespace velmora {

class PageContext;
class SearchCubit;

// The search page ("/search/find"): the search text, kept by its own state holder, and the
// courses of the whole catalogue that match it. It loads once when made and again on retry; a
// catalogue cached by an earlier visit answers the first keystrokes before the load does.
class SearchFindPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
  // The search text without the white space around it.
  Q_PROPERTY(QString trimmedQuery READ trimmedQuery NOTIFY changed FINAL)
  Q_PROPERTY(velmora::CourseListModel* results READ results CONSTANT FINAL)

 public:
  // The failure view, the spinner, the no-match text, the result rows, or the prompt shown for a
  // blank search text; in that order of precedence.
  enum Look { Failure, Loading, NoMatch, Results, Prompt };
  Q_ENUM(Look)

  SearchFindPage(PageContext& pages, std::shared_ptr<SearchCubit> cubit, QObject* parent = nullptr);
  ~SearchFindPage() override;

  SearchCubit* cubit() const { return cubit_.get(); }

  Look look() const { return look_; }
  QString message() const { return message_; }
  QString trimmedQuery() const { return trimmedQuery_; }
  CourseListModel* results() const { return results_; }

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onRetry();
  // Every change of the search text, as typed.
  Q_INVOKABLE void onChanged(const QString& text);
  Q_INVOKABLE void onOpenCourse(const QString& courseId);

 signals:
  void changed();

 private:
  void follow();

  PageContext& pages_;
  std::shared_ptr<SearchCubit> cubit_;
  CourseListModel* results_;
  Look look_ = Loading;
  QString message_;
  QString trimmedQuery_;
};

}  // namespace velmora
