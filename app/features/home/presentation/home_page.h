#pragma once

#include "app/features/home/presentation/home_course_model.h"
#include "app/features/home/presentation/home_cubit.h"
#include "app/features/home/presentation/suggest_course_sheet_state.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace velmora {

class PageContext;

// The Learn tab ("/home"): the student's courses by category with the remembered category
// selected, the empty and failure states, and the suggest-a-course sheet. On creation it loads the
// courses and starts the shared bookmarks' load; after its first frame it offers the what's-new
// sheet.
class HomePage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed FINAL)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed FINAL)
  // The category tabs: the names whose list is not empty, in order; none unless there is data.
  Q_PROPERTY(QStringList categories READ categories NOTIFY changed FINAL)
  // The remembered category when the tabs hold it, else the first tab, else "".
  Q_PROPERTY(QString selected READ selected NOTIFY changed FINAL)
  // The selected category's courses (none when it has no list).
  Q_PROPERTY(velmora::HomeCourseModel* courses READ courses CONSTANT FINAL)
  Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
  // A failure message without a space is an error code, shown after "Error Code: ".
  Q_PROPERTY(bool messageIsCode READ messageIsCode NOTIFY changed FINAL)

 public:
  enum Look { Loading, Empty, Data, Failure };
  Q_ENUM(Look)

  // What the page reaches outside itself besides navigation; the module fills them from the
  // registry, tests with their own.
  struct Hooks {
    // Starts the shared bookmarks' load without waiting.
    std::function<void()> loadBookmarks;
    // Called once after the first frame with the page (the what's-new sheet).
    std::function<void(QObject*)> afterFirstFrame;
    // The suggest-a-course sheet's two functions.
    SuggestCourseSheetState::OptionsLoader loadOptions;
    SuggestCourseSheetState::Sender sendSuggestion;
  };

  HomePage(PageContext& pages, std::shared_ptr<HomeCubit> cubit, Hooks hooks, QObject* parent = nullptr);
  ~HomePage() override;

  HomeCubit* cubit() const { return cubit_.get(); }
  Look look() const;
  bool refreshing() const { return cubit_->state().refreshing(); }
  QStringList categories() const { return categories_; }
  QString selected() const { return selected_; }
  HomeCourseModel* courses() const { return courses_; }
  QString message() const { return cubit_->state().message(); }
  bool messageIsCode() const { return !message().contains(QLatin1Char(' ')); }
  // The sheet state while the suggest-a-course sheet is open, else null.
  SuggestCourseSheetState* suggestSheet() const { return sheet_; }

  // The wide layout's hero pane: a third of the window, kept between 380 and 640.
  Q_INVOKABLE static qreal heroPaneWidth(qreal windowWidth);
  // The course grid's columns for the width the list has: one per 400, from 1 to 3.
  Q_INVOKABLE static int columnsFor(qreal listWidth);

  Q_INVOKABLE void onCategory(const QString& name);
  Q_INVOKABLE void onCourse(const QString& courseId);
  Q_INVOKABLE void onSearch();
  Q_INVOKABLE void onNotifications();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onHelp();
  Q_INVOKABLE void onSuggest();
  Q_INVOKABLE void onRetry();
  // The screen's first frame is out.
  Q_INVOKABLE void shown();

 signals:
  void changed();

 private:
  void follow();
  QCoro::Task<void> showSuggestSheet();

  PageContext& pages_;
  std::shared_ptr<HomeCubit> cubit_;
  Hooks hooks_;
  HomeCourseModel* courses_;
  QString remembered_;
  QStringList categories_;
  QString selected_;
  QPointer<SuggestCourseSheetState> sheet_;
  bool shown_ = false;
};

}  // namespace velmora
