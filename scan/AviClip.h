#pragma once
// A small reader for the animation clips the scan shows: RIFF AVI files with
// one video stream of 8-bit uncompressed, RLE8 or 24-bit uncompressed frames.
// Frames come out decoded, top-down, as 0xAARRGGBB pixels.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace miotelnik {

struct AviClip {
    int width = 0;
    int height = 0;
    int frameIntervalMs = 100;
    std::vector<std::vector<quint32>> frames;  // width * height pixels each
};

// Nothing when the bytes are not a clip of a kind we play; never reads past
// the data, whatever it holds.
std::optional<AviClip> decodeAviClip(const QByteArray& bytes);
std::optional<AviClip> loadAviClip(const QString& path);

}  // namespace miotelnik
