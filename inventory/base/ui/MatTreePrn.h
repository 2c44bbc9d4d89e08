// The goods prints of the goods tree screen (the code tree prints of
// ui/framework/CodeTreePrn.h): the goods list (kind 0, "چاپ فهرست كالاها")
// and the goods tree indented by level (kind 1, "چاپ درخت كالاها"), each of
// goods, services or both, batch-based only if asked, of every warehouse or
// of one (an item related to it itself or through a group above it, listed
// once, with its place in that warehouse). The spreadsheet export always
// takes the tree.
//
//   auto* t = Create<TMatTreePrnTmpl>(nullptr, MatPrnTree);
//   // a TMatTreePrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "inventory/base/ui/MatsDD_DM.h"
#include "ui/framework/CodeTreePrn.h"

#include <memory>

class TRadioButton;

enum : int { MatPrnList = CodeTreePrnList, MatPrnTree = CodeTreePrnTree };

inline constexpr char SMatPrnCaption[] = "چاپ کالاها و خدمات";
inline constexpr char SMatPrnBadCodes[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SMatPrnNoStock[] = "انبار تعيين نشده است.";
inline constexpr char SMatPrnLocationNote[] =
    "در فرم چاپي انتخاب شده، محل كالا در انبار بكار رفته است. اين فيلد فقط در چاپ فهرست كالاهاي يك انبار خاص داراي "
    "مقدار ميباشد.";
inline constexpr char SMatPrnAllStocks[] = "كالاهاي تمام انبارها";
inline constexpr char SMatPrnOneStock[] = "كالاهاي انبار \"%s\"";
inline constexpr int MatPrnFormKind = 324;

class TMatPrnParams : public TCodeTreePrnParams {
 public:
  // The filter and sort definitions are owned by `owner`; the indent is the
  // user's goods-tree setting in whole millimetres.
  TMatPrnParams(TComponent* owner, int printKind);

  bool BatchedOnly = false;
  // 0 goods and services, 1 goods only, 2 services only.
  int IsServiceCond = 0;
  bool SingleStock = false;
  int StockKey = 0;
  QString StockCaption;

  // One warehouse: distinct rows, the groups' warehouses and the item's own
  // relation always joined; else the item's relation matches no row.
  void ApplyJoins(TDataSetDef* dsd) const;
  // The tree's rows and code range, then batch, kind and warehouse.
  QString WhereText(TDataSetDef* dsd) const override;
  QString ApplyWhere(TDataSetDef* dsd) const { return WhereText(dsd); }
  QString ApplyOrder(TDataSetDef* dsd) const { return OrderText(dsd); }
  // Variables 300 and 301 of the base, 302 the warehouse.
  void BuildMatCaptions();
  void GetMatPrintVarValue(int id, QVariant& value) const;
  static void DeclareMatPrintVars(TDataDef* dataDef);
};

class TMatTreePrnTmpl : public TCodeTreePrnTmpl, public IMatVDataSource {
  VIVUR_CLASS(TMatTreePrnTmpl)
 public:
  // The prints of the screen: facilities 432 and 555 (the refusal and a
  // silent abort), the column set of kind 324.
  TMatTreePrnTmpl(TComponent* owner, int printKind);
  // The design only (the print designer); it cannot run.
  TMatTreePrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TMatTreePrnTmpl() override;

  std::unique_ptr<TMatPrnParams> Params;

  TCodeTreePrnParams* TreeParams() const override { return Params.get(); }
  // The spreadsheet export: the rights as errors, the tree.
  void CreateParams(TDataDef* dataDef) override;
  // Joins, WHERE, ORDER BY and captions on the template's definition.
  void ApplyParams();
  // The note when the form shows the place in a warehouse that is not
  // chosen; the print goes on.
  void PrepareTheReport(bool background) override;
  void GetMatVData(int contentId, QVariant& value) override { GetReportVariable(contentId, value); }
  void GetReportVariable(int id, QVariant& value) const override;
};

// The content page: the list's mode or the tree's levels and indent, the
// code range, goods or services, batch-based only, one warehouse.
class TMatPrnContentFrame : public TCodeTreePrnContentFrame {
  VIVUR_CLASS(TMatPrnContentFrame)
 public:
  using TCodeTreePrnContentFrame::TCodeTreePrnContentFrame;
  void AfterConstruction() override;

  TComboBox *cb_IsServiceCond = nullptr, *cb_Stocks = nullptr;
  TCheckBox* cb_BatchedOnly = nullptr;
  TRadioButton *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;

  void LoadFromParams(const TMatPrnParams& params, int kind) { LoadChoices(params, kind); }
  void CheckInput() { CheckChoices(); }
  void SaveToParams(TMatPrnParams& params) const { SaveChoices(params); }
  void mat_CodeBtnClick(TZfdCodeEdit* edit);
  void rb_StocksClick(TObject* Sender);

  void CodeBtnClick(TZfdCodeEdit* edit) override { mat_CodeBtnClick(edit); }
  void LoadChoices(const TCodeTreePrnParams& params, int kind) override;
  void CheckChoices() const override;
  void SaveChoices(TCodeTreePrnParams& params) const override;

 private:
  int chosenStock() const;
};

class TMatTreePrnDlg : public TCodeTreePrnDlg {
  VIVUR_CLASS(TMatTreePrnDlg)
 public:
  TMatTreePrnDlg(TComponent* owner, int printKind);

  TMatPrnContentFrame* ContentFrame = nullptr;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  TCodeTreePrnContentFrame* MakeContentFrame(TTabSheet* page) override;
};
