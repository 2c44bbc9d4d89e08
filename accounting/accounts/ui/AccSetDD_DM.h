// The definition modules of account sets (dd_AccSet and dd_SimpleAccSet,
// DDId 116) and of detail sets (dd_DetSet and dd_SimpleDetSet, 117): a set
// with its lines joined to the accounts (details) they name, and the list
// of sets in their order. Choosing a line's account by key, code or name
// fills the joined columns of the line from the server.
//
// While a bulk addition runs (BeginBulkAdd ... EndBulkAdd) the line
// validations do nothing: the rows come with their joined values.
#pragma once

#include "accounting/accounts/ui/AccMsgs.h"
#include "core/ui/ForcedField.h"
#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TField;

inline constexpr char SAskSelectAcc[] = "حسابي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب حساب ميباشيد؟";
inline constexpr char SAskSelectDet[] = "تفصيلي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب تفصيلي ميباشيد؟";

// What tells the detail side from the account side.
struct TSetLineSide {
  const char* KeyField;  // asl_AccKey
  const char* Table;     // _Accs
  const char* Prefix;    // acc
  const char* NotFound;
  const char* AskSelect;
  bool Details;
};

// The events of one side's lines, shared by the two modules.
class TSetDDBase : public TDataModule {
  VIVUR_CLASS(TSetDDBase)
 public:
  TSetDDBase(TComponent* owner, const TSetLineSide& side) : TDataModule(owner), side_(side) {}

  void BeginBulkAdd() { ++bulk_; }
  void EndBulkAdd() {
    if (bulk_ > 0)
      --bulk_;
  }
  bool InBulkAdd() const { return bulk_ > 0; }

 protected:
  void KeyValidate(TField* Sender);
  void CodeValidate(TField* Sender);
  void NameValidate(TField* Sender);
  // The ellipsis of the code (a grid column, a data edit or a plain code
  // edit) and of the name: the picker at the typed code, or searching by
  // name; the chosen account becomes the line's.
  void CodeEditBtnClick(TObject* Sender);
  void NameEditBtnClick(TObject* Sender);

 private:
  bool pick(QString& code, int& key) const;
  void pickForEditor(TObject* sender, bool byName);
  bool keyByCode(const QString& code, int& key) const;
  bool keyByJumpCode(const QString& code, int& key) const;
  QString joined(const char* column) const;
  TSetLineSide side_;
  int filling_ = 0;
  int bulk_ = 0;
};

class TAccSetDD_DM : public TSetDDBase {
  VIVUR_CLASS(TAccSetDD_DM)
 public:
  explicit TAccSetDD_DM(TComponent* owner);
  ~TAccSetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_AccSet = nullptr, *dd_SimpleAccSet = nullptr;
  TDataSetDef *dsd_AccSets = nullptr, *dsd_AccSetLines = nullptr, *dsd_SimpleAccSets = nullptr;

  void asl_AccKeyValidate(TField* Sender) { KeyValidate(Sender); }
  void asl_AccCodeValidate(TField* Sender) { CodeValidate(Sender); }
  void asl_AccNameValidate(TField* Sender) { NameValidate(Sender); }
  void asl_AccCodeEditBtnClick(TObject* Sender) { CodeEditBtnClick(Sender); }
  void asl_AccNameEditBtnClick(TObject* Sender) { NameEditBtnClick(Sender); }
};

class TDetSetDD_DM : public TSetDDBase {
  VIVUR_CLASS(TDetSetDD_DM)
 public:
  explicit TDetSetDD_DM(TComponent* owner);
  ~TDetSetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_DetSet = nullptr, *dd_SimpleDetSet = nullptr;
  TDataSetDef *dsd_DetSets = nullptr, *dsd_DetSetLines = nullptr, *dsd_SimpleDetSets = nullptr;

  void dsl_DetKeyValidate(TField* Sender) { KeyValidate(Sender); }
  void dsl_DetCodeValidate(TField* Sender) { CodeValidate(Sender); }
  void dsl_DetNameValidate(TField* Sender) { NameValidate(Sender); }
  void dsl_DetCodeEditBtnClick(TObject* Sender) { CodeEditBtnClick(Sender); }
  void dsl_DetNameEditBtnClick(TObject* Sender) { NameEditBtnClick(Sender); }
};

extern TAccSetDD_DM* AccSetDD_DM;
extern TDetSetDD_DM* DetSetDD_DM;
