// The summary dialogs of one account and of one detail: what it is (code,
// name, place in the tree, department), how many voucher and cost lines name
// it (over the whole subtree for a group), the sets that hold it with the
// command that removes it from all of them, and every other definition of
// the system that names it.
//
//   ShowAccInfo(key);                  // key <= 0: the account picker first
//   ShowDetInfoOfActive(mainForm);     // the active screen's detail (0x8068)
//
// A usage group or count whose table this database does not have (a module
// not installed) is left out; a count then reads "0".
#pragma once

#include "ui/framework/BaseInfoDlg.h"

#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"

#include <utility>

class TRecFGFrame;

class TLabel;
class TParentForm;
class TSingleAccTreeFrame;
class TSingleDetTreeFrame;

inline constexpr char SAccInfoNotFound[] = "حساب يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SDetInfoNotFound[] = "تفصيلي يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SInfoGeneralAcc[] = "كل";
inline constexpr char SInfoCountInArts[] = "%d (در %d سند)";
inline constexpr char SInfoVendorSheets[] = "فروشنده: %d";
inline constexpr char SInfoCreditorSheets[] = "طرف بستانکار: %d";
inline constexpr char SInfoMainCurrency[] = "واحد پول اصلي سيستم";
inline constexpr char SConfirmDelAccFromSets[] = "تاييد حذف يكباره حساب از تمام مجموعهها.";
inline constexpr char SConfirmDelDetFromSets[] = "تاييد حذف يكباره تفصيلي از تمام مجموعهها.";

// The messages by which the main window asks the active screen for its
// current account and detail key.
inline constexpr unsigned WM_ASK_ACC_KEY = 0x8067;
inline constexpr unsigned WM_ASK_DET_KEY = 0x8068;

class TAccInfoDlg : public TBaseInfoDlg {
  VIVUR_CLASS(TAccInfoDlg)
 public:
  explicit TAccInfoDlg(TComponent* owner) : TBaseInfoDlg(owner) {}
  QStringList DfmResources() const override;

  TLabel* msg_DelFromSets = nullptr;
  TSingleAccTreeFrame* TreeFrame = nullptr;
  TRecFGFrame* AllInfFrame = nullptr;
  int AccKey = 0;

  void FillInfo(int key);
  // The base text, then " - كل" for a general account.
  QString GetLevelText(int childrenDigitCount, int level) override;
  void btn_DelFromSetsClick(TObject* sender);
};

class TDetInfoDlg : public TBaseInfoDlg {
  VIVUR_CLASS(TDetInfoDlg)
 public:
  explicit TDetInfoDlg(TComponent* owner) : TBaseInfoDlg(owner) {}
  QStringList DfmResources() const override;

  TLabel* msg_DelFromSets = nullptr;
  TLabel *lbl_CostArtCount = nullptr, *lbl_CostContractCount = nullptr;
  TSingleDetTreeFrame* TreeFrame = nullptr;
  TRecFGFrame* AllInfFrame = nullptr;
  int DetKey = 0;

  void FillInfo(int key);
  void btn_DelFromSetsClick(TObject* sender);
};

// The queries of one fill, on the application's request dataset, each
// closed before the next (also on failure).
class TInfoQueries {
 public:
  explicit TInfoQueries(TAccCltApp& app) : a_(app) {}

  // Every row of the query, or none when the database lacks a table or
  // column the query names (a module not installed, or installed in an
  // older version); any other failure passes on.
  template <class F>
  bool RowsIfPresent(const QString& sql, const QVariantList& params, F&& each) {
    try {
      Rows(sql, params, std::forward<F>(each));
      return true;
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      if (!IsMissingObjectError(e.Message))
        throw;
      return false;
    }
  }

  // Every row of the query; false from each stops.
  template <class F>
  void Rows(const QString& sql, const QVariantList& params, F&& each) {
    struct Close {
      TOrvaCDS* d;
      ~Close() { d->Close(); }
    } close{a_.ReqCDS()};
    a_.OpenReqSQL(sql, params);
    TOrvaCDS* ds = a_.ReqCDS();
    for (ds->First(); !ds->Eof(); ds->Next())
      if (!each(ds->Fields()))
        break;
  }

  // The first row's first two numbers (0 without a row or table).
  std::pair<int, int> Counts(const QString& sql, const QVariant& param) { return Counts(sql, QVariantList{param}); }
  std::pair<int, int> Counts(const QString& sql, const QVariantList& params) {
    std::pair<int, int> out{0, 0};
    RowsIfPresent(sql, params, [&](TFields& f) {
      out.first = f[0]->IsNull() ? 0 : f[0]->AsInteger();
      if (f.Count() > 1)
        out.second = f[1]->IsNull() ? 0 : f[1]->AsInteger();
      return false;
    });
    return out;
  }

 private:
  TAccCltApp& a_;
};

// Shows the dialog of one account or detail; a key not above 0 asks for one
// with the picker first and ends quietly when the user cancels.
void ShowAccInfo(int key);
void ShowDetInfo(int key);
// The same for the current account or detail of the active screen.
void ShowAccInfoOfActive(TParentForm* mainForm);
void ShowDetInfoOfActive(TParentForm* mainForm);
// Gives the pickers their information buttons (Alt+F7, Alt+F8).
void InstallInfoDlgs();
