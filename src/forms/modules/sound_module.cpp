// The sound module: plays WAV files through Qt Multimedia. Loaded by the layer the first time it needs it.

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "forms/modules_p.h"

namespace {

class EffectSound : public forms::modules::SoundModule {
 public:
  void Play(const QString& file) override {
    if (playing_ != nullptr) {
      playing_->stop();
      playing_->deleteLater();
      playing_ = nullptr;
    }
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(file));
    effect->setVolume(1.0f);
    effect->play();
    playing_ = effect;
  }

 private:
  // The sound playing now. It belongs to the application object and goes with it; the pointer then reads null.
  QPointer<QSoundEffect> playing_;
};

}  // namespace

extern "C" Q_DECL_EXPORT forms::modules::SoundModule* OrvikSoundModule() {
  static EffectSound sound;
  return &sound;
}
