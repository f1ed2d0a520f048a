// The stamp of the build a module comes from, exported beside its entry point: the program uses a module only
// when the stamp is its own. Built into every module.

#include <QtGlobal>

#include "forms/modules_p.h"

extern "C" Q_DECL_EXPORT const char OrvikModuleStamp[] = ORVIK_BUILD_STAMP;
