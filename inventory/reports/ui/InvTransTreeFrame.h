// The trace tree of one inventory line: the line at the top of its chain of
// changed lines, with every line linked to it (returns, adjustments and
// price corrections, the specific-identification reference and the issues
// that take their price from the line, the transfer counterparts) and the
// effect lines that carry a change of one line over to another. Below the
// tree a panel shows the selected line.
//
//   ShowInvTransTree(lineKey, false);   // a floating window, drafts included
//
// The tree's reads are free statements of the request dataset's provider:
// the server runs them read-only under the caller's read confinement, the
// keys bound as parameters. A line that is gone raises
// SInvTransNotFound (BaseInvArtCDSFrame.h); a window being opened is freed,
// an open one closes.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/ChildFrame.h"

#include <QString>
#include <memory>
#include <vector>

class TCheckBox;
class TLabel;
class TMenuItem;
class TOrvaCDS;
class TPanel;
class TPopupMenu;
class TToolBar;
class TToolButton;
class TInvTransTreeFrame;

inline constexpr char SInvTransTreeCaption[] = "درخت يك رخداد انبار";
inline constexpr char STreeReaderWrongTransKind[] = "Sys Error: Wrong TransKind during TTreeReader.ReadTrans!";
inline constexpr char STreeReaderDoubleRoot[] = "Sys Error: Double Root in TTreeReader!";
inline constexpr char STreeReaderInvalidNodeKind[] = "Sys Error: Invalid NodeKind in TTreeReader.CheckCreateGroupNode!";

// Facilities the tree asks for: the rial figures of inventory and the
// documents of other departments.
inline constexpr int InvRialReportsFacility = 378;
inline constexpr int OtherDeptsReportsFacility = 216;

// What a node of the tree stands for. Line nodes first, then the groups.
enum TTransNodeKind : int {
  nkRoot = 0,        // the line the tree is rooted at
  nkDiff = 1,        // a line that changes the root
  nkPriceRef = 2,    // the line the root takes its price from
  nkPriceUser = 3,   // a line that takes its price from the root
  nkOpp = 4,         // the root's transfer counterpart
  nkOppSide = 5,     // a line whose counterpart is the root
  nkEffectFrom = 6,  // an effect line that changes the node above it
  nkEffectOn = 7,    // an effect line caused by the kind-1 node above it
  nkReturns = 8,
  nkAdjustments = 9,
  nkPriceCorrections = 10,
  nkEffectsFrom = 11,
  nkPriceRefGroup = 12,
  nkPriceUsers = 13,
  nkOppGroup = 14,
  nkOppSides = 15,
  nkEffectsOn = 16,
};

// Transaction kinds the tree sorts by.
inline constexpr int InvEffectKinds[] = {43, 48, 51};
inline constexpr int InvPriceCorrectionKinds[] = {40, 41, 42};
inline constexpr int InvAdjustmentKinds[] = {49, 50};
inline constexpr int InvMaxTransKind = 51;
// The cost relation of a discount: its absorbed cost counts negative.
inline constexpr int CostInvRelDiscount = 6;

// A node of the trace tree; group nodes carry only their kind and caption.
class TTransNode : public TTreeNode {
 public:
  explicit TTransNode(TTreeNodes* owner) : TTreeNode(owner) {}

  int NodeKind = -1;
  int LineKey = 0;
  int TransKey = 0;  // the voucher line
  int TransKind = 0;
  int EffSrcKey = 0;
  int DiffTransKind = 0;    // the changed line's kind (effect rows)
  int EffSrcTransKind = 0;  // the effect source's kind
  int ArtKey = 0;           // the sheet (iart_Key)
  int ArtClass = 0;
  int InvArtKindKey = 0;
  QString SeriesNum;
  int Dept = 0;
  TDateTime Date = 0;
  int ArtNum = 0, ArtNumInDept = 0, ArtState = 0;
  int MatKey = 0;
  QString MatCode, MatName;
  int StockKey = 0, StockCode = 0;
  QString StockName;
  int ICKey = 0;
  QString ICCode, ICName;
  int BatchKey = 0, BatchCode = 0;
  QString BatchName;
  QString UnitName;
  int UnitFracCount = 0;
  Currency Amount, FinalAmount, Price, FinalPrice, Fee, FinalFee;
  QString Desc;
  Currency SumACIPrice;

  bool IsLine() const { return NodeKind >= nkRoot && NodeKind <= nkEffectOn; }
  bool IsGroup() const { return NodeKind >= nkReturns && NodeKind <= nkEffectsOn; }

  // |price| / |amount| to four places, ties to even; 0 for amount 0.
  static Currency UnitFee(Currency price, Currency amount);
  // The kind's Persian name, with the period for the returns of a period.
  static QString KindCaption(int transKind);
  // The caption of a group kind.
  static QString GroupCaption(int nodeKind);
};

// Builds the tree of a frame's root line: one main statement for the root
// and its links, one effect statement for every line that changes the
// root. Made, run and freed by TInvTransTreeFrame::BuildTree.
class TTreeReader {
 public:
  explicit TTreeReader(TInvTransTreeFrame* frame);
  ~TTreeReader();
  void Read();
  void ReadTrans();
  TTransNode* CheckCreateGroupNode(int nodeKind, int transKind);
  void ReadEffects(TTransNode* node);

  // The two statements opened on a dataset of the free-command provider,
  // their keys bound: the root's with its references (the lowest sheet
  // state of the differences 1 when drafts are excluded), and a line's
  // effects.
  static void OpenMain(TOrvaCDS* q, int rootKey, int priceRefKey, int oppRefKey, bool excludeDraft, bool costTables);
  static void OpenEffects(TOrvaCDS* q, int lineKey);

 private:
  TTransNode* addNode(TTransNode* parent, const QString& caption);
  void fillFromMain(TTransNode* n);
  void fillCommon(TTransNode* n, TOrvaCDS* q);

  TInvTransTreeFrame* frame_;
  std::unique_ptr<TOrvaCDS> main_, effects_;
  TTransNode* root_ = nullptr;
  // Groups 8 to 15 under the root, made on first use.
  TTransNode* groups_[8] = {};
};

// A step of the history: the line asked for and the line selected when the
// user left the tree.
struct TTraceRec {
  int LineKey = 0;
  int SelLineKey = 0;
};

class TInvTransTreeFrame : public TChildFrame {
  VIVUR_CLASS(TInvTransTreeFrame)
 public:
  TInvTransTreeFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex);
  ~TInvTransTreeFrame() override;
  void AfterConstruction() override;

  TToolBar* tb_Main = nullptr;
  TToolButton *btn_Back = nullptr, *btn_Forward = nullptr, *btn_Sep = nullptr, *btn_Refresh = nullptr,
              *btn_ViewInvArt = nullptr, *btn_Jump = nullptr, *btn_AlternateTree = nullptr;
  TCheckBox* cb_ExcludeDraft = nullptr;
  TTreeView* trv_Main = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TImageList* imgl_Main = nullptr;
  TPopupMenu* menu_Jump = nullptr;
  TMenuItem *mi_Jump = nullptr, *mi_JumpNewFrame = nullptr;
  TLabel *lbl_ArtNumMsg = nullptr, *lbl_ArtDateMsg = nullptr, *lbl_InvArtSeriesNumMsg = nullptr,
         *lbl_TransKindMsg = nullptr, *lbl_StockMsg = nullptr, *lbl_MatMsg = nullptr, *lbl_ICMsg = nullptr,
         *lbl_BatchMsg = nullptr, *lbl_AmountMsg = nullptr, *lbl_FeeMsg = nullptr, *lbl_PriceMsg = nullptr,
         *lbl_DescMsg = nullptr, *lbl_SumACIPriceMsg = nullptr, *lbl_OrgMsg = nullptr, *lbl_FinalMsg = nullptr;
  TLabel *lbl_ArtNum = nullptr, *lbl_ArtDate = nullptr, *lbl_InvArtSeriesNum = nullptr, *lbl_TransKind = nullptr,
         *lbl_Stock = nullptr, *lbl_Mat = nullptr, *lbl_IC = nullptr, *lbl_Batch = nullptr, *lbl_Amount = nullptr,
         *lbl_FinalAmount = nullptr, *lbl_UnitName = nullptr, *lbl_Fee = nullptr, *lbl_FinalFee = nullptr,
         *lbl_Price = nullptr, *lbl_FinalPrice = nullptr, *lbl_State = nullptr, *lbl_Desc = nullptr,
         *lbl_SumACIPrice = nullptr;

  // The root of the current tree and its two references (0: none).
  int RootKey() const { return rootKey_; }
  int RootPriceRefKey() const { return rootPriceRefKey_; }
  int RootOppRefKey() const { return rootOppRefKey_; }
  bool ExcludeDraft() const { return excludeDraft_; }
  void SetExcludeDraft(bool exclude);
  const std::vector<TTraceRec>& Traces() const { return traces_; }
  int TraceIndex() const { return traceIndex_; }

  void ShowTree(int lineKey);
  void BuildTree();
  void ShowNodeInfo(TTransNode* node);
  void ClearInfo();
  bool SelectLine(int lineKey);
  int SelectedLineKey() const;
  void PushTrace(int lineKey);
  TTransNode* SelectedNode() const;
  TTransNode* RootNode() const;

  void trv_MainChange(TObject* Sender, TTreeNode* Node);
  void trv_MainCreateNodeClass(TObject* Sender, TTreeNodeClass& NodeClass);
  void btn_ViewInvArtClick(TObject* Sender);
  void btn_JumpClick(TObject* Sender);
  void btn_AlternateTreeClick(TObject* Sender);
  void btn_RefreshClick(TObject* Sender);
  void btn_BackClick(TObject* Sender);
  void btn_ForwardClick(TObject* Sender);
  void cb_ExcludeDraftClick(TObject* Sender);

  void GetCloseAction(TCloseAction& action) override { action = caFree; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

 private:
  friend class TTreeReader;
  void buildForm();
  void updateButtons(TTransNode* node);
  void showTrace(int index);
  bool openReportOfLine(bool byGoods, int aggKind);
  bool costTablesPresent();

  int rootKey_ = 0, rootPriceRefKey_ = 0, rootOppRefKey_ = 0;
  bool excludeDraft_ = false;
  bool settingBox_ = false;
  // Whether the cost system's tables are in the database (asked once).
  int costTables_ = -1;
  std::vector<TTraceRec> traces_;
  int traceIndex_ = -1;
};

// Opens a new floating tree window on an inventory line.
TInvTransTreeFrame* ShowInvTransTree(int lineKey, bool excludeDraft);

// Binds the tree to the screens that open it.
void RegisterInvTransTree();
