/*
 * Translates between the JSON of the profile calls and the domain types, in both directions. The
 * readers check that the answer is an object, then pick its members one by one and throw at the
 * first one that does not fit, so a caller never gets a half-filled value. The body builders do
 * the reverse and convert Qt strings to UTF-8 on the way.
 */
#include "app/features/profile/data/profile_json.h"

#include "app/core/error/exceptions.h"
#include "app/core/format/iso_date_time.h"
#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"

namespace velmora {

namespace {

QDateTime requireDate(const Json& obj, std::string_view key) {
  const QString text = json::requireString(obj, key);
  const std::optional<QDateTime> at = parseIsoDateTime(text);
  // The rejected text goes into the message, which shows what the server sent.
  if (!at) throw FormatException(QStringLiteral("Invalid date format\n") + text);
  // The instant stays the same but its calendar day may change: 23:30 UTC is 00:30 the next day on
  // a machine one hour ahead.
  return at->toLocalTime();
}

std::string utf8(const QString& text) { return text.toStdString(); }

}  // namespace

StudentProfile studentProfileFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "profile");
  StudentProfile p;
  p.name = json::requireString(obj, "name");
  p.joinedAt = requireDate(obj, "joined_at");
  // The member is read twice, as text for the label and as a number below: 3 gives "Semester 3"
  // and 3.
  p.semesterLabel = QStringLiteral("Semester ") + json::asText(obj, "semester");
  p.email = json::requireString(obj, "email");
  p.username = json::textOr(obj, "username");
  p.image = json::textOr(obj, "image");
  p.mudras = json::requireRounded(obj, "mudras");
  p.semester = json::requireRounded(obj, "semester");
  return p;
}

UsernameCheck usernameCheckFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "username check");
  return {json::flag(obj, "available"), json::textOr(obj, "reason")};
}

QList<NotificationSetting> notificationSettingsFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "notification settings");
  QList<NotificationSetting> settings;
  for (const Json& element : json::requireList(obj, "settings")) {
    const Json& s = json::object(element, "setting");
    // The values are matched to the struct's fields by position. Several are texts, so a swapped
    // pair would still compile.
    settings.append({json::asText(s, "id"), json::asText(s, "title"), json::asText(s, "description"),
                     json::flag(s, "enabled"), json::flag(s, "locked")});
  }
  return settings;
}

MyData myDataFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "my data");
  MyData data;
  for (const Json& element : json::requireList(obj, "categories")) {
    const Json& c = json::object(element, "category");
    data.categories.append({json::asText(c, "id"), json::asText(c, "title"), json::asText(c, "description"),
                            json::requireRounded(c, "count")});
  }
  data.retained = json::asText(obj, "retained");
  return data;
}

QList<MudraEntry> mudraHistoryFromJson(const Json& answer) {
  const Json& obj = json::object(answer, "mudra history");
  QList<MudraEntry> entries;
  for (const Json& element : json::requireList(obj, "entries")) {
    const Json& e = json::object(element, "entry");
    // Only the exact string "credit" marks a credit; a missing type, another kind or "Credit"
    // gives false and does not throw. The kind is tested first because get<std::string>() throws
    // on anything but a string.
    const Json* type = json::member(e, "type");
    entries.append({json::asText(e, "id"), json::asText(e, "title"),
                    type && type->is_string() && type->get<std::string>() == "credit",
                    json::requireRounded(e, "amount"), requireDate(e, "at")});
  }
  return entries;
}

Json profileChangeBody(const ProfileChange& change) {
  // A default Json is null, so the object is made explicitly for a change with no members. A
  // member set to an empty text is still sent; only an unset one is left out.
  Json body = Json::object();
  if (change.name) body["name"] = utf8(*change.name);
  if (change.email) body["email"] = utf8(*change.email);
  if (change.semester) body["semester"] = *change.semester;
  if (change.username) body["username"] = utf8(*change.username);
  return body;
}

Json settingChangesBody(const SettingChanges& changes) {
  Json settings = Json::object();
  for (const auto& [id, enabled] : changes) settings[utf8(id)] = enabled;
  return Json{{"settings", settings}};
}

Json deleteDataBody(const QStringList& categoryIds) {
  // Made as an array so that an empty list is sent as [] and not as null.
  Json ids = Json::array();
  for (const QString& id : categoryIds) ids.push_back(utf8(id));
  return Json{{"categories", ids}};
}

Json deleteAccountBody() { return Json{{"confirm", "DELETE"}}; }

}  // namespace velmora
