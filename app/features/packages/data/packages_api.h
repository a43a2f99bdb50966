#pragma once

#include "app/core/payments/bundle_remover.h"
#include "app/core/utils/json_fwd.h"
#include "app/features/packages/data/package_models.h"
#include "app/features/packages/data/promotion.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace velmora {

class ApiClient;

// The packages service: what a course offers, the bundles, the promotions, and putting a bundle
// into the cart or taking it out. Every operation throws on failure (the client's `ApiException`,
// or a `TypeError` for a malformed answer); callers catch. Ids go into paths as one encoded
// segment each, so an empty, "." or ".." id fails before anything is sent.
class PackagesApi : public BundleRemover {
 public:
  explicit PackagesApi(std::shared_ptr<ApiClient> api) : api_(std::move(api)) {}

  QCoro::Task<CoursePackages> coursePackages(QString courseId);
  QCoro::Task<BundleOptions> bundles();
  // The answer is returned unread: callers reload the cart.
  QCoro::Task<Json> addBundleToCart(QString modeKey, QStringList courseIds);
  QCoro::Task<Json> removeBundleAnswer(QString bundleId);
  QCoro::Task<void> removeBundle(QString bundleId) override;
  // `surface` is "desktop" or "mobile".
  QCoro::Task<QList<Promotion>> promotions(QString surface);

 private:
  std::shared_ptr<ApiClient> api_;
};

namespace packages_json {
CoursePackages coursePackagesAnswer(const Json& answer);
BundleOptions bundlesAnswer(const Json& answer);
QList<Promotion> promotionsAnswer(const Json& answer);
}  // namespace packages_json

}  // namespace velmora
