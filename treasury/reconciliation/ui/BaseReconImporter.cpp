/*
 * Turns the rows of a bank's dBase or text file into statement lines, or scans them for their
 * earliest and latest date. A static entry point opens or loads the source, sets SourceCount,
 * calls SetTarget when importing, and enters RunImportLoop or ScanDates. Both loops make a row
 * current with ReadRow and then ask for values by field number. Text importers convert what
 * GetText cuts from the current line, while the dBase importer asks its record reader. The current
 * row is shared state, so a getter answers for the row last read.
 */
#include "treasury/reconciliation/ui/BaseReconImporter.h"

#include "client/ui/MessageDlg.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/ui/TextLines.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "ui/framework/WaitForm.h"

#include <QApplication>
#include <QFile>
#include <algorithm>

namespace {

// The value after index - 1 separators: up to the next one trimmed, the
// rest of the line as it stands when none follows; empty when the line has
// fewer values or the index is 0.
template <class S>
S separatedValue(const S& line, const S& sep, int index, S (*trim)(const S&)) {
  // Column numbers start at 1, so an unset 0 gives an empty value.
  if (index <= 0 || sep.isEmpty())
    return S();
  // Adjacent separators enclose an empty value. With "," and the line "12,, 7 ,x", index 3 moves
  // `at` to 3 and then 4, finds the end at 7 and gives "7"; index 2 gives an empty value, and
  // index 5 runs out of separators.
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
  // A pair holds its opening and closing characters, which GetText removes one by one. Kind 0
  // gives no characters, so nothing is removed.
  static const char* const kQuotes[] = {"\"", "'", "{}", "()", "[]", "<>"};
  return kind >= 1 && kind <= 6 ? QString::fromLatin1(kQuotes[kind - 1]) : QString();
}

// What the import loop changes, restored on every way out: the lines'
// controls, the definition module's importing flag and the wait form.
class TImportLoopScope {
 public:
  TImportLoopScope(TDataSet& lines, const QString& caption, int count) : lines_(lines) {
    form_ = ShowStoppableProgressForm(nullptr);
    form_->lbl_Mes1->SetCaption(caption);
    form_->lbl_Progress1->SetCaption(QString::fromUtf8(SImportLinesCount).arg(count));
    lines_.DisableControls();
    RequireReconDD().BeginImport();
  }
  ~TImportLoopScope() {
    // The pointer is tested because this may run while an exception unwinds, when the module need
    // not exist any more.
    if (ReconDD_DM)
      ReconDD_DM->EndImport();
    lines_.EnableControls();
    form_->Free();
  }
  // A copy would end the import, enable the controls and free the form a second time.
  TImportLoopScope(const TImportLoopScope&) = delete;
  TImportLoopScope& operator=(const TImportLoopScope&) = delete;
  TWaitForm& Form() { return *form_; }
  // The question asked with the wait form hidden, so that it takes input.
  bool Ask(const QString& error) {
    form_->Hide();
    const bool yes = AskImportRowQuestion(ImportRowErrorQuestion(error));
    form_->Show();
    return yes;
  }

 private:
  TDataSet& lines_;
  TWaitForm* form_ = nullptr;
};

// The hourglass while a file is read whole.
struct TBusyCursor {
  // Qt stacks override cursors, so each set needs its restore; the destructor gives it even when
  // loading raises.
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

bool AskImportRowQuestion(const QString& question) {
  // Closing the box in any way other than Yes counts as no.
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

QString ImportRowErrorQuestion(const QString& error) {
  return QString::fromUtf8("خطا حين فراخواني سطر صورتحساب\n\nپيغام خطا: %1\n\nتاييد فراخواني ساير سطرها؟").arg(error);
}

// A definition needs a column for every field number that is read, even one the file does not
// supply. In the text importers such a column has SrcIndex, SrcStart or SrcLen at 0 and reads as
// empty text.
TAccExTrImpDefField& TBaseReconImporter::FieldByNum(int accFieldNum) const {
  TAccExTrImpDefField* f = def_.FieldByNum(accFieldNum);
  if (!f)
    throw Exception(QStringLiteral("FieldByNum Didn't find a FieldNum"));
  return *f;
}

// The text is asked for unreversed, since turning the digits round would change the number.
int TBaseReconImporter::GetInteger(int accFieldNum) {
  QString text;
  GetText(accFieldNum, false, text, true);
  return TBaseDBFMngr::StrToIntValue(text, FieldByNum(accFieldNum).ParanthesisNeg);
}

Currency TBaseReconImporter::FromHundredths(Currency source) {
  // Ties to even, as the amounts' own rounding.
  const int64_t raw = source.raw();
  // The raw value counts ten-thousandths, so dividing it by 100 keeps four decimals. On a tie an
  // odd quotient moves up: raw 150 gives 2, and raw 250 stays at 2.
  int64_t q = raw / 100, r = raw % 100;
  // C++ division truncates toward zero, so a negative remainder is shifted into 0 to 99 and the
  // quotient lowered to match. Raw -150 becomes -2 with remainder 50 and stays at -2; raw -250
  // becomes -3 with remainder 50 and rises to -2.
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
  // Both sides start at zero, so a kind that fills one side leaves the other at zero, and an
  // unknown kind yields two zeros.
  deb = cre = Currency();
  switch (def_.AmountKind) {
    case akDebCre:
      deb = GetAmount(afnDeb);
      cre = GetAmount(afnCre);
      break;
    case akAmountAndKind: {
      const Currency amount = GetAmount(afnAmount);
      QString kind;
      // The text must equal TrueValue exactly to make a credit; anything else, empty text
      // included, makes the amount a debit.
      GetText(afnIsCre, false, kind, false);
      (kind == FieldByNum(afnIsCre).TrueValue ? cre : deb) = amount;
      break;
    }
    case akDebPositive: {
      const Currency v = GetAmount(afnDebPos);
      // The sign picks the side and the stored amount is never negative: 250 is a debit of 250,
      // -250 a credit of 250.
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
  // Swapping after the switch lets one rule serve every amount kind.
  if (reverseAmounts_)
    std::swap(deb, cre);
}

void TBaseReconImporter::SetTarget(TDataSet& lines, int batchKey, int batchNum, TDateTime rangeStart,
                                   TDateTime rangeEnd) {
  // Must run before RunImportLoop, which dereferences Lines; ScanDates does without it.
  Lines = &lines;
  BatchKey = batchKey;
  BatchNum = batchNum;
  RangeStart = rangeStart;
  RangeEnd = rangeEnd;
  descField_ = lines.FindField(QStringLiteral("etr_Desc"));
  oDescField_ = lines.FindField(QStringLiteral("etr_ODesc"));
}

void TBaseReconImporter::FillLine() {
  TDataSet& ds = *Lines;
  auto field = [&ds](const char* name) { return ds.FieldByName(QString::fromLatin1(name)); };
  field("etr_BatchKey")->SetAsInteger(BatchKey);
  field("eb_Num")->SetAsInteger(BatchNum);
  // etr_OrgOrder continues the numbering of the lines already in the dataset, while etr_OrderNum
  // is the row's place in this source, skipped rows counted. If the dataset ends at 40 and the
  // first two rows are out of range, the third gets 41 and 3.
  field("etr_OrgOrder")->SetAsInteger(NextLoadOrder);
  field("etr_OrderNum")->SetAsInteger(RowCounter);
  field("etr_Num")->SetAsInteger(GetInteger(afnNum));
  field("etr_Date")->SetAsDateTime(GetDate(afnDate));
  const int refNum = GetInteger(afnRefNum);
  // A reference number below 1 is stored as null, not as zero; the reference date follows the same
  // rule.
  if (refNum >= 1)
    field("etr_RefNum")->SetAsInteger(refNum);
  else
    field("etr_RefNum")->Clear();
  const TDateTime refDate = GetDate(afnRefDate);
  if (refDate > 0)
    field("etr_RefDate")->SetAsDateTime(refDate);
  else
    field("etr_RefDate")->Clear();
  Currency deb, cre;
  GetAmounts(deb, cre);
  field("etr_Deb")->SetAsCurrency(deb);
  field("etr_Cre")->SetAsCurrency(cre);
  for (auto [f, num] : {std::pair{descField_, afnDesc}, std::pair{oDescField_, afnODesc}}) {
    if (!f)
      continue;
    QString text;
    // Only the descriptions follow RTLText; numbers and dates are read in file order.
    GetText(num, def_.RTLText, text, false);
    if (text.isEmpty())
      f->Clear();
    else
      f->SetAsString(text);
  }
}

void TBaseReconImporter::RunImportLoop(const QString& caption) {
  TDataSet& ds = *Lines;
  NextLoadOrder = 1;
  if (!ds.IsEmpty()) {
    // The highest etr_OrgOrder must be in the last row, so the dataset's sort order matters here.
    ds.Last();
    NextLoadOrder = ds.FieldByName(QStringLiteral("etr_OrgOrder"))->AsInteger() + 1;
  }
  RowCounter = 0;
  TImportLoopScope scope(ds, caption, SourceCount);
  for (int ordinal = 1; ordinal <= SourceCount; ++ordinal) {
    ++RowCounter;
    bool live = true;
    // Lines posted before a failed read stay in the dataset.
    if (!ReadRow(ordinal, live))
      return;
    if (live) {
      // A date that cannot be read ends the import: it is read before the
      // row is appended.
      const TDateTime date = GetDate(afnDate);
      // Both ends of the range count as inside it.
      if (date >= RangeStart && date <= RangeEnd) {
        try {
          ds.Append();
          FillLine();
          ds.Post();
        } catch (const Exception& e) {
          // The half-filled row is dropped before the question, so that the dataset is out of its
          // insert state while the user answers.
          ds.Cancel();
          if (!scope.Ask(e.Message))
            return;
        }
        // Also reached after a failed row the user chose to pass over, which leaves a gap: if 41
        // fails, the next line gets 42.
        ++NextLoadOrder;
      }
    }
    // Stopping is honoured between rows, so no line is left half written.
    if (scope.Form().Cancelled())
      return;
    // Rows 1, 6, 11 and so on update the form and let pending clicks through, the stop button's
    // among them.
    if (ordinal % 5 == 1) {
      scope.Form().SetProgress(SourceCount, ordinal);
      ProcessMessages();
    }
  }
}

void TBaseReconImporter::ScanDates(TDateTime& first, TDateTime& last, const TImportRowQuestion& ask) {
  first = last = 0;
  for (int ordinal = 1; ordinal <= SourceCount; ++ordinal) {
    bool live = true;
    if (!ReadRow(ordinal, live))
      return;
    if (!live)
      continue;
    TDateTime date = 0;
    try {
      date = GetDate(afnDate);
    } catch (const Exception& e) {
      // Without a question to ask, an unreadable date ends the scan as a no would.
      if (ask && ask(ImportRowErrorQuestion(e.Message)))
        continue;
      return;
    }
    // Zero means no date found yet, so an undated row cannot become the smallest. Dates 0, 5, 3, 8
    // leave `first` at 0, 5, 3, 3 and `last` at 0, 5, 5, 8.
    if (first == 0)
      first = date;
    if (date >= last)
      last = date;
    if (date > 0 && date <= first)
      first = date;
  }
}

TExtTransesDBFImporter::TExtTransesDBFImporter(TAccExTrImpDef& def, bool reverseAmounts, const QString& fileName)
    : TBaseReconImporter(def, reverseAmounts), mngr_(std::make_unique<TBaseDBFMngr>(fileName, def.CharCode)) {
  // A record that cannot be read is told to the user; the loop then stops.
  mngr_->OnMessage = [](const QString& text) { ShowMessageDlg(text, mtError, MsgBtn(mbOK)); };
  // If this raises, the destructor does not run, but the unique_ptr still frees the reader.
  mngr_->OpenFile();
}

TExtTransesDBFImporter::~TExtTransesDBFImporter() {
  if (mngr_)
    mngr_->CloseFile();
}

int TExtTransesDBFImporter::RecordCount() const { return mngr_->GetRecordCount(); }

bool TExtTransesDBFImporter::ReadRow(int n, bool& live) {
  bool deleted = false;
  const bool read = mngr_->ReadRecord(n, deleted);
  // A deleted record answers true with `live` false, so the loops pass over it; only a failed read
  // ends them.
  live = read && !deleted;
  return read;
}

void TExtTransesDBFImporter::GetText(int accFieldNum, bool reverse, QString& text, bool digitsOnly) {
  text = mngr_->GetFieldText(FieldByNum(accFieldNum).SrcIndex, digitsOnly, reverse);
}

int TExtTransesDBFImporter::GetInteger(int accFieldNum) {
  const TAccExTrImpDefField& f = FieldByNum(accFieldNum);
  return mngr_->GetFieldAsInteger(f.SrcIndex, f.ParanthesisNeg);
}

Currency TExtTransesDBFImporter::GetAmount(int accFieldNum) {
  const TAccExTrImpDefField& f = FieldByNum(accFieldNum);
  return FromHundredths(mngr_->GetFieldAsCurrency(f.SrcIndex, f.ParanthesisNeg));
}

TDateTime TExtTransesDBFImporter::GetDate(int accFieldNum) {
  const TAccExTrImpDefField& f = FieldByNum(accFieldNum);
  // The reader reads a field of type D as eight digits, year first.
  return mngr_->GetFieldAsDate(f.SrcIndex, f.DateOrder, f.LatinDate ? TDateCalendar::Christian : TDateCalendar::Solar,
                               f.DateHasSep, !f.FourDigitYear);
}

void TExtTransesDBFImporter::ImportDBF(TDataSet& lines, int batchKey, int batchNum, TDateTime rangeStart,
                                       TDateTime rangeEnd, TAccExTrImpDef& def, const QString& fileName,
                                       bool reverseAmounts) {
  TExtTransesDBFImporter imp(def, reverseAmounts, fileName);
  imp.SourceCount = imp.RecordCount();
  // Raised before the dataset is touched. A file whose records all lie outside the range imports
  // nothing and raises nothing.
  if (imp.SourceCount == 0)
    throw Exception(QString::fromUtf8(SDBFHasNoData));
  imp.SetTarget(lines, batchKey, batchNum, rangeStart, rangeEnd);
  imp.RunImportLoop(QString::fromUtf8(SImportDBFCaption));
}

void TExtTransesDBFImporter::ScanDBFDateRange(TDateTime& first, TDateTime& last, const QString& fileName,
                                              TAccExTrImpDef& def, const TImportRowQuestion& ask) {
  first = last = 0;
  // The scan reads no amounts, so the reversal flag has no effect here.
  TExtTransesDBFImporter imp(def, false, fileName);
  imp.SourceCount = imp.RecordCount();
  imp.ScanDates(first, last, ask);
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
  // Asking for one byte more than the limit tells a file of exactly the limit, which passes, from
  // a longer one.
  const QByteArray bytes = file.read(MaxFileSize + 1);
  if (bytes.size() > MaxFileSize)
    throw EInOutError(tooLarge);
  // Only the little-endian UTF-16 mark selects wide text; any other beginning is read as
  // single-byte text.
  wide_ = bytes.startsWith("\xFF\xFE");
  // Both lists are emptied because only one is filled below, and a second load must not keep lines
  // of the earlier file.
  byteLines_.clear();
  wideLines_.clear();
  if (wide_) {
    // The mark is dropped so that it does not become part of the first value. Halving the size
    // ignores an odd last byte, and QString copies the characters, so `body` may go out of scope.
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
  // The member of the other width keeps its old value, which is harmless because GetText chooses
  // by the same flag.
  if (wide_)
    wideLine_ = wideLines_[i];
  else
    line_ = byteLines_[i];
}

bool TBaseTextImporter::ReadRow(int ordinal, bool& live) {
  // The loops count rows from 1, data lines count from 0. Text has no deleted rows, so each one is
  // live.
  SetDataLine(ordinal - 1);
  live = true;
  return true;
}

void TBaseTextImporter::ImportText(TBaseTextImporter& importer, TDataSet& lines, int batchKey, int batchNum,
                                   TDateTime rangeStart, TDateTime rangeEnd, const QString& fileName) {
  {
    // The inner block restores the cursor before the empty-file error is raised or the wait form
    // appears.
    TBusyCursor busy;
    importer.LoadFile(fileName);
  }
  importer.SourceCount = importer.DataLineCount();
  if (importer.SourceCount == 0)
    throw Exception(QString::fromUtf8(STextHasNoData));
  importer.SetTarget(lines, batchKey, batchNum, rangeStart, rangeEnd);
  importer.RunImportLoop(QString::fromUtf8(SImportTextCaption));
}

void TBaseTextImporter::ScanTextDateRange(TBaseTextImporter& importer, TDateTime& first, TDateTime& last,
                                          const QString& fileName, const TImportRowQuestion& ask) {
  first = last = 0;
  // May raise; the caller's dates are already zero by then. A file without data lines is no error
  // here and leaves them so.
  importer.LoadFile(fileName);
  importer.SourceCount = importer.DataLineCount();
  importer.ScanDates(first, last, ask);
}

void TBaseTextImporter::GetText(int accFieldNum, bool reverse, QString& text, bool digitsOnly) {
  const TAccExTrImpDefField& f = FieldByNum(accFieldNum);
  // Wide text skips the code page conversion, and with it digitsOnly, so the number and date
  // parsers get it as cut.
  text = wide_ ? WideValue(f)
               : TBaseDBFMngr::DOSBytesToText(def_.CharCode, unicodeCnv_, codeCnv_, ByteValue(f), digitsOnly);
  // Quote characters go wherever they stand in the value, not just at its ends. With kind 4
  // "(250)" becomes "250" before GetAmount parses it, so ParanthesisNeg has no parentheses left to
  // see.
  for (QChar q : quoteChars(def_.QuotedText))
    text.remove(q);
  if (reverse)
    std::reverse(text.begin(), text.end());
}

QByteArray TExtTransesFixTextImporter::ByteValue(const TAccExTrImpDefField& f) const {
  // SrcStart counts from 1: start 5 with length 3 in "0012 45 9" cuts " 45" and gives "45". A line
  // that ends before the start gives an empty value.
  return f.SrcLen > 0 && f.SrcStart > 0 ? line_.mid(f.SrcStart - 1, f.SrcLen).trimmed() : QByteArray();
}

QString TExtTransesFixTextImporter::WideValue(const TAccExTrImpDefField& f) const {
  // Positions count UTF-16 units here, not bytes.
  return f.SrcLen > 0 && f.SrcStart > 0 ? Trim(wideLine_.mid(f.SrcStart - 1, f.SrcLen)) : QString();
}

QByteArray TExtTransesSepTextImporter::ByteValue(const TAccExTrImpDefField& f) const {
  // The line is still in the file's own bytes, so the separator is converted to bytes before it is
  // searched for.
  return separatedValue(line_, UnicodeToAnsi(def_.TextSep), f.SrcIndex, &trimBytes);
}

QString TExtTransesSepTextImporter::WideValue(const TAccExTrImpDefField& f) const {
  return separatedValue(wideLine_, def_.TextSep, f.SrcIndex, &trimText);
}
