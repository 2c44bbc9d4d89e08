// The trace tree of a line seen from the sales side: the chain of
// documents a sale links (the proforma or contract line, the goods and
// service requests made for it, a goods request's temporary receipts, the
// inventory and service performance lines that carry them out, the sales
// lines made from those, with the adjustments, returns and return
// references of each level) under the chain's proforma or contract line,
// or a placeholder root when there is none or it cannot be shown. The
// asked line is selected. The proforma, service and sales levels are read
// only when the login's sales module is usable.
//
//   TSalesTransTreeFrame::DoTree(lineKey, 3);   // 3: an inventory line
//
// Line kinds of the callers: 0 proforma or contract line, 1 goods request
// line, 2 service request line, 3 inventory line, 4 service performance
// line, 5 sales main line, 6 sales auxiliary line, 7 temporary receipt line.
// The reads are free statements of the request dataset's provider, run
// read-only under the caller's read confinement; every key is bound as a
// parameter, key lists in bounded batches.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/ChildFrame.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TLabel;
class TMenuItem;
class TPanel;
class TOrvaCDS;
class TPopupMenu;
class TToolBar;
class TToolButton;
class TSalesTransTreeFrame;

inline constexpr char SSalesTransTreeCaption[] = "درخت يك رخداد (از ديد فروش)";
inline constexpr char SSalesModuleOnly[] = "اين امكان مربوط به نرمافزار فروش است.";
inline constexpr char SSalesTransNotFound[] = "رخداد موردنظر يافت نشد (يا حذف شده است).";
inline constexpr char SWrongProformaTransKind[] = "Sys Error: Wrong prtr_TransKind in TSalesTransTreeFrame.DoTree!";
inline constexpr char SCnvKeyNodeKindFailed[] = "Sys Error: _CnvKey_NodeKind failed in TTreeReader.DoRead!";

namespace SalesTree {

// What a node stands for: 0..18 lines (placeholders included), 19..24
// groups.
enum TNodeKind : int {
  nkRoot = 0,
  nkGoodsRequest = 1,
  nkSrvRequest = 2,
  nkAdjunct = 3,
  nkRefProforma = 4,
  nkReflection = 5,
  nkInvLine = 6,
  nkSrvLine = 7,
  nkRequestRetRef = 8,
  nkSrvRequestRetRef = 9,
  nkSalesMain = 10,
  nkSalesAux = 11,
  nkInvAdjustment = 12,
  nkInvReturn = 13,
  nkSrvReturn = 14,
  nkInvRetRef = 15,
  nkSrvRetRef = 16,
  nkReceipt = 17,
  nkReceiptRetRef = 18,
  nkRootAdjustments = 19,
  nkLineAdjustments = 20,
  nkLineReturns = 21,
  nkSrvReturns = 22,
  nkApprovedReceipts = 23,
  nkOtherReceipts = 24,
};

// The rial reports' facility: prices show only with it.
inline constexpr int PriceFacility = 378;

// The most keys one statement binds; longer lists run in batches.
inline constexpr int KeyBatchSize = 500;

class TTransNode : public TTreeNode {
 public:
  explicit TTransNode(TTreeNodes* owner) : TTreeNode(owner) {}

  int NodeKind = -1;
  int Key = 0;  // the line's own key; 0 for placeholders and groups
  int DocKey = 0, DocNum = 0, DocSeries = 0;
  TDateTime DocDate = 0;
  int MatKey = 0;
  QString MatCode, MatName;
  Currency Amount, MinorAmount;
  int Unit = 0, UnitFracCount = 0, MinorUnit = 0, MinorFracCount = 0;
  QString UnitName, MinorUnitName;
  QString Desc;
  // The customer (of a proforma line: its reference contract's when it
  // has one), the servicer of a service line, the sales kind and centre.
  int CustKey = 0;
  QString CustCode, CustName;
  int ServicerKey = 0;
  QString ServicerCode, ServicerName;
  int SalesKindKey = 0, SalesKindCode = 0, SalesCenterKey = 0, SalesCenterCode = 0;
  QString SalesKindName, SalesCenterName;
  // An adjunct contract's reference contract; the auxiliary line kind;
  // the sales sheet's document kind.
  int RefContractKey = 0, RefContractNum = 0, RefContractSeries = 0;
  TDateTime RefContractDate = 0;
  int AuxTransKind = 0, SalesDocKind = 0;
  int KindKey = 0;  // the request kind, or the inventory sheet kind
  QString KindName;
  int ArtClass = 0;
  int TransKind = 0;
  int StockKey = 0, StockCode = 0;
  QString StockName;
  int ICKey = 0;
  QString ICCode, ICName;
  int BatchKey = 0, BatchCode = 0;
  QString BatchName;
  int TransKey = 0, ArtNum = 0, ArtNumInDept = 0;
  // Inventory lines: minus the amounts of their adjustments; a contract
  // root: the sums of its adjunct-contract lines.
  Currency AdjAmount, AdjMinorAmount;
  // The sales side's lines: the proforma document and line kinds, the
  // service kind, whether the sales unit is the minor one, and the prices
  // (price kind 0: by unit price) in the main currency and in the line's
  // currency (0: none).
  int ProformaDocKind = 0, ProformaTransKind = 0, ServiceKind = 0;
  bool UseMinorUnit = false;
  int PriceKind = 0, Curr = 0, CurrFracCount = 0;
  Currency UnitPrice, Price, DirectDiscount, DirectFare, DirectTax;
  Currency CurrUnitPrice, CurrPrice, CurrDirectDiscount, CurrDirectFare, CurrDirectTax;
  Currency AdjPrice, AdjCurrPrice;

  // A sales line takes the goods and amounts of the line it was made from.
  void CopyGoodsFrom(const TTransNode* from);
  // The statement (without its leading "select") of the family that fills
  // nodes of the kind: parent names the column of the parent's key the
  // row ends with (the column of the line a sales line was made from),
  // clause the condition (the proforma, request and receipt families) or
  // the joins and condition. "{L}" stands for a key list bound in batches
  // (TTreeReader::RunBatched), "?" for one bound key. Empty for a group.
  static QString GetSQL(int nodeKind, const QString& parent, const QString& clause);
  bool IsLine() const { return NodeKind >= nkRoot && NodeKind <= nkReceiptRetRef; }
  bool IsGroup() const { return NodeKind >= nkRootAdjustments && NodeKind <= nkOtherReceipts; }
  static QString GroupCaption(int nodeKind);
};

// Reads the chain of a start line into a frame's tree; made per build.
class TTreeReader {
 public:
  TTreeReader(TSalesTransTreeFrame* frame, int key, int nodeKind);
  // Places the start in its chain and reads the tree.
  static void DoRead(TSalesTransTreeFrame* frame, int key, int nodeKind);
  void ReadTree();

  using TRow = std::function<void(TOrvaCDS*)>;
  // Runs a level's statement read-only on the request provider, its keys
  // bound, and hands each row on; RunBatched binds a key list for "{L}" at
  // most KeyBatchSize keys a statement.
  static void Run(const QString& text, const std::vector<int>& params, const TRow& row);
  static void RunBatched(const QString& text, const std::vector<int>& keys, const TRow& row);

 private:
  TTransNode* add(TTransNode* parent, int kind, const QString& caption);
  // A node of the kind filled from the row, kept for the next levels.
  TTransNode* addRow(TTransNode* parent, int kind, const QString& caption, TOrvaCDS* q);
  void keep(TTransNode* n);
  TTransNode* parentOf(int key, int kind);
  TTransNode* groupUnder(TTransNode* parent, int groupKind);
  bool readRoot();
  void readRootAdjustments();
  void readGoodsBranch();
  void readServiceBranch();
  void readSrvLines();
  void readSalesLines(bool service);
  void readRequests();
  void readInvLines();
  void readInvAdjustmentsAndReturns();
  void readInvReturnRefs();
  void readRequestRetRefs();
  void readReceipts();
  void readReceiptRetRefs();

  TSalesTransTreeFrame* frame_;
  int key_, kind_;
  bool sales_ = false, service_ = false, aux_ = false, return_ = false;
  TTransNode *root_ = nullptr, *placeholder_ = nullptr;
  int refProforma_ = 0;
  // The line nodes by key and kind, the first of each as added: the
  // parents the next level's rows name.
  QHash<quint64, TTransNode*> nodes_;
  std::vector<int> requestKeys_, lineKeys_, receiptKeys_;
};

// How the panel shows a node: 0 proforma or contract line, 1 goods
// request line, 2 service request line, 3 inventory line, 4 service
// performance line, 5 sales main line, 6 sales auxiliary line, 7 temporary
// receipt line.
enum TDisplayType : int {
  dtProforma = 0,
  dtGoodsRequest = 1,
  dtSrvRequest = 2,
  dtInvLine = 3,
  dtSrvLine = 4,
  dtSalesMain = 5,
  dtSalesAux = 6,
  dtReceipt = 7,
};

// The page control below the tree: the selected node's sheet, kind, four
// rows by display type, its amounts (plain, or initial, adjustments and
// final) and description, and for the lines that carry sales prices a
// page of them. Prices show only to a user with the rial reports'
// facility.
class TTransNodeInfoDisplay {
 public:
  explicit TTransNodeInfoDisplay(TSalesTransTreeFrame* frame);
  void ShowNode(TTransNode* node);
  // Empties every value label of both pages.
  void Clear();

  TTransNode* Node() const { return node_; }
  int DisplayType() const { return displayType_; }
  bool ShowPrices() const { return showPrices_; }
  bool WithAdjustments() const { return withAdj_; }

  TPageControl* pc_Bottom = nullptr;
  TTabSheet *ts_Main = nullptr, *ts_Price = nullptr;
  TPanel *pnl_ArtKind = nullptr, *pnl_TransInf = nullptr, *pnl_AmntWithAdj = nullptr, *pnl_SimpleAmnt = nullptr,
         *pnl_Desc = nullptr;
  TLabel *lbl_ArtInfMsg = nullptr, *lbl_ArtInf = nullptr, *lbl_TransKindMsg = nullptr, *lbl_TransKind = nullptr,
         *lbl_ArtNumMsg = nullptr, *lbl_ArtNum = nullptr;
  TLabel* lbl_TransMsg[4] = {};
  TLabel* lbl_TransInf[4] = {};
  TLabel *lbl_AmountHdr1 = nullptr, *lbl_AmountHdr2 = nullptr, *lbl_AmountHdr3 = nullptr, *lbl_AmountMsg = nullptr,
         *lbl_Amount1 = nullptr, *lbl_Amount2 = nullptr, *lbl_Amount3 = nullptr, *lbl_MatUnit = nullptr,
         *lbl_UseMainUnit = nullptr, *lbl_MinorAmountMsg = nullptr, *lbl_MinorAmount1 = nullptr,
         *lbl_MinorAmount2 = nullptr, *lbl_MinorAmount3 = nullptr, *lbl_MinorUnit = nullptr,
         *lbl_UseMinorUnit = nullptr;
  TLabel *lbl_SimpleAmountMsg = nullptr, *lbl_SimpleAmount = nullptr, *lbl_SimpleMatUnit = nullptr,
         *lbl_SimpleUseMainUnit = nullptr, *lbl_SimpleMinorAmountMsg = nullptr, *lbl_SimpleMinorAmount = nullptr,
         *lbl_SimpleMinorUnit = nullptr, *lbl_SimpleUseMinorUnit = nullptr;
  TLabel *lbl_DescMsg = nullptr, *lbl_Desc = nullptr;
  TLabel *lbl_MainCurrHdr = nullptr, *lbl_CurrHdr = nullptr;
  TLabel *lbl_UnitPriceMsg = nullptr, *lbl_UnitPrice = nullptr, *lbl_CurrUnitPrice = nullptr;
  TLabel *lbl_PriceMsg = nullptr, *lbl_Price = nullptr, *lbl_CurrPrice = nullptr;
  TLabel *lbl_DirectDiscountMsg = nullptr, *lbl_DirectDiscount = nullptr, *lbl_CurrDirectDiscount = nullptr;
  TLabel *lbl_Price1Msg = nullptr, *lbl_Price1 = nullptr, *lbl_CurrPrice1 = nullptr;
  TLabel *lbl_DirectFareMsg = nullptr, *lbl_DirectFare = nullptr, *lbl_CurrDirectFare = nullptr;
  TLabel *lbl_DirectTaxMsg = nullptr, *lbl_DirectTax = nullptr, *lbl_CurrDirectTax = nullptr;
  TLabel *lbl_AdjPriceMsg = nullptr, *lbl_AdjPrice = nullptr, *lbl_CurrAdjPrice = nullptr;
  TLabel *lbl_Price3Msg = nullptr, *lbl_Price3 = nullptr, *lbl_CurrPrice3 = nullptr;

 private:
  void build();
  void setUpLabels();
  void showValues();
  std::vector<TLabel*> values() const;

  TSalesTransTreeFrame* frame_;
  TTransNode* node_ = nullptr;
  int displayType_ = 0, priceKind_ = 0, curr_ = 0;
  bool showPrices_ = true, withAdj_ = false;
};

struct TTraceRec {
  int Key = 0, Kind = 0;
  int SelKey = 0, SelKind = -1;
};

}  // namespace SalesTree

class TSalesTransTreeFrame : public TChildFrame {
  VIVUR_CLASS(TSalesTransTreeFrame)
 public:
  TSalesTransTreeFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex);
  void AfterConstruction() override;

  TToolBar* tb_Main = nullptr;
  TToolButton *btn_Back = nullptr, *btn_Forward = nullptr, *btn_Sep = nullptr, *btn_Refresh = nullptr,
              *btn_ViewArt = nullptr, *btn_Jump = nullptr, *btn_AlternateTree = nullptr;
  TTreeView* trv_Main = nullptr;
  TImageList* imgl_Main = nullptr;
  TPopupMenu* menu_Jump = nullptr;
  TMenuItem *mi_Jump = nullptr, *mi_JumpNewFrame = nullptr;

  TPageControl* pc_Bottom = nullptr;

  // True when the login's sales module is not usable.
  bool SalesAbsent = true;
  SalesTree::TTransNodeInfoDisplay* InfoDisplay() const { return info_.get(); }
  static int DisplayTypeOfKind(int nodeKind);

  // Checks the line kind, places the line and opens a new window.
  static TSalesTransTreeFrame* DoTree(int key, int lineKind);
  static TSalesTransTreeFrame* ShowNew(int key, int nodeKind);
  void BuildTree(int key, int nodeKind);
  void PushTrace(int key, int nodeKind);
  bool SelectNode(int key, int nodeKind);
  SalesTree::TTransNode* FindNode(int key, int nodeKind) const;
  static SalesTree::TTransNode* FindNodeFrom(TTreeNode* node, int key, int nodeKind);
  void GetSelectedNodeId(int& key, int& nodeKind) const;
  SalesTree::TTransNode* SelectedNode() const;
  const std::vector<SalesTree::TTraceRec>& Traces() const { return traces_; }
  int TraceIndex() const { return traceIndex_; }

  void trv_MainChange(TObject* Sender, TTreeNode* Node);
  void trv_MainCreateNodeClass(TObject* Sender, TTreeNodeClass& NodeClass);
  void btn_ViewArtClick(TObject* Sender);
  void btn_JumpClick(TObject* Sender);
  void btn_AlternateTreeClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);
  void btn_BackClick(TObject* Sender);
  void btn_ForwardClick(TObject* Sender);

  void GetCloseAction(TCloseAction& action) override { action = caFree; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  // The main window's questions for the selected line (its goods and
  // centre keys) and its commands for the line's goods and centre reports.
  void WndProc(TMessage& message) override;

 private:
  void buildForm();
  // What view opens on the node: its sheet's editor positioned on its
  // line; nothing for a group or a placeholder, or while the editor is
  // not bound.
  std::function<void()> viewOf(SalesTree::TTransNode* node);
  void updateButtons(SalesTree::TTransNode* node);
  void showTrace(int index);

  std::vector<SalesTree::TTraceRec> traces_;
  int traceIndex_ = -1;
  std::unique_ptr<SalesTree::TTransNodeInfoDisplay> info_;
};

// What the sales module gives the tree when it registers. Until it says
// that the database holds its tables (the sales sheets and their lines,
// the sales kinds and centres, the service sheets), the proforma, service
// and sales levels are not read, whatever the login's software levels,
// and the tree stands as it does without the sales module. Its editors
// open their lines from view; unbound, view stays disabled on them. The
// department is -1 for a user who reads every department's sheets.
struct TSalesTreeModule {
  static inline bool TablesPresent = false;
  // Proforma document kind, department, line key, open, document key.
  static inline std::function<void(int, int, int, bool, int)> EditProforma;
  // Document key, department, line key, open.
  static inline std::function<void(int, int, int, bool)> OpenSrvPreArt;
  static inline std::function<void(int, int, int, bool)> OpenSrvArt;
  // Sales document kind, department, auxiliary line key (or -1), main
  // line's voucher line key (or -1), open, sales sheet key.
  static inline std::function<void(int, int, int, int, bool, int)> EditSalesArt;
};

// Binds the sales view to the screens that open it.
void RegisterSalesTransTree();
