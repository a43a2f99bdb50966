#pragma once

#include "app/core/utils/json.h"

#include <QByteArray>

namespace velmora::json {

// The JSON text of a request body: compact, members in the order they were written, UTF-8 kept as
// it is, and numbers printed as the backend's own code prints them (2, 2.0, 1e+21). Fails on a
// text that is not valid UTF-8.
QByteArray write(const Json& value);

}  // namespace velmora::json
