// The sheet kinds' and request kinds' definition module: dd_RcvInvArtKinds
// and dd_ExtInvArtKinds (192, the receipt and issue kinds over
// _InvArtKinds) and dd_InvPreArtKinds (193), their transaction-kind pick
// lists (positions, filled at start) and the maps between positions and
// transaction kinds that the sheet editors, the sales editors and the
// settings pages use; the choice of a kind's designed forms. One module
// for the process, made at start.
//
//   InvArtKindsDD_DM->RcvKindByIndex(6);   // 18, return of sale
//   GetInvArtClassCaption(5);              // "نقل و انتقال"
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TField;

inline constexpr char SKindClassNotSet[] = "كلاس برگه مشخص نگرديده است.";
inline constexpr char SUnknownKindClass[] = "Sys Error: Unknown Class in TInvArtKindsDD_DM.DefinableNameEditBtnClick!";
inline constexpr char SUnknownKindField[] =
    "Sys Error: Unknown Field Passed to TInvArtKindsDD_DM.DefinableNameEditBtnClick!";
inline constexpr char SSystemFormItem[] = "استفاده از تنظيمات سيستم <<فاقد فرم اختصاصي>>";

class TInvArtKindsDD_DM : public TDataModule {
  VIVUR_CLASS(TInvArtKindsDD_DM)
 public:
  explicit TInvArtKindsDD_DM(TComponent* owner);
  ~TInvArtKindsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_RcvInvArtKinds = nullptr;
  TDataDef* dd_ExtInvArtKinds = nullptr;
  TDataDef* dd_InvPreArtKinds = nullptr;
  TDataSetDef* dsd_RcvInvArtKinds = nullptr;
  TDataSetDef* dsd_ExtInvArtKinds = nullptr;
  TDataSetDef* dsd_InvPreArtKinds = nullptr;

  // Kinds and positions 0..51; -1 for what a list does not have.
  int RcvKindIndex(int kind) const;
  int ExtKindIndex(int kind) const;
  int RcvKindByIndex(int position) const;
  int ExtKindByIndex(int position) const;
  int PreKindIndex(int kind) const;
  int PreKindByIndex(int position) const;
  // "iak_Code from _InvArtKinds where (iak_Key = ?)"; false when none.
  bool GetInvArtKindCode(int key, int& code);
  bool GetKindCode(int key, int& code) { return GetInvArtKindCode(key, code); }

  // The screen number a form-name field of a kind of the class chooses
  // from (class -1: a request kind); raises for an unknown class or field.
  static int DefinableFormKind(const QString& fieldName, int cls);
  // The form-choice dialog of a form-name field: the system's item clears
  // the number and the name, a form sets both.
  void ChooseDefinableForm(TField* nameField);

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void DefinableNameEditBtnClick(TObject* Sender);
  void iak_StockCodeEditBtnClick(TObject* Sender);
};

extern TInvArtKindsDD_DM* InvArtKindsDD_DM;
TInvArtKindsDD_DM& RequireInvArtKindsDD();

// The caption of a sheet class 0..7; empty for other values.
QString GetInvArtClassCaption(int cls);
