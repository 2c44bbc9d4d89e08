/*
 * Keeps a chosen list of runs in step with a month range while either end moves. TWLogRange holds
 * the range and trims or extends the list by querying the log tables. The frames built on
 * TWMMRangeFrameT lend it their own selection text for each change and take the result back.
 * TWEndMonthFrame pushes its month and its single-month switch to the frames registered with it,
 * so a frame has to be registered before a change can reach it.
 */
#include "payroll/worksheets/ui/WMMParamsFrames.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "core/ui/FreeQuery.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/logs/ui/WLogsCDSFrames.h"
#include "payroll/screens/ui/WKeyList.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/data/Field.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/VivURParams.h"

VIVUR_DEFINE_CLASS(TWEndMonthFrame, TWMonthFrame, nullptr, [](TClassBuilder<TWEndMonthFrame>& b) {
  b.Method("cb_SingleMonthClick", &TWEndMonthFrame::cb_SingleMonthClick);
})
VIVUR_DEFINE_CLASS(TWMMMainParamsFrame, TWMainParamsFrame, nullptr, [](TClassBuilder<TWMMMainParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TWBPParamsFrame, TFrame, nullptr, [](TClassBuilder<TWBPParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TWMMBPParamsFrame, TWBPParamsFrame, nullptr, [](TClassBuilder<TWMMBPParamsFrame>&) {})

namespace {

QString wmmText(const char* s) { return QString::fromUtf8(s); }

// Both markers are ruled out before the list test, so neither can be taken for run keys.
bool wmmIsKeyList(const QString& keys) {
  return keys != QLatin1String("AA") && keys != QLatin1String("-1") && IsWKeyList(keys);
}

// The keys the statement gives, in its order, joined by ",".
QStringList wmmKeys(const QString& sql, int fromMonth, int toMonth) {
  QStringList out;
  RunFreeQuery(*TVivURParams::App().ReqCDS(), sql, {fromMonth, toMonth}, [&](TOrvaCDS& ds) {
    for (ds.First(); !ds.Eof(); ds.Next())
      out << QString::number(ds.Fields()[0]->AsInteger());
  });
  return out;
}

}  // namespace

// ---- the run selection of a range ----

QString TWLogRange::KeyList() const { return wmmIsKeyList(Keys) ? WCheckedKeyList(Keys) : QString(); }

// Without a usable list the runs found become the selection; otherwise they go behind it, so "7,9"
// and a found 12 give "7,9,12". Duplicates are not removed: the months passed should lie outside
// those the list covers, as they do in the two range setters.
void TWLogRange::AddLogsOfMonths(int fromMonth, int toMonth) {
  const QString sql = kind_ == Main ? QStringLiteral(
                                          "ml_Key from _WMainLog where (ml_Month >= ?) and (ml_Month <= ?) "
                                          "order by ml_DateTime")
                                    : QStringLiteral(
                                          "bpl_Key from _WBPLog where (bpl_Month >= ?) and (bpl_Month <= ?) "
                                          "order by bpl_DateTime");
  const QStringList added = wmmKeys(sql, fromMonth, toMonth);
  if (added.isEmpty())
    return;
  const QString list = KeyList();
  Keys = list.isEmpty() ? added.join(QLatin1Char(',')) : list + QLatin1Char(',') + added.join(QLatin1Char(','));
}

// The months are tested in the database, and the query also puts the kept keys in order of run
// time, whatever order the list had before. A selection that is no key list skips the query and
// ends as "AA".
void TWLogRange::KeepLogsInRange(int fromMonth, int toMonth) {
  const QString list = KeyList();
  QStringList kept;
  if (!list.isEmpty()) {
    const QString sql =
        kind_ == Main ? QStringLiteral(
                            "ml_Key from _WMainLog where (ml_Month >= ?) and (ml_Month <= ?) and (ml_Key in (%1)) "
                            "order by ml_DateTime")
                            .arg(list)
                      : QStringLiteral(
                            "bpl_Key from _WBPLog where (bpl_Month >= ?) and (bpl_Month <= ?) and (bpl_Key in (%1)) "
                            "order by bpl_DateTime")
                            .arg(list);
    kept = wmmKeys(sql, fromMonth, toMonth);
  }
  Keys = kept.isEmpty() ? QStringLiteral("AA") : kept.join(QLatin1Char(','));
}

// With months 3 to 6 and a key list, a start of 5 keeps the runs of 5 to 6, and a start of 1 adds
// those of 1 to 2. A start of 8 asks for months 8 to 6, which match nothing, so the selection
// falls back to "AA". In single-month mode the old list belongs to another month altogether and is
// dropped.
void TWLogRange::SetRangeStart(int month) {
  if (month == StartMonth)
    return;
  if (wmmIsKeyList(Keys) && !SingleMonth) {
    if (StartMonth < month)
      KeepLogsInRange(month, EndMonth);
    else
      AddLogsOfMonths(month, StartMonth - 1);
  } else {
    Keys = QStringLiteral("AA");
  }
  // Set last, because the branches above compare with the old start.
  StartMonth = month;
  if (SingleMonth)
    EndMonth = month;
}

// With months 3 to 6 and a key list, an end of 4 keeps the runs of 3 to 4, and an end of 8 adds
// those of 7 to 8. An unchanged end leaves the selection as it is.
void TWLogRange::SetRangeEnd(int month) {
  if (month == EndMonth)
    return;
  if (wmmIsKeyList(Keys)) {
    if (month < EndMonth)
      KeepLogsInRange(StartMonth, month);
    else
      AddLogsOfMonths(EndMonth + 1, month);
  } else {
    Keys = QStringLiteral("AA");
  }
  EndMonth = month;
}

// Switching on ignores the month passed and pulls the end back to the start: 3 to 6 becomes 3 to
// 3, and a key list keeps the runs of month 3. Switching off with month 6 adds the runs of 4 to 6
// to such a list.
void TWLogRange::SetSingleMonth(bool single, int month) {
  SingleMonth = single;
  if (single)
    month = StartMonth;
  SetRangeEnd(month);
}

// ---- the end month ----

void TWEndMonthFrame::AfterConstruction() {
  TWMonthFrame::AfterConstruction();
  SetName(QStringLiteral("WEndMonthFrame"));
  SetHeight(60);
  cb_SingleMonth = PlaceCaptioned<TCheckBox>(this, this, "cb_SingleMonth", "گزارش فقط از یک ماه", 20, 36, 272);
  cb_SingleMonth->OnClick = [this](TObject* s) { cb_SingleMonthClick(s); };
}

// The old links are dropped first, so the closing click call reaches just those frames that have
// registered again by then.
void TWEndMonthFrame::SetRange(bool singleMonth, int setupKind, int limitMonth, int month) {
  MainFrame = nullptr;
  BPFrame = nullptr;
  Setup(setupKind, month, limitMonth);
  cb_SingleMonth->SetChecked(singleMonth);
  cb_SingleMonthClick(cb_SingleMonth);
}

bool TWEndMonthFrame::IsSingleMonth() const { return cb_SingleMonth->Checked(); }

// One frame of each kind is held; a later one of the same kind takes the place of the earlier.
bool TWEndMonthFrame::RegisterNeighbour(TControl* control) {
  if (auto* m = dynamic_cast<TWMMMainParamsFrame*>(control)) {
    MainFrame = m;
    return true;
  }
  if (auto* b = dynamic_cast<TWMMBPParamsFrame*>(control)) {
    BPFrame = b;
    return true;
  }
  return false;
}

std::vector<IWMonthRangeFollower*> TWEndMonthFrame::linked() const {
  std::vector<IWMonthRangeFollower*> out;
  if (MainFrame)
    out.push_back(MainFrame);
  if (BPFrame)
    out.push_back(BPFrame);
  return out;
}

void TWEndMonthFrame::NotifyMonth() {
  const int m = GetMonth();
  for (IWMonthRangeFollower* f : linked())
    f->SetRangeEnd(m);
}

// The month controls are disabled in single-month mode and SetSingleMonth takes the end from the
// start month, so their content needs no check.
void TWEndMonthFrame::Validate() {
  if (!IsSingleMonth())
    TWMonthFrame::Validate();
}

// SetRange calls this itself, so the controls and frames agree with the box even if setting its
// state raises no click. Running it again with the same values does not move the range.
void TWEndMonthFrame::cb_SingleMonthClick(TObject*) {
  const bool single = IsSingleMonth();
  TControl* monthControls[] = {cb_Month, lbl_Month, lbl_Year, pnl_Year, ud_Year};
  for (TControl* c : monthControls)
    c->SetEnabled(!single);
  const int m = GetMonth();
  for (IWMonthRangeFollower* f : linked())
    f->SetSingleMonth(single, m);
}

// ---- the two range frames ----

template <class Base>
template <class F>
void TWMMRangeFrameT<Base>::onRange(F&& f) {
  // The frame's own text is the master copy, since the selection dialogs write to it directly. It
  // is loaded into range_ before each change and written back after, and the base's Month then
  // follows the start month. Changing range_.Keys outside this method would be lost at the next
  // call.
  QString& keys = LogKeys();
  range_.Keys = keys.isEmpty() ? QStringLiteral("AA") : keys;
  f(range_);
  keys = range_.Keys;
  this->Month = range_.StartMonth;
}

template <class Base>
void TWMMRangeFrameT<Base>::SetRangeStart(int month) {
  onRange([&](TWLogRange& r) { r.SetRangeStart(month); });
}
template <class Base>
void TWMMRangeFrameT<Base>::SetRangeEnd(int month) {
  onRange([&](TWLogRange& r) { r.SetRangeEnd(month); });
}
template <class Base>
void TWMMRangeFrameT<Base>::SetSingleMonth(bool single, int month) {
  onRange([&](TWLogRange& r) { r.SetSingleMonth(single, month); });
}
template <class Base>
void TWMMRangeFrameT<Base>::AddLogsOfMonths(int fromMonth, int toMonth) {
  onRange([&](TWLogRange& r) { r.AddLogsOfMonths(fromMonth, toMonth); });
}
template <class Base>
void TWMMRangeFrameT<Base>::KeepLogsInRange(int fromMonth, int toMonth) {
  onRange([&](TWLogRange& r) { r.KeepLogsInRange(fromMonth, toMonth); });
}

// The template bodies stand in this .cpp, so other sources link against these two instantiations;
// a further base class needs its own line here.
template class TWMMRangeFrameT<TWMainParamsFrame>;
template class TWMMRangeFrameT<TWBPParamsFrame>;

// ---- the salary runs of a range ----

void TWMMMainParamsFrame::AfterConstruction() {
  TWMainParamsFrame::AfterConstruction();
  btn_MainLogs->OnClick = [this](TObject*) { btn_MMMainLogsClick(); };
}

void TWMMMainParamsFrame::btn_MMMainLogsClick() {
  // The dialog works on a copy, so a selection that returns false leaves MainLogKeys untouched.
  QString keys = MainLogKeys;
  if (!TWMainLogsCDSFrame::SelectLogs(range_.StartMonth, range_.EndMonth, keys))
    return;
  MainLogKeys = keys.isEmpty() ? QStringLiteral("AA") : keys;
}

// ---- back pay of one month ----

void TWBPParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetName(QStringLiteral("WBPParamsFrame"));
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 420, 118);
  lbl_RTMainState = PlaceCaptioned<TLabel>(this, this, "lbl_RTMainState", "وضعیت اطلاعات اصلی حقوق", 250, 10, 162);
  cb_RTMainState = PlaceControl<TComboBox>(this, this, "cb_RTMainState", 10, 6, 236, 24);
  cb_RTMainState->SetStyle(csDropDownList);
  for (const char* item : {"آخرين حقوق ثبت شده", "تفاوت ناشي از معوقه", "وضعيت پيش از معوقه"})
    cb_RTMainState->Items()->Add(wmmText(item));
  cb_RTMainState->SetItemIndex(0);
  cb_HasBPData = PlaceCaptioned<TCheckBox>(this, this, "cb_HasBPData", "فقط رکوردهای دارای سابقه معوقه بازنمایی شوند",
                                           10, 36, 402);
  bln_BPLogs = PlaceCaptioned<TButton>(this, this, "bln_BPLogs", "انتخاب سوابق اجرای محاسبه معوقه", 190, 66, 222);
  bln_BPLogs->SetHeight(26);
  bln_BPLogs->OnClick = [this](TObject*) { bln_BPLogsClick(); };
  clb_HasArtCtrl = PlaceControl<TZfdCheckListBox>(this, this, "clb_HasArtCtrl", 10, 62, 150, 44);
  clb_HasArtCtrl->SetColumns(2);
  for (const char* item : {"سند شده", "سند نشده"})
    clb_HasArtCtrl->Items()->Add(wmmText(item));
  clb_HasArtCtrl->SetCheckedBits(3);
}

// The range variant overrides this and keeps the runs that still fit the new months.
void TWBPParamsFrame::SetMonth(int month) {
  Month = month;
  BPLogKeys = QStringLiteral("AA");
}

void TWBPParamsFrame::SetParams(const TWBPParams& p) {
  cb_RTMainState->SetItemIndex(p.MainState);
  BPLogKeys = p.BPLogKeys.isEmpty() ? QStringLiteral("AA") : p.BPLogKeys;
  cb_HasBPData->SetChecked(p.BPDataOnly);
  clb_HasArtCtrl->SetCheckedBits(quint32(p.BPArtStates) & 3u);
}

void TWBPParamsFrame::GetParams(TWBPParams& p) const {
  // With nothing selected the index is -1, which would become 255 in a uint8_t; it is raised to 0
  // first.
  p.MainState = uint8_t(std::max(0, cb_RTMainState->ItemIndex()));
  p.BPLogKeys = BPLogKeys.isEmpty() ? QStringLiteral("AA") : BPLogKeys;
  p.BPDataOnly = cb_HasBPData->Checked();
  p.BPArtStates = int(clb_HasArtCtrl->GetCheckedBits() & 3u);
}

void TWBPParamsFrame::Validate() const { TWageVQParams::CheckStatesChecked(clb_HasArtCtrl); }

void TWBPParamsFrame::bln_BPLogsClick() {
  int start = Month, end = Month;
  QString keys = BPLogKeys;
  if (TWBPLogsCDSFrame::SelectLogs(start, end, true, keys))
    BPLogKeys = keys.isEmpty() ? QStringLiteral("AA") : keys;
}

// ---- the back-pay runs of a range ----

void TWMMBPParamsFrame::bln_BPLogsClick() {
  // The click handler set by the base calls this method virtually, so the button needs no new
  // handler here.
  int start = range_.StartMonth, end = range_.EndMonth;
  QString keys = BPLogKeys;
  if (TWBPLogsCDSFrame::SelectLogs(start, end, true, keys))
    BPLogKeys = keys.isEmpty() ? QStringLiteral("AA") : keys;
}
