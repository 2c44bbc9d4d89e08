/*
 * Asks for the options used when statement lines are saved to a voucher file. AfterConstruction
 * builds the controls, Load fills them from a TExtTransToEAROptions, and Store writes them back.
 * ExecuteExtTransToEARDlg runs these in that order and calls Store only after OK, so Cancel leaves
 * the caller's options as they were. Load also enables or disables the detail level and the rate,
 * and Store relies on that state to decide whether to write them.
 */
#include "treasury/reconciliation/ui/ExtTransToEARDlg.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TExtTransToEARDlg, TForm, CreatableFactory<TExtTransToEARDlg>(),
                   [](TClassBuilder<TExtTransToEARDlg>&) {})

namespace {

constexpr int kEarWidth = 480, kEarHeight = 330, kEarLabel = 150;

}  // namespace

void TExtTransToEARDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kEarWidth, kEarHeight);
  SetCaption(u("ذخيره سطرهاي صورتحسابها در فايل سند وارده VQ"));
  // Labels sit on the right and fields on the left: right is 470 and field is 470 - 150 - 18 =
  // 302. The description box thus ends at 312, eight short of the labels at 320, and the narrower
  // controls below are offset to end at 312 too.
  const int right = kEarWidth - 10, field = right - kEarLabel - 18;
  PlaceCaptioned<TLabel>(this, this, "lbl_Desc", "شرح عمومي سند: ", right - kEarLabel, 12, kEarLabel);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 10, field, 24);
  PlaceCaptioned<TLabel>(this, this, "lbl_DetNum", "درج كد تفصيلي در: ", right - kEarLabel, 44, kEarLabel);
  cb_DetNum = PlaceControl<TComboBox>(this, this, "cb_DetNum", field - 110, 42, 120, 24);
  for (int i = 1; i <= 5; ++i)
    cb_DetNum->Items()->Add(u("تفصيلي %1").arg(i));
  PlaceCaptioned<TLabel>(this, this, "lbl_CurrCnv", "نرخ تبديل ارز: ", right - kEarLabel, 76, kEarLabel);
  edt_CurrCnv = PlaceControl<TZfdNumEdit>(this, this, "edt_CurrCnv", field - 150, 74, 160, 24);
  edt_CurrCnv->SetFracCount(4);
  msg_CurrCnv = PlaceControl<TLabel>(this, this, "msg_CurrCnv", 10, 102, kEarWidth - 20, 20);
  PlaceCaptioned<TLabel>(this, this, "lbl_AppCtrl", "نحوه ظهور سطرها: ", right - kEarLabel, 130, kEarLabel);
  cb_AppCtrl = PlaceControl<TComboBox>(this, this, "cb_AppCtrl", 10, 128, field, 24);
  // The position in the list is the stored AppCtrl value, 0 to 2, so reordering these texts would
  // change the meaning of saved options. The same holds for NumCnv, 0 to 5, in the list below.
  for (const char* c : {"فقط تصفيه نشده", "تصفيه شده و نشده", "فقط تصفيه شده"})
    cb_AppCtrl->Items()->Add(u(c));
  PlaceCaptioned<TLabel>(this, this, "lbl_NumCnv", "شماره و تاريخ اصلي و ارجاع به شماره و تاريخ ", right - 260, 162,
                         260);
  cb_NumCnv = PlaceControl<TComboBox>(this, this, "cb_NumCnv", 90, 160, right - 270 - 80, 24);
  for (const char* c :
       {"سررسيد و ارجاع", "سررسيد و عطف", "ارجاع و عطف", "ارجاع و سررسيد", "عطف و سررسيد", "عطف و ارجاع"})
    cb_NumCnv->Items()->Add(u(c));
  PlaceCaptioned<TLabel>(this, this, "lbl_NumCnvTail", "تبديل شوند", 10, 162, 76);
  PlaceCaptioned<TLabel>(this, this, "lbl_Note", "يادداشت", right - kEarLabel, 194, kEarLabel);
  mem_Note = PlaceControl<TMemo>(this, this, "mem_Note", 10, 192, field, 80);
  // A pure drop-down list takes no typed text, so ItemIndex is enough for Store to read the
  // choice.
  for (TComboBox* c : {cb_DetNum, cb_AppCtrl, cb_NumCnv})
    c->SetStyle(csDropDownList);
  AddOkCancel(this, kEarWidth, kEarHeight, btn_OK, btn_Cancel);
}

void TExtTransToEARDlg::Load(bool hasDetail, bool otherCurr, const TExtTransToEAROptions& o, const QString& currName,
                             const QString& mainCurrName) {
  edt_Desc->SetText(o.Desc);
  // DetLevel counts from 1 and the list from 0. Values out of range are pulled to the nearest end:
  // 0 selects the first item, 9 the fifth.
  cb_DetNum->SetItemIndex(std::clamp(o.DetLevel, 1, 5) - 1);
  cb_DetNum->SetEnabled(hasDetail);
  edt_CurrCnv->SetAsFloat(o.Rate);
  edt_CurrCnv->SetEnabled(otherCurr);
  // Both names go in through one arg call, so a percent sign inside the first name is not taken
  // for a placeholder.
  msg_CurrCnv->SetCaption(otherCurr ? u("از %1 به واحد پول اصلي سيستم (%2)").arg(currName, mainCurrName) : QString());
  cb_AppCtrl->SetItemIndex(std::clamp(o.AppCtrl, 0, 2));
  cb_NumCnv->SetItemIndex(std::clamp(o.NumCnv, 0, 5));
  mem_Note->SetText(o.Note);
}

void TExtTransToEARDlg::Store(TExtTransToEAROptions& o) const {
  o.Desc = edt_Desc->GetText();
  if (cb_DetNum->Enabled())
    o.DetLevel = cb_DetNum->ItemIndex() + 1;
  if (edt_CurrCnv->Enabled())
    o.Rate = double(edt_CurrCnv->GetAsFloat());
  // With nothing selected ItemIndex is -1, which is stored as 0, the first choice.
  o.AppCtrl = std::max(0, cb_AppCtrl->ItemIndex());
  o.NumCnv = std::max(0, cb_NumCnv->ItemIndex());
  o.Note = mem_Note->GetText();
}

bool ExecuteExtTransToEARDlg(bool hasDetail, bool otherCurr, TExtTransToEAROptions& o, const QString& currName,
                             const QString& mainCurrName) {
  auto* dlg = Create<TExtTransToEARDlg>(nullptr);
  // The dialog has no owner to free it, so the guard does so on OK, on Cancel and on an exception.
  // Store still runs in time, as the guard acts only when the function ends.
  struct Guard {
    TExtTransToEARDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->Load(hasDetail, otherCurr, o, currName, mainCurrName);
  dlg->SetPosition(poMainFormCenter);
  if (dlg->ShowModal() != mrOk)
    return false;
  dlg->Store(o);
  return true;
}
