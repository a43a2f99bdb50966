/*
 * Deletes one bundle from the server's cart and discards the answer, so the caller learns only
 * whether it failed.
 */
#include "app/features/cart/data/remote_bundle_remover.h"

#include "app/core/network/api_client.h"
#include "app/core/utils/path_segment.h"

namespace velmora {

QCoro::Task<void> RemoteBundleRemover::removeBundle(QString bundleId) {
  auto request = api_->del(QStringLiteral("/cart/bundle/") + pathSegment(bundleId));
  co_await std::move(request);
}

}  // namespace velmora
