// The main of every test program: an application on Qt's offscreen platform, with the artwork installed and the
// modules built beside the program in reach.

#include <gtest/gtest.h>

#include "assets/artwork.h"
#include "forms/application.h"
#include "forms/testing.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  forms::Application app(argc, argv);
  assets::Install();
  forms::testing::ModulesBuiltIn(ORVIK_BUILT_MODULES);
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  forms::DestroyAllForms();
  return rc;
}
