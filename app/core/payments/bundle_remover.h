#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace velmora {

// Takes a bundle out of the student's cart, as the cart tab reaches the packages service. The
// packages feature implements it and registers it under this type; the cart tab offers bundle
// actions only while the registry holds one.
class BundleRemover {
 public:
  virtual ~BundleRemover() = default;
  // DELETE "/cart/bundle/<id>"; the answer is not read (the caller reloads the cart). Throws on
  // failure, as the packages service does.
  virtual QCoro::Task<void> removeBundle(QString bundleId) = 0;
};

}  // namespace velmora
