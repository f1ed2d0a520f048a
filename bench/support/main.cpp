// The main of every benchmark program: the program's application on Qt's offscreen platform, with sound,
// message boxes and printing recorded instead of used, in a temporary program folder, with the modules built
// beside the program in reach.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "assets/artwork.h"
#include "forms/application.h"
#include "forms/testing.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  forms::Application app(argc, argv);
  assets::Install();
  forms::testing::ModulesBuiltIn(ORVIK_BUILT_MODULES);
  QTemporaryDir folder;
  forms::testing::ResetWorld(folder.path().toStdString());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  forms::DestroyAllForms();
  return 0;
}
