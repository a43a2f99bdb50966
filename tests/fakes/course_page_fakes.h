#pragma once

#include "app/core/payments/course_cart.h"
#include "app/core/payments/packages_sheet.h"
#include "app/core/widgets/modal_sheet_host.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"

#include <QCoro/QCoroSignal>
#include <QObject>

#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

namespace velmora::test {

// A page context whose sheets stay open until closed, like the app's: on a real sheet host (a
// view test's may be its app context's, drawn by ModalSheetLayer). With `holdPushes`, a pushed
// page stays until `popPushed`.
class SheetPageContext : public FakePageContext {
 public:
  explicit SheetPageContext(ModalSheetHost& sheetHost) : host(sheetHost) {}

  ModalSheetHost& host;
  bool holdPushes = false;

  QCoro::Task<QVariant> push(const QString& location, QVariant extra) override {
    pushed << location;
    pushedExtras << extra;
    if (holdPushes) {
      // A plain signal of its own: a signal with a private-signal argument (objectNameChanged)
      // reaches QCoro as a null reference.
      auto popping = qCoro(&latch_, &AnswerGate::opened);
      co_await std::move(popping);
    }
    co_return QVariant(pushResult);
  }
  void popPushed() {
    latch_.open();
    drainEvents();
  }

  QCoro::Task<void> showSheet(SheetRequest sheet, QObject* owner) override {
    sheets << sheet;
    return host.show(sheet.content, sheet.properties,
                     ModalSheetHost::Style{sheet.maxWidth, sheet.topRadius, sheet.scrim}, owner);
  }
  void closeSheet() override {
    ++sheetsClosed;
    host.close();
  }
  // The file name of the open sheet's content; empty when none is open.
  QString openSheet() const { return host.isOpen() ? host.content().fileName() : QString(); }

 private:
  AnswerGate latch_;
};

// The shared cart: records what was added and answers with `answer`. A failed add leaves `held` as
// it was (a test puts a course there to have it in the cart already).
class FakeCourseCart : public CourseCart {
 public:
  Result<void> answer = Ok<void>{};
  QStringList added;
  QSet<QString> held;
  std::optional<Savings> knownSavings;

  QCoro::Task<Result<void>> add(Course course) override {
    added << course.id();
    if (answer.isOk()) held.insert(course.id());
    co_return answer;
  }
  bool contains(const QString& courseId) const override { return held.contains(courseId); }
  std::optional<Savings> savings() const override { return knownSavings; }
};

// The packages sheet: records each opening (the course and whether the free choice was offered)
// and closes at once; `chooseFree` makes the next opening pick the free choice.
class FakePackagesSheet : public PackagesSheet {
 public:
  struct Opening {
    QString courseId;
    bool freeOffered = false;
  };
  QList<Opening> openings;
  bool chooseFree = false;

  QCoro::Task<void> show(PageContext&, Course course, std::function<void()> onContinueFree) override {
    openings << Opening{course.id(), bool(onContinueFree)};
    if (chooseFree && onContinueFree) onContinueFree();
    co_return;
  }
};

}  // namespace velmora::test
