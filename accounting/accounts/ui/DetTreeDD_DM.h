// The definition module of the detail-account screens: the detail record
// as the detail tree screen, its dialogs and the detail pickers read and
// edit it (dd_DetTree, 104), with five virtual fields that the list frame
// answers. The government fields are expanded at creation.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

inline constexpr char SDetNumNegative[] = "شماره تفصيلي بايد بزرگتر يا مساوي صفر باشد.";
inline constexpr char SDetNumDuplicate[] = "شماره تفصيلي تکراري است.";
inline constexpr char SDetAddressBookGone[] = "سطر دفتر تلفن و نشاني يافت نشد (يا حذف شده است)";

class TClientDataSet;
class TDataDef;
class TDDField;
class TField;
class TDataSetDef;
class TVirtualField;

class TDetTreeDD_DM : public TDataModule {
  VIVUR_CLASS(TDetTreeDD_DM)
 public:
  explicit TDetTreeDD_DM(TComponent* owner);
  ~TDetTreeDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTree = nullptr;
  TDataSetDef* dsd_DetTree = nullptr;

  void DataModuleCreate(TObject* Sender);
  void dd_DetTreeGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

  // ---- field rules of the detail lists ----
  void det_NumValidate(TField* Sender);
  void det_DeptFreeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void det_UnitStateDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void det_CurrStateDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  // The address-book row must exist; its name is read again.
  void det_AddressBookKeyValidate(TField* Sender);
  // Clearing the name (outside the key's own validation) clears the link.
  void det_AddressBookNameValidate(TField* Sender);

 private:
  bool inAddressBookKey_ = false;
};

extern TDetTreeDD_DM* DetTreeDD_DM;
