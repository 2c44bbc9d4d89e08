// The built-in forms of the administration tool (DFM text resources).
#pragma once

#include <QString>

QString AdminFormText(const char* className);
