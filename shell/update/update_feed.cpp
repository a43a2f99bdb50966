#include "shell/update/update_feed.h"

#include <nlohmann/json.hpp>

namespace velmora::shell::update {

namespace {
using json = nlohmann::ordered_json;

std::optional<QString> text(const json& item, const char* key) {
  auto it = item.find(key);
  if (it == item.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get<std::string>());
}

std::optional<qint64> whole(const json& item, const char* key) {
  auto it = item.find(key);
  if (it == item.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<qint64>();
}

std::optional<UpdateItem> readItem(const json& j) {
  if (!j.is_object()) return std::nullopt;
  auto version = text(j, "version");
  auto build = whole(j, "build");
  auto os = text(j, "os");
  auto arch = text(j, "arch");
  auto url = text(j, "url");
  auto length = whole(j, "length");
  auto sha256 = text(j, "sha256");
  auto signature = text(j, "signature");
  if (!version || !build || !os || !arch || !url || !length || !sha256 || !signature) return std::nullopt;
  if (*build <= 0 || *length <= 0) return std::nullopt;
  return UpdateItem{*version, *build, *os, *arch, *url, *length, sha256->toLower(), *signature};
}
}  // namespace

std::optional<UpdateFeed> UpdateFeed::parse(const QByteArray& bytes) {
  const json doc = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto items = doc.find("items");
  if (items == doc.end() || !items->is_array()) return std::nullopt;
  UpdateFeed feed;
  for (const json& j : *items)
    if (auto item = readItem(j)) feed.items << *item;
  return feed;
}

std::optional<UpdateItem> UpdateFeed::newest(const QString& os, const QString& arch, qint64 floorBuild) const {
  std::optional<UpdateItem> best;
  for (const UpdateItem& item : items) {
    if (item.os != os || item.arch != arch || item.build <= floorBuild) continue;
    if (!best || item.build > best->build) best = item;
  }
  return best;
}

QByteArray UpdateFeed::toJson() const {
  json list = json::array();
  for (const UpdateItem& i : items) {
    list.push_back(json{{"version", i.version.toStdString()},
                        {"build", i.build},
                        {"os", i.os.toStdString()},
                        {"arch", i.arch.toStdString()},
                        {"url", i.url.toStdString()},
                        {"length", i.length},
                        {"sha256", i.sha256.toStdString()},
                        {"signature", i.signature.toStdString()}});
  }
  return QByteArray::fromStdString(json{{"items", list}}.dump(2) + "\n");
}

}  // namespace velmora::shell::update
