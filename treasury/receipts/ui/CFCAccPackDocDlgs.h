// The dialogs of the analyses of one entity's operations by instruments
// (CFCAccPackDoc.h): the report dialogs choose the entity by its code (the
// selection tree behind the edit), the print dialogs a range of entity
// codes with their page options; the instrument options, the voucher range,
// the conditions and the orders are those of the account and detail twins
// (DocAnalysisDlgs.h). A bad entry raises its message and keeps the dialog
// open.
#pragma once

#include "accounting/ledgers/ui/DocAnalysisDlgs.h"
#include "treasury/receipts/ui/CFCAPRepBase.h"

class TDocAnalysisParams;
class TMstCFCAPParams;

// The entity of a screen dialog: its code.
class TMstCFCAPFrame : public TFrame {
  VIVUR_CLASS(TMstCFCAPFrame)
 public:
  explicit TMstCFCAPFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_AccPackCode = nullptr;
  TZfdCodeEdit* edt_AccPackCode = nullptr;

  void ParamsToControls(const TMstCFCAPParams& m);
  // The typed code to its entity (may open the selection tree; an empty
  // code raises SCFCAPNoAccPack).
  void CheckParams();
  // The entity found by the check, as the report's one master.
  void ControlsToParams(TMstCFCAPParams& m) const;
  static constexpr int Height = 40;

 private:
  int key_ = 0;
  QString code_;
};

// The entity range of a print over the totals' instrument options.
class TMstCFCAPPrnFrame : public TCFCAPPrnRangeFrame {
  VIVUR_CLASS(TMstCFCAPPrnFrame)
 public:
  explicit TMstCFCAPPrnFrame(TComponent* owner) : TCFCAPPrnRangeFrame(owner) {}
  void AfterConstruction() override;
  static constexpr int Height = 160;
};

class TCFCAccPackDocDlg : public TDocDlg {
  VIVUR_CLASS(TCFCAccPackDocDlg)
 public:
  explicit TCFCAccPackDocDlg(TComponent* owner) : TDocDlg(owner) {}
  void AfterConstruction() override;
  TMstCFCAPFrame* AccPackFrame = nullptr;

 protected:
  void loadMaster(TDocAnalysisParams& p) override;
  void checkMaster() override;
  void saveMaster(TDocAnalysisParams& p) override;
};

class TCFCAccPackDocPrnDlg : public TDocPrnDlg {
  VIVUR_CLASS(TCFCAccPackDocPrnDlg)
 public:
  explicit TCFCAccPackDocPrnDlg(TComponent* owner) : TDocPrnDlg(owner) {}
  void AfterConstruction() override;
  TMstCFCAPPrnFrame* AccPackFrame = nullptr;

 protected:
  void loadMaster(TDocAnalysisParams& p, bool fixPages) override;
  void checkMaster() override;
  void saveMaster(TDocAnalysisParams& p) override;
};

// ---- the grouped report ----

class TCFCAccPackTransDocContentFrame : public TTransDocContentFrame {
  VIVUR_CLASS(TCFCAccPackTransDocContentFrame)
 public:
  explicit TCFCAccPackTransDocContentFrame(TComponent* owner) : TTransDocContentFrame(owner) {}
  void AfterConstruction() override;
  TMstCFCAPFrame* AccPackFrame = nullptr;

 protected:
  void loadMaster(TTransDocAnalysisParams& p) override;
  void checkMaster() override;
  void saveMaster(TTransDocAnalysisParams& p) const override;
};

class TCFCAccPackTransDocDlg : public TTransDocDlg {
  VIVUR_CLASS(TCFCAccPackTransDocDlg)
 public:
  explicit TCFCAccPackTransDocDlg(TComponent* owner) : TTransDocDlg(owner) {}
  void AfterConstruction() override;
  TCFCAccPackTransDocContentFrame* APContent() const;
};

// The entity range with its page options and the credit lines' indent,
// over the lines' options.
class TCFCAccPackTransDocPrnContentFrame : public TCFCAPPrnRangeFrame {
  VIVUR_CLASS(TCFCAccPackTransDocPrnContentFrame)
 public:
  explicit TCFCAccPackTransDocPrnContentFrame(TComponent* owner) : TCFCAPPrnRangeFrame(owner) {}
  void AfterConstruction() override;

  TTransDocOptions Options;
  TLabel* lbl_InternalMsg = nullptr;

  // A drill-down's parameters keep their instrument choice.
  void ParamsToControls(TTransDocAnalysisParams& p);
  // The code order and the indent, then the due range and states shown.
  void CheckParams() const;
  void ControlsToParams(TTransDocAnalysisParams& p) const;
};

class TCFCAccPackTransDocPrnDlg : public TTransDocPrnDlg {
  VIVUR_CLASS(TCFCAccPackTransDocPrnDlg)
 public:
  explicit TCFCAccPackTransDocPrnDlg(TComponent* owner) : TTransDocPrnDlg(owner) {}
  void AfterConstruction() override;
  TCFCAccPackTransDocPrnContentFrame* APContent = nullptr;

 protected:
  void loadContent(TTransDocAnalysisParams& p, bool fixPages) override;
  void checkContent() const override;
  void saveContent(TTransDocAnalysisParams& p) const override;
};
