// Libraries that pass for the sound and print modules where a test takes their bytes as this build's
// (testing::TakeAsBuilt), each failing at a later step of the load than the check of its bytes: one calls a
// function that no library has, so it cannot be loaded with every symbol bound; one has no entry points; one
// has entry points that give nothing.

#include "forms/modules_p.h"

#if defined(ORVIK_BROKEN_CANNOT_LINK)
extern "C" void OrvikNowhere();

extern "C" Q_DECL_EXPORT forms::modules::SoundModule* OrvikSoundModule() {
  OrvikNowhere();
  return nullptr;
}
extern "C" Q_DECL_EXPORT forms::modules::PrintModule* OrvikPrintModule() {
  OrvikNowhere();
  return nullptr;
}
#elif defined(ORVIK_BROKEN_NO_ENTRY_POINT)
extern "C" Q_DECL_EXPORT int OrvikNoEntryPointHere() { return 0; }
#elif defined(ORVIK_BROKEN_GIVES_NOTHING)
extern "C" Q_DECL_EXPORT forms::modules::SoundModule* OrvikSoundModule() { return nullptr; }
extern "C" Q_DECL_EXPORT forms::modules::PrintModule* OrvikPrintModule() { return nullptr; }
#else
#error "say which library this is"
#endif
