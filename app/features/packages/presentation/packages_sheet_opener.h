#pragma once

#include "app/core/payments/packages_sheet.h"
#include "app/features/packages/presentation/packages_sheet_state.h"

namespace velmora {

// Opens a course's packages sheet on the app's sheet host, with a fresh state each time, and
// completes when it closes however it closed.
class PackagesSheetOpener : public PackagesSheet {
 public:
  PackagesSheetOpener(PackagesSheetState::Loader load, PackagesSheetState::AddAtTier addAtTier)
      : load_(std::move(load)), addAtTier_(std::move(addAtTier)) {}

  QCoro::Task<void> show(PageContext& pages, Course course, std::function<void()> onContinueFree = {}) override;

 private:
  PackagesSheetState::Loader load_;
  PackagesSheetState::AddAtTier addAtTier_;
};

}  // namespace velmora
