#pragma once

#include <QString>

namespace velmora {

// An id from the server, a route or a link, made safe to put into a REST path or an in-app location
// as exactly one segment: every character but letters, digits and "-._~" is percent-encoded.
// Empty ids, "." and ".." are refused with an `ArgumentError`, since they would name another path.
QString pathSegment(const QString& id);

}  // namespace velmora
