/*
 * Holds the dialogs for adding a bank statement to an account and for choosing which of its lines
 * to delete, with the date logic behind them. For a new statement the file is scanned for its
 * first and last date, the periods already covered by stored statements are subtracted, and the
 * user picks one of the gaps, which becomes the statement's period. The Execute functions load a
 * dialog from the caller's values and write them back only through the accept callback. The checks
 * on closing apply to OK alone, so Cancel works with incomplete input.
 */
#include "treasury/reconciliation/ui/ExtBatchDlgs.h"

#include "client/ui/XMLFileDlg.h"
#include "fileio/ui/AccXMLPreviewDlg.h"
#include "treasury/reconciliation/ui/ReconXML.h"

#include "core/DataDef.h"
#include "platform/ui/Dialogs.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/AccExTrImpDefCDSFrame.h"
#include "treasury/reconciliation/ui/BaseReconImporter.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ValEdit.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/ReportDlg.h"

#include <algorithm>

// The handlers are registered by name and also connected directly in AfterConstruction; a renamed
// handler has to be changed in both places.
VIVUR_DEFINE_CLASS(TExtBatchDlg, TForm, CreatableFactory<TExtBatchDlg>(), [](TClassBuilder<TExtBatchDlg>& b) {
  b.Method("rg_SourceKindClick", &TExtBatchDlg::rg_SourceKindClick);
  b.Method("sb_BrowseClick", &TExtBatchDlg::sb_BrowseClick);
  b.Method("sb_ImpDefClick", &TExtBatchDlg::sb_ImpDefClick);
  b.Method("btn_AllowedRangesClick", &TExtBatchDlg::btn_AllowedRangesClick);
  b.Method("FormCloseQuery", &TExtBatchDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TValidDatesDlg, TForm, CreatableFactory<TValidDatesDlg>(), [](TClassBuilder<TValidDatesDlg>& b) {
  b.Method("vle_RangesDblClick", &TValidDatesDlg::vle_RangesDblClick);
})
VIVUR_DEFINE_CLASS(TDelExtBatchLinesDlg, TForm, CreatableFactory<TDelExtBatchLinesDlg>(),
                   [](TClassBuilder<TDelExtBatchLinesDlg>& b) {
                     b.Method("FormCloseQuery", &TDelExtBatchLinesDlg::FormCloseQuery);
                   })

namespace {

QString dbu(const char* s) { return QString::fromUtf8(s); }

QString solarText(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

}  // namespace

// Raised both when the file yields no dates and when stored statements already cover its whole
// period.
const char* const SNoFreeStatementRange = "محدوده مجازي براي اين فايل وجود ندارد.";

// Walks the taken ranges with a cursor on the first day not yet covered. For days 10 to 30 with
// 12-15 and 20-25 taken it returns 10-11, 16-19 and 26-30. `taken` must be sorted by start and
// each range must touch the period, because a gap is not cut off at `end`; TakenStatementRanges
// delivers exactly that. Both ends are inclusive whole days.
std::vector<TDateRange> FreeStatementRanges(TDateTime start, TDateTime end, const std::vector<TDateRange>& taken) {
  std::vector<TDateRange> free;
  int cursor = int(start);
  for (const TDateRange& t : taken) {
    if (int(t.first) - 1 >= cursor)
      free.emplace_back(cursor, int(t.first) - 1);
    // The maximum keeps the cursor from moving back when one range lies inside another: after
    // 12-25, a range 14-16 leaves it at 26.
    cursor = std::max(cursor, int(t.second) + 1);
  }
  if (int(end) >= cursor)
    free.emplace_back(cursor, int(end));
  return free;
}

// Reads the stored statements of the same account and currency that overlap the period. Two
// periods overlap when each starts no later than the other ends, hence the crossed comparison of
// start with `end` and end with `start`.
std::vector<TDateRange> TakenStatementRanges(TDateTime start, TDateTime end, const TReconParams& params) {
  // This is the application's own request data set, so it is closed before its text and parameters
  // change and closed again once the rows are copied out.
  TOrvaCDS* ds = AccCltApp()->ReqCDS();
  ds->Close();
  QString sql = QStringLiteral(
      "eb_StDate, eb_EndDate from _ExtBatches where (eb_AccKey = ?) and (eb_StDate <= ?) and (eb_EndDate >= ?)");
  ds->Params().Clear();
  // Parameters are created in the order of the question marks in the text; a new condition must
  // add both at the same position.
  ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = params.AccKey;
  // The time of day is cut off, so the period is compared by whole days.
  ds->Params().CreateParam(TFieldType::ftDateTime, QStringLiteral("P2")).Value = double(int(end));
  ds->Params().CreateParam(TFieldType::ftDateTime, QStringLiteral("P3")).Value = double(int(start));
  int next = 4;
  // A statement without a detail covers the whole account and so blocks every detail. Without a
  // chosen detail no condition is added, and statements of all details count as taken.
  if (params.DetKey > 0) {
    sql += QStringLiteral(" and ((eb_DetKey is null) or (eb_DetKey = ?))");
    ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(next++)).Value = params.DetKey;
  }
  if (params.MainCurr) {
    sql += QStringLiteral(" and (eb_CurrUnit is null)");
  } else {
    sql += QStringLiteral(" and (eb_CurrUnit = ?)");
    ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(next++)).Value = params.CurrUnit;
  }
  // FreeStatementRanges depends on this order.
  ds->CommandText = sql + QStringLiteral(" order by eb_StDate");
  ds->Open();
  std::vector<TDateRange> taken;
  for (ds->First(); !ds->Eof(); ds->Next())
    taken.emplace_back(ds->Fields()[0]->AsDateTime(), ds->Fields()[1]->AsDateTime());
  ds->Close();
  return taken;
}

// Loads the import definition and lets the importer for its source kind find the first and last
// date in the file. Both results start at 0, the value ChooseFreeRange takes as "no dates found".
void ScanStatementFileRange(int defKey, const QString& fileName, TDateTime& first, TDateTime& last) {
  auto* def = Create<TAccExTrImpDef>(nullptr);
  // Frees the definition even when loading or scanning throws. It outlives the importers below,
  // which are built on it.
  struct Guard {
    TAccExTrImpDef* d;
    ~Guard() { d->Free(); }
  } guard{def};
  def->LoadFromInstance(defKey);
  first = last = 0;
  if (def->SourceKind == iskDBF) {
    TExtTransesDBFImporter::ScanDBFDateRange(first, last, fileName, *def);
  } else if (def->SourceKind == iskDelimitedText) {
    TExtTransesSepTextImporter importer(*def, false);
    TBaseTextImporter::ScanTextDateRange(importer, first, last, fileName, &AskImportRowQuestion);
  } else {
    // Any source kind other than the two tested above is read as fixed-width text.
    TExtTransesFixTextImporter importer(*def, false);
    TBaseTextImporter::ScanTextDateRange(importer, first, last, fileName, &AskImportRowQuestion);
  }
}

// ---- the new statement

namespace {

const char* const SNoFileName = "نام فايل تعيين نشده است.";
const char* const SNoImpDef = "روش فراخواني انتخاب نشده است.";

}  // namespace

void TExtBatchDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const int width = 460, height = 360, right = width - 10, label = 120, field = right - label - 8;
  SetDialogFrame(this, width, height);
  SetCaption(dbu("افزودن صورت حساب جديد"));
  lbl_Curr = PlaceControl<TLabel>(this, this, "lbl_Curr", 10, 10, width - 20, 20);
  lbl_Desc = PlaceCaptioned<TLabel>(this, this, "lbl_Desc", "شرح: ", right - label, 40, label);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 38, field, 24);
  lbl_Order = PlaceCaptioned<TLabel>(this, this, "lbl_Order", "رديف صورت حساب: ", right - label, 70, label);
  edt_Order = PlaceControl<TEdit>(this, this, "edt_Order", field - 90, 68, 100, 24);
  rg_SourceKind = PlaceControl<TRadioGroup>(this, this, "rg_SourceKind", 10, 98, width - 20, 70);
  rg_SourceKind->SetCaption(dbu("نحوه تشکيل صورت حساب"));
  // The order of these items is the numbering of the source kinds, because SourceKind returns the
  // item index itself.
  for (const char* c : {"خالي (براي ورود اطلاعات)", "فراخواني از فايل صادره XML", "فراخواني از فايل متن يا DBF"})
    rg_SourceKind->Items()->Add(dbu(c));
  cb_ReverseAmounts = PlaceCaptioned<TCheckBox>(this, this, "cb_ReverseAmounts", "مبالغ معكوس شوند", 10, 174, 200);
  lbl_FilePath = PlaceCaptioned<TLabel>(this, this, "lbl_FilePath", "مسير و نام فايل: ", right - label, 204, label);
  edt_FilePath = PlaceControl<TEdit>(this, this, "edt_FilePath", 40, 202, field - 30, 24);
  sb_Browse = PlaceControl<TButton>(this, this, "sb_Browse", 10, 202, 26, 24);
  sb_Browse->SetCaption(QStringLiteral("..."));
  lbl_ImpDef = PlaceCaptioned<TLabel>(this, this, "lbl_ImpDef", "روش فراخواني: ", right - label, 234, label);
  cb_ImpDef = PlaceControl<TComboBox>(this, this, "cb_ImpDef", 40, 232, field - 30, 24);
  cb_ImpDef->SetStyle(csDropDownList);
  sb_ImpDef = PlaceControl<TButton>(this, this, "sb_ImpDef", 10, 232, 26, 24);
  sb_ImpDef->SetCaption(QStringLiteral("..."));
  lbl_From = PlaceCaptioned<TLabel>(this, this, "lbl_From", "محدوده تاريخ از  ", right - label, 266, label);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", right - label - 104, 264, 96, 24);
  lbl_To = PlaceCaptioned<TLabel>(this, this, "lbl_To", "تا:", right - label - 134, 266, 26);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", right - label - 238, 264, 96, 24);
  btn_AllowedRanges = PlaceControl<TButton>(this, this, "btn_AllowedRanges", 10, 264, 100, 24);
  btn_AllowedRanges->SetCaption(dbu("محدودههاي مجاز"));
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  rg_SourceKind->OnClick = [this](TObject* s) { rg_SourceKindClick(s); };
  sb_Browse->OnClick = [this](TObject* s) { sb_BrowseClick(s); };
  sb_ImpDef->OnClick = [this](TObject* s) { sb_ImpDefClick(s); };
  btn_AllowedRanges->OnClick = [this](TObject* s) { btn_AllowedRangesClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// No selection, index -1, counts as an empty statement.
int TExtBatchDlg::SourceKind() const {
  const int i = rg_SourceKind->ItemIndex();
  return i == eskXML || i == eskImpDef ? i : eskEmpty;
}

void TExtBatchDlg::SetSourceKind(int kind) {
  rg_SourceKind->SetItemIndex(kind == eskXML || kind == eskImpDef ? kind : eskEmpty);
  // Called directly so that the enabled controls match the new kind without depending on the radio
  // group to raise its click event.
  rg_SourceKindClick(rg_SourceKind);
}

// The combo keeps each definition's key in the item's object slot as a number, not as a real
// pointer. Without a selection the key is 0, which the callers treat as missing.
int TExtBatchDlg::ImpDefKey() const {
  const int i = cb_ImpDef->ItemIndex();
  return i < 0 ? 0 : int(reinterpret_cast<intptr_t>(cb_ImpDef->Items()->Objects(i)));
}

// Enables the controls that the source kind needs. The date fields are left alone, since a period
// is required for an empty statement too.
void TExtBatchDlg::rg_SourceKindClick(TObject*) {
  const int kind = SourceKind();
  const bool file = kind == eskXML || kind == eskImpDef;
  for (TControl* c :
       std::initializer_list<TControl*>{cb_ReverseAmounts, lbl_FilePath, edt_FilePath, sb_Browse, btn_AllowedRanges})
    c->SetEnabled(file);
  for (TControl* c : std::initializer_list<TControl*>{lbl_ImpDef, cb_ImpDef, sb_ImpDef})
    c->SetEnabled(kind == eskImpDef);
}

// Keeps only the address of `params` for the allowed-ranges button, so the caller's object must
// live as long as the dialog is used.
void TExtBatchDlg::Load(const QString& currCaption, const TReconParams& params, const TExtBatchChoice& choice) {
  params_ = &params;
  lbl_Curr->SetCaption(dbu("واحد پول(ارز): ") + currCaption);
  edt_Desc->SetText(choice.Desc);
  edt_Order->SetText(choice.Num > 0 ? QString::number(choice.Num) : QString());
  cb_ReverseAmounts->SetChecked(choice.Reverse);
  edt_FilePath->SetText(choice.FileName);
  AccCltApp()->FillInstanceCombo(cb_ImpDef, QString::fromLatin1(SAccExTrImpDefClassName), choice.DefKey);
  edt_StDate->SetText(QString());
  edt_EndDate->SetText(QString());
  // A zero date means not set; the field then stays blank instead of showing the zero day.
  if (choice.Start != 0)
    edt_StDate->SetDate(choice.Start);
  if (choice.End != 0)
    edt_EndDate->SetDate(choice.End);
  // Comes last so that the enabled states are settled after the fields have their contents.
  SetSourceKind(choice.SourceKind);
}

// Values belonging to another source kind are dropped, though their disabled controls still hold
// them. After a switch from a file to an empty statement, the file name comes back empty and
// Reverse false.
TExtBatchChoice TExtBatchDlg::Choice() const {
  TExtBatchChoice c;
  c.Desc = edt_Desc->GetText().trimmed();
  c.Num = edt_Order->GetText().trimmed().toInt();
  c.SourceKind = SourceKind();
  c.Reverse = c.SourceKind != eskEmpty && cb_ReverseAmounts->Checked();
  c.FileName = c.SourceKind != eskEmpty ? edt_FilePath->GetText().trimmed() : QString();
  c.DefKey = c.SourceKind == eskImpDef ? ImpDefKey() : 0;
  c.Start = edt_StDate->GetDate();
  c.End = edt_EndDate->GetDate();
  return c;
}

void TExtBatchDlg::sb_BrowseClick(TObject*) {
  // XML files have their own dialog with a preview; the general open dialog below serves text and
  // DBF files.
  if (SourceKind() == eskXML) {
    QString file = edt_FilePath->GetText();
    if (ExecuteXMLFileDlg(file, TXMLFileDlgKind::Open, {}, [](const QString& f) { ShowAccXMLPreview(f); }))
      edt_FilePath->SetText(file);
    return;
  }
  auto* open = Create<TOpenDialog>(this);
  struct Guard {
    TOpenDialog* d;
    ~Guard() { d->Free(); }
  } guard{open};
  open->SetTitle(dbu("انتخاب يک فايل متن يا DBF"));
  open->SetFilter(QStringLiteral("Text Files (*.txt)|*.txt|DBF Files (*.dbf)|*.dbf|Any File|*.*"));
  open->SetFileName(edt_FilePath->GetText());
  if (open->Execute(this))
    edt_FilePath->SetText(open->FileName());
}

// The combo is refilled after a choice, so a definition added or renamed in the selection window
// appears at once. A cancel leaves the combo as it was.
void TExtBatchDlg::sb_ImpDefClick(TObject*) {
  int key = ImpDefKey();
  if (!SelectAccExTrImpDef(key))
    return;
  AccCltApp()->FillInstanceCombo(cb_ImpDef, QString::fromLatin1(SAccExTrImpDefClassName), key);
}

// Scans the chosen file for its dates and offers the free parts of that period. The two date
// fields change only once a range has been picked; a cancel keeps what was typed.
void TExtBatchDlg::btn_AllowedRangesClick(TObject*) {
  const QString file = edt_FilePath->GetText().trimmed();
  if (file.isEmpty())
    throw Exception(dbu(SNoFileName));
  // The combo is enabled only for the import-definition kind, so its state stands in for a test of
  // the kind.
  if (cb_ImpDef->Enabled() && ImpDefKey() <= 0)
    throw Exception(dbu(SNoImpDef));
  TDateTime first = 0, last = 0;
  if (SourceKind() == eskXML)
    ScanXMLDateRange(first, last, file);
  else
    ScanStatementFileRange(ImpDefKey(), file, first, last);
  // `first` and `last` go in as the file's period and come back as the chosen range.
  if (!params_ || !ChooseFreeRange(first, last, *params_))
    return;
  edt_StDate->SetDate(first);
  edt_EndDate->SetDate(last);
}

// A failed rule throws inside RunDialogCheck, whose result decides whether the dialog may close.
// Any result other than OK returns before CanClose is touched.
void TExtBatchDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    const int kind = SourceKind();
    if (edt_Order->GetText().trimmed().isEmpty())
      throw Exception(dbu("رديف صورتحساب تعيين نشده است."));
    if (kind != eskEmpty && edt_FilePath->GetText().trimmed().isEmpty())
      throw Exception(dbu(SNoFileName));
    if (kind == eskImpDef && ImpDefKey() <= 0)
      throw Exception(dbu(SNoImpDef));
    const TDateTime from = edt_StDate->GetDate(), to = edt_EndDate->GetDate();
    if (from == 0 || to == 0)
      throw Exception(dbu("تاريخ شروع و خاتمه محدوده صورتحساب بايد تعيين شوند."));
    // Whole days are compared, so a statement of a single day is accepted.
    if (int(from) > int(to))
      throw Exception(dbu("تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد."));
  });
}

// `choice` is both the initial content and the result; it is overwritten only in the accept
// callback.
bool ExecuteExtBatchDlg(const QString& currCaption, const TReconParams& params, TExtBatchChoice& choice) {
  return RunDialog<TExtBatchDlg>([&](TExtBatchDlg* d) { d->Load(currCaption, params, choice); },
                                 [&](TExtBatchDlg* d) { choice = d->Choice(); });
}

// Suggests the next statement: the highest listed number plus one, the statement date as end, and
// the import definition used last for the same account, detail and currency. Numbers 1, 2 and 5
// give 6, and an empty list gives 1. The start date is left for the user.
TExtBatchChoice ProposedStatement(const std::vector<int>& listedNums, const TReconParams& params) {
  TExtBatchChoice c;
  c.Num = (listedNums.empty() ? 0 : *std::max_element(listedNums.begin(), listedNums.end())) + 1;
  c.End = params.StatementDate;
  QString sql = QStringLiteral("eb_ImpDefKey from _ExtBatches where (eb_ImpDefKey is not null) and (eb_AccKey = ?)");
  QVariantList values{params.AccKey};
  if (params.DetKey > 0) {
    sql += QStringLiteral(" and (eb_DetKey = ?)");
    values << params.DetKey;
  } else {
    // Unlike the search for taken periods, the match here is exact: without a detail only
    // statements without one are considered.
    sql += QStringLiteral(" and (eb_DetKey is null)");
  }
  if (params.MainCurr) {
    sql += QStringLiteral(" and (eb_CurrUnit is null)");
  } else {
    sql += QStringLiteral(" and (eb_CurrUnit = ?)");
    values << params.CurrUnit;
  }
  TAccCltApp* app = AccCltApp();
  // The statement with the latest end comes first, and among equal ends the one with the highest
  // key; only that first row is used.
  app->OpenReqSQL(sql + QStringLiteral(" order by eb_EndDate desc, eb_Key desc"), values);
  TOrvaCDS* ds = app->ReqCDS();
  // With no earlier import, DefKey keeps its default.
  if (!ds->IsEmpty())
    c.DefKey = ds->Fields()[0]->AsInteger();
  ds->Close();
  return c;
}

// ---- the free ranges

void TValidDatesDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const int width = 320, height = 280;
  SetDialogFrame(this, width, height);
  SetCaption(dbu("محدودههاي زماني مجاز"));
  vle_Ranges = PlaceControl<TValueListEditor>(this, this, "vle_Ranges", 10, 10, width - 20, height - 60);
  // Adds whole-row selection to the existing options, since a choice here is a pair of dates and
  // not a single cell.
  vle_Ranges->SetOptions(vle_Ranges->Options() | (1u << goRowSelect));
  vle_Ranges->TitleCaptions()->Clear();
  vle_Ranges->TitleCaptions()->Add(dbu("از تاريخ"));
  vle_Ranges->TitleCaptions()->Add(dbu("تا تاريخ"));
  vle_Ranges->OnDblClick = [this](TObject* s) { vle_RangesDblClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

// Keeps a copy of the ranges beside the displayed text, so the choice is read back by position and
// the dates are never parsed from the list.
void TValidDatesDlg::ShowRanges(const std::vector<TDateRange>& ranges) {
  ranges_ = ranges;
  vle_Ranges->Strings()->Clear();
  // The editor splits each string at the equals sign into its two columns, here the start and the
  // end.
  for (const TDateRange& r : ranges)
    vle_Ranges->Strings()->Add(solarText(r.first) + QLatin1Char('=') + solarText(r.second));
  vle_Ranges->RefreshGrid();
  // Row 0 is the title row; row 1 is the first range. CurrentRange subtracts the same 1.
  if (!ranges.empty())
    vle_Ranges->SetRow(1);
}

// Returns false and leaves `range` unchanged when the row is the title or lies beyond the list.
bool TValidDatesDlg::CurrentRange(TDateRange& range) const {
  const int i = vle_Ranges->Row() - 1;
  if (i < 0 || i >= int(ranges_.size()))
    return false;
  range = ranges_[size_t(i)];
  return true;
}

void TValidDatesDlg::vle_RangesDblClick(TObject*) {
  TDateRange r;
  // A double click accepts like OK, but only when it leaves a valid range current.
  if (CurrentRange(r))
    SetModalResult(mrOk);
}

// Narrows the given period to one free range picked by the user. Returns false on a cancel, with
// `start` and `end` unchanged, and throws when there is nothing to offer.
bool ChooseFreeRange(TDateTime& start, TDateTime& end, const TReconParams& params) {
  if (start == 0 && end == 0)
    throw Exception(QString::fromUtf8(SNoFreeStatementRange));
  const std::vector<TDateRange> free = FreeStatementRanges(start, end, TakenStatementRanges(start, end, params));
  if (free.empty())
    throw Exception(QString::fromUtf8(SNoFreeStatementRange));
  TDateRange picked;
  // The accept callback ignores the result of CurrentRange; if no row was valid, `picked` keeps
  // its zero start, and the test after the dialog treats that as no choice.
  if (!RunDialog<TValidDatesDlg>([&](TValidDatesDlg* d) { d->ShowRanges(free); },
                                 [&](TValidDatesDlg* d) { d->CurrentRange(picked); }) ||
      picked.first == 0)
    return false;
  start = picked.first;
  end = picked.second;
  return true;
}

void TDelExtBatchLinesDlg::AfterConstruction() {
  TForm::AfterConstruction();
  const int width = 420, height = 300;
  SetDialogFrame(this, width, height);
  SetCaption(dbu("حذف سطرهاي يك صورتحساب"));
  lbl_Title = PlaceCaptioned<TLabel>(this, this, "lbl_Title", "درخواست حذف سطرهاي يك صورتحساب", 10, 10, width - 20);
  lbl_Desc = PlaceControl<TLabel>(this, this, "lbl_Desc", 10, 36, width - 20, 20);
  lbl_Count = PlaceControl<TLabel>(this, this, "lbl_Count", 10, 60, width - 20, 20);
  lbl_Range = PlaceControl<TLabel>(this, this, "lbl_Range", 10, 84, width - 20, 20);
  lbl_From = PlaceCaptioned<TLabel>(this, this, "lbl_From", "محدوده تاريخ از ", width - 110, 116, 100);
  edt_StDate = PlaceControl<TZfdDateEdit>(this, this, "edt_StDate", width - 210, 114, 96, 24);
  lbl_To = PlaceCaptioned<TLabel>(this, this, "lbl_To", "تا ", width - 240, 116, 26);
  edt_EndDate = PlaceControl<TZfdDateEdit>(this, this, "edt_EndDate", width - 340, 114, 96, 24);
  cb_CheckedOnly =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CheckedOnly", "فقط سطرهاي تصفيه شده حذف شوند", 10, 148, width - 20);
  rg_AmountKind = PlaceControl<TRadioGroup>(this, this, "rg_AmountKind", 10, 174, width - 20, 76);
  // The item order is the numbering of the amount kinds, since the caller receives the item index.
  for (const char* c :
       {"سطرهاي بدهكار و بستانكار حذف شوند", "فقط سطرهاي بدهكار حذف شوند", "فقط سطرهاي بستانكار حذف شوند"})
    rg_AmountKind->Items()->Add(dbu(c));
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  // As the dialog opens: no dates, cleared lines only, both sides.
  cb_CheckedOnly->SetChecked(true);
  rg_AmountKind->SetItemIndex(dakBoth);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TDelExtBatchLinesDlg::ShowStatement(const QString& desc, int lineCount, TDateTime start, TDateTime end) {
  lbl_Desc->SetCaption(dbu("شرح صورتحساب: %1").arg(desc));
  lbl_Count->SetCaption(dbu("تعداد سطرها: %1").arg(lineCount));
  // The statement's period is shown for information; FormCloseQuery does not compare the entered
  // dates with it.
  lbl_Range->SetCaption(dbu("محدوده صورتحساب: %1 - %2").arg(solarText(start), solarText(end)));
}

void TDelExtBatchLinesDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    const TDateTime from = edt_StDate->GetDate(), to = edt_EndDate->GetDate();
    // Either date may stay empty; the order is checked only when both are set. Equal days pass.
    if (from != 0 && to != 0 && int(to) < int(from))
      throw Exception(dbu("تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد."));
  });
}

// The last four arguments carry the starting values in and the user's choice out. They replace the
// defaults set in AfterConstruction, so `checkedOnly` decides how the box opens.
bool ExecuteDelExtBatchLinesDlg(const QString& desc, int lineCount, TDateTime start, TDateTime end, int& amountKind,
                                bool& checkedOnly, TDateTime& from, TDateTime& to) {
  return RunDialog<TDelExtBatchLinesDlg>(
      [&](TDelExtBatchLinesDlg* d) {
        d->ShowStatement(desc, lineCount, start, end);
        d->cb_CheckedOnly->SetChecked(checkedOnly);
        // A kind outside dakBoth to dakCredit opens as dakBoth, so the radio group always has a
        // selection.
        d->rg_AmountKind->SetItemIndex(amountKind >= dakBoth && amountKind <= dakCredit ? amountKind : dakBoth);
        if (from != 0)
          d->edt_StDate->SetDate(from);
        if (to != 0)
          d->edt_EndDate->SetDate(to);
      },
      [&](TDelExtBatchLinesDlg* d) {
        // Reached only on acceptance, so a cancelled dialog leaves the caller's values as they
        // were.
        amountKind = d->rg_AmountKind->ItemIndex();
        checkedOnly = d->cb_CheckedOnly->Checked();
        from = d->edt_StDate->GetDate();
        to = d->edt_EndDate->GetDate();
      });
}
