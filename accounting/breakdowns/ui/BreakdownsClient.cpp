#include "accounting/breakdowns/ui/BreakdownsClient.h"

#include "accounting/balances/ui/MLBalDlg.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/breakdowns/ui/ArtSplitDesign.h"
#include "accounting/breakdowns/ui/CptsDefDlg.h"
#include "accounting/breakdowns/ui/DetAccDD_DM.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/DetDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/DetLevelsRep.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"

namespace {

void registerDefinitions() {
  // The account breakdowns by one detail number.
  RegisterAccDetNDDModules();
  // The detail breakdowns by one detail number and by accounts.
  RegisterDetDetNDDModules();
  RegisterDetAccDDModules();
  // The breakdowns by detail levels: with the definitions, so that they
  // are made with every other module's whatever the order of the commands.
  RegisterDetLevelsDDModules();
  // The voucher split report, after the voucher headers it merges.
  RegisterArtSplitDDModule();
}

void registerCommands(TMainForm* mainForm) {
  // The set balances draw their members with the pie chart.
  SetSetBalChart([](TDataSet* rows, bool floating, const QString& subTitle, const QString& title, const QString& label,
                    const QString& value, const QString& period, TChildFrame* parent) {
    TPieChartDlg::ShowChart(rows, floating, subTitle, title, label, value, period, parent);
  });
  RegisterAccDetNReports();
  RegisterDetDetNReports();
  RegisterDetAccReports();
  // The account and detail breakdowns by detail levels.
  RegisterDetLevelsReports();
  // The grouped multi-level balance's dialogs take their tags page from here.
  RegisterMLBalTagsPage(
      {[](TComponent* owner, TWinControl* parent) -> TFrame* {
         return MakeControl<TTagsAggFrame>(owner, parent, QStringLiteral("TagsAggFrame"));
       },
       [](TFrame* page, int trans, int acc) { static_cast<TTagsAggFrame*>(page)->SetTagMasks(trans, acc); },
       [](TFrame* page, int& trans, int& acc) { static_cast<TTagsAggFrame*>(page)->GetTagMasks(trans, acc); }});
  // The balance windows' chart and the concepts of their menus.
  RegisterBalanceChart([](TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                          const QString& period, TChildFrame* frame, const QString& label, const QString& value) {
    TPieChartDlg::ShowChart(rows, floating, subTitle, title, label, value, period, frame);
  });
  RegisterBalanceMenuConcepts();
  // The six concept definition screens.
  RegisterCptsCommands();
  // The voucher split report, its conditions page and definition dialogs.
  RegisterArtSplitCommands();
  RegisterArtSplitCeFrames();
  RegisterArtSplitDefKinds(mainForm);
}

}  // namespace

void RegisterBreakdownsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("breakdowns");
  d.Requires = {QStringLiteral("vouchers"), QStringLiteral("ledgers"), QStringLiteral("balances")};
  d.Definitions = registerDefinitions;
  d.Commands = registerCommands;
  AddClientModule(std::move(d));
}
