// What the balance reports whose rows come in kinds share (the grouped
// multi-level balance, the receipts, payments and balance summary): a row
// drawn and printed empty or on a colour, on the screen's grid and on the
// print's detail bands; the print template of a report kind, computed on
// the client after its dataset opens; and the drill-downs into the ledgers
// and the reports registered for the display menus' items.
//
//   HookBalRowsGrid(grid, [this] { return lookOf(RowKind()); },
//                   [this](TObject* s) { btn_ViewClick(s); });
//   OpenBalLedgerDrill(tmmAccTrans, accKey, &art, filter, Floating);
#pragma once

#include "ui/framework/PrnTemplate.h"

#include "core/ui/DynamicCDS.h"
#include "platform/ui/Graphics.h"

#include <functional>
#include <initializer_list>
#include <vector>

class TArtParams;
class TBRCustomBand;
class TBRPrintable;
class TDataDef;
class TFilterDef;
class TPopupMenu;
class TZfdDBGrid;

// How a row shows: blank (drawn and printed empty), on a colour, or plain.
struct TBalRowLook {
  bool Blank = false;
  bool Colored = false;
  TColor Color = 0;
};

// The grid draws each row by `look` (a selected row keeps the selection's
// colour) and opens the row on double-click.
void HookBalRowsGrid(TZfdDBGrid* grid, std::function<TBalRowLook()> look, std::function<void(TObject*)> open);
// Every item of the menus shown or hidden by the user's modules.
void ApplyBalMenuRights(std::initializer_list<TPopupMenu*> menus);

// Opens the ledger answering a main window's message, or the report
// registered for a display menu's item (a detail's when `detail`), for the
// key with a voucher choice and lines' conditions; false when nothing
// answers it.
bool OpenBalLedgerDrill(unsigned message, int key, const TArtParams* art, const TFilterDef* conds, bool floating);
bool OpenBalItemDrill(const QString& item, bool detail, int key, const TArtParams* art, const TFilterDef* conds,
                      bool floating);

class TBalRowsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TBalRowsPrnTmpl)
 public:
  // After the facility's check: the simple template of the report kind
  // with the user's column set for it.
  TBalRowsPrnTmpl(TComponent* owner, int facility, int kind, TDataDef* dataDef);
  // The same for an export into a workbook: the facility is the parameter
  // hook's to ask, as an error rather than the refusal message.
  struct ForExport {};
  TBalRowsPrnTmpl(TComponent* owner, int kind, TDataDef* dataDef, ForExport);
  // The design only.
  TBalRowsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TBalRowsPrnTmpl() override;

  // The detail band and its child bands print each row by PrintRowLook: a
  // blank row with every label off, the others on their colour or white.
  void PrepareTheReport(bool background) override;
  void DetailBandBeforePrint(TBRCustomBand* Sender, bool& PrintBand);

 protected:
  // The dataset is filled by `calculate` after it opens and never written
  // back; its field-use events go to `useField`.
  void HookData(std::function<void(TDataSet*)> calculate, TOnUseFieldEvent useField);
  // The dataset freed, its handlers first: a descendant's destructor calls
  // it before the members the handlers use go.
  void DropData();
  virtual TBalRowLook PrintRowLook() { return {}; }
  virtual QString PrintTitle() const { return QString(); }

 private:
  std::vector<TBRPrintable*> printables_;
};
