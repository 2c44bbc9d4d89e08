// Definition modules hold the data and dataset definitions of the screens
// and reports; each is a process-wide singleton made once at start-up and
// never changed after its OnCreate (datasets work on copies). The groups of
// fields that many definitions share live in TCommonDD_DM and are copied
// into a definition at the place of a placeholder field named after the
// group (or one of AccGovFields, DetGovFields, AccTags, TransTags).
#pragma once

#include "core/DataSetDef.h"
#include "platform/ui/Forms.h"

#include <functional>

// What the shared handlers ask of subsystems built on top of this one (the
// pickers of the chart of accounts, of receipts and payments and of the
// office tools, the names of the application object); each installs it
// once it exists. Without it the handlers do nothing.
class ICommonDDServices {
 public:
  virtual ~ICommonDDServices() = default;
  // The account and detail-account pickers (mode 0, key -1): true with the
  // chosen code in ACode.
  virtual bool SelectAcc(int AMode, int AKey, QString& ACode, int& AChosenKey) = 0;
  virtual bool SelectDet(int AMode, int AKey, QString& ACode, int& AChosenKey) = 0;
  // The chooser of account operation patterns, positioned at ANum.
  virtual bool SelectAccGovPat(int& ANum) = 0;
  // The cheque-book chooser (AKey -1: none preset): the chosen book's text.
  virtual bool SelectChequeBook(int AKey, QString& AText) = 0;
  // Financial operation centres of AKind (-1: every kind), at ACode.
  virtual bool SelectOpCenter(int& AKey, QString& ACode, int AKind) = 0;
  // The geographic-locations module's handler of a location code's button.
  virtual void GeoLocCodeEditBtnClick(TObject* Sender) = 0;
  virtual QString GetSWName(int AKind) = 0;
  // The base number users see for a voucher key.
  virtual int ArtKeyToBaseNum(int AKey) = 0;
};
ICommonDDServices* CommonDDServices();
void SetCommonDDServices(ICommonDDServices* services);

// The code and number edits that a code button belongs to.
class IZfdCodeEditor {
 public:
  virtual ~IZfdCodeEditor() = default;
  virtual QString GetCode() const = 0;
  virtual void SetCode(const QString& ACode) = 0;
};
class IZfdNumEditor {
 public:
  virtual ~IZfdNumEditor() = default;
  virtual int GetAsInteger() const = 0;
  virtual void SetAsInteger(int AValue) = 0;
};

// Called with every field definition an expansion adds, right after it is made.
using TDDFieldProc = std::function<void(TDDField* AField)>;

class TCommonDD_DM : public TDataModule {
  VIVUR_CLASS(TCommonDD_DM)
 public:
  explicit TCommonDD_DM(TComponent* owner);
  ~TCommonDD_DM() override;
  QStringList DfmResources() const override;

  TDataSetDef* dsd_ArtInTransBase = nullptr;
  TDataSetDef* dsd_MstArtInf = nullptr;
  TDataSetDef* dsd_ArtInTransUsers = nullptr;
  TDataSetDef* dsd_TransBase = nullptr;
  TDataSetDef* dsd_TransAmounts = nullptr;
  TDataSetDef* dsd_TransCurrUnit = nullptr;
  TDataSetDef* dsd_TransAcc = nullptr;
  TDataSetDef* dsd_TransDets = nullptr;
  TDataSetDef* dsd_TransOtherInf = nullptr;
  TDataSetDef* dsd_TransComplete = nullptr;
  TDataSetDef* dsd_AccBaseInf = nullptr;
  TDataSetDef* dsd_AccDeptUnit = nullptr;
  TDataSetDef* dsd_AccCtrlInf = nullptr;
  TDataSetDef* dsd_AccComplete = nullptr;
  TDataSetDef* dsd_AccAux = nullptr;
  TDataSetDef* dsd_DetBaseInf = nullptr;
  TDataSetDef* dsd_DetDeptUnit = nullptr;
  TDataSetDef* dsd_DetCtrlInf = nullptr;
  TDataSetDef* dsd_DetAux = nullptr;
  TDataSetDef* dsd_DetComplete = nullptr;
  TDataSetDef* dsd_TransCFCDocInf = nullptr;
  TDataSetDef* dsd_CFCDocInfComplete = nullptr;
  TDataSetDef* dsd_CFCJointDocInf = nullptr;
  TDataSetDef* dsd_DetABInf = nullptr;
  TDataSetDef* dsd_TransListAux = nullptr;
  TDataSetDef* dsd_AccGovFieldsTmpl = nullptr;
  TDataSetDef* dsd_DetGovFieldsTmpl = nullptr;

  // ---- expansion (changes ADest for good) ----
  // ADest must already hold the group's join tables.
  void ExpandGroup(const TDataSetDef* AGroup, TDataSetDef* ADest);
  void ExpandTransGroups(TDataSetDef* ADest);
  void ExpandAccGroups(TDataSetDef* ADest);
  // The address-book group comes with its join tables.
  void ExpandDetGroups(TDataSetDef* ADest);
  void ExpandAccGovFields(TDataSetDef* ADest, bool AJoined, bool AEditable, const QString& ANamePrefix,
                          const QString& ADescSuffix, const QString& AAlias, int ATag, bool AWithoutGovDesc,
                          const TDDFieldProc& AOnField = {});
  // Fills the first DetGovFields placeholder left, for detail level ALevel
  // (0: the detail itself).
  void ExpandDetGovFields(TDataSetDef* ADest, bool AJoined, bool AEditable, const QString& ANamePrefix,
                          const QString& ADescSuffix, const QString& AAlias, int ATag, int ALevel,
                          const TDDFieldProc& AOnField = {});
  void ExpandAccTags(TDataSetDef* ADest, bool AJoined, bool AEditable, const QString& ANamePrefix,
                     const QString& AAlias, const TDDFieldProc& AOnField = {});
  void ExpandTransTags(TDataSetDef* ADest, bool AEditable, const TDDFieldProc& AOnField = {});
  // Appends the five software kinds to the field's choices.
  void SetOwnerSWPickList(TDDField* AField);

  // ---- handlers named by the shared field definitions ----
  void acc_CodeEditBtnClick(TObject* Sender);
  void tr_AccCodeEditBtnClick(TObject* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void tr_DetCodeEditBtnClick(TObject* Sender);
  void ap_CodeEditBtnClick(TObject* Sender);
  void cfccb_DescEditBtnClick(TObject* Sender);
  void op_CodeEditBtnClick(TObject* Sender);
  void gl_CodeEditBtnClick(TObject* Sender);
  void tr_ArtBaseNumCalc(TField* Field, TDDField* FieldDef);
  void DataModuleCreate(TObject* Sender);
};

// The one TCommonDD_DM of the process (null before it is made).
extern TCommonDD_DM* CommonDD_DM;

// The definition modules, made in the order of registration after those of
// the data core (TCommonDD_DM, whose groups the others copy in their
// OnCreate, and TInstancesDD_DM).
using TDDModuleFactory = std::function<TDataModule*(TComponent* owner)>;
void RegisterDDModule(const TDDModuleFactory& factory);
// Makes the data core's modules and every registered one, owned by `owner`
// (none: they live until FreeDDModules); a later call makes only the modules
// registered since.
void CreateDDModules(TComponent* owner);
// Frees the modules CreateDDModules made without an owner.
void FreeDDModules();
