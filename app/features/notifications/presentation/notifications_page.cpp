#include "app/features/notifications/presentation/notifications_page.h"

#include "app/core/format/shown_text.h"
#include "app/core/router/page_context.h"
#include "app/core/utils/detached.h"

namespace velmora {

NotificationsPage::NotificationsPage(PageContext& pages, std::shared_ptr<NotificationsCubit> cubit, QObject* parent)
    : QObject(parent), pages_(pages), cubit_(std::move(cubit)) {
  connect(cubit_.get(), &CubitBase::stateChanged, this, &NotificationsPage::stateChanged);
  detached(cubit_->load());
}

NotificationsPage::~NotificationsPage() { cubit_->close(); }

NotificationsPage::Look NotificationsPage::look() const {
  switch (cubit_->state().kind()) {
    case NotificationsState::Kind::Loading:
      return Loading;
    case NotificationsState::Kind::Empty:
      return Empty;
    case NotificationsState::Kind::Data:
      return List;
    case NotificationsState::Kind::Failure:
      break;
  }
  return Failure;
}

QString NotificationsPage::fallbackAvatar(int index) {
  return QStringLiteral("assets/images/avatar_notification_%1.png").arg(index % 4 + 1);
}

QVariantList NotificationsPage::rows() const {
  QVariantList rows;
  const QList<NotificationItem>* items = cubit_->state().data();
  if (!items) return rows;
  for (int i = 0; i < items->size(); ++i) {
    const NotificationItem& item = items->at(i);
    rows.append(QVariantMap{{QStringLiteral("title"), shownText(item.title)},
                            {QStringLiteral("body"), shownText(item.body)},
                            {QStringLiteral("avatar"), item.avatar.value_or(QString())},
                            {QStringLiteral("fallback"), fallbackAvatar(i)},
                            {QStringLiteral("unread"), item.unread}});
  }
  return rows;
}

void NotificationsPage::onRetry() { detached(cubit_->load()); }

void NotificationsPage::onBack() { pages_.pop(); }

void NotificationsPage::onProfile() { pages_.open(QStringLiteral("/profile")); }

}  // namespace velmora
