#pragma once

#include "app/features/subject/presentation/cubit/subject_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace velmora {

class PageContext;

// The unit roadmap, route "/subject/roadmap/:courseId/:unitId": loads the whole course with a
// state holder of its own and shows the route's unit, or the first unit when the course has no
// unit of that id. "Start Unit" opens the route's unit, matched or not.
class RoadmapPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Look look READ look NOTIFY changed)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
  // The loaded course (Course::toVariantMap).
  Q_PROPERTY(QVariantMap course READ course NOTIFY changed)
  // The unit shown: `index`, `title`, `progress`, `overview` (its description when the overview is
  // empty) and `outcomes`.
  Q_PROPERTY(QVariantMap unit READ unit NOTIFY changed)

 public:
  // `Empty`: the course has no units to show.
  enum Look { Loading, Failure, Empty, Shown };
  Q_ENUM(Look)

  RoadmapPage(PageContext& pages, std::shared_ptr<SubjectCubit> cubit, QString courseId, QString unitId,
              QObject* parent = nullptr);
  ~RoadmapPage() override;

  SubjectCubit* cubit() const { return cubit_.get(); }

  Look look() const;
  QString errorMessage() const { return cubit_->state().detail.message(); }
  QVariantMap course() const;
  QVariantMap unit() const;

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onProfile();
  Q_INVOKABLE void onStart();
  Q_INVOKABLE void onRetry();

 signals:
  void changed();

 private:
  const CourseUnit* shownUnit() const;

  PageContext& pages_;
  std::shared_ptr<SubjectCubit> cubit_;
  QString courseId_;
  QString unitId_;
};

}  // namespace velmora
