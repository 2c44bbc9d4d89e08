/*
 * Builds three parameter frames in code and moves values between their controls and the parameter
 * objects. A dialog loads a frame with SetParams, calls Validate after the edit and then
 * GetParams. In the one-person frame Validate also does work: it resolves the typed number to a
 * record key, which GetParams merely copies, so the order matters there. The chooser buttons write
 * into the same edits and fields that SetParams fills, and a chooser that returns false changes
 * nothing.
 */
#include "payroll/worksheets/ui/WFixParamsFrames.h"

#include "controls/ZfdCheckListBox.h"
#include "payroll/logs/ui/WLogsCDSFrames.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixSelDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TWFixParamsFrame, TFrame, CreatableFactory<TWFixParamsFrame>(),
                   [](TClassBuilder<TWFixParamsFrame>& b) {
                     b.Method("btn_PNumClick", &TWFixParamsFrame::btn_PNumClick);
                   })
VIVUR_DEFINE_CLASS(TWMstFixParamsFrame, TFrame, CreatableFactory<TWMstFixParamsFrame>(),
                   [](TClassBuilder<TWMstFixParamsFrame>& b) {
                     b.Method("btn_PNumClick", &TWMstFixParamsFrame::btn_PNumClick);
                   })
VIVUR_DEFINE_CLASS(TWBP_Fix_ParamsFrame, TFrame, CreatableFactory<TWBP_Fix_ParamsFrame>(),
                   [](TClassBuilder<TWBP_Fix_ParamsFrame>& b) {
                     b.Method("btn_BPLogsClick", &TWBP_Fix_ParamsFrame::btn_BPLogsClick);
                   })

namespace {

QString wfpText(const char* s) { return QString::fromUtf8(s); }

TButton* wfpChooserButton(TFrame* f, const char* name, int left, int top) {
  auto* b = PlaceControl<TButton>(f, f, name, left, top, 26, 24);
  b->SetCaption(QStringLiteral("..."));
  b->SetHint(wfpText(SWFixSelCaption));
  b->SetShowHint(true);
  return b;
}

}  // namespace

// Collects the digits and drops all other characters, turning digits of other scripts into ASCII
// by their value: "۱۲-۳" gives 123. A number too long for 64 bits also gives 0, because toLongLong
// returns 0 when it fails.
int64_t WFixNumOf(const TEdit* edit) {
  QString digits;
  for (QChar c : edit->GetText())
    if (c.isDigit())
      digits += QChar(u'0' + c.digitValue());
  return digits.isEmpty() ? 0 : digits.toLongLong();
}

// Zero and negative numbers show as an empty edit, which WFixNumOf reads back as 0, so an unset
// number survives the round trip.
void SetWFixNum(TEdit* edit, int64_t num) { edit->SetText(num > 0 ? QString::number(num) : QString()); }

// ---- the personnel range ----

void TWFixParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 92);
  lbl_StPNum = PlaceCaptioned<TLabel>(this, this, "lbl_StPNum", "محدوده شماره پرسنلی - از", 300, 10, 170);
  edt_StPNum = PlaceControl<TEdit>(this, this, "edt_StPNum", 196, 8, 100, 24);
  btn_StPNum = wfpChooserButton(this, "btn_StPNum", 166, 8);
  lbl_EndPNum = PlaceCaptioned<TLabel>(this, this, "lbl_EndPNum", "تا", 136, 10, 24);
  edt_EndPNum = PlaceControl<TEdit>(this, this, "edt_EndPNum", 36, 8, 96, 24);
  btn_EndPNum = wfpChooserButton(this, "btn_EndPNum", 6, 8);
  lbl_NameSrch = PlaceCaptioned<TLabel>(this, this, "lbl_NameSrch", "عبارت جستجو در نام خانوادگی، نام", 270, 40, 200);
  edt_NameSrch = PlaceControl<TEdit>(this, this, "edt_NameSrch", 6, 38, 260, 24);
  cb_StartOnly = PlaceCaptioned<TCheckBox>(this, this, "cb_StartOnly", "جستجو فقط در ابتدای عبارت", 6, 66, 260);
  btn_StPNum->OnClick = [this](TObject* s) { btn_PNumClick(s); };
  btn_EndPNum->OnClick = [this](TObject* s) { btn_PNumClick(s); };
}

void TWFixParamsFrame::Validate() const {
  // An end left empty reads as 0 and is not compared: 500 to 100 is refused, while 500 to empty
  // and 500 to 500 pass.
  const int64_t from = WFixNumOf(edt_StPNum), to = WFixNumOf(edt_EndPNum);
  if (from > 0 && to > 0 && from > to)
    throw Exception(wfpText(SWBadFixNumRange));
}

void TWFixParamsFrame::GetParams(TWFixParams& p) const {
  p.FromNum = WFixNumOf(edt_StPNum);
  p.ToNum = WFixNumOf(edt_EndPNum);
  p.NameSearch = edt_NameSrch->GetText();
  p.SearchFromStart = cb_StartOnly->Checked();
}

void TWFixParamsFrame::SetParams(const TWFixParams& p) {
  SetWFixNum(edt_StPNum, p.FromNum);
  SetWFixNum(edt_EndPNum, p.ToNum);
  edt_NameSrch->SetText(p.NameSearch);
  cb_StartOnly->SetChecked(p.SearchFromStart);
}

void TWFixParamsFrame::btn_PNumClick(TObject* Sender) {
  // One handler serves both buttons; a sender other than the end button, null included, means the
  // start edit.
  TEdit* edit = Sender == btn_EndPNum ? edt_EndPNum : edt_StPNum;
  int64_t num = WFixNumOf(edit);
  int key = 0;
  // num takes the typed number into the chooser and brings the chosen one back. The key is
  // dropped, because a range is kept as numbers.
  if (TWFixSelDlg::ChooseFix(WAllDeptsRepFacility, num, key))
    SetWFixNum(edit, num);
}

// ---- one person ----

void TWMstFixParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 420, 36);
  lbl_PNum = PlaceCaptioned<TLabel>(this, this, "lbl_PNum", "گزارش یکی از پرسنل - شماره پرسنلی", 196, 10, 216);
  edt_PNum = PlaceControl<TEdit>(this, this, "edt_PNum", 40, 8, 150, 24);
  btn_PNum = wfpChooserButton(this, "btn_PNum", 10, 8);
  btn_PNum->OnClick = [this](TObject* s) { btn_PNumClick(s); };
}

// Resolves the typed number to fixKey_ for the month set by SetMonth, so it is not const and must
// run before GetParams. The edit and the key are written last: a throw or an abort on the way
// leaves both as they were.
void TWMstFixParamsFrame::Validate() {
  int64_t num = WFixNumOf(edt_PNum);
  if (num <= 0)
    throw Exception(wfpText(SWFixNumMissing));
  // Before the first SetParams there is no parameter object to ask, so fixed defaults stand in for
  // it.
  const int facility = params_ ? params_->GetFacility() : WAllDeptsRepFacility;
  const int deptKind = params_ ? params_->GetDeptColumnKind() : 0;
  int key = 0;
  // A question the user declines aborts silently.
  TWDataPatDD_DM::CheckFixNumForMonth(num, key, month_, facility, deptKind);
  // The month check can come back without a key. The number is then looked up without the month,
  // and only when that fails too is the person reported as not found.
  if (key <= 0) {
    int dept = 0;
    if (!TWDataPatDD_DM::FindFixByNum(false, num, key, dept))
      throw Exception(wfpText(SWFixNotFound));
  }
  SetWFixNum(edt_PNum, num);
  fixKey_ = key;
}

void TWMstFixParamsFrame::GetParams(TWMstFixParams& p) const {
  // One person is stored as a range of a single number. The key is the last one set by Validate,
  // the chooser or SetParams, so after typing a new number Validate must run first.
  p.FromNum = p.ToNum = WFixNumOf(edt_PNum);
  p.MasterKey = fixKey_;
}

void TWMstFixParamsFrame::SetParams(TWMstFixParams& p) {
  // Keeps a pointer to the caller's object, not a copy. Validate and the chooser button read it
  // later, so the object must live as long as the frame is in use.
  params_ = &p;
  fixKey_ = p.MasterKey;
  SetWFixNum(edt_PNum, p.FromNum);
}

void TWMstFixParamsFrame::btn_PNumClick(TObject*) {
  int64_t num = WFixNumOf(edt_PNum);
  int key = 0;
  const int facility = params_ ? params_->GetFacility() : WAllDeptsRepFacility;
  const int deptKind = params_ ? params_->GetDeptColumnKind() : 0;
  if (!TWFixSelDlg::SelectFix(QStringLiteral("AA"), QString(), num, key, month_, facility, deptKind))
    return;
  // Number and key change together, so the edit shows the person the key belongs to.
  SetWFixNum(edt_PNum, num);
  fixKey_ = key;
}

// ---- back pay of persons ----

void TWBP_Fix_ParamsFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 420, 96);
  lbl_Note = PlaceCaptioned<TLabel>(this, this, "lbl_Note",
                                    "فقط سوابق معوقه اجراهای انتخاب شده در محدوده ماهها بازنمایی میشوند", 10, 8, 402);
  btn_BPLogs = PlaceCaptioned<TButton>(this, this, "btn_BPLogs", "انتخاب سوابق اجرای محاسبه معوقه", 190, 36, 222);
  btn_BPLogs->SetHeight(26);
  btn_BPLogs->OnClick = [this](TObject* s) { btn_BPLogsClick(s); };
  clb_HasArtCtrl = PlaceControl<TZfdCheckListBox>(this, this, "clb_HasArtCtrl", 10, 34, 160, 44);
  clb_HasArtCtrl->SetColumns(2);
  for (const char* item : {"سند شده", "سند نشده"})
    clb_HasArtCtrl->Items()->Add(wfpText(item));
  // 3 is binary 11, so both voucher states start ticked.
  clb_HasArtCtrl->SetCheckedBits(3);
}

void TWBP_Fix_ParamsFrame::Validate() const { TWageVQParams::CheckStatesChecked(clb_HasArtCtrl); }

// The months and the log keys have no controls here; they live in the frame's fields, written by
// SetParams and by the log chooser.
void TWBP_Fix_ParamsFrame::GetParams(TWBP_Fix_Params& p) const {
  p.FromMonth = FromMonth;
  p.ToMonth = ToMonth;
  p.BPLogKeys = BPLogKeys;
  p.BPArtStates = int(clb_HasArtCtrl->GetCheckedBits() & 3u);
}

void TWBP_Fix_ParamsFrame::SetParams(const TWBP_Fix_Params& p) {
  FromMonth = p.FromMonth;
  ToMonth = p.ToMonth;
  BPLogKeys = p.BPLogKeys;
  // The list has two items, so the mask keeps two bits: 7 becomes 3, and 4 becomes 0, with nothing
  // ticked.
  clb_HasArtCtrl->SetCheckedBits(quint32(p.BPArtStates) & 3u);
}

void TWBP_Fix_ParamsFrame::btn_BPLogsClick(TObject*) {
  // The chooser works on copies, so the months and the keys are replaced together or not at all.
  int from = FromMonth, to = ToMonth;
  QString keys = BPLogKeys;
  if (!TWBPLogsCDSFrame::SelectLogs(from, to, false, keys))
    return;
  FromMonth = from;
  ToMonth = to;
  BPLogKeys = keys;
}
