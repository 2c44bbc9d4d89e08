// Reads rich text (RTF) into a QTextDocument: the subset the program stores
// and its rich-text editors write, and what other word processors write for
// it. Paragraph direction and alignment, bullets and numbering, fonts and
// sizes, bold, italic, underline, strike-out, text and background colours,
// Unicode escapes and 8-bit text in the font's or the text's code page, PNG
// and JPEG pictures. Everything else is skipped: unknown control words and
// "\*" destinations, headers, notes, objects, other picture kinds; a field
// shows its result text and is never followed; table cells become paragraphs.
//
//   QTextDocument doc;
//   RtfReader::read(field->AsBytes(), &doc);   // ERtfError when damaged
//
// The text is untrusted (database fields, imported files): its size, the
// nesting of its groups and each picture are limited, and a damaged text
// raises ERtfError and leaves the document empty; it never crashes.
#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QStringList>

class QTextDocument;

VIVUR_DECLARE_EXCEPTION(ERtfError, Exception);

struct RtfLimits {
  qint64 maxTextBytes = 64LL << 20;
  int maxGroupDepth = 200;
  // Encoded bytes of one picture; a larger one is dropped.
  qint64 maxPictureBytes = 16LL << 20;
  // Decoded size of one picture (Qt's image reader allocation limit).
  int maxImageAllocationMB = 128;
};

namespace RtfReader {

// True when the bytes start as rich text does ("{\rtf", after blanks).
bool looksLikeRtf(const QByteArray& data);

// Replaces the document's content. Returns what was dropped and why
// (pictures over the limits or not decodable), for the log.
QStringList read(const QByteArray& rtf, QTextDocument* doc, const RtfLimits& limits = {});

} // namespace RtfReader
