// The sheet editors' built-in forms (forms/invartforms.qrc), shared by the
// editors of this library.
#pragma once

#include <QString>

// The form text of an editor class.
QString InvArtFormText(const char* className);
