// The unused series and numbers of a range of sheet numbers, one dialog for
// each numbered family of the inventory module (inventory sheets of one
// kind, and of one warehouse where the kind numbers per warehouse; request
// sheets of one kind; temporary receipts), and the serial numbers used more
// than once among the lines a list selects. All four are the framework's
// number dialogs with the family's query.
//
//   ShowArtMissingDlg(TInvArtMissingDlg::StaticClassInfo());   // facility 537
//   ShowSerialNumDuplicates(dataDef, from, where, false);     // facility 1164
#pragma once

#include "ui/framework/BaseInfoDlg.h"

#include <memory>
#include <vector>

class TClientDataSet;
class TDataDef;

inline constexpr int FacInvArtMissing = 537, FacInvPreArtMissing = 539, FacInvQrtArtMissing = 1149;
inline constexpr int FacInvTransSerialDups = 1163, FacInvQrtTransSerialDups = 1164;
inline constexpr char SInvArtMissingCaption[] = "شماره/سريهاي استفاده نشده در برگههاي انبار";
inline constexpr char SInvPreArtMissingCaption[] = "شماره/سريهاي استفاده نشده در برگههاي درخواست";
inline constexpr char SInvQrtArtMissingCaption[] = "شماره/سريهاي استفاده نشده در برگههاي رسيد موقت";
inline constexpr char SSerialNumMissingCaption[] = "شماره سريالهاي تکراری";
inline constexpr char SInvMissingNoKind[] = "نوع برگه انتخاب نشده است.";
inline constexpr char SInvMissingNoStock[] = "انبار تعيين نشده است.";

// One inventory sheet kind of the dialog's combo.
struct TInvArtKindInf {
  int Key = 0;
  QString Name;
  bool NumberByStock = false;
};

class TInvArtMissingDlg : public TBaseArtMissingDlg {
  VIVUR_CLASS(TInvArtMissingDlg)
 public:
  // Needs facility 537.
  explicit TInvArtMissingDlg(TComponent* owner);
  ~TInvArtMissingDlg() override;
  void AfterConstruction() override;

  // In the combo's order.
  std::vector<std::unique_ptr<TInvArtKindInf>> Kinds;

  void InitDialog() override;
  void FillMissingList() override;
  // The warehouse pair is enabled for a kind numbered per warehouse.
  void cb_ArtKindChange(TObject* Sender);
  // The chosen kind, null without one.
  const TInvArtKindInf* ChosenKind() const;
  // The query's text (after "select") for the dialog's choices.
  QString MissingSQL() const;
};

class TInvPreArtMissingDlg : public TBaseArtMissingDlg {
  VIVUR_CLASS(TInvPreArtMissingDlg)
 public:
  // Needs facility 539.
  explicit TInvPreArtMissingDlg(TComponent* owner);
  void AfterConstruction() override;
  void InitDialog() override;
  void FillMissingList() override;
  QString MissingSQL() const;
};

class TInvQrtArtMissingDlg : public TBaseArtMissingDlg {
  VIVUR_CLASS(TInvQrtArtMissingDlg)
 public:
  // Needs facility 1149.
  explicit TInvQrtArtMissingDlg(TComponent* owner);
  void AfterConstruction() override;
  void InitDialog() override {}
  void FillMissingList() override;
  // Without bounds every temporary receipt is read.
  QString MissingSQL() const;
};

// The serial numbers used on more than one line of the selection, each once
// with " (تکراري)". The statement is read through the list's definition, so
// its FROM clause is translated for the backend with the declared types.
class TSerialNumMissingDlg : public TBaseNumMissingDlg {
  VIVUR_CLASS(TSerialNumMissingDlg)
 public:
  explicit TSerialNumMissingDlg(TComponent* owner);
  ~TSerialNumMissingDlg() override;
  void AfterConstruction() override;

  // The definition the statement is read through, the list's FROM clause
  // and condition, and whether the lines are inventory lines (else
  // temporary-receipt lines).
  void SetSource(TDataDef* dataDef, const QString& fromClause, const QString& where, bool invLines);
  QString ReportSQL() const;
  void BuildReport() override {}
  TDataSet* ReportRows() override;

 private:
  TDataDef* dataDef_ = nullptr;
  QString from_, where_;
  bool invLines_ = false;
  std::unique_ptr<TClientDataSet> rows_;
};

// Facility 1163 (inventory lines) or 1164 (temporary-receipt lines), then
// the dialog over the selection, modally.
void ShowSerialNumDuplicates(TDataDef* dataDef, const QString& fromClause, const QString& where, bool invLines);
