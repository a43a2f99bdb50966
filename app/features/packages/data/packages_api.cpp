/*
 * Sends the packages requests and hands each answer that is read to a plain function that checks
 * its outer shape and builds the models. Those functions need no network, so they can be called on
 * any decoded JSON. The operations are coroutines taking their arguments by value, because a
 * reference could dangle once the caller moves on while the request is pending.
 */
#include "app/features/packages/data/packages_api.h"

#include "app/core/network/api_client.h"
#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"
#include "app/core/utils/path_segment.h"

// g++ 12 mishandles temporaries inside a co_await expression: every request is made into a local
// first and then awaited.

namespace velmora {

namespace packages_json {

CoursePackages coursePackagesAnswer(const Json& answer) {
  return CoursePackages::fromJson(json::object(answer, "course packages"));
}

BundleOptions bundlesAnswer(const Json& answer) { return BundleOptions::fromJson(json::object(answer, "bundles")); }

// Keeps the server's order. One entry that is not an object, or that fails to parse, fails the
// whole list.
QList<Promotion> promotionsAnswer(const Json& answer) {
  QList<Promotion> out;
  for (const Json& e : json::list(answer, "promotions")) out << Promotion::fromJson(json::object(e, "promotion"));
  return out;
}

}  // namespace packages_json

QCoro::Task<CoursePackages> PackagesApi::coursePackages(QString courseId) {
  auto request = api_->get(QStringLiteral("/courses/") + pathSegment(courseId) + QStringLiteral("/packages"));
  const Json answer = co_await std::move(request);
  co_return packages_json::coursePackagesAnswer(answer);
}

QCoro::Task<BundleOptions> PackagesApi::bundles() {
  auto request = api_->get(QStringLiteral("/bundles"));
  const Json answer = co_await std::move(request);
  co_return packages_json::bundlesAnswer(answer);
}

QCoro::Task<Json> PackagesApi::addBundleToCart(QString modeKey, QStringList courseIds) {
  // Made an array explicitly, so that an empty list is sent as [] and not as null.
  Json ids = Json::array();
  for (const QString& id : courseIds) ids.push_back(id.toStdString());
  PostOptions options;
  // For two courses the body reads {"mode": "topper", "course_ids": ["a", "b"]}.
  options.body = Json{{"mode", modeKey.toStdString()}, {"course_ids", std::move(ids)}};
  auto request = api_->post(QStringLiteral("/cart/bundle"), std::move(options));
  co_return co_await std::move(request);
}

QCoro::Task<Json> PackagesApi::removeBundleAnswer(QString bundleId) {
  auto request = api_->del(QStringLiteral("/cart/bundle/") + pathSegment(bundleId));
  co_return co_await std::move(request);
}

// The BundleRemover form of the same request: the answer is dropped, but a failure still reaches
// the caller.
QCoro::Task<void> PackagesApi::removeBundle(QString bundleId) {
  auto request = removeBundleAnswer(std::move(bundleId));
  co_await std::move(request);
}

QCoro::Task<QList<Promotion>> PackagesApi::promotions(QString surface) {
  GetOptions options;
  options.query = Query{{QStringLiteral("surface"), surface}};
  auto request = api_->get(QStringLiteral("/promotions"), std::move(options));
  const Json answer = co_await std::move(request);
  co_return packages_json::promotionsAnswer(answer);
}

}  // namespace velmora
