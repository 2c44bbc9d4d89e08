// The definition dialogs of the inventory reports whose amount columns
// carry their own conditions: the aggregated transaction reports (page 103,
// TceAggedInvParamsFrame), the inventory balance (page 104,
// TceInvBalParamsFrame) and the goods-request balance (page 104,
// TceInvPreBalParamsFrame), each for screens, column sets and print
// templates. The page is second among a bound control's pages and is
// active exactly while the control shows a field that takes conditions.
//
// The main window's dispatchers open them for their kinds; an open one of
// the kind comes forward, a kind outside the report's opens nothing:
//   RegisterInvRepDefDlgs(mainWindow);
//   TInvBalZfdDefDlg::OpenForKind(mainWindow, 448);
#pragma once

#include "accounting/balances/ui/CondPageDefDlg.h"
#include "inventory/reports/ui/AggedInvParamsFrames.h"
#include "inventory/reports/ui/InvPreBalParamsFrame.h"

class TParentMainForm;

struct TInvAggedCondPage {
  using Page = TceAggedInvParamsFrame;
  static constexpr int Id = AggedInvCondPage;
  static constexpr const char* Caption = SInvCondsCaption;
  static bool TakesCondition(const QString& fieldName) { return IsAggedInvCondField(fieldName); }
  static void Activate(Page* page, bool on) { page->SetActive(on); }
};

struct TInvBalCondPage {
  using Page = TceInvBalParamsFrame;
  static constexpr int Id = InvBalCondPage;
  static constexpr const char* Caption = SInvCondsCaption;
  static bool TakesCondition(const QString& fieldName) { return IsPatCondField(fieldName); }
  static void Activate(Page* page, bool on) { page->SetActive(on); }
};

struct TInvPreBalCondPage {
  using Page = TceInvPreBalParamsFrame;
  static constexpr int Id = InvPreBalCondPage;
  static constexpr const char* Caption = SInvCondsCaption;
  static bool TakesCondition(const QString& fieldName) { return IsPatCondField(fieldName); }
  static void Activate(Page* page, bool on) { page->SetActive(on); }
};

// The report kinds of each family.
bool IsInvAggedTransKind(int kind);
bool IsInvBalKind(int kind);
bool IsInvPreBalKind(int kind);

class TInvAggedTransZfdDefDlg : public TCondPageDefDlg<TZfdDefDlg, TInvAggedCondPage> {
  VIVUR_CLASS(TInvAggedTransZfdDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvAggedTransZfdDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};
class TInvAggedTransMDDefDlg : public TCondPageDefDlg<TMDDefDlg, TInvAggedCondPage> {
  VIVUR_CLASS(TInvAggedTransMDDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvAggedTransMDDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};
class TInvAggedTransZpdDefDlg : public TCondPageDefDlg<TZpdDefDlg, TInvAggedCondPage> {
  VIVUR_CLASS(TInvAggedTransZpdDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvAggedTransZpdDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};

class TInvBalZfdDefDlg : public TCondPageDefDlg<TZfdDefDlg, TInvBalCondPage> {
  VIVUR_CLASS(TInvBalZfdDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvBalZfdDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};
class TInvBalMDDefDlg : public TCondPageDefDlg<TMDDefDlg, TInvBalCondPage> {
  VIVUR_CLASS(TInvBalMDDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvBalMDDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};
class TInvBalZpdDefDlg : public TCondPageDefDlg<TZpdDefDlg, TInvBalCondPage> {
  VIVUR_CLASS(TInvBalZpdDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvBalZpdDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};

class TInvPreBalZfdDefDlg : public TCondPageDefDlg<TZfdDefDlg, TInvPreBalCondPage> {
  VIVUR_CLASS(TInvPreBalZfdDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvPreBalZfdDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};
class TInvPreBalMDDefDlg : public TCondPageDefDlg<TMDDefDlg, TInvPreBalCondPage> {
  VIVUR_CLASS(TInvPreBalMDDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvPreBalMDDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};
class TInvPreBalZpdDefDlg : public TCondPageDefDlg<TZpdDefDlg, TInvPreBalCondPage> {
  VIVUR_CLASS(TInvPreBalZpdDefDlg)
 public:
  using TCondPageDefDlg::TCondPageDefDlg;
  static TInvPreBalZpdDefDlg* OpenForKind(TParentMainForm* mainWindow, int kind);
};

// The three condition pages with the component editor.
void RegisterInvRepCeFrames();
// The kinds' rows of the three dispatchers open these dialogs; a kind whose
// report is not registered stays as it is.
void RegisterInvRepDefDlgs(TParentMainForm* mainWindow);
