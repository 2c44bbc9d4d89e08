/*
 * Builds and runs the modal form that collects the options for automatically generating purchase
 * request entries. Control enters at ExecAutoPreTransDlg, which hands RunDialog two callbacks:
 * Start copies the parameters into the controls and Save copies the controls back. In between, the
 * pickers fill in codes or keys, and the source combo decides which group of inputs is enabled. On
 * OK, FormCloseQuery runs checkChoices, which both validates the input and turns the typed stock
 * and centre codes into the keys that Save reads. Save therefore depends on that check having run
 * first.
 */
#include "inventory/requests/ui/AutoPreTransDlg.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/requests/ui/AutoPreTransInserter.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtListParams.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

namespace {

// Literals reach the screen through this UTF-8 decoding, so the source must stay UTF-8 encoded or
// the Persian captions turn into garbage.
QString apdText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// The handlers are registered here by name, but the events are wired separately by the lambdas in
// AfterConstruction, so a new handler needs that assignment too.
VIVUR_DEFINE_CLASS(TAutoPreTransDlg, TForm, CreatableFactory<TAutoPreTransDlg>(),
                   [](TClassBuilder<TAutoPreTransDlg>& b) {
                     using D = TAutoPreTransDlg;
                     b.Method("cb_KindChange", &D::cb_KindChange);
                     b.Method("btn_InvPreArtClick", &D::btn_InvPreArtClick);
                     b.Method("btn_SetClick", &D::btn_SetClick);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

void TAutoPreTransDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 520, height = 470;
  SetDialogFrame(this, width, height);
  SetCaption(apdText("تنظيم خودكار درخواست خريد"));
  // Captions sit to the right of their inputs, as the text reads right to left. The 4 pixel shift
  // centres the text against a 24 pixel high control: a row at 52 puts its label at 56.
  auto label = [this](const char* name, const char* caption, int top) {
    return PlaceCaptioned<TLabel>(this, this, name, caption, 370, top + 4, 140);
  };
  auto codeEdit = [this](const char* name, int left, int top, int w) {
    auto* e = PlaceControl<TZfdCodeEdit>(this, this, name, left, top, w, 24);
    e->EllipsisBtn()->SetExists(true);
    return e;
  };
  lbl_Heading = PlaceControl<TLabel>(this, this, "lbl_Heading", 10, 8, 500, 36);
  lbl_Heading->SetCaption(
      apdText("تنظيم خودكار رخدادهاي درخواست خريد براي \r\nكالاهايي كه موجودي كافي ندارند انجام ميشود"));
  lbl_Kind = label("lbl_Kind", "پردازش", 52);
  cb_Kind = PlaceControl<TComboBox>(this, this, "cb_Kind", 10, 52, 350, 24);
  // The order is significant: the item index is stored as p.Source and compared with the src
  // constants, so reordering these texts without changing the constants would select the wrong
  // source.
  for (const char* item : {"كالاهاي يك برگه درخواست (خروج كالا)", "كالاهاي يك مجموعه", "يك محدوده از كالاها"})
    cb_Kind->Items()->Add(apdText(item));
  lbl_InvPreArt = label("lbl_InvPreArt", "برگه درخواست", 82);
  edt_InvPreArtDesc = PlaceControl<TEdit>(this, this, "edt_InvPreArtDesc", 40, 82, 320, 24);
  // The sheet is identified by invPreArtKey_, which only the picker sets; text typed here would
  // have no key behind it.
  edt_InvPreArtDesc->SetReadOnly(true);
  btn_InvPreArt = PlaceControl<TSpeedButton>(this, this, "btn_InvPreArt", 10, 82, 26, 24);
  btn_InvPreArt->SetCaption(QStringLiteral("..."));
  btn_InvPreArt->SetHint(apdText("انتخاب برگه درخواست"));
  lbl_Set = label("lbl_Set", "مجموعه کالا", 112);
  cb_Set = PlaceControl<TComboBox>(this, this, "cb_Set", 40, 112, 320, 24);
  btn_Set = PlaceControl<TSpeedButton>(this, this, "btn_Set", 10, 112, 26, 24);
  btn_Set->SetCaption(QStringLiteral("..."));
  btn_Set->SetHint(apdText("تعريف مجموعههاي كالا"));
  lbl_MatStCode = label("lbl_MatStCode", "محدوده كد كالا از", 142);
  edt_MatStCode = codeEdit("edt_MatStCode", 210, 142, 150);
  lbl_MatEndCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatEndCode", "تا", 180, 146, 24);
  edt_MatEndCode = codeEdit("edt_MatEndCode", 10, 142, 160);
  lbl_MatCodePat = label("lbl_MatCodePat", "با الگوي", 172);
  edt_MatCodePat = codeEdit("edt_MatCodePat", 210, 172, 150);
  cb_NegativePreRemOnly = PlaceCaptioned<TCheckBox>(
      this, this, "cb_NegativePreRemOnly", "فقط كالاهاي داراي درخواست مصرف (خروج) غيرقابل تحويل", 10, 204, 500);
  lbl_TransKind = label("lbl_TransKind", "نوع رخداد", 232);
  cmb_TransKind = PlaceControl<TComboBox>(this, this, "cmb_TransKind", 10, 232, 350, 24);
  lbl_Stock = label("lbl_Stock", "انبار", 262);
  edt_StockCode = codeEdit("edt_StockCode", 210, 262, 150);
  cb_SingleStockRem = PlaceCaptioned<TCheckBox>(this, this, "cb_SingleStockRem",
                                                "پردازش فقط با توجه به موجوديها و درخواستهاي انبار", 10, 292, 500);
  lbl_InvCenter = label("lbl_InvCenter", "مركز تامين كالا", 320);
  edt_InvCenterCode = codeEdit("edt_InvCenterCode", 210, 320, 150);
  cb_UseLastCenterKey = PlaceCaptioned<TCheckBox>(this, this, "cb_UseLastCenterKey",
                                                  "استفاده از آخرين مركز تامين كالا (در صورت وجود)", 10, 350, 500);
  lbl_Desc = label("lbl_Desc", "شرح", 378);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 378, 350, 24);
  lbl_DescNote =
      PlaceCaptioned<TLabel>(this, this, "lbl_DescNote", "علامت $ با شرح رخداد درخواست جايگزين خواهد شد", 10, 404, 350);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  cb_Kind->OnChange = [this](TObject* s) { cb_KindChange(s); };
  btn_InvPreArt->OnClick = [this](TObject* s) { btn_InvPreArtClick(s); };
  // Ctrl+Enter in the sheet's edit is the picker's key.
  edt_InvPreArtDesc->OnKeyDown = [this](TObject* s, quint16& key, TShiftState shift) {
    if (key == 13 && (shift & (1u << ssCtrl))) {
      // Clearing the key, which arrives by reference, marks the Enter as consumed before the
      // picker opens.
      key = 0;
      btn_InvPreArtClick(s);
    }
  };
  btn_Set->OnClick = [this](TObject* s) { btn_SetClick(s); };
  // The edit pointer is captured by value because the loop variable is gone by the time a button
  // is clicked.
  for (TZfdCodeEdit* e : {edt_MatStCode, edt_MatEndCode, edt_MatCodePat})
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { pickMatCode(e); };
  // Only the code goes into the edit; the key returned by the picker is dropped, since
  // checkChoices derives it again from the text and so covers typed and picked codes alike.
  edt_StockCode->EllipsisBtn()->OnClick = [this](TObject*) {
    int key = 0, code = 0;
    if (SelectStockByDlg(key, code))
      edt_StockCode->SetText(QString::number(code));
  };
  edt_InvCenterCode->EllipsisBtn()->OnClick = [this](TObject*) {
    QString code = edt_InvCenterCode->GetText().trimmed();
    int key = 0;
    // With no kind chosen yet ChosenTransKind gives -1, so the picker falls back to kind 0 to get
    // a side.
    if (SelectInvCenterByTree(ICPickLeaf, code, key, TInvCentersDD_DM::GetTransKindSide(std::max(0, ChosenTransKind())),
                              true, true))
      edt_InvCenterCode->SetText(code);
  };
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Shared by the three material code edits; the current text seeds the picker, and the edit changes
// only when the picker reports a choice.
void TAutoPreTransDlg::pickMatCode(TZfdCodeEdit* edit) {
  QString code = edit->GetText().trimmed();
  int key = 0;
  if (SelectMatByTree(nullptr, MatPickAny, code, false, -1, MatKindAll, key))
    edit->SetText(code);
}

// Returns the kind stored with the selected item, not its position, because Start may skip kinds
// and the two then differ. -1 means nothing is selected.
int TAutoPreTransDlg::ChosenTransKind() const {
  const int i = cmb_TransKind->ItemIndex();
  return i >= 0 && i < cmb_TransKind->Items()->Count() ? LookupKeyOf(cmb_TransKind->Items(), i) : -1;
}

void TAutoPreTransDlg::Start(TAutoPreTrsInsParams& p, TDDField* transKind) {
  TAccCltApp* app = AccCltApp();
  // A source outside 0 to 2 falls back to the first item, so the combo always starts with a
  // selection.
  cb_Kind->SetItemIndex(p.Source >= 0 && p.Source <= 2 ? p.Source : 0);
  // The source sheet is never preset.
  invPreArtKey_ = 0;
  edt_InvPreArtDesc->SetText(QString());
  dept_ = p.Dept;
  cb_NegativePreRemOnly->SetChecked(p.NegativePreRemOnly);
  cb_SingleStockRem->SetChecked(p.SingleStockRem);
  cb_UseLastCenterKey->SetChecked(p.UseLastCenterKey);
  edt_MatStCode->SetText(p.MatStCode);
  edt_MatEndCode->SetText(p.MatEndCode);
  edt_MatCodePat->SetText(p.MatCodePat);
  edt_Desc->SetText(p.Desc);
  app->FillMatSetCombo(cb_Set, p.MatSetKey);
  // Only the receipt kinds of the sheet kind's allowed kinds.
  cmb_TransKind->Items()->Clear();
  int index = -1;
  // Values and captions are parallel lists, so the loop stops at the shorter one. Without a field
  // the combo stays empty, and checkChoices then refuses OK.
  if (transKind)
    for (int i = 0; i < transKind->ValueList()->Count() && i < transKind->PickList()->Count(); ++i) {
      bool ok = false;
      const int kind = transKind->ValueList()->Strings(i).toInt(&ok);
      if (!ok || kind < 0 || kind > 5)
        continue;
      // The count is taken before the item is added, so it equals the item's coming index. With
      // values 0, 7, 3 and p.TransKind 3, 7 is skipped and 3 lands at index 1, not 2.
      if (kind == p.TransKind)
        index = cmb_TransKind->Items()->Count();
      cmb_TransKind->Items()->AddObject(transKind->PickList()->Strings(i), LookupKeyObject(kind));
    }
  cmb_TransKind->SetItemIndex(index);
  int stockCode = 0;
  // A key that is not positive or has no code leaves the edit blank, which checkChoices accepts as
  // no stock unless the single stock box is ticked.
  edt_StockCode->SetText(p.StockKey > 0 && app->GetStockCode(p.StockKey, stockCode) ? QString::number(stockCode)
                                                                                    : QString());
  QString centerCode;
  if (p.InvCenterKey > 0)
    app->GetInvCenterCode(p.InvCenterKey, centerCode);
  edt_InvCenterCode->SetText(centerCode);
  // Called directly so that the enabled groups match the preset source without relying on
  // SetItemIndex to raise OnChange.
  cb_KindChange(cb_Kind);
}

// Disabling a group keeps its contents, so switching the source back and forth loses nothing the
// user entered.
void TAutoPreTransDlg::cb_KindChange(TObject*) {
  const int source = cb_Kind->ItemIndex();
  for (TControl* c : std::initializer_list<TControl*>{lbl_InvPreArt, edt_InvPreArtDesc, btn_InvPreArt})
    c->SetEnabled(source == TAutoPreTrsInsParams::srcPreArt);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Set, cb_Set, btn_Set})
    c->SetEnabled(source == TAutoPreTrsInsParams::srcMatSet);
  for (TControl* c : std::initializer_list<TControl*>{lbl_MatStCode, edt_MatStCode, lbl_MatEndCode, edt_MatEndCode,
                                                      lbl_MatCodePat, edt_MatCodePat})
    c->SetEnabled(source == TAutoPreTrsInsParams::srcMatRange);
  lbl_DescNote->SetVisible(source == TAutoPreTrsInsParams::srcPreArt);
}

// The request sheets of the current fiscal year (fixed) that are not fully
// delivered, of the sheet's department.
void TAutoPreTransDlg::btn_InvPreArtClick(TObject*) {
  TInvPreArtListParams params;
  params.Filter->FYLocked = true;
  params.Filter->HideClosedArts = true;
  // Without a positive department the filter keeps its own defaults.
  if (dept_ > 0) {
    params.Filter->AllDepts = false;
    params.Filter->Dept = dept_;
  }
  int key = 0;
  QString text;
  // On cancel the earlier key and its text both stay, so the two never describe different sheets.
  if (!SelectInvPreArtFromList(params, true, key, text))
    return;
  invPreArtKey_ = key;
  edt_InvPreArtDesc->SetText(text);
}

void TAutoPreTransDlg::btn_SetClick(TObject*) {
  int key = cb_Set->ItemIndex() >= 0 ? LookupKeyOf(cb_Set->Items(), cb_Set->ItemIndex()) : 0;
  const int before = key;
  // A cancelled dialog restores the previous key, yet the combo is refilled either way, so its
  // list is reloaded after the dialog has been open.
  if (!SelectMatSet(key))
    key = before;
  AccCltApp()->FillMatSetCombo(cb_Set, key);
}

void TAutoPreTransDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancelling skips the checks, so incomplete input never blocks leaving the form.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { checkChoices(); });
}

// Reports a problem by throwing, and stops at the first one. Only the inputs of the chosen source
// are checked, followed by the fields common to all sources.
void TAutoPreTransDlg::checkChoices() {
  const int source = cb_Kind->ItemIndex();
  if (source == TAutoPreTrsInsParams::srcPreArt && invPreArtKey_ <= 0)
    throw Exception(apdText(SAutoPreTransNoSheet));
  if (source == TAutoPreTrsInsParams::srcMatSet && cb_Set->ItemIndex() < 0)
    throw Exception(apdText(SAutoPreTransNoSet));
  if (source == TAutoPreTrsInsParams::srcMatRange) {
    const QString from = edt_MatStCode->GetText().trimmed(), to = edt_MatEndCode->GetText().trimmed();
    // Codes compare as text, not as numbers: from "9" to "10" is refused because "9" sorts after
    // "1". Equal ends pass, and an empty end leaves the range open.
    if (!from.isEmpty() && !to.isEmpty() && from > to)
      throw Exception(apdText(SAutoPreTransCodeOrder));
  }
  if (ChosenTransKind() < 0)
    throw Exception(apdText(SAutoPreTransNoKind));
  // Reset on each attempt, so a stock code cleared after a failed OK does not leave its old key
  // for Save.
  stockKey_ = 0;
  if (const QString typed = edt_StockCode->GetText().trimmed(); !typed.isEmpty()) {
    // Text that is not a number becomes 0 and goes to the validator as such. The code is written
    // back afterwards, so the edit shows its plain numeric form.
    int code = typed.toInt();
    RequireStocksDD().ValidateStockCode(code, stockKey_);
    edt_StockCode->SetText(QString::number(code));
  }
  // Must follow the lookup above, as it tests the key found there and not the text.
  if (cb_SingleStockRem->Checked() && stockKey_ <= 0)
    throw Exception(apdText(SAutoPreTransNoStock));
  centerKey_ = 0;
  if (QString code = edt_InvCenterCode->GetText().trimmed(); !code.isEmpty()) {
    int level = 0;
    // The permitted side depends on the transaction kind, which is known to be chosen by this
    // point, so no fallback is needed as in the picker.
    ValidateInvCenterCode(ICPickLeaf, centerKey_, level, code, TInvCentersDD_DM::GetTransKindSide(ChosenTransKind()),
                          true);
    edt_InvCenterCode->SetText(code);
  }
}

// Values of the disabled groups are stored too, so readers must go by p.Source to know which
// apply. p.Dept is left as it came in.
void TAutoPreTransDlg::Save(TAutoPreTrsInsParams& p) {
  p.Source = cb_Kind->ItemIndex();
  p.InvPreArtKey = invPreArtKey_;
  p.InvPreArtDesc = edt_InvPreArtDesc->GetText();
  p.MatSetKey = cb_Set->ItemIndex() >= 0 ? LookupKeyOf(cb_Set->Items(), cb_Set->ItemIndex()) : 0;
  p.MatSetName = cb_Set->GetText();
  p.MatStCode = edt_MatStCode->GetText().trimmed();
  p.MatEndCode = edt_MatEndCode->GetText().trimmed();
  p.MatCodePat = edt_MatCodePat->GetText().trimmed();
  p.NegativePreRemOnly = cb_NegativePreRemOnly->Checked();
  p.TransKind = ChosenTransKind();
  p.TransKindCaption = cmb_TransKind->GetText();
  // This key and centerKey_ come from the last checkChoices run, not from the edits, so Save must
  // not be called without it.
  p.StockKey = stockKey_;
  p.SingleStockRem = cb_SingleStockRem->Checked();
  p.InvCenterKey = centerKey_;
  p.UseLastCenterKey = cb_UseLastCenterKey->Checked();
  p.Desc = edt_Desc->GetText();
}

bool ExecAutoPreTransDlg(TAutoPreTrsInsParams& params, TDDField* transKind) {
  return RunDialog<TAutoPreTransDlg>([&](TAutoPreTransDlg* d) { d->Start(params, transKind); },
                                     [&](TAutoPreTransDlg* d) { d->Save(params); });
}
