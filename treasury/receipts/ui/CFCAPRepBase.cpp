/*
 * Gives the entity reports their common handling of the master entity, of the code edits and of
 * the print range page. A report reaches its master through CFCAPMaster, which the other helpers
 * build on; a screen opens on one entity by key, while a print works on a range of codes with the
 * key at 0. Typed codes go through ResolveCFCAPCode, which returns the key and puts the resolved
 * code back in the edit. The range page must be built by buildRange before it is loaded, checked
 * or saved, because that call also settles whether the indentation controls exist.
 */
#include "treasury/receipts/ui/CFCAPRepBase.h"

#include "accounting/ledgers/ui/TransMDRep.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ReportCDSFrame.h"

VIVUR_DEFINE_CLASS(TCFCAPPrnRangeFrame, TFrame, nullptr, [](TClassBuilder<TCFCAPPrnRangeFrame>&) {})

TMstCFCAPParams& CFCAPMaster(TTransMDRepParams& p) {
  using namespace transmdreps;
  // Works only for parameters whose CreateMasterParams makes a TMstCFCAPParams; anything else is a
  // programming error and raises.
  auto* m = dynamic_cast<TMstCFCAPParams*>(&p.MasterParams());
  if (!m)
    throw Exception(QStringLiteral("Sys Error: the report's masters are not entities"));
  return *m;
}

void SetCFCAPMaster(TTransMDRepParams& p, int key) {
  using namespace transmdreps;
  TMstCFCAPParams& m = CFCAPMaster(p);
  m.SetPackKey(key);
  // The key is tested again after the lookup: a positive key that finds no entity shows up as a
  // MstKey that is not positive.
  if (key <= 0 || m.MstKey <= 0)
    fail(u(SCFCAPGone));
}

int CFCAPCurrentAccKey(TDataSet* master) { return transmdreps::currentInt(master, "cfcap_AccKey"); }

int CFCAPCurrentDetKey(TDataSet* master) {
  using namespace transmdreps;
  // The first positive key in field order wins: with 0, 0, 37, 0, 52 the answer is 37.
  for (const char* f : {"cfcap_Det1Key", "cfcap_Det2Key", "cfcap_Det3Key", "cfcap_Det4Key", "cfcap_Det5Key"})
    if (const int key = currentInt(master, f); key > 0)
      return key;
  return 0;
}

QString CFCAPCurrentName(TDataSet* master) {
  // A null, closed or empty dataset, or one without the field, gives an empty name.
  const TField* f =
      master && master->Active() && !master->IsEmpty() ? master->FindField(QStringLiteral("cfcap_Name")) : nullptr;
  return f ? f->AsString() : QString();
}

void RunCFCAPReportModal(TReportCDSFrame* frame, TTransMDRepParams& params, int accPackKey) {
  // The guard takes ownership of the frame before anything can raise, so the caller must not use
  // or free the frame after this call. The parameters usually belong to that frame and go with it.
  struct Free {
    TReportCDSFrame* f;
    ~Free() { f->Free(); }
  } guard{frame};
  SetCFCAPMaster(params, accPackKey);
  // A report that is not prepared opens no window; the frame is still freed.
  if (frame->PrepareReport(false))
    frame->ShowModalFrame();
}

void SetCFCAPStepHints(TReportCDSFrame* frame) {
  using namespace transmdreps;
  if (frame->btn_NextPage)
    frame->btn_NextPage->SetHint(u(SCFCAPNextHint));
  if (frame->btn_PrevPage)
    frame->btn_PrevPage->SetHint(u(SCFCAPPriorHint));
}

TZfdCodeEdit* CFCAPCodeEdit(TComponent* owner, TWinControl* parent, const char* name, int top) {
  using namespace transmdreps;
  auto* e = PlaceControl<TZfdCodeEdit>(owner, parent, name, kWidth - 400, top, 180, 24);
  if (TZfdNoDataEllipsisBtn* b = e->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(u("انتخاب نهاد دريافت و پرداخت"));
    // The edit changes only when the tree reports a selection; otherwise the typed code stays.
    b->OnClick = [e](TObject*) {
      QString code = e->GetCode();
      int key = 0;
      if (TCFCAccPackSelectByTree::SelectByCode(code, key))
        e->SetCode(code);
    };
  }
  return e;
}

int ResolveCFCAPCode(TZfdCodeEdit* edit) {
  using namespace transmdreps;
  // Spaces around the code are dropped first, so an edit holding only spaces counts as empty.
  QString code = edit->GetCode().trimmed();
  if (code.isEmpty())
    fail(u(SCFCAPNoAccPack));
  int key = 0;
  // The lookup takes both arguments by reference: it may change the code as well as fill the key,
  // hence the write back to the edit.
  RequireCFCDocsDD().SelectAccPackByCode(code, key);
  edit->SetCode(code);
  return key;
}

// ---- the print range page ----

int TCFCAPPrnRangeFrame::buildRange(bool withIndent) {
  using namespace transmdreps;
  indent_ = withIndent;
  SetBounds(0, 0, kWidth, kHeight);
  lbl_StCode = label(this, this, "lbl_StCode", "محدوده كد نهاد - از", 10);
  edt_StCode = CFCAPCodeEdit(this, this, "edt_StCode", 10);
  lbl_EndCode = label(this, this, "lbl_EndCode", "تا", 40);
  edt_EndCode = CFCAPCodeEdit(this, this, "edt_EndCode", 40);
  cb_HideEmptyAccPacks = check(this, this, "cb_HideEmptyAccPacks", "نهادهاي فاقد عمليات چاپ نشوند", 76);
  cb_ForceNewPage = check(this, this, "cb_ForceNewPage", "هر نهاد در يك صفحه جداگانه چاپ شود", 102);
  cb_ResetPageNum = check(this, this, "cb_ResetPageNum", "شماره صفحه در هر نهاد از يك آغاز شود", 128);
  cb_ForceNewPage->OnClick = [this](TObject*) { UpdateRangeControls(); };
  // The answer is the top for the next control: 160 without the indentation row, 194 with it,
  // which is 34 further down.
  if (!withIndent)
    return 160;
  lbl_CreLineIndent = label(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)", 160);
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", kWidth - 300, 160, 80, 24);
  edt_CreLineIndent->SetFracCount(1);
  edt_CreLineIndent->SetMaxLength(5);
  edt_CreLineIndent->SetAsFloat(kDefaultIndent);
  return 194;
}

void TCFCAPPrnRangeFrame::UpdateRangeControls() {
  using namespace transmdreps;
  // Restarting the page numbers makes sense only when each entity starts a page, so the box
  // follows the state of the one above it.
  cb_ResetPageNum->SetEnabled(cb_ForceNewPage->Enabled() && cb_ForceNewPage->Checked());
}

void TCFCAPPrnRangeFrame::SetExcelMode() {
  using namespace transmdreps;
  cb_ForceNewPage->SetEnabled(false);
  cb_ResetPageNum->SetEnabled(false);
  // Without the indentation row these two pointers are null.
  if (indent_) {
    lbl_CreLineIndent->SetEnabled(false);
    edt_CreLineIndent->SetEnabled(false);
  }
}

void TCFCAPPrnRangeFrame::LoadRange(TTransMDRepParams& p) { LoadRange(p, CFCAPMaster(p)); }

void TCFCAPPrnRangeFrame::LoadRange(TBaseTransMDRepParams& p, TMstCFCAPParams& m) {
  edt_StCode->SetCode(m.FromCode);
  edt_EndCode->SetCode(m.ToCode);
  // The box says hide while the parameter says print, so the value is inverted here and again in
  // SaveRange.
  cb_HideEmptyAccPacks->SetChecked(!p.PrintEmptyMasters());
  cb_ForceNewPage->SetChecked(p.EachMasterInNewPage());
  cb_ResetPageNum->SetChecked(p.ResetPageNum());
  if (indent_)
    edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
  UpdateRangeControls();
}

void TCFCAPPrnRangeFrame::CheckRange() const {
  using namespace transmdreps;
  const QString st = edt_StCode->GetCode(), end = edt_EndCode->GetCode();
  // Codes are compared as text, character by character: "10" to "9" passes and "9" to "10" is
  // refused. An empty end leaves the range open and skips the test.
  if (!st.isEmpty() && !end.isEmpty() && QString::compare(st, end, Qt::CaseSensitive) > 0)
    fail(u(SCFCAPBadPrnRange));
  if (!indent_)
    return;
  const long double indent = edt_CreLineIndent->GetAsFloat();
  // Both limits are themselves allowed values.
  if (indent < kMinIndent || indent > kMaxIndent)
    fail(FormatV(u(SBadCreLineIndent), kMinIndent, kMaxIndent));
}

void TCFCAPPrnRangeFrame::SaveRange(TTransMDRepParams& p) const { SaveRange(p, CFCAPMaster(p)); }

void TCFCAPPrnRangeFrame::SaveRange(TBaseTransMDRepParams& p, TMstCFCAPParams& m) const {
  // Key 0 marks the master as a range of codes rather than one entity, and the content pages test
  // for it before showing FromCode.
  m.MstKey = 0;
  m.FromCode = edt_StCode->GetCode();
  m.ToCode = edt_EndCode->GetCode();
  // The new page box is disabled only by SetExcelMode, so a spreadsheet export keeps the stored
  // page and indentation settings untouched.
  if (cb_ForceNewPage->Enabled()) {
    p.SetEachMasterInNewPage(cb_ForceNewPage->Checked());
    p.SetResetPageNum(cb_ResetPageNum->Checked());
    if (indent_)
      p.SetCreLineIndent(double(edt_CreLineIndent->GetAsFloat()));
  }
  p.SetPrintEmptyMasters(!cb_HideEmptyAccPacks->Checked());
}
