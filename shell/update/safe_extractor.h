#pragma once

#include <QString>

#include <functional>

namespace velmora::shell::update {

// Unpacks a release archive (tar, optionally compressed) into `destination`, an existing empty
// folder. The whole archive is refused, and false returned with a readable `error`, when any
// entry has an absolute path or a ".." component, is a device, pipe or socket, carries a
// set-user-id or set-group-id bit, or is a link (symbolic or hard) that leads out of the
// folder. `progress` receives the fraction of the archive read so far, from the calling thread.
// What was unpacked before a refusal stays in `destination`; the caller throws it away.
bool extractArchiveSafely(const QString& archivePath, const QString& destination,
                          const std::function<void(double)>& progress, QString* error);

}  // namespace velmora::shell::update
