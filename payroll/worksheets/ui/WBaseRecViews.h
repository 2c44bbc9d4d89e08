// What the payroll record views share: the parameters of a view (which
// fields, how they show, which persons; the look-up lists of determinant
// members, currencies and units read once), the builder that turns each
// person's row into one line per payroll field, the fields page of the
// dialogs and the personnel range page of the prints.
//
//   TWBaseRecProcess::Run(params, master, detail);   // the lines of every person of master
#pragma once

#include "payroll/screens/ui/WRepCDSFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "platform/ui/Forms.h"

#include <QMap>
#include <optional>

class TButton;
class TCheckBox;
class TCheckListBox;
class TClientDataSet;
class TDataSet;
class TEdit;
class TLabel;
class TRadioGroup;
class TSortDef;
class TWMstFixParams;

inline constexpr char SWRecKindMismatch[] = "Sys Error: RecKind Mismatch in TWBaseRecParams.Assign!";
inline constexpr char SWNoDataTypeChecked[] = "هيچيک از انواع داده انتخاب نشدهاند";
inline constexpr char SWNoFixKindChecked[] = "هيچيک از انواع مشخصات پايه انتخاب نشدهاند";
inline constexpr char SWNoMainKindChecked[] = "هيچيک از انواع اطلاعات اصلي انتخاب نشدهاند";
inline constexpr char SWChangedMark[] = "****";
inline constexpr int WFixRangeVar = 350, WFixCondVar = 403, WFixOrderVar = 404;

// The record kinds of the views.
enum TWRecViewKind : int { wrvFix = 0, wrvWR = 1, wrvMain = 2, wrvBP = 3, wrvTrans = 4 };
// Back-pay lines: all, with a latest value, with a difference, with either.
enum TWBPDisplayMode : int { wbpAll = 0, wbpLatest = 1, wbpDiff = 2, wbpEither = 3 };
// Line order: as the fields are defined, by number, by name.
enum TWRecFieldOrder : int { wfoDefined = 0, wfoNum = 1, wfoName = 2 };

class TWBaseRecParams : public TWRepParams {
 public:
  // A member of a look-up list.
  struct TAccessRec {
    QString Code, Name, OName;
  };
  using TAccessList = QMap<QString, TAccessRec>;

  TWBaseRecParams(std::unique_ptr<TWDDMngr> ddMngr, int recKind, int transKindKey, int deptColumnKind, int reportKind,
                  int settingNum, int condSetGroup);
  ~TWBaseRecParams() override;

  int RecKind = wrvFix;
  int TransKindKey = -1;
  int ReportKind = 0, SettingNum = 0;
  unsigned DataTypes = 0x3fff;
  unsigned FixKinds = 7, MainKinds = 7;
  bool HideEmpty = true;
  int BPDisplayMode = wbpEither;
  int FieldOrder = wfoDefined;
  TWFormatDef Format;
  std::unique_ptr<TWMstFixParams> MstFix;
  TSortDef* FixOrder = nullptr;
  QString FixCondCaption, FixOrderCaption;
  int DisplayFormNum = 0;

  // Read whole on first use.
  const TAccessList& Enums();
  const TAccessList& CurrUnits();
  const TAccessList& Units();

  void Assign(const TWRepParams& source) override;
  virtual void ApplyDetailFilter(TDataSetDef* def, bool withOrder);
  virtual void ApplyMasterFilter(TDataSetDef* def);
  virtual void ApplyFilters(TDataSetDef* def, bool withOrder);
  static void AddReportVariables(TDataDef* dataDef);
  virtual void GetReportVariable(int contentId, QVariant& value);
  virtual void UpdateCaptions(TDataSetDef* def);

 private:
  std::optional<TAccessList> enums_, currUnits_, units_;
};

// The complete personnel record's parameters: report kind 842, setting
// 118, person conditions 53, departments by the person's own.
class TWFixRecParams : public TWBaseRecParams {
 public:
  TWFixRecParams();
};

class TWBaseRecProcess {
 public:
  // The lines of every person of `master` into `detail` (fr_ columns);
  // cumulative personnel fields read `master2` when given. `masterDef`
  // gives the pick lists of integer fields. With currentRowOnly the lines
  // are those of master's current row alone, its position kept (a view
  // reading another screen's row).
  static void Run(TWBaseRecParams& params, TDataSet& master, TClientDataSet& detail, TDataSet* master2 = nullptr,
                  TDataSetDef* masterDef = nullptr, bool currentRowOnly = false);
};

// The fields page of the record views' dialogs.
class TWBaseRecParamsFrame : public TFrame {
  VIVUR_CLASS(TWBaseRecParamsFrame)
 public:
  explicit TWBaseRecParamsFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_DataTypes = nullptr;
  TCheckListBox* clb_DataTypes = nullptr;
  TCheckBox* cb_AllTypes = nullptr;
  TCheckListBox *clb_FixKinds = nullptr, *clb_MainKinds = nullptr;
  TCheckBox* cb_HideEmpty = nullptr;
  TRadioGroup *rg_BPDisplay = nullptr, *rg_FieldOrder = nullptr;

  // The lists a screen does not use.
  void ShowLists(bool fixKinds, bool mainKinds, bool bpDisplay);
  void SetParams(const TWBaseRecParams& params);
  void GetParams(TWBaseRecParams& params) const;
  void Validate() const;

  void cb_AllTypesClick(TObject* Sender);

 private:
  void syncAllTypes();
  bool syncing_ = false;
};

// The personnel range page of the record prints.
class TWMstFixParamsPrnFrame : public TFrame {
  VIVUR_CLASS(TWMstFixParamsPrnFrame)
 public:
  explicit TWMstFixParamsPrnFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_StPNum = nullptr, *lbl_EndPNum = nullptr;
  TEdit *edt_StPNum = nullptr, *edt_EndPNum = nullptr;
  TButton *btn_StPNum = nullptr, *btn_EndPNum = nullptr;
  TCheckBox *cb_NoEmptyMasters = nullptr, *cb_NewPagePerFix = nullptr, *cb_ResetPageNum = nullptr;
  // The month the owner sets; the chooser lists that month's persons.
  int Month = 0;

  void SetParams(TWMstFixParams& params);
  void GetParams(TWMstFixParams& params) const;
  void Validate() const;

  void btn_PNumClick(TObject* Sender);
  void cb_NewPagePerFixClick(TObject* Sender);

 private:
  int deptColumnKind_ = 0;
};
