/*
 * Builds the state for one course's sheet, starts its loading, shows the sheet and, once that
 * ends, closes and deletes the state.
 */
#include "app/features/packages/presentation/packages_sheet_opener.h"

#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"

#include <QPointer>

namespace velmora {

QCoro::Task<void> PackagesSheetOpener::show(PageContext& pages, Course course, std::function<void()> onContinueFree) {
  QPointer<PackagesSheetState> state =
      new PackagesSheetState(pages, std::move(course), std::move(onContinueFree), load_, addAtTier_, nullptr);
  SheetRequest sheet{qmlScreen("Velmora.Packages", "PackagesSheet"),
                     {{QStringLiteral("sheetState"), QVariant::fromValue(state.data())}},
                     720,
                     24};
  state->load();
  auto closed = pages.showSheet(std::move(sheet));
  co_await std::move(closed);
  if (!state) co_return;
  state->close();
  // The state was made without a parent, so it is released here, once control returns to the event
  // loop.
  state->deleteLater();
}

}  // namespace velmora
