// Writes a QTextDocument as rich text (RTF) that the reader of this folder,
// word processors and the platform's rich edits read back: per paragraph its
// direction ("\rtlpar"/"\ltrpar"), its visual alignment and its list; per run
// font, size, bold, italic, underline, strike-out and colours; text outside
// ASCII as "\uN?" escapes; images as PNG or JPEG pictures.
#pragma once

#include <QByteArray>

class QTextDocument;

namespace RtfWriter {

QByteArray write(const QTextDocument* doc);

} // namespace RtfWriter
