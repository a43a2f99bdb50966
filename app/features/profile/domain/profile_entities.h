#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmora {

// The signed-in student as GET /me and PATCH /me give it.
struct StudentProfile {
  QString name;
  QDateTime joinedAt;     // local time; the "Joined in" label is made when shown, in the language of the moment
  QString semesterLabel;  // "Semester 3", English in every language
  QString email;
  QString username;  // "" when the student has none
  QString image;     // the avatar's address, "" for none
  qint64 mudras = 0;
  qint64 semester = 0;
  bool operator==(const StudentProfile&) const = default;
};

// One row of the mudra ledger.
struct MudraEntry {
  QString id;
  QString title;
  bool credit = false;
  qint64 amount = 0;
  QDateTime at;  // local time
  bool operator==(const MudraEntry&) const = default;
};

// One kind of notification the student may switch; a locked one is shown but cannot be switched.
struct NotificationSetting {
  QString id;
  QString title;
  QString description;
  bool enabled = false;
  bool locked = false;
  bool operator==(const NotificationSetting&) const = default;
};

// One deletable category of personal data; a count of 0 means it holds nothing.
struct DataCategory {
  QString id;
  QString title;
  QString description;
  qint64 count = 0;
  bool operator==(const DataCategory&) const = default;
};

// The personal data the service holds about the student.
struct MyData {
  QList<DataCategory> categories;
  QString retained;
  bool operator==(const MyData&) const = default;
};

// The account is gone on the server and the local sign-out has run; `signOutFailure` holds the
// identity sign-out's failure when that step did not end cleanly.
struct AccountDeletion {
  std::optional<QString> signOutFailure;
  bool operator==(const AccountDeletion&) const = default;
};

// The server's verdict on a wished-for username.
struct UsernameCheck {
  bool available = false;
  QString reason;
  bool operator==(const UsernameCheck&) const = default;
};

// A change of the profile: only the members given are sent; an absent one stays as it is.
struct ProfileChange {
  std::optional<QString> email;
  std::optional<QString> name;
  std::optional<qint64> semester;
  std::optional<QString> username;
  bool operator==(const ProfileChange&) const = default;
};

}  // namespace velmora

// Tests carry profile changes in data rows and signal arguments.
Q_DECLARE_METATYPE(velmora::ProfileChange)
