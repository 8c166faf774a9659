#include "QtSound.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace miotelnik {

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

QString QtSound::resourcePath(SoundId id)
{
    switch (id) {
    case SoundId::Jablko: return QStringLiteral(":/sounds/jablko.wav");
    case SoundId::Gotowe: return QStringLiteral(":/sounds/gotowe.wav");
    case SoundId::Alert: return QStringLiteral(":/sounds/alert.wav");
    }
    return {};
}

QSoundEffect* QtSound::effect(SoundId id)
{
    auto& slot = m_effects[static_cast<size_t>(id)];
    if (!slot) {
        const QString path = resourcePath(id);
        if (!QFile::exists(path))
            return nullptr;
        slot = std::make_unique<QSoundEffect>();
        slot->setSource(QUrl(QStringLiteral("qrc") + path));
    }
    return slot.get();
}

void QtSound::play(SoundId id)
{
    // No output device: nothing to play on, and asking Qt Multimedia to try
    // only fills the terminal with warnings.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    if (QSoundEffect* sound = effect(id)) {
        sound->stop();  // a new start cuts a sound still playing
        sound->play();
    }
}

}  // namespace miotelnik
