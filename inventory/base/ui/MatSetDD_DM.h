// The goods sets' definition module: dd_MatSets (202), one set with its
// lines in order, and dd_SimpleMatSets, the list of sets; the goods columns
// of a line are checked as they are typed, except during a bulk append,
// whose lines come with their goods filled. One module for the process,
// made at start.
//
//   MatSetDD_DM->BeginBulk();     // the appended lines are not validated
//   ... append lines ...
//   MatSetDD_DM->EndBulk();
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TField;

inline constexpr char SMatSetMatNotFound[] = "كالاي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SMatSetPickCaption[] = "انتخاب كالا يا خدمت";

class TMatSetDD_DM : public TDataModule {
  VIVUR_CLASS(TMatSetDD_DM)
 public:
  explicit TMatSetDD_DM(TComponent* owner);
  ~TMatSetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_MatSets = nullptr;
  TDataSetDef* dsd_MatSets = nullptr;
  TDataSetDef* dsd_MatSetLines = nullptr;
  TDataDef* dd_SimpleMatSets = nullptr;
  TDataSetDef* dsd_SimpleMatSets = nullptr;

  void DataModuleCreate(TObject* Sender);

  // The bulk counter: above 0 the goods columns are not validated.
  void BeginBulk() { ++bulk_; }
  void EndBulk() {
    if (bulk_ > 0)
      --bulk_;
  }
  bool InBulk() const { return bulk_ > 0; }
  // The names the goods-set editor calls them by.
  void BeginBulkAdd() { BeginBulk(); }
  void EndBulkAdd() { EndBulk(); }

  // ---- the goods columns of a line ----
  // A new key reads the goods' joined columns; an unknown one raises.
  void mat_KeyValidate(TField* Sender);
  // A typed code resolves to a goods item (asking when it is unknown); an
  // empty one clears the goods.
  void mat_CodeValidate(TField* Sender);
  // A cleared name clears the goods.
  void mat_NameValidate(TField* Sender);
  // The goods picker at the typed code, or on the tree (name ellipsis).
  void mat_CodeEditBtnClick(TObject* Sender);
  void mat_NameEditBtnClick(TObject* Sender);

 private:
  void pick(TObject* sender, const QString& start);
  int bulk_ = 0;
  bool inKeyValidate_ = false;
};

extern TMatSetDD_DM* MatSetDD_DM;
// Raises when the module was not made.
TMatSetDD_DM& RequireMatSetDD();
