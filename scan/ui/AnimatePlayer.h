#pragma once
// The scan animation: plays a clip file in a loop at its own frame rate,
// centred in the widget. Palette index 0 of our clip is black, which the
// player draws as the window's background so the clip sits on the form.

#include "scan/AviClip.h"

#include <QTimer>
#include <QWidget>
#include <optional>

namespace miotelnik {

class AnimatePlayer : public QWidget {
    Q_OBJECT
public:
    explicit AnimatePlayer(QWidget* parent = nullptr);

    // Loads the clip; false (and nothing to play) when it cannot be read.
    bool setFileName(const QString& path);
    bool hasClip() const { return m_clip.has_value(); }
    // Starts looping from the first frame; false when there is no clip.
    bool play();
    void stop();
    bool isPlaying() const { return m_timer.isActive(); }
    int frameCount() const { return m_clip ? int(m_clip->frames.size()) : 0; }
    int currentFrame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<AviClip> m_clip;
    QTimer m_timer;
    int m_frame = 0;
};

}  // namespace miotelnik
