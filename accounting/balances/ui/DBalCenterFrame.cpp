/*
 * Specializes the balance window for detail accounts: its own report list, form kinds, facilities,
 * balance statement and range dialog, on top of the flow of TBalCenterFrame. The menu commands
 * check the user's right, then ShowDetBalanceCenter builds the window and passes it on to be
 * opened. FlatConds and the level members set in the constructor are the starting settings, and
 * StoreRepSettings later replaces the flat ones with those a report was last opened with.
 */
#include "accounting/balances/ui/DBalCenterFrame.h"

#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/DetBalanceQueries.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/VivURParams.h"
#include "ui/main/MainCommands.h"

// No factory is given, because the constructor needs the parent form, parent frame and column
// count that creation by class name could not supply.
VIVUR_DEFINE_CLASS(TDBalCenterFrame, TBalCenterFrame, nullptr, [](TClassBuilder<TDBalCenterFrame>&) {})

namespace {

constexpr int kDbcfCodeSetKind = 5;

}  // namespace

TDBalCenterFrame::TDBalCenterFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int cols8)
    : TBalCenterFrame(owner, parentForm, parentFrame, cols8, cols8 ? 39 : 38) {
  // Detail reports start on the second level, with the operational details
  // of the levels before it, over every class.
  FlatConds.Level = 2;
  FlatConds.IncludePrevLeaves = true;
  // A negative root group means every class, so the first report is not limited to one first-level
  // group.
  FlatConds.RootDet = -2;
  MDLevel = 2;
  MDDetLevel = 3;
  MDDLevel = 2;
}

// The position is the meaning: item i is kind i + 1, so inserting or reordering a caption shifts
// the form kind, the facility and the opener of the entries after it.
QStringList TDBalCenterFrame::CategoryItems() const {
  return {u("تراز تفصيليهاي عملياتي (سطح آخر)"),
          u("تراز تفصيليهاي يك سطح خاص"),
          u("گزارش دلخواه (آماري - تلفيقي)"),
          u("گزارش از يك مجموعه تفصيلي"),
          u("گزارش سرجمع از يك مجموعه الگوي كد تفصيلي"),
          u("درخت تفصيليها"),
          u("چاپ تراز طبقهبندي شده دوسطحي"),
          u("چاپ تراز طبقهبندي شده سه سطحي"),
          u("چاپ تراز طبقه بندي شده از دو سطح دلخواه")};
}

// Without usable access to accounting: the code-set report and the
// classified prints (kinds 5, 7, 8 and 9).
std::vector<int> TDBalCenterFrame::UnusableItems() const { return {4, 6, 7, 8}; }

int TDBalCenterFrame::FormKindOf(int item) const {
  // Item 4 is kind 5, the code-set report, and gives 197 or 198; item 0 is kind 1 and gives 139 or
  // 140.
  if (ItemKind(item) == kDbcfCodeSetKind)
    return Cols8() ? 198 : 197;
  return Cols8() ? 140 : 139;
}

int TDBalCenterFrame::ItemFacility(int item) const { return DetBalanceItemFacility(ItemKind(item)); }

QString TDBalCenterFrame::BalanceStatement() { return DetBalanceCommand(ArtParams(), ArtConds(), Cols8() != 0); }

TBal4Dlg* TDBalCenterFrame::CreateParamsDlg() {
  if (Cols8())
    return Create<TDBal8Dlg>(nullptr);
  return Create<TDBal4Dlg>(nullptr);
}

void TDBalCenterFrame::ShowParams() {
  // The base runs first; the captions set below then replace whatever it wrote to the same
  // controls.
  TBalCenterFrame::ShowParams();
  SetCaption(u(Cols8() ? SDBal8Caption : SDBal4Caption));
  const TArtParams& p = ArtParams();
  texts_.Acc = p.GetAccText();
  texts_.DetNums = p.GetDetLevelsText();
  // The carriage return puts the detail numbers on a second line under the account text.
  lbl_AccDetNums->SetCaption(texts_.Acc + QChar(0x0D) + u("شمارههاي ") + texts_.DetNums);
  lbl_SWInf->SetCaption(texts_.SWDetail);
}

void TDBalCenterFrame::StoreRepSettings(const QString& startCode, const QString& endCode, const QString& nameSearch,
                                        const QString& codePattern, int showMode, bool keepZeroed, int treeCtrl,
                                        int level, bool earlierLevels, int setKey, const QString& sort, int rootGroup,
                                        const QString& rootGroupName) {
  // The base stores the settings common to both windows; the root group and its caption exist only
  // for details and are kept here.
  TBalCenterFrame::StoreRepSettings(startCode, endCode, nameSearch, codePattern, showMode, keepZeroed, treeCtrl, level,
                                    earlierLevels, setKey, sort);
  FlatConds.RootDet = rootGroup;
  FlatConds.RootDetCaption = rootGroupName;
}

// ---- the main window's entries ----

void ShowDetBalanceCenter(int cols8) {
  // Without a main window the owner, parent form and parent frame are all null; the conditional
  // only guards the read of MainFrame.
  TParentForm* main = TReportParams::MainWindow;
  OpenBalanceWindow(new TDBalCenterFrame(main, main, main ? main->MainFrame : nullptr, cols8));
}

void ShowDetBalances() {
  // The right is required before anything is built. ShowDetBalanceCenter makes no check itself, so
  // a new caller has to ask for the right first.
  TVivURParams::App().RequireRight(FacDBal4Center);
  ShowDetBalanceCenter(0);
}

void ShowDetBalances8() {
  TVivURParams::App().RequireRight(FacDBal8Center);
  ShowDetBalanceCenter(1);
}

void RegisterDetBalanceCommands() {
  RegisterMainCommand(QStringLiteral("mi_Rep4Det"), [] { ShowDetBalances(); });
  RegisterMainCommand(QStringLiteral("mi_Rep8Det"), [] { ShowDetBalances8(); });
}
