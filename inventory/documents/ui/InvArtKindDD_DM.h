// The pattern of a sheet-kind definition module: the one data definition
// dd_InvArts of a sheet class, over seven dataset definitions, each
// holding the template of the sheets' module (InvArtsDD_DM.h) in place of
// its placeholder:
//
//   dsd_InvArts         InvArtDS          nv_InvArts      the header
//   dsd_GenOppTrans     GenOppTransDS     _Transes        its general counterparty (tr_InvKind 0)
//   dsd_FreeOppTranses  FreeOppTransesDS  _Transes        its free counterparties (no tr_InvKind)
//   dsd_InHandTranses   InHandTransesDS   nv_InvTranses   its goods lines
//   dsd_DedOppTrans     DedOppTransDS     _Transes        a line's dedicated counterparty (2)
//   dsd_InDevTrans      InDevTransDS      _Transes        a line's purchase deviation (3)
//   dsd_OutDevTrans     OutDevTransDS     _Transes        a line's consumption-rate deviation (4)
//
// A class module derives from TInvArtKindDD_DM with its setup (number,
// caption, the centre of its header, its deviation lines) and adds its own
// changes to the goods lines in ShapeLines. The definitions are built when
// the module is made, after the sheets' module.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>
#include <functional>

class TBatchParams;
class TDataDef;
class TDataSet;
class TDataSetDef;
class TDDField;
class TField;
class TObject;

// The caption suffix of the sheet centre's address fields.
inline constexpr char SICAAddrCaption[] = " مرکز برگه";

// How a class shows the centre of its header.
enum class TSheetCenter {
  // The centre with its address group (suffix _ICA).
  WithAddress,
  // The same, and the delivery centre with its address group.
  WithAddressAndDelivery,
  // No centre: its columns hidden, no address group.
  Hidden,
};

struct TInvArtKindSetup {
  int DDId = 0;
  QString Caption;
  TSheetCenter Center = TSheetCenter::WithAddress;
  // The deviation lines the class has.
  bool PurchaseDeviation = false, RateDeviation = false;
  // Whether a line may have its own (dedicated) counterparty.
  bool DedicatedOpp = true;
};

class TInvArtKindDD_DM : public TDataModule {
  VIVUR_CLASS(TInvArtKindDD_DM)
 public:
  TInvArtKindDD_DM(TComponent* owner, TInvArtKindSetup setup);
  void AfterConstruction() override;

  TDataDef* dd_InvArts = nullptr;
  TDataSetDef* dsd_InvArts = nullptr;
  TDataSetDef* dsd_GenOppTrans = nullptr;
  TDataSetDef* dsd_FreeOppTranses = nullptr;
  TDataSetDef* dsd_InHandTranses = nullptr;
  // Null for a class without the line (also the two below).
  TDataSetDef* dsd_DedOppTrans = nullptr;
  TDataSetDef* dsd_InDevTrans = nullptr;
  TDataSetDef* dsd_OutDevTrans = nullptr;

  const TInvArtKindSetup& Setup() const { return setup_; }

  // A computed money column of the lines, not stored (the server's
  // expression of stored columns), always fetched.
  static TDDField* AddComputedMoneyField(TDataSetDef* lines, const char* name, const char* desc, const char* expr);
  // A column entered only through a dialog its ellipsis opens (the
  // handler's name is the one stored forms see).
  static void DialogOnlyField(TDDField* f, const QString& hint, const std::function<void(TObject*)>& click,
                              const char* handler);

  // ---- the batch events of goods lines (BindBatchEvents) ----
  // A key is checked against _InvBatches and brings its joined columns; a
  // typed code is resolved among the batches the class offers the line
  // (LineBatchParams); the button opens the batch list on them.
  void itr_BatchKeyValidate(TField* Sender);
  void itr_BatchCodeValidate(TField* Sender);
  void itr_BatchCodeEditBtnClick(TObject* Sender);

 protected:
  // The class's own batch events, pick lists and hidden columns of the
  // merged goods lines.
  virtual void ShapeLines(TDataSetDef* lines);
  // The batches a line of the class may take.
  virtual void LineBatchParams(TDataSet* line, TBatchParams& p);
  // The three batch events on the definition's batch code and key; the
  // handler names the definition's stored form sees.
  void BindBatchEvents(TDataSetDef* lines, const char* codeValidate = "itr_BatchCodeValidate",
                       const char* codeButton = "itr_BatchCodeEditBtnClick");

 protected:
  // A definition of the module holding the placeholder of a template, and
  // the template merged into it (its join tables, then its fields).
  TDataSetDef* addDef(const char* name, const char* dsName, const char* table, const char* where, TDataSetDef* master,
                      const char* placeholder, bool monetary);
  static void MergeTemplate(TDataSetDef* def, const TDataSetDef* tmpl);

 private:
  void build();

  TInvArtKindSetup setup_;
  // Set while the code's resolution writes the key.
  bool settingBatchKey_ = false;
};
