/*
 * Opens the exercise for a slug and owns its state for as long as the page lives; an unknown slug
 * leaves the screen empty and the state null.
 */
#include "app/features/relax/presentation/relax_page.h"

#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/view_state/cubit.h"

namespace velmora {

RelaxPage::RelaxPage(PageContext& pages, QString slug, const RelaxDeps& deps, QObject* parent)
    : QObject(parent), pages_(pages), slug_(std::move(slug)) {
  if (const std::optional<RelaxGame> game = relaxGameFor(slug_)) {
    screen_ = qmlScreen("Velmora.Relax", game->screen.toLatin1().constData());
    // Ownership passes from the unique_ptr to this page as QObject parent, which deletes the
    // state.
    game_ = game->makeState(deps).release();
    game_->setParent(this);
  }
}

RelaxPage::~RelaxPage() {
  // Stops the exercise's timers before anything else goes.
  if (game_) game_->close();
}

QObject* RelaxPage::game() const { return game_; }

void RelaxPage::onBack() { pages_.pop(); }

}  // namespace velmora
