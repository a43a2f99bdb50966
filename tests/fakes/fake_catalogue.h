#pragma once

// What the catalogue tests share: courses made in one line, and the two use cases of the search
// state holder with programmed answers that can be held back until the test releases them.

#include "app/features/subject/domain/subject_use_cases.h"

#include <QCoro/QCoroSignal>
#include <QObject>

#include <memory>

namespace velmora::test {

inline Course course(const QString& id, const QString& code, const QString& title, const QString& category,
                     Course::Fields extra = {}) {
  extra.id = id;
  extra.code = code;
  extra.title = title;
  extra.category = category;
  return Course(std::move(extra));
}

// Holds an answer back until `open` is called.
class AnswerGate : public QObject {
  Q_OBJECT
 public:
  void open() { emit opened(); }
 signals:
  void opened();
};

template <class T>
struct Programmed {
  Result<T> answer;
  std::unique_ptr<AnswerGate> gate;  // when set, the answer waits for it
  int calls = 0;

  QCoro::Task<Result<T>> respond() {
    ++calls;
    if (gate) co_await qCoro(gate.get(), &AnswerGate::opened);
    co_return Result<T>(answer);
  }
  void hold() { gate = std::make_unique<AnswerGate>(); }
};

class FakeGetCourses : public GetCourses {
 public:
  FakeGetCourses() : GetCourses(nullptr) {}
  Programmed<CoursesByCategory> p{Ok{CoursesByCategory{}}, nullptr};
  QList<GetCoursesParams> params;
  QCoro::Task<Result<CoursesByCategory>> call(GetCoursesParams params) override {
    this->params << params;
    return p.respond();
  }
};

class FakeGetBranches : public GetBranches {
 public:
  FakeGetBranches() : GetBranches(nullptr) {}
  Programmed<QList<Branch>> p{Ok{QList<Branch>{}}, nullptr};
  QCoro::Task<Result<QList<Branch>>> call(NoParams) override { return p.respond(); }
};

}  // namespace velmora::test
