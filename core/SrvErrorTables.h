// Rows and messages of the database error translators, shared by the general
// unit (OrvaSrvErrorsU) and the accounting unit (AccSrvErrorsU). The tables
// themselves are generated into *SrvErrorsTables.inc.
#pragma once

#include <QString>
#include <cstddef>
#include <initializer_list>

// One row of a table: a name as database messages spell it and its number.
struct TSrvErrorRec {
  const char* ConstraintName;
  int ErrorNum;
};

struct TSrvErrorText {
  int ErrorNum;
  const char16_t* Text;
};

// Kind of the referenced record; for a delete conflict either a sentence of
// its own or the deleted and the referring kinds (all may be null).
struct TSrvFKText {
  int ErrorNum;
  const char16_t* RefKind;
  const char16_t* DelSentence;
  const char16_t* DelKind;
  const char16_t* DelReferring;
};

struct TSrvNamedText {
  int ErrorNum;
  const char16_t* FirstLine;
  const char16_t* ThirdLine;
};

struct TSrvFKPart {
  const char* Part;
  const char16_t* Kind;
};

namespace SrvErrors {

// Number of the longest name of rows found in text (case-sensitive; the
// earlier row on equal length), or 0.
int lookup(const QString& text, const TSrvErrorRec* rows, size_t count);

// A foreign-key message of a delete: the text begins "DELETE" or "THE DELETE",
// whatever the case.
bool isDeleteConflict(const QString& text);

// fmt with each "%s" replaced in turn by the next argument (empty when the
// arguments run out); the arguments themselves are not scanned.
QString fill(const QString& fmt, std::initializer_list<QString> args);

// "\"%s\" ... not found" and "\"%s\" in \"%s\" ... cannot be deleted".
QString notFoundFormat();
QString conflictFormat();

// The message of foreign key num (t its texts, null when it has none): a
// delete conflict gives t's sentence, else the conflict format with t's two
// kinds, else delDefault#num whole or, with pkDefault, the conflict format
// with delDefault#num and pkDefault#num; any other text gives the not-found
// format with t's referenced kind or refDefault#num.
QString fkMessage(const QString& text, const TSrvFKText* t, int num, const char* refDefault,
                  const char* delDefault, const char* pkDefault);

// "<prefix>#<num>", the default texts.
QString defaultText(const char* prefix, int num);

template <typename T, size_t N>
const T* byNumber(const T (&table)[N], int num) {
  size_t lo = 0, hi = N;
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (table[mid].ErrorNum < num)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo < N && table[lo].ErrorNum == num ? &table[lo] : nullptr;
}

inline QString text16(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

}  // namespace SrvErrors
