/*
 * Plays a loaded clip in a loop: a timer advances the frame index, wrapping at the frame count,
 * and each tick repaints. Painting draws the current frame centred, with every pure-black pixel
 * (alpha ignored) replaced by the window colour. Loading a file stops playback first, and play
 * restarts at frame 0 at the clip's own interval.
 */
#include "scan/ui/AnimatePlayer.h"

#include <QImage>
#include <QPainter>

namespace miotelnik {

AnimatePlayer::AnimatePlayer(QWidget* parent)
    : QWidget(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // With 10 frames, frame 9 wraps to 0.
        if (m_clip && !m_clip->frames.empty())
            m_frame = (m_frame + 1) % int(m_clip->frames.size());
        update();
    });
}

bool AnimatePlayer::setFileName(const QString& path)
{
    stop();
    m_clip = loadAviClip(path);
    m_frame = 0;
    update();
    return m_clip.has_value();
}

bool AnimatePlayer::play()
{
    if (!m_clip)
        return false;
    m_frame = 0;
    m_timer.start(m_clip->frameIntervalMs);
    update();
    return true;
}

void AnimatePlayer::stop()
{
    m_timer.stop();
    m_frame = 0;
    update();
}

void AnimatePlayer::paintEvent(QPaintEvent*)
{
    if (!m_clip || m_clip->frames.empty())
        return;
    const auto& pixels = m_clip->frames[size_t(m_frame)];
    // This image only wraps the frame's buffer without copying it, so the copy below keeps the
    // recolouring out of the clip's stored frames.
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), m_clip->width, m_clip->height,
                 m_clip->width * 4, QImage::Format_ARGB32);
    // Black is the clip's background: let the form show through.
    QImage shown = image.copy();
    const QRgb back = palette().color(QPalette::Window).rgb();
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0)
                line[x] = back;
    }
    QPainter painter(this);
    // A clip larger than the widget gets a negative offset and is cropped equally on both sides.
    const QPoint at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.drawImage(at, shown);
}

}  // namespace miotelnik
