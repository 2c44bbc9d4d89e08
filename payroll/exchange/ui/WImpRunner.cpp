/*
 * Runs a payroll import in two passes over the same file: the first reads and tests every record
 * without storing anything, the second writes the values into the worksheet's dataset. Run drives
 * the order: dialog, definition, reader, check, confirmation, import, summary. The steps share the
 * runner's counters, Def, Provider and PersonKeys, so they can't be reordered. A reader holds one
 * current record at a time, set by ReadRecord, and the Get calls work on that record. A stop or a
 * No travels as EAbort through the calls, and guard objects restore the controls and free the wait
 * form on the way out.
 */
#include "payroll/exchange/ui/WImpRunner.h"

#include "client/TextFilters.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "fileio/ui/TextLines.h"
#include "payroll/exchange/ui/WImpDefSelDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/runtime/ui/WImpDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <QFile>
#include <algorithm>

namespace {

QString wir(const char* s) { return QString::fromUtf8(s); }

// Deleter of Def: the definition is released through its own Free rather than by a plain delete.
void freeImpDef(TWBaseImpDef* d) {
  if (d)
    d->Free();
}

// The quote characters of QuotedText 1 to 6.
QString wirQuoteChars(int kind) {
  static const char* const kQuotes[] = {"\"", "'", "{}", "()", "[]", "<>"};
  return kind >= 1 && kind <= 6 ? QString::fromLatin1(kQuotes[kind - 1]) : QString();
}

// The value in column `index` (from 1) of a separated line: after the
// (index - 1)th separator, up to the next one or the end of the line,
// trimmed; empty when the line has fewer separators. The last column is
// trimmed as the others are: a blank before the line end is no part of it.
template <class S>
S wirSeparated(const S& line, const S& sep, int index) {
  // An unmapped item has index 0 and yields an empty value. The separator test also matters
  // because searching for an empty string matches at once, and the columns would not advance.
  if (index <= 0 || sep.isEmpty())
    return S();
  // Example: for "12;Ali;5" with ";" and index 2, the loop runs once and puts the start at 3; the
  // next separator is at 6, so the result is "Ali". Index 4 finds no third separator and returns
  // empty.
  qsizetype at = 0;
  for (int i = 1; i < index; ++i) {
    const qsizetype next = line.indexOf(sep, at);
    if (next < 0)
      return S();
    at = next + sep.size();
  }
  const qsizetype end = line.indexOf(sep, at);
  return (end < 0 ? line.mid(at) : line.mid(at, end - at)).trimmed();
}

TDateCalendar wirCalendar(bool latin) { return latin ? TDateCalendar::Christian : TDateCalendar::Solar; }

// Yes goes on; No stops the run silently.
void wirAskGoOn(const QString& question) {
  // Closing the box without an answer counts as No, since only mrYes goes on.
  if (ShowMessageDlg(question, mtError, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

TOrvaCltApp& wirApp() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("No application object"));
  return *app;
}

}  // namespace

// ---- TBaseProvider ----

TWBaseImpDef& TWBaseImpRunner::TBaseProvider::def() const { return *runner_.Def; }

// Maps an item to its place in the source. Names exist only in a TWFixImpDef, and date, series and
// number only in a TWTRImpDef; asked of another kind of definition they give all zeros, which the
// text reader turns into an empty value.
TWBaseImpRunner::TBaseProvider::TPos TWBaseImpRunner::TBaseProvider::PosOf(int item, const TWImpDefField* field) const {
  TWBaseImpDef& d = def();
  auto* fix = dynamic_cast<TWFixImpDef*>(&d);
  auto* tr = dynamic_cast<TWTRImpDef*>(&d);
  switch (item) {
    case wiiField: return field ? TPos{field->SrcIndex, field->SrcStart, field->SrcLen} : TPos{};
    case wiiPersonNum: return {d.SNSrcIndex, d.SNSrcStart, d.SNSrcLen};
    case wiiName: return fix ? TPos{fix->NameSrcIndex, fix->NameSrcStart, fix->NameSrcLen} : TPos{};
    case wiiSurname: return fix ? TPos{fix->SurnameSrcIndex, fix->SurnameSrcStart, fix->SurnameSrcLen} : TPos{};
    case wiiTransDate: return tr ? TPos{tr->DateSrcIndex, tr->DateSrcStart, tr->DateSrcLen} : TPos{};
    case wiiTransSeries: return tr ? TPos{tr->SeriesSrcIndex, tr->SeriesSrcStart, tr->SeriesSrcLen} : TPos{};
    case wiiTransNum: return tr ? TPos{tr->NumSrcIndex, tr->NumSrcStart, tr->NumSrcLen} : TPos{};
    default: return {};
  }
}

// Callers must test the result: on false fmt is left untouched, and the date getters return 0
// instead of reading with default settings.
bool TWBaseImpRunner::TBaseProvider::DateFmtOf(int item, const TWImpDefField* field, TDateFmt& fmt) const {
  if (item == wiiField && field) {
    fmt = {field->DateOrder, field->DateHasSep, field->FourDigitYear, field->LatinDate};
    return true;
  }
  if (item == wiiTransDate)
    if (auto* tr = dynamic_cast<TWTRImpDef*>(&def())) {
      fmt = {tr->DateOrder, tr->DateHasSep, tr->FourDigitYear, tr->LatinDate};
      return true;
    }
  return false;
}

// Parentheses can mean a negative amount only in a mapped field that asks for it; the person's
// number and the event items are read without that rule.
bool TWBaseImpRunner::TBaseProvider::ParenNeg(int item, const TWImpDefField* field) const {
  return item == wiiField && field && field->ParanthesisNeg;
}

// Only text items are listed, so digits of numbers and dates keep their order even when RTLText is
// on.
bool TWBaseImpRunner::TBaseProvider::Reversed(int item) const {
  return def().RTLText && (item == wiiField || item == wiiName || item == wiiSurname);
}

// ---- TDBFProvider ----

TWBaseImpRunner::TDBFProvider::TDBFProvider(TWBaseImpRunner& runner) : TBaseProvider(runner) {}

TWBaseImpRunner::TDBFProvider::~TDBFProvider() {
  if (mngr_)
    mngr_->CloseFile();
}

void TWBaseImpRunner::TDBFProvider::Open() {
  // The reader takes the character code from the definition, so Def must be loaded before Open is
  // called.
  mngr_ = std::make_unique<TBaseDBFMngr>(runner_.FileName, def().CharCode);
  mngr_->OnMessage = [](const QString& text) { ShowMessageDlg(text, mtError, MsgBtn(mbOK)); };
  mngr_->OpenFile();
  if (mngr_->GetRecordCount() == 0)
    throw Exception(wir(SWImpDBFNoData));
}

int TWBaseImpRunner::TDBFProvider::RecordCount() { return mngr_->GetRecordCount(); }

bool TWBaseImpRunner::TDBFProvider::ReadRecord(int index, bool& empty) {
  bool deleted = false;
  // Records count from 0 in the runner and from 1 in the file manager: index 0 asks for record 1.
  if (!mngr_->ReadRecord(index + 1, deleted))
    return false;
  // A record marked as deleted is reported as empty, so both passes skip it without counting it as
  // an error.
  empty = deleted;
  return true;
}

QString TWBaseImpRunner::TDBFProvider::GetText(int item, const TWImpDefField* field) {
  return mngr_->GetFieldAsString(PosOf(item, field).Index, Reversed(item));
}

int64_t TWBaseImpRunner::TDBFProvider::GetInt64(int item, const TWImpDefField* field) {
  return mngr_->GetFieldAsInt64(PosOf(item, field).Index, ParenNeg(item, field));
}

int TWBaseImpRunner::TDBFProvider::GetInt(int item, const TWImpDefField* field) {
  return mngr_->GetFieldAsInteger(PosOf(item, field).Index, ParenNeg(item, field));
}

Currency TWBaseImpRunner::TDBFProvider::GetCurrency(int item, const TWImpDefField* field) {
  return mngr_->GetFieldAsCurrency(PosOf(item, field).Index, ParenNeg(item, field));
}

double TWBaseImpRunner::TDBFProvider::GetFloat(int item, const TWImpDefField* field) {
  return mngr_->GetFieldAsFloat(PosOf(item, field).Index, ParenNeg(item, field));
}

TDateTime TWBaseImpRunner::TDBFProvider::GetDate(int item, const TWImpDefField* field) {
  TDateFmt f;
  if (!DateFmtOf(item, field, f))
    return 0;
  // The last argument is the inverse of the setting: the manager is told whether the year is
  // short, the definition stores whether it has four digits.
  return mngr_->GetFieldAsDate(PosOf(item, field).Index, f.Order, wirCalendar(f.Latin), f.HasSep, !f.FourDigitYear);
}

TDateTime TWBaseImpRunner::TDBFProvider::GetTime(int item, const TWImpDefField* field) {
  return mngr_->GetFieldAsTime(PosOf(item, field).Index);
}

TDateTime TWBaseImpRunner::TDBFProvider::GetDateTime(int item, const TWImpDefField* field) {
  TDateFmt f;
  if (!DateFmtOf(item, field, f))
    return 0;
  // An event's date has no time part, so it is read as a plain date. The text reader keeps the
  // same rule.
  if (item == wiiTransDate)
    return GetDate(item, field);
  return mngr_->GetFieldAsDateTime(PosOf(item, field).Index, f.Order, wirCalendar(f.Latin), f.HasSep, !f.FourDigitYear);
}

double TWBaseImpRunner::TDBFProvider::GetDuration(int item, const TWImpDefField* field) {
  return mngr_->GetFieldAsDuration(PosOf(item, field).Index);
}

// ---- TTxtProvider ----

TWBaseImpRunner::TTxtProvider::TTxtProvider(TWBaseImpRunner& runner)
    : TBaseProvider(runner),
      codeCnv_(std::make_unique<TCodeConvertor>(runner.Def->CharCode)),
      unicodeCnv_(std::make_unique<TUnicodeCnv>()) {
  // Dates such as 1402/05/12 read between digits as "," and "." do.
  unicodeCnv_->SetSlashClass(TSlashClass::CommonSeparator);
}

TWBaseImpRunner::TTxtProvider::~TTxtProvider() = default;

void TWBaseImpRunner::TTxtProvider::Open() {
  QFile f(runner_.FileName);
  if (!f.exists())
    throw Exception(FormatV(QString::fromUtf8("فايل \"%s\" يافت نشد."), runner_.FileName));
  // The size is asked before anything is read, and the read stops at the
  // limit whatever the file grew to meanwhile.
  const QString tooLarge = FormatV(wir(SWImpTextTooLarge), int(MaxFileSize / (1024 * 1024)));
  if (f.size() > MaxFileSize)
    throw Exception(tooLarge);
  // Fills one of the two line lists: wide_ tells which, and lineCount, ReadRecord and Value follow
  // it from here on. The limit is one byte above the maximum so that a file that grew can be told
  // from one that just fits.
  def().ReadSampleText(runner_.FileName, int(MaxFileSize) + 1, wide_, wideLines_, byteLines_);
  // Adds the size back up from the lines: one byte for each line end in the byte list, and two
  // bytes for each character and line end in the wide list. The last line is counted with an end
  // it may not have, hence the 2 bytes of slack.
  qint64 read = 0;
  for (const QByteArray& l : byteLines_)
    read += l.size() + 1;
  for (const QString& l : wideLines_)
    read += 2 * (l.size() + 1);
  if (read > MaxFileSize + 2)
    throw Exception(tooLarge);
  // The skipped lines may use up the whole file, so lines alone aren't enough; at least one record
  // must remain.
  if (lineCount() == 0 || RecordCount() <= 0)
    throw Exception(wir(SWImpTextNoData));
}

int TWBaseImpRunner::TTxtProvider::RecordCount() {
  const TWBaseImpDef& d = def();
  // Each record takes RowSkip + 1 lines. With 11 lines, TopSkip 1, BottomSkip 2 and RowSkip 1 this
  // gives (11 - 3) / 2 = 4 records. The lower bound of 0 covers a file shorter than its skipped
  // head and foot.
  return std::max(0, (lineCount() - d.TopSkip - d.BottomSkip) / (d.RowSkip + 1));
}

bool TWBaseImpRunner::TTxtProvider::ReadRecord(int index, bool& empty) {
  const TWBaseImpDef& d = def();
  // Must match the count in RecordCount: with TopSkip 1 and RowSkip 1, records 0 to 3 are at line
  // positions 1, 3, 5 and 7.
  const int line = index * (d.RowSkip + 1) + d.TopSkip;
  if (line < 0 || line >= lineCount())
    return false;
  if (wide_)
    wideLine_ = wideLines_[line];
  else
    byteLine_ = byteLines_[line];
  // Only a line with no characters at all is empty; one with just blanks goes on as a record.
  empty = wide_ ? wideLine_.isEmpty() : byteLine_.isEmpty();
  return true;
}

// Common source of all the text getters. The item is cut from the current line first and decoded
// afterwards, so the positions of a byte file count bytes and those of a wide file count
// characters. It depends on a successful ReadRecord before it.
QString TWBaseImpRunner::TTxtProvider::Value(int item, const TWImpDefField* field, bool numeric) {
  const TWBaseImpDef& d = def();
  const TPos p = PosOf(item, field);
  const bool fixed = d.SourceKind == iskFixedText;
  QString text;
  if (wide_) {
    // Start counts from 1 and mid from 0. Start 5 with Len 3 takes positions 4 to 6; a Start or
    // Len of 0 means the item isn't mapped and gives an empty text.
    text = fixed ? (p.Start > 0 && p.Len > 0 ? wideLine_.mid(p.Start - 1, p.Len).trimmed() : QString())
                 : wirSeparated(wideLine_, d.TextSep, p.Index);
  } else {
    // The separator is converted to bytes here because the line hasn't been decoded yet and must
    // be searched in its own encoding.
    const QByteArray raw = fixed
                               ? (p.Start > 0 && p.Len > 0 ? byteLine_.mid(p.Start - 1, p.Len).trimmed() : QByteArray())
                               : wirSeparated(byteLine_, UnicodeToAnsi(d.TextSep), p.Index);
    text = TBaseDBFMngr::DOSBytesToText(d.CharCode, *unicodeCnv_, *codeCnv_, raw, numeric);
    // Letters are normalized only in byte files of a code other than Windows, and never in a
    // numeric read.
    if (!numeric && d.CharCode != csWindows)
      text = NormalizePersianChars(text);
  }
  // The characters are removed wherever they stand, not just at the ends: with kind 4, "(12)"
  // becomes "12". A field with ParanthesisNeg then no longer shows its parentheses to the number
  // conversion.
  for (QChar q : wirQuoteChars(d.QuotedText))
    text.remove(q);
  return text;
}

QString TWBaseImpRunner::TTxtProvider::GetText(int item, const TWImpDefField* field) {
  QString text = Value(item, field, false);
  // The turn comes after cutting and conversion, so source positions refer to the line as it is
  // stored.
  if (Reversed(item))
    std::reverse(text.begin(), text.end());
  return text;
}

int64_t TWBaseImpRunner::TTxtProvider::GetInt64(int item, const TWImpDefField* field) {
  return TBaseDBFMngr::StrToInt64Value(Value(item, field, true), ParenNeg(item, field));
}

int TWBaseImpRunner::TTxtProvider::GetInt(int item, const TWImpDefField* field) {
  return TBaseDBFMngr::StrToIntValue(Value(item, field, true), ParenNeg(item, field));
}

Currency TWBaseImpRunner::TTxtProvider::GetCurrency(int item, const TWImpDefField* field) {
  return TBaseDBFMngr::StrToAmountValue(Value(item, field, true), ParenNeg(item, field));
}

double TWBaseImpRunner::TTxtProvider::GetFloat(int item, const TWImpDefField* field) {
  return TBaseDBFMngr::StrToFloatValue(Value(item, field, true), ParenNeg(item, field));
}

TDateTime TWBaseImpRunner::TTxtProvider::GetDate(int item, const TWImpDefField* field) {
  TDateFmt f;
  if (!DateFmtOf(item, field, f))
    return 0;
  return TBaseDBFMngr::StrToDateValue(Value(item, field, true), f.Order, wirCalendar(f.Latin), f.HasSep,
                                      !f.FourDigitYear);
}

TDateTime TWBaseImpRunner::TTxtProvider::GetTime(int item, const TWImpDefField* field) {
  return TBaseDBFMngr::StrToTimeValue(Value(item, field, true));
}

TDateTime TWBaseImpRunner::TTxtProvider::GetDateTime(int item, const TWImpDefField* field) {
  TDateFmt f;
  if (!DateFmtOf(item, field, f))
    return 0;
  if (item == wiiTransDate)
    return GetDate(item, field);
  const QString text = Value(item, field, true);
  // Length of the date part: with separators and a four-digit year 8 + 2 = 10, as in "1402/05/12";
  // without separators and with a short year 6, as in "020512". The text after it is the time.
  const int dateLen = (f.HasSep ? 8 : 6) + (f.FourDigitYear ? 2 : 0);
  const TDateTime date =
      TBaseDBFMngr::StrToDateValue(text.left(dateLen), f.Order, wirCalendar(f.Latin), f.HasSep, !f.FourDigitYear);
  const QString rest = text.mid(dateLen).trimmed();
  // A value with no time part is accepted as the bare date. Otherwise the time is added, as a
  // TDateTime keeps the day in the whole part and the time in the fraction.
  return rest.isEmpty() ? date : date + TBaseDBFMngr::StrToTimeValue(rest);
}

double TWBaseImpRunner::TTxtProvider::GetDuration(int item, const TWImpDefField* field) {
  return TBaseDBFMngr::StrToDurationValue(Value(item, field, true));
}

// ---- the runner ----

struct TWBaseImpRunner::TSavedHandlers {
  // The worksheet's own handler, kept while a saving import has put its handler in place.
  TReconcileErrorEvent Reconcile;
  // True while the runner's handler is installed, so that EndImport restores only what BeginImport
  // replaced.
  bool Reconciling = false;
  // True while this runner owes the dataset an EnableControls. Every disable and enable must
  // update it, or the calls no longer pair up and the grid stays frozen.
  bool Disabled = false;
};

TWBaseImpRunner::TWBaseImpRunner(TWRepCDSFrame* frame)
    : Frame(frame), Def(nullptr, &freeImpDef), saved_(std::make_unique<TSavedHandlers>()) {}

TWBaseImpRunner::~TWBaseImpRunner() {
  // The reader goes first because it holds a reference to this runner and works with Def.
  Provider.reset();
  if (WaitForm)
    WaitForm->Free();
}

// The order of the tests matters: each one relies on the one before it, and IsEmpty is asked only
// of an open dataset.
bool TWBaseImpRunner::hasRows(TWRepCDSFrame* frame) {
  return frame && frame->DynCDS && frame->DynCDS->Active() && !frame->DynCDS->IsEmpty();
}

bool TWBaseImpRunner::AskImport() {
  TZfdDBGrid* grid = Frame->GetMstGrid();
  const bool marked = grid && grid->SelectedRows()->Count() > 0;
  return TWImpDefSelDlg::Execute(Kind(), marked, Preview, FileName, DefKey);
}

void TWBaseImpRunner::step(const char* label) {
  if (!WaitForm)
    return;
  WaitForm->lbl_Mes1->SetCaption(wir(label));
  // Messages are handled here so that the new label is painted before the next long step blocks
  // the thread.
  ProcessMessages();
}

// Called after a handled row; it acts at index 0, 5, 10 and so on. A click on Stop is seen only
// once the waiting messages are processed, so that call must precede the Cancelled test. At index
// 10 of 200 the progress becomes 11 of 200.
void TWBaseImpRunner::pollStop(int index, int count) {
  if (index % 5 != 0 || !WaitForm)
    return;
  ProcessMessages();
  if (WaitForm->Cancelled())
    Abort();
  WaitForm->SetProgress(count, index + 1);
}

void TWBaseImpRunner::Run() {
  if (!AskImport())
    return;
  // Comes after AskImport, which still needs to know whether rows were marked.
  if (TZfdDBGrid* grid = Frame->GetMstGrid())
    grid->SelectedRows()->Clear();
  WaitForm = ShowStoppableProgressForm(nullptr);
  WaitForm->lbl_Progress1->SetEnabled(false);
  // Stop stays off until CheckFile turns it on, because the steps before it don't look at
  // Cancelled.
  WaitForm->btn_Stop->SetEnabled(false);
  // Runs on every way out, stops and exceptions included. The handles are reset as they are
  // released, so the destructor of the runner finds nothing left to free twice.
  struct Cleanup {
    TWBaseImpRunner* r;
    ~Cleanup() {
      r->Provider.reset();
      if (r->saved_->Disabled && r->Frame->DynCDS) {
        r->Frame->DynCDS->EnableControls();
        r->saved_->Disabled = false;
      }
      if (r->WaitForm)
        r->WaitForm->Free();
      r->WaitForm = nullptr;
    }
  } cleanup{this};

  step(SWImpStepReadDef);
  Def.reset(CreateDef());
  Def->LoadFromInstance(DefKey);
  // An event definition loaded without a kind takes it from UserData. This has to happen after the
  // load and before ValidateAll sees the definition.
  if (auto* tr = dynamic_cast<TWTRImpDef*>(Def.get()))
    if (tr->TransKindKey <= 0)
      tr->TransKindKey = tr->UserData;

  step(SWImpStepCheckDef);
  Def->ValidateAll();

  step(SWImpStepReadFile);
  // The definition chooses the reader, and the constructors and Open use Def, so this can't move
  // above the load.
  if (Def->SourceKind == iskDBF)
    Provider = std::make_unique<TDBFProvider>(*this);
  else
    Provider = std::make_unique<TTxtProvider>(*this);
  Provider->Open();

  step(SWImpStepCheckFile);
  CheckFile();
  ConfirmImport();
  BeginImport();
  step(SWImpStepImport);
  // EndImport has to run for a stopped import too, since it takes back the dataset settings of
  // BeginImport. The error is then passed on and the summary is skipped.
  try {
    ImportFile();
  } catch (...) {
    EndImport();
    throw;
  }
  EndImport();
  ShowSummary();
}

// Shared by the confirmation, the refusal and the summary, so its numbers belong to whichever pass
// ran last.
QStringList TWBaseImpRunner::countParts() const {
  QStringList parts;
  const QString caption = Def->KeyCaption();
  if (NotInWorksheet > 0)
    parts << FormatV(wir(SWImpNotInWorksheet), caption, NotInWorksheet);
  if (NotInSystem > 0)
    parts << FormatV(wir(SWImpNotInSystem), caption, NotInSystem);
  if (OtherDept > 0)
    parts << FormatV(wir(SWImpOtherDept), OtherDept);
  return parts;
}

// First pass. It ends normally only when no record failed and at least one is good; otherwise it
// throws the report. People who weren't found or belong to another department don't block the
// import: they are counted and their records skipped.
void TWBaseImpRunner::CheckFile() {
  if (WaitForm) {
    WaitForm->lbl_Progress1->SetEnabled(true);
    WaitForm->btn_Stop->SetEnabled(true);
  }
  // In this pass Imported counts the records that could be imported; ImportFile sets it back to 0
  // and counts the stored ones.
  Imported = NotInWorksheet = NotInSystem = OtherDept = Errors = 0;
  PersonKeys.clear();
  TDynamicCDS* ds = Frame->DynCDS.get();
  ds->DisableControls();
  saved_->Disabled = true;
  const int count = Provider->RecordCount();
  {
    // The check pass moves through the rows; the user comes back to his own.
    const TBookmark bookmark = ds->GetBookmark();
    // Goes out of scope before the controls are enabled, so the grid doesn't show the jumps.
    // Errors are swallowed because an exception leaving a destructor would end the program.
    struct Back {
      TDynamicCDS* ds;
      TBookmark b;
      ~Back() {
        try {
          ds->GotoBookmark(b);
        } catch (const Exception&) {
        }
      }
    } back{ds, bookmark};
    for (int i = 0; i < count; ++i) {
      bool empty = false;
      if (!Provider->ReadRecord(i, empty))
        Abort();
      // PersonKeys is looked up by record index later, so in add mode an empty record needs an
      // entry as well. With records good, empty, good the second key must land at position 2.
      if (empty) {
        if (AddMode)
          PersonKeys.push_back(wipkEmpty);
        continue;
      }
      try {
        // A record whose number can't be read adds no key, which would shift the later ones;
        // Errors is then above 0, however, and the import never starts.
        CheckRecord(i);
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& e) {
        // Counted before the question is asked. Going on only serves to find further errors, as a
        // single one already rules out the import.
        ++Errors;
        wirAskGoOn(FormatV(wir(SWImpCheckRowError), i + 1, e.Message));
      }
      pollStop(i, count);
    }
  }
  ds->EnableControls();
  saved_->Disabled = false;
  if (Errors == 0 && Imported > 0)
    return;
  QStringList parts;
  if (Errors > 0)
    parts << FormatV(wir(SWImpFileErrors), Errors);
  parts << countParts();
  parts << (Imported == 0 ? wir(SWImpNoneGood) : FormatV(wir(SWImpGoodCount), Imported));
  throw Exception(parts.join(QStringLiteral("\r\r")));
}

int64_t TWBaseImpRunner::readPersonNum() {
  try {
    return Provider->GetInt64(wiiPersonNum, nullptr);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    // The conversion's own message doesn't say which number it was about, so the caption of the
    // personnel or card number is put in front.
    throw Exception(FormatV(wir(SWImpReadNumError), Def->KeyCaption(), e.Message));
  }
}

// Besides reporting the result, a successful search makes the person's row the current one, and
// ImportRecord relies on that for its Edit.
void TWBaseImpRunner::locateRow(int64_t num, bool& found) {
  const QString column = Def->UseCardNum ? QStringLiteral("fi_CardNum") : QStringLiteral("fi_Num");
  found = Frame->DynCDS->Locate(column, QVariant(qlonglong(num)), {});
}

void TWBaseImpRunner::requireValue(bool present, const char* caption) {
  if (!present)
    throw Exception(FormatV(wir(SWImpValueMissing), wir(caption)));
}

// Tests one record. The values are read and dropped: the reads are there so that a failing
// conversion shows up before anything is written. Records without a usable person return early and
// don't count as good.
void TWBaseImpRunner::CheckRecord(int) {
  const int64_t num = readPersonNum();
  if (AddMode) {
    int key = 0, dept = 0;
    if (!TWDataPatDD_DM::FindFixByNum(Def->UseCardNum, num, key, dept)) {
      key = wipkNotInSystem;
      ++NotInSystem;
    } else if (!wirApp().HasRight(EditFacility()) && !wirApp().GetUserInf().HasAuxItem(105, dept)) {
      key = wipkOtherDept;
      ++OtherDept;
    }
    // The negative markers are stored as well, so that ImportRecord can count these records again
    // without another search.
    PersonKeys.push_back(key);
    if (key < 0)
      return;
  } else {
    bool found = false;
    locateRow(num, found);
    if (!found) {
      ++NotInWorksheet;
      return;
    }
  }
  CheckSpecialFields();
  TWFieldMngr& mngr = Def->FieldMngr();
  for (int i = 0; i < Def->Fields()->Count(); ++i) {
    const TWImpDefField* f = Def->Field(i);
    const TWFieldDef* fd = mngr.FindByNum(f->WFieldNum);
    if (!fd)
      throw Exception(wir(SWImpDefDstNotFound));
    // Has to cover the same types as the switch in ImportRecord; a type tested here in another way
    // could pass the check and fail during the import.
    switch (fd->DataType) {
      case 0:
      case 1:
      case 2:
      case 3: Provider->GetCurrency(wiiField, f); break;
      case 4: Provider->GetFloat(wiiField, f); break;
      case 5: Provider->GetInt(wiiField, f); break;
      case 6: {
        const int code = Provider->GetInt(wiiField, f);
        // The file holds the code, which is unique only together with its group, so both are
        // searched. An empty answer makes the record an error.
        wirApp().OpenReqSQL(QStringLiteral("en_Key from _WEnums where (en_Code = ?) and (en_GroupKey = ?)"),
                            {code, fd->EnumGroupKey});
        if (wirApp().ReqCDS()->IsEmpty())
          throw Exception(FormatV(wir(SWImpNoEnum), fd->Name, code));
        break;
      }
      case 7: {
        const int code = Provider->GetInt(wiiField, f);
        if (wirApp().GetCurrUnitNumByCode(code) <= 0)
          throw Exception(FormatV(wir(SWImpNoCurrUnit), fd->Name, code));
        break;
      }
      case 8: {
        const int code = Provider->GetInt(wiiField, f);
        if (wirApp().GetUnitNumByCode(code) <= 0)
          throw Exception(FormatV(wir(SWImpNoUnit), fd->Name, code));
        break;
      }
      case 9: Provider->GetText(wiiField, f); break;
      case 10: Provider->GetDate(wiiField, f); break;
      case 11: Provider->GetTime(wiiField, f); break;
      case 12: Provider->GetDateTime(wiiField, f); break;
      case 13: Provider->GetDuration(wiiField, f); break;
      default: break;
    }
  }
  ++Imported;
}

void TWBaseImpRunner::ConfirmImport() {
  QString text = FormatV(wir(SWImpGoodCount), Imported) + QStringLiteral("\r\r");
  for (const QString& p : countParts())
    text += p + QStringLiteral("\r\r");
  text += wir(SWImpConfirm);
  if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Prepares the dataset for one of the two modes. EndImport is its counterpart and must undo each
// setting made below.
void TWBaseImpRunner::BeginImport() {
  TDynamicCDS* ds = Frame->DynCDS.get();
  if (auto* dsd = dynamic_cast<TWDataSetDef*>(ds->GetDataSetDef())) {
    // The columns are marked before the refresh so that the read which follows takes the marks
    // into account.
    Def->MarkRequiredColumns(dsd);
    ds->MarkXMLStale();
    // The run's own progress form stands: a second wait window of the
    // read would fight it for the front.
    const bool readWait = Frame->ShowReadWait;
    Frame->ShowReadWait = false;
    // Puts the flag back even when the refresh throws.
    struct Restore {
      TWRepCDSFrame* f;
      bool v;
      ~Restore() { f->ShowReadWait = v; }
    } restore{Frame, readWait};
    Frame->RefreshData(false);
  }
  if (Preview) {
    // A preview must leave no changes waiting to be sent, so logging is off while the rows are
    // filled.
    ds->SetLogChanges(false);
    Frame->InAfterOpen = true;
  } else {
    saved_->Reconcile = ds->OnReconcileError;
    saved_->Reconciling = true;
    // The handler captures this runner, which lives only as long as the import; it has to be taken
    // out again before the runner is destroyed.
    ds->OnReconcileError = [this](TClientDataSet* d, EReconcileError& e, TUpdateKind k, TReconcileAction& a) {
      ReconcileError(d, e, k, a);
    };
  }
  // CheckFile enabled the controls at its end, so they are disabled anew for the writing pass.
  ds->DisableControls();
  saved_->Disabled = true;
}

// Only records the refusal and cancels the change. It doesn't throw from within the apply:
// ImportRecord and ImportFile look at PendingError afterwards and turn it into an error of the
// row.
void TWBaseImpRunner::ReconcileError(TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
  PendingError = true;
  QString text = e.Message;
  wirApp().TranslateSrvError(text);
  PendingErrorText = text;
  action = TReconcileAction::raCancel;
}

void TWBaseImpRunner::ImportFile() {
  TDynamicCDS* ds = Frame->DynCDS.get();
  // Done after the refresh in BeginImport, so the column pointers belong to the dataset as it now
  // stands.
  Def->BindFields(*ds);
  Imported = NotInWorksheet = NotInSystem = OtherDept = Errors = 0;
  const int count = Provider->RecordCount();
  for (int i = 0; i < count; ++i) {
    bool empty = false;
    if (!Provider->ReadRecord(i, empty))
      return;
    if (empty)
      continue;
    // Cleared for each row, or one refusal would mark all the following rows as failed.
    PendingError = false;
    PendingErrorText.clear();
    // The unfinished edit or append is cancelled first, because the next row needs a dataset in
    // browse state. A pending refusal from the server takes precedence over the message passed in.
    // Answering No aborts from here.
    auto rowFailed = [&](const QString& message) {
      if (ds->State() != TDataSetState::dsBrowse)
        ds->Cancel();
      ++Errors;
      wirAskGoOn(FormatV(wir(SWImpImportRowError), i + 1, PendingError ? PendingErrorText : message));
    };
    try {
      ImportRecord(i);
    } catch (const EAbort&) {
      // A save the server refused ends in a silent abort of the apply; it
      // is this row's error, not a stop.
      if (!PendingError)
        throw;
      rowFailed(QString());
    } catch (const Exception& e) {
      rowFailed(e.Message);
    }
    pollStop(i, count);
  }
}

// Writes one record. A return before Append or Edit leaves the dataset untouched; after that point
// each exception leaves it in an edit state, which rowFailed cancels.
void TWBaseImpRunner::ImportRecord(int index) {
  TDynamicCDS* ds = Frame->DynCDS.get();
  if (AddMode) {
    // Relies on CheckFile having stored one key for each record; an index beyond the list is
    // treated as an empty record.
    const int key = index < int(PersonKeys.size()) ? PersonKeys[size_t(index)] : wipkEmpty;
    if (key == wipkNotInSystem) {
      ++NotInSystem;
      return;
    }
    if (key == wipkOtherDept) {
      ++OtherDept;
      return;
    }
    if (key <= 0)
      return;
    // Set before FillSpecialFields, which writes it into the new row.
    currentKey_ = key;
    ds->Append();
  } else {
    bool found = false;
    locateRow(readPersonNum(), found);
    if (!found) {
      ++NotInWorksheet;
      return;
    }
    ds->Edit();
  }
  // Runs before the mapped fields, so a mapping to the same column overwrites the special value.
  FillSpecialFields();
  TWFieldMngr& mngr = Def->FieldMngr();
  for (int i = 0; i < Def->Fields()->Count(); ++i) {
    const TWImpDefField* f = Def->Field(i);
    TField* col = f->DataSetField;
    const TWFieldDef* fd = mngr.FindByNum(f->WFieldNum);
    // A mapping without a column or field definition is skipped here, whereas an unknown
    // definition has already made CheckRecord throw.
    if (!col || !fd)
      continue;
    switch (fd->DataType) {
      case 0:
      case 1:
      // These types are stored as hundredths of the file's value: 12345 becomes 123.45. Type 2
      // below is stored as it is read.
      case 3: col->SetAsCurrency(Provider->GetCurrency(wiiField, f) / 100); break;
      case 2: col->SetAsCurrency(Provider->GetCurrency(wiiField, f)); break;
      case 4: col->SetAsFloat(Provider->GetFloat(wiiField, f)); break;
      case 5: col->SetAsInteger(Provider->GetInt(wiiField, f)); break;
      case 6: {
        wirApp().OpenReqSQL(QStringLiteral("en_Key from _WEnums where (en_Code = ?) and (en_GroupKey = ?)"),
                            {Provider->GetInt(wiiField, f), fd->EnumGroupKey});
        // If no member has the code, the column keeps what it held. The currency and unit cases
        // below do the same when the number isn't above 0.
        if (!wirApp().ReqCDS()->IsEmpty())
          col->SetAsInteger(wirApp().ReqCDS()->Fields()[0]->AsInteger());
        break;
      }
      case 7:
        if (const int n = wirApp().GetCurrUnitNumByCode(Provider->GetInt(wiiField, f)); n > 0)
          col->SetAsInteger(n);
        break;
      case 8:
        if (const int n = wirApp().GetUnitNumByCode(Provider->GetInt(wiiField, f)); n > 0)
          col->SetAsInteger(n);
        break;
      case 9: col->SetAsString(Provider->GetText(wiiField, f)); break;
      case 10:
      case 12: {
        const TDateTime d = fd->DataType == 10 ? Provider->GetDate(wiiField, f) : Provider->GetDateTime(wiiField, f);
        // The readers give 0 for no date; it is stored as an empty column, as 0 would otherwise
        // show as a real day.
        if (d == 0)
          col->Clear();
        else
          col->SetAsDateTime(d);
        break;
      }
      case 11: col->SetAsDateTime(Provider->GetTime(wiiField, f)); break;
      case 13: col->SetAsFloat(Provider->GetDuration(wiiField, f)); break;
      default: break;
    }
  }
  ds->Post();
  // A refused save may come back from Post without an exception, since the handler only sets the
  // flag. Throwing here sends the row to the error branch of ImportFile.
  if (PendingError)
    throw Exception(PendingErrorText);
  // Counted once stored: a row the server refused is an error, not an
  // imported record as well.
  ++Imported;
}

void TWBaseImpRunner::EndImport() {
  TDynamicCDS* ds = Frame->DynCDS.get();
  if (Preview) {
    ds->SetLogChanges(true);
    Frame->InAfterOpen = false;
    // Set after a stopped preview too, because some rows may already hold values that were never
    // saved.
    Frame->PreviewMode = true;
  } else if (saved_->Reconciling) {
    ds->OnReconcileError = saved_->Reconcile;
    saved_->Reconciling = false;
  }
  if (saved_->Disabled) {
    ds->EnableControls();
    saved_->Disabled = false;
  }
}

void TWBaseImpRunner::ShowSummary() {
  QStringList parts;
  if (Errors > 0)
    parts << FormatV(wir(SWImpSummaryErrors), Errors);
  parts << countParts();
  parts << (Imported > 0 ? FormatV(wir(SWImpSummaryDone), Imported) : wir(SWImpSummaryNone));
  ShowMessageDlg(parts.join(QStringLiteral("\r\r")), mtInformation, MsgBtn(mbOK));
}

// ---- the kinds ----

TWBaseImpDef* TWFixImpRunner::CreateDef() { return Create<TWFixImpDef>(nullptr); }

// The cast holds because CreateDef of this class made the definition. An empty name or surname is
// an error only when the definition says the file has that item.
void TWFixImpRunner::CheckSpecialFields() {
  auto& d = static_cast<TWFixImpDef&>(*Def);
  if (d.HasName)
    requireValue(!Provider->GetText(wiiName, nullptr).isEmpty(), SWImpDefName);
  if (d.HasSurname)
    requireValue(!Provider->GetText(wiiSurname, nullptr).isEmpty(), SWImpDefSurname);
}

void TWFixImpRunner::FillSpecialFields() {
  auto& d = static_cast<TWFixImpDef&>(*Def);
  // Tests the column as well as the definition, since the field pointer may be null when the sheet
  // has no such column.
  if (d.HasName && d.NameField)
    d.NameField->SetAsString(Provider->GetText(wiiName, nullptr));
  if (d.HasSurname && d.SurnameField)
    d.SurnameField->SetAsString(Provider->GetText(wiiSurname, nullptr));
}

TWBaseImpDef* TWWRImpRunner::CreateDef() { return Create<TWWRImpDef>(nullptr); }

TWBaseImpDef* TWBPWRImpRunner::CreateDef() { return Create<TWBPWRImpDef>(nullptr); }

TWTRImpRunner::TWTRImpRunner(TWRepCDSFrame* frame, int transKind, int defaultSeries)
    : TWBaseImpRunner(frame), TransKind(transKind), DefaultSeries(defaultSeries) {
  // Switches both passes to PersonKeys and Append: people are searched in the whole system, not
  // among the rows of the sheet.
  AddMode = true;
}

TWBaseImpDef* TWTRImpRunner::CreateDef() {
  auto* d = Create<TWTRImpDef>(nullptr);
  d->TransKindKey = TransKind;
  return d;
}

bool TWTRImpRunner::AskImport() {
  return TWTRImpDefSelDlg::Execute(TransKind, DefKey, Preview, FileName, DefaultDate, DefaultSeries);
}

void TWTRImpRunner::CheckSpecialFields() {
  auto& d = static_cast<TWTRImpDef&>(*Def);
  if (d.HasDate)
    requireValue(Provider->GetDate(wiiTransDate, nullptr) != 0, SWImpDefDate);
  // The series is read just to test the conversion; unlike the date and the number, 0 is accepted.
  if (d.HasSeries)
    Provider->GetInt(wiiTransSeries, nullptr);
  if (d.HasNum)
    requireValue(Provider->GetInt(wiiTransNum, nullptr) != 0, SWImpDefNum);
}

void TWTRImpRunner::FillSpecialFields() {
  auto& d = static_cast<TWTRImpDef&>(*Def);
  const int fixKey = currentKey_;
  // A date in the file wins over the one from the dialog, and the series below follows the same
  // rule.
  if (d.EffDateField)
    d.EffDateField->SetAsDateTime(d.HasDate ? Provider->GetDate(wiiTransDate, nullptr) : DefaultDate);
  if (d.SeriesField)
    d.SeriesField->SetAsInteger(d.HasSeries ? Provider->GetInt(wiiTransSeries, nullptr) : DefaultSeries);
  if (d.NumField) {
    if (d.HasNum)
      d.NumField->SetAsInteger(Provider->GetInt(wiiTransNum, nullptr));
    else
      d.NumField->Clear();
  }
  if (d.ConfirmedField)
    d.ConfirmedField->SetAsBoolean(false);
  if (d.InserterField)
    d.InserterField->SetAsInteger(wirApp().GetUserNum());
  if (d.FixKeyField)
    d.FixKeyField->SetAsInteger(fixKey);
}

void TWTRImpRunner::Execute(TWRepCDSFrame* frame, int defaultSeries, int transKind) {
  // Unlike the other imports this one accepts an open list without rows, as it adds its own.
  if (!frame || !frame->DynCDS || !frame->DynCDS->Active())
    return;
  auto* list = dynamic_cast<TWTransListCDSFrame*>(frame);
  if (list)
    list->Importing = true;
  // Declared before the runner and so destroyed after it: the list counts as importing until the
  // runner is gone, also when a stop leaves by exception.
  struct Done {
    TWTransListCDSFrame* l;
    ~Done() {
      if (l)
        l->Importing = false;
    }
  } done{list};
  TWTRImpRunner r(frame, transKind, defaultSeries);
  r.Run();
}

// Sets the hooks the worksheets call for their imports. The functions capture nothing, and each
// call creates its own runner, so no state passes from one import to the next.
void InstallWImpRunners() {
  WTransListLinks::RunImport = [](TWRepCDSFrame* f, int defaultSeries, int transKind) {
    TWTRImpRunner::Execute(f, defaultSeries, transKind);
  };
  WFixInfLinks::RunImport = [](TWRepCDSFrame* f) { TWBaseImpRunner::Execute<TWFixImpRunner>(f); };
  WFixInfLinks::RunWRImport = [](TWRepCDSFrame* f) { TWBaseImpRunner::Execute<TWWRImpRunner>(f); };
  WFixInfLinks::RunBPWRImport = [](TWRepCDSFrame* f) { TWBaseImpRunner::Execute<TWBPWRImpRunner>(f); };
}
