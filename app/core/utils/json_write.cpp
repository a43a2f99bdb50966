#include "app/core/utils/json_write.h"

#include "app/core/utils/json_read.h"

namespace velmora::json {

namespace {

void writeTo(QByteArray& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_float:
      out += numberText(value.get<double>()).toLatin1();
      return;
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& e : value) {
        if (!first) out += ',';
        first = false;
        writeTo(out, e);
      }
      out += ']';
      return;
    }
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [k, v] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += QByteArray::fromStdString(Json(k).dump());
        out += ':';
        writeTo(out, v);
      }
      out += '}';
      return;
    }
    default:
      out += QByteArray::fromStdString(value.dump());
  }
}

}  // namespace

QByteArray write(const Json& value) {
  QByteArray out;
  writeTo(out, value);
  return out;
}

}  // namespace velmora::json
