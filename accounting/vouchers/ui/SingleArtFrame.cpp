/*
 * Shows one voucher with its lines and lets the user page through the vouchers of a fiscal year,
 * owning module and department. Each move finds a key through the application object and goes
 * through navigateTo, which reopens DynCDS for that key; the after-open handler then hooks the
 * field events, checks the line limit and sets the caption and the currency and quantity controls.
 * The hooks keep a line's currency and unit in step with the states of its account and details.
 * The frame also remembers a line for copying and answers window messages by handing the current
 * line to registered drill routines.
 */
#include "accounting/vouchers/ui/SingleArtFrame.h"

#include "accounting/accounts/AccTreeAccess.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/SysInf.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <QHash>

namespace {

// The table is a local static, built on first use, so registering from another file's static
// initialisation works in any order.
QHash<unsigned, TArtDrillRoutine>& drillRoutines() {
  static QHash<unsigned, TArtDrillRoutine> table;
  return table;
}

// The parties of a line: the account, then details 1 to 5.
QString partyField(int party, const char* stem) {
  // For the stem "CurrState" party 0 gives tr_AccCurrState and party 3 gives tr_Det3CurrState.
  return party == 0 ? QStringLiteral("tr_Acc%1").arg(QLatin1String(stem))
                    : QStringLiteral("tr_Det%1%2").arg(party).arg(QLatin1String(stem));
}

// A missing field and a null both read as 0, which the party code takes as having no currency or
// unit state.
int fieldInt(TDataSet* ds, const QString& name) {
  TField* f = ds->FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool isZeroAmount(TField* f) { return !f || f->IsNull() || f->AsCurrency() == Currency(); }


// Every field of the tag family of the line: tr_Tag1 .. tr_Tag15.
constexpr int kTransTags = 15;

}  // namespace

// One routine is kept for each message: a later call replaces the earlier one, and an empty
// routine takes the entry out, after which WndProc leaves that message's result at 0.
void SetArtDrillRoutine(unsigned msg, TArtDrillRoutine routine) {
  if (routine)
    drillRoutines().insert(msg, std::move(routine));
  else
    drillRoutines().remove(msg);
}

VIVUR_DEFINE_CLASS(TSingleArtFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TSingleArtFrame>&) {})

TSingleArtFrame::TSingleArtFrame(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef, TDateTime date,
                                 bool overallNum, int dept, int ownerSW, TParentForm* parentForm, int zfdNum)
    : TMasterCDSFrame(owner, dataDef, RequireVoucherApp().DCOMConn(), RequireVoucherApp().SingleZfdCDS(), zfdNum, parentForm,
                      parentForm ? parentForm->MainFrame : nullptr, 0, 1, 1, 1, linesDef, true, false),
      OverallNum(overallNum),
      Dept(dept),
      OwnerSW(ownerSW) {
  // The navigation searches between FYStart and FYEnd, so both are set here, before anything is
  // opened. The year follows the date handed in, and paging does not change it.
  SetFiscalYearOf(date);
  DetSearchField = QStringLiteral("tr_Desc");
  DynCDS->AutoApply = false;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  DynCDS->OnPendingAnounceMsg = [this](TOrvaCDS* s, QString& m) { DynCDSPendingAnounceMsg(s, m); };
}

TSingleArtFrame::~TSingleArtFrame() = default;

// ---- the busy window of the line validator and the editor ----

TOrvaCDS* TSingleArtFrame::ValidationHeadCDS() { return DynCDS.get(); }

// Calls nest: the first opens the window and the rest only count. Begin, Begin, End, End shows one
// window that goes at the second End, and an inner request for a gauge does not replace a plain
// wait window. Each call needs its EndBusy, or the hourglass and the switched-off waits stay.
void TSingleArtFrame::BeginBusy(bool withGauge) {
  if (busyCount_++ > 0)
    return;
  // The frame's own server wait stays off meanwhile.
  busyReadWait_ = ShowReadWait;
  busySaveWait_ = ShowSaveWait;
  ShowReadWait = ShowSaveWait = false;
  busy_ = withGauge ? ShowProgressForm(this) : ShowWaitForm(this, QString());
  SetTempCursor(crHourGlass);
}

// A surplus call at count 0 is ignored. ShowReadWait and ShowSaveWait get back their saved values
// rather than true, so a caller that had them off keeps them off.
void TSingleArtFrame::EndBusy() {
  if (busyCount_ == 0 || --busyCount_ > 0)
    return;
  RestoreCursor();
  if (busy_)
    busy_->Free();
  busy_ = nullptr;
  ShowReadWait = busyReadWait_;
  ShowSaveWait = busySaveWait_;
}

void TSingleArtFrame::SetBusyText(const QString& text) {
  if (!busy_)
    return;
  busy_->lbl_Mes1->SetCaption(text);
  // Pumping messages lets the new text paint during a long loop. It also lets other events run in
  // the middle of that loop, so callers must be ready for them.
  ProcessMessages();
}

void TSingleArtFrame::StepBusyGauge(int max, int position) {
  if (!busy_)
    return;
  busy_->SetProgress(max, position);
  ProcessMessages();
}

void TSingleArtFrame::HideBusy() {
  if (busy_)
    busy_->Hide();
}

void TSingleArtFrame::ShowBusy() {
  if (busy_)
    busy_->Show();
}

void TSingleArtFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  // The limit goes on the lines' definition at construction, so that the first voucher opened
  // afterwards already stops at ArtLineLimit.
  if (TDataSetDef* lines = LinesDef())
    lines->TopRecCount = ArtLineLimit;
  RegisterArtVirtualFields();
}

void TSingleArtFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  // The bare title is kept as the base of the format: with the title "Voucher" and number 12,
  // UpdateCaption shows "Voucher - 12".
  Caption = GetText();
  CaptionFormat = Caption + QStringLiteral(" - %d");
  pnl_LimitedRead = Create<TPanel>(this);
  pnl_LimitedRead->SetName(QStringLiteral("pnl_LimitedRead"));
  pnl_LimitedRead->SetParent(this);
  pnl_LimitedRead->SetAlign(alBottom);
  pnl_LimitedRead->SetCaption(QString());
  if (tb_Detail) {
    sep_LimitedRead = Create<TToolButton>(this);
    sep_LimitedRead->SetName(QStringLiteral("sep_LimitedRead"));
    sep_LimitedRead->SetStyle(tbsSeparator);
    sep_LimitedRead->SetParent(tb_Detail);
    btn_LimitedRead = Create<TToolButton>(this);
    btn_LimitedRead->SetName(QStringLiteral("btn_LimitedRead"));
    btn_LimitedRead->SetParent(tb_Detail);
    btn_LimitedRead->SetHint(u("خواندن تمام سطرهاي سند"));
    btn_LimitedRead->OnClick = [this](TObject*) { ReadAllLines(); };
    btn_DetCopyLine = Create<TToolButton>(this);
    btn_DetCopyLine->SetName(QStringLiteral("btn_DetCopyLine"));
    btn_DetCopyLine->SetParent(tb_Detail);
    btn_DetCopyLine->SetHint(u(SArtCopyLineHint));
    btn_DetCopyLine->OnClick = [this](TObject* s) { btn_DetCopyLineClick(s); };
    // Both start hidden; ShowLimitedRead brings them out when lines may be missing.
    sep_LimitedRead->SetVisible(false);
    btn_LimitedRead->SetVisible(false);
  }
  // Assigned after the inherited step, these replace any handler the buttons had, so paging goes
  // through this frame's voucher search.
  if (btn_FirstPage)
    btn_FirstPage->OnClick = [this](TObject*) { FirstPage(); };
  if (btn_LastPage)
    btn_LastPage->OnClick = [this](TObject*) { LastPage(); };
  if (btn_NextPage)
    btn_NextPage->OnClick = [this](TObject*) { NextPrevPage(true); };
  if (btn_PrevPage)
    btn_PrevPage->OnClick = [this](TObject*) { NextPrevPage(false); };
}

// Null when the frame has no detail definition; LineLimit then answers 0 and rereadLines does
// nothing.
TDataSetDef* TSingleArtFrame::LinesDef() { return DetailDSD ? DynCDS->GetDataSetDef(DetailDSD) : nullptr; }

void TSingleArtFrame::SetFiscalYearOf(TDateTime date) {
  const TSysInf& inf = RequireVoucherApp().SysInf();
  FYStart = inf.GetFiscalYearStartOf(date);
  // The end is inclusive: if this year starts on day 1000 and the next on day 1365, FYEnd is 1364.
  FYEnd = inf.NextFiscalYearStart(FYStart) - 1;
  FYText = inf.GetYearText(FYStart);
}

void TSingleArtFrame::UpdateCaption() {
  if (ArtKey == -1 || CaptionFormat.isEmpty())
    return;
  SetText(FormatV(CaptionFormat, GetArtNum()));
}

// ---- the voucher shown ----

int TSingleArtFrame::GetArtNum() {
  // 0 stands for no voucher; NextPrevPage passes it on as the starting number, and
  // DynCDSCalcFields turns it into a null.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(OverallNum ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
}

// The cached parent account text is dropped with the old voucher. The data set is closed before
// its condition changes, and opening it again fires DynCDSAfterOpen, which redoes the limit, the
// caption and the controls.
void TSingleArtFrame::SetArtKey(int key) {
  ArtKey = key;
  parentKey_ = 0;
  parentText_.clear();
  DynCDS->Close();
  DynCDS->SetWhereStr(QStringLiteral("art_Key = %1").arg(key));
  OpenData();
}

void TSingleArtFrame::DynCDSAfterOpen(TDataSet*) {
  // The date's own check after those of the definition, once per field.
  TField* date = DynCDS->FindField(QStringLiteral("art_Date"));
  // A reopening may keep the same field object. Without the comparison each open would wrap the
  // handler round itself again, and the check would run several times for one change.
  if (date && date != hookedDate_) {
    hookedDate_ = date;
    date->OnValidate = [this, old = TFieldNotifyEvent(date->OnValidate)](TField* f) {
      if (old)
        old(f);
      DynCDSart_DateValidate(f);
    };
  }
  hookLines();
  // The panel filled by ShowLimitedRead tells the user about a cut-off read, so the data set's own
  // warning is turned off.
  if (TOrvaCDS* lines = TransCDS())
    lines->NoTopRecWarning = true;
  ShowLimitedRead();
  UpdateCaption();
  RefreshCurrUnitCtrls();
}

// A voucher that comes back empty is gone from the server: the user is told, and the frame is
// released only if the caller asked for that and CanClose agrees.
void TSingleArtFrame::RefreshData(bool closeOnFail) {
  TMasterCDSFrame::RefreshData(closeOnFail);
  if (DesignInstance)
    return;
  ShowLimitedRead();
  if (DynCDS->Active() && DynCDS->IsEmpty()) {
    ShowMessageDlg(u(SArtDeletedByOther), mtInformation, MsgBtn(mbOK));
    if (closeOnFail && CanClose())
      Release();
  }
}

void TSingleArtFrame::DynCDSPendingAnounceMsg(TOrvaCDS*, QString& Msg) { Msg = u(SArtPendingQuestion); }

// The order matters. After ReadAllLines the limit is 0, so the next voucher is first opened whole;
// RestoreLineLimit then puts the limit back and rereads if the voucher exceeds it. BeforeNavigate
// comes ahead of any change, so an exception from it leaves the old voucher shown.
void TSingleArtFrame::navigateTo(int key) {
  BeforeNavigate();
  SetArtKey(key);
  RestoreLineLimit();
  AfterNavigate();
}

// The search is bound to the frame's year, module, department and numbering. A number found only
// in another year throws here, and the voucher shown stays.
void TSingleArtFrame::GotoArtNum(int num) {
  int key = 0;
  TDateTime date;
  QString desc;
  if (!RequireVoucherApp().FindArtByNum(num, FYStart, FYEnd, OwnerSW, Dept, OverallNum, key, date, desc))
    throw Exception(FormatV(u(SArtNotFoundByNum), num));
  navigateTo(key);
}

// A number that isn't found falls back to the last voucher in range. If there is none either,
// silent ends the call through Abort without a message; otherwise the exception names the number
// asked for.
void TSingleArtFrame::GotoArtNumOrLast(int num, bool silent) {
  TAccCltApp& app = RequireVoucherApp();
  int key = 0;
  TDateTime date;
  QString desc;
  if (!app.FindArtByNum(num, FYStart, FYEnd, OwnerSW, Dept, OverallNum, key, date, desc))
    key = app.GetLastArtKeyInRange(OverallNum, Dept, FYStart, FYEnd, OwnerSW);
  if (key <= 0) {
    if (silent)
      Abort();
    throw Exception(FormatV(u(SArtNotFoundByNum), num));
  }
  navigateTo(key);
}

void TSingleArtFrame::FirstPage() {
  // Number 1 when it exists; after its deletion the smallest one left.
  const int key = RequireVoucherApp().GetAdjacentArt(true, 0, FYStart, FYEnd, OwnerSW, Dept, OverallNum);
  if (key <= 0)
    throw Exception(FormatV(u(SArtNotFoundByNum), 1));
  navigateTo(key);
}

// An empty range is passed over without a word, unlike in FirstPage, which throws.
void TSingleArtFrame::LastPage() {
  const int key = RequireVoucherApp().GetLastArtKeyInRange(OverallNum, Dept, FYStart, FYEnd, OwnerSW);
  if (key > 0)
    navigateTo(key);
}

// Steps by number, not by key, from the voucher shown. At either end the user gets a message and
// Abort stops the caller as well, so code after the call doesn't run on the old voucher.
void TSingleArtFrame::NextPrevPage(bool next) {
  const int key = RequireVoucherApp().GetAdjacentArt(next, GetArtNum(), FYStart, FYEnd, OwnerSW, Dept, OverallNum);
  if (key <= 0) {
    ShowMessageDlg(u(next ? SArtNoNext : SArtNoPrev), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  navigateTo(key);
}

// ---- the line limit ----

int TSingleArtFrame::LineLimit() {
  TDataSetDef* lines = LinesDef();
  return lines ? lines->TopRecCount : 0;
}

void TSingleArtFrame::ShowLimitedRead() {
  TOrvaCDS* lines = TransCDS();
  const int limit = LineLimit();
  // A count equal to the limit is the sign of a cut-off read. With a limit of 500, 499 lines are
  // complete, while a voucher of exactly 500 also counts as limited until ReadAllLines lifts the
  // limit.
  limited_ = lines && lines->Active() && limit > 0 && lines->RecordCount() == limit;
  if (pnl_LimitedRead)
    pnl_LimitedRead->SetCaption(limited_ ? FormatV(u(SArtLimitedRead), ArtLineLimit) : QString());
  if (sep_LimitedRead)
    sep_LimitedRead->SetVisible(limited_);
  if (btn_LimitedRead)
    btn_LimitedRead->SetVisible(limited_);
  if (!lines)
    return;
  // Sums of part of the lines are never shown.
  lines->SetAggregatesActive(!limited_);
  // Nothing happens between the two calls; re-enabling is what makes the bound controls redraw
  // with the new state of the sums.
  lines->DisableControls();
  lines->EnableControls();
}

void TSingleArtFrame::rereadLines(int limit) {
  if (DesignInstance || !DynCDS->Active())
    return;
  TDataSetDef* lines = LinesDef();
  if (!lines)
    return;
  const bool wasLimited = limited_;
  const int old = lines->TopRecCount;
  // The new limit is stored even when no reread follows, so the next open obeys it. Going from 0
  // back to 500 rereads a voucher of 800 lines but leaves one of 300 as it is. The reread is the
  // inherited one, which skips this class's message about a deleted voucher.
  lines->TopRecCount = limit;
  // More lines are read only when the read stopped at the limit; fewer
  // only when there were more than the new limit.
  if ((limit == 0 && wasLimited) || (limit > 0 && (old == 0 || old > limit) && TransCDS() &&
                                     TransCDS()->RecordCount() > limit))
    TMasterCDSFrame::RefreshData(false);
  ShowLimitedRead();
}

void TSingleArtFrame::ReadAllLines() { rereadLines(0); }

void TSingleArtFrame::RestoreLineLimit() { rereadLines(ArtLineLimit); }

// ---- checks and calculated fields ----

void TSingleArtFrame::DynCDSart_DateValidate(TField* Sender) {
  if (!Sender || Sender->IsNull())
    return;
  const TDateTime date = Sender->AsDateTime();
  TAccCltApp& app = RequireVoucherApp();
  app.CheckArtDateAllowed(u(SArtDateOperation), false, date);
  const TSysInf& inf = app.SysInf();
  // The bounds are those of the current fiscal year in TSysInf, not of the year being browsed.
  const TDateTime start = inf.CurFYStart, end = inf.GetFiscalYearEnd();
  // Whole days are compared, so a date late on the last day, such as 1364.75 against an end of
  // 1364, still passes.
  if (int(date) < int(start) || int(date) > int(end))
    throw Exception(FormatV(u(SArtDateOutsideFY), inf.DateToText(start), inf.DateToText(end)));
}

void TSingleArtFrame::DynCDSCalcFields(TDataSet* DataSet) {
  TField* f = DataSet->FindField(QStringLiteral("art_CalcNum"));
  if (!f)
    return;
  const int num = GetArtNum();
  ForceFieldValue(f, num > 0 ? QVariant(num) : QVariant());
}

namespace {

// The calculation runs on every post: its fields are looked up by name once
// for a list of fields and taken by their places while it is the same list
// (the same list object holding the same first and last field and as many
// fields) and each field found still bears its name there; fields made
// again, or another dataset's, are looked up anew.
enum TCalcField { cfDeb, cfCre, cfIsCre, cfAmount, cfAmountNeg, cfCount };
// The stored pointers are only compared, never followed, so they may outlive the list and fields
// they came from.
struct TFieldList {
  const TFields* Fields = nullptr;
  int Count = 0;
  const TField* First = nullptr;
  const TField* Last = nullptr;
  static TFieldList of(const TFields& f) {
    const int n = f.Count();
    return {&f, n, n ? f[0] : nullptr, n ? f[n - 1] : nullptr};
  }
  bool operator==(const TFieldList& o) const {
    return Fields == o.Fields && Count == o.Count && First == o.First && Last == o.Last;
  }
};
// Fills out with the five fields, null for a missing one. The cache is shared by all frames and
// holds a single list, so two data sets calculated in turn look the names up again at each switch.
// If tr_Cre was found at place 7, the next call for the same list takes the field at 7 and only
// checks its name.
void calcFields(TDataSet* ds, TField* (&out)[cfCount]) {
  static const QString names[cfCount] = {QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre"),
                                         QStringLiteral("tr_IsCreCalc"), QStringLiteral("tr_AmountCalc"),
                                         QStringLiteral("tr_AmountCalcNeg")};
  static TFieldList resolvedIn;
  static int places[cfCount] = {-1, -1, -1, -1, -1};
  // The names of the fields found, shared with them: a name still sharing
  // its text is the same name without comparing it (a changed one is a text
  // of its own).
  static QString foundNames[cfCount];
  auto sameName = [](const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
  };
  const TFields& fields = ds->Fields();
  const TFieldList list = TFieldList::of(fields);
  bool same = list == resolvedIn;
  for (int k = 0; same && k < cfCount; ++k) {
    // A place of -1 records that the field was missing, and that answer is reused too while the
    // list is the same.
    out[k] = places[k] >= 0 ? fields[places[k]] : nullptr;
    same = !out[k] || sameName(out[k]->FieldName, foundNames[k]);
  }
  if (same)
    return;
  for (int k = 0; k < cfCount; ++k) {
    out[k] = fields.FindField(names[k]);
    places[k] = out[k] ? fields.IndexOf(out[k]) : -1;
    foundNames[k] = out[k] ? out[k]->FieldName : QString();
  }
  resolvedIn = list;
}

}  // namespace

// Works only in the internal calculation state. A debit of 100 gives tr_AmountCalc -100,
// tr_AmountCalcNeg 100 and tr_IsCreCalc false; a credit of 40 gives 40, -40 and true.
void TSingleArtFrame::TransCDSCalcFields(TDataSet* DataSet) {
  if (DataSet->State() != TDataSetState::dsInternalCalc)
    return;
  TField* fields[cfCount];
  calcFields(DataSet, fields);
  // A null amount reads as zero.
  const Currency d = fields[cfDeb] ? fields[cfDeb]->AsCurrency() : Currency();
  const Currency c = fields[cfCre] ? fields[cfCre]->AsCurrency() : Currency();
  bool disabled = false;
  for (TCalcField k : {cfIsCre, cfAmount, cfAmountNeg}) {
    TField* f = fields[k];
    if (!f)
      continue;
    const QVariant value = k == cfIsCre    ? QVariant(c > Currency())
                           : k == cfAmount ? QVariant::fromValue(c - d)
                                           : QVariant::fromValue(d - c);
    // An equal value is not written again, so a line that hasn't changed causes no control
    // updates. A null field is written even when the result is zero.
    const bool same =
        !f->IsNull() && (f->DataType() == TFieldType::ftBoolean ? f->AsBoolean() == value.toBool()
                                                                : f->AsCurrency() == value.value<Currency>());
    if (same)
      continue;
    // The controls are turned off at the first write only, which keeps the calls balanced and
    // skips both when nothing differs.
    if (!disabled) {
      DataSet->DisableControls();
      disabled = true;
    }
    if (f->DataType() == TFieldType::ftBoolean)
      ForceFieldValue(f, value);
    else
      ForceFieldValue(f, QVariant::fromValue(value.value<Currency>()));
  }
  if (disabled)
    DataSet->EnableControls();
}

// ---- the lines' events ----

void TSingleArtFrame::TransCDSAfterScrollCancel(TDataSet*) { RefreshCurrUnitCtrls(); }

void TSingleArtFrame::hookLines() {
  TOrvaCDS* lines = TransCDS();
  // A data set is hooked once; passing through again would chain each handler onto itself.
  if (!lines || lines == hookedLines_)
    return;
  hookedLines_ = lines;
  lines->OnCalcFields = [this](TDataSet* ds) { TransCDSCalcFields(ds); };
  auto refresh = [this](TDataSet* ds) {
    // Code that moves through the lines with the controls off, as RememberLine does, would
    // otherwise refresh the currency controls at every step.
    if (!ds->ControlsDisabled())
      TransCDSAfterScrollCancel(ds);
  };
  lines->AfterScroll = refresh;
  lines->AfterCancel = refresh;
  // After the handlers the definitions hung on the same fields.
  auto chain = [](TFieldNotifyEvent& ev, std::function<void(TField*)> own) {
    // The former handler is copied before the event is overwritten, so it still runs, and runs
    // first. If it throws, the frame's own handler is skipped.
    ev = [old = TFieldNotifyEvent(ev), own = std::move(own)](TField* s) {
      if (old)
        old(s);
      own(s);
    };
  };
  for (int party = 0; party <= 5; ++party) {
    if (TField* f = lines->FindField(partyField(party, "CurrState"))) {
      chain(f->OnValidate, [this](TField* s) { TransCDStr_CurrStateValidate(s); });
      chain(f->OnChange, [this](TField* s) { TransCDStr_CurrStateChange(s); });
    }
    if (TField* f = lines->FindField(partyField(party, "UnitState"))) {
      chain(f->OnValidate, [this](TField* s) { TransCDStr_UnitStateValidate(s); });
      chain(f->OnChange, [this](TField* s) { TransCDStr_UnitStateChange(s); });
    }
  }
  if (TField* f = lines->FindField(QStringLiteral("tr_CurrAmount")))
    chain(f->OnChange, [this](TField* s) { TransCDStr_CurrAmountChange(s); });
  if (TField* f = lines->FindField(QStringLiteral("tr_UnitAmount")))
    chain(f->OnChange, [this](TField* s) { TransCDStr_UnitAmountChange(s); });
}

// ---- currency and quantity ----

int TSingleArtFrame::partyOf(TField* stateField, const char* stem) const {
  // The field name tells which of the six parties changed; -1 means that it fits none of them for
  // this stem.
  for (int party = 0; party <= 5; ++party)
    if (stateField->FieldName.compare(partyField(party, stem), Qt::CaseInsensitive) == 0)
      return party;
  return -1;
}

// Merges the six parties into one state and one default. State 1 beats the others; without it the
// last non-zero state stands. The value comes from the changed party if it is in state 1, else
// from the first party in state 1, else from the first non-zero default in state 2. With the
// account in state 2 with default 5 and detail 2 in state 1 with default 7, the result is state 1,
// value 7. Without open lines both are 0.
void TSingleArtFrame::getPartyInfo(const char* stateStem, const char* defaultStem, int changedParty, int& state,
                                   int& value) {
  state = 0;
  value = 0;
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active())
    return;
  for (int party = 0; party <= 5; ++party) {
    const int s = fieldInt(lines, partyField(party, stateStem));
    // Tested before the assignment, so that a 1 found in the round before is not overwritten by a
    // later party.
    if (state == 1)
      break;
    if (s != 0)
      state = s;
  }
  if (changedParty >= 0 && fieldInt(lines, partyField(changedParty, stateStem)) == 1) {
    value = fieldInt(lines, partyField(changedParty, defaultStem));
    return;
  }
  for (int party = 0; party <= 5; ++party) {
    const int s = fieldInt(lines, partyField(party, stateStem));
    const int d = fieldInt(lines, partyField(party, defaultStem));
    if (s == 1) {
      value = d;
      return;
    }
    if (s == 2 && value == 0)
      value = d;
  }
}

void TSingleArtFrame::GetCurrInfo(int changedParty, int& state, int& curr) {
  getPartyInfo("CurrState", "DefaultCurr", changedParty, state, curr);
}

void TSingleArtFrame::GetUnitInfo(int changedParty, int& state, int& unit) {
  getPartyInfo("UnitState", "DefaultUnit", changedParty, state, unit);
}

// Acts on state 1 alone: the party must have a positive default, and any other party in state 1
// must have the same one. If the account is in state 1 with default 3, setting detail 2 to state 1
// with default 4 throws, and the field keeps its old value.
void TSingleArtFrame::stateValidate(TField* sender, const char* stateStem, const char* defaultStem) {
  if (TArtMD_DD_DM::EventsSuspended() || sender->IsNull() || sender->AsInteger() != 1)
    return;
  TDataSet* lines = sender->DataSet();
  const int party = partyOf(sender, stateStem);
  if (party < 0)
    return;
  TField* own = lines->FindField(partyField(party, defaultStem));
  if (!own)
    return;
  if (own->IsNull() || own->AsInteger() <= 0)
    throw Exception(FormatV(u(SArtDefaultNotSet), own->DisplayLabel()));
  for (int other = 0; other <= 5; ++other) {
    if (other == party || fieldInt(lines, partyField(other, stateStem)) != 1)
      continue;
    TField* d = lines->FindField(partyField(other, defaultStem));
    if (d && fieldInt(lines, d->FieldName) != own->AsInteger())
      throw Exception(FormatV(u(SArtDefaultsMismatch), own->DisplayLabel(), d->DisplayLabel()));
  }
}

void TSingleArtFrame::TransCDStr_CurrStateValidate(TField* Sender) { stateValidate(Sender, "CurrState", "DefaultCurr"); }
void TSingleArtFrame::TransCDStr_UnitStateValidate(TField* Sender) { stateValidate(Sender, "UnitState", "DefaultUnit"); }

// In state 1 the party fixes the currency or unit and only the amount is open; in state 2 both can
// be entered; in other states all three fields are shut.
void TSingleArtFrame::enableCurrUnit(bool currency, int state) {
  TDataSetDef* def = LinesDef();
  if (currency) {
    DynCDS->EnableFieldCtrls(QStringLiteral("tr_Curr"), state == 2, def, true);
    DynCDS->EnableFieldCtrls(QStringLiteral("tr_CurrName"), state == 2, def, true);
    DynCDS->EnableFieldCtrls(QStringLiteral("tr_CurrAmount"), state == 1 || state == 2, def, true);
  } else {
    DynCDS->EnableFieldCtrls(QStringLiteral("tr_Unit"), state == 2, def, true);
    DynCDS->EnableFieldCtrls(QStringLiteral("tr_UnitName"), state == 2, def, true);
    DynCDS->EnableFieldCtrls(QStringLiteral("tr_UnitAmount"), state == 1 || state == 2, def, true);
  }
}

// Fits the line to the merged state once a party's own state has changed. State 0 clears amount
// and kind, and says so if an amount is lost. State 1 forces the kind to the merged default. In
// any other state the changed party's default is just a suggestion.
void TSingleArtFrame::stateChange(TField* sender, bool currency) {
  if (TArtMD_DD_DM::EventsSuspended())
    return;
  TDataSet* lines = sender->DataSet();
  const char* stateStem = currency ? "CurrState" : "UnitState";
  const char* defaultStem = currency ? "DefaultCurr" : "DefaultUnit";
  const int party = partyOf(sender, stateStem);
  int state = 0, value = 0;
  getPartyInfo(stateStem, defaultStem, party, state, value);
  enableCurrUnit(currency, state);
  TField* kind = lines->FindField(currency ? QStringLiteral("tr_Curr") : QStringLiteral("tr_Unit"));
  TField* amount = lines->FindField(currency ? QStringLiteral("tr_CurrAmount") : QStringLiteral("tr_UnitAmount"));
  if (!kind)
    return;
  if (state == 0) {
    if (!isZeroAmount(amount))
      ShowMessageDlg(u(currency ? SArtNoCurrOps : SArtNoUnitOps), mtInformation, MsgBtn(mbOK));
    if (amount && !amount->IsNull())
      amount->Clear();
    if (!kind->IsNull())
      kind->Clear();
  } else if (state == 1) {
    const int current = kind->IsNull() ? 0 : kind->AsInteger();
    if (!isZeroAmount(amount) && current != value)
      ShowMessageDlg(u(currency ? SArtCurrChanged : SArtUnitChanged), mtInformation, MsgBtn(mbOK));
    if (current != value)
      kind->SetValue(value > 0 ? QVariant(value) : QVariant());
  } else {
    // A kind already entered with a non-zero amount is kept. Kind 3 with amount 0 is taken as
    // incomplete and gives way to an own default of 5.
    const int own = party >= 0 ? fieldInt(lines, partyField(party, defaultStem)) : 0;
    const bool kept = !kind->IsNull() && kind->AsInteger() > 0 && !isZeroAmount(amount);
    if (own > 0 && !kept)
      kind->SetAsInteger(own);
  }
}

void TSingleArtFrame::TransCDStr_CurrStateChange(TField* Sender) { stateChange(Sender, true); }
void TSingleArtFrame::TransCDStr_UnitStateChange(TField* Sender) { stateChange(Sender, false); }

// Supplies the currency or unit when an amount is entered while that field is still null; a kind
// already present is not touched. Nothing is filled in while a line is being validated or events
// are suspended.
void TSingleArtFrame::amountChange(bool currency) {
  if (TArtMD_DD_DM::EventsSuspended() || LineValidationCount > 0)
    return;
  TOrvaCDS* lines = TransCDS();
  if (!lines)
    return;
  TField* kind = lines->FindField(currency ? QStringLiteral("tr_Curr") : QStringLiteral("tr_Unit"));
  if (!kind || !kind->IsNull())
    return;
  int state = 0, value = 0;
  if (currency)
    GetCurrInfo(-1, state, value);
  else
    GetUnitInfo(-1, state, value);
  if (value > 0)
    kind->SetAsInteger(value);
}

void TSingleArtFrame::TransCDStr_CurrAmountChange(TField*) { amountChange(true); }
void TSingleArtFrame::TransCDStr_UnitAmountChange(TField*) { amountChange(false); }

void TSingleArtFrame::RefreshCurrUnitCtrls() {
  TOrvaCDS* lines = TransCDS();
  if (!lines || !lines->Active() || lines->ControlsDisabled())
    return;
  int state = 0, value = 0;
  // The sales definitions decide the sales currency controls themselves.
  if (OwnerSW != 3) {
    // With -1 no changed party is preferred, so the first party in state 1 decides.
    GetCurrInfo(-1, state, value);
    enableCurrUnit(true, state);
  }
  GetUnitInfo(-1, state, value);
  enableCurrUnit(false, state);
}

// ---- copying a previous line ----

void TSingleArtFrame::RememberLine(int lineNum, bool fromLast) {
  remembered_ = TRemembered();
  if (!fromLast)
    --lineNum;
  TOrvaCDS* lines = TransCDS();
  if (lineNum <= 0 || !lines || !lines->Active() || lines->IsEmpty())
    return;
  const int back = lines->RecNo();
  lines->DisableControls();
  // This also runs on the early return below and on an exception, so the controls come back on.
  // The cursor returns to its line except with fromLast, which leaves it on the last one.
  Finally restore{[&] {
    if (!fromLast && back > 0)
      lines->SetRecNo(back);
    lines->EnableControls();
  }};
  if (fromLast)
    lines->Last();
  else if (lineNum <= lines->RecordCount())
    lines->SetRecNo(lineNum);
  else
    return;
  auto value = [lines](const QString& name) {
    TField* f = lines->FindField(name);
    return f && !f->IsNull() ? f->AsVariant() : QVariant();
  };
  TRemembered r;
  r.Valid = true;
  r.AccKey = value(QStringLiteral("tr_AccKey"));
  for (int level = 1; level <= 5; ++level)
    r.DetKeys[size_t(level - 1)] = value(QStringLiteral("tr_Det%1Key").arg(level));
  // A line counts as credit when tr_Cre is above zero and as debit otherwise; one amount is kept
  // together with its side, and the paste writes to that side alone.
  const Currency cre = lines->GetFieldCurr(QStringLiteral("tr_Cre"));
  r.IsCre = cre > Currency();
  r.Amount = value(r.IsCre ? QStringLiteral("tr_Cre") : QStringLiteral("tr_Deb"));
  r.CurrAmount = value(QStringLiteral("tr_CurrAmount"));
  r.UnitAmount = value(QStringLiteral("tr_UnitAmount"));
  r.Desc = value(QStringLiteral("tr_Desc"));
  r.OtherDesc = value(QStringLiteral("tr_OtherDesc"));
  r.Curr = value(QStringLiteral("tr_Curr"));
  r.Unit = value(QStringLiteral("tr_Unit"));
  r.DueNum = value(QStringLiteral("tr_DueNum"));
  r.DueDate = value(QStringLiteral("tr_DueDate"));
  r.RefNum = value(QStringLiteral("tr_RefNum"));
  r.RefDate = value(QStringLiteral("tr_RefDate"));
  r.OtherNum = value(QStringLiteral("tr_OtherNum"));
  r.OtherDate = value(QStringLiteral("tr_OtherDate"));
  const TATTagsDef* tags = RequireVoucherApp().TagsDef();
  for (int n = 1; n <= kTransTags; ++n) {
    // A disabled tag leaves an invalid variant in its slot, which the paste passes over.
    const TATTag* tag = tags ? tags->TransTags()->GetTag(n) : nullptr;
    if (tag && tag->Enabled)
      r.Tags[size_t(n - 1)] = value(QStringLiteral("tr_Tag%1").arg(n));
  }
  remembered_ = r;
}

// Fills only a line being inserted, so an existing line is not overwritten. The values go through
// the fields, so the handlers hooked on them take part.
void TSingleArtFrame::PasteRememberedLine() {
  TOrvaCDS* lines = TransCDS();
  if (!remembered_.Valid || !lines || lines->State() != TDataSetState::dsInsert)
    return;
  const TRemembered& r = remembered_;
  auto positive = [](const QVariant& v) { return v.isValid() && !v.isNull() && v.toDouble() > 0; };
  auto setIf = [lines](const QString& name, const QVariant& v, bool when) {
    TField* f = lines->FindField(name);
    if (f && when)
      f->SetValue(v);
  };
  if (r.Amount.isValid())
    setIf(r.IsCre ? QStringLiteral("tr_Cre") : QStringLiteral("tr_Deb"), r.Amount, true);
  setIf(QStringLiteral("tr_AccKey"), r.AccKey, positive(r.AccKey));
  for (int level = 1; level <= 5; ++level)
    setIf(QStringLiteral("tr_Det%1Key").arg(level), r.DetKeys[size_t(level - 1)], positive(r.DetKeys[size_t(level - 1)]));
  // Setting an amount can make amountChange fill an empty currency or unit with the default. The
  // remembered tr_Curr and tr_Unit follow below and so have the last word when they are positive.
  setIf(QStringLiteral("tr_CurrAmount"), r.CurrAmount, positive(r.CurrAmount));
  setIf(QStringLiteral("tr_UnitAmount"), r.UnitAmount, positive(r.UnitAmount));
  setIf(QStringLiteral("tr_Desc"), r.Desc, !r.Desc.toString().isEmpty());
  setIf(QStringLiteral("tr_OtherDesc"), r.OtherDesc, !r.OtherDesc.toString().isEmpty());
  setIf(QStringLiteral("tr_Curr"), r.Curr, positive(r.Curr));
  setIf(QStringLiteral("tr_Unit"), r.Unit, positive(r.Unit));
  // These numbers and dates are tested for being non-zero rather than positive, so a negative one
  // is copied as well.
  for (const auto& [name, v] : {std::pair{"tr_DueNum", r.DueNum}, {"tr_DueDate", r.DueDate}, {"tr_RefNum", r.RefNum},
                                {"tr_RefDate", r.RefDate}, {"tr_OtherNum", r.OtherNum}, {"tr_OtherDate", r.OtherDate}})
    setIf(QString::fromLatin1(name), v, v.isValid() && !v.isNull() && v.toDouble() != 0);
  const TATTagsDef* tags = RequireVoucherApp().TagsDef();
  for (int n = 1; n <= kTransTags; ++n) {
    const QVariant& v = r.Tags[size_t(n - 1)];
    const TATTag* tag = tags ? tags->TransTags()->GetTag(n) : nullptr;
    if (!tag || !tag->Enabled || !v.isValid() || v.isNull())
      continue;
    // A tag with a pick list is set through its other field: tag 3 goes to tr_TagPL3 instead of
    // tr_Tag3.
    setIf(tag->IncludePickList ? QStringLiteral("tr_TagPL%1").arg(n) : QStringLiteral("tr_Tag%1").arg(n), v, true);
  }
}

void TSingleArtFrame::btn_DetCopyLineClick(TObject*) {
  TOrvaCDS* lines = TransCDS();
  if (!lines)
    return;
  bool inserted = false;
  // From browsing, a new line is appended to receive the copy. In an insertion already begun the
  // copy goes into that line, and a line being edited is left alone.
  if (lines->State() == TDataSetState::dsBrowse) {
    lines->Append();
    inserted = true;
  }
  PasteRememberedLine();
  // The dialog opens only for a line appended here, and not while the grid is in its own editing
  // mode.
  if (inserted && btn_DetGridEdit && !btn_DetGridEdit->Down() && btn_DetEditByDlg)
    ClickButton(btn_DetEditByDlg);
}

// ---- report variables and parameters ----

QString TSingleArtFrame::GetParentAccText() {
  TOrvaCDS* lines = TransCDS();
  if (DesignInstance || !lines || !lines->Active())
    return QString();
  const int parent = lines->GetFieldInt(QStringLiteral("tr_AccParentKey"));
  if (parent <= 0)
    return QString();
  // Neighbouring lines can share a parent account, so the last answer is reused, an empty one
  // included, until SetArtKey clears it.
  if (parent == parentKey_)
    return parentText_;
  TAccCltApp& app = RequireVoucherApp();
  // The account tree is read at the first line that needs it and kept for the later ones.
  if (!treeAccess_) {
    treeAccess_ = std::make_unique<TAccTreeAccess>(app.ReqCDS());
    treeAccess_->ReadInf();
  }
  QString text;
  try {
    if (TTreeAccessInf* inf = treeAccess_->GetData(parent, app.SysInf().AccMainLevel))
      text = FormatV(QStringLiteral("%s - %s"), inf->Code, inf->Name);
  } catch (const Exception&) {
    // An account the tree read before it was made: no text.
  }
  parentKey_ = parent;
  parentText_ = text;
  return text;
}

void TSingleArtFrame::RegisterArtVirtualFields() {
  // The definition may already carry field 400 from an earlier call, and adding it again would
  // double it.
  if (!DataDef || DataDef->VirtualFields()->FindByContentId(400))
    return;
  TVivURParams::AddDataDefVirtualField(DataDef, u("کد و نام حساب کل"), 400, true, false, 0, dftWideString, ducScrOnly);
}

void TSingleArtFrame::GetArtVData(TVirtualField* VField, QVariant& VData) {
  if (VField && VField->ContentId == 400)
    VData = GetParentAccText();
}

TArtParams* TSingleArtFrame::CreateArtParams() {
  // The caller owns the object; WndProc holds it in a unique_ptr. Without an open voucher the
  // state passed on is 0.
  auto* p = new TArtParams();
  const int state = DynCDS->Active() ? DynCDS->GetFieldInt(QStringLiteral("art_State")) : 0;
  p->SetupForArt(OwnerSW, OverallNum, Dept, state, FYStart, FYEnd);
  return p;
}

// ---- the main window's questions ----

void TSingleArtFrame::WndProc(TMessage& message) {
  const unsigned msg = message.Msg;
  const bool ours = msg == WM_ART_ASKACCKEY || msg == WM_ART_ASKDETKEY ||
                    (msg >= WM_ART_ACCTRANSREP && msg <= WM_ART_DETLEDGER) || msg == WM_ART_ACCTRANSWITHDETS ||
                    msg == WM_ART_ACCDATELEDGERWITHDETS || msg == WM_ART_ACCTRANSFOR || msg == WM_ART_ACCDATELEDGERFOR;
  if (!ours) {
    TMasterCDSFrame::WndProc(message);
    return;
  }
  // A result of 0 tells the sender that no key was found or nothing was run. The two asking
  // messages return the key itself, the others 1 once their routine has come back.
  message.Result = 0;
  TOrvaCDS* lines = TransCDS();
  TArtDrill drill;
  drill.Frame = this;
  drill.Floating = Floating;
  if (lines && lines->Active() && !lines->IsEmpty()) {
    TArtMD_DD_DM::ReadTransAccDetsTags(lines, drill.AccKey, drill.DetKeys, drill.Tags);
    drill.TransKey = lines->GetFieldInt(QStringLiteral("tr_Key"));
  }
  int firstDet = 0;
  // Takes the first detail in use: with keys 0, 0, 42, 7 and 0 it is 42.
  for (int k : drill.DetKeys)
    if (k > 0) {
      firstDet = k;
      break;
    }
  if (msg == WM_ART_ASKACCKEY) {
    message.Result = drill.AccKey;
    return;
  }
  if (msg == WM_ART_ASKDETKEY) {
    message.Result = firstDet;
    return;
  }
  const bool needsDet = msg == WM_ART_DETTRANSREP || msg == WM_ART_DETDATELEDGER || msg == WM_ART_DETLEDGER;
  // The three detail reports need a detail on the line and the others an account; without it no
  // routine is called.
  if (needsDet ? firstDet <= 0 : drill.AccKey <= 0)
    return;
  auto it = drillRoutines().constFind(msg);
  if (it == drillRoutines().constEnd())
    return;
  // The parameters live until this handler returns, so a routine must not keep drill.Params for
  // later use.
  std::unique_ptr<TArtParams> params(CreateArtParams());
  drill.Params = params.get();
  (*it)(drill);
  message.Result = 1;
}
