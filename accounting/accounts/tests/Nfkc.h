// A UTF-8 text in the compatibility forms pdftotext writes the letters of a
// print in, for comparing with the text read back from a PDF.
#pragma once

#include <QString>

inline QString nfkc(const char* s) { return QString::fromUtf8(s).normalized(QString::NormalizationForm_KC); }
