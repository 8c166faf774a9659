#pragma once
// Reading a whole file whose size is not to be trusted.

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace miotelnik {

// All bytes of `device` up to its end, read in modest chunks so memory grows
// only with what is really there; nothing when there are more than `limit`.
// A read error ends the reading early: check the device's error afterwards.
std::optional<QByteArray> readAtMost(QIODevice& device, qint64 limit);

}  // namespace miotelnik
