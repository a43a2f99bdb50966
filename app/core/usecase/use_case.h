#pragma once

#include "app/core/view_state/result.h"

#include <QCoro/QCoroTask>

namespace velmora {

// The parameter of an operation that takes none.
struct NoParams {
  bool operator==(const NoParams&) const = default;
};

// One operation of a feature. Each use case holds one repository, given to its constructor, and
// forwards `call` to one of its operations; several arguments travel in one struct of named
// fields.
template <class R, class P>
class UseCase {
 public:
  virtual ~UseCase() = default;
  virtual QCoro::Task<Result<R>> call(P params) = 0;
};

}  // namespace velmora
