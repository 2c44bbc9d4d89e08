#include "treasury/reconciliation/ui/BaseReconImporter.h"

#include "fileio/BaseDBFMngr.h"
#include "fileio/ui/TextLines.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"

#include <QFile>
#include <algorithm>

namespace {

// The value after index - 1 separators: up to the next one trimmed, the
// rest of the line as it stands when none follows; empty when the line has
// fewer values or the index is 0.
template <class S>
S separatedValue(const S& line, const S& sep, int index, S (*trim)(const S&)) {
  if (index <= 0 || sep.isEmpty())
    return S();
  qsizetype at = 0;
  for (int i = 1; i < index; ++i) {
    const qsizetype next = line.indexOf(sep, at);
    if (next < 0)
      return S();
    at = next + sep.size();
  }
  const qsizetype end = line.indexOf(sep, at);
  return end < 0 ? line.mid(at) : trim(line.mid(at, end - at));
}

QByteArray trimBytes(const QByteArray& b) { return b.trimmed(); }
QString trimText(const QString& s) { return Trim(s); }

// The quote characters of QuotedText 1 to 6.
QString quoteChars(int kind) {
  static const char* const kQuotes[] = {"\"", "'", "{}", "()", "[]", "<>"};
  return kind >= 1 && kind <= 6 ? QString::fromLatin1(kQuotes[kind - 1]) : QString();
}

}  // namespace

QString ImportRowErrorQuestion(const QString& error) {
  return QString::fromUtf8("خطا حين فراخواني سطر صورتحساب\n\nپيغام خطا: %1\n\nتاييد فراخواني ساير سطرها؟").arg(error);
}

TAccExTrImpDefField& TBaseReconImporter::FieldByNum(int accFieldNum) const {
  TAccExTrImpDefField* f = def_.FieldByNum(accFieldNum);
  if (!f)
    throw Exception(QStringLiteral("FieldByNum Didn't find a FieldNum"));
  return *f;
}

int TBaseReconImporter::GetInteger(int accFieldNum) {
  QString text;
  GetText(accFieldNum, false, text, true);
  return TBaseDBFMngr::StrToIntValue(text, FieldByNum(accFieldNum).ParanthesisNeg);
}

Currency TBaseReconImporter::FromHundredths(Currency source) {
  // Ties to even, as the amounts' own rounding.
  const int64_t raw = source.raw();
  int64_t q = raw / 100, r = raw % 100;
  if (r < 0) {
    r += 100;
    --q;
  }
  if (r > 50 || (r == 50 && (q & 1)))
    ++q;
  return Currency::fromRaw(q);
}

Currency TBaseReconImporter::GetAmount(int accFieldNum) {
  QString text;
  GetText(accFieldNum, false, text, true);
  return FromHundredths(TBaseDBFMngr::StrToAmountValue(text, FieldByNum(accFieldNum).ParanthesisNeg));
}

TDateTime TBaseReconImporter::GetDate(int accFieldNum) {
  QString text;
  GetText(accFieldNum, false, text, true);
  const TAccExTrImpDefField& f = FieldByNum(accFieldNum);
  return TBaseDBFMngr::StrToDateValue(text, f.DateOrder, f.LatinDate ? TDateCalendar::Christian : TDateCalendar::Solar,
                                      f.DateHasSep, !f.FourDigitYear);
}

void TBaseReconImporter::GetAmounts(Currency& deb, Currency& cre) {
  deb = cre = Currency();
  switch (def_.AmountKind) {
    case akDebCre:
      deb = GetAmount(afnDeb);
      cre = GetAmount(afnCre);
      break;
    case akAmountAndKind: {
      const Currency amount = GetAmount(afnAmount);
      QString kind;
      GetText(afnIsCre, false, kind, false);
      (kind == FieldByNum(afnIsCre).TrueValue ? cre : deb) = amount;
      break;
    }
    case akDebPositive: {
      const Currency v = GetAmount(afnDebPos);
      if (v.raw() > 0)
        deb = v;
      else
        cre = -v;
      break;
    }
    case akCrePositive: {
      const Currency v = GetAmount(afnCrePos);
      if (v.raw() > 0)
        cre = v;
      else
        deb = -v;
      break;
    }
    default: break;
  }
  if (reverseAmounts_)
    std::swap(deb, cre);
}

TBaseTextImporter::TBaseTextImporter(TAccExTrImpDef& def, bool reverseAmounts)
    : TBaseReconImporter(def, reverseAmounts), codeCnv_(def.CharCode) {}

TBaseTextImporter::~TBaseTextImporter() = default;

void TBaseTextImporter::LoadFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(QString::fromUtf8("فايل \"%1\" قابل خواندن نيست.").arg(fileName));
  // The size is asked before anything is read; a file that grows while it
  // is read is cut at the limit and refused as well.
  const QString tooLarge =
      QString::fromUtf8("حجم فايل متني بيش از حد مجاز (%1 مگابايت) است.").arg(MaxFileSize / (1024 * 1024));
  if (file.size() > MaxFileSize)
    throw EInOutError(tooLarge);
  const QByteArray bytes = file.read(MaxFileSize + 1);
  if (bytes.size() > MaxFileSize)
    throw EInOutError(tooLarge);
  wide_ = bytes.startsWith("\xFF\xFE");
  byteLines_.clear();
  wideLines_.clear();
  if (wide_) {
    const QByteArray body = bytes.mid(2);
    wideLines_ = SplitTextLines(QString(reinterpret_cast<const QChar*>(body.constData()), body.size() / 2));
  } else {
    byteLines_ = SplitTextLines(bytes);
  }
}

int TBaseTextImporter::DataLineCount() const {
  const int n = (LineCount() - def_.TopSkip - def_.BottomSkip) / (def_.RowSkip + 1);
  return std::max(n, 0);
}

int TBaseTextImporter::DataLineIndex(int n) const { return def_.TopSkip + n * (def_.RowSkip + 1); }

void TBaseTextImporter::SetDataLine(int n) {
  const int i = DataLineIndex(n);
  if (i < 0 || i >= LineCount())
    throw ERangeError(QStringLiteral("Data line %1 out of range").arg(n));
  if (wide_)
    wideLine_ = wideLines_[i];
  else
    line_ = byteLines_[i];
}

void TBaseTextImporter::ScanTextDateRange(TBaseTextImporter& importer, TDateTime& first, TDateTime& last,
                                          const QString& fileName, const TImportRowQuestion& ask) {
  first = last = 0;
  importer.LoadFile(fileName);
  for (int n = 0; n < importer.DataLineCount(); ++n) {
    TDateTime date = 0;
    try {
      importer.SetDataLine(n);
      date = importer.GetDate(afnDate);
    } catch (const Exception& e) {
      if (ask && ask(ImportRowErrorQuestion(e.Message)))
        continue;
      return;
    }
    if (first == 0)
      first = date;
    if (date >= last)
      last = date;
    if (date > 0 && date <= first)
      first = date;
  }
}

void TBaseTextImporter::GetText(int accFieldNum, bool reverse, QString& text, bool digitsOnly) {
  const TAccExTrImpDefField& f = FieldByNum(accFieldNum);
  text = wide_ ? WideValue(f)
               : TBaseDBFMngr::DOSBytesToText(def_.CharCode, unicodeCnv_, codeCnv_, ByteValue(f), digitsOnly);
  for (QChar q : quoteChars(def_.QuotedText))
    text.remove(q);
  if (reverse)
    std::reverse(text.begin(), text.end());
}

QByteArray TExtTransesFixTextImporter::ByteValue(const TAccExTrImpDefField& f) const {
  return f.SrcLen > 0 && f.SrcStart > 0 ? line_.mid(f.SrcStart - 1, f.SrcLen).trimmed() : QByteArray();
}

QString TExtTransesFixTextImporter::WideValue(const TAccExTrImpDefField& f) const {
  return f.SrcLen > 0 && f.SrcStart > 0 ? Trim(wideLine_.mid(f.SrcStart - 1, f.SrcLen)) : QString();
}

QByteArray TExtTransesSepTextImporter::ByteValue(const TAccExTrImpDefField& f) const {
  return separatedValue(line_, UnicodeToAnsi(def_.TextSep), f.SrcIndex, &trimBytes);
}

QString TExtTransesSepTextImporter::WideValue(const TAccExTrImpDefField& f) const {
  return separatedValue(wideLine_, def_.TextSep, f.SrcIndex, &trimText);
}
