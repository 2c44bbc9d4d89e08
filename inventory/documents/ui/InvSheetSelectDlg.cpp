#include "inventory/documents/ui/InvSheetSelectDlg.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TInvSheetSelectDlg, TForm, nullptr, [](TClassBuilder<TInvSheetSelectDlg>& b) {
  b.Method("cb_FYChange", &TInvSheetSelectDlg::cb_FYChange);
  b.Method("rb_DeptsClick", &TInvSheetSelectDlg::rb_DeptsClick);
  b.Method("cb_DeptsChange", &TInvSheetSelectDlg::cb_DeptsChange);
  b.Method("cb_DateSrchKindChange", &TInvSheetSelectDlg::cb_DateSrchKindChange);
  b.Method("btn_NextPrevClick", &TInvSheetSelectDlg::btn_NextPrevClick);
  b.Method("btn_DisplayArtClick", &TInvSheetSelectDlg::btn_DisplayArtClick);
  b.Method("FormCloseQuery", &TInvSheetSelectDlg::FormCloseQuery);
})

namespace {

QString sheetSelText(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& sheetSelApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: no session"));
  return *a;
}

// The facilities that let a picker leave the user's department and the
// current fiscal year.
constexpr int kSheetSelOtherDepts = 216;
constexpr int kSheetSelOtherYears = 215;

}  // namespace

// ---- the parameters ----

TInvSheetSelectParams::TInvSheetSelectParams() {
  if (TAccCltApp* a = AccCltApp())
    Dept = a->GetUserInf().Dept;
}

void TInvSheetSelectParams::SetFiscalYear(int index) {
  const TSysInf& inf = sheetSelApp().SysInf();
  FYStart = inf.GetFiscalYearStart(index);
  FYEnd = TDateTime(int(inf.NextFiscalYearStart(FYStart)) - 1);
}

void TInvSheetSelectParams::AssignSheet(const TInvSheetSelectParams& s, bool withYear) {
  Series = s.Series;
  Num = s.Num;
  ArtDate = s.ArtDate;
  ArtDesc = s.ArtDesc;
  LastInDate = s.LastInDate;
  FixedFY = s.FixedFY;
  AllDepts = s.AllDepts;
  Dept = s.Dept;
  FixedDept = s.FixedDept;
  if (withYear) {
    FYStart = s.FYStart;
    FYEnd = s.FYEnd;
  }
}

// ---- the dialog ----

TInvSheetSelectDlg::TInvSheetSelectDlg(TComponent* owner, std::unique_ptr<TInvSheetSelectParams> params,
                                       const TTexts& texts)
    : TForm(owner), params_(std::move(params)), texts_(texts) {}

TInvSheetSelectDlg::~TInvSheetSelectDlg() = default;

void TInvSheetSelectDlg::PlaceRange(int top) {
  lbl_ArtRangeTitle = PlaceCaptioned<TLabel>(this, this, "lbl_ArtRangeTitle", "محدوده برگهها", 420, top, 90);
  lbl_ArtRange = PlaceControl<TLabel>(this, this, "lbl_ArtRange", 10, top, 400, 40);
}

void TInvSheetSelectDlg::PlaceFiscalYear(int top) {
  lbl_FY = PlaceCaptioned<TLabel>(this, this, "lbl_FY", "انتخاب برگه از سال مالي", 330, top + 2, 180);
  cb_FY = PlaceControl<TComboBox>(this, this, "cb_FY", 170, top, 150, 24);
  cb_FY->OnChange = [this](TObject* s) { cb_FYChange(s); };
}

void TInvSheetSelectDlg::PlaceDateSearch(int top) {
  cb_DateSrchKind = PlaceControl<TComboBox>(this, this, "cb_DateSrchKind", 330, top, 180, 24);
  cb_DateSrchKind->Items()->Add(sheetSelText(SSheetSelectFirstInDate));
  cb_DateSrchKind->Items()->Add(sheetSelText(SSheetSelectLastInDate));
  cb_DateSrchKind->SetItemIndex(0);
  cb_DateSrchKind->OnChange = [this](TObject* s) { cb_DateSrchKindChange(s); };
  edt_ArtDate = PlaceControl<TZfdDateEdit>(this, this, "edt_ArtDate", 170, top, 150, 24);
  // After the calendar's choice: leaving the field searches the date.
  if (auto* calendar = edt_ArtDate->CalenderBtn())
    calendar->OnClick = [this](TObject*) {
      edt_ArtDate->SetFocus();
      edt_ArtDate->setModified(true);
    };
}

void TInvSheetSelectDlg::PlaceDepts(int top, int height, const char* caption) {
  gb_Dept = PlaceControl<TGroupBox>(this, this, "gb_Dept", 10, top, 150, height);
  if (caption)
    gb_Dept->SetCaption(sheetSelText(caption));
  rb_AllDepts = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_AllDepts", "تمام بخشها", 8, 18, 134);
  rb_SingleDept = PlaceCaptioned<TRadioButton>(this, gb_Dept, "rb_SingleDept", "فقط بخش", 8, 38, 134);
  cb_Depts = PlaceControl<TComboBox>(this, gb_Dept, "cb_Depts", 8, 58, 134, 22);
  rb_AllDepts->OnClick = rb_SingleDept->OnClick = [this](TObject* s) { rb_DeptsClick(s); };
  cb_Depts->OnChange = [this](TObject* s) { cb_DeptsChange(s); };
}

void TInvSheetSelectDlg::PlaceDescription(int top) {
  gb_ArtDesc = PlaceControl<TGroupBox>(this, this, "gb_ArtDesc", 10, top, 500, 100);
  gb_ArtDesc->SetCaption(sheetSelText(" شرح عمومي برگه "));
  lbl_ArtDesc = PlaceControl<TLabel>(this, gb_ArtDesc, "lbl_ArtDesc", 8, 20, 484, 72);
  lbl_ArtDesc->SetWordWrap(true);
}

void TInvSheetSelectDlg::PlaceButtons(int width, int height) {
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  auto button = [this, height](const char* name, const char* caption, int left) {
    auto* b = MakeControl<TBitBtn>(this, this, QString::fromLatin1(name));
    b->SetBounds(left, height - 38, 90, 28);
    b->SetCaption(sheetSelText(caption));
    return b;
  };
  btn_Prev = button("btn_Prev", "&قبلي", 210);
  btn_Next = button("btn_Next", "&بعدي", 110);
  btn_DisplayArt = button("btn_DisplayArt", "&ملاحظه برگه", 10);
  btn_Prev->OnClick = btn_Next->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  btn_DisplayArt->OnClick = [this](TObject* s) { btn_DisplayArtClick(s); };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // Leaving an edited field searches it, unless the focus goes to cancel;
  // a failure keeps the focus in the field.
  for (const auto& [edit, search] : searches_) {
    TZfdBaseEdit* e = edit;
    const std::function<bool()> run = search;
    e->OnExit = [this, e, run](TObject*) {
      if (!e->isModified() || ActiveControl() == btn_Cancel)
        return;
      e->setModified(false);
      if (!run())
        e->SetFocus();
    };
  }
}

void TInvSheetSelectDlg::AddSearchField(TZfdBaseEdit* edit, std::function<bool()> search) {
  searches_.emplace_back(edit, std::move(search));
}

bool TInvSheetSelectDlg::DateSearchTakesLast() const { return cb_DateSrchKind->ItemIndex() == 1; }

void TInvSheetSelectDlg::LoadParams() {
  TAccCltApp& app = sheetSelApp();
  TInvSheetSelectParams& p = *params_;
  if (!app.HasRight(kSheetSelOtherDepts)) {
    p.AllDepts = false;
    p.Dept = app.GetUserInf().Dept;
    p.FixedDept = true;
  }
  if (!app.HasRight(kSheetSelOtherYears)) {
    p.ArtDate = app.SysInf().CurFYStart;
    p.FixedFY = true;
  }
  Loading = true;
  app.FillFiscalYearCombo(cb_FY, p.ArtDate);
  cb_FY->SetEnabled(!p.FixedFY);
  lbl_FY->SetEnabled(!p.FixedFY);
  p.SetFiscalYear(cb_FY->ItemIndex());
  (p.AllDepts ? rb_AllDepts : rb_SingleDept)->SetChecked(true);
  app.FillDeptCombo(cb_Depts, p.Dept);
  rb_AllDepts->SetEnabled(!p.FixedDept);
  rb_SingleDept->SetEnabled(!p.FixedDept);
  cb_Depts->SetEnabled(!p.FixedDept && !p.AllDepts);
  LoadFamily(app);
  edt_ArtDate->SetLatinDate(!app.SysInf().IsSolar);
  cb_DateSrchKind->SetItemIndex(p.LastInDate ? 1 : 0);
  const QString seriesNum = p.GetSeriesNumText();
  const bool given = !seriesNum.isEmpty();
  if (given) {
    seriesNumEdit_->SetText(seriesNum);
    SearchSeriesNum(false);
  }
  Loading = false;
  RefreshRange(!given);
}

void TInvSheetSelectDlg::RefreshRange(bool choose) {
  if (Loading)
    return;
  TInvSheetSelectParams& p = *params_;
  TInvSheetSelectParams::TRangeEnd first, last;
  NoSheets = !p.GetRange(first, last);
  const TSysInf& inf = sheetSelApp().SysInf();
  lbl_ArtRange->SetCaption(
      NoSheets ? sheetSelText(texts_.NoSheets)
               : sheetSelText(texts_.Range)
                     .arg(first.SeriesNum, inf.DateToText(first.Date), last.SeriesNum, inf.DateToText(last.Date)));
  if (choose) {
    if (NoSheets) {
      for (const auto& field : searches_) {
        field.first->Clear();
        field.first->setModified(false);
      }
      lbl_ArtDesc->SetCaption(QString());
      p.ClearChoice();
    } else {
      const bool atLast = p.ProposesLast() || DateSearchTakesLast();
      seriesNumEdit_->SetText(atLast ? last.SeriesNum : first.SeriesNum);
      SearchSeriesNum(p.ProposesLast());
    }
  }
  enableEntries(!NoSheets);
}

void TInvSheetSelectDlg::enableEntries(bool on) {
  for (const auto& field : searches_)
    field.first->SetEnabled(on);
  for (TControl* c : std::initializer_list<TControl*>{cb_DateSrchKind, gb_ArtDesc, lbl_ArtDesc, btn_DisplayArt,
                                                      btn_Next, btn_Prev, btn_OK})
    c->SetEnabled(on);
  for (TControl* c : extraEntries_)
    c->SetEnabled(on);
}

void TInvSheetSelectDlg::ShowFound() {
  const TInvSheetSelectParams& p = *params_;
  seriesNumEdit_->SetText(p.GetSeriesNumText());
  ShowFamily();
  edt_ArtDate->SetDate(p.ArtDate);
  for (const auto& field : searches_)
    field.first->setModified(false);
  lbl_ArtDesc->SetCaption(p.ArtDesc);
  NotFound = false;
}

bool TInvSheetSelectDlg::Failed(const QString& message) {
  lbl_ArtDesc->SetCaption(message);
  ShowMessageDlg(message, mtError, MsgBtn(mbOK));
  NotFound = true;
  return false;
}

bool TInvSheetSelectDlg::SearchByDate() {
  const TInvSheetSelectParams& p = *params_;
  const TDateTime date = edt_ArtDate->GetDate();
  const TSysInf& inf = sheetSelApp().SysInf();
  // A date outside the year is refused before anything is read, and OK
  // refuses it again until a search finds.
  if (date < p.FYStart || date > p.FYEnd)
    return Failed(sheetSelText(texts_.DateOutOfFY).arg(inf.DateToText(p.FYStart), inf.DateToText(p.FYEnd)));
  if (!params_->FindByDate(date))
    return Failed(sheetSelText(texts_.DateMissing).arg(inf.DateToText(date)));
  ShowFound();
  return true;
}

void TInvSheetSelectDlg::CheckSelection() {
  if (NoSheets)
    throw Exception(sheetSelText(texts_.NoSheets));
  if (NotFound)
    throw Exception(lbl_ArtDesc->Caption());
}

void TInvSheetSelectDlg::cb_FYChange(TObject*) {
  if (Loading)
    return;
  params_->SetFiscalYear(cb_FY->ItemIndex());
  RefreshRange(true);
}

void TInvSheetSelectDlg::rb_DeptsClick(TObject*) {
  if (Loading)
    return;
  TInvSheetSelectParams& p = *params_;
  p.AllDepts = !rb_SingleDept->Checked();
  if (!p.AllDepts && cb_Depts->ItemIndex() >= 0)
    p.Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  cb_Depts->SetEnabled(!p.AllDepts && !p.FixedDept);
  RefreshRange(true);
}

void TInvSheetSelectDlg::cb_DeptsChange(TObject*) {
  if (Loading)
    return;
  if (cb_Depts->ItemIndex() >= 0)
    params_->Dept = TInvVQParams::SelectedComboKey(cb_Depts);
  RefreshRange(true);
}

void TInvSheetSelectDlg::cb_DateSrchKindChange(TObject*) {
  params_->LastInDate = DateSearchTakesLast();
  if (!Loading && edt_ArtDate->GetDate() > 0)
    SearchByDate();
}

void TInvSheetSelectDlg::btn_NextPrevClick(TObject* Sender) {
  const bool next = Sender == btn_Next;
  if (params_->ChosenKey() < 1)
    return;
  if (params_->FindNeighbour(next))
    ShowFound();
  else
    ShowMessageDlg(sheetSelText(next ? texts_.NoNext : texts_.NoPrev), mtError, MsgBtn(mbOK));
}

void TInvSheetSelectDlg::btn_DisplayArtClick(TObject*) {
  if (NoSheets) {
    ShowMessageDlg(sheetSelText(texts_.NoSheets), mtError, MsgBtn(mbOK));
    return;
  }
  if (BrowseSheet())
    ShowFound();
}

void TInvSheetSelectDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  for (const auto& [edit, search] : searches_)
    if (edit->isModified()) {
      edit->setModified(false);
      if (!search()) {
        edit->SetFocus();
        CanClose = false;
        return;
      }
    }
  try {
    CheckSelection();
  } catch (const Exception& e) {
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}
