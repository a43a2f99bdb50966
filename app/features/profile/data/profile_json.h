#pragma once

#include "app/core/utils/json_fwd.h"
#include "app/features/profile/domain/profile_entities.h"
#include "app/features/profile/domain/profile_repository.h"

#include <QList>
#include <QStringList>

namespace velmora {

// Readers of the /me family's answers. A required member that is missing or of another kind, or a
// date that does not read, fails the whole answer.
StudentProfile studentProfileFromJson(const Json& answer);
UsernameCheck usernameCheckFromJson(const Json& answer);
// The member `settings`, a list of setting objects, in answer order.
QList<NotificationSetting> notificationSettingsFromJson(const Json& answer);
MyData myDataFromJson(const Json& answer);
// The member `entries`, a list of ledger rows, in answer order.
QList<MudraEntry> mudraHistoryFromJson(const Json& answer);

// Request bodies. The profile change carries only the members given, in the order name, email,
// semester, username; with none given it is the empty object.
Json profileChangeBody(const ProfileChange& change);
Json settingChangesBody(const SettingChanges& changes);
Json deleteDataBody(const QStringList& categoryIds);
Json deleteAccountBody();

}  // namespace velmora
