// The definition module of the receipt and payment entities: the table as
// the entity list, its dialog and its print read it (dd_AccPacks, 156, with
// the header texts 220 to 227), the shared entity information that reports
// merge into their own definitions (dsd_AccPackInfComplete, without the
// row rules), and the field handlers that tie an entity to its centre, its
// account and its detail accounts.
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

#include <functional>

class TCFCAccPacksParams;
class TDataDef;
class TDataSetDef;
class TField;
class TVirtualField;

// Screen kinds of the entity list and of its edit dialog (the list's print
// kind is the list's).
inline constexpr int AccPacksListKind = 221;
inline constexpr int AccPacksDlgKind = 222;
// The group of the entity list's conditions in the filter definitions.
inline constexpr int AccPacksFilterKind = 14;

// Facilities of the entities.
enum : int { FacAccPacksView = 327, FacAccPacksDefine = 328, FacAccPacksDelete = 329 };

// Entity natures (cfcap_Type).
enum : int { AccPackBalance = 0, AccPackReceivable = 1, AccPackPayable = 2 };

// What answers the header texts of an entity list or of its print.
class IAccPacksParamsHolder {
 public:
  virtual ~IAccPacksParamsHolder() = default;
  virtual TCFCAccPacksParams* AccPacksParams() const = 0;
};

// The entity selection behind an entity code's button in a search edit:
// true with the chosen code. The selection tree installs it; until then
// the button chooses nothing.
using TAccPackCodePicker = std::function<bool(QString& code)>;
void SetAccPackCodePicker(TAccPackCodePicker picker);

class TCFCAccPacksDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCAccPacksDD_DM)
 public:
  explicit TCFCAccPacksDD_DM(TComponent* owner);
  ~TCFCAccPacksDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccPacks = nullptr;
  TDataSetDef* dsd_AccPacks = nullptr;
  TDataSetDef* dsd_AccPackInfComplete = nullptr;

  // The captions of the instrument states of the set, joined by " + ".
  QString GetDocStatesText(int States) const;
  // The caption of one nature.
  QString GetTypeName(int Type) const;

  // ---- handlers ----
  void cfcap_CodeEditBtnClick(TObject* Sender);
  void cfcap_OpCenterKeyValidate(TField* Sender);
  void cfcap_OpCenterCodeValidate(TField* Sender);
  void cfcap_OpCenterCodeEditBtnClick(TObject* Sender);
  void acc_KeyValidate(TField* Sender);
  void acc_CodeValidate(TField* Sender);
  void acc_CodeEditBtnClick(TObject* Sender);
  void acc_NameValidate(TField* Sender);
  void acc_NameEditBtnClick(TObject* Sender);
  void det_KeyValidate(TField* Sender);
  void det_CodeValidate(TField* Sender);
  void det_CodeEditBtnClick(TObject* Sender);
  void det_NameValidate(TField* Sender);
  void det_NameEditBtnClick(TObject* Sender);
  void dd_AccPacksGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);
  void dd_AccPacksGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData);

 private:
  void pickAcc(TObject* sender, bool byName);
  void pickDet(TObject* sender, bool byName);
  // Set while a key handler refreshes its row's joined columns: the code
  // and name handlers of the row do nothing meanwhile.
  bool inKey_ = false;
};

extern TCFCAccPacksDD_DM* CFCAccPacksDD_DM;

// Makes the module once for the program (under owner); later calls answer
// the one made.
TCFCAccPacksDD_DM& RequireCFCAccPacksDD(TComponent* owner = nullptr);

// The entity fields a report of entities reads whatever its form shows
// (its key, code and name, its account and details and their codes, which
// the lines' condition binds): always used in `master`.
void KeepEntityMasterFields(TDataSetDef* master);
