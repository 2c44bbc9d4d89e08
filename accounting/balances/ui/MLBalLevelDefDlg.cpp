/*
 * Edits one group code, which packs a source (0 the account, 1 to 5 a detail) and a level (0
 * operational) into one integer. Execute passes the code to SetCode, runs the dialog and takes the
 * result from Code. In between, rg_LevelClick keeps the level controls in step with the radio
 * group, and FormCloseQuery refuses to close on a level out of range.
 */
#include "accounting/balances/ui/MLBalLevelDefDlg.h"

#include "accounting/balances/ui/MLBalArtParams.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TMLBalLevelDefDlg, TForm, nullptr, [](TClassBuilder<TMLBalLevelDefDlg>& b) {
  b.Method("rg_LevelClick", &TMLBalLevelDefDlg::rg_LevelClick);
  b.Method("FormCloseQuery", &TMLBalLevelDefDlg::FormCloseQuery);
})

namespace {

constexpr int kMblddWidth = 330, kMblddHeight = 250;

}  // namespace

void TMLBalLevelDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kMblddWidth, kMblddHeight);
  SetText(u("تعريف گروه"));
  rg_Mst = PlaceControl<TRadioGroup>(this, this, "rg_Mst", 10, 8, kMblddWidth - 20, 100);
  rg_Mst->SetCaption(u(" گروه مبتني بر "));
  rg_Mst->SetColumns(2);
  rg_Mst->Items()->Add(u("حساب"));
  // The items are added in source order, so the item index is itself the source number.
  for (int n = 1; n <= 5; ++n)
    rg_Mst->Items()->Add(u("تفصيلي %1").arg(n));
  rg_Level = PlaceControl<TRadioGroup>(this, this, "rg_Level", kMblddWidth - 170, 116, 160, 80);
  rg_Level->Items()->Add(u("عملياتي"));
  rg_Level->Items()->Add(u("يك سطح خاص"));
  rg_Level->OnClick = [this](TObject* s) { rg_LevelClick(s); };
  lbl_LevelNum = PlaceCaptioned<TLabel>(this, this, "lbl_LevelNum", "سطح", 110, 162, 40);
  edt_LevelNum = PlaceControl<TZfdNumEdit>(this, this, "edt_LevelNum", 40, 160, 64, 24);
  ud_LevelNum = PlaceControl<TUpDown>(this, this, "ud_LevelNum", 20, 160, 18, 24);
  ud_LevelNum->SetMin(1);
  ud_LevelNum->SetMax(MLBalMaxLevel);
  ud_LevelNum->SetAssociate(edt_LevelNum);
  AddOkCancel(this, kMblddWidth, kMblddHeight, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  // Last, since it writes to the controls created above; a new dialog starts at the operational
  // account.
  SetCode(0);
}

void TMLBalLevelDefDlg::SetCode(int groupCode) {
  rg_Mst->SetItemIndex(TMLBalArtParams::GroupSource(groupCode));
  const int level = TMLBalArtParams::GroupLevel(groupCode);
  rg_Level->SetItemIndex(level == 0 ? 0 : 1);
  // The operational level has no number, so the edit gets 1 and a switch to a chosen level starts
  // in range. Code 258 shows source 1 and level 2.
  edt_LevelNum->SetAsInteger(level == 0 ? 1 : level);
  // Called directly so that the enabled state is right whether or not setting the index raised a
  // click.
  rg_LevelClick(rg_Level);
}

int TMLBalLevelDefDlg::Code() const {
  const int source = rg_Mst->ItemIndex() < 0 ? 0 : rg_Mst->ItemIndex();
  // A number left in the edit is ignored at the operational level: detail 5 gives 1280 there, and
  // 1283 with level 3 chosen.
  return source * 256 + (rg_Level->ItemIndex() == 1 ? edt_LevelNum->GetAsInteger() : 0);
}

void TMLBalLevelDefDlg::rg_LevelClick(TObject*) {
  const bool chosen = rg_Level->ItemIndex() == 1;
  edt_LevelNum->SetEnabled(chosen);
  ud_LevelNum->SetEnabled(chosen);
  lbl_LevelNum->SetEnabled(chosen);
}

void TMLBalLevelDefDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancel and the operational level close unchecked, as neither uses the number.
  if (ModalResult() != mrOk || rg_Level->ItemIndex() != 1)
    return;
  CanClose = RunDialogCheck([this] {
    const int level = edt_LevelNum->GetAsInteger();
    if (level < 1 || level > MLBalMaxLevel)
      throw Exception(u(SMLBalLevelRange));
  });
}

bool TMLBalLevelDefDlg::Execute(int& groupCode) {
  return RunDialog<TMLBalLevelDefDlg>([&](TMLBalLevelDefDlg* d) { d->SetCode(groupCode); },
                                      [&](TMLBalLevelDefDlg* d) { groupCode = d->Code(); });
}
