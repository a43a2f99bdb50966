/*
 * Asks Qt for the current output devices on each call, without caching.
 */
#include "platform/services/audio_player.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace velmora::platform {

bool AudioPlayerService::hasOutput() const { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace velmora::platform
