#pragma once

#include "app/features/subject/domain/subject_repository.h"
#include "tests/fakes/fake_clock.h"

#include <QCoro/QCoroSignal>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace velmora::test {

// A courses repository with programmed answers for the course page's calls. `subjectAnswers` are
// given out in turn (the last one again once the others are used). While `held`, every call waits
// for `release`. Calls are recorded as "name:args".
class FakeSubjectRepository : public QObject, public SubjectRepository {
  Q_OBJECT
 public:
  QList<Result<SubjectDetail>> subjectAnswers{Err{ServerFailure{QStringLiteral("no detail")}}};
  Result<void> enrollAnswer = Ok<void>{};
  Result<void> reviewAnswer = Ok<void>{};
  Result<void> reportAnswer = Ok<void>{};
  Result<void> blockAnswer = Ok<void>{};
  bool held = false;
  QStringList calls;

  void release() {
    held = false;
    emit released();
    drainEvents();
  }

  QCoro::Task<Result<SubjectDetail>> getSubject(QString courseId) override {
    const Result<SubjectDetail> answer =
        subjectAnswers.size() > 1 ? subjectAnswers.takeFirst() : subjectAnswers.first();
    return give(QStringLiteral("subject:") + courseId, answer);
  }
  QCoro::Task<Result<void>> enroll(QString courseId) override {
    return give(QStringLiteral("enroll:") + courseId, enrollAnswer);
  }
  QCoro::Task<Result<void>> submitReview(QString courseId, int rating, QString comment) override {
    return give(QStringLiteral("review:%1:%2:%3").arg(courseId).arg(rating).arg(comment), reviewAnswer);
  }
  QCoro::Task<Result<void>> reportReview(QString courseId, QString reviewId, QString reason) override {
    return give(QStringLiteral("report:%1:%2:%3").arg(courseId, reviewId, reason), reportAnswer);
  }
  QCoro::Task<Result<void>> blockReviewer(QString courseId, QString reviewId) override {
    return give(QStringLiteral("block:%1:%2").arg(courseId, reviewId), blockAnswer);
  }

  // Not used by the course pages.
  QCoro::Task<Result<CoursesByCategory>> getCoursesByCategory(bool) override { return unused<CoursesByCategory>(); }
  QCoro::Task<Result<QList<Branch>>> getBranches() override { return unused<QList<Branch>>(); }
  QCoro::Task<Result<UnitResources>> getUnitResources(QString, QString) override { return unused<UnitResources>(); }
  QCoro::Task<Result<ActivityProgress>> reportActivity(ResourceActivity) override { return unused<ActivityProgress>(); }
  QCoro::Task<Result<QuizResult>> submitQuiz(QString, QString, QuizAnswers, int) override {
    return unused<QuizResult>();
  }
  QCoro::Task<Result<QList<QuizQuestion>>> getQuiz(QString, QString) override { return unused<QList<QuizQuestion>>(); }
  QCoro::Task<Result<QList<SuggestionSubject>>> getSuggestionOptions() override {
    return unused<QList<SuggestionSubject>>();
  }
  QCoro::Task<Result<void>> suggestCourses(QStringList, QString) override { return unused<void>(); }

 signals:
  void released();

 private:
  template <class T>
  QCoro::Task<Result<T>> give(QString call, Result<T> answer) {
    calls << call;
    QPointer<FakeSubjectRepository> self(this);
    while (self && self->held) co_await qCoro(this, &FakeSubjectRepository::released);
    co_return answer;
  }
  template <class T>
  QCoro::Task<Result<T>> unused() {
    co_return Err{ServerFailure{QStringLiteral("not used here")}};
  }
};

}  // namespace velmora::test
