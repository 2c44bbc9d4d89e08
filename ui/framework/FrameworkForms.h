// The built-in forms of the screen framework (DFM text resources).
#pragma once

#include <QString>

QString FrameworkFormText(const char* className);
