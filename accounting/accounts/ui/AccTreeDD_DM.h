// The definition module of the account screens: the account record as the
// accounts tree screen, its dialogs and the account lists of the pickers
// read and edit it (dd_AccBase, 103), with the handlers of its fields, and
// the operation patterns (dd_AccGovPats, 472). At creation the record's
// government fields and its 30 account tags are expanded from the common
// definitions. One module for the process, made with the others at start
// (RegisterAccountsDDModules).
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;
class TOrvaCDS;
class TVirtualField;

inline constexpr char SAccNumNegative[] = "شماره حساب بايد بزرگتر يا مساوي صفر باشد.";
inline constexpr char SAccNumDuplicate[] = "شماره حساب تکراري است.";
inline constexpr char SGovPatNotFound[] = "الگوي عمليات حساب يافت نشد (يا حذف شده است).";
inline constexpr char SGovPatCodeEmpty[] = "کد الگوي عمليات حساب وارد نشده است.";
inline constexpr char SGovPatCodeUnknown[] =
    "الگوي عمليات حساب با اين کد وجود ندارد.\rانتخاب از پنجره جستجو انجام شود؟";

class TAccTreeDD_DM : public TDataModule {
  VIVUR_CLASS(TAccTreeDD_DM)
 public:
  explicit TAccTreeDD_DM(TComponent* owner);
  ~TAccTreeDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccBase = nullptr;
  TDataSetDef* dsd_AccBase = nullptr;
  TDataDef* dd_AccGovPats = nullptr;
  TDataSetDef* dsd_AccGovPats = nullptr;

  // Enables the controls of the tags whose bit n-1 is in mask (the union of
  // the row's pattern masks): the pick-list field of a tag shown through
  // its pick list, else its number field; every other tag's are disabled.
  static void EnableAccTagFields(TOrvaCDS* dataSet, int mask);
  // The key of the pattern with the code: asks to pick one when there is
  // none (No, or a cancelled picker: silent abort). An empty code raises.
  static int ResolveGovPatCode(int code, int& chosenCode);
  // The text of a remainder-control value (ap_RemCtrl) from its pick list;
  // empty for a value the list does not hold.
  QString GetRemCtrlText(int value) const;

  // ---- handlers bound by name ----
  void DataModuleCreate(TObject* Sender);
  void acc_NumValidate(TField* Sender);
  void acc_NameIndentedCalc(TField* Field, TDDField* FieldDef);
  void acc_DeptFreeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void acc_UnitStateDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void acc_CurrStateDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void acc_GovPatManTagsDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void acc_GovPatOpTagsDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void ap_KeyValidate(TField* Sender);
  void ap_CodeValidate(TField* Sender);
  void ap_CodeEditBtnClick(TObject* Sender);
  void dd_AccBaseGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

 private:
  void tagMasksDecideByValue(TClientDataSet* ADataSet);
  bool inKeyValidate_ = false;
};

// The process's module (none before it is made).
extern TAccTreeDD_DM* AccTreeDD_DM;
